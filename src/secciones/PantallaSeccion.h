#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "modelo/NotaNatural.h"
#include "motorAcordes/MotorAcordes.h"
#include "plataforma/ui/TablaView.h"
#include "plataforma/ui/ViewController.h"
#include "secciones/BandaPosiciones.h"
#include "secciones/CaminoConfiguracion.h"
#include "secciones/ConfiguracionViewDelegate.h"
#include "secciones/ContextoSeccion.h"
#include "secciones/ContratoSeccion.h"
#include "secciones/DisposicionSeccion.h"
#include "secciones/IndicadoresPrimeraVisita.h"
#include "secciones/IndiceSeccion.h"
#include "secciones/RecorridoAyuda.h"
#include "secciones/SuperposicionBusqueda.h"
#include "secciones/TablaTiposSeccion.h"
#include "secciones/VistaAyuda.h"

namespace guitarra {
class Dudavura;
}
namespace modelo {
class Notas;
}
namespace preferencias {
class Preferencias;
}
namespace ui {
class GridView;
class PanDelegate;
class ScrollView;
}  // namespace ui
namespace vistas {
class BotonCircularView;
class BotonConPanDelegate;
class BotonConfiguracionView;
class BotonVectorColorView;
class BotonVectorView;
class FondoSelectorView;
class FondoView;
class MastilDudavuraView;
class PanelFiltroBusquedaView;
class PanelFiltroView;
class SombraView;
}  // namespace vistas

