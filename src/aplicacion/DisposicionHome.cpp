/*
 * Computes the home screen's frames and font sizes from a device's bounds, orientation and status
 * bar height. calcularDisposicionHome first derives the proportions (margin, header, cell, tile)
 * and then places the header and the grid from them, so the order of those steps matters. The font
 * functions depend on the bounds alone, and turning the device leaves their result unchanged.
 */
#include "aplicacion/DisposicionHome.h"

#include <algorithm>
#include <cmath>

namespace aplicacion {

namespace {

float ladoCorto(const ui::Dispositivo& d) {
    return static_cast<float>(std::min(d.limitesPantalla.width(), d.limitesPantalla.height()));
}
float ladoLargo(const ui::Dispositivo& d) {
    return static_cast<float>(std::max(d.limitesPantalla.width(), d.limitesPantalla.height()));
}

}  // namespace

DisposicionHome calcularDisposicionHome(const ui::Dispositivo& d) {
    DisposicionHome h;
    const bool horizontal = d.esHorizontal();
    const float s = static_cast<float>(d.alturaBarraEstado);
    const float W = horizontal ? ladoLargo(d) : ladoCorto(d);
    const float H = horizontal ? ladoCorto(d) : ladoLargo(d);
    h.anchoPantalla = W;
    h.altoPantalla = H;
    h.margen = horizontal ? W * 10.0f / 100.0f : W * 5.0f / 100.0f;
    h.cabecera = H * 10.0f / 100.0f;
    h.anchoColumna = (W - 2.0f * h.margen) / 3.0f;
    // Two header heights are taken off, so a band as tall as the header stays free under the grid.
    h.altoFila = (H - 2.0f * h.cabecera) / 3.0f;
    const float a = (horizontal || d.esTableta()) ? 3.0f : 4.0f;
    // The smaller cell side limits the square tile. An upright 375 by 667 phone has cells 112.5
    // wide and about 177.9 high, so the tile is 112.5 * 4 / 5 = 90.
    h.ladoBoton = std::min(h.anchoColumna, h.altoFila) * a / 5.0f;

    const float m = h.margen, c = h.cabecera, t = h.anchoColumna, r = h.altoFila, P = h.ladoBoton;
    // The logo is a square filling the header below the status bar, and the title starts at its
    // right edge.
    const float L = c - s;
    h.fondoCabecera = QRectF(0, 0, W, c);
    h.logo = QRectF(m, s, L, L);
    h.titulo = QRectF(m + L, s, W - m - L, L);
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < 3; ++k) {
            const float x = m + static_cast<float>(k) * t + t / 2.0f - P / 2.0f;
            const float y = c + static_cast<float>(j) * r + r / 2.0f - P / 2.0f;
            const auto i = static_cast<std::size_t>(j * 3 + k);
            h.botones[i] = QRectF(x, y, P, P);
            h.etiquetas[i] = QRectF(m + static_cast<float>(k) * t, y + P, t, 20);
        }
    }
    return h;
}

float factorTamanoHome(const ui::Dispositivo& d) {
    // The tighter ratio wins: 768 by 1024 gives min(2.048, 1.535), so the title is 31 points and
    // the captions 18.
    return std::min(ladoCorto(d) / 375.0f, ladoLargo(d) / 667.0f);
}

int tamanoFuenteTituloHome(const ui::Dispositivo& d) {
    return static_cast<int>(std::lround(factorTamanoHome(d) * 20.0f));
}

int tamanoFuenteEtiquetaHome(const ui::Dispositivo& d) {
    return static_cast<int>(std::lround(factorTamanoHome(d) * 12.0f));
}

}  // namespace aplicacion
