/*
 * Draws either a two-part note or a wrapped line of text in the same area. The mostrar methods and
 * limpiar store what is wanted and ask for a repaint, and esNota_ tells the painting and the
 * measuring which of the two is held. Scale and baselines are worked out from the current size at
 * each call, so a resize needs no stored value refreshed.
 */
#include "afinador/pantalla/EtiquetaNotaView.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace afinador::pantalla {

namespace {

// The share of the view's width a note may take: a long name is drawn smaller to keep clear of
// the view's edges, which on a phone are the window's.
constexpr double kAnchoUtil = 0.9;

// Rounds down so the shrunk text cannot outgrow its share, but never below 1, as Qt takes no pixel
// size of 0. A 41 pixel font at 0.75 gives 30.75 and so 30. A font set in points reports a pixel
// size of -1 and is returned unchanged.
QFont aEscala(QFont f, double escala) {
    if (escala < 1 && f.pixelSize() > 0)
        f.setPixelSize(std::max(1, static_cast<int>(std::floor(f.pixelSize() * escala))));
    return f;
}

}  // namespace

EtiquetaNotaView::EtiquetaNotaView(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EtiquetaNotaView::mostrarNota(const QString& nombre, const QFont& fuenteNombre, int octava,
                                   const QFont& fuenteOctava, double bajadaOctava, const QColor& color) {
    esNota_ = true;
    nombre_ = nombre;
    octava_ = QStringLiteral(" %1").arg(octava);
    texto_.clear();
    fuenteNombre_ = fuenteNombre;
    fuenteOctava_ = fuenteOctava;
    bajada_ = bajadaOctava;
    color_ = color;
    update();
}

void EtiquetaNotaView::mostrarTexto(const QString& texto, const QFont& fuente, const QColor& color) {
    esNota_ = false;
    nombre_.clear();
    octava_.clear();
    texto_ = texto;
    fuenteTexto_ = fuente;
    color_ = color;
    update();
}

void EtiquetaNotaView::limpiar() {
    // An already empty view is left alone, which spares a repaint.
    if (!esNota_ && texto_.isEmpty())
        return;
    esNota_ = false;
    nombre_.clear();
    octava_.clear();
    texto_.clear();
    update();
}

QString EtiquetaNotaView::texto() const {
    return esNota_ ? nombre_ + octava_ : texto_;
}

double EtiquetaNotaView::escala() const {
    if (!esNota_)
        return 1.0;
    // Measured with the full-size fonts: measuring the shrunk ones would make the scale depend on
    // itself.
    const double ancho = QFontMetricsF(fuenteNombre_).horizontalAdvance(nombre_) +
                         QFontMetricsF(fuenteOctava_).horizontalAdvance(octava_);
    const double cabe = width() * kAnchoUtil;
    // In a view 200 wide 180 can be used, so a note 240 wide gets 180 / 240 = 0.75. A narrower one
    // stays at 1 and is never enlarged.
    return ancho > cabe && ancho > 0 ? cabe / ancho : 1.0;
}

double EtiquetaNotaView::lineaBaseOctava() const {
    return lineaBaseNombre() + (esNota_ ? bajada_ * escala() : 0.0);
}

// The line is centred on the name's own height, as a label centres a line of text; the lowered
// octave may reach below it.
double EtiquetaNotaView::lineaBaseNombre() const {
    if (!esNota_)
        return 0.0;
    const QFontMetricsF m(aEscala(fuenteNombre_, escala()));
    // With a height of 100, ascent 30 and descent 10, the line starts at 30 and its baseline falls
    // at 60.
    return (height() - (m.ascent() + m.descent())) / 2.0 + m.ascent();
}

void EtiquetaNotaView::paintEvent(QPaintEvent*) {
    if (!esNota_ && texto_.isEmpty())
        return;
    QPainter p(this);
    p.setPen(color_);
    if (!esNota_) {
        p.setFont(fuenteTexto_);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, texto_);
        return;
    }
    const double e = escala();
    const QFont nombre = aEscala(fuenteNombre_, e);
    const QFont octava = aEscala(fuenteOctava_, e);
    const double anchoNombre = QFontMetricsF(nombre).horizontalAdvance(nombre_);
    const double anchoOctava = QFontMetricsF(octava).horizontalAdvance(octava_);
    // Name and octave are centred as one piece, using the widths of the fonts really drawn.
    const double x = (width() - anchoNombre - anchoOctava) / 2.0;
    const double base = lineaBaseNombre();
    p.setFont(nombre);
    p.drawText(QPointF(x, base), nombre_);
    p.setFont(octava);
    p.drawText(QPointF(x + anchoNombre, lineaBaseOctava()), octava_);
}

}  // namespace afinador::pantalla
