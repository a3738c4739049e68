#pragma once

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <cmath>
#include <functional>

namespace vistas::internal {

// Pictures one view class draws again and again (a tinted icon, a shadow), kept per class under a
// key that names every input the picture depends on, so a change of size, colour, scale or image
// draws a new one and never shows a stale one.
class CacheImagenes {
  public:
    explicit CacheImagenes(int maximo = 128) : maximo_(maximo) {}

    QPixmap obtener(const QString& clave, const std::function<QImage()>& dibujar) {
        if (auto it = imagenes_.constFind(clave); it != imagenes_.constEnd())
            return *it;
        QPixmap p = QPixmap::fromImage(dibujar());
        if (imagenes_.size() >= maximo_)
            imagenes_.clear();
        imagenes_.insert(clave, p);
        return p;
    }
    int cuenta() const { return static_cast<int>(imagenes_.size()); }
    void vaciar() { imagenes_.clear(); }

  private:
    int maximo_;
    QHash<QString, QPixmap> imagenes_;
};

// Device pixels per point of whatever the painter draws on (a screen, a picture at scale 2).
inline double escalaDe(const QPainter& p) {
    const QTransform t = p.deviceTransform();
    const double e = std::hypot(t.m11(), t.m12());
    return e > 0 ? e : 1.0;
}

}  // namespace vistas::internal
