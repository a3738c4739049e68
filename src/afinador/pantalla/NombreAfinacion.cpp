/*
 * Turns typed or pasted text into a name fit to keep, and tells whether a name would show anything
 * at all. The two steps are independent: cleaning can return an empty or blank name, so a caller
 * that needs a visible one has to ask for that as well. Neither keeps any state.
 */
#include "afinador/pantalla/NombreAfinacion.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace afinador::pantalla {

namespace {

bool separaLineas(char32_t c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 ||
           c == 0x2029;
}

// Letters that draw nothing: the Hangul fillers and the blank Braille pattern, often used to pass
// an empty name off as a real one.
bool esRelleno(char32_t c) {
    return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800 || c == 0x034F;
}

}  // namespace

NombreAfinacion::Limpio NombreAfinacion::limpiar(const QString& texto, int cursor) {
    Limpio r;
    r.texto.reserve(std::min<qsizetype>(texto.size(), kLongitudMaxima + 1));
    bool enSeparacion = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        const char32_t u = c.unicode();
        // Tested before the control category, to which tab and line feed also belong: the other
        // way round they would vanish and join two words.
        if (separaLineas(u)) {
            if (!enSeparacion)
                r.texto += QLatin1Char(' ');
            // Dropped control characters leave this flag alone, so a line feed, an escape and
            // another line feed still give one space.
            enSeparacion = true;
        } else if (c.category() == QChar::Other_Control) {
            // dropped
        } else {
            enSeparacion = false;
            r.texto += c;
        }
        // Maps the cursor while copying: for "a", two line feeds and "b", a cursor at 3 comes
        // after the single space, at 2.
        if (i + 1 == cursor)
            r.cursor = static_cast<int>(r.texto.size());
    }
    if (cursor <= 0)
        r.cursor = 0;
    else if (cursor > texto.size())
        r.cursor = static_cast<int>(r.texto.size());
    if (r.texto.size() > kLongitudMaxima) {
        // Never half a character: the cut falls on the last boundary at or before the limit.
        QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, r.texto);
        // If a surrogate pair fills units 99 and 100, position 100 lies inside it and the cut
        // moves back to 99.
        limites.setPosition(kLongitudMaxima);
        qsizetype corte = limites.isAtBoundary() ? kLongitudMaxima : limites.toPreviousBoundary();
        if (corte < 0)
            corte = 0;
        r.texto.truncate(corte);
        r.cortado = true;
        // The cursor may have stood in the part just cut off.
        r.cursor = std::min(r.cursor, static_cast<int>(corte));
    }
    return r;
}

bool NombreAfinacion::tieneAlgoVisible(const QString& texto) {
    // Works on whole code points, as the category of half a surrogate pair says nothing about the
    // character.
    for (const char32_t u : texto.toUcs4()) {
        if (esRelleno(u) || QChar::isSpace(u))
            continue;
        switch (QChar::category(u)) {
            case QChar::Other_Control:
            case QChar::Other_Format:
            case QChar::Other_Surrogate:
            case QChar::Other_NotAssigned:
            case QChar::Mark_NonSpacing:
            case QChar::Mark_Enclosing:
            case QChar::Separator_Space:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph:
                continue;
            default:
                return true;
        }
    }
    return false;
}

}  // namespace afinador::pantalla
