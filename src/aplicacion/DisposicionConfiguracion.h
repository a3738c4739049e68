#pragma once

#include <QRectF>
#include <QSizeF>

#include "plataforma/ui/Dispositivo.h"

namespace aplicacion {

// The settings screen's frames. The bar, the scroll container, the title and the back button are
// in the screen's coordinates and follow the orientation and the safe-area insets; every control
// below them sits in the scroll container's content, one column that is the screen's short side
// wide and 990 points high, whatever the orientation or presentation (higher where a narrow column
// puts labels above their controls; as high as the container where every row fits in it).
struct DisposicionConfiguracion {
    float longitudAnchoPantalla = 0;
    float longitudAltoPantalla = 0;
    float margenLateral = 0;
    float margenVertical = 0;

    QRectF fondoArribaView;
    QRectF scrollContenedor;
    QSizeF contenido;
    QRectF configuracionLabel;
    QRectF botonVolver;

    // Content coordinates.
    QRectF afinacionLabel;
    QRectF campoTextoBusqueda;
    QRectF botonNuevaAfinacion;
    QRectF afinacionesTableView;
    QRectF capoEnTrasteLabel;
    QRectF capoEnTrasteSlider;
    QRectF modoZurdoLabel, modoZurdoSwitch;
    QRectF mostrarSimbolosDoblesLabel, mostrarSimbolosDoblesSwitch;
    QRectF modoLabel, controlSegmentadoModo, botonAyuda;
    QRectF nombreNotasLabel, controlSegmentadoIdiomaNotas;
    QRectF idiomaLabel, controlSegmentadoIdioma;
    QRectF idiomaAcordesEscalasLabel, controlSegmentadoIdiomaAcordesEscalas;
    QRectF fondoOpcionesAcorde;
    QRectF modoAvanzadoAcordesLabel, switchModoAvanzado;
    QRectF opcionesAdicionalesAcordesLabel;
    QRectF mostrarPosicionesAcordeQueLabel;
    QRectF etiquetasOpciones[6];
    QRectF switchesOpciones[6];
    QRectF rateUsBoton, feedbackBoton;
    QRectF dudavuQuillfretBoton;
    QRectF versionLabel;

    // The fret label over the slider's thumb (at rest) or 10 points right of the slider's end
    // (while it moves); its top is 4 points below the slider's.
    static QRectF numeroTrasteLabel(const QRectF& slider, const QRectF& pulgar, bool sobrePulgar);

    static constexpr float kAltoContenido = 990;
    static constexpr float kAltoBarra = 50;
};

// Which rows are on view: a hidden row gives its place to the rows under it. The web-site button and
// the version stay at the content's end.
struct FilasConfiguracion {
    bool nombreNotas = true;
    bool idioma = true;
    bool idiomaNombres = true;
    bool opcionesAvanzadas = true;
    // The "more chord options" heading of the advanced panel.
    bool opcionesAdicionales = true;
    // The six chord-position switches: left out where the presenter keeps them elsewhere (the tablet's
    // options sheet), and the panel then holds the advanced chord list's switch alone.
    bool opcionesPosicion = true;
};

// `anchoVisible`: how wide the popover that shows the screen is (0: not in a popover); the column of
// controls fits inside what it shows, while the bar and the content keep the main screen's sizes and
// the container ends at the popover's right edge unless the content is wider.
DisposicionConfiguracion calcularDisposicionConfiguracion(const ui::Dispositivo& d,
                                                          const FilasConfiguracion& filas = {},
                                                          double anchoVisible = 0);

// Content size of the mode help: wider than tall on a phone in landscape.
QSizeF tamanoAyudaConfiguracion(const ui::Dispositivo& d);

}  // namespace aplicacion
