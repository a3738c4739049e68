#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "guitarra/Dudavura.h"
#include "guitarra/PatronCuerdasTrastes.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/TablaView.h"
#include "secciones/PantallaSeccion.h"
#include "secciones/SeleccionGridPosiciones.h"
#include "secciones/SuperposicionBusqueda.h"

namespace secciones {

struct EntradaDisposicionSeccion;
struct MarcosSeccion;
struct MetricasSeccion;

// The base of the two screens that show a pattern (an arpeggio, a scale) as a grid of positions over
// the fretboard: the grid's cells and taps, the play button, what the categories, types and results
// tables show and answer, the request road from a type to its positions, the first part of each load
// and the frames both layouts place alike. Each screen says what its pattern is and how it spells it.
class PantallaPatrones : public PantallaSeccion,
                         public ui::GridViewDataSource,
                         public ui::GridViewActionDelegate {
    Q_OBJECT
  public:
    // What names a screen's pattern and its widgets.
    struct Rasgos {
        // The whole-pattern pill: its text key, and the names of its cell and label.
        const char* textoCompleto;
        const char* nombreCeldaCompleta;
        const char* nombreEtiquetaCompleta;
        // The position boxes are named this, followed by their item.
        const char* prefijoCaja;
        // The fretboard's mode while it shows positions, and while search is on.
        int modoMastilPosiciones;
        int modoMastilBusqueda;
        // The three tables, and the search overlay's close button.
        const char* nombreTablaCategorias;
        const char* nombreTablaBusqueda;
        const char* nombreCerrarBusqueda;
        // The types table's category headers: their height (the bar and the room under it for its
        // shadow), where their text stands and its size.
        double altoCabeceraTipos;
        QPointF posicionCabeceraTipos;
        double tamanoCabeceraTipos;
    };

    PantallaPatrones(IndiceSeccion indice, ContextoSeccion contexto, Rasgos rasgos,
                     QWidget* parent = nullptr);

    // ---- The grid: item 0 the whole pattern, item k the k-th position ----
    int numeroDeCeldasEnGrid() override;
    QSizeF tamanoDeCeldasDeGrid() override;
    ui::CeldaGrid* celdaDeGridEnIndice(int i) override;
    void celdaDeGridPulsadaEnIndice(int i) override;

    // The position chosen on the grid, null while the whole pattern shows.
    const std::shared_ptr<const guitarra::PatronCuerdasTrastes>& posicionPatronSeleccionada() const {
        return seleccionGrid_.seleccionada();
    }
    // The pitch classes tapped in search mode (1 = tapped).
    const std::array<int, 12>& notasBusqueda() const { return notasBusqueda_; }
    // The tonic buttons show the tonic on view; in search mode, the tapped notes alone take taps.
    virtual void actualizarSelectorNotas() = 0;
    virtual void actualizarSelectorNotasParaModoBusqueda();
    // Redraws the staff for the request on view.
    virtual void actualizarPentagrama() = 0;

  protected:
    // ---- Each load ----
    // The first part of every load: the instrument and languages read, sharps, the toggles and
    // the search banner reset, the fretboard prepared in positions mode with the fret spacing of a
    // phone or a tablet, the search forgotten, then the texts, the data, what the mode shows and the
    // layout, and the buttons' states. The sound button and the request are the screen's.
    void inicializarPatrones(double ratioTrastesTelefono, double ratioTrastesTableta);
    virtual void fijarTextos() = 0;
    virtual void cargarDatos() = 0;
    // What basic mode hides: the categories; on a phone the staff takes the band in basic mode and
    // has its button otherwise; a tablet always shows the staff and opens its settings from its bar.
    virtual void conmutadorVisibilidadElementosModoBasico();
    // The notes of the store, by pitch class, and their names; what else a screen lists it loads after.
    void cargarNotas();
    // The name of pitch class `nota` with sharps or flats; empty outside 0..11 or without its note.
    QString nombreNota(int nota, bool sostenidos) const;
    // The tonic buttons name their notes and take the colour of their interval above `tonica` (all
    // the neutral colour when it is -1); `marcada` marks the tonic's button.
    void estilizarBotonesNota(int tonica, bool marcada);
    // In search mode only the tapped notes' buttons take taps; the others fade.
    void atenuarNotasSinTocar();
    void actualizarBotonSostenidoBemol();
    // The tablet's settings button sums up tuning, capo and hand; returns the tuning text's width.
    double ajustarBotonConfiguracion();
    // The device's part of a layout's input, and on a tablet the settings button's width.
    void leerEntradaPatrones(EntradaDisposicionSeccion& e, int orientacion);
    // After a turn: the grid's cells again with their selection, the fretboard and the staff.
    void restaurarPatronesTrasRotacion();
    void recargarTablaCategorias();

    // The categories and types tables, built after the common tree.
    void construirTablasPatrones();
    // Once the staff and the screen's own controls are built: the grid takes its cells and taps from
    // here and lists `posiciones` (the screen's), the play button plays the selected position, and the
    // results table with its overlay is built (construirTablaResultados).
    void construirArbolPatrones(const std::vector<guitarra::PatronCuerdasTrastes>* posiciones);
    // Fills the frames both layouts place alike. A screen then frames its own widgets, and ends
    // with terminarMarcosPatrones.
    void aplicarMarcosPatrones(const MarcosSeccion& d, const MetricasSeccion& x);
    // The help button's frame, then the stacking: `botonSobreInerte` (the bar button that overlaps
    // this screen's own, inert one on a tablet) and help over the bar, `banners` in that order over
    // what they replace, and the search overlay over everything; then the shadows and the tonic panel
    // follow.
    void terminarMarcosPatrones(const MarcosSeccion& d, QWidget* botonSobreInerte,
                                std::initializer_list<QWidget*> banners);

    // The request road, once the screen has a type to show: the screen spells it and generates its
    // positions (calcularPatron, which gives the whole pattern), the tonic buttons follow, the grid
    // lists the new positions from the top and preselects one (mostrarPosicionInicial), the grid's
    // no-results text shows when there is none outside search, the staff follows and the debug text
    // names the type, the tonic, the count and the time taken.
    void procesarPatron();
    virtual const guitarra::PatronCuerdasTrastes& calcularPatron() = 0;
    virtual void mostrarPosicionInicial() = 0;
    // The type's name and the tonic's, for the debug text.
    virtual std::pair<QString, QString> nombrePeticion() const = 0;
    EstiloCabeceraTipos estiloCabeceraTipos() const override {
        return {rasgos_.altoCabeceraTipos, rasgos_.posicionCabeceraTipos, rasgos_.tamanoCabeceraTipos};
    }

    // When the neck's view is wide enough for the whole of `posicion` (or, where open strings and
    // fretted notes do not fit together, for its fretted notes), brings both ends into view with the
    // least movement. The fretboard starts a position's view a fret before it, which can leave the
    // far end of a position that fits off the edge.
    void mostrarPosicionEntera(const guitarra::PatronCuerdasTrastes* posicion, bool animado);

    // The box that draws `patron` in a grid cell.
    virtual QWidget* cajaPosicion(std::shared_ptr<const guitarra::PatronCuerdasTrastes> patron) = 0;
    virtual QSizeF tamanoCeldaPatron() const = 0;

    // The instrument as a request takes it: its strings (at most `Mastil::kMaximoCuerdas`), its capo
    // and the note of each open string. Without an instrument, no strings.
    template <class Mastil>
    Mastil mastilPatrones() const {
        Mastil m;
        m.capo = capoEnTraste_;
        const guitarra::Dudavura* g = guitarraSeccion();
        if (!g)
            return m;
        m.numeroCuerdas = std::clamp(numeroCuerdasDudavura_, 0, Mastil::kMaximoCuerdas);
        for (int s = 0; s < m.numeroCuerdas; ++s)
            m.alAire[static_cast<std::size_t>(s)] = g->obtenerNotaEnTraste(0, s);
        return m;
    }
    // Every fret of `m` that sounds a tapped note, holding that note.
    template <class Mastil>
    std::shared_ptr<guitarra::PatronCuerdasTrastes> tocadasEnMastil(const Mastil& m) const {
        auto tocadas =
            std::make_shared<guitarra::PatronCuerdasTrastes>(guitarra::PatronCuerdasTrastes::vacio());
        for (int s = 0; s < m.numeroCuerdas; ++s)
            for (int f = 0; f <= Mastil::kUltimoTraste; ++f) {
                const int nota = m.notaEn(s, f);
                if (nota >= 0 && notasBusqueda_[static_cast<std::size_t>(nota)] == 1)
                    tocadas->fijar(s, f, nota);
            }
        return tocadas;
    }

    // The tour's steps over the tonic row (a phone's scroller, a tablet's fourth button), shown
    // outside search, and over the play button, with the screen's sizes and texts.
    PasoAyuda pasoTonicaAyuda(QSize tamano, const char* clave) const;
    PasoAyuda pasoPlayAyuda(const char* clave) const;

    // ---- What the section base asks of a pattern screen ----
    int modoMastilPosiciones() const override { return rasgos_.modoMastilPosiciones; }
    int modoMastilBusqueda() const override { return rasgos_.modoMastilBusqueda; }
    const std::array<int, 12>* notasElegidasBusqueda() const override { return &notasBusqueda_; }
    bool sinPosiciones() const override { return seleccionGrid_.numeroPosiciones() == 0; }
    SeleccionGridPosiciones* seleccionPatrones() const override {
        return const_cast<SeleccionGridPosiciones*>(&seleccionGrid_);
    }
    void marcarTonicaSeleccionada() override { actualizarSelectorNotas(); }
    void marcarNotasElegidas() override { actualizarSelectorNotasParaModoBusqueda(); }
    // The one hint: the help button's, shared by the three sections.
    std::vector<IndicadorPrimeraVisita> indicadoresPrimeraVisita() override;
    // A new label mode: the boxes and the fretboard draw their labels again, the selection kept.
    void etiquetasCambiadas() override;
    // With nothing tapped the overlay shows its prompt and the tonic buttons all wait for taps.
    void mostrarBusquedaSinNotas() override;

    std::shared_ptr<const guitarra::PatronCuerdasTrastes> completoCompartido_;
    SeleccionGridPosiciones seleccionGrid_;
    std::array<int, 12> notasBusqueda_{};

    // ---- Widgets, built once ----
    vistas::BotonVectorView* botonMastilPlay_ = nullptr;

  private:
    Rasgos rasgos_;
};

}  // namespace secciones
