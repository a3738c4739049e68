#pragma once

#include <QStyledItemDelegate>

#include "vistas/EstiloCeldas.h"

namespace secciones {

// Draws a row of a section screen's category or type table in the colours of the shared rows: its
// text, and beside it at 60 % of the width a second, smaller text (kRolSecundario). A row flagged
// kRolCabecera is a section header: a dark strip with its name.
class DelegadoFilaTabla : public QStyledItemDelegate {
    Q_OBJECT
  public:
    static constexpr int kRolSecundario = Qt::UserRole + 2;
    static constexpr int kRolCabecera = Qt::UserRole + 3;

    DelegadoFilaTabla(vistas::estiloCeldas::AspectoFila seleccionada,
                      vistas::estiloCeldas::AspectoFila normal, QObject* padre = nullptr);

    // The second text's size in points (the first is 15).
    void setTamanoSecundario(double tamano) { tamanoSecundario_ = tamano; }

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

  private:
    vistas::estiloCeldas::AspectoFila seleccionada_, normal_;
    double tamanoSecundario_ = 13;
};

}  // namespace secciones
