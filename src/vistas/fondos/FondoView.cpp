/*
 * Paints the dark backdrop and passes pans to a delegate through a forwarder. The recogniser's
 * signal calls handlePanGesture, which checks the mode before the forwarder sees the gesture.
 */
#include "vistas/fondos/FondoView.h"

#include <QPaintEvent>
#include <QPainter>

#include "plataforma/ui/GestoPan.h"
#include "vistas/fondos/EstiloFondos.h"

namespace vistas {

FondoView::FondoView(QWidget* padre) : QWidget(padre), gesto_(new ui::GestoPan(this)) {
    // Qt skips erasing the widget before painting, so paintEvent must cover the whole exposed area
    // with an opaque colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(gesto_, &ui::GestoPan::accion, this, [this](ui::GestoPan* g) { handlePanGesture(*g); });
}

// The recogniser goes first, so the cancel that hiding sends never reaches a half-destroyed view.
FondoView::~FondoView() {
    delete gesto_;
}

void FondoView::setPanDelegate(ui::PanDelegate* d) {
    reenviador_.setPanDelegate(d);
}

void FondoView::setModoPanDelegate(std::uint8_t modo) {
    modo_ = modo;
    // Modes above 1 also select vertical here, but handlePanGesture returns before using it.
    if (modo == 1)
        reenviador_.setDireccion(ui::ReenviadorPan::Direccion::Horizontal);
    else
        reenviador_.setDireccion(ui::ReenviadorPan::Direccion::Vertical);
}

bool FondoView::handlePanGesture(ui::GestoPan& gesto) {
    if (modo_ > 1)
        return false;
    return reenviador_.procesar(gesto, this);
}

void FondoView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), estiloFondos::kFondo);
}

}  // namespace vistas
