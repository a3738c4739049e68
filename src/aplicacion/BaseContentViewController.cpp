#include "aplicacion/BaseContentViewController.h"

#include "aplicacion/TutorialViewController.h"
#include "plataforma/ui/TextoConNegritas.h"

namespace aplicacion {

BaseContentViewController::BaseContentViewController(TutorialViewController* guia, QWidget* parent)
    : QWidget(parent), tutorialViewController_(guia) {}

QString BaseContentViewController::convertText(const QString& texto, int tamano) {
    QString html = ui::TextoConNegritas::desdeMarcado(texto).html();
    // The bold runs take the heading's face at the page's size; the rest keeps the label's font.
    html.replace(QStringLiteral("<span style=\"font-weight:700\">"),
                 QStringLiteral("<span style=\"font-weight:700; font-size:%1px\">").arg(tamano));
    return html;
}

}  // namespace aplicacion