namespace secciones {

class AvisoSinSonido;
class SeleccionGridPosiciones;

// The base of the chords, arpeggios and scales screens. It holds the order of the load, appear and
// rotation steps once; each screen fills in the hooks.
//
// Load: build the widgets once (cargarVista), read the mode and option defaults, fix the size
// factor, inicializar, then apply a compatible preset. Running it again (language change) re-reads
// and re-initialises without building a second set of widgets or connections.
//
// Settings: one path. What the settings screen opened here reports goes to the application's
// CaminoConfiguracion, which applies it to the instrument and the defaults once and hands it to every
// screen that shows a setting, this one included, through ActualizarConfiguracionDesdeOtroControlador;
// a change made at home or on another screen arrives the same way. Before the first load a screen
// keeps what it was given and its load applies it.
//
// What a screen shows is its own value. Stored chord types and scales are one shared object per
// row, so a screen never spells or changes in place an object another screen may be showing: the
// type or scale it selects, a search reading it takes over and the chord or scale a compatible
// filter receives are each kept as the screen's own copy() and spelled on the screen's own tonic.
// A shared row is only read (its symbols, names and intervals); a screen that needs one spelled for
// a moment (a result row's notes) spells a copy of it.
class PantallaSeccion : public ui::ViewController,
                        public ContratoSeccion,
                        public ConfiguracionViewDelegate,
                        public FondoBlurDelegate,
                        public ui::TablaViewDataSource,
                        public ui::TablaViewDelegate {
    Q_OBJECT
  public:
    // Builds the settings screen for a presenter: the current settings in, the presenter as its
    // delegate. The shell supplies the real one; tests a fake.
    using FabricaConfiguracion = std::function<ui::ViewController*(const DiccionarioConfiguracion& actual,
                                                                   ConfiguracionViewDelegate* delegado)>;

    explicit PantallaSeccion(IndiceSeccion indice, ContextoSeccion contexto = {}, QWidget* parent = nullptr);

    void setFabricaConfiguracion(FabricaConfiguracion f) { fabricaConfiguracion_ = std::move(f); }
    // The application's one path for settings; without it the screen makes one over itself, the shared
    // instrument, the defaults and its peers.
    void setCaminoConfiguracion(CaminoConfiguracion* camino) { camino_ = camino; }

    // The peers and the defaults; without them navigation does nothing and the standard defaults
    // are used.
    void setNavegador(NavegadorSecciones* navegador) { navegador_ = navegador; }
    NavegadorSecciones* navegador() const { return navegador_; }
    void setPreferencias(preferencias::Preferencias* p) { preferencias_ = p; }
    preferencias::Preferencias& preferencias() const;

    // ---- Lifecycle: the order lives here ----
    void viewDidLoad() final;
    void viewWillAppear(bool animado) final;
    void viewDidAppear(bool animado) final;
    void viewWillTransitionToSize(QSizeF tamano, ui::CoordinadorTransicion& coordinador) final;
    void rotacionDesdeOtroControladorDelTabController() final;

    IndiceSeccion indiceSeccion() const final { return indice_; }
    bool vistaCargada() const final { return ui::ViewController::vistaCargada(); }

    // ---- Device rules ----
    static bool esTelefono();
    static bool esHorizontal();
    // The key window reports a bottom inset (a device with a home indicator).
    static bool tieneMargenSeguroInferior();
    // A screen whose short side is under 375 points takes the small phone's layout.
    static bool esPantallaPequena();
    // The status bar's orientation, as the layouts take it.
    static int orientacionActual();

    double factorTamanoSeccion() const { return factorTamanoSeccion_; }
    bool pantallaPequena() const { return pantallaPequena_; }
    bool modoBasico() const { return modoBasico_; }
    bool modoAvanzado() const { return modoAvanzado_; }
    ModoSeccion modo() const { return modoSeccion(modoBasico_, modoAvanzado_); }
    const motorAcordes::OpcionesPosicionesAcorde& opcionesPosicion() const { return opciones_; }

    // ---- What every screen shows, for the shell and for tests ----
    int tonicaSeleccionadaInt() const { return tonicaSeleccionadaInt_; }
    bool sostenidos() const { return seleccionSostenidoOBemol_; }
    bool modoFiltroCompatibles() const { return modoFiltroCompatibles_; }
    bool modoFiltroBusqueda() const { return modoFiltroBusqueda_; }
    // The chosen result row, -1 for none.
    int filaBusquedaSeleccionada() const { return filaBusquedaSeleccionada_; }
    int capoEnTraste() const { return capoEnTraste_; }
    const std::vector<std::shared_ptr<modelo::Notas>>& arrayNotas() const { return arrayNotas_; }

    // What the screen last told the user (a settings change it could not apply, ...), kept where
    // the tests read it.
    void mostrarAlerta(const QString& texto) { textoDebug_ = texto; }
    const QString& textoDebug() const { return textoDebug_; }

    // Navigation: selects a tab through the peers.
    void irASeccion(IndiceSeccion indice);

    // ---- What a user does on every section screen: the shared widgets call these (each screen
    // gives its own) ----
    virtual void seleccionarNota(int /*tag*/) {}
    virtual void seleccionarSostenidoOBemol() {}
    // The display toggles, one set for the three screens: the labels of the fretboard and the
    // positions (note names or interval symbols), sound on or off for the shared instrument, the
    // staff over its band (advanced mode only; in basic mode it is part of the layout).
    void mostrarNotasEnMastil();
    void mostrarIntervalosMastil();
    void conmutarSonidoDudavura();
    void conmutarMostrarPentagrama();
    // 1 finger numbers, 2 note names, 3 interval symbols.
    int mostrarDedosNotasOIntervalos() const { return mostrarDedosNotasOIntervalos_; }
    bool estadoConmutadorModoBusqueda() const { return estadoConmutadorModoBusqueda_; }
    // Search mode on or off: the magnifier and the close button; a take-over and the compatible
    // filter close it. Turning it on over notes tapped before shows their results again with the
    // chosen one still chosen; turning it off shows the request on view again.
    void conmutarModoBusqueda();
    // The diagram or box in grid cell i while it is on screen, else null.
    QWidget* celdaVisible(int i) const;
    // The pattern screens (scales, arpeggios): plays the selected position along the strings.
    void tocarPatron();
    // The search banner's filter ends: the tonic goes back to C and the first category lists again.
    void salirDeModoFiltroBusqueda();
    // The request road: runs the request again on the state as it is.
    virtual void procesar() {}

    // ---- The settings screen ----
    // The settings button: the settings screen as a popover over it, a dark blur behind.
    void mostrarConfiguracion();
    // The settings as this screen holds them, for the settings screen.
    virtual DiccionarioConfiguracion diccionarioActual() const;
    // What the settings screen opened here reports takes the one path for settings. On a tablet the
    // chord-position options are set in their own sheet: the settings screen's six switches are not
    // taken.
    void ActualizarConfiguracion(const DiccionarioConfiguracion& d) override;
    // The blur behind the settings screen, directly below the settings button.
    void mostrarFondoBlur() override;
    void borrarFondoBlur() override;
    // The home button: back to the home tab, once the screen is on view.
    void irAHome();
    // ---- The help tour ----
    // Opens the tour at its first step that applies: the screen's own steps, then the ones every tour
    // ends with (the label buttons, the screen's button beside them, sound, search, the bar and, on a
    // tablet, the settings button).
    void mostrarAyuda();
    // Step `paso` of the tour as the screen stands now.
    PasoAyuda pasoAyuda(int paso) const;
    RecorridoAyuda& recorridoAyuda() { return recorrido_; }
    // The first-visit hint above the help button; the three sections share whether it was shown.
    void mostrarIndicadorAyuda();
    // A first-visit hint where it covers nothing: in the band below the positions, which are that
    // much shorter until it goes, no wider than `anchoMaximo`, pointing down at the neck.
    VistaAyuda* mostrarIndicadorBajoPosiciones(const QString& clave, VistaAyuda::Forma forma,
                                               int anchoMaximo);

    // ---- The three tables: categories, types (under their categories' headers while these show)
    // and search results, answered from what the screen lists ----
    int numberOfSectionsInTableView(ui::TablaView& tabla) override;
    int tableViewNumberOfRowsInSection(ui::TablaView& tabla, int seccion) override;
    ui::CeldaTabla* tableViewCellForRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice ruta) override;
    double tableViewHeightForRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice ruta) override;
    double tableViewHeightForHeaderInSection(ui::TablaView& tabla, int seccion) override;
    QWidget* tableViewViewForHeaderInSection(ui::TablaView& tabla, int seccion) override;
    void tableViewDidSelectRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice ruta) override;

  protected:
    // A text of the interface language, by its key.
    static QString texto(const char* clave);

    // At every load: the shared instrument's tuning, strings, hand and capo (kept when there is none)
    // and the interface and note-naming languages.
    void leerInstrumentoEIdiomas(const ContextoSeccion& contexto);
    // At every load: the staff hidden, search mode off (every tonic button takes taps again), the
    // fretboard labelled with note names.
    void reiniciarConmutadores();
    // Every tonic button takes taps, at full opacity.
    void activarBotonesNota();
    // The staff is drawn in dark ink: it needs its own light ground, not the screen's dark one.
    static void darFondoPentagrama(QWidget* pentagrama, const QColor& fondo);
    // The header of section `seccion` of the types table: the dark bar naming its category, with its
    // text at `posicion` in `tamano` points.
    static QWidget* cabeceraTipos(int seccion, const QString& nombre, QPointF posicion, double tamano);
    // At every load, after the instrument is read: the fretboard plays the shared instrument in this
    // screen's mode, for the hand taken, with the fret spacing of a phone or a tablet.
    void prepararMastil(const ContextoSeccion& contexto, int modoMastil, double ratioTelefono,
                        double ratioTableta);

    // The rows of the types table of `Tipo`, listed and looked up the same way on every screen.
    template <class Tipo>
    using TablaTipos = TablaTiposSeccion<Tipo>;

    // The device's part of a layout's input, as the layouts take it: insets only on a device with a
    // bottom inset, the mode and the small-screen flag of this load. `nombresNotasAfinacion` sizes the
    // tablet's settings button.
    void leerDispositivo(EntradaDisposicionSeccion& e, int orientacion,
                         const QString& nombresNotasAfinacion) const;

    // The settings popover's size; an empty one where the screen's settings open from home instead
    // (a phone's, but for the chords screen's).
    virtual QSizeF tamanoPopoverConfiguracion() const;
    // The path settings take from here: the application's, or the screen's own.
    CaminoConfiguracion& caminoConfiguracion();
    // The instrument's settings (from `guitarra` when there is one) and the modes as this screen has them.
    DiccionarioConfiguracion diccionarioSeccion(const guitarra::Dudavura* guitarra) const;
    // A vertical drag that starts on the background, the search backdrop or a button beside the
    // neck still moves the neck (strums or scrolls it): each hands its pans to `mastil`.
    static void entregarArrastresAlMastil(ui::PanDelegate* mastil,
                                          std::initializer_list<vistas::FondoView*> fondos,
                                          std::initializer_list<vistas::BotonConPanDelegate*> botones);

    // A help popover over `origen` at `ancla` with the text of `clave`: a tour step (with its arrows)
    // or a first-visit hint (a pulsing bubble without them). It replaces one already shown.
    VistaAyuda* mostrarAyudaEnPopover(QWidget* origen, QPointF ancla, QSize tamano, unsigned flechas,
                                      const QString& clave, VistaAyuda::Forma forma, int paso = 0,
                                      bool atras = false, bool adelante = false);
    // Where a screen's part of the tour places the steps the three tours share. Every tour opens on
    // the tonic (the screen's own step 1), the sharp/flat switch (2) and the staff button (3).
    struct RecorridoSeccion {
        // The screen's steps, 1..pasos; the steps every tour ends with follow.
        int pasos = 0;
        // The chord staff, beside it in landscape and under it in portrait; 0 for none.
        int pentagramaAcorde = 0;
        // The fretboard, where a search tour starts, and the results table.
        int mastil = 0;
        int resultados = 0;
    };
    virtual RecorridoSeccion recorridoSeccion() const { return {}; }
    // The screen's own steps: those its part of the tour does not share, and the button between the
    // label buttons and sound (pasos + 3).
    virtual PasoAyuda pasoPropioAyuda(int /*paso*/) const { return {}; }
    // The arrow of a result row, while there are results.
    PasoAyuda pasoFlechaResultadoAyuda(bool hayResultados) const;

    // What a dictionary passed on by another screen asks of this one, once its entries are copied.
    struct CambiosConfiguracion {
        bool reinicializar = false;  // basic mode or the note names changed
        bool reconstruir = false;    // the capo or the hand changed: the fretboard is built again
        bool afinacion = false;      // another tuning (and its string count): the screen decides
        bool capo = false;           // the capo moved
        bool zurdo = false;          // the hand changed; a loaded fretboard takes it
        bool avanzado = false;       // advanced mode was turned on or off: the screen decides
        bool opciones = false;       // a chord-position option changed
        QString alerta;              // the debug text
    };
    // Copies the settings passed on: the modes, the tuning, the capo, the hand, the note names and,
    // on a phone, the six chord-position options (a tablet's screens keep theirs). Before the first
    // load the copies are all a screen keeps.
    CambiosConfiguracion tomarConfiguracion(const DiccionarioConfiguracion& d);
    // The same, a tuning being new against `afinacionActual`, and with `conOpciones` the options
    // copied on any device.
    CambiosConfiguracion tomarConfiguracion(const DiccionarioConfiguracion& d,
                                            const modelo::Afinaciones* afinacionActual, bool conOpciones);
    // The six chord-position options as this screen holds them, into a settings dictionary.
    void ponerOpcionesPosicion(DiccionarioConfiguracion& d) const;
    // Settings received before the first load: the load applies them over the stored defaults, so a
    // setting changed before a screen was ever shown is never lost (nor applied to widgets not built).
    void recordarHastaLaCarga(const DiccionarioConfiguracion& d);
    // The refresh a settings change asks for, in one order for the three screens: a re-initialisation
    // alone when a mode or the note names changed (a compatible filter that was on comes back with its
    // banner, as at a load); otherwise a rebuilt fretboard for the new hand, capo or strings, which
    // forgets the search whether it is on or off, and then the request again. Nothing before the
    // first load: the load reads the instrument and the defaults afresh.
    void refrescarTrasConfiguracion(bool reinicializar, bool reconstruir, bool reprocesar);

    // Scrolls the phone's tonic row so the button of `tonica` shows whole (buttons 50 points apart).
    static void mostrarTonicaEnVista(ui::ScrollView* selector, int tonica, bool animado);
    // The same for the tonic on view.
    void mostrarNotaSeleccionadaCompletaEnScroll(bool animado);
    // The first category chosen again, with its first type.
    void seleccionarPrimeraCategoria() { alElegirCategoria(0); }
    // After a turn the grid starts at least one cell down: the whole-pattern cell above the positions
    // is a scroll away, as on the scales screen.
    static void ajustarScrollMinimoGrid(ui::GridView* grid, double altoCelda);

    // ---- The search from notes, one life for the three screens ----
    // Forgets every trace of a search: the results, the tapped notes (the screen's and the fretboard's
    // shared ones, so old taps never come back with a new one), the chosen row. The result table
    // reloads at once, so it never shows rows its list no longer holds, and the overlay goes back to
    // its prompt. A re-initialisation, a rebuilt fretboard and the clear button all run it.
    void reiniciarBusqueda();
    // Selects a result row; after a new search (row 0) the list is brought to its top, otherwise the
    // row is brought into view with the least movement.
    void seleccionarFilaResultado(int fila);
    // The screen's own parts of it.
    virtual void vaciarBusqueda() {}
    ui::TablaView* tablaResultados() const { return busquedaTableView_; }
    vistas::MastilDudavuraView* mastil() const { return mastilDudavura_; }
    // Brings frets lo..hi (lo 0 for open strings; pisado the lowest fretted one) into the neck's view
    // with the least movement when they fit it (on a small phone, the fretted ones when the open
    // strings do not fit with them). The neck's own scroll starts a chosen shape's view a fret before
    // it, which can leave the far end of a shape that fits off the edge. A shape a few points wider
    // than the view is centred in it, which keeps each circle whole; a wider one starts at the view's
    // left edge from its lowest fretted note, wherever the neck lay before.
    void mostrarTrastesEnteros(int lo, int pisado, int hi, bool animado);
    virtual int modoMastilBusqueda() const { return -1; }
    bool busquedaActiva() const { return estadoConmutadorModoBusqueda_; }
    // The overlay with nothing tapped: the prompt and its picture, the clear button hidden.
    virtual void mostrarBusquedaSinNotas() {}

    // The clear button of the search overlay.
    virtual void limpiarDiapason() {}

    // Runs on every load, after the defaults are read; sets texts, states and data and lays out.
    virtual void inicializar() = 0;
    // Turns a compatible preset left before the load into the filter.
    virtual void aplicarPresetCompatible() {}
    // Applies the layout for an orientation (1..4).
    virtual void ajustarInterfaz(int orientacion) = 0;
    // After a relayout: selections, fretboard, staff, scrollers, tables and banners.
    virtual void restaurarTrasRotacion() {}
    // The type on view spells itself again on this screen's tonic and signs.
    virtual void deletrearTipoEnVista() {}
    virtual void refrescarMastil(bool despuesRotacion, bool animado, bool forzarNoDesplazamiento) = 0;
    // The sound button takes the instrument's state.
    virtual void actualizarBotonSonido();
    // What the display toggles act on besides the shared widgets: the instrument, the staff, the
    // chords screen's finger button.
    guitarra::Dudavura* guitarraSeccion() const { return contexto_.guitarra.get(); }
    virtual QWidget* vistaPentagrama() const { return nullptr; }
    virtual vistas::BotonVectorView* botonMastilMano() const { return nullptr; }
    // Takes a label mode and lights its button alone.
    void fijarEtiquetas(int modo);
    // The label mode changed: what shows labels draws them again.
    virtual void etiquetasCambiadas() {}

    // The search overlay comes up (the prompt while nothing is tapped) or goes.
    void mostrarSuperposicionBusqueda(bool hayNotas);
    void ocultarSuperposicionBusqueda();
    virtual bool hayNotasBusqueda() const;
    // The pattern screens' search input: the pitch classes tapped (1 = tapped); and whether the request
    // found no position (the overlay's no-results text shows as it goes), and how the tonic buttons
    // show the tonic or the chosen notes.
    virtual const std::array<int, 12>* notasElegidasBusqueda() const { return nullptr; }
    virtual bool sinPosiciones() const { return false; }
    virtual void marcarTonicaSeleccionada() {}
    virtual void marcarNotasElegidas() {}
    // The chosen result spells itself again from the tapped notes, with the signs chosen now.
    virtual void redeletrearResultadoElegido() {}
    virtual int modoMastilPosiciones() const { return -1; }
    // The screen's own follow-up once the search mode changed, before the fretboard shows it. By
    // default: on, the tonic buttons show the chosen notes; off, all take taps again and mark the
    // tonic, and the type on view spells itself again (the search spelled others on other roots).
    virtual void alConmutarBusqueda(bool activa);

    // On the pattern screens, the grid's selection: item 0 is the whole pattern, item k the k-th
    // position. A tap on the selected cell again goes back to the whole pattern.
    virtual SeleccionGridPosiciones* seleccionPatrones() const { return nullptr; }
    void pulsarCeldaPatron(int i);
    void seleccionarPatron(int k);
    // The one-time hints, in the order they are due.
    virtual std::vector<IndicadorPrimeraVisita> indicadoresPrimeraVisita() { return {}; }
    // The two other section screens, in tab order: a rotation and a settings change are forwarded to
    // them.
    virtual std::array<IndiceSeccion, 2> seccionesVecinas() const;
    // Whether the screen shows a type its compatible jump can filter on.
    virtual bool hayTipoParaCompatibles() const { return true; }
    // The compatible jump takes taps only while there is a type to filter on, and looks dimmed
    // otherwise rather than doing nothing.
    void actualizarBotonCompatibles();
    // Once the bar is framed: the compatible section's title, whose frame reaches under help (and in
    // a narrow window under the scales title), takes the room between them, so that a long title
    // keeps clear of both.
    void apartarTituloDeAyuda();

    // What the application gives the screen: the object store, the shared instrument, the languages.
    ContextoSeccion contexto_;

    // ---- The request every screen holds ----
    // The tonic buttons' notes and their names, read at every load.
    std::vector<std::shared_ptr<modelo::Notas>> arrayNotas_;
    modelo::ListaNombresNotas nombresNotas_{};
    int tonicaSeleccionadaInt_ = 0;
    // The row of the types table counted straight through, -1 for none.
    int filaTipoSeleccionada_ = -1;
    bool seleccionSostenidoOBemol_ = true;
    // The compatible filter from the other screen is on.
    bool modoFiltroCompatibles_ = false;
    // A search result was taken over and its banner shows.
    bool modoFiltroBusqueda_ = false;
    int filaBusquedaSeleccionada_ = -1;

    int mostrarDedosNotasOIntervalos_ = 2;
    bool estadoConmutadorModoBusqueda_ = false;
    bool estadoConmutadorSonido_ = true;
    bool estadoConmutadorPentagrama_ = false;

    // Copies of the defaults, taken at every load.
    bool modoBasico_ = false;
    bool modoAvanzado_ = false;
    motorAcordes::OpcionesPosicionesAcorde opciones_;
    double factorTamanoSeccion_ = 1.0;
    // The shorter screen side is below 375 points; set at load, never cleared.
    bool pantallaPequena_ = false;
    RecorridoAyuda recorrido_;

    // The instrument as this screen last took it: at a load from the shared instrument, later from
    // the settings other screens pass on.
    std::shared_ptr<modelo::Afinaciones> afinacionSeleccionada_;
    int numeroCuerdasDudavura_ = 6;
    bool modoZurdo_ = false;
    int capoEnTraste_ = 0;
    int idiomaNotas_ = 0;
    // The interface language code of this load.
    QString idiomaSeleccionado_;
    QString textoDebug_;

    // ---- The widget tree every section screen has ----
    // The inner shadows, by what they frame.
    enum Sombra {
        kSombraCategorias,
        kSombraTipos,
        kSombraPentagrama,
        kSombraGrid,
        kSombraTablaBusqueda,
        kSombraFiltro,
        kSombraFiltroBusqueda,
        kNumeroSombras
    };
    struct OpcionesArbol {
        // The tonic buttons lie in the scroller on a tablet too (the chords screen's layout does so).
        bool notasSiempreEnScroll = false;
        // The compatible-items banner, and the name of the bar's compatible-jump button.
        bool conFiltroCompatibles = false;
        const char* nombreBotonCompatibles = "";
    };
    // Builds, once, what the three screens share: the background, the tonic row on its notched
    // panel, the sharp/flat and staff buttons, the grid, the fretboard with its label and sound
    // buttons, the search button, the banners, the bottom bar and the shadows, each connected to the
    // action above it calls; the fretboard takes the vertical drags of the background and the
    // buttons beside it. The screen then adds what is its own and frames it with enmarcar().
    void construirArbolComun(const OpcionesArbol& opciones);
    // The categories and types tables, built after the common tree.
    void construirTablas(const char* nombreCategorias);
    // Once the staff and the screen's own controls are built: the search button, the results table
    // and its overlay, whose close and clear buttons are wired; the tables and the staff get their
    // shadows.
    void construirTablaResultados(const char* nombreTabla, const char* nombreCerrar);

    // What the tables list: the types table's rows, the categories (each with its identifier and
    // name) and the results, and what a tap on a category, a type or a result row does.
    virtual const IndiceTablaTipos& indiceTablaTipos() const = 0;
    virtual int numeroCategorias() const = 0;
    virtual int idCategoria(int fila) const = 0;
    virtual QString nombreCategoria(int fila) const = 0;
    // The category row names its category.
    virtual ui::CeldaTabla* celdaCategoria(ui::TablaView& tabla, int fila);
    virtual ui::CeldaTabla* celdaTipo(ui::TablaView& tabla, ui::RutaIndice ruta) = 0;
    virtual int numeroResultados() const = 0;
    virtual ui::CeldaTabla* celdaResultado(ui::TablaView& tabla, int fila) = 0;
    virtual void alElegirCategoria(int fila) = 0;
    virtual void alElegirTipo(int fila) = 0;
    virtual void seleccionarFilaBusqueda(int fila) = 0;
    // The types table's category headers: their height (the bar and the room under it for its
    // shadow), where their text stands and its size.
    struct EstiloCabeceraTipos {
        double alto;
        QPointF posicion;
        double tamano;
    };
    virtual EstiloCabeceraTipos estiloCabeceraTipos() const = 0;
    // The bar's section texts in their face, `claveCompatibles` naming the compatible jump, and the
    // search overlay's three texts by their keys.
    void fijarTextosBarraYBusqueda(const char* claveCompatibles, const char* claveTitulo,
                                   const char* claveTituloResultado, const char* claveSinResultados);
    // The bar titles' type, the small phone's smaller one while the window is that small.
    void fijarFuenteTitulosBarra();
    // The shadow `s` frames `objetivo`: it follows its frame, visibility and stacking.
    void enmarcar(Sombra s, QWidget* objetivo);
    // A banner's text as the three screens write it: what the filter is, in light grey, and under
    // it the subject in white, with a second line of it when there is one.
    void actualizarBanner(vistas::PanelFiltroView* banner, const QString& encabezado,
                          const QString& principal, const QString& secundaria = {}) const;
    // The notched panel spans the tonic row and points at the chosen tonic; after a layout or a
    // new tonic.
    void colocarFondoSelectorNotas();
    // After a layout: the shadows take their widgets' frames (hidden ones too) and the tonic panel
    // its row.
    void ajustarDecoraciones();
    // The hint in the band below the positions follows the band's place after a layout.
    void colocarIndicadorEnBanda();

    vistas::FondoView* fondo_ = nullptr;
    ui::ScrollView* selectorNotasScroll_ = nullptr;
    vistas::FondoSelectorView* fondoSelectorNotas_ = nullptr;
    std::array<vistas::BotonCircularView*, 12> botonesNota_{};
    vistas::BotonConPanDelegate* botonSelectorBemolSostenido_ = nullptr;
    vistas::BotonVectorView* botonPentagrama_ = nullptr;
    ui::GridView* gridPosiscionesView_ = nullptr;
    vistas::MastilDudavuraView* mastilDudavura_ = nullptr;
    vistas::BotonVectorView* botonMastilNotas_ = nullptr;
    vistas::BotonVectorView* botonMastilIntervalos_ = nullptr;
    vistas::BotonVectorView* botonBuscar_ = nullptr;
    vistas::BotonVectorView* botonConmutadorSonidoDudavura_ = nullptr;
    // Says there is no sound output while the sound is on and nothing can be heard.
    AvisoSinSonido* avisoSinSonido_ = nullptr;
    // Below the positions: the no-sound notice, and a phone's hint that has nowhere else to stand.
    BandaPosiciones bandaPosiciones_;
    QPointer<VistaAyuda> indicadorEnBanda_;
    vistas::PanelFiltroView* panelFiltro_ = nullptr;
    vistas::PanelFiltroBusquedaView* panelFiltroBusqueda_ = nullptr;
    // The categories, types and results tables.
    ui::TablaView* categoriasTableView_ = nullptr;
    ui::TablaView* tiposTableView_ = nullptr;
    ui::TablaView* busquedaTableView_ = nullptr;
    std::array<vistas::SombraView*, kNumeroSombras> sombras_{};
    // The search-from-notes overlay: the screen builds it around its results table.
    SuperposicionBusqueda superposicionBusqueda_;
    vistas::BotonVectorColorView* botonHome_ = nullptr;
    vistas::BotonConPanDelegate* botonSeccionAcordes_ = nullptr;
    vistas::BotonConPanDelegate* botonSeccionArpegios_ = nullptr;
    vistas::BotonConPanDelegate* botonSeccionEscalas_ = nullptr;
    vistas::BotonConPanDelegate* botonSeccionCompatibles_ = nullptr;
    // Its look while it takes taps, kept while it is dimmed.
    double opacidadCompatibles_ = 1.0;
    vistas::BotonConfiguracionView* botonConfiguracion_ = nullptr;
    vistas::BotonVectorView* botonAyuda_ = nullptr;

  private:
    void reubicar(bool visible);
    // One blur at a time, over all the screen shows but `boton`, which stays visible above it.
    void mostrarFondoBlurBajo(QWidget* boton);
    void mantenerFondoBlurEncima();
    // Step `paso` of the screen's part of the tour: a shared one where `r` places it, else its own.
    PasoAyuda pasoPropioDelRecorrido(int paso, const RecorridoSeccion& r) const;
    void aplicarRecibidoAntesDeCargar();

    DiccionarioConfiguracion recibidoAntesDeCargar_;
    CaminoConfiguracion* camino_ = nullptr;
    std::unique_ptr<CaminoConfiguracion> caminoPropio_;

    IndiceSeccion indice_;
    FabricaConfiguracion fabricaConfiguracion_;
    QPointer<QWidget> fondoBlur_;
    QPointer<QWidget> fondoBlurBajo_;
    NavegadorSecciones* navegador_ = nullptr;
    preferencias::Preferencias* preferencias_ = nullptr;
};

}  // namespace secciones
