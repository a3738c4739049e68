/*
 * Keeps a horizontal scroller resting on page multiples, with page i at offset i times the page
 * width. Program moves go through irAPagina, which reports the page at once; user scrolls end in
 * alDetenerse, which snaps to the nearest page and then reports it. Two flags keep a program move
 * from being reported twice, and a change of size or page setup realigns a resting view without a
 * signal.
 */
#include "plataforma/ui/PaginadorView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

PaginadorView::PaginadorView(QWidget* parent) : ScrollView(parent) {
    setObjectName(QStringLiteral("paginador"));
    connect(this, &ScrollView::desplazamientoTerminado, this, &PaginadorView::alDetenerse);
    connect(this, &ScrollView::toque, this, [this](QPointF p) {
        const int i = paginaEnPunto(p);
        if (i >= 0)
            emit paginaPulsada(i);
    });
}

void PaginadorView::setNumeroPaginas(int n) {
    numero_ = std::max(0, n);
    // Fewer pages pull the current one back to the last; with none it is 0.
    actual_ = std::clamp(actual_, 0, std::max(0, numero_ - 1));
    actualizarContenido();
}

void PaginadorView::setAnchoPagina(double ancho) {
    ancho_ = std::max(0.0, ancho);
    actualizarContenido();
}

double PaginadorView::anchoPagina() const {
    // At least 1, so dividing by it is always defined, even before the view has a width.
    return ancho_ > 0 ? ancho_ : std::max(1, width());
}

void PaginadorView::setCentrarPaginas(bool si) {
    centrar_ = si;
    actualizarContenido();
}

double PaginadorView::margen() const {
    // The same margin at both ends lets the plain offset centre a page: in a view of 300 with
    // pages of 100 it is 100, so page 2 starts at 300 and, at offset 200, shows from 100 to 200.
    return centrar_ ? std::max(0.0, (width() - anchoPagina()) / 2) : 0.0;
}

void PaginadorView::irAPagina(int pagina, bool animado) {
    if (numero_ == 0)
        return;
    actual_ = std::clamp(pagina, 0, numero_ - 1);
    // Stopping a drag on the way is no rest of the user's.
    ignorar_ = true;
    setOffsetContenido({actual_ * anchoPagina(), 0}, animado);
    ignorar_ = false;
    // Set after the call, so an end signalled during it does not use up the flag meant for the end
    // of this animation.
    moviendoPrograma_ = animado;
    emit paginaCambiada(actual_);
}

QRectF PaginadorView::marcoPagina(int pagina) const {
    if (pagina < 0 || pagina >= numero_)
        return {};
    return QRectF(margen() + pagina * anchoPagina(), 0, anchoPagina(), height());
}

int PaginadorView::paginaEnPunto(QPointF p) const {
    const double x = p.x() - margen();
    // Tested before the cast, which would turn a point just inside the left margin into page 0.
    if (x < 0 || numero_ == 0)
        return -1;
    const int i = int(x / anchoPagina());
    return i < numero_ ? i : -1;
}

void PaginadorView::resizeEvent(QResizeEvent* e) {
    ScrollView::resizeEvent(e);
    actualizarContenido();
}

void PaginadorView::actualizarContenido() {
    const double w = anchoPagina();
    setTamanoContenido(QSizeF(2 * margen() + numero_ * w, height()));
    setPaso(QSizeF(w, 0));
    // The page at rest stays at rest when the width changes.
    if (!desplazando())
        setOffsetContenido({actual_ * w, 0});
}

void PaginadorView::alDetenerse() {
    if (ignorar_)
        return;
    if (std::exchange(moviendoPrograma_, false))
        return;  // reported when the program asked for it
    if (numero_ == 0)
        return;
    // Rounds to the nearest page: offset 260 with pages of 100 gives page 3. The clamp covers
    // offsets past either end.
    const int pagina = std::clamp(int(std::lround(offsetContenido().x() / anchoPagina())), 0, numero_ - 1);
    const double destino = pagina * anchoPagina();
    actual_ = pagina;
    if (std::abs(offsetContenido().x() - destino) > 0.5)
        setOffsetContenido({destino, 0});
    emit paginaCambiada(actual_);
}

}  // namespace ui
