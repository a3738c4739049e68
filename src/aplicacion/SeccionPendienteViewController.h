#pragma once

#include <QString>

#include "plataforma/ui/ViewController.h"

class QLabel;
class QPushButton;

namespace aplicacion {

// The page a tab shows until its section's screen exists: the section's name, a line saying it is
// coming, and a way back to home.
class SeccionPendienteViewController : public ui::ViewController {
    Q_OBJECT
  public:
    // `claveTitulo`: the string-table key of the section's name.
    explicit SeccionPendienteViewController(QString claveTitulo, QWidget* parent = nullptr);

    void viewDidLoad() override;

  protected:
    void cargarVista() override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    QString claveTitulo_;
    QWidget* barra_ = nullptr;
    QLabel* titulo_ = nullptr;
    QLabel* texto_ = nullptr;
    QPushButton* volver_ = nullptr;
};

}  // namespace aplicacion
