#include "plataforma/ui/Imagenes.h"

#include <QHash>

#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/internal/GeneradorImagenesMastil.h"

namespace ui {

namespace {

QHash<QString, QPixmap>& cache() {
    static QHash<QString, QPixmap> c;
    return c;
}

// The one stretched length kept per picture and scale: a window resized through many widths would
// otherwise keep a board and seven strings for every width it settled at.
QHash<QString, QString>& ultimoAlargado() {
    static QHash<QString, QString> c;
    return c;
}

}  // namespace

QPixmap Imagenes::imagen(const QString& nombre, double escala, double largo) {
    if (escala <= 0)
        escala = Dispositivo::actual().escala;
    if (!GeneradorImagenesMastil::conoce(nombre))
        return {};
    // Only a length beyond the picture's own makes another picture.
    const double propio = GeneradorImagenesMastil::tamano(nombre).width();
    const double l = GeneradorImagenesMastil::tamano(nombre, largo).width();
    const QString base = nombre + QLatin1Char('@') + QString::number(escala);
    const QString clave = l > propio ? base + QLatin1Char('x') + QString::number(l) : base;
    auto it = cache().constFind(clave);
    if (it != cache().constEnd())
        return *it;
    if (clave != base) {
        QString& anterior = ultimoAlargado()[base];
        cache().remove(anterior);
        anterior = clave;
    }
    QPixmap p = QPixmap::fromImage(GeneradorImagenesMastil::dibujar(nombre, escala, l > propio ? l : 0));
    p.setDevicePixelRatio(escala);
    cache().insert(clave, p);
    return p;
}

QSizeF Imagenes::tamano(const QString& nombre, double largo) {
    return GeneradorImagenesMastil::tamano(nombre, largo);
}

void Imagenes::vaciarCache() {
    cache().clear();
    ultimoAlargado().clear();
}

}  // namespace ui
