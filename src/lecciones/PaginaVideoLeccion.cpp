/*
 * Assembles, as one string, the HTML document that shows a single video in a frame.
 * paginaVideoLeccion joins the player's address first and escapes it whole on its way into the src
 * attribute, while both sizes pass through decimal, which yields plain numbers that need no
 * escaping.
 */
#include "lecciones/PaginaVideoLeccion.h"

#include <cmath>

namespace lecciones {

namespace {

// "%f": six decimals; a size that is not a number is written as 0.
QString decimal(double v) {
    // QString::number ignores the user's locale, so the separator is a point in every language:
    // 320 becomes "320.000000". Infinities are written as zero too.
    return QString::number(std::isfinite(v) ? v : 0.0, 'f', 6);
}

}  // namespace

QString escaparAtributo(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    // One pass over the input, writing to a separate string, so the ampersands added here are not
    // escaped again: a&b" becomes a&amp;b&quot;.
    for (const QChar c : texto) {
        switch (c.unicode()) {
            case '&':
                r += QLatin1String("&amp;");
                break;
            case '<':
                r += QLatin1String("&lt;");
                break;
            case '>':
                r += QLatin1String("&gt;");
                break;
            case '"':
                r += QLatin1String("&quot;");
                break;
            case '\'':
                r += QLatin1String("&#39;");
                break;
            default:
                r += c;
        }
    }
    return r;
}

QString paginaVideoLeccion(const QString& direccionReproductor, const QString& video, bool tableta,
                           double ancho, double alto) {
    // The slash is added here, so an address ending in one would give a double slash.
    QString src = direccionReproductor + QLatin1String("/video/") + video;
    if (tableta)
        src += QLatin1String("#t=1s");
    QString h;
    h += QLatin1String("<html><head>");
    h += QLatin1String("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">");
    h += QLatin1String("<style type=\"text/css\">");
    h += QLatin1String("body {");
    h += QLatin1String("background-color: transparent;");
    h += QLatin1String("color: white;");
    h += QLatin1String("}");
    h += QLatin1String("</style>");
    h += QLatin1String("</head><body style=\"margin:0\">");
    h += QLatin1String("<div class=\"resp-container\"><iframe class=\"resp-iframe\" src=\"");
    h += escaparAtributo(src);
    h += QLatin1String("\" width=\"");
    h += decimal(ancho);
    h += QLatin1String("\" height=\"");
    h += decimal(alto);
    h += QLatin1String(
        "\" frameborder=\"0\" webkitallowfullscreen mozallowfullscreen allowfullscreen></iframe></div>");
    h += QLatin1String("</body></html>");
    return h;
}

}  // namespace lecciones
