/*
 * Shows a softened, darkened copy of its parent widget. The constructor passes a grab of the
 * parent through difuminar and keeps the small result in imagen_, which paintEvent stretches over
 * the current rect. A resize caught by the event filter therefore changes only the geometry and
 * needs no new blur.
 */
#include "acordes/internal/FondoBlur.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace acordes {

namespace {

constexpr int kRadio = 2;
constexpr double kOpacidad = 0.9;

// One horizontal then vertical running-average pass over 32-bit pixels.
void cajaHorizontal(QImage& img) {
    const int w = img.width(), h = img.height();
    std::vector<QRgb> fila(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        auto* p = reinterpret_cast<QRgb*>(img.scanLine(y));
        // The averages must read the untouched row, because p is overwritten from left to right.
        std::copy(p, p + w, fila.begin());
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int k = std::max(0, x - kRadio); k <= std::min(w - 1, x + kRadio); ++k, ++n) {
                r += qRed(fila[static_cast<std::size_t>(k)]);
                g += qGreen(fila[static_cast<std::size_t>(k)]);
                b += qBlue(fila[static_cast<std::size_t>(k)]);
            }
            p[x] = qRgb(r / n, g / n, b / n);
        }
    }
}

QImage transpuesta(const QImage& img) {
    QImage t(img.height(), img.width(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            t.setPixel(y, x, img.pixel(x, y));
    return t;
}

}  // namespace

QImage FondoBlur::difuminar(const QImage& imagen) {
    if (imagen.isNull())
        return imagen;
    // The minimum of 1 keeps a side under four pixels from shrinking to nothing: 3 / 4 is 0 in
    // integers.
    QImage a = imagen.convertToFormat(QImage::Format_RGB32)
                   .scaled(std::max(1, imagen.width() / 4), std::max(1, imagen.height() / 4),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int i = 0; i < 3; ++i) {
        cajaHorizontal(a);
        // The box runs along rows only, so turning the image gives the vertical pass and the
        // second turn restores its orientation.
        a = transpuesta(a);
        cajaHorizontal(a);
        a = transpuesta(a);
    }
    return a;
}

FondoBlur::FondoBlur(QWidget* pantalla) : QWidget(pantalla) {
    setObjectName(QStringLiteral("fondoBlur"));
    // Grabbed before this widget is shown, so it does not appear in its own picture.
    imagen_ = difuminar(pantalla->grab().toImage());
    setGeometry(pantalla->rect());
    pantalla->installEventFilter(this);
}

bool FondoBlur::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == parentWidget() && e->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(objeto, e);
}

void FondoBlur::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), imagen_);
    // The alpha is 255 * 0.9 * 0.6 = 137.7, cut to 137.
    p.fillRect(rect(), QColor(0, 0, 0, static_cast<int>(255 * kOpacidad * 0.6)));
}

}  // namespace acordes
