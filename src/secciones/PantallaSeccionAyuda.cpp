// The help tour's steps that the three section screens share, and the tour's plumbing.
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/DisposicionPopover.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/PopoverView.h"
#include "plataforma/ui/TablaView.h"
#include "secciones/PantallaSeccion.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace secciones {

namespace {

using H = AnclaAyuda::Horizontal;
using V = AnclaAyuda::Vertical;

// The texts a step names differ by section, some of them shared between two.
struct ClavesAyudaSeccion {
    // The three tables in clavesAyuda fill these fields by position. All are const char*, so a
    // field moved here without moving its texts there still compiles and names the wrong text.
    const char* botonPentagrama;
    const char* mastil;
    const char* mastilBusqueda;
    const char* flecha;
    const char* iconoNotas;
    const char* iconoIntervalos;
    const char* lupa;
    const char* compatibles;
};

// The tables are function statics, built on the first call, so the reference a caller keeps stays
// good. A value other than Arpegios or Escalas gets the chord texts.
const ClavesAyudaSeccion& clavesAyuda(IndiceSeccion seccion) {
    static const ClavesAyudaSeccion acordes{"Ayuda boton pentagrama acorde",
                                            "Ayuda diapason acorde",
                                            "Ayuda diapason modo busqueda acorde",
                                            "Ayuda flecha modo busqueda acordes",
                                            "Ayuda icono nota acorde",
                                            "Ayuda icono intervalo acorde",
                                            "Ayuda icono lupa acorde",
                                            "Ayuda botón escalas compatibles"};
    // Arpeggios use the chords' text for the staff button and for the compatible scales.
    static const ClavesAyudaSeccion arpegios{"Ayuda boton pentagrama acorde",
                                             "Ayuda diapason arpegio",
                                             "Ayuda diapason modo busqueda arpegio",
                                             "Ayuda flecha modo busqueda arpegios",
                                             "Ayuda icono nota arpegio",
                                             "Ayuda icono intervalo arpegio",
                                             "Ayuda icono lupa arpegio",
                                             "Ayuda botón escalas compatibles"};
    // Here the compatible jump leads the other way, to chords, so the last text differs from the
    // other two tables.
    static const ClavesAyudaSeccion escalas{"Ayuda boton pentagrama escala",
                                            "Ayuda diapason escala",
                                            "Ayuda diapason modo busqueda escala",
                                            "Ayuda flecha modo busqueda escalas",
                                            "Ayuda icono nota escala",
                                            "Ayuda icono intervalo escala",
                                            "Ayuda icono lupa escala",
                                            "Ayuda botón acordes compatibles"};
    switch (seccion) {
        case IndiceSeccion::Arpegios:
            return arpegios;
        case IndiceSeccion::Escalas:
            return escalas;
        default:
            return acordes;
    }
}

// After the screen's own steps every tour ends with: the note and interval buttons, the screen's
// button beside them, sound, search, the three section buttons, the compatible jump and the settings
// button, which a phone's tour leaves out (its settings open from home).
constexpr int kPasosFinales = 10;
// Counted from 0 among the closing steps: after notes (0) and intervals (1), index 2 is the one
// pasoAyuda hands to pasoPropioAyuda.
constexpr int kPasoFinalPropio = 2;

// A phone has 9 closing steps, indices 0 to 8. Taking one off the count drops the settings step
// only while that step stays last, at index 9.
int numeroPasosFinalesAyuda() {
    return PantallaSeccion::esTelefono() ? kPasosFinales - 1 : kPasosFinales;
}

}  // namespace

namespace {
// Its key in the band below the positions.
constexpr char kIndicadorEnBanda = 0;
// Between the positions and the hint's bubble.
constexpr int kHuecoIndicador = 4;
}  // namespace

// Measures the text, reserves a strip of that height in the band, then points a popover at the
// strip's lower edge. Gives null, with nothing left reserved, when the view is not loaded, the
// band has no valid frame or the popover cannot be shown.
VistaAyuda* PantallaSeccion::mostrarIndicadorBajoPosiciones(const QString& clave, VistaAyuda::Forma forma,
                                                            int anchoMaximo) {
    const QRect zona = bandaPosiciones_.marcoCompleto();
    if (!vistaCargada() || !zona.isValid())
        return nullptr;
    const QString texto = idiomas::BundleLocalization::sharedInstance().texto(clave);
    // Leaves the popover's margin free on both sides of the band, even when the caller allows more
    // width.
    const int ancho = std::min(anchoMaximo, zona.width() - 2 * static_cast<int>(ui::kMargenPopover));
    const QSize tamano = VistaAyuda::tamanoParaTexto(texto, forma, QSize(ancho, 0));
    // The address of kIndicadorEnBanda is the key, not its value, so the same variable must be
    // used to reserve, look up and release. The height covers the bubble, its arrow and the gap
    // above.
    const QRect lugar = bandaPosiciones_.reservar(
        &kIndicadorEnBanda, tamano.height() + static_cast<int>(ui::kAltoFlechaPopover) + kHuecoIndicador);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a strip at y 100 with
    // height 50 has bottom() 149 and its edge at 150. The arrow points down, so the bubble lies
    // above that point, inside the strip.
    VistaAyuda* vista = mostrarAyudaEnPopover(this, QPointF(lugar.center().x(), lugar.bottom() + 1), tamano,
                                              FlechaAyuda::Abajo, clave, forma);
    // Without a hint on view the strip must go back, or the positions would stay squeezed for
    // nothing.
    if (!vista) {
        bandaPosiciones_.reservar(&kIndicadorEnBanda, 0);
        return nullptr;
    }
    // Kept so that colocarIndicadorEnBanda can tell this hint from another view presented later.
    indicadorEnBanda_ = vista;
    // Gone, it gives the positions their room back.
    connect(vista, &QObject::destroyed, this, [this] { bandaPosiciones_.reservar(&kIndicadorEnBanda, 0); });
    return vista;
}

