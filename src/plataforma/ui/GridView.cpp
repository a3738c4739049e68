/*
 * Lays out equal cells in rows and keeps widgets just for the rows in view. Changes to spacing,
 * margins, data or size go through calcularDisposicion, which derives columns, rows and left edge
 * and then sets the content size; that, like scrolling, leads to contenidoVisibleCambiado, which
 * recycles the cells that left and asks the data source for those missing. A cell is therefore
 * either in visibles_ under its index, in the reserve, or briefly on loan in prestada_. New data
 * shows after recargarDatos, since setting the source alone asks it for nothing.
 */
#include "plataforma/ui/GridView.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// Cells kept for reuse beyond those in view; more would only hold memory.
constexpr size_t kReservaMaxima = 24;
// Keeps a quotient that rounding left just under a whole number, such as 2.9999999999, from losing
// a column that fits exactly.
constexpr double kEpsilon = 1e-9;
}  // namespace

GridView::GridView(QWidget* parent) : ScrollView(parent) {
    setObjectName(QStringLiteral("gridView"));
    setColorFondoOpaco(fondo_);
    connect(this, &ScrollView::toque, this, [this](QPointF p) {
        const int i = indiceEnPunto(p);
        if (i >= 0 && delegado_)
            delegado_->celdaDeGridPulsadaEnIndice(i);
    });
}

GridView::~GridView() = default;

void GridView::setEspaciado(double horizontal, double vertical) {
    espacioH_ = horizontal;
    espacioV_ = vertical;
    calcularDisposicion();
}

void GridView::setMargenes(QMarginsF m) {
    margenes_ = m;
    calcularDisposicion();
}

void GridView::setCentrado(bool si) {
    centrado_ = si;
    calcularDisposicion();
}

void GridView::setColorFondo(const QColor& c) {
    fondo_ = c;
    setColorFondoOpaco(c);
    // Cells in the reserve are skipped here: they get the current colour and radius when they are
    // placed again.
    for (auto& [i, celda] : visibles_)
        celda->setRadioEsquinas(radio_, fondo_);
    update();
}

void GridView::setRadioCeldas(double radio) {
    radio_ = radio;
    for (auto& [i, celda] : visibles_)
        celda->setRadioEsquinas(radio_, fondo_);
}

// Every cell goes back to the reserve first, so even an index that stays in view is asked for
// again and shows its new data.
void GridView::recargarDatos() {
    for (auto& [i, celda] : visibles_)
        reciclar(celda);
    visibles_.clear();
    numero_ = fuente_ ? std::max(0, fuente_->numeroDeCeldasEnGrid()) : 0;
    tamano_ = numero_ > 0 && fuente_ ? fuente_->tamanoDeCeldasDeGrid() : QSizeF();
    // Written as a negation so that a NaN size is caught too; the 1 by 1 fallback keeps the
    // divisions by the cell step away from zero when there is no spacing.
    if (!(tamano_.width() > 0) || !(tamano_.height() > 0))
        tamano_ = QSizeF(1, 1);
    // A selection beyond the new count names no item any more.
    if (seleccionado_ >= numero_)
        seleccionado_ = -1;
    // The layout comes before the offset check because the furthest offset depends on the new
    // content height.
    calcularDisposicion();
    const QPointF m = offsetMaximo();
    const QPointF o = offsetContenido();
    if (o.x() > m.x() || o.y() > m.y())
        setOffsetContenido({std::min(o.x(), m.x()), std::min(o.y(), m.y())});
}

void GridView::calcularDisposicion() {
    const double ancho = width() - margenes_.left() - margenes_.right();
    // n cells need n widths and n - 1 gaps, so one gap is added to the room before dividing: 320
    // points with cells of 100 and gaps of 10 give 330 / 110 = 3 columns. A view too narrow for
    // one cell still gets one column, which also keeps columnas_ usable as a divisor.
    columnas_ = std::max(1, int(std::floor((ancho + espacioH_) / (tamano_.width() + espacioH_) + kEpsilon)));
    // Rounds up so a part-filled last row counts: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    filas_ = numero_ > 0 ? (numero_ + columnas_ - 1) / columnas_ : 0;
    const double usado = columnas_ * tamano_.width() + (columnas_ - 1) * espacioH_;
    // A lone column wider than the room would give a negative offset; it starts at the left margin
    // instead.
    x0_ = margenes_.left() + (centrado_ ? std::max(0.0, (ancho - usado) / 2) : 0.0);
    const double alto = filas_ > 0 ? margenes_.top() + filas_ * tamano_.height() + (filas_ - 1) * espacioV_ +
                                         margenes_.bottom()
                                   : 0;
    // setTamanoContenido places the cells through contenidoVisibleCambiado.
    setTamanoContenido(QSizeF(width(), alto));
}

QRectF GridView::marcoCelda(int indice) const {
    if (indice < 0 || indice >= numero_)
        return {};
    const int fila = indice / columnas_;
    const int col = indice % columnas_;
    return QRectF(x0_ + col * (tamano_.width() + espacioH_),
                  margenes_.top() + fila * (tamano_.height() + espacioV_), tamano_.width(), tamano_.height());
}

// Finds the step the point falls in, then rejects it when it lies in the gap after the cell. With
// cells of 100 and gaps of 10, x = 215 is in column 1 but 105 into its step, so the answer is -1.
int GridView::indiceEnPunto(QPointF p) const {
    if (numero_ == 0)
        return -1;
    const double pasoX = tamano_.width() + espacioH_;
    const double pasoY = tamano_.height() + espacioV_;
    const double x = p.x() - x0_, y = p.y() - margenes_.top();
    // Tested before the casts: int() truncates towards zero, so a point just left of or above the
    // cells would otherwise count as column or row 0.
    if (x < 0 || y < 0)
        return -1;
    const int col = int(x / pasoX), fila = int(y / pasoY);
    if (col >= columnas_ || x - col * pasoX >= tamano_.width() || y - fila * pasoY >= tamano_.height())
        return -1;
    const int i = fila * columnas_ + col;
    return i < numero_ ? i : -1;
}

