/*
 * Paints table rows in one of two forms chosen by kRolCabecera: a section header, or a normal row
 * with one or two texts in the selected or normal style. sizeHint reads the same flag, so the
 * height given to a row fits the form paint will use. Row heights are fixed and do not follow the
 * fonts; text too wide for a normal row is elided.
 */
#include "secciones/DelegadoFilaTabla.h"

#include <QPainter>

#include "plataforma/ui/Fuentes.h"
#include "secciones/EstiloFilasTabla.h"

namespace secciones {

DelegadoFilaTabla::DelegadoFilaTabla(vistas::estiloCeldas::AspectoFila seleccionada,
                                     vistas::estiloCeldas::AspectoFila normal, QObject* padre)
    : QStyledItemDelegate(padre), seleccionada_(std::move(seleccionada)), normal_(std::move(normal)) {}

void DelegadoFilaTabla::paint(QPainter* p, const QStyleOptionViewItem& opcion,
                              const QModelIndex& indice) const {
    p->save();
    const QRect r = opcion.rect;
    const QString texto = indice.data(Qt::DisplayRole).toString();
    // The normal colour fills the whole row first because the band has its own height and may not
    // cover it. Selection is not looked at here, and this early exit needs its own restore to
    // balance the save.
    if (indice.data(kRolCabecera).toBool()) {
        const QRect banda(r.left(), r.top(), r.width(), static_cast<int>(estilo::kAltoBandaCabecera));
        p->fillRect(r, normal_.fila);
        p->fillRect(banda, estilo::kFondoCabecera);
        p->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Medium"), estilo::kTamanoCabecera));
        p->setPen(estilo::kTextoCabecera);
        p->drawText(banda.adjusted(5, 0, -5, 0), Qt::AlignLeft | Qt::AlignVCenter, texto);
        p->restore();
        return;
    }
    const auto& a = (opcion.state & QStyle::State_Selected) ? seleccionada_ : normal_;
    p->fillRect(r, a.fila);
    if (a.separador) {
        p->setPen(estilo::kSeparadorFila);
        p->drawLine(r.left() + 10, r.bottom(), r.right(), r.bottom());
    }
    const QString segundo = indice.data(kRolSecundario).toString();
    // A lone text runs almost to the right edge; with a second one the row is split. At left 0 and
    // width 300 the split is at 180: the first text gets 10 to 180, the second starts at 190 and
    // is 299 - 180 - 15 = 104 wide.
    const int corte = segundo.isEmpty() ? r.right() - 5 : r.left() + static_cast<int>(r.width() * 0.6);
    const QFont f1 = ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), estilo::kTamanoFila);
    p->setFont(f1);
    p->setPen(a.textoPrincipal);
    const QRect primero(r.left() + 10, r.top(), std::max(0, corte - r.left() - 10), r.height());
    p->drawText(primero, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(f1).elidedText(texto, Qt::ElideRight, primero.width()));
    if (!segundo.isEmpty()) {
        const QFont f2 = ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), tamanoSecundario_);
        p->setFont(f2);
        p->setPen(a.textoSecundario);
        // Held at 0 so that a very narrow row gives no negative width.
        const QRect otro(corte + 10, r.top(), std::max(0, r.right() - corte - 15), r.height());
        p->drawText(otro, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(f2).elidedText(segundo, Qt::ElideRight, otro.width()));
    }
    p->restore();
}

QSize DelegadoFilaTabla::sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    const double alto = indice.data(kRolCabecera).toBool() ? estilo::kAltoCabecera : estilo::kAltoFila;
    return {opcion.rect.width(), static_cast<int>(alto)};
}

}  // namespace secciones
