#include "aplicacion/DispositivoArranque.h"

#include <algorithm>
#include <cmath>

#include "aplicacion/VentanaDispositivo.h"

namespace aplicacion {

namespace {

// Room left for the window's frame and title bar.
constexpr int kMarcoAncho = 40;
constexpr int kMarcoAlto = 80;

}  // namespace

ui::Dispositivo dispositivoDeArranque(const QStringList& argumentos, QSize disponible) {
    QStringList a = argumentos;
    if (!a.contains(QStringLiteral("--telefono")) && !a.contains(QStringLiteral("--tableta")))
        a << QStringLiteral("--tableta");
    ui::Dispositivo d = ui::Dispositivo::desdeArgumentos(a);
    // A phone shows no status bar in landscape.
    if (!d.esTableta() && d.esHorizontal())
        d.alturaBarraEstado = 0;
    if (disponible.isEmpty())
        return d;
    const QSizeF b = d.limitesPantalla;
    const double f = std::min({1.0, (disponible.width() - kMarcoAncho) / b.width(),
                               (disponible.height() - kMarcoAlto) / b.height()});
    if (f > 0 && f < 1)
        d.limitesPantalla = QSizeF(std::floor(b.width() * f), std::floor(b.height() * f));
    // Not below the size whose layouts cut nothing, unless the screen has no room for it.
    const QSize libre(disponible.width() - kMarcoAncho, disponible.height() - kMarcoAlto);
    const QSize minimo = VentanaDispositivo::tamanoMinimo(d.esTableta(), d.esHorizontal()).boundedTo(libre);
    d.limitesPantalla = d.limitesPantalla.expandedTo(QSizeF(minimo));
    return d;
}

}  // namespace aplicacion
