/*
 * Turns a lesson's figures into one finished picture and writes such pictures to disk. The shared
 * painter draws each figure at its own size, and the result is copied onto the gradient, top to
 * bottom.
 */
#include "contenidoLecciones/PintorLaminas.h"

#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>

#include <numeric>

namespace contenidoLecciones {

QImage pintarLamina(const Lamina& lamina, PintorFiguras& pintor, QString& error) {
    QImage imagen(kTamanoLamina, QImage::Format_RGB32);
    QPainter p(&imagen);
    QLinearGradient fondo(0, 0, 0, imagen.height());
    fondo.setColorAt(0, QColor(62, 62, 68));
    fondo.setColorAt(1, QColor(36, 36, 40));
    p.fillRect(imagen.rect(), fondo);
    const double margen = 24;
    const double total = std::accumulate(lamina.figuras.begin(), lamina.figuras.end(), 0.0,
                                         [](double s, const Figura& f) { return s + f.alto; });
    const double alto = imagen.height() - 2 * margen;
    double y = margen;
    for (const Figura& f : lamina.figuras) {
        // With two figures of alto 1 and 2, the usable 492 pixels split into 164 and 328, and the
        // first is drawn 912 by 156. The cast drops fractions, so the stack can end slightly short
        // of the margin.
        const int h = static_cast<int>(alto * f.alto / total);
        const QSize tamano(imagen.width() - static_cast<int>(2 * margen), h - 8);
        const QImage figura = pintor.pintar(f, tamano, 2.0, false);
        if (!pintor.error().isEmpty()) {
            // One figure that cannot be drawn abandons the whole picture: the caller gets a null
            // image.
            error = lamina.id + QStringLiteral(": ") + pintor.error();
            return {};
        }
        p.drawImage(QPointF(margen, y + 4), figura);
        y += h;
    }
    return imagen;
}

bool guardarJpeg(const QImage& imagen, const QString& ruta, QString& error) {
    QImageWriter escritor(ruta, "jpeg");
    escritor.setQuality(90);
    if (!escritor.write(imagen)) {
        error = ruta + QStringLiteral(": ") + escritor.errorString();
        return false;
    }
    return true;
}

}  // namespace contenidoLecciones
