#pragma once

// Reference pictures: a view rendered at scale 2 is compared with a PNG kept beside the tests, within
// a tolerance (a channel may differ by 8, and at most 0.5 % of the pixels may differ more). On a
// mismatch the actual picture and a difference picture are written to the working folder. Setting
// DQ_REGENERAR_REFERENCIAS=1 writes the references instead: do that on purpose only, and look at
// every picture it writes before committing it.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace comun::referencias {

inline QImage renderizar(QWidget& w, QColor fondo = Qt::white, double escala = 2) {
    QImage img(w.size() * escala, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(escala);
    img.fill(fondo);
    // The view's own picture over the given background, not the window colour of a top-level widget.
    w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

inline ::testing::AssertionResult comparar(const QImage& actual, const QString& carpeta,
                                           const QString& nombre) {
    const QString ruta = carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png");
    if (qEnvironmentVariableIntValue("DQ_REGENERAR_REFERENCIAS") == 1) {
        QDir().mkpath(carpeta);
        if (!actual.save(ruta))
            return ::testing::AssertionFailure() << "cannot write " << ruta.toStdString();
        return ::testing::AssertionSuccess();
    }
    QImage esperada(ruta);
    if (esperada.isNull())
        return ::testing::AssertionFailure() << "no reference picture " << ruta.toStdString();
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = esperada.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != e.size())
        return ::testing::AssertionFailure()
               << nombre.toStdString() << ": size " << a.width() << "x" << a.height() << ", reference "
               << e.width() << "x" << e.height();
    QImage dif(a.size(), QImage::Format_ARGB32);
    dif.fill(Qt::white);
    long distintos = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = e.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (d > 8) {
                ++distintos;
                dif.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    const double limite = 0.005 * a.width() * a.height();
    if (distintos > limite) {
        actual.save(nombre + QStringLiteral("_actual.png"));
        dif.save(nombre + QStringLiteral("_diferencia.png"));
        return ::testing::AssertionFailure()
               << nombre.toStdString() << ": " << distintos << " pixels differ (at most "
               << static_cast<long>(limite) << "); actual and difference written to the working folder";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace comun::referencias
