#pragma once

// Shared pieces of the drawn-widget suites: pictures at a fixed scale, a pan with a chosen velocity,
// a delegate that records what reaches it.

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <vector>

#include "plataforma/ui/GestoPan.h"
#include "plataforma/ui/PanDelegate.h"

namespace prueba {

// The widget as it shows on screen, at `escala` pixels per point over a transparent background.
inline QImage foto(QWidget& w, double escala = 2) {
    QImage img(w.size() * escala, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(escala);
    img.fill(Qt::transparent);
    w.render(&img, {}, {}, QWidget::DrawChildren);
    return img;
}

// A pixel of a picture taken at scale `escala`, by its point coordinates.
inline QColor en(const QImage& img, QPointF punto, double escala = 2) {
    return img.pixelColor(static_cast<int>(punto.x() * escala), static_cast<int>(punto.y() * escala));
}

inline bool parecido(const QColor& a, const QColor& b, int tolerancia = 3) {
    return std::abs(a.red() - b.red()) <= tolerancia && std::abs(a.green() - b.green()) <= tolerancia &&
           std::abs(a.blue() - b.blue()) <= tolerancia;
}

// A pan whose state and velocity the test sets.
class PanFijo : public ui::GestoPan {
  public:
    explicit PanFijo(QPointF velocidad = {}, ui::EstadoGesto estado = ui::EstadoGesto::Cambiado)
        : velocidad_(velocidad) {
        fijar(estado);
    }
    void fijar(ui::EstadoGesto e) { fijarEstado(e); }
    void setVelocidad(QPointF v) { velocidad_ = v; }
    QPointF velocidadEn(const QWidget*) const override { return velocidad_; }

  private:
    QPointF velocidad_;
};

class DelegadoGrabador : public ui::PanDelegate {
  public:
    void procesarPanGesture(ui::GestoPan& g) override { estados.push_back(g.estado()); }
    std::vector<ui::EstadoGesto> estados;
};

// True when nothing but transparency lies outside the rectangle `dentro` (in pixels).
inline bool limpioFuera(const QImage& img, QRect dentro) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!dentro.contains(x, y) && qAlpha(img.pixel(x, y)) != 0)
                return false;
    return true;
}

}  // namespace prueba
