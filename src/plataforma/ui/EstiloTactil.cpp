#include "plataforma/ui/EstiloTactil.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

#include <memory>

namespace ui {

namespace {

// A copy of the option without the focus flag; the original stays untouched for the caller.
template <class Opcion>
std::unique_ptr<QStyleOption> sinFoco(const Opcion* opcion) {
    std::unique_ptr<QStyleOption> copia;
    if (const auto* o = qstyleoption_cast<const QStyleOptionButton*>(opcion))
        copia = std::make_unique<QStyleOptionButton>(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionFrame*>(opcion))
        copia = std::make_unique<QStyleOptionFrame>(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionComboBox*>(opcion))
        copia = std::make_unique<QStyleOptionComboBox>(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionSlider*>(opcion))
        copia = std::make_unique<QStyleOptionSlider>(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionSpinBox*>(opcion))
        copia = std::make_unique<QStyleOptionSpinBox>(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionToolButton*>(opcion))
        copia = std::make_unique<QStyleOptionToolButton>(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionViewItem*>(opcion))
        copia = std::make_unique<QStyleOptionViewItem>(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionTab*>(opcion))
        copia = std::make_unique<QStyleOptionTab>(*o);
    else if (const auto* o = qstyleoption_cast<const QStyleOptionComplex*>(opcion))
        copia = std::make_unique<QStyleOptionComplex>(*o);
    else
        copia = std::make_unique<QStyleOption>(*opcion);
    copia->state &= ~QStyle::State_HasFocus;
    return copia;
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
        QProxyStyle::drawPrimitive(elemento, sinFoco(opcion).get(), p, w);
        return;
    }
    QProxyStyle::drawPrimitive(elemento, opcion, p, w);
}

void EstiloTactil::drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* p,
                               const QWidget* w) const {
    if (opcion && (opcion->state & State_HasFocus)) {
        QProxyStyle::drawControl(elemento, sinFoco(opcion).get(), p, w);
        return;
    }
    QProxyStyle::drawControl(elemento, opcion, p, w);
}

void EstiloTactil::drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion, QPainter* p,
                                      const QWidget* w) const {
    if (opcion && (opcion->state & State_HasFocus)) {
        const auto copia = sinFoco(opcion);
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(copia.get()), p, w);
        return;
    }
    QProxyStyle::drawComplexControl(control, opcion, p, w);
}

}  // namespace ui
