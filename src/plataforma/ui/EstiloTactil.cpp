#include "plataforma/ui/EstiloTactil.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {

namespace {

// Draws with a copy of the option, of its own concrete type, without the focus flag; the original
// stays untouched for the caller. The copy lives on the stack: QStyleOption has no virtual
// destructor, so a copy behind a base pointer could not be deleted as its own type.
template <class Dibujar>
void sinFoco(const QStyleOption* opcion, Dibujar&& dibujar) {
    const auto conCopia = [&](auto copia) {
        copia.state &= ~QStyle::State_HasFocus;
        dibujar(&copia);
    };
    if (const auto* o = qstyleoption_cast<const QStyleOptionButton*>(opcion))
        conCopia(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionFrame*>(opcion))
        conCopia(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionComboBox*>(opcion))
        conCopia(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionSlider*>(opcion))
        conCopia(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionSpinBox*>(opcion))
        conCopia(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionToolButton*>(opcion))
        conCopia(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionViewItem*>(opcion))
        conCopia(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionTab*>(opcion))
        conCopia(*o);
    else if (opcion->type == QStyleOption::SO_Complex)
        conCopia(*static_cast<const QStyleOptionComplex*>(opcion));
    else if (opcion->type == QStyleOption::SO_Default)
        conCopia(*opcion);
    else
        dibujar(opcion);  // a kind not listed keeps its focus mark rather than reach the style sliced
}

}  // namespace

EstiloTactil::EstiloTactil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void EstiloTactil::instalar() {
    QApplication::setStyle(new EstiloTactil);
}

void EstiloTactil::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* p,
                                 const QWidget* w) const {
    if (elemento == PE_FrameFocusRect)
        return;
    if (opcion && (opcion->state & State_HasFocus)) {
        sinFoco(opcion, [&](const QStyleOption* o) { QProxyStyle::drawPrimitive(elemento, o, p, w); });
        return;
    }
    QProxyStyle::drawPrimitive(elemento, opcion, p, w);
}

void EstiloTactil::drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* p,
                               const QWidget* w) const {
    if (opcion && (opcion->state & State_HasFocus)) {
        sinFoco(opcion, [&](const QStyleOption* o) { QProxyStyle::drawControl(elemento, o, p, w); });
        return;
    }
    QProxyStyle::drawControl(elemento, opcion, p, w);
}

void EstiloTactil::drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion, QPainter* p,
                                      const QWidget* w) const {
    if (opcion && (opcion->state & State_HasFocus)) {
        sinFoco(opcion, [&](const QStyleOption* o) {
            QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(o), p, w);
        });
        return;
    }
    QProxyStyle::drawComplexControl(control, opcion, p, w);
}

}  // namespace ui
