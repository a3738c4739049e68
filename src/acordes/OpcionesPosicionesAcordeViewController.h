#pragma once

#include <array>
#include <functional>

#include "acordes/OpcionesPosicionesAcordeViewDelegate.h"
#include "motorAcordes/MotorAcordes.h"
#include "plataforma/ui/ViewController.h"

class QCheckBox;
class QLabel;
class QScrollArea;

namespace acordes {

// The sheet of the six chord-position options: a title band and one switch per option, in rows that
// scroll when the sheet is small (a phone in portrait). Whichever way it is dismissed it reports all
// six to its delegate, which receives them each time the sheet goes away. It has rounded corners
// and a red border 3 points wide.
class OpcionesPosicionesAcordeViewController : public ui::ViewController {
    Q_OBJECT
  public:
    explicit OpcionesPosicionesAcordeViewController(QWidget* parent = nullptr);

    // The receiver is not owned; it must outlive the sheet or be cleared.
    void setDelegado(OpcionesPosicionesAcordeViewDelegate* delegado) { delegado_ = delegado; }
    void setOpciones(const motorAcordes::OpcionesPosicionesAcorde& o);
    const motorAcordes::OpcionesPosicionesAcorde& opciones() const { return opciones_; }
    QCheckBox* interruptor(int i) const { return interruptores_[static_cast<std::size_t>(i)]; }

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
    QScrollArea* filas_ = nullptr;
    QWidget* borde_ = nullptr;
    std::array<QLabel*, 6> etiquetas_{};
    std::array<QCheckBox*, 6> interruptores_{};
};

}  // namespace acordes
