#pragma once

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "acordes/DisposicionAcordes.h"
#include "acordes/OpcionesPosicionesAcordeViewDelegate.h"
#include "modelo/NotaNatural.h"
#include "motorAcordes/MotorAcordes.h"
#include "motorAcordes/nombrado/BusquedaTiposAcorde.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/TablaView.h"
#include "secciones/ConfiguracionViewDelegate.h"
#include "secciones/ContextoSeccion.h"
#include "secciones/PantallaSeccion.h"
#include "vistas/mastil/BusquedaTiposAcordeDelegate.h"

class QLabel;
class QWidget;

namespace almacen {
template <class T>
class ControladorResultados;
}
namespace modelo {
class Acordes;
class Afinaciones;
class CategoriasAcordes;
class Escalas;
class InterfazTipoAcorde;
class Notas;
}  // namespace modelo
namespace ui {
class ScrollView;
}
namespace vistas {
class BotonCircularView;
class BotonConPanDelegate;
class BotonConfiguracionView;
class BotonNotaMiniView;
class BotonNotasMasBajasView;
class BotonSugerenciasView;
class BotonVectorColorView;
class BotonVectorView;
class FondoView;
class MastilDudavuraView;
class PanelFiltroBusquedaView;
class PanelFiltroView;
class PentagramaView;
}  // namespace vistas