CeldaGrid* GridView::celdaEnIndice(int indice) const {
    const auto it = visibles_.find(indice);
    return it == visibles_.end() ? nullptr : it->second;
}

std::vector<int> GridView::indicesVisibles() const {
    std::vector<int> r;
    for (const auto& [i, c] : visibles_)
        r.push_back(i);
    return r;
}

// The loan is noted in prestada_ so contenidoVisibleCambiado can take the cell back if the data
// source returns another one.
CeldaGrid* GridView::celdaReutilizable() {
    if (reserva_.empty())
        return nullptr;
    CeldaGrid* c = reserva_.back();
    reserva_.pop_back();
    prestada_ = c;
    return c;
}

// An index out of range clears the selection. Cells out of view need no update, as they are given
// their state when placed.
void GridView::seleccionarIndice(int indice) {
    if (indice < -1 || indice >= numero_)
        indice = -1;
    seleccionado_ = indice;
    for (auto& [i, celda] : visibles_)
        celda->setSeleccionada(i == seleccionado_);
}

void GridView::desplazarAIndice(int indice, PosicionDesplazamiento posicion, bool animado) {
    const QRectF r = marcoCelda(indice);
    if (r.isNull())
        return;
    const double alto = height();
    double y = offsetContenido().y();
    switch (posicion) {
        case PosicionDesplazamiento::Ninguna:
            mostrarRectangulo(r, animado);
            return;
        case PosicionDesplazamiento::Arriba:
            y = r.top();
            break;
        case PosicionDesplazamiento::Centro:
            y = r.center().y() - alto / 2;
            break;
        case PosicionDesplazamiento::Abajo:
            y = r.bottom() - alto;
            break;
    }
    // Near the ends the wanted position may not be reachable: centring a row whose middle is at 50
    // in a view 400 high gives -150, which becomes 0.
    y = std::clamp(y, 0.0, offsetMaximo().y());
    setOffsetContenido({offsetContenido().x(), y}, animado);
}

void GridView::contenidoVisibleCambiado() {
    // Layout calls made by the data source while it builds a cell can lead back here; the nested
    // call must not change visibles_ under the loops below.
    if (colocando_)
        return;
    colocando_ = true;
    // Rows in view, and one more on each side is not needed: a row is built the moment a pixel of
    // it shows.
    int primera = 0, ultima = -1;
    if (numero_ > 0 && height() > 0) {
        // With rows of 100, gaps of 10, no top margin, an offset of 240 and a height of 300, the
        // rows are floor(240 / 110) = 2 to floor(540 / 110) = 4.
        const double pasoY = tamano_.height() + espacioV_;
        const double arriba = offsetContenido().y() - margenes_.top();
        primera = std::max(0, int(std::floor(arriba / pasoY)));
        ultima = std::min(filas_ - 1, int(std::floor((arriba + height()) / pasoY)));
    }
    // With no rows in view ultima is -1, so hasta is -1 too: the range is empty and every cell is
    // recycled.
    const int desde = primera * columnas_;
    const int hasta = std::min(numero_ - 1, (ultima + 1) * columnas_ - 1);

    // Recycling comes before asking for new cells, so those that just left can be reused in this
    // same pass. The ones that stay are placed again because the layout may have changed.
    for (auto it = visibles_.begin(); it != visibles_.end();) {
        if (it->first < desde || it->first > hasta) {
            reciclar(it->second);
            it = visibles_.erase(it);
        } else {
            colocarCelda(it->second, it->first);
            ++it;
        }
    }
    for (int i = desde; i <= hasta && fuente_; ++i) {
        if (visibles_.count(i))
            continue;
        prestada_ = nullptr;
        CeldaGrid* c = fuente_->celdaDeGridEnIndice(i);
        // The data source took a cell from the reserve but returned another or none; without this
        // the borrowed one would be lost to the grid.
        if (prestada_ && prestada_ != c)
            reserva_.push_back(prestada_);
        prestada_ = nullptr;
        if (!c)
            continue;
        c->setParent(vistaContenido());
        c->indice_ = i;
        c->setRadioEsquinas(radio_, fondo_);
        c->setSeleccionada(i == seleccionado_);
        colocarCelda(c, i);
        // Needed for reused cells, which reciclar hid, and for new ones, as setParent hides a
        // widget it moves to another parent.
        c->show();
        visibles_[i] = c;
    }
    colocando_ = false;
}

void GridView::resizeEvent(QResizeEvent* e) {
    ScrollView::resizeEvent(e);
    calcularDisposicion();
}

// Leaves visibles_ alone, so the caller must drop its entry, or it would keep pointing to a cell
// that may be reused or deleted.
void GridView::reciclar(CeldaGrid* c) {
    c->hide();
    c->indice_ = -1;
    c->setSeleccionada(false);
    if (reserva_.size() < kReservaMaxima)
        reserva_.push_back(c);
    else
        c->deleteLater();
}

void GridView::colocarCelda(CeldaGrid* c, int indice) {
    const QRect r = marcoCelda(indice).toRect();
    // Runs for each kept cell on every scroll step, so an unchanged frame costs no geometry call.
    if (c->geometry() != r)
        c->setGeometry(r);
}

}  // namespace ui
