/*
 * Keeps two looks and recolours the content view, its labels and its decorations from one of them
 * when the selection is set. The constructor stores the looks but applies neither; setSelected
 * does that. decorar adds the line and the shadow as direct children of the content view, which is
 * where setSelected searches.
 */
#include "vistas/celdas/CeldaColoreada.h"

#include <QLabel>

#include "vistas/celdas/LineaSeparadoraView.h"
#include "vistas/fondos/SombraCeldaView.h"

namespace vistas {

CeldaColoreada::CeldaColoreada(Aspecto seleccionado, Aspecto normal, QString identificador, QWidget* padre)
    : ui::CeldaTabla(std::move(identificador), padre), seleccionado_(seleccionado), normal_(normal) {
    setLayoutMargins({});
    // A child widget does not paint its palette's Window colour unless this is on, so the row
    // colour would not show.
    contentView()->setAutoFillBackground(true);
}

void CeldaColoreada::setSelected(bool seleccionada, bool animado) {
    ui::CeldaTabla::setSelected(seleccionada, animado);
    const Aspecto& a = aspecto(seleccionada);
    QWidget* contenido = contentView();
    QPalette pal = contenido->palette();
    pal.setColor(QPalette::Window, a.fila);
    contenido->setPalette(pal);
    for (QObject* hijo : contenido->children()) {
        if (auto* l = qobject_cast<QLabel*>(hijo)) {
            // A label without the property reads as 0 and counts as primary.
            const bool secundaria = l->property(kPropiedadTag).toInt() > 1;
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, secundaria ? a.textoSecundario : a.textoPrincipal);
            p.setColor(QPalette::Window, a.fondoEtiqueta);
            l->setPalette(p);
            l->setAutoFillBackground(a.fondoEtiqueta.alpha() > 0);
        } else if (auto* linea = qobject_cast<LineaSeparadoraView*>(hijo)) {
            linea->setVisible(a.separador);
        } else if (auto* sombra = qobject_cast<SombraCeldaView*>(hijo)) {
            sombra->setVisible(a.sombra);
        }
    }
    update();
}

void CeldaColoreada::decorar(QSizeF tamano, double margen) {
    auto* linea = contentView()->findChild<LineaSeparadoraView*>(QString(), Qt::FindDirectChildrenOnly);
    if (!linea) {
        linea = new LineaSeparadoraView(contentView());
        linea->setColor(estiloCeldas::kLineaSeparadora);
        // setSelected reaches only the children present when it runs, so a line added later must
        // start from the current selection.
        linea->setVisible(aspecto(isSelected()).separador);
    }
    // For a 320 by 44 row and a margin of 15, the line starts at (15, 43) and is 305 wide.
    linea->setGeometry(QRectF(margen, tamano.height() - 1, tamano.width() - margen, 1).toRect());
    if (!contentView()->findChild<SombraCeldaView*>(QString(), Qt::FindDirectChildrenOnly)) {
        auto* s = new SombraCeldaView(QSizeF(tamano.width(), estiloCeldas::kAltoSombraCelda), contentView());
        s->move(0, 0);
        s->lower();
        s->setVisible(aspecto(isSelected()).sombra);
    }
}

}  // namespace vistas
