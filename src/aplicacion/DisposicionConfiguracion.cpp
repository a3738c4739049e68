#include "aplicacion/DisposicionConfiguracion.h"

#include <algorithm>

namespace aplicacion {

namespace {

constexpr float kMargenColumna = 15;
constexpr float kAnchoMaximoColumna = 560;
constexpr float kAnchoSegmentado = 180;
constexpr float kAltoControl = 30;
constexpr QSizeF kTamanoSwitch{51, 31};
constexpr QSizeF kTamanoBotonPequeno{30, 30};
constexpr float kPasoFila = 40;
constexpr float kPasoOpcion = 32;
// Narrower than this beside its control, a label goes above it.
constexpr float kAnchoMinimoEtiqueta = 120;
constexpr float kAltoEtiquetaApilada = 20;
// Between the last buttons and the web site.
constexpr float kHuecoFinal = 9;

}  // namespace

QRectF DisposicionConfiguracion::numeroTrasteLabel(const QRectF& slider, const QRectF& pulgar,
                                                   bool sobrePulgar) {
    constexpr float ancho = 30, alto = 20;
    const double x = sobrePulgar ? slider.x() + pulgar.center().x() - ancho / 2 : slider.right() + 10;
    return QRectF(x, slider.y() + 4, ancho, alto);
}

DisposicionConfiguracion calcularDisposicionConfiguracion(const ui::Dispositivo& d,
                                                          const FilasConfiguracion& filas,
                                                          double anchoVisible) {
    DisposicionConfiguracion r;
    const float corto = static_cast<float>(std::min(d.limitesPantalla.width(), d.limitesPantalla.height()));
    const float largo = static_cast<float>(std::max(d.limitesPantalla.width(), d.limitesPantalla.height()));
    const QMarginsF& m = d.margenesSeguros;
    const float barra = DisposicionConfiguracion::kAltoBarra;
    if (d.esHorizontal()) {
        r.longitudAnchoPantalla = largo - static_cast<float>(m.left() + m.right());
        r.longitudAltoPantalla = corto;
        r.margenLateral = static_cast<float>(m.left());
        r.margenVertical = 0;
        r.fondoArribaView = QRectF(m.left(), 0, r.longitudAnchoPantalla, barra);
        r.scrollContenedor = QRectF(m.left(), barra, r.longitudAnchoPantalla, r.longitudAltoPantalla - barra);
    } else {
        r.longitudAnchoPantalla = corto;
        r.longitudAltoPantalla = largo - static_cast<float>(m.top());
        r.margenLateral = 0;
        r.margenVertical = static_cast<float>(m.top());
        r.fondoArribaView = QRectF(0, 0, r.longitudAnchoPantalla, m.top() + barra);
        r.scrollContenedor = QRectF(0, r.fondoArribaView.bottom(), r.longitudAnchoPantalla,
                                    largo - r.fondoArribaView.bottom());
    }
    // A popover shows the container only up to its own right edge. Sideways the container would run
    // on past it, and the content centred in it would sit off the popover's middle (on a tablet, part
    // of it beyond the edge): the container ends at that edge, but never narrower than the content,
    // so nothing scrolls sideways and the content is centred in what shows.
    if (anchoVisible > 0) {
        const double hastaElBorde = anchoVisible - r.scrollContenedor.x();
        r.scrollContenedor.setWidth(
            std::max<double>(corto, std::min(r.scrollContenedor.width(), hastaElBorde)));
    }
    r.contenido = QSizeF(corto, DisposicionConfiguracion::kAltoContenido);
    r.configuracionLabel =
        QRectF(r.margenLateral + (r.longitudAnchoPantalla - 200) / 2, r.margenVertical + 25, 200, 20);
    // Centred on the screen's width, a popover's title would sit off its middle or past its edge: it
    // goes over the middle of the part of the bar the popover shows.
    if (anchoVisible > 0) {
        const double derechaVisible = std::min(r.fondoArribaView.right(), anchoVisible);
        r.configuracionLabel.moveLeft((r.fondoArribaView.x() + derechaVisible) / 2 - 100);
    }
    r.botonVolver = QRectF(r.fondoArribaView.x(), r.margenVertical + 20, 70, 30);

    // One centred column of rows: a label on the left, its control flush right. A column too narrow
    // for a label beside a segmented control (the phone's popover) puts the label above it instead,
    // and the control and the capo slider take the column's width.
    float visible = corto;
    if (anchoVisible > 0) {
        // The part of the content the popover shows, from the content's left edge.
        const double xContenido =
            r.scrollContenedor.x() + std::max(0.0, (r.scrollContenedor.width() - corto) / 2);
        visible = std::min(corto, static_cast<float>(anchoVisible - xContenido));
    }
    const float ancho = std::min(visible - 2 * kMargenColumna, kAnchoMaximoColumna);
    const float x0 = (visible - ancho) / 2;
    const float derecha = x0 + ancho;
    const bool apilada = ancho - kAnchoSegmentado - 10 < kAnchoMinimoEtiqueta;
    auto fila = [&](float y, QRectF& etiqueta, QRectF& control, QSizeF tamanoControl,
                    float reservaDerecha = 0) {
        const float xControl = derecha - reservaDerecha - static_cast<float>(tamanoControl.width());
        control = QRectF(xControl, y, tamanoControl.width(), tamanoControl.height());
        etiqueta = QRectF(x0, y - 3, xControl - 10 - x0, tamanoControl.height() + 6);
    };
    // A segmented row; answers how far down the next row starts.
    auto filaSegmentada = [&](float y, QRectF& etiqueta, QRectF& control, float reservaDerecha = 0) {
        if (!apilada) {
            fila(y, etiqueta, control, {kAnchoSegmentado, kAltoControl}, reservaDerecha);
            return kPasoFila;
        }
        etiqueta = QRectF(x0, y, ancho, kAltoEtiquetaApilada);
        control = QRectF(x0, y + kAltoEtiquetaApilada + 2, ancho - reservaDerecha, kAltoControl);
        return kPasoFila + kAltoEtiquetaApilada + 2;
    };

    r.afinacionLabel = QRectF(x0, 12, ancho, 20);
    r.campoTextoBusqueda = QRectF(x0, 38, ancho - kTamanoBotonPequeno.width() - 10, kAltoControl);
    r.afinacionesTableView = QRectF(x0, 76, ancho, 200);
    r.botonNuevaAfinacion =
        QRectF(QPointF(r.afinacionesTableView.right() - kTamanoBotonPequeno.width(),
                       r.campoTextoBusqueda.center().y() - kTamanoBotonPequeno.height() / 2),
               kTamanoBotonPequeno);

    // The fret number sits right of the slider's end while it moves.
    constexpr float reservaTraste = 45;
    float y = 332;
    if (apilada) {
        r.capoEnTrasteLabel = QRectF(x0, 287, ancho, kAltoEtiquetaApilada);
        r.capoEnTrasteSlider =
            QRectF(x0, 287 + kAltoEtiquetaApilada + 2, ancho - reservaTraste, kAltoControl);
        y += kAltoEtiquetaApilada + 2;
    } else {
        r.capoEnTrasteLabel = QRectF(x0, 292, 120, 20);
        r.capoEnTrasteSlider = QRectF(x0 + 125, 287, ancho - 125 - reservaTraste, kAltoControl);
    }

    fila(y, r.modoZurdoLabel, r.modoZurdoSwitch, kTamanoSwitch);
    fila(y += kPasoFila, r.mostrarSimbolosDoblesLabel, r.mostrarSimbolosDoblesSwitch, kTamanoSwitch);
    const float reservaAyuda = 20 + static_cast<float>(kTamanoBotonPequeno.width());
    y += kPasoFila;
    const float pasoModo = filaSegmentada(y, r.modoLabel, r.controlSegmentadoModo, reservaAyuda);
    r.botonAyuda = QRectF(QPointF(r.controlSegmentadoModo.right() + 20, r.controlSegmentadoModo.y()),
                          kTamanoBotonPequeno);
    y += pasoModo - kPasoFila;
    // A hidden row keeps a frame (under the next one) and takes no place.
    auto filaOpcional = [&](bool visible, QRectF& etiqueta, QRectF& control) {
        const float paso = filaSegmentada(y + kPasoFila, etiqueta, control);
        if (visible)
            y += paso;
    };
    filaOpcional(filas.nombreNotas, r.nombreNotasLabel, r.controlSegmentadoIdiomaNotas);
    filaOpcional(filas.idioma, r.idiomaLabel, r.controlSegmentadoIdioma);
    filaOpcional(filas.idiomaNombres, r.idiomaAcordesEscalasLabel, r.controlSegmentadoIdiomaAcordesEscalas);

    // The panel behind the advanced options.
    const float panel = y + kPasoFila + 6;
    const float xi = x0 + 10, derechaPanel = derecha - 10;
    r.switchModoAvanzado = QRectF(QPointF(derechaPanel - kTamanoSwitch.width(), panel + 8), kTamanoSwitch);
    r.modoAvanzadoAcordesLabel = QRectF(xi, panel + 5, r.switchModoAvanzado.x() - 10 - xi, 37);
    // Each line of the panel that is not on view gives its place to the ones under it.
    float yo = panel + 46;
    r.opcionesAdicionalesAcordesLabel = QRectF(xi, yo, derechaPanel - xi, 20);
    if (filas.opcionesAdicionales && filas.opcionesPosicion)
        yo += 24;
    r.mostrarPosicionesAcordeQueLabel = QRectF(xi, yo, derechaPanel - xi, 20);
    const float finPanel = yo;
    yo += 26;
    for (int i = 0; i < 6; ++i, yo += kPasoOpcion) {
        r.switchesOpciones[i] = QRectF(QPointF(derechaPanel - kTamanoSwitch.width(), yo), kTamanoSwitch);
        r.etiquetasOpciones[i] = QRectF(xi, yo, r.switchesOpciones[i].x() - 10 - xi, kTamanoSwitch.height());
    }
    r.fondoOpcionesAcorde = QRectF(x0, panel, ancho, (filas.opcionesPosicion ? yo : finPanel) - panel + 4);

    const float yBotones =
        filas.opcionesAvanzadas ? static_cast<float>(r.fondoOpcionesAcorde.bottom()) + 8 : panel;
    const float anchoBoton = (ancho - 10) / 2;
    r.rateUsBoton = QRectF(x0, yBotones, anchoBoton, 28);
    r.feedbackBoton = QRectF(x0 + anchoBoton + 10, yBotones, anchoBoton, 28);

    // Rows put one above the other need more than the usual height; the web site and the version
    // stay at the content's end. Rows that fit in the container fill it and no more: content longer
    // than the view only for blank space would scroll for nothing.
    const float necesario = static_cast<float>(r.rateUsBoton.bottom()) + kHuecoFinal + 75;
    const float alVista = static_cast<float>(r.scrollContenedor.height());
    float alto = std::max(DisposicionConfiguracion::kAltoContenido, necesario);
    if (necesario <= alVista)
        alto = std::min(alto, alVista);
    r.contenido.setHeight(alto);
    r.dudavuQuillfretBoton = QRectF(x0, alto - 75, ancho, 30);
    r.versionLabel = QRectF(x0, r.dudavuQuillfretBoton.bottom() + 5, ancho, 20);
    return r;
}

QSizeF tamanoAyudaConfiguracion(const ui::Dispositivo& d) {
    return !d.esTableta() && d.esHorizontal() ? QSizeF(500, 300) : QSizeF(300, 400);
}

}  // namespace aplicacion
