/*
 * Paints, measures and handles clicks for result rows that hold a varying number of text lines and
 * perhaps an arrow. The lines and the arrow flag are read from the model through the two roles on
 * each call, so nothing about a row is kept here. marcoFlecha is the one source of the arrow's
 * place: paint draws there and limits the text by it, and editorEvent tests the mouse against it.
 * sizeHint repeats the fonts and spacing of paint, so the two must change together.
 */
#include "secciones/DelegadoFilaBusqueda.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/Iconos.h"
#include "secciones/EstiloSuperposicionBusqueda.h"
#include "vistas/EstiloCeldas.h"

namespace secciones {

DelegadoFilaBusqueda::DelegadoFilaBusqueda(double factor, double margenFlecha, QObject* padre)
    : QStyledItemDelegate(padre), factor_(factor), margenFlecha_(margenFlecha) {}

// The margin runs from the row's outer edge to the arrow's left side, so it includes the arrow's
// own width. QRect::right() is left + width - 1, hence the + 1: a row at 0 of width 320 with a
// margin of 40 puts the arrow at x = 280.
QRect DelegadoFilaBusqueda::marcoFlecha(const QRect& fila) const {
    const int lado = static_cast<int>(estilo::kLadoFlechaFila);
    return {fila.right() + 1 - static_cast<int>(margenFlecha_), fila.top() + fila.height() / 2 - lado / 2,
            lado, lado};
}

void DelegadoFilaBusqueda::paint(QPainter* p, const QStyleOptionViewItem& opcion,
                                 const QModelIndex& indice) const {
    p->save();
    const QRect r = opcion.rect;
    const bool seleccionada = opcion.state & QStyle::State_Selected;
    const auto& aspecto =
        seleccionada ? vistas::estiloCeldas::kBusquedaSeleccionada : vistas::estiloCeldas::kBusquedaNormal;
    p->fillRect(r, aspecto.fila);
    if (aspecto.separador) {
        p->setPen(estilo::kSeparadorFilaBusqueda);
        p->drawLine(r.left() + 10, r.bottom(), r.right(), r.bottom());
    }

    const QStringList lineas = indice.data(kRolLineas).toStringList();
    const bool conFlecha = indice.data(kRolConFlecha).toBool();
    const int derecha = conFlecha ? marcoFlecha(r).left() - 6 : r.right() - 10;
    // Kept as a double and rounded per line, so the fractions a scaled spacing leaves do not add
    // up.
    double y = r.top() + 6 * factor_;
    for (int i = 0; i < lineas.size(); ++i) {
        const QFont f = ui::Fuentes::fuente(
            i == 0 ? QStringLiteral("HelveticaNeue-Medium") : QStringLiteral("HelveticaNeue"),
            (i == 0 ? estilo::kTamanoPrimeraLineaFila : estilo::kTamanoLineaFila) * factor_);
        p->setFont(f);
        p->setPen(i == 0 ? aspecto.textoPrincipal : aspecto.textoSecundario);
        const QFontMetrics m(f);
        // The width is held at 0 when the row is narrower than its margins.
        const QRect linea(r.left() + 10, static_cast<int>(std::lround(y)),
                          std::max(0, derecha - r.left() - 10), m.height());
        p->drawText(linea, Qt::AlignLeft | Qt::AlignVCenter,
                    m.elidedText(lineas[i], Qt::ElideRight, linea.width()));
        y += m.height() + 2 * factor_;
    }
    if (conFlecha) {
        const QRect f = marcoFlecha(r);
        // Asked for at twice the frame's size and scaled down into it when drawn, which keeps it
        // sharp on dense screens.
        QImage img = ui::Iconos::plantilla(QStringLiteral("flecha"), f.size() * 2);
        if (!img.isNull()) {
            QPainter tinta(&img);
            // SourceIn keeps the icon's alpha and replaces its colour, so the fill tints the shape
            // and not the square around it.
            tinta.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tinta.fillRect(img.rect(), estilo::kFlechaFila);
            tinta.end();
            p->drawImage(f, img);
        }
    }
    p->restore();
}

QSize DelegadoFilaBusqueda::sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    const int lineas = std::max<qsizetype>(1, indice.data(kRolLineas).toStringList().size());
    const QFontMetrics primera(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Medium"),
                                                   estilo::kTamanoPrimeraLineaFila * factor_));
    const QFontMetrics resto(
        ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), estilo::kTamanoLineaFila * factor_));
    // 6 units above the first line, as in paint, and 6 below the last. Three lines at factor 1
    // give 12 + first height + 2 * (other height + 2). A row without lines is measured as if it
    // had one, and the arrow's side plus 8 is the least height even where no arrow is shown.
    const double alto = 12 * factor_ + primera.height() + (lineas - 1) * (resto.height() + 2 * factor_);
    return {opcion.rect.width(),
            std::max(static_cast<int>(std::ceil(alto)), static_cast<int>(estilo::kLadoFlechaFila) + 8)};
}

bool DelegadoFilaBusqueda::editorEvent(QEvent* evento, QAbstractItemModel* modelo,
                                       const QStyleOptionViewItem& opcion, const QModelIndex& indice) {
    const bool raton =
        evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonRelease;
    // Other events, other buttons and rows without an arrow go on to the base class.
    if (raton && indice.data(kRolConFlecha).toBool()) {
        const auto* e = static_cast<QMouseEvent*>(evento);
        if (e->button() == Qt::LeftButton && marcoFlecha(opcion.rect).contains(e->position().toPoint())) {
            // The arrow takes the press as well, so the row's own click does not run first.
            if (evento->type() == QEvent::MouseButtonRelease)
                emit flechaPulsada(indice.row());
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(evento, modelo, opcion, indice);
}

}  // namespace secciones
