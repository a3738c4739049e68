/*
 * Fills text with a vertical gradient by drawing it opaque into an off-screen image and then
 * recolouring the drawn pixels. The setters store state and request a repaint; painting turns that
 * state, the size, the scale and the pressed flag into a key for a picture cache shared by all
 * instances. A subclass that overrides dibujarMascara must also return its own claseMascara, or
 * its pictures would share keys with plain text ones.
 */
#include "vistas/botones/BotonCircularMiniView.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

#include "plataforma/ui/Fuentes.h"
#include "vistas/botones/EstiloBotones.h"
#include "vistas/internal/CacheImagenes.h"

namespace vistas {

using namespace estiloBotones;

BotonCircularMiniView::BotonCircularMiniView(QWidget* padre) : BotonDibujado(padre) {
    // The colour members start out invalid, so entry 0 gives them values before the first paint.
    cambiarEstilo(0);
}

QColor BotonCircularMiniView::colorSuperior(int indice) {
    if (indice < 0 || indice > 11)
        return {};
    const auto& c = kPaletaCircular[indice];
    return QColor::fromRgbF(static_cast<float>(c[0] / 255), static_cast<float>(c[1] / 255),
                            static_cast<float>(c[2] / 255));
}

QColor BotonCircularMiniView::colorInferior(int indice) {
    if (indice < 0 || indice > 11)
        return {};
    const auto& c = kPaletaCircular[indice];
    const double f = kFactorColorInferior / 255;
    return QColor::fromRgbF(static_cast<float>(c[0] * f), static_cast<float>(c[1] * f),
                            static_cast<float>(c[2] * f));
}

void BotonCircularMiniView::setTexto(const QString& t) {
    texto_ = t;
    // The text is kept apart from QAbstractButton::text(), so assistive tools get it through the
    // accessible name.
    setAccessibleName(t);
    update();
}

void BotonCircularMiniView::setSizeTexto(double s) {
    sizeTexto_ = s;
    update();
}

void BotonCircularMiniView::cambiarEstilo(int indice) {
    if (indice < 0 || indice > 11)
        return;
    estilo_ = indice;
    topColor_ = colorSuperior(indice);
    bottomColor_ = borderColor_ = colorInferior(indice);
    innerGlow_ = QColor(255, 255, 255, qRound(255 * kOpacidadBrillo));
    update();
}

void BotonCircularMiniView::dibujarMascara(QPainter& p) const {
    if (texto_.isEmpty())
        return;
    p.setFont(ui::Fuentes::fuente(QLatin1String(kFuenteCircular), sizeTexto_));
    // Black only supplies opacity here; the gradient later replaces the colour.
    p.setPen(Qt::black);
    p.drawText(QRectF(rect()), Qt::AlignCenter, texto_);
}

void BotonCircularMiniView::pintarContenido(QPainter& p) const {
    static internal::CacheImagenes cache;
    const double escala = internal::escalaDe(p);
    // Size in device pixels, at least 1 x 1 so that a button without area still gives an image
    // that can be painted on.
    const QSize px(std::max(1, static_cast<int>(std::lround(width() * escala))),
                   std::max(1, static_cast<int>(std::lround(height() * escala))));
    const bool invertido = isDown();
    // Every input of the picture is in its key: shape kind, text, size, scale, colours, direction.
    const QString clave =
        claseMascara() + QLatin1Char('|') + texto_ + QLatin1Char('|') + QString::number(sizeTexto_) +
        QLatin1Char('|') + QString::number(px.width()) + QLatin1Char('x') + QString::number(px.height()) +
        QLatin1Char('@') + QString::number(escala) + QLatin1Char('|') + topColor_.name(QColor::HexArgb) +
        bottomColor_.name(QColor::HexArgb) + (invertido ? QLatin1Char('v') : QLatin1Char('n'));
    // Whatever the lambda reads must also be in the key, or a picture could be reused for a state
    // it does not show.
    const QPixmap imagen = cache.obtener(clave, [&] {
        QImage img(px, QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, the painter works in the button's coordinates, so the mask and
        // gradient need no scaling.
        img.setDevicePixelRatio(escala);
        img.fill(Qt::transparent);
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing);
        q.setRenderHint(QPainter::TextAntialiasing);
        dibujarMascara(q);
        // The drawing becomes a mask: only where it was opaque does the gradient show.
        QLinearGradient g(QPointF(width() / 2.0, 0), QPointF(width() / 2.0, height()));
        g.setColorAt(0, invertido ? bottomColor_ : topColor_);
        g.setColorAt(1, invertido ? topColor_ : bottomColor_);
        // SourceIn multiplies the gradient by the alpha already there: empty pixels stay empty,
        // and a half-covered edge pixel gets the gradient at half strength, which keeps edges
        // smooth.
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        q.fillRect(QRectF(rect()), g);
        return img;
    });
    // The target comes from the rounded pixel size, not width(), to avoid stretching: 33 units at
    // scale 1.5 make 50 pixels, drawn 33.33 units wide.
    p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(imagen.size()) / escala), imagen, QRectF(imagen.rect()));
}

}  // namespace vistas
