#pragma once

#include <QProxyStyle>

namespace ui {

// The application's style: the platform's own, less every sign of keyboard focus. On a touch
// screen nothing shows which control was last reached by a key, so a control that takes focus
// when a popover or picker closes over it must look exactly as it did before.
class EstiloTactil : public QProxyStyle {
    Q_OBJECT
  public:
    EstiloTactil();

    // Installs it as the application's style (after the QApplication exists).
    static void instalar();

    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opcion, QPainter* p,
                       const QWidget* w = nullptr) const override;
    void drawControl(ControlElement elemento, const QStyleOption* opcion, QPainter* p,
                     const QWidget* w = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion, QPainter* p,
                            const QWidget* w = nullptr) const override;
};

}  // namespace ui
