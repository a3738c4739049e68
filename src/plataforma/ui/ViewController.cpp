#include "plataforma/ui/ViewController.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Covers the presenter's window while a screen is presented over it; a press outside the presented
// screen dismisses a popover, and a full-screen sheet leaves no outside.
class CapaPresentacion : public QWidget {
  public:
    CapaPresentacion(QWidget* ventana, std::function<void()> alTocarFuera)
        : QWidget(ventana), alTocarFuera_(std::move(alTocarFuera)) {
        setObjectName(QStringLiteral("capaPresentacion"));
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        if (alTocarFuera_)
            alTocarFuera_();
    }

  private:
    std::function<void()> alTocarFuera_;
};

}  // namespace

ViewController::ViewController(QWidget* parent) : QWidget(parent) {}

ViewController::~ViewController() {
    if (contenedor_)
        delete contenedor_.data();
}

void ViewController::viewDidLoad() {
    if (cargada_ || cargando_)
        return;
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

void ViewController::transicionarATamano(QSizeF tamano) {
    CoordinadorTransicion coordinador(tamano);
    viewWillTransitionToSize(tamano, coordinador);
    resize(tamano.toSize());
    colocarPresentado();
    coordinador.completar();
}

void ViewController::presentar(ViewController* vc, bool animado, std::function<void()> alTerminar) {
    if (!vc || vc == this)
        return;
    if (presentado_)
        cerrarPresentado(false);

    QWidget* ventana = window();
    auto* capa = new CapaPresentacion(ventana, [this] { cerrarPresentado(true); });
    contenedor_ = capa;
    presentado_ = vc;
    vc->presentador_ = this;
    vc->setParent(capa);
    ventana->installEventFilter(this);

    vc->cargarVistaSiHaceFalta();
    vc->viewWillAppear(animado);
    colocarPresentado();
    capa->show();
    capa->raise();
    vc->show();
    vc->viewDidAppear(animado);
    if (alTerminar)
        alTerminar();
}

void ViewController::cerrarPresentado(bool animado, std::function<void()> alTerminar) {
    if (!presentado_ && presentador_) {
        presentador_->cerrarPresentado(animado, std::move(alTerminar));
        return;
    }
    if (presentado_) {
        QPointer<ViewController> vc = presentado_;
        QPointer<QWidget> capa = contenedor_;
        presentado_ = nullptr;
        contenedor_ = nullptr;
        // A screen presented by the one leaving goes first.
        if (vc && vc->presentado_)
            vc->cerrarPresentado(false);
        if (vc)
            vc->viewWillDisappear(animado);
        if (capa)
            capa->hide();
        if (vc) {
            vc->viewDidDisappear(animado);
            vc->presentador_ = nullptr;
        }
        if (window())
            window()->removeEventFilter(this);
        if (capa)
            capa->deleteLater();
    }
    if (alTerminar)
        alTerminar();
}

void ViewController::colocarPresentado() {
    if (!presentado_ || !contenedor_)
        return;
    QWidget* ventana = contenedor_->parentWidget();
    const QRect area = ventana->rect();
    contenedor_->setGeometry(area);
    ViewController* vc = presentado_;
    if (vc->estilo_ == EstiloPresentacion::PantallaCompleta || vc->tamanoPreferido_.isEmpty()) {
        vc->setGeometry(area);
        return;
    }
    // Below the anchor's centre, kept inside the window.
    const QSize t = vc->tamanoPreferido_.toSize().boundedTo(area.size());
    QPointF ancla(area.center());
    const auto& p = vc->popover_;
    if (p.vistaOrigen)
        ancla = p.vistaOrigen->mapTo(ventana, p.rectanguloOrigen.center().toPoint());
    const int x = std::clamp(int(ancla.x()) - t.width() / 2, 0, area.width() - t.width());
    const int y = std::clamp(int(ancla.y()), 0, area.height() - t.height());
    vc->setGeometry(QRect(QPoint(x, y), t));
}

bool ViewController::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == window() && evento->type() == QEvent::Resize)
        colocarPresentado();
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace ui