// Points the open hint at the strip's present place. It reads the place the band holds now, so the
// band has to be laid out first.
void PantallaSeccion::colocarIndicadorEnBanda() {
    auto* popover = qobject_cast<ui::PopoverView*>(contenedorPresentacion());
    const QRect lugar = bandaPosiciones_.lugar(&kIndicadorEnBanda);
    // The presented view may be something else by now, such as a tour step; only the hint's own
    // popover may be moved.
    if (!indicadorEnBanda_ || presentado() != indicadorEnBanda_ || !popover || !lugar.isValid())
        return;
    // An empty rectangle makes the origin a single point, the same one
    // mostrarIndicadorBajoPosiciones used.
    popover->setVistaOrigen(this, QRectF(QPointF(lugar.center().x(), lugar.bottom() + 1), QSizeF(0, 0)));
}

// Sets the tour up anew on each call, so the step count fits the section's present state, and then
// starts it from step 1. The tour object decides which step comes next; the three functions given
// to it build, show and close a step.
void PantallaSeccion::mostrarAyuda() {
    if (!vistaCargada())
        return;
    recorrido_.setPantalla(this);
    // With 6 steps of its own, a screen's tour ends at step 15 on a phone and at 16 elsewhere. The
    // step function runs again for each step tried, so a step reflects the state at that moment
    // and not at the start of the tour.
    recorrido_.configurar(
        recorridoSeccion().pasos + numeroPasosFinalesAyuda(), [this](int paso) { return pasoAyuda(paso); },
        [this](int n, const PasoAyuda& p, bool atras, bool adelante) {
            // The anchor becomes a point only here, from the size the widget has when its step is
            // shown.
            mostrarAyudaEnPopover(p.widget, p.ancla.en(p.widget->size()), p.tamano, p.flechas, p.clave,
                                  VistaAyuda::Forma::Paso, n, atras, adelante);
        },
        [this] {
            // The tour calls this before it looks for the next step, the first included, so there
            // may be nothing to close.
            if (presentado())
                cerrarPresentado(false);
        });
    recorrido_.mostrarAyuda();
}

// Turns a tour step, counted from 1, into its contents. With 6 steps of the section's own, steps 1
// to 6 go to pasoPropioDelRecorrido, step 7 is closing index 0, step 9 is index 2, the screen's
// own button, and step 16 is index 9.
PasoAyuda PantallaSeccion::pasoAyuda(int paso) const {
    const RecorridoSeccion r = recorridoSeccion();
    const int final = paso - r.pasos - 1;
    // An empty step has no widget, which the tour takes as one to skip.
    if (paso < 1)
        return {};
    if (final < 0)
        return pasoPropioDelRecorrido(paso, r);
    // The screen gets the whole step number, not the closing index: with 6 own steps it must
    // recognise 9, that is r.pasos + 3.
    if (final == kPasoFinalPropio)
        return pasoPropioAyuda(paso);
    const bool tel = esTelefono(), hor = esHorizontal();
    const ClavesAyudaSeccion& c = clavesAyuda(indice_);
    const AnclaAyuda izquierda10{H::Izquierda, 0, V::Arriba, 10};
    // On a phone held sideways the sound and search steps point at the button's right edge instead
    // of its left.
    const AnclaAyuda lado{tel && hor ? H::Derecha : H::Izquierda, 0, V::Arriba, 10};
    const AnclaAyuda barra{H::Medio, 0, V::Arriba, 5};
    // The bar's three section buttons: the section on view is named as the current one, the other two
    // as a way to go.
    struct BotonSeccion {
        vistas::BotonConPanDelegate* boton;
        IndiceSeccion seccion;
        const char* actual;
        const char* otra;
    };
    // The order must follow closing indices 5, 6 and 7, since the switch picks a row with final -
    // 5.
    const BotonSeccion botonesBarra[] = {
        {botonSeccionAcordes_, IndiceSeccion::Acordes, "Ayuda botón seccion acordes actual",
         "Ayuda botón ir seccion acordes"},
        {botonSeccionArpegios_, IndiceSeccion::Arpegios, "Ayuda botón seccion arpegios actual",
         "Ayuda botón ir seccion arpegios"},
        {botonSeccionEscalas_, IndiceSeccion::Escalas, "Ayuda botón seccion escalas actual",
         "Ayuda botón ir seccion escalas"},
    };
    PasoAyuda p;
    switch (final) {
        case 0:
            p.fijar(botonMastilNotas_, true, izquierda10, FlechaAyuda::Cualquiera, {300, 140}, c.iconoNotas);
            break;
        case 1:
            p.fijar(botonMastilIntervalos_, true, izquierda10, FlechaAyuda::Cualquiera, {300, 150},
                    c.iconoIntervalos);
            break;
        case 3:
            p.fijar(botonConmutadorSonidoDudavura_, true, lado, FlechaAyuda::Cualquiera, {300, 120},
                    "Ayuda icono sonido");
            break;
        case 4:
            p.fijar(botonBuscar_, true, lado, FlechaAyuda::Cualquiera, {300, 120}, c.lupa);
            break;
        case 5:
        case 6:
        case 7: {
            // On the arpeggios screen, index 6 picks row 1, whose section equals indice_, so the
            // text for the current section is shown; 5 and 7 get the texts for going elsewhere.
            const BotonSeccion& b = botonesBarra[final - 5];
            p.fijar(b.boton, true, barra, FlechaAyuda::Abajo, {200, 120},
                    b.seccion == indice_ ? b.actual : b.otra);
            break;
        }
        case 8:
            p.fijar(botonSeccionCompatibles_, true, barra, FlechaAyuda::Abajo, {300, 170}, c.compatibles);
            break;
        // Reached only off a phone, where the count goes up to index 9; the !tel condition states
        // the same rule in the step itself.
        case 9:
            p.fijar(botonConfiguracion_, !tel, barra, FlechaAyuda::Abajo, {250, 150},
                    "Ayuda botón configuración");
            break;
        // Past the last closing step p keeps its null widget, so the step is skipped.
        default:
            break;
    }
    return p;
}

