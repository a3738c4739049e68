/*
 * Leaves the drawing of a note button to its RotuloNota, which is rebuilt on a style change from
 * the stored text and size, and is told to reposition itself after each resize.
 */
#include "vistas/botones/BotonCircularView.h"

#include "vistas/botones/PaletaIntervalos.h"

namespace vistas {

const PaletaIntervalos& BotonCircularView::paleta() {
    // Built on first use and shared by all buttons of the class.
    static const PaletaIntervalos p(QColor(255, 255, 255));
    return p;
}

BotonCircularView::BotonCircularView(QWidget* padre)
    : BotonDibujado(padre), rotulo_(this, paleta(), QStringLiteral("HelveticaNeue")) {
    setObjectName(QStringLiteral("botonCircular"));
    cambiarEstilo(0, false);
}

void BotonCircularView::cambiarEstilo(int indice, bool seleccionado) {
    rotulo_.cambiarEstilo(indice, seleccionado, texto_, sizeTexto_);
}

void BotonCircularView::pintarContenido(QPainter& p) const {
    rotulo_.pintar(p, zonaPintada());
}

void BotonCircularView::resizeEvent(QResizeEvent* e) {
    BotonDibujado::resizeEvent(e);
    rotulo_.recolocar();
}

}  // namespace vistas
