/*
 * Computes the metronome screen's geometry as plain rectangles, without touching a widget. A scale
 * factor k sizes labels and small buttons, while the tick grid and the knob take shares of the
 * screen left after the safe margins. Landscape puts the ticks in the left half and the knob in
 * the right; portrait stacks them. Most other rectangles are anchored to the knob, so its size and
 * origin are settled first.
 */
#include "metronomo/pantalla/DisposicionMetronomo.h"

#include <algorithm>

#include "metronomo/pantalla/EstiloMetronomo.h"
#include "metronomo/pantalla/LogicaMetronomo.h"
#include "plataforma/ui/Dispositivo.h"

namespace metronomo::pantalla {

namespace {

double ladoCorto(const ui::Dispositivo& d) {
    return std::min(d.limitesPantalla.width(), d.limitesPantalla.height());
}

double ladoLargo(const ui::Dispositivo& d) {
    return std::max(d.limitesPantalla.width(), d.limitesPantalla.height());
}

}  // namespace

double factorTamanoMetronomo(const ui::Dispositivo& d) {
    // The tighter side wins, so content scaled by it fits both ways: 375 x 667 gives 1, and 768 x
    // 1024 gives min(2.048, 1.535) = 1.535.
    return std::min(ladoCorto(d) / 375.0, ladoLargo(d) / 667.0);
}

std::vector<QRectF> disponerBotonesTick(const ui::Dispositivo& d, double k, int n) {
    std::vector<QRectF> marcos;
    const int filas = filasTicks(n);
    // Leaving here also keeps the row height below from being divided by zero.
    if (filas == 0)
        return marcos;
    const bool horizontal = d.esHorizontal();
    const double top = d.margenesSeguros.top();
    const double left = d.margenesSeguros.left();
    const double W = horizontal ? ladoLargo(d) - left : ladoCorto(d);
    const double H = horizontal ? ladoCorto(d) : ladoLargo(d) - top;
    const double A = horizontal ? W / 2 : W;
    const double g = horizontal ? left + 0.05 * W / 2 : 0.05 * W;
    const double T = horizontal ? 0.2 * H : top + 30 * k;
    const double E = H;
    const int columnas = columnasTicks(n);
    // The gap g is taken off both sides. In portrait with W = 375 it is 18.75, leaving 337.5 to
    // share among the columns.
    const double cw = (A - 2 * g) / columnas;
    const double ch = E / 3 / filas;
    // The smaller cell dimension sets the side, so the button stays square however the cells are
    // stretched.
    const double s = std::min(cw, ch) * estilo::kLadoRelativoBoton;
    const int visibles = std::min(n, kNumBotonesTick);
    for (int i = 0; i < visibles; ++i) {
        // Cells fill row by row: with 4 columns, i = 5 lands in column 1 of row 1.
        const int c = i % columnas;
        const int r = i / columnas;
        marcos.emplace_back(g + cw * c + cw / 2 - s / 2, T + ch * r + ch / 2 - s / 2, s, s);
    }
    return marcos;
}

QRectF marcoPuntoTick(double lado) {
    const double m = estilo::kMargenPunto;
    // The floor at 0 keeps a button smaller than its two margins from yielding a negative size.
    return {m, m, std::max(0.0, lado - 2 * m), std::max(0.0, lado - 2 * m)};
}

DisposicionMetronomo disponerMetronomo(const ui::Dispositivo& d, double k, int meter) {
    DisposicionMetronomo r;
    const bool horizontal = d.esHorizontal();
    const double top = d.margenesSeguros.top();
    const double left = d.margenesSeguros.left();
    const double L = ladoLargo(d);
    const double sb = d.alturaBarraEstado;
    if (horizontal) {
        r.W = L - left;
        r.H = ladoCorto(d);
        r.margenLateral = left;
        r.margenVertical = 10;
    } else {
        r.W = ladoCorto(d);
        r.H = L - top;
        r.margenLateral = 0;
        r.margenVertical = top + 15 * k;
    }
    const double W = r.W;
    const double H = r.H;
    r.botonesTick = disponerBotonesTick(d, k, meter);

    // The knob takes its share of the long side, though no more than a window of another shape than
    // any device's leaves it: sideways the meter below it, upright the rows below it and the width.
    const double yVertical = r.margenVertical + H / 3 + sb + 5;
    // The reserved heights mirror the rectangles placed further down: 60k is the meter text's 10k
    // gap plus its 50k height, and 110k adds the sound text's 20k gap and 30k height. Change them
    // together, or the text can run past H.
    const double K = std::min((L - std::max(top, left)) * estilo::kFraccionKnob,
                              horizontal ? H - 60 * k : std::min(W - 10, H - yVertical - 110 * k));
    r.K = K;
    const double x0 = horizontal ? 0.75 * W - K / 2 : W / 2 - K / 2;
    // Landscape centres the knob and the meter text below it as one block, hence the same 60k.
    const double y0 = horizontal ? (H - K - 60 * k) / 2 : yVertical;
    r.knob = QRectF(x0, y0, K, K);
    const double radio = estilo::kRadioKnob * K;
    r.sombra = QRectF(r.knob.center() - QPointF(radio, radio), QSizeF(2 * radio, 2 * radio));

    // The three texts are centred at a quarter, a half and four fifths of the knob's height. Their
    // positions follow K but their sizes follow k.
    r.nombreTempo = QRectF(x0 + K / 2 - 75 * k, y0 + K / 4 - 15 * k, 150 * k, 30 * k);
    r.tempo = QRectF(x0 + K / 2 - 65 * k, y0 + K / 2 - 35 * k, 130 * k, 70 * k);
    r.tap = QRectF(x0 + K / 2 - 75 * k, y0 + K - K / 5 - 15 * k, 150 * k, 30 * k);
    r.menos = QRectF(r.tempo.x() - 30 * k, r.tempo.center().y() - 15 * k, 30 * k, 30 * k);
    // For a QRectF, right() is x plus width, so this button touches the tempo box just as the
    // minus button does on the other side.
    r.mas = QRectF(r.tempo.right(), y0 + K / 2 - 15 * k, 30 * k, 30 * k);

    const QSizeF ladoPlay(60 * k, 60 * k);
    if (horizontal) {
        r.textoMeter = QRectF(0.75 * W - 50 * k, y0 + K + 10 * k, 100 * k, 50 * k);
        r.textoSonido = QRectF(W / 5 - 50 * k, H - 90 * k, 100 * k, 30 * k);
        const QPointF centro((r.textoSonido.right() + W / 2) / 2, r.textoSonido.center().y());
        r.play = QRectF(centro - QPointF(30 * k, 30 * k), ladoPlay);
    } else {
        r.textoMeter = QRectF(W / 2 - 50 * k, y0 + K + 10 * k, 100 * k, 50 * k);
        r.textoSonido = QRectF(W / 2 - 50 * k, r.textoMeter.bottom() + 20 * k, 100 * k, 30 * k);
        // Play sits midway between the meter text and the right edge: with W = 375 and k = 1, the
        // centre is (237.5 + 375) / 2 = 306.25.
        const QPointF centro((r.textoMeter.right() + W) / 2, r.textoMeter.center().y());
        r.play = QRectF(centro - QPointF(30 * k, 30 * k), ladoPlay);
    }
    r.home = QRectF(r.margenLateral + 20 * k, H - 40 * k, 20 * k, 20 * k);
    // In the free band above the knob in portrait; in landscape in the left half, above the sound
    // and the play button.
    if (horizontal)
        r.avisoSinSonido = QRectF(r.margenLateral + 20 * k, H - 140 * k, W / 2 - 40 * k, 40 * k);
    else
        r.avisoSinSonido = QRectF(r.margenLateral + 20 * k, r.knob.y() - 45 * k, W - 40 * k, 40 * k);
    return r;
}

}  // namespace metronomo::pantalla
