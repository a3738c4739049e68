#pragma once

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "arpegios/GeneradorPosicionesArpegio.h"
#include "arpegios/pantalla/DisposicionArpegios.h"
#include "modelo/NotaNatural.h"
#include "motorAcordes/nombrado/BusquedaTiposAcorde.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/TablaView.h"
#include "secciones/ConfiguracionViewDelegate.h"
#include "secciones/ContextoSeccion.h"
#include "secciones/PantallaPatrones.h"
#include "vistas/mastil/BusquedaTiposAcordeDelegate.h"

namespace modelo {
class Acordes;
class CategoriasAcordes;
class InterfazTipoAcorde;
}  // namespace modelo
namespace vistas {
class PentagramaView;
}  // namespace vistas

namespace arpegios::pantalla {

// The arpeggios screen: pick a root, a chord category and a chord type; see the arpeggio positions as
// boxes in the grid and on the fretboard, the chord on the staff, and hear a position; or tap notes on
// the fretboard and get the chord types they spell, one of which can become the arpeggio shown.
//
// Every operation reachable from outside does nothing before the screen has loaded, and any index
// outside its table is ignored.
class SeccionArpegiosViewController : public secciones::PantallaPatrones,
                                      public vistas::BusquedaTiposAcordeDelegate {
    Q_OBJECT
  public:
    explicit SeccionArpegiosViewController(secciones::ContextoSeccion contexto, QWidget* parent = nullptr);
    ~SeccionArpegiosViewController() override;

    // ---- Root, category, type ----
    void seleccionarNota(int tag) override;
    void seleccionarCategoriaAcorde(int fila);
    // Row of the types table counted over all its sections, headers left out.
    void seleccionarTipoAcorde(int fila);

    // ---- The request road ----
    void procesar() override;
    void actualizarSelectorNotas() override;
    void actualizarPentagrama() override;
    void actualizarContenidoMastilDudavura(bool despuesRotacion, bool conAnimacion,
                                           bool forzarNoDesplazamiento);

    // ---- Grid and playback ----
    void seleccionarPosicionArpegioEnGrid(int k);

    // ---- Display toggles ----
    void seleccionarSostenidoOBemol() override;

    // ---- Chord search from notes ----
    void conmutadorModoBusquedaArpegios();
    void limpiarDiapason() override;
    void buscarTiposDeAcordeParaPosibles(const std::array<int, 7>*) override {}
    void buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(const std::array<int, 12>* notas) override;
    void seleccionarFilaBusqueda(int fila) override;
    // The arrow of a result row: that reading, on its own root, becomes the arpeggio shown.
    void seleccionarTipoAcordeDesdeBusqueda(int fila);
    // The three texts of a result row (one note: a single text).
    std::array<QString, 3> textosFilaBusqueda(int fila) const;
    // The banner's three runs while a taken-over reading is shown.
    std::array<QString, 3> textosPanelFiltroBusqueda() const;

    // ---- Navigation and settings ----
    void irASeccionEscalasCompatibles();
    void ActualizarConfiguracionDesdeOtroControlador(const secciones::DiccionarioConfiguracion& d) override;

    // ---- State, for the shell and for tests ----
    const std::shared_ptr<modelo::InterfazTipoAcorde>& tipoAcordeSeleccionado() const {
        return tipoAcordeSeleccionado_;
    }
    const PosicionesArpegio& posiciones() const { return posiciones_; }
    int indicePosicionArpegioSeleccionadaEnGrid() const { return seleccionGrid_.indice(); }
    int numeroCuerdasDudavura() const { return numeroCuerdasDudavura_; }
    motorAcordes::BusquedaTiposAcorde& busqueda() { return busqueda_; }
    // Identifiers of the chord types the types table lists, in order (headers left out).
    std::vector<int> idsTiposListados() const;
    const DisposicionArpegios& disposicion() const { return disposicion_; }
    const TamanoCeldasArpegio& tamanoCeldas() const { return celdas_; }

  protected:
    void cargarVista() override;
    void inicializar() override;
    void ajustarInterfaz(int orientacion) override;
    void fijarTextos() override;
    void cargarDatos() override;
    void restaurarTrasRotacion() override;
    void deletrearTipoEnVista() override;
    void refrescarMastil(bool despuesRotacion, bool animado, bool forzarNoDesplazamiento) override;
    void vaciarBusqueda() override;
    QWidget* vistaPentagrama() const override;
    void redeletrearResultadoElegido() override;
    const secciones::IndiceTablaTipos& indiceTablaTipos() const override { return tablaTipos_; }
    int numeroCategorias() const override { return static_cast<int>(arrayCategoriasAcordes_.size()); }
    int idCategoria(int fila) const override;
    QString nombreCategoria(int fila) const override;
    ui::CeldaTabla* celdaTipo(ui::TablaView& tabla, ui::RutaIndice ruta) override;
    int numeroResultados() const override;
    ui::CeldaTabla* celdaResultado(ui::TablaView& tabla, int fila) override;
    void alElegirCategoria(int fila) override { seleccionarCategoriaAcorde(fila); }
    void alElegirTipo(int fila) override { seleccionarTipoAcorde(fila); }
    const PatronCuerdasTrastes& calcularPatron() override;
    // The position on the root, else the whole arpeggio with its pill at the top.
    void mostrarPosicionInicial() override;
    std::pair<QString, QString> nombrePeticion() const override;
    QWidget* cajaPosicion(std::shared_ptr<const PatronCuerdasTrastes> patron) override;
    QSizeF tamanoCeldaPatron() const override { return {celdas_.ancho, celdas_.alto}; }
    RecorridoSeccion recorridoSeccion() const override { return {10, 6, 8, 9}; }
    secciones::PasoAyuda pasoPropioAyuda(int paso) const override;

    bool hayTipoParaCompatibles() const override { return tipoAcordeSeleccionado_ != nullptr; }

  private:
    void construirArbol();
    void recargarTablaBusqueda();
    void actualizarPanelFiltroBusqueda();
    void aplicarDisposicion();
    void deletrear(modelo::InterfazTipoAcorde& tipo, int tonica);
    // The types of the chosen category under the current mode; no row chosen.
    void listarTiposCategoria();
    // The same, with the row of the type on view chosen again when the list still holds it.
    void relistarConservandoTipo();

    motorAcordes::BusquedaTiposAcorde busqueda_;

    std::vector<std::shared_ptr<modelo::CategoriasAcordes>> arrayCategoriasAcordes_;
    // Every stored chord type, by category then identifier; the tables filter it in memory.
    std::vector<std::shared_ptr<modelo::Acordes>> todosLosAcordes_;
    // The types table: one section per category (several only when the first category lists them
    // all).
    TablaTipos<modelo::Acordes> tablaTipos_;
    int filaCategoriaSeleccionada_ = -1;
    int categoriaSeleccionadaId_ = -1;
    // A stored type or a taken-over search reading.
    std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcordeSeleccionado_;
    NotasArpegio notasArpegio_;
    PosicionesArpegio posiciones_;

    DisposicionArpegios disposicion_;
    TamanoCeldasArpegio celdas_;

    // ---- Widgets, built once ----
    vistas::PentagramaView* pentagramaView_ = nullptr;
};

}  // namespace arpegios::pantalla
