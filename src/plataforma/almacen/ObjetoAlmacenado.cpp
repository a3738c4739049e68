/*
 * Keeps one row's values by attribute position, along with the state derived from them. preparar
 * ties the object to its entity and must run before writes can succeed; reads by name turn the
 * name into a position and fall back to a shared null value. Both preparar and escribir invalidate
 * folded texts and then run alCargarValores, so a subclass sees the new values.
 */
#include "plataforma/almacen/ObjetoAlmacenado.h"

#include "plataforma/almacen/internal/PlegadoTexto.h"

namespace almacen {

namespace {
// A single shared value, so reads that find nothing can still return a reference.
const Valor& nulo() {
    static const Valor v;
    return v;
}
}  // namespace

void ObjetoAlmacenado::preparar(const Entidad& entidad, std::int64_t fila, std::vector<Valor> valores) {
    entidad_ = &entidad;
    fila_ = fila;
    // Pads a short row with default values and drops extras, so that each attribute position has a
    // value.
    valores.resize(entidad.atributos.size());
    valores_ = std::move(valores);
    // Emptying the flags is enough: textoPlegadoEn sees the size mismatch and rebuilds both
    // caches.
    plegadoListo_.clear();
    // Only user-store objects can change, so only they keep a copy of the stored values.
    if (entidad.esUsuario())
        guardados_ = valores_;
    modificado_ = false;
    alCargarValores();
}

const Valor& ObjetoAlmacenado::valorNulo() {
    return nulo();
}

const Valor& ObjetoAlmacenado::valor(std::string_view atributo) const {
    if (!entidad_)
        return nulo();
    return valorEn(entidad_->indiceAtributo(atributo));
}

std::optional<std::int64_t> ObjetoAlmacenado::entero(std::string_view atributo) const {
    return valor(atributo).entero();
}

const std::string& ObjetoAlmacenado::texto(std::string_view atributo) const {
    return valor(atributo).texto();
}

bool ObjetoAlmacenado::escribir(std::string_view atributo, Valor v) {
    if (!entidad_ || !entidad_->esUsuario() || eliminado_)
        return false;
    int i = entidad_->indiceAtributo(atributo);
    if (i < 0)
        return false;
    const Atributo& a = entidad_->atributos[static_cast<std::size_t>(i)];
    // Keep each column's type: a text in an integer attribute would not survive a reload.
    if ((a.tipo == TipoAtributo::Entero && v.esTexto()) || (a.tipo == TipoAtributo::Texto && v.esEntero()))
        return false;
    auto& actual = valores_[static_cast<std::size_t>(i)];
    // Writing the value already there succeeds without running the hook.
    if (actual == v)
        return true;
    actual = std::move(v);
    if (static_cast<std::size_t>(i) < plegadoListo_.size())
        plegadoListo_[static_cast<std::size_t>(i)] = false;
    // Compares the whole row with the stored one: changing 3 to 5 and back to 3 leaves the object
    // unmodified.
    modificado_ = valores_ != guardados_;
    alCargarValores();
    return true;
}

}  // namespace almacen

namespace almacen {
void prepararObjetoSuelto(ObjetoAlmacenado& objeto, const Entidad& entidad, std::vector<Valor> valores) {
    objeto.preparar(entidad, 0, std::move(valores));
}
}  // namespace almacen

namespace almacen {
const std::string& ObjetoAlmacenado::textoPlegadoEn(int indice) const {
    static const std::string vacio;
    if (indice < 0 || static_cast<std::size_t>(indice) >= valores_.size())
        return vacio;
    auto i = static_cast<std::size_t>(indice);
    // Both caches are sized together, so an index valid for one is valid for the other.
    if (plegadoListo_.size() != valores_.size()) {
        plegadoListo_.assign(valores_.size(), false);
        plegados_.assign(valores_.size(), std::string());
    }
    if (!plegadoListo_[i]) {
        plegados_[i] = plegarTexto(valores_[i].comoTexto(), true, true);
        plegadoListo_[i] = true;
    }
    return plegados_[i];
}
}  // namespace almacen

namespace almacen {
const Entidad& ObjetoAlmacenado::entidadVacia() {
    static const Entidad e{"", Configuracion::Base, {}, {}, {}, {}};
    return e;
}
}  // namespace almacen
