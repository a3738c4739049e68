/*
 * Shows a sectioned list with cells just for the rows in view. recargarDatos asks the data source
 * and delegate for counts and heights and stores the position of every section and row in content
 * coordinates; contenidoVisibleCambiado then compares those with the scroll offset, recycles cells
 * that left, fetches the missing ones and places the headers. Lookups, scrolling and taps work
 * from the stored positions, so changed data needs recargarDatos before they agree with it. Cells
 * out of use wait hidden in reserva_, by identifier, until celdaReutilizable hands them out.
 */
#include "plataforma/ui/TablaView.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace ui {

namespace {

constexpr size_t kReservaMaximaPorIdentificador = 16;

// The titles down the right edge; a press or a drag over one jumps to its section.
class IndiceSecciones : public QWidget {
  public:
    IndiceSecciones(QWidget* padre, std::function<void(int, const QString&)> alElegir)
        : QWidget(padre), alElegir_(std::move(alElegir)) {
        setObjectName(QStringLiteral("indiceSecciones"));
        hide();
    }
    QStringList titulos;
    QColor color = QColor(0, 122, 255);

    // Titles are at most 16 pixels apart and centred as a block. With 26 titles in a height of 480
    // the block takes 416 and starts at 32, so y = 100 gives 68 / 16 = 4.25, title 4. Points above
    // or below the block give the first or last title; no titles give -1.
    int tituloEn(double y) const {
        if (titulos.isEmpty())
            return -1;
        const double paso = pasoTitulo();
        const double y0 = (height() - paso * titulos.size()) / 2;
        return std::clamp(int(std::floor((y - y0) / paso)), 0, int(titulos.size()) - 1);
    }

