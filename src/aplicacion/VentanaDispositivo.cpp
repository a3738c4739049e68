#include "aplicacion/VentanaDispositivo.h"

#include <QEvent>
#include <QScreen>

#include <algorithm>

#include "plataforma/ui/TabBarController.h"
#include "plataforma/ui/ViewController.h"
#include "secciones/ContratoSeccion.h"

namespace aplicacion {

VentanaDispositivo::VentanaDispositivo(QWidget& ventana, std::function<QWidget*()> raiz, QObject* padre)
    : QObject(padre), ventana_(&ventana), raiz_(std::move(raiz)) {
    espera_.setSingleShot(true);
    espera_.setInterval(kEsperaMs);
    connect(&espera_, &QTimer::timeout, this, &VentanaDispositivo::asentar);
    const QSizeF b = ui::Dispositivo::actual().limitesPantalla;
    arranqueVertical_ = QSize(int(std::min(b.width(), b.height())), int(std::max(b.width(), b.height())));
    ventana.installEventFilter(this);
    fijarMinimo();
}

QSize VentanaDispositivo::tamanoMinimo(bool tableta, bool horizontal) {
    // Below these the metronome's lower rows or the scales screen's pattern control leave the window,
    // or a tablet's last tonic runs into the sharp-or-flat switch.
    if (tableta)
        return horizontal ? QSize(760, 560) : QSize(700, 820);
    return horizontal ? QSize(640, 320) : QSize(320, 568);
}

ui::Dispositivo VentanaDispositivo::dispositivoParaTamano(const ui::Dispositivo& antes, QSize tamano) {
    ui::Dispositivo d = antes;
    d.limitesPantalla = QSizeF(tamano);
    const bool horizontal = tamano.width() > tamano.height();
    if (horizontal != antes.esHorizontal()) {
        d.orientacion = horizontal ? 3 : 1;
        // A phone shows no status bar sideways.
        if (!d.esTableta())
            d.alturaBarraEstado = horizontal ? 0 : ui::Dispositivo::telefono().alturaBarraEstado;
    }
    return d;
}

bool VentanaDispositivo::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ventana_ &&
        (evento->type() == QEvent::Resize || evento->type() == QEvent::WindowStateChange))
        espera_.start();
    return QObject::eventFilter(objeto, evento);
}

void VentanaDispositivo::asentar() {
    espera_.stop();
    if (!ventana_)
        return;
    const QSize tamano = ventana_->size();
    const ui::Dispositivo antes = ui::Dispositivo::actual();
    const ui::Dispositivo d = dispositivoParaTamano(antes, tamano);
    if (d.limitesPantalla == antes.limitesPantalla && d.orientacion == antes.orientacion)
        return;
    ui::Dispositivo::establecer(d);
    fijarMinimo();
    const QSizeF t(tamano);
    QWidget* raiz = raiz_ ? raiz_() : nullptr;
    if (auto* tabs = qobject_cast<ui::TabBarController*>(raiz)) {
        // The screen on view takes the transition; a section screen passes it on to the other two, as
        // it does on a rotation. Every other loaded screen is laid out for the new size as well, so
        // none shows the old one when it is next selected; one not loaded yet reads the new device
        // when it loads.
        ui::ViewController* enVista = tabs->selectedViewController();
        const bool seccionEnVista = dynamic_cast<secciones::ContratoSeccion*>(enVista) != nullptr;
        if (enVista && enVista->vistaCargada())
            enVista->transicionarATamano(t);
        for (int i = 0; i < tabs->numeroPantallas(); ++i) {
            ui::ViewController* vc = tabs->viewControllerAtIndex(i);
            if (!vc || vc == enVista || !vc->vistaCargada())
                continue;
            if (auto* seccion = dynamic_cast<secciones::ContratoSeccion*>(vc)) {
                if (!seccionEnVista)
                    seccion->rotacionDesdeOtroControladorDelTabController();
            } else {
                vc->transicionarATamano(t);
            }
        }
    } else if (auto* vc = qobject_cast<ui::ViewController*>(raiz); vc && vc->vistaCargada()) {
        vc->transicionarATamano(t);
    }
    ++transiciones_;
    emit tamanoAsentado(tamano);
}

void VentanaDispositivo::fijarMinimo() {
    if (!ventana_)
        return;
    const ui::Dispositivo& d = ui::Dispositivo::actual();
    // Nor beyond the device the application started as, whose layout is one the screens are made for.
    QSize minimo = tamanoMinimo(d.esTableta(), d.esHorizontal())
                       .boundedTo(d.esHorizontal() ? arranqueVertical_.transposed() : arranqueVertical_);
    // Never beyond the screen: a window larger than the screen would be worse than a cut layout.
    if (const QScreen* s = ventana_->screen())
        minimo = minimo.boundedTo(s->availableGeometry().size());
    ventana_->setMinimumSize(minimo);
}

}  // namespace aplicacion
