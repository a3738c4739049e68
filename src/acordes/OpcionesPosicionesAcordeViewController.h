#pragma once

#include <array>
#include <functional>

#include "acordes/OpcionesPosicionesAcordeViewDelegate.h"
#include "motorAcordes/MotorAcordes.h"
#include "plataforma/ui/ViewController.h"

class QAbstractButton;
class QLabel;

namespace ui {
class Interruptor;
class ScrollView;
}  // namespace ui

namespace acordes {

// The sheet of the six chord-position options: a title band and one switch per option (the
// application's switch, as on the settings screen), in rows that scroll by wheel and drag, with no
// desktop scroll bar, when the sheet is small (a phone in portrait). Whichever way it is dismissed it reports
// all six to its delegate, which receives them each time the sheet goes away. It has rounded corners and a
// red border 3 points wide.
class OpcionesPosicionesAcordeViewController : public ui::ViewController {
    Q_OBJECT
  public:
    explicit OpcionesPosicionesAcordeViewController(QWidget* parent = nullptr);

    // The receiver is not owned; it must outlive the sheet or be cleared.
    void setDelegado(OpcionesPosicionesAcordeViewDelegate* delegado) { delegado_ = delegado; }
    void setOpciones(const motorAcordes::OpcionesPosicionesAcorde& o);
    const motorAcordes::OpcionesPosicionesAcorde& opciones() const { return opciones_; }
    QAbstractButton* interruptor(int i) const;

    void viewDidLoad() override;
    void viewWillDisappear(bool animado) override;

  protected:
    void cargarVista() override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void colocar();

    motorAcordes::OpcionesPosicionesAcorde opciones_;
    OpcionesPosicionesAcordeViewDelegate* delegado_ = nullptr;
    QWidget* fondoArribaView_ = nullptr;
    QLabel* mostrarPosicionesAcordeQueLabel_ = nullptr;
    ui::ScrollView* filas_ = nullptr;
    QWidget* borde_ = nullptr;
    std::array<QLabel*, 6> etiquetas_{};
    std::array<ui::Interruptor*, 6> interruptores_{};
};

}  // namespace acordes
