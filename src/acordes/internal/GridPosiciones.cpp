/*
 * Lays out numbered cells in centred rows and keeps widgets only for the rows in view. The
 * callbacks in fuente_ give the count, the cell size and the widgets, while marcoCelda turns an
 * index into a rectangle for both placing and hit testing. recargar empties celdas_, sets the
 * content height and then fills the view through contenidoVisibleCambiado, which also drops the
 * cells that fall outside it.
 */
#include "acordes/internal/GridPosiciones.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace acordes {

GridPosiciones::GridPosiciones(QWidget* parent) : ui::ScrollView(parent) {
    connect(this, &ui::ScrollView::toque, this, [this](QPointF p) {
        const int i = indiceEnPunto(p);
        if (i >= 0 && fuente_.pulsada)
            fuente_.pulsada(i);
    });
}

// Only stores the gaps: a cell already built keeps its geometry until it is dropped, so call
// recargar to lay everything out again.
void GridPosiciones::setEspaciado(double horizontal, double vertical) {
    h_ = horizontal;
    v_ = vertical;
}

int GridPosiciones::porLinea() const {
    const QSizeF t = fuente_.tamano ? fuente_.tamano() : QSizeF();
    if (t.width() <= 0)
        return 1;
    // n cells need n widths and n - 1 gaps, hence the extra h_ above the line. A width of 330 with
    // cells of 100 and gaps of 10 gives 340 / 110, so 3 cells.
    return std::max(1, static_cast<int>(std::floor((width() + h_) / (t.width() + h_ + 1e-9))));
}

QRectF GridPosiciones::marcoCelda(int i) const {
    const QSizeF t = fuente_.tamano ? fuente_.tamano() : QSizeF(1, 1);
    const int n = porLinea();
    const int fila = i / n, columna = i % n;
    const double anchoFila = n * t.width() + (n - 1) * h_;
    const double x0 = std::max(0.0, (width() - anchoFila) / 2);
    return QRectF(x0 + columna * (t.width() + h_), v_ + fila * (t.height() + v_), t.width(), t.height());
}

// Finds the row from the height of p, then tests that row's cells, so a point in a gap gives -1.
// Above the top inset the row is negative and the loop has nothing to visit.
int GridPosiciones::indiceEnPunto(QPointF p) const {
    const int total = fuente_.numero ? fuente_.numero() : 0;
    const QSizeF t = fuente_.tamano ? fuente_.tamano() : QSizeF();
    if (total <= 0 || t.height() <= 0)
        return -1;
    const int fila = static_cast<int>(std::floor((p.y() - v_) / (t.height() + v_)));
    const int n = porLinea();
    for (int i = std::max(0, fila * n); i < std::min(total, (fila + 1) * n); ++i)
        if (marcoCelda(i).contains(p))
            return i;
    return -1;
}

void GridPosiciones::recargar() {
    for (auto& [i, w] : celdas_)
        delete w.data();
    celdas_.clear();
    const int total = fuente_.numero ? fuente_.numero() : 0;
    const QSizeF t = fuente_.tamano ? fuente_.tamano() : QSizeF();
    const int n = porLinea();
    // Rounds up so that a partly filled last row counts: 7 cells at 3 per row give 9 / 3 = 3 rows.
    const int filas = total > 0 ? (total + n - 1) / n : 0;
    setTamanoContenido(QSizeF(width(), v_ + filas * (t.height() + v_)));
    contenidoVisibleCambiado();
}

QWidget* GridPosiciones::celdaVisible(int i) const {
    auto it = celdas_.find(i);
    return it == celdas_.end() ? nullptr : it->second.data();
}

void GridPosiciones::contenidoVisibleCambiado() {
    const int total = fuente_.numero ? fuente_.numero() : 0;
    const QSizeF t = fuente_.tamano ? fuente_.tamano() : QSizeF();
    if (!fuente_.celda || t.height() <= 0) {
        return;
    }
    const double y0 = offsetContenido().y(), y1 = y0 + height();
    const int n = porLinea();
    const int primera = std::max(0, static_cast<int>(std::floor((y0 - v_) / (t.height() + v_))));
    const int ultima = static_cast<int>(std::floor((y1 - v_) / (t.height() + v_)));
    // With cells 100 high, gaps of 5, offset 0 and a view of 300, the last row is floor(295 / 105)
    // = 2, so 3 per row gives cells 0 to 8. With no cells hasta is -1, which drops all widgets and
    // builds none.
    const int desde = primera * n, hasta = std::min(total - 1, (ultima + 1) * n - 1);
    for (auto it = celdas_.begin(); it != celdas_.end();) {
        // The QPointer test also clears entries whose widget was destroyed elsewhere, so the cell
        // can be built again below.
        if (it->first < desde || it->first > hasta || !it->second) {
            delete it->second.data();
            it = celdas_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = desde; i <= hasta; ++i) {
        if (celdas_.count(i))
            continue;
        QWidget* w = fuente_.celda(i, vistaContenido());
        // A refused cell is not recorded, so it is asked for again on the next pass.
        if (!w)
            continue;
        w->setGeometry(marcoCelda(i).toRect());
        w->show();
        celdas_[i] = w;
    }
}

}  // namespace acordes
