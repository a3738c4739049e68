/*
 * Grabs the parent widget into an image, blurs a reduced copy with running-sum box filters and
 * paints the result under a translucent tint. The constructor and the parent's resize events, seen
 * through an event filter, both lead to capturar, which stores the blurred picture; paintEvent
 * just draws what is stored. The flag capturando_ keeps one grab from starting another.
 */
#include "plataforma/ui/BlurView.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

namespace {

// One pass of a running-sum box filter along rows (horizontal) or columns, premultiplied ARGB.
void pasada(QImage& img, int r, bool horizontal) {
    const int w = img.width(), h = img.height();
    const int largo = horizontal ? w : h, lineas = horizontal ? h : w;
    std::vector<QRgb> copia(largo);
    for (int l = 0; l < lineas; ++l) {
        auto pixel = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(img.scanLine(l))[i]
                              : reinterpret_cast<QRgb*>(img.scanLine(i))[l];
        };
        // The line is copied first because the loop below overwrites pixels whose old values the
        // window still has to subtract.
        for (int i = 0; i < largo; ++i)
            copia[i] = pixel(i);
        int sa = 0, sr = 0, sg = 0, sb = 0;
        auto sumar = [&](int i, int signo) {
            // Positions past either end repeat the edge pixel, so the window holds 2r + 1 samples
            // everywhere and the borders do not fade out.
            const QRgb c = copia[std::clamp(i, 0, largo - 1)];
            sa += signo * qAlpha(c), sr += signo * qRed(c), sg += signo * qGreen(c), sb += signo * qBlue(c);
        };
        for (int i = -r; i <= r; ++i)
            sumar(i, 1);
        const int n = 2 * r + 1;
        // The sums slide instead of being rebuilt, so the cost per pixel does not depend on r.
        // With r = 4, pixel 0 averages positions -4 to 4; adding 5 and removing -4 leaves -3 to 5
        // for pixel 1.
        for (int i = 0; i < largo; ++i) {
            pixel(i) = qRgba(sr / n, sg / n, sb / n, sa / n);
            sumar(i + r + 1, 1);
            sumar(i - r, -1);
        }
    }
}

}  // namespace

BlurView::BlurView(Estilo estilo, QWidget* padre, QWidget* encima) : QWidget(padre), estilo_(estilo) {
    setObjectName(QStringLiteral("fondoBlur"));
    if (padre) {
        setGeometry(padre->rect());
        padre->installEventFilter(this);
        if (encima && encima->parentWidget() == padre)
            stackUnder(encima);
        else
            raise();
    }
    // Comes before show() because capturar puts back the visibility it finds, and a new widget is
    // still hidden.
    capturar();
    show();
}

void BlurView::setOpacidad(double a) {
    opacidad_ = std::clamp(a, 0.0, 1.0);
    update();
}

void BlurView::capturar() {
    // Grabbing a hidden parent first hands it its pending resize, which would ask for a picture again.
    if (capturando_)
        return;
    QWidget* padre = parentWidget();
    // Without an area there is nothing to grab; the null image makes paintEvent draw the tint
    // alone.
    if (!padre || padre->width() <= 0 || padre->height() <= 0) {
        imagen_ = QImage();
        return;
    }
    setGeometry(padre->rect());
    const bool visible = isVisible();
    // The picture must not hold the blur itself.
    setVisible(false);
    capturando_ = true;
    QImage debajo = padre->grab(rect()).toImage();
    capturando_ = false;
    setVisible(visible);
    imagen_ = desenfocar(debajo, kRadio);
    update();
}

QImage BlurView::desenfocar(const QImage& origen, double radio) {
    if (origen.isNull())
        return {};
    const QSize tamano = origen.size();
    // A quarter of the size, three box passes each way (close to a Gaussian), then back up.
    const double factor = 0.25;
    // The lower bound of 1 keeps a side shorter than 4 pixels from shrinking to 0, which would
    // give a null image.
    QImage chica =
        origen.convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(std::max(1, int(tamano.width() * factor)), std::max(1, int(tamano.height() * factor)),
                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Half the radius lies on each side: 30 * 0.25 / 2 = 3.75 rounds to 4, a window of 9 reduced
    // pixels or about 36 full-size ones.
    const int r = std::max(1, int(std::lround(radio * factor / 2)));
    for (int i = 0; i < 3; ++i) {
        pasada(chica, r, true);
        pasada(chica, r, false);
    }
    QImage r2 = chica.scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    r2.setDevicePixelRatio(origen.devicePixelRatio());
    return r2;
}

QColor BlurView::tinte(Estilo e) {
    return e == Estilo::Oscuro ? QColor(17, 17, 17, 185) : QColor(245, 245, 245, 150);
}

void BlurView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setOpacity(opacidad_);
    if (!imagen_.isNull())
        p.drawImage(rect(), imagen_);
    p.fillRect(rect(), tinte(estilo_));
}

bool BlurView::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == parentWidget() && e->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        capturar();
    }
    return QWidget::eventFilter(objeto, e);
}

}  // namespace ui
