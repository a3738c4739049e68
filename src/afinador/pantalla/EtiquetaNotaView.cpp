#include "afinador/pantalla/EtiquetaNotaView.h"

#include <QFontMetricsF>
#include <QPainter>

namespace afinador::pantalla {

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

// The line is centred on the name's own height, as a label centres a line of text; the lowered
// octave may reach below it.
double EtiquetaNotaView::lineaBaseNombre() const {
    if (!esNota_)
        return 0.0;
    const QFontMetricsF m(fuenteNombre_);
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
    const double anchoNombre = QFontMetricsF(fuenteNombre_).horizontalAdvance(nombre_);
    const double anchoOctava = QFontMetricsF(fuenteOctava_).horizontalAdvance(octava_);
    const double x = (width() - anchoNombre - anchoOctava) / 2.0;
    const double base = lineaBaseNombre();
    p.setFont(fuenteNombre_);
    p.drawText(QPointF(x, base), nombre_);
    p.setFont(fuenteOctava_);
    p.drawText(QPointF(x + anchoNombre, base + bajada_), octava_);
}

}  // namespace afinador::pantalla
