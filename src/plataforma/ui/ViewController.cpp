/*
 * Drives a screen through loading, resizing and the presentation of another screen. Presenting
 * links the two screens, loads the new one, puts it in a popover or a full-window cover and makes
 * its appear calls; dismissing undoes the links first, then makes the disappear calls and discards
 * the container. While a cover is up, an event filter on the window keeps it at the window's size.
 * The links and the container are guarded pointers, because widgets can be destroyed from
 * elsewhere in between.
 */
#include "plataforma/ui/ViewController.h"

#include "plataforma/ui/PopoverView.h"

#include <QEvent>
#include <QMouseEvent>

#include <utility>

namespace ui {

namespace {

// Covers the presenter's window under a full-screen sheet, so nothing beneath takes a press.
class CapaPresentacion : public QWidget {
  public:
    explicit CapaPresentacion(QWidget* ventana) : QWidget(ventana) {
        setObjectName(QStringLiteral("capaPresentacion"));
    }

  protected:
    // An ignored press would travel on to the parent window; accepting it ends it here.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
};

}  // namespace

ViewController::ViewController(QWidget* parent) : QWidget(parent) {}

// A full-screen cover is a child of the window, not of this screen, so destroying this screen
// would otherwise leave it up. The pointer is null if the window has already deleted it.
ViewController::~ViewController() {
    if (contenedor_)
        delete contenedor_.data();
}

void ViewController::viewDidLoad() {
    if (cargada_ || cargando_)
        return;
    // Set around cargarVista() so that a viewDidLoad() call made while the widgets are being built
    // returns at once instead of building them twice.
    cargando_ = true;
    cargarVista();
    cargando_ = false;
    cargada_ = true;
}

void ViewController::viewWillAppear(bool) {}
void ViewController::viewDidAppear(bool) {}
void ViewController::viewWillDisappear(bool) {}
void ViewController::viewDidDisappear(bool) {}

void ViewController::viewWillTransitionToSize(QSizeF tamano, CoordinadorTransicion& coordinador) {
    // A presented screen takes part in its presenter's transition.
    if (presentado_)
        presentado_->viewWillTransitionToSize(tamano, coordinador);
}

void ViewController::cargarVistaSiHaceFalta() {
    if (!cargada_)
        viewDidLoad();
}

// The order matters: screens register their work with the coordinator at the old size, the resize
// and placement follow, and only then does completar() run, when the new geometry can be read.
void ViewController::transicionarATamano(QSizeF tamano) {
    CoordinadorTransicion coordinador(tamano);
    viewWillTransitionToSize(tamano, coordinador);
    resize(tamano.toSize());
    colocarPresentado();
    coordinador.completar();
    // A popover points at a widget the completed transition may have moved.
    colocarPresentado();
}

void ViewController::presentar(ViewController* vc, bool animado, std::function<void()> alTerminar) {
    if (!vc || vc == this)
        return;
    if (presentado_)
        cerrarPresentado(false);

    QWidget* ventana = window();
    // Both links are set before loading, so the new screen can already reach its presenter in its
    // load and appear steps.
    presentado_ = vc;
    vc->presentador_ = this;
    vc->cargarVistaSiHaceFalta();
    vc->viewWillAppear(animado);
    if (vc->estilo_ == EstiloPresentacion::Popover) {
        auto* popover = new PopoverView;
        const auto& c = vc->popover_;
        popover->setColorFondo(c.colorFondo);
        popover->setVistaOrigen(c.vistaOrigen, c.rectanguloOrigen);
        popover->setDireccionesPermitidas(c.direccionesPermitidas);
        // Without a preferred size the popover is given the whole window's size as its content
        // size.
        popover->setTamanoContenido(vc->tamanoPreferido_.isEmpty() ? QSizeF(ventana->size())
                                                                   : vc->tamanoPreferido_);
        popover->setAlTocarFuera([this] { cerrarPresentado(true); });
        popover->setDejaPasarToques(c.dejaPasarToques, c.libres);
        popover->setContenido(vc);
        contenedor_ = popover;
        popover->presentar(ventana, animado);
    } else {
        auto* capa = new CapaPresentacion(ventana);
        contenedor_ = capa;
        // Changing a widget's parent hides it, which is why vc->show() is needed further down.
        vc->setParent(capa);
        ventana->installEventFilter(this);
        colocarPresentado();
        capa->show();
        capa->raise();
    }
    vc->show();
    vc->viewDidAppear(animado);
    if (alTerminar)
        alTerminar();
}

void ViewController::cerrarPresentado(bool animado, std::function<void()> alTerminar) {
    // A screen that presents nothing but is itself presented hands the request, completion
    // included, to its presenter. One that presents another screen closes that one instead.
    if (!presentado_ && presentador_) {
        presentador_->cerrarPresentado(animado, std::move(alTerminar));
        return;
    }
    if (presentado_) {
        // The members are cleared before any callback runs, so code called from the disappear
        // steps finds this screen presenting nothing. The local guarded pointers turn null if such
        // code destroys the screen or its container, hence the repeated checks.
        QPointer<ViewController> vc = presentado_;
        QPointer<QWidget> capa = contenedor_;
        presentado_ = nullptr;
        contenedor_ = nullptr;
        // A screen presented by the one leaving goes first.
        if (vc && vc->presentado_)
            vc->cerrarPresentado(false);
        if (vc)
            vc->viewWillDisappear(animado);
        if (auto* popover = qobject_cast<PopoverView*>(capa.data()))
            popover->cerrar(animado);
        else if (capa)
            capa->hide();
        if (vc) {
            vc->viewDidDisappear(animado);
            vc->presentador_ = nullptr;
        }
        // A popover installed no filter; Qt ignores the removal of one that is not there.
        if (window())
            window()->removeEventFilter(this);
        // Deletion waits for the event loop, since the request may come from a widget inside the
        // container that is still handling its event.
        if (capa)
            capa->deleteLater();
    }
    if (alTerminar)
        alTerminar();
}

void ViewController::colocarPresentado() {
    if (!presentado_ || !contenedor_)
        return;
    if (auto* popover = qobject_cast<PopoverView*>(contenedor_.data())) {
        popover->recolocar();
        return;
    }
    const QRect area = contenedor_->parentWidget()->rect();
    contenedor_->setGeometry(area);
    presentado_->setGeometry(area);
}

// The filter only watches resizes and passes the event on, so the window still handles it.
bool ViewController::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == window() && evento->type() == QEvent::Resize)
        colocarPresentado();
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace ui
