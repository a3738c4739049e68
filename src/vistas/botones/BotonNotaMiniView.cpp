/*
 * Hands styling, placing and painting to a label object, and keeps only the text and size it is
 * styled with. A text or size set here reaches the label at the next cambiarEstilo.
 */
#include "vistas/botones/BotonNotaMiniView.h"

#include "vistas/botones/PaletaIntervalos.h"

namespace vistas {

const PaletaIntervalos& BotonNotaMiniView::paleta() {
    // Built on first use and shared by the whole class.
    static const PaletaIntervalos p(QColor(225, 225, 225));
    return p;
}

BotonNotaMiniView::BotonNotaMiniView(QWidget* padre)
    : BotonConPanDelegate(padre), rotulo_(this, paleta(), QStringLiteral("HelveticaNeue-Light")) {
    setObjectName(QStringLiteral("botonNotaMini"));
    cambiarEstilo(0, false);
}

void BotonNotaMiniView::cambiarEstilo(int indice, bool seleccionado) {
    rotulo_.cambiarEstilo(indice, seleccionado, texto_, sizeTexto_);
}

void BotonNotaMiniView::pintarContenido(QPainter& p) const {
    rotulo_.pintar(p, zonaPintada());
}

void BotonNotaMiniView::resizeEvent(QResizeEvent* e) {
    BotonConPanDelegate::resizeEvent(e);
    rotulo_.recolocar();
}

}  // namespace vistas
