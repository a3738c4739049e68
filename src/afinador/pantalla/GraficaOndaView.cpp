/*
 * Keeps a copy of the last block of samples and draws it as one vertical stroke per pixel column,
 * or as a flat middle line when there is nothing to draw. cargar repaints by itself; the inline
 * setters for gain and colours do not.
 */
#include "afinador/pantalla/GraficaOndaView.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace afinador::pantalla {

GraficaOndaView::GraficaOndaView(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GraficaOndaView::cargar(const float* muestras, int n) {
    // Copies the samples, so the caller's buffer may be reused at once. A negative count loads an
    // empty block.
    muestras_.assign(muestras, muestras + std::max(0, n));
    update();
}

void GraficaOndaView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (fondo_.alpha() > 0) {
        p.fillRect(rect(), fondo_);
    }
    const int ancho = width();
    const double medio = height() / 2.0;
    if (muestras_.empty() || ancho <= 0) {
        p.setPen(QPen(color_, 1));
        p.drawLine(QPointF(0, medio), QPointF(ancho, medio));
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath camino;
    const double porColumna = static_cast<double>(muestras_.size()) / ancho;
    for (int x = 0; x < ancho; ++x) {
        const auto desde = static_cast<std::size_t>(x * porColumna);
        // Each column takes at least one sample. With 1024 samples over 300 pixels column 1 covers
        // samples 3 to 5; with 100 over 200, columns 0 and 1 both draw sample 0.
        const auto hasta = std::max(desde + 1, static_cast<std::size_t>((x + 1) * porColumna));
        // Starting both at zero makes every stroke touch the middle line.
        float minimo = 0.0f, maximo = 0.0f;
        for (std::size_t i = desde; i < hasta && i < muestras_.size(); ++i) {
            // A NaN or an infinity counts as silence, so it cannot reach the path's coordinates.
            const float v = std::isfinite(muestras_[i]) ? muestras_[i] : 0.0f;
            minimo = std::min(minimo, v);
            maximo = std::max(maximo, v);
        }
        const double arriba =
            std::clamp(medio - maximo * ganancia_ * medio, 0.0, static_cast<double>(height()));
        const double abajo =
            std::clamp(medio - minimo * ganancia_ * medio, 0.0, static_cast<double>(height()));
        camino.moveTo(x + 0.5, arriba);
        // At least one pixel tall, so silence still shows as a line.
        camino.lineTo(x + 0.5, std::max(abajo, arriba + 1.0));
    }
    p.setPen(QPen(color_, 1));
    p.drawPath(camino);
}

}  // namespace afinador::pantalla
