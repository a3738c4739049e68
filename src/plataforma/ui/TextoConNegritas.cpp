/*
 * Parses bold markers out of a text into plain text plus ranges, and turns that pair back into
 * escaped HTML. Parsing keeps a bold flag per character in step with the text while markers are
 * removed, then joins neighbouring flags into ranges. The HTML step walks those ranges in order
 * and copies the plain stretches between them.
 */
#include "plataforma/ui/TextoConNegritas.h"

namespace ui {

namespace {

const QString kAbre = QStringLiteral("<b>");
const QString kCierra = QStringLiteral("</b>");

QString escapar(const QString& s) {
    QString e = s.toHtmlEscaped();
    e.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return e;
}

}  // namespace

TextoConNegritas TextoConNegritas::desdeMarcado(const QString& marcado) {
    TextoConNegritas r;
    r.texto = marcado;
    // One flag per character, removed along with the markers, so a later run that deletes
    // markers inside an earlier one keeps both right.
    std::vector<bool> negrita(static_cast<std::size_t>(marcado.size()), false);
    // Text and flags must shrink together, or every later flag would point at the wrong character.
    auto quitar = [&](int pos, int n) {
        r.texto.remove(pos, n);
        negrita.erase(negrita.begin() + pos, negrita.begin() + pos + n);
    };
    for (;;) {
        const int abre = static_cast<int>(r.texto.indexOf(kAbre));
        if (abre < 0)
            break;
        const int cierra = static_cast<int>(r.texto.indexOf(kCierra));
        // A closing marker ahead of the first opening one ends the parsing, even if a complete
        // pair follows.
        if (cierra < 0 || cierra < abre + kAbre.size())
            break;
        for (int i = abre + static_cast<int>(kAbre.size()); i < cierra; ++i)
            negrita[static_cast<std::size_t>(i)] = true;
        // The later marker goes first so that abre stays correct. With "bc" marked inside "abcd",
        // abre is 1 and cierra 6; flags 4 and 5 are set and end up at 1 and 2, giving the range
        // {1, 2}.
        quitar(cierra, static_cast<int>(kCierra.size()));
        quitar(abre, static_cast<int>(kAbre.size()));
    }
    for (int i = 0; i < static_cast<int>(negrita.size()); ++i) {
        if (!negrita[static_cast<std::size_t>(i)])
            continue;
        // A flag right after the last range extends it, so two bold runs that touch become one
        // range.
        if (!r.negritas.empty() && r.negritas.back().inicio + r.negritas.back().longitud == i)
            ++r.negritas.back().longitud;
        else
            r.negritas.push_back({i, 1});
    }
    return r;
}

QString TextoConNegritas::html() const {
    QString h;
    int pos = 0;
    for (const Rango& n : negritas) {
        // A range that overlaps an earlier one, is out of order or runs past the end is skipped;
        // pos stays put, so its text still comes out unbolded.
        if (n.inicio < pos || n.inicio + n.longitud > texto.size())
            continue;
        h += escapar(texto.mid(pos, n.inicio - pos));
        h += QStringLiteral("<span style=\"font-weight:700\">") + escapar(texto.mid(n.inicio, n.longitud)) +
             QStringLiteral("</span>");
        pos = n.inicio + n.longitud;
    }
    h += escapar(texto.mid(pos));
    return h;
}

}  // namespace ui
