#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aplicacion/MapaSecciones.h"
#include "modelo/Afinaciones.h"
#include "modelo/AfinacionesFavoritas.h"
#include "modelo/CategoriasAfinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"

namespace aplicacion {

// The settings screen's tunings, apart from their widgets: the built-in tunings by category (only
// those that keep the standard shapes in basic mode), the user's own in advanced mode, a name
// search over both, and the favourite marks. The search text is always a bound value, so "%", "_"
// and quotes match only themselves.
class ListaAfinaciones {
  public:
    struct IndexPath {
        int seccion;
        int fila;
        bool operator==(const IndexPath&) const = default;
    };
    // Saves the context; false when the save failed (the context is then back at the stored state).
    using Guardar = std::function<bool()>;

    ListaAfinaciones(almacen::ContextoObjetos& contexto, Guardar guardar);

    // Fetches all four lists for the mode, with the current search text. A failed fetch ends the
    // application (the stores are unusable).
    void cargar(bool modoBasico);
    // A new search text (empty: none) over both lists.
    void buscar(const QString& texto);
    // Another mode, without a search text.
    void cambiarModo(bool modoBasico);

    bool modoBasico() const { return modoBasico_; }
    const QString& textoBusqueda() const { return texto_; }

    const MapaSecciones& mapa() const { return mapa_; }
    int numeroSecciones() const { return mapa_.numeroSecciones(); }
    int numeroFilas(int seccion) const;
    std::shared_ptr<modelo::Afinaciones> afinacion(IndexPath ip) const;
    // The first row, in table order, with the tuning's id; none when it is not listed.
    std::optional<IndexPath> buscarIndexPath(const modelo::Afinaciones* afinacion) const;
    float alturaCabecera(int seccion) const { return mapa_.alturaCabecera(seccion); }
    // The category's name in the interface language; empty for a header with nothing to name or a
    // category the store does not list.
    QString textoCabecera(int seccion) const;

    bool esFavorita(const modelo::Afinaciones& afinacion) const;
    // Marks or unmarks: every favourite with the tuning's id goes, so none comes back at the next
    // load. Answers the tuning's state afterwards, which is the old one when the save failed.
    bool conmutarFavorito(const modelo::Afinaciones& afinacion);

  private:
    void ejecutar(almacen::ControladorResultados<modelo::Afinaciones>& c);
    void aplicarFiltros();
    void reconstruirMapa();

    almacen::ContextoObjetos& contexto_;
    Guardar guardar_;
    almacen::ControladorResultados<modelo::Afinaciones> base_;
    almacen::ControladorResultados<modelo::Afinaciones> usuario_;
    almacen::ControladorResultados<modelo::CategoriasAfinaciones> categorias_;
    almacen::ControladorResultados<modelo::AfinacionesFavoritas> favoritas_;
    std::vector<std::shared_ptr<modelo::AfinacionesFavoritas>> arrayAfinacionesFavoritas_;
    bool modoBasico_ = true;
    QString texto_;
    MapaSecciones mapa_{true, {}, 0};
};

}  // namespace aplicacion
