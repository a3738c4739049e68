/*
 * Builds a text from styled runs in the order they were added and gives it back as bare text or as
 * one HTML span per run.
 */
#include "plataforma/ui/TextoAtribuido.h"

#include <utility>

namespace ui {

TextoAtribuido& TextoAtribuido::anadir(QString texto, QFont fuente, QColor color) {
    tramos.push_back({std::move(texto), std::move(fuente), std::move(color)});
    return *this;
}

QString TextoAtribuido::textoPlano() const {
    QString r;
    for (const Tramo& t : tramos)
        r += t.texto;
    return r;
}

QString TextoAtribuido::html() const {
    QString r;
    for (const Tramo& t : tramos) {
        // A font sized in points reports a pixel size of -1; its rounded point size then serves,
        // so 12.5 becomes 13px.
        const int tamano = t.fuente.pixelSize() > 0 ? t.fuente.pixelSize() : qRound(t.fuente.pointSizeF());
        QString familia = t.fuente.families().value(0, t.fuente.family());
        // The name goes inside single quotes in a double-quoted attribute, so either quote would
        // end it early.
        familia.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
        r += QStringLiteral("<span style=\"font-family:'%1'; font-size:%2px; font-weight:%3; color:%4\">")
                 .arg(familia)
                 .arg(tamano)
                 .arg(t.fuente.weight())
                 .arg(t.color.name(QColor::HexArgb));
        // Escaping after this replacement would show the break tags as text.
        r += t.texto.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        r += QStringLiteral("</span>");
    }
    return r;
}

}  // namespace ui