namespace acordes {

class OpcionesPosicionesAcordeViewController;

// The chords screen: pick a root and a chord type, see every playable voicing as a chord diagram,
// hear it, see it on the fretboard and the staff; or tap frets and get the chord named.
//
// The screen owns the chord engine and the chord-type search and forwards to them; it runs the
// request road (spell, recommended voicings, fallback to generated ones, refreshes) and every widget
// follow-up. Every operation reachable from outside does nothing before the screen has loaded, and
// any index outside its table is ignored.
class SeccionAcordesViewController : public secciones::PantallaSeccion,
                                     public secciones::ReceptorAcordesCompatibles,
                                     public vistas::BusquedaTiposAcordeDelegate,
                                     public ui::GridViewDataSource,
                                     public ui::GridViewActionDelegate,
                                     public OpcionesPosicionesAcordeViewDelegate {
    Q_OBJECT
  public:
    explicit SeccionAcordesViewController(secciones::ContextoSeccion contexto, QWidget* parent = nullptr);
    ~SeccionAcordesViewController() override;

    // ---- Tonic, category, type ----
    // The tonic button tagged `tag` (0..11).
    void seleccionarNota(int tag) override;
    void seleccionarFundamental(int nota);
    void seleccionarCategoriaAcorde(int fila);
    // Row of the types table, counting the types of every section in order.
    void seleccionarTipoAcorde(int filaPlana);

    // ---- The request road ----
    void procesar() override;
    void actualizarSelectorNotas();
    void actualizarPentagrama();
    void actualizarContenidoMastilDudavura(bool despuesRotacion, bool conAnimacion,
                                           bool forzarNoDesplazamiento);
    // Moves the neck the least that shows voicing `p` whole.
    void mostrarPosicionAcordeEntera(const guitarra::RegistroPosicionAcorde& p, bool animado);

    // ---- Grid ----
    int numeroDeCeldasEnGrid() override;
    QSizeF tamanoDeCeldasDeGrid() override;
    ui::CeldaGrid* celdaDeGridEnIndice(int i) override;
    void celdaDeGridPulsadaEnIndice(int i) override;
    void seleccionarPosicionAcordeEnGrid(int i, bool animado);
    void mostrarDiagramasPosicionesAcordeConScrollAInicio(bool scrollAInicio);
    const guitarra::RegistroPosicionAcorde* posicionAcordeSeleccionado() const;

    // ---- Lowest or highest note ----
    // Button k (0..11) of the note selector; -1 keeps the current choice.
    void seleccionarNotaMasBajaOAguda(int k);
    void conmutarModoAcordesSeleccionPorNotaMasBaja();
    void actualizarBotonesTipoPosicionesAcorde();
    void actualizarSelectorNotaMasBajaOAguda();
    void OcultarSeccionNotaMasBajaOAguda();

    // ---- Chord-type search ----
    void conmutadorModoBusquedaAcordes();
    void limpiarDiapason() override;
    void buscarTiposDeAcordeParaPosibles(const std::array<int, 7>* trastes) override;
    void buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(const std::array<int, 12>*) override {}
    // The arrow of a result row: the reading becomes the screen's chord type.
    void seleccionarTipoAcordeDesdeBusqueda(int fila);
    void seleccionarFilaBusqueda(int fila) override;

    // ---- Compatible-chords filter ----
    void setModoFiltroCompatibles(bool modo) override;
    void setTipoEscalaCompatibleSeleccionada(std::shared_ptr<modelo::Escalas> escala) override;
    void setTonicaSeleccionada(std::shared_ptr<modelo::Notas> tonica) override;
    void mostrarAcordesCompatiblesConEscala(std::shared_ptr<modelo::Escalas> escala, int tonica,
                                            bool actualizarSelectorNotas) override;
    void salirDeModoAcordesCompatibles();

    // ---- Display toggles ----
    void seleccionarSostenidoOBemol() override;
    void mostrarDedosManoEnMastil();

    // ---- Navigation ----
    void irASeccionEscalasCompatibles();

    // ---- Settings and options ----
    // Every settings change, made here or anywhere else, arrives here once the path applied it.
    void ActualizarConfiguracionDesdeOtroControlador(const secciones::DiccionarioConfiguracion& d) override;
    void mostrarOpcionesPosicionesAcorde();
    void ActualizarOpcionesPosicionesAcorde(const motorAcordes::OpcionesPosicionesAcorde& opciones) override;
    secciones::DiccionarioConfiguracion diccionarioActual() const override;

    // ---- Help ----
    // The first-visit hint over the search button.
    void mostrarIndicadorBuscadorAcordes();

    // ---- State, for the shell and for tests ----
    motorAcordes::MotorAcordes& motor() { return *motor_; }
    motorAcordes::BusquedaTiposAcorde& busqueda() { return busqueda_; }
    // The fret tapped on each string in search mode, -1 for none.
    const std::array<int, 7>& trastesBusqueda() const { return trastesBusqueda_; }
    std::shared_ptr<modelo::Notas> tonicaSeleccionada() const;
    const std::shared_ptr<modelo::InterfazTipoAcorde>& tipoAcordeSeleccionado() const {
        return tipoAcordeSeleccionado_;
    }
    int indicePosicionAcordeSeleccionadoEnGrid() const;
    // The compatible filter's scale, by pitch class (nonzero for its notes).
    const std::array<int, 12>& notasEscalaCompatible() const { return notasEscalaCompatible_; }
    bool modoZurdo() const { return modoZurdo_; }
    const Disposicion& disposicion() const { return disposicion_; }
    // ---- The three tables ----
    const secciones::IndiceTablaTipos& indiceTablaTipos() const override { return tablaTipos_; }
    int numeroCategorias() const override { return static_cast<int>(arrayCategoriasAcordes_.size()); }
    int idCategoria(int fila) const override;
    QString nombreCategoria(int fila) const override;
    ui::CeldaTabla* celdaCategoria(ui::TablaView& tabla, int fila) override;
    ui::CeldaTabla* celdaTipo(ui::TablaView& tabla, ui::RutaIndice ruta) override;
    int numeroResultados() const override;
    ui::CeldaTabla* celdaResultado(ui::TablaView& tabla, int fila) override;
    void alElegirCategoria(int fila) override { seleccionarCategoriaAcorde(fila); }
    void alElegirTipo(int fila) override { seleccionarTipoAcorde(fila); }
    EstiloCabeceraTipos estiloCabeceraTipos() const override { return {20, {5, 2}, 11}; }
    // The three lines of a search result row.
    std::array<QString, 3> textosFilaBusqueda(int fila) const;

    // Type ids listed by the types table, in order (headers left out).
    std::vector<int> idsTiposListados() const;
    QWidget* vistaGrid() const;

  protected:
    void cargarVista() override;
    void inicializar() override;
    void aplicarPresetCompatible() override;
    void ajustarInterfaz(int orientacion) override;
    void restaurarTrasRotacion() override;
    void deletrearTipoEnVista() override;
    void refrescarMastil(bool despuesRotacion, bool animado, bool forzarNoDesplazamiento) override;
    void vaciarBusqueda() override;
    QWidget* vistaPentagrama() const override;
    void etiquetasCambiadas() override;
    bool hayNotasBusqueda() const override;
    bool sinPosiciones() const override;
    int modoMastilPosiciones() const override;
    void alConmutarBusqueda(bool activa) override;
    void marcarTonicaSeleccionada() override { actualizarSelectorNotas(); }
    void redeletrearResultadoElegido() override;
    vistas::BotonVectorView* botonMastilMano() const override { return botonMastilMano_; }
    int modoMastilBusqueda() const override;
    void mostrarBusquedaSinNotas() override;
    std::vector<secciones::IndicadorPrimeraVisita> indicadoresPrimeraVisita() override;
    QSizeF tamanoPopoverConfiguracion() const override;
    RecorridoSeccion recorridoSeccion() const override { return {13, 6, 11, 12}; }
    secciones::PasoAyuda pasoPropioAyuda(int paso) const override;

  private:
    void construirArbol();
    void fijarTextos();
    void cargarNotasYCategorias();
    void configurarPredicadoTipos(int categoria);
    void recargarTablaTipos();
    void recargarTablaCategorias();
    void recargarTablaBusqueda();
    void conmutadorVisibilidadElementosModoBasico();
    void actualizarBotonSostenidoBemol();
    void actualizarPanelFiltro();
    void actualizarPanelFiltroBusqueda();
    void aplicarDisposicion();
    void ajustarBotonConfiguracion();
    void mostrarCeldaSeleccionadaCompletaEnGrid(bool animado);
    void mostrarNotaMasBajaSeleccionadaCompletaEnScroll(bool animado);
    void mostrarSelectorNotasMasBajasConScrollAlPrincipio();
    void sincronizarMotor();
    void tocarPosicionSeleccionada();
    // Refreshes what shows the voicings after the generator ran.
    void despuesDeGenerar();
    void aplicarFiltroCompatibles(int tonica, bool actualizarSelector);
    QString nombreNotaBoton(int nota) const;

    std::unique_ptr<motorAcordes::MotorAcordes> motor_;
    motorAcordes::BusquedaTiposAcorde busqueda_;

    std::unique_ptr<almacen::ControladorResultados<modelo::Notas>> fetchedResultsControllerNotas_;
    std::unique_ptr<almacen::ControladorResultados<modelo::CategoriasAcordes>>
        fetchedResultsControllerCategoriasAcordes_;
    std::unique_ptr<almacen::ControladorResultados<modelo::Acordes>> fetchedResultsControllerTiposAcordes_;
    std::unique_ptr<almacen::ControladorResultados<modelo::Acordes>>
        fetchedResultsControllerTiposAcordesBusqueda_;

    std::vector<std::shared_ptr<modelo::CategoriasAcordes>> arrayCategoriasAcordes_;
    // The types table by section (one per category listed).
    TablaTipos<modelo::Acordes> tablaTipos_;

    int categoriaSeleccionada_ = -1;  // row of the categories table
    std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcordeSeleccionado_;
    // The compatible filter keeps its own copy of the scale's notes, so a scale re-spelled by the
    // scales screen does not change the filter under this screen.
    std::shared_ptr<modelo::Escalas> tipoEscalaCompatibleSeleccionada_;
    std::array<int, 12> notasEscalaCompatible_{};
    QString nombreEscalaCompatible_;
    int tonicaEscalaCompatible_ = 0;
    int tonicaPreset_ = -1;

    std::array<int, 7> trastesBusqueda_{-1, -1, -1, -1, -1, -1, -1};

    Disposicion disposicion_;

    // ---- Widgets, built once ----
    vistas::PentagramaView* pentagramaView_ = nullptr;
    vistas::BotonNotasMasBajasView* botonNotasMasBajas_ = nullptr;
    vistas::BotonSugerenciasView* botonSugerencias_ = nullptr;
    std::array<vistas::BotonNotaMiniView*, 12> botonesNotaMasBaja_{};
    ui::ScrollView* selectorNotasMasBajasScroll_ = nullptr;
    vistas::BotonVectorView* botonOpcionesPosicionesAcorde_ = nullptr;
    vistas::BotonVectorView* botonMastilMano_ = nullptr;
};

}  // namespace acordes
