#pragma once

#include <QPoint>

#include <array>

#include "plataforma/ui/ViewController.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace aplicacion {

class ControlSegmentado;

// The first-run guide: four pages turned by their previous and next buttons, a drag or a swipe,
// the arrow keys or the dots. The second page
// chooses basic or advanced mode; the last leads into the application.
class TutorialViewController : public ui::ViewController {
    Q_OBJECT
  public:
    static constexpr std::array<const char*, 4> contentPageRestorationIDs{"Page1VC", "Page2VC", "Page3VC",
                                                                          "Page4VC"};

    explicit TutorialViewController(QWidget* parent = nullptr);

    void viewDidLoad() override;
    int presentationCount() const { return static_cast<int>(contentPageRestorationIDs.size()); }
    int paginaActual() const;
    void goToNextContentViewController();
    void goToPreviousContentViewController();

    // Page 2: segment 0 is basic mode, which also rebuilds the instrument in standard tuning.
    void seleccionarModo(int segmento);
    // Page 4: the guide has been seen; the application replaces it.
    void irAApp();

  protected:
    void cargarVista() override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

  private:
    void mostrarPagina(int posicion);
    void colocar();
    void actualizarPuntos();

    QStackedWidget* paginas_ = nullptr;
    std::array<QLabel*, 4> cabeceras_{};
    std::array<QLabel*, 4> textos_{};
    ControlSegmentado* controlSegmentadoModo_ = nullptr;
    QPushButton* botonIrAApp_ = nullptr;
    std::array<QPushButton*, 4> puntos_{};
    std::array<QPushButton*, 4> anteriores_{};
    std::array<QPushButton*, 4> siguientes_{};
    QPoint inicioArrastre_;
};

}  // namespace aplicacion
