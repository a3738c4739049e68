/*
 * Filters and fetches the built-in and the user's tunings, then numbers their sections for the
 * table. Loading, searching and changing mode all end in aplicarFiltros, which sets both
 * predicates, runs both fetches and rebuilds mapa_; row and header lookups go through that map, so
 * they match the last fetch. cargar has to run first, since it alone reads the categories and the
 * favourites. Favourite marks are answered from a copy in memory, which a toggle changes only
 * after its save succeeds.
 */
#include "aplicacion/ListaAfinaciones.h"

#include <algorithm>
#include <charconv>

#include "modelo/TraductorColumnasDB.h"
#include "plataforma/almacen/FalloFatal.h"

namespace aplicacion {

namespace {

// The same condition is written out again in the search predicate of aplicarFiltros, so the two
// have to change together.
constexpr char kSoloEstandar[] = "id_afinacion_compatible = 'standard'";

// A section's category number; -1 when the stored value is not a number.
int numeroCategoria(const std::string& nombre) {
    int n = -1;
    const auto r = std::from_chars(nombre.data(), nombre.data() + nombre.size(), n);
    // The whole name must be a number: "12" gives 12, while "12a", an empty name or a number too
    // large for int gives -1.
    return r.ec == std::errc() && r.ptr == nombre.data() + nombre.size() ? n : -1;
}

}  // namespace

ListaAfinaciones::ListaAfinaciones(almacen::ContextoObjetos& contexto, Guardar guardar)
    : contexto_(contexto),
      guardar_(std::move(guardar)),
      base_(contexto, {"Afinaciones", {}, {{"categoria"}, {"identificador"}}, "categoria", 100, ""}),
      usuario_(contexto,
               {"AfinacionesUsuario", {}, {{"categoria"}, {"nombre_usuario"}}, "categoria", 100, ""}),
      categorias_(
          contexto,
          {"CategoriasAfinaciones", {}, {{"identificador"}}, "identificador", 0, "CategoriasAfinaciones"}),
      favoritas_(contexto, {"AfinacionesFavoritas", {}, {{"identificador"}}, "identificador", 0, ""}) {}

void ListaAfinaciones::ejecutar(almacen::ControladorResultados<modelo::Afinaciones>& c) {
    if (!c.ejecutar())
        almacen::FalloFatal::terminar("The tunings cannot be read: " + c.error());
}

void ListaAfinaciones::aplicarFiltros() {
    const std::string texto = texto_.toStdString();
    bool bien = true;
    if (texto.empty()) {
        // The user's list is fetched unfiltered even in basic mode; there the map leaves its
        // section out of the table.
        usuario_.quitarPredicado();
        if (modoBasico_)
            bien = base_.establecerPredicado(kSoloEstandar);
        else
            base_.quitarPredicado();
    } else {
        // The column is looked up on each call, so a change of language counts from the next
        // search. %K takes the column's name, %@ the text.
        const std::string columna = modelo::TraductorColumnasDB().nombreColumnaParaIdiomaSeleccionado();
        bien = usuario_.establecerPredicado("(nombre_usuario CONTAINS[cd] %@)", {texto});
        bien = bien && (modoBasico_ ? base_.establecerPredicado(
                                          "(%K CONTAINS[cd] %@) AND id_afinacion_compatible = 'standard'",
                                          {columna, texto})
                                    : base_.establecerPredicado("(%K CONTAINS[cd] %@)", {columna, texto}));
    }
    if (!bien)
        almacen::FalloFatal::terminar("The tuning search cannot be built: " + base_.error() +
                                      usuario_.error());
    ejecutar(usuario_);
    ejecutar(base_);
    reconstruirMapa();
}

void ListaAfinaciones::reconstruirMapa() {
    std::vector<int> categorias;
    // A section whose name is no number keeps its place as -1, so positions here stay equal to
    // those in base_; its header is then blank.
    for (const auto& s : base_.secciones())
        categorias.push_back(numeroCategoria(s.nombre));
    const auto& su = usuario_.secciones();
    const int filasUsuario = su.empty() ? 0 : static_cast<int>(su.front().numeroObjetos);
    // Handed on even when it holds nothing, so the map's default of category 1 does not apply
    // here.
    std::optional<int> categoriaUsuario;
    if (!su.empty() && numeroCategoria(su.front().nombre) >= 0)
        categoriaUsuario = numeroCategoria(su.front().nombre);
    mapa_ = MapaSecciones(modoBasico_, std::move(categorias), filasUsuario, categoriaUsuario);
}

void ListaAfinaciones::cargar(bool modoBasico) {
    modoBasico_ = modoBasico;
    aplicarFiltros();
    if (!categorias_.ejecutar())
        almacen::FalloFatal::terminar("The tuning categories cannot be read: " + categorias_.error());
    if (!favoritas_.ejecutar())
        almacen::FalloFatal::terminar("The favourite tunings cannot be read: " + favoritas_.error());
    arrayAfinacionesFavoritas_ = favoritas_.objetos();
}

void ListaAfinaciones::buscar(const QString& texto) {
    texto_ = texto;
    aplicarFiltros();
}

void ListaAfinaciones::cambiarModo(bool modoBasico) {
    modoBasico_ = modoBasico;
    texto_.clear();
    aplicarFiltros();
}

int ListaAfinaciones::numeroFilas(int seccion) const {
    if (seccion < 0 || seccion >= mapa_.numeroSecciones())
        return 0;
    const auto m = mapa_.seccion(seccion);
    const auto& secciones = m.lista == MapaSecciones::Lista::Base ? base_.secciones() : usuario_.secciones();
    // In advanced mode the table has a user section even when no user tuning was fetched: its
    // index 0 is then past the end of an empty list and counts as 0 rows.
    if (m.indice < 0 || m.indice >= static_cast<int>(secciones.size()))
        return 0;
    return static_cast<int>(secciones[static_cast<std::size_t>(m.indice)].numeroObjetos);
}

std::shared_ptr<modelo::Afinaciones> ListaAfinaciones::afinacion(IndexPath ip) const {
    // A negative row is turned away here because the cast to size_t would make -1 a huge index.
    if (ip.seccion < 0 || ip.seccion >= mapa_.numeroSecciones() || ip.fila < 0)
        return nullptr;
    const auto m = mapa_.seccion(ip.seccion);
    const auto& c = m.lista == MapaSecciones::Lista::Base ? base_ : usuario_;
    return c.objetoEn(static_cast<std::size_t>(m.indice), static_cast<std::size_t>(ip.fila));
}

std::optional<ListaAfinaciones::IndexPath> ListaAfinaciones::buscarIndexPath(
    const modelo::Afinaciones* a) const {
    if (!a || a->eliminado())
        return std::nullopt;
    // Compares ids, not pointers, so an object from before the last fetch is still found; a tuning
    // the search filters out is not.
    for (int s = 0; s < numeroSecciones(); ++s)
        for (int f = 0; f < numeroFilas(s); ++f)
            if (auto t = afinacion({s, f}); t && t->id_afinacion() == a->id_afinacion())
                return IndexPath{s, f};
    return std::nullopt;
}

QString ListaAfinaciones::textoCabecera(int seccion) const {
    const auto categoria = mapa_.categoriaCabecera(seccion);
    const auto& lista = categorias_.objetos();
    // The category number serves as a position: category 2 takes the third entry. Names are right
    // only while the fetched categories run 0, 1, 2 and so on without gaps.
    if (!categoria || *categoria < 0 || *categoria >= static_cast<int>(lista.size()))
        return {};
    return QString::fromStdString(lista[static_cast<std::size_t>(*categoria)]->nombreCategoriaAfinacion());
}

bool ListaAfinaciones::esFavorita(const modelo::Afinaciones& a) const {
    return std::any_of(arrayAfinacionesFavoritas_.begin(), arrayAfinacionesFavoritas_.end(),
                       [&](const auto& f) { return f->id_afinacion() == a.id_afinacion(); });
}

bool ListaAfinaciones::conmutarFavorito(const modelo::Afinaciones& a) {
    const bool era = esFavorita(a);
    std::vector<std::shared_ptr<modelo::AfinacionesFavoritas>> quitadas;
    std::shared_ptr<modelo::AfinacionesFavoritas> nueva;
    if (era) {
        for (const auto& f : arrayAfinacionesFavoritas_)
            if (f->id_afinacion() == a.id_afinacion() && contexto_.eliminar(f))
                quitadas.push_back(f);
    } else {
        nueva = contexto_.insertar<modelo::AfinacionesFavoritas>("AfinacionesFavoritas");
        if (!nueva)
            return era;
        nueva->definirIdAfinacion(a.id_afinacion());
    }
    // A failed save leaves the context at the stored state: the mark stays as it was.
    if (!guardar_ || !guardar_())
        return era;
    if (nueva)
        arrayAfinacionesFavoritas_.push_back(nueva);
    // Matched by pointer, so just the objects deleted above leave the list; after an insertion
    // quitadas is empty and nothing goes.
    std::erase_if(arrayAfinacionesFavoritas_, [&](const auto& f) {
        return std::find(quitadas.begin(), quitadas.end(), f) != quitadas.end();
    });
    return !era;
}

}  // namespace aplicacion