  protected:
    double pasoTitulo() const {
        return std::min(16.0, double(height()) / std::max<qsizetype>(1, titulos.size()));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFont f = font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(color);
        const double paso = pasoTitulo();
        const double y0 = (height() - paso * titulos.size()) / 2;
        for (int i = 0; i < titulos.size(); ++i)
            p.drawText(QRectF(0, y0 + i * paso, width(), paso), Qt::AlignCenter, titulos[i]);
    }
    void mousePressEvent(QMouseEvent* e) override { elegir(e); }
    void mouseMoveEvent(QMouseEvent* e) override { elegir(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }

  private:
    void elegir(QMouseEvent* e) {
        e->accept();
        const int i = tituloEn(e->position().y());
        if (i >= 0 && alElegir_)
            alElegir_(i, titulos[i]);
    }
    std::function<void(int, const QString&)> alElegir_;
};

}  // namespace

double TablaViewDelegate::tableViewHeightForRowAtIndexPath(TablaView& tabla, RutaIndice) {
    return tabla.alturaFila();
}

TablaView::TablaView(QWidget* parent) : ScrollView(parent) {
    setObjectName(QStringLiteral("tablaView"));
    setColorFondoOpaco(fondo_);
    indice_ = new IndiceSecciones(this, [this](int i, const QString& titulo) {
        if (!fuente_)
            return;
        desplazarASeccion(fuente_->tableViewSectionForSectionIndexTitle(*this, titulo, i), false);
    });
    connect(this, &ScrollView::toque, this, &TablaView::alTocar);
}

TablaView::~TablaView() = default;

void TablaView::setColorSeparador(const QColor& c) {
    separador_ = c;
    for (auto& [r, celda] : visibles_)
        celda->setColorSeparador(separador_);
}

void TablaView::setColorFondo(const QColor& c) {
    fondo_ = c;
    setColorFondoOpaco(c);
}

void TablaView::setColorIndice(const QColor& c) {
    static_cast<IndiceSecciones*>(indice_)->color = c;
    indice_->update();
}

void TablaView::recargarDatos() {
    // Cells go back to reserva_ before the source is asked again, so the new rows can reuse them.
    for (auto& [r, celda] : visibles_)
        reciclar(celda);
    visibles_.clear();
    // Hidden at once: the old headers would otherwise stay on screen over the new ones until the
    // event loop deletes them.
    for (auto& [s, cabecera] : cabeceras_) {
        cabecera->hide();
        cabecera->deleteLater();
    }
    cabeceras_.clear();
    if (seleccionada_.valida())
        seleccionada_ = {};

    secciones_.clear();
    double y = 0;
    const int n = fuente_ ? std::max(0, fuente_->numberOfSectionsInTableView(*this)) : 0;
    for (int s = 0; s < n; ++s) {
        // Positions run on from section to section: a header of 20 and two rows of 44 give inicio
        // {20, 64} and fin 108, where the next section begins. Negative heights count as 0, which
        // keeps inicio ascending for the binary searches.
        Seccion sec;
        sec.y = y;
        sec.cabecera =
            delegado_ ? std::max(0.0, delegado_->tableViewHeightForHeaderInSection(*this, s)) : 0.0;
        y += sec.cabecera;
        const int filas = std::max(0, fuente_->tableViewNumberOfRowsInSection(*this, s));
        sec.inicio.reserve(filas);
        sec.alto.reserve(filas);
        for (int f = 0; f < filas; ++f) {
            const double h =
                delegado_ ? delegado_->tableViewHeightForRowAtIndexPath(*this, {s, f}) : alturaFila_;
            sec.inicio.push_back(y);
            sec.alto.push_back(std::max(0.0, h));
            y += sec.alto.back();
        }
        sec.fin = y;
        secciones_.push_back(std::move(sec));
    }

    auto* indice = static_cast<IndiceSecciones*>(indice_);
    indice->titulos = fuente_ ? fuente_->sectionIndexTitlesForTableView(*this) : QStringList{};
    indice->setVisible(!indice->titulos.isEmpty());
    indice->setGeometry(QRect(width() - int(kAnchoIndice), 0, int(kAnchoIndice), height()));
    indice->raise();
    indice->update();

    setTamanoContenido(QSizeF(width(), y));
    const QPointF m = offsetMaximo();
    const QPointF o = offsetContenido();
    if (o.y() > m.y())
        setOffsetContenido({o.x(), m.y()});
    contenidoVisibleCambiado();
}

int TablaView::numeroFilas(int seccion) const {
    return seccion >= 0 && seccion < numeroSecciones() ? int(secciones_[seccion].inicio.size()) : 0;
}

bool TablaView::rutaValida(RutaIndice r) const {
    return r.valida() && r.fila < numeroFilas(r.seccion);
}

QRectF TablaView::rectanguloFila(RutaIndice r) const {
    if (!rutaValida(r))
        return {};
    const Seccion& s = secciones_[r.seccion];
    return QRectF(0, s.inicio[r.fila], width(), s.alto[r.fila]);
}

QRectF TablaView::rectanguloCabecera(int seccion) const {
    if (seccion < 0 || seccion >= numeroSecciones())
        return {};
    return QRectF(0, secciones_[seccion].y, width(), secciones_[seccion].cabecera);
}

RutaIndice TablaView::rutaEnPunto(QPointF p) const {
    if (p.x() < 0 || p.x() >= width())
        return {};
    for (int s = 0; s < numeroSecciones(); ++s) {
        const Seccion& sec = secciones_[s];
        if (p.y() < sec.y || p.y() >= sec.fin || sec.inicio.empty() || p.y() < sec.inicio.front())
            continue;
        // Finds the last row starting at or above the point: with rows of height 44, 0 and 44 the
        // starts are {0, 44, 44}, and y = 50 gives row 2, passing over the empty one.
        const auto it = std::upper_bound(sec.inicio.begin(), sec.inicio.end(), p.y());
        const int f = int(it - sec.inicio.begin()) - 1;
        if (p.y() < sec.inicio[f] + sec.alto[f])
            return {s, f};
    }
    return {};
}

RutaIndice TablaView::rutaDeVista(const QWidget* w) const {
    if (!w || !vistaContenido()->isAncestorOf(w))
        return {};
    return rutaEnPunto(w->mapTo(vistaContenido(), QPoint(0, 0)));
}

CeldaTabla* TablaView::celdaEnRuta(RutaIndice r) const {
    const auto it = visibles_.find(r);
    return it == visibles_.end() ? nullptr : it->second;
}

QWidget* TablaView::cabeceraEnSeccion(int seccion) const {
    const auto it = cabeceras_.find(seccion);
    return it == cabeceras_.end() ? nullptr : it->second;
}

std::vector<RutaIndice> TablaView::rutasVisibles() const {
    std::vector<RutaIndice> r;
    for (const auto& [ruta, c] : visibles_)
        r.push_back(ruta);
    return r;
}

// prestada_ remembers the cell handed out, so contenidoVisibleCambiado can put it back if the
// source returns another one. Null means no cell is waiting under that identifier.
CeldaTabla* TablaView::celdaReutilizable(const QString& identificador) {
    auto it = reserva_.find(identificador);
    if (it == reserva_.end() || it->second.empty())
        return nullptr;
    CeldaTabla* c = it->second.back();
    it->second.pop_back();
    c->prepararParaReutilizar();
    prestada_ = c;
    return c;
}

void TablaView::seleccionarFila(RutaIndice ruta, bool animado, PosicionDesplazamiento posicion) {
    if (CeldaTabla* anterior = celdaEnRuta(seleccionada_))
        anterior->setSelected(false, animado);
    seleccionada_ = rutaValida(ruta) ? ruta : RutaIndice{};
    if (!seleccionada_.valida())
        return;
    // Scrolling comes after seleccionada_ is set and before the cell is looked up, so a cell
    // placed by the scroll comes up selected. A row out of view has no cell and is marked when
    // contenidoVisibleCambiado fetches one for it.
    if (posicion != PosicionDesplazamiento::Ninguna)
        desplazarAFila(seleccionada_, posicion, animado);
    if (CeldaTabla* c = celdaEnRuta(seleccionada_))
        c->setSelected(true, animado);
}

void TablaView::deseleccionarFila(bool animado) {
    if (CeldaTabla* c = celdaEnRuta(seleccionada_))
        c->setSelected(false, animado);
    seleccionada_ = {};
}

void TablaView::desplazarAFila(RutaIndice ruta, PosicionDesplazamiento posicion, bool animado) {
    if (!rutaValida(ruta))
        return;
    const QRectF r = rectanguloFila(ruta);
    // A row shows under its section's header, which stays at the top.
    const double cabecera = secciones_[ruta.seccion].cabecera;
    const double alto = height();
    double y = offsetContenido().y();
    switch (posicion) {
        case PosicionDesplazamiento::Ninguna:
            // The least motion that shows the row: in a height of 400 at offset 0, a row from 500
            // to 544 moves the offset to 144. A row above also needs room for its header.
            if (r.top() - cabecera < y)
                y = r.top() - cabecera;
            else if (r.bottom() > y + alto)
                y = r.bottom() - alto;
            break;
        case PosicionDesplazamiento::Arriba:
            y = r.top() - cabecera;
            break;
        case PosicionDesplazamiento::Centro:
            y = r.center().y() - alto / 2;
            break;
        case PosicionDesplazamiento::Abajo:
            y = r.bottom() - alto;
            break;
    }
    y = std::clamp(y, 0.0, offsetMaximo().y());
    if (y != offsetContenido().y())
        setOffsetContenido({offsetContenido().x(), y}, animado);
}

void TablaView::desplazarASeccion(int seccion, bool animado) {
    if (seccion < 0 || seccion >= numeroSecciones())
        return;
    const double y = std::clamp(secciones_[seccion].y, 0.0, offsetMaximo().y());
    setOffsetContenido({offsetContenido().x(), y}, animado);
}

void TablaView::alTocar(QPointF p) {
    // A header lies over the rows it has scrolled onto; a tap on it selects nothing.
    for (const auto& [s, h] : cabeceras_)
        if (h->geometry().contains(p.toPoint()))
            return;
    const RutaIndice r = rutaEnPunto(p);
    if (!r.valida())
        return;
    // Selected before the delegate is told, so it can already read or change the selection. A tap
    // on the selected row is reported again.
    seleccionarFila(r, false, PosicionDesplazamiento::Ninguna);
    if (delegado_)
        delegado_->tableViewDidSelectRowAtIndexPath(*this, r);
}

void TablaView::contenidoVisibleCambiado() {
    // The work below calls the source, the delegate and the cells, which may cause this method to
    // be called again; such calls are dropped. Each path must reach the end, where the flag is
    // lowered, or the table stops laying out.
    if (colocando_)
        return;
    colocando_ = true;
    const double arriba = offsetContenido().y();
    const double abajo = arriba + height();

    // Rows in view.
    std::vector<RutaIndice> necesarias;
    if (height() > 0) {
        for (int s = 0; s < numeroSecciones(); ++s) {
            const Seccion& sec = secciones_[s];
            if (sec.fin <= arriba || sec.y >= abajo || sec.inicio.empty())
                continue;
            // Starts at the last row beginning at or above the top edge: with rows of 44 from 0,
            // offset 100 and height 200, that is row 2 at 88, and the loop runs through row 6 at
            // 264. The max covers a section whose first row starts below the edge.
            auto it = std::upper_bound(sec.inicio.begin(), sec.inicio.end(), arriba);
            int f = std::max(0, int(it - sec.inicio.begin()) - 1);
            for (; f < int(sec.inicio.size()) && sec.inicio[f] < abajo; ++f)
                if (sec.inicio[f] + sec.alto[f] > arriba && sec.alto[f] > 0)
                    necesarias.push_back({s, f});
        }
    }
    // Cells leaving go to reserva_ before new ones are asked for, so one scrolled out at one edge
    // can serve the other. necesarias was filled in section and row order, as binary_search needs.
    for (auto it = visibles_.begin(); it != visibles_.end();) {
        if (!std::binary_search(necesarias.begin(), necesarias.end(), it->first)) {
            reciclar(it->second);
            it = visibles_.erase(it);
        } else {
            ++it;
        }
    }
    for (const RutaIndice& r : necesarias) {
        CeldaTabla* c = celdaEnRuta(r);
        if (!c && fuente_) {
            prestada_ = nullptr;
            c = fuente_->tableViewCellForRowAtIndexPath(*this, r);
            // The source took a cell from reserva_ but returned another or none; without this the
            // borrowed one would be in neither place.
            if (prestada_ && prestada_ != c)
                reserva_[prestada_->identificadorReutilizacion()].push_back(prestada_);
            prestada_ = nullptr;
            if (!c)
                continue;
            // setParent hides the cell, so show must follow. A reused cell may carry an old
            // separator colour, and reciclar cleared its selection, so both are set anew.
            c->setParent(vistaContenido());
            c->setColorSeparador(separador_);
            c->setSelected(r == seleccionada_, false);
            c->show();
            visibles_[r] = c;
        }
        if (c) {
            const QRect g = rectanguloFila(r).toRect();
            if (c->geometry() != g)
                c->setGeometry(g);
        }
    }

    // Headers of the sections in view, each held at the top while its section scrolls under it and
    // pushed up by the next one.
    for (auto it = cabeceras_.begin(); it != cabeceras_.end();) {
        const int s = it->first;
        const bool visible = s < numeroSecciones() && secciones_[s].cabecera > 0 &&
                             secciones_[s].fin > arriba && secciones_[s].y < abajo;
        if (!visible) {
            it->second->deleteLater();
            it->second->hide();
            it = cabeceras_.erase(it);
        } else {
            ++it;
        }
    }
    for (int s = 0; s < numeroSecciones() && delegado_; ++s) {
        const Seccion& sec = secciones_[s];
        if (sec.cabecera <= 0 || sec.fin <= arriba || sec.y >= abajo)
            continue;
        QWidget* h = cabeceraEnSeccion(s);
        if (!h) {
            h = delegado_->tableViewViewForHeaderInSection(*this, s);
            if (!h)
                continue;
            h->setParent(vistaContenido());
            h->show();
            cabeceras_[s] = h;
        }
        // For a section from 100 to 300 with a header of 20, offset 50 puts it at 100, offset 150
        // at 150, and offset 290 at 280, so 10 pixels are already out of view.
        const double y = std::clamp(arriba, sec.y, std::max(sec.y, sec.fin - sec.cabecera));
        h->setGeometry(QRectF(0, y, width(), sec.cabecera).toRect());
        h->raise();
    }
    colocando_ = false;
}

// The content keeps its height: row heights are not asked for again, so heights that depend on the
// width need recargarDatos.
void TablaView::resizeEvent(QResizeEvent* e) {
    ScrollView::resizeEvent(e);
    indice_->setGeometry(QRect(width() - int(kAnchoIndice), 0, int(kAnchoIndice), height()));
    indice_->raise();
    // Row rectangles follow the width.
    setTamanoContenido(QSizeF(width(), tamanoContenido().height()));
}

// The caller takes the cell out of visibles_. A cell with no identifier is not kept, nor is one
// that finds 16 already waiting under its own; deleteLater lets a cell still handling an event
// finish first.
void TablaView::reciclar(CeldaTabla* c) {
    c->hide();
    c->setSelected(false, false);
    auto& lista = reserva_[c->identificadorReutilizacion()];
    if (c->identificadorReutilizacion().isEmpty() || lista.size() >= kReservaMaximaPorIdentificador)
        c->deleteLater();
    else
        lista.push_back(c);
}

}  // namespace ui
