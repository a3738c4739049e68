/*
 * Draws a tuning's note names and octaves as one run in two fonts, which a plain QLabel text
 * cannot do. setCuerdas stores the strings and fonts that both measuring and painting read, and
 * paintEvent replaces the label's own drawing, shrinking the run when its natural width exceeds
 * the label's.
 */
#include "aplicacion/EtiquetaNotasAfinacion.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace aplicacion {

namespace {

const QString kSeparacion = QStringLiteral("  ");

// Both fonts need a size set in pixels, since pixelSize() is -1 for one set in points. The floor
// of 1 keeps the size valid for setPixelSize at tiny scales.
QFont escalada(QFont f, double escala) {
    f.setPixelSize(std::max(1, qRound(f.pixelSize() * escala)));
    return f;
}

}  // namespace

EtiquetaNotasAfinacion::EtiquetaNotasAfinacion(QWidget* padre) : QLabel(padre) {
    setTextFormat(Qt::PlainText);
}

void EtiquetaNotasAfinacion::setCuerdas(std::vector<Cuerda> cuerdas, const QFont& fuenteNombre,
                                        const QFont& fuenteOctava, double bajada) {
    cuerdas_ = std::move(cuerdas);
    fuenteNombre_ = fuenteNombre;
    fuenteOctava_ = fuenteOctava;
    bajada_ = bajada;
    QString plano;
    for (const Cuerda& c : cuerdas_)
        plano += c.nombre + QString::number(c.octava) + kSeparacion;
    setFont(fuenteNombre);
    setText(plano);
    // A change of drop alone alters neither font nor text, so the repaint is requested explicitly.
    update();
}

double EtiquetaNotasAfinacion::anchoNatural() const {
    const QFontMetricsF n(fuenteNombre_), o(fuenteOctava_);
    double ancho = 0;
    for (const Cuerda& c : cuerdas_)
        ancho += n.horizontalAdvance(c.nombre) + o.horizontalAdvance(QString::number(c.octava) + kSeparacion);
    return ancho;
}

double EtiquetaNotasAfinacion::escalaAjuste() const {
    const double natural = anchoNatural();
    // A natural width of 200 in a label 150 wide gives 0.75, turning sizes 12 and 8 into 9 and 6.
    // An empty run measures 0 and keeps scale 1, avoiding a division by zero.
    return natural > width() && natural > 0 ? width() / natural : 1.0;
}

void EtiquetaNotasAfinacion::paintEvent(QPaintEvent*) {
    if (cuerdas_.empty())
        return;
    QPainter p(this);
    if (autoFillBackground())
        p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    // The run is laid out at its own size and scaled as a whole, so names and octaves keep their
    // proportions and the octaves their drop when it has to shrink.
    const double escala = escalaAjuste();
    const QFont nombre = escalada(fuenteNombre_, escala), octava = escalada(fuenteOctava_, escala);
    const QFontMetricsF mn(nombre), mo(octava);
    // Measured again with the scaled fonts, because rounding to whole pixels can make the width
    // differ from natural width times scale.
    double ancho = 0;
    for (const Cuerda& c : cuerdas_)
        ancho +=
            mn.horizontalAdvance(c.nombre) + mo.horizontalAdvance(QString::number(c.octava) + kSeparacion);
    double x = 0;
    // The width includes the two blanks after the last string, so right-aligned notes end that far
    // short of the edge.
    if (alignment() & Qt::AlignRight)
        x = width() - ancho;
    else if (alignment() & Qt::AlignHCenter)
        x = (width() - ancho) / 2;
    // Centres the name's ascent and descent in the height: 21 high with ascent 11 and descent 3
    // puts the baseline at 14.5.
    const double base = (height() + mn.ascent() - mn.descent()) / 2;
    for (const Cuerda& c : cuerdas_) {
        p.setFont(nombre);
        p.drawText(QPointF(x, base), c.nombre);
        x += mn.horizontalAdvance(c.nombre);
        p.setFont(octava);
        const QString o = QString::number(c.octava);
        p.drawText(QPointF(x, base + bajada_ * escala), o);
        x += mo.horizontalAdvance(o + kSeparacion);
    }
}

}  // namespace aplicacion