// Fills the steps before the closing ones. Numbers 2 and 3 are fixed and tested first, so a
// section that gave its staff, neck or results step one of those numbers would never show it.
PasoAyuda PantallaSeccion::pasoPropioDelRecorrido(int paso, const RecorridoSeccion& r) const {
    const bool tel = esTelefono(), hor = esHorizontal(), busq = estadoConmutadorModoBusqueda_;
    const ClavesAyudaSeccion& c = clavesAyuda(indice_);
    // Five pixels up from the bottom edge, so the arrow's tip overlaps the widget and the bubble
    // hangs below it.
    const AnclaAyuda abajo5{H::Medio, 0, V::Abajo, -5};
    PasoAyuda p;
    if (paso == 2) {
        p.fijar(botonSelectorBemolSostenido_, !busq, abajo5, FlechaAyuda::Arriba, {250, 125},
                "Ayuda bemol o sostenido");
    } else if (paso == 3) {
        // A step for phones only, and not while searching; elsewhere the tour passes over it.
        p.fijar(botonPentagrama_, tel && !busq, {H::Medio, 0, V::Abajo, -10}, FlechaAyuda::Arriba, {250, 140},
                c.botonPentagrama);
    } else if (paso == r.pentagramaAcorde) {
        // On a phone in basic mode the compatible filter's banner takes the staff's place.
        p.fijar(vistaPentagrama(), !busq && !(tel && modoFiltroCompatibles_ && modoBasico_),
                hor ? AnclaAyuda{H::Derecha, -25, V::Medio, 0} : abajo5,
                hor ? FlechaAyuda::Izquierda : FlechaAyuda::Arriba, {300, 200}, "Ayuda pentagrama");
    } else if (paso == r.mastil) {
        // The neck applies in both modes, but its text changes with the search mode.
        p.fijar(mastilDudavura_, true, {H::Medio, 0, V::Arriba, 10}, FlechaAyuda::Abajo, {300, 180},
                busq ? c.mastilBusqueda : c.mastil);
        // The first step a search tour can show has nothing before it.
        p.sinAtras = busq;
    } else if (paso == r.resultados) {
        p.fijar(tablaResultados(), true, {H::Medio, 0, V::Arriba, 100}, FlechaAyuda::Arriba, {300, 200},
                "Ayuda seleccion resultado en modo busqueda");
    } else {
        // Whatever number the section's table does not claim, step 1 included unless it is
        // claimed, is left to the screen.
        return pasoPropioAyuda(paso);
    }
    return p;
}

// Points 25 in from the right edge of the results and 35 down from their top: at a width of 320
// that is (295, 35). With no results the step does not apply and the tour skips it.
PasoAyuda PantallaSeccion::pasoFlechaResultadoAyuda(bool hayResultados) const {
    PasoAyuda p;
    p.fijar(tablaResultados(), hayResultados, {H::Derecha, -25, V::Arriba, 35}, FlechaAyuda::Arriba,
            {300, 150}, clavesAyuda(indice_).flecha);
    return p;
}

}  // namespace secciones
