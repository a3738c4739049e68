#pragma once

#include <QWidget>

#include <cstdint>

#include "plataforma/ui/ReenviadorPan.h"

namespace ui {
class GestoPan;
class PanDelegate;
}  // namespace ui

namespace vistas {

// The screens' dark background. Pans anywhere on it go to the fretboard: mostly vertical ones in
// mode 0 (a horizontal neck strums across its strings), mostly horizontal ones in mode 1 (the
// tuner's upright neck); any other mode forwards nothing.
class FondoView : public QWidget {
    Q_OBJECT
  public:
    explicit FondoView(QWidget* padre = nullptr);
    ~FondoView() override;

    void setPanDelegate(ui::PanDelegate* d);
    ui::PanDelegate* panDelegate() const { return reenviador_.panDelegate(); }
    std::uint8_t modoPanDelegate() const { return modo_; }
    void setModoPanDelegate(std::uint8_t modo);
    ui::GestoPan* gestoPan() const { return gesto_; }

    // The pan's action; true when the event went on to the delegate.
    bool handlePanGesture(ui::GestoPan& gesto);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    ui::GestoPan* gesto_;
    ui::ReenviadorPan reenviador_;
    std::uint8_t modo_ = 0;
};

}  // namespace vistas
