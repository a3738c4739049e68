/*
 * Draws the bitmaps a staff is assembled from: clef, note head, short line, staff lines and texts.
 * Each function opens a ContextoImagen of the final size, scales its painter by k and then draws
 * in unscaled coordinates, so shapes and constants need no adjustment. The shapes come from
 * FigurasPentagrama. texto alone keeps its results, in a cache shared by its callers.
 */
#include "vistas/notacion/ImagenesPentagrama.h"

#include <QFontMetricsF>
#include <QHash>

#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/notacion/ContextoImagen.h"
#include "vistas/notacion/EstiloPentagrama.h"
#include "vistas/notacion/FigurasPentagrama.h"

namespace vistas {

using namespace estiloPentagrama;

QPixmap ImagenesPentagrama::clave(double k) {
    ContextoImagen ci(QSizeF(kAnchoClave * k, kAltoClave * k));
    QPainter& p = ci.pintor();
    // The picture's size is already multiplied by k, so the painter needs the same factor;
    // otherwise the clef would keep its full size inside a smaller or larger picture.
    p.scale(k, k);
    p.setPen(Qt::NoPen);
    p.setBrush(kColorLinea);
    p.drawPath(FigurasPentagrama::claveDeSol());
    return ci.terminar();
}

QPixmap ImagenesPentagrama::cabeza(double k) {
    ContextoImagen ci(QSizeF(kLadoCabeza * k, kLadoCabeza * k));
    QPainter& p = ci.pintor();
    p.scale(k, k);
    p.setPen(Qt::NoPen);
    p.setBrush(kColorNota);
    p.drawPath(FigurasPentagrama::cabezaNota());
    return ci.terminar();
}

QPixmap ImagenesPentagrama::lineaCorta(double k) {
    ContextoImagen ci(QSizeF(kAnchoLineaCorta * k, kAltoLineaCorta * k), false);
    QPainter& p = ci.pintor();
    p.scale(k, k);
    p.setPen(QPen(kColorLinea, kGrosorLinea));
    // A stroke straddles its coordinate, so at y 0 its upper half would fall outside the picture.
    p.drawLine(QPointF(0, 1), QPointF(kAnchoLineaCorta, 1));
    return ci.terminar();
}

QPixmap ImagenesPentagrama::lineas(double ancho, double finLineas, double barra1, double barra2, double k) {
    ContextoImagen ci(QSizeF(ancho * k, kAltoClave * k), false);
    QPainter& p = ci.pintor();
    p.scale(k, k);
    p.setPen(QPen(kColorLinea, kGrosorLinea));
    // Runs from the bottom line upwards, and the >= includes the top one. The bars below span just
    // these lines, not the height of the picture.
    for (double y = kLineaInferior; y >= kLineaSuperior; y -= kEntreLineas)
        p.drawLine(QPointF(0, y), QPointF(finLineas, y));
    p.drawLine(QPointF(barra1, kLineaSuperior), QPointF(barra1, kLineaInferior));
    p.drawLine(QPointF(barra2, kLineaSuperior), QPointF(barra2, kLineaInferior));
    return ci.terminar();
}

// Looks the picture up by a key made of everything that affects its look, and draws it on a miss.
// A new parameter that changes the drawing must join the key, or callers would get a picture made
// for other values. The text goes last and is appended rather than passed to arg, so separators or
// percent signs in it cannot disturb the other fields.
QPixmap ImagenesPentagrama::texto(double ancho, double alto, const QRectF& rect, const QString& t,
                                  const QString& fuente, double tamano, Qt::Alignment alineacion, double k,
                                  ui::Fuentes::Signos signos) {
    // A staff redraws its names, signs and intervals on every request, and they repeat from one
    // scale to the next: each picture is drawn once per look and screen scale.
    const QString clave = QStringLiteral("%1|%2|%3,%4,%5,%6|%7|%8|%9|")
                              .arg(ancho)
                              .arg(alto)
                              .arg(rect.x())
                              .arg(rect.y())
                              .arg(rect.width())
                              .arg(rect.height())
                              .arg(fuente)
                              .arg(tamano)
                              .arg(static_cast<int>(alineacion)) +
                          QStringLiteral("%1|%2|%3|")
                              .arg(k)
                              .arg(ui::Dispositivo::actual().escala)
                              .arg(static_cast<int>(signos)) +
                          t;
    // The cache has no lock and holds QPixmaps, so calls belong on the GUI thread.
    static QHash<QString, QPixmap> cache;
    if (auto it = cache.constFind(clave); it != cache.constEnd())
        return *it;
    ContextoImagen ci(QSizeF(ancho * k, alto * k));
    QPainter& p = ci.pintor();
    p.scale(k, k);
    const QFont cara = ui::Fuentes::fuente(fuente, tamano, signos);
    // Text hanging from the top has its baseline one ascent below it. If the text face's ascent is
    // 12 and the sign face's is 9, the frame moves down 3 and the baselines coincide.
    QRectF marco = rect;
    // The staff's signs come from a face of their own; they keep the baseline the text face gives
    // the line, so they stand where the staff's layout puts them.
    if (signos == ui::Fuentes::Signos::Pentagrama)
        marco.translate(
            0, QFontMetricsF(ui::Fuentes::fuente(fuente, tamano)).ascent() - QFontMetricsF(cara).ascent());
    ContextoImagen::dibujarTexto(p, marco, t, cara, kColorTexto, alineacion);
    // The whole cache is emptied once it exceeds 1000 entries, which bounds its memory. Pictures
    // already handed out survive because QPixmap shares its data. Clearing comes before the
    // insertion, so the entry being returned is not lost.
    if (cache.size() > 1000)
        cache.clear();
    return *cache.insert(clave, ci.terminar());
}

}  // namespace vistas
