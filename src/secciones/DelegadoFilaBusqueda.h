#pragma once

#include <QStyledItemDelegate>

namespace secciones {

// Draws a row of the search results as its lines (the first in a medium weight, the rest smaller)
// and, on a row that can be taken over, the arrow at its right edge. A press released on the arrow
// is the arrow's (flechaPulsada); anywhere else the row behaves as any list row.
//
// Each row carries its lines under kRolLineas (a QStringList) and whether it can be taken over under
// kRolConFlecha (a bool).
class DelegadoFilaBusqueda : public QStyledItemDelegate {
    Q_OBJECT
  public:
    static constexpr int kRolLineas = Qt::UserRole + 1;
    static constexpr int kRolConFlecha = Qt::UserRole;

    // `factor` scales the fonts; `margenFlecha` is the arrow's distance from the row's right edge.
    DelegadoFilaBusqueda(double factor, double margenFlecha, QObject* padre = nullptr);

    void setFactor(double factor) { factor_ = factor; }
    // Where the arrow of a row in `fila` is drawn and answers.
    QRect marcoFlecha(const QRect& fila) const;

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

  signals:
    void flechaPulsada(int fila);

  protected:
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcion,
                     const QModelIndex& indice) override;

  private:
    double factor_;
    double margenFlecha_;
};

}  // namespace secciones
