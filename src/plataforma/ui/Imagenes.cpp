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

QPixmap Imagenes::imagen(const QString& nombre, double escala) {
    if (escala <= 0)
        escala = Dispositivo::actual().escala;
    if (!GeneradorImagenesMastil::conoce(nombre))
        return {};
    const QString clave = nombre + QLatin1Char('@') + QString::number(escala);
    auto it = cache().constFind(clave);
    if (it != cache().constEnd())
        return *it;
    QPixmap p = QPixmap::fromImage(GeneradorImagenesMastil::dibujar(nombre, escala));
    p.setDevicePixelRatio(escala);
    cache().insert(clave, p);
    return p;
}

QSizeF Imagenes::tamano(const QString& nombre) {
    return GeneradorImagenesMastil::tamano(nombre);
}

void Imagenes::vaciarCache() {
    cache().clear();
}

}  // namespace ui
