/*
 * Opens the base store and finds chord and scale types by their intervals. abrir builds the
 * coordinator, loads the object context from it and indexes the twelve notes; it must succeed
 * before escala, acorde or contexto is used, since they dereference the context unchecked. Both
 * lookups share one template that compares sets of pitch classes.
 */
#include "contenidoLecciones/CatalogoMusica.h"

#include <algorithm>
#include <set>

namespace contenidoLecciones {
namespace {

// Folds intervals into 0..11, dropping order and repeats. Adding 12 is needed because % keeps the
// sign: -1 becomes 11, and 14 becomes 2.
std::set<int> conjunto(const std::vector<int>& intervalos) {
    std::set<int> s;
    for (int i : intervalos)
        s.insert(((i % 12) + 12) % 12);
    return s;
}

// Reads the attributes intervalo0 to intervalo11; an absent or non-positive value means the slot
// is unoccupied.
std::set<int> ranurasOcupadas(const almacen::ObjetoAlmacenado& o) {
    std::set<int> s;
    for (int i = 0; i < 12; ++i)
        if (o.entero("intervalo" + std::to_string(i)).value_or(0) > 0)
            s.insert(i);
    return s;
}

// The sets must be equal, not merely overlap: {0, 4, 7} does not match a type that also holds 10.
// Gives null when nothing matches.
template <class T>
std::shared_ptr<T> buscar(almacen::ContextoObjetos& contexto, const char* entidad,
                          const std::vector<int>& intervalos) {
    const std::set<int> buscado = conjunto(intervalos);
    std::shared_ptr<T> mejor;
    std::int64_t idMejor = 0;
    for (const auto& o : contexto.objetosEntidad(entidad)) {
        auto t = std::dynamic_pointer_cast<T>(o);
        if (!t || ranurasOcupadas(*t) != buscado)
            continue;
        // Several types may share the intervals; the first stored one is the common name.
        const std::int64_t id = t->entero("identificador").value_or(0);
        // Comparing identifiers makes the result independent of the order in which the context
        // lists its objects.
        if (!mejor || id < idMejor) {
            mejor = t;
            idMejor = id;
        }
    }
    return mejor;
}

}  // namespace

bool CatalogoMusica::abrir(const std::filesystem::path& rutaBase, QString& error) {
    if (rutaBase.empty() || !std::filesystem::exists(rutaBase)) {
        error = QStringLiteral("the base store %1 is missing").arg(QString::fromStdString(rutaBase.string()));
        return false;
    }
    coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(
        almacen::OpcionesAlmacenes{rutaBase, temporal_.path().toStdString(), "Usuario.sqlite"});
    if (!coordinador_->abrir()) {
        error = QString::fromStdString(coordinador_->error());
        return false;
    }
    contexto_ = std::make_unique<almacen::ContextoObjetos>(*coordinador_);
    if (!contexto_->cargar()) {
        error = QString::fromStdString(contexto_->ultimoError());
        return false;
    }
    // Empty slots mark notes not yet found. Objects with identifiers outside 0..11 are passed
    // over, and any slot still null afterwards makes abrir fail, so after success notas_ can be
    // indexed by pitch class.
    notas_.assign(12, nullptr);
    for (const auto& o : contexto_->objetosEntidad("Notas"))
        if (auto n = std::dynamic_pointer_cast<modelo::Notas>(o);
            n && n->identificador() >= 0 && n->identificador() < 12)
            notas_[static_cast<std::size_t>(n->identificador())] = n;
    if (std::any_of(notas_.begin(), notas_.end(), [](const auto& n) { return !n; })) {
        error = QStringLiteral("the base store lacks some of the twelve notes");
        return false;
    }
    return true;
}

std::shared_ptr<modelo::Escalas> CatalogoMusica::escala(const std::vector<int>& intervalos) const {
    return buscar<modelo::Escalas>(*contexto_, "Escalas", intervalos);
}

std::shared_ptr<modelo::Acordes> CatalogoMusica::acorde(const std::vector<int>& intervalos) const {
    return buscar<modelo::Acordes>(*contexto_, "Acordes", intervalos);
}

}  // namespace contenidoLecciones
