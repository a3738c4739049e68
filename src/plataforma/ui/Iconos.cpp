/*
 * Turns an icon name into an image by rendering its SVG resource at the exact pixel size asked
 * for. plantilla checks size and name first, then looks in a cache shared by all callers, and
 * renders on a miss.
 */
#include "plataforma/ui/Iconos.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

namespace {

constexpr int kMaximoCache = 256;
constexpr int kLadoMaximo = 4096;

QString ruta(const QString& nombre) {
    return QStringLiteral(":/iconos/") + nombre + QStringLiteral(".svg");
}

// A name from a screen, never a path: anything that could reach outside the icon folder is unknown.
bool nombreValido(const QString& nombre) {
    return !nombre.isEmpty() && !nombre.contains(QLatin1Char('/')) && !nombre.contains(QLatin1Char('\\')) &&
           !nombre.contains(QLatin1String(".."));
}

}  // namespace

bool Iconos::existe(const QString& nombre) {
    return nombreValido(nombre) && QFile::exists(ruta(nombre));
}

QStringList Iconos::nombres() {
    QStringList r;
    // Drops the four characters of ".svg", giving names that existe accepts.
    for (const QString& archivo : QDir(QStringLiteral(":/iconos")).entryList({QStringLiteral("*.svg")}))
        r << archivo.chopped(4);
    return r;
}

QImage Iconos::plantilla(const QString& nombre, QSize pixeles) {
    if (pixeles.width() <= 0 || pixeles.height() <= 0 || pixeles.width() > kLadoMaximo ||
        pixeles.height() > kLadoMaximo || !existe(nombre))
        return {};
    static QHash<QString, QImage> cache;
    // The size is part of the key, as in "casa@48x32", so each size is rendered from the vectors,
    // not scaled from another.
    const QString clave = nombre + QLatin1Char('@') + QString::number(pixeles.width()) + QLatin1Char('x') +
                          QString::number(pixeles.height());
    if (auto it = cache.constFind(clave); it != cache.constEnd())
        return *it;
    QSvgRenderer svg(ruta(nombre));
    // A failed load is not cached, so the next call tries again.
    if (!svg.isValid())
        return {};
    QImage img(pixeles, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show through around the shape.
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is shared with the cache and the
        // caller.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(pixeles)));
    }
    // Emptying the whole cache keeps it at 256 images at most; images already handed out stay
    // valid because QImage shares its data by reference count.
    if (cache.size() >= kMaximoCache)
        cache.clear();
    cache.insert(clave, img);
    return img;
}

}  // namespace ui
