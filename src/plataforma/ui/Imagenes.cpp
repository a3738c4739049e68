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

}  // namespace

QPixmap Imagenes::imagen(const QString& nombre, double escala, double largo) {
    if (escala <= 0)
        escala = Dispositivo::actual().escala;
    if (!GeneradorImagenesMastil::conoce(nombre))
        return {};
    // Only a length beyond the picture's own makes another picture.
    const double propio = GeneradorImagenesMastil::tamano(nombre).width();
    const double l = GeneradorImagenesMastil::tamano(nombre, largo).width();
    QString clave = nombre + QLatin1Char('@') + QString::number(escala);
    if (l > propio)
        clave += QLatin1Char('x') + QString::number(l);
    auto it = cache().constFind(clave);
    if (it != cache().constEnd())
        return *it;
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
}

}  // namespace ui
