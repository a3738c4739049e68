#pragma once

#include <QColor>
#include <QString>

#include "plataforma/ui/ViewController.h"

class QLabel;

namespace aplicacion {

// A popover that shows one help text of the string tables, its <b> runs in bold, inset 10 points
// left and right and 5 top and bottom: the settings screen's mode help and home's basic-mode hint.
// They differ only in their look.
class PopoverTextoAyuda : public ui::ViewController {
  public:
    struct Aspecto {
        const char* nombre;       // objectName of the popover
        const char* nombreTexto;  // objectName of its text
        QColor fondo;
        QColor colorTexto;
        QColor fondoTexto;  // transparent: the popover's own
        Qt::Alignment alineacion;
        const char* fuente;
        double tamano;
    };

    PopoverTextoAyuda(const Aspecto& aspecto, QString clave);

    void viewDidLoad() override;
    // How tall its text, wrapped at a width, needs it: the bubble covers no more than it says, and a
    // popover that narrows it gives it the lines it then needs.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override;

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    QString clave_;
    QLabel* texto_;
};

}  // namespace aplicacion
