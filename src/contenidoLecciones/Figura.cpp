/*
 * Parses one text line into a Figura: a figure type, then space-separated words, then an optional
 * caption. leerFigura passes each word to a small reader for its kind of value, stops at the first
 * bad one with a message, and finally checks that the words together give the figure enough to
 * draw. Degrees and note names become numbers from 0 to 11, and guitar strings become indexes from
 * 0. After a false return the figure may be partly filled and should not be used.
 */
#include "contenidoLecciones/Figura.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace contenidoLecciones {
namespace {

const int kCuerdasGuitarra = 6;

// Lets the parsers below test one spelling of each accidental. Each sign is replaced by a single
// character, so positions in the text do not shift.
QString normalizarAlteraciones(QString t) {
    t.replace(QChar(0x266D), QLatin1Char('b'));
    t.replace(QChar(0x266F), QLatin1Char('#'));
    return t;
}

// Accepts "5-8" with both ends within 0..24 and in order. A lone "5" is refused, and so is a
// negative start, because its extra hyphen makes three parts.
bool leerRango(const QString& v, int& desde, int& hasta) {
    const QStringList partes = v.split(QLatin1Char('-'));
    if (partes.size() != 2)
        return false;
    bool a = false, b = false;
    desde = partes[0].toInt(&a);
    hasta = partes[1].toInt(&b);
    return a && b && desde >= 0 && hasta <= 24 && desde <= hasta;
}

// "3" (guitarist's string number 1..6) to an index from the first string.
bool leerCuerda(const QString& v, int& cuerda) {
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok || n < 1 || n > kCuerdasGuitarra)
        return false;
    cuerda = n - 1;
    return true;
}

// "2:5" is string 2, fret 5, stored as cuerda 1 and traste 5. Fret 0, the open string, is allowed.
bool leerPunto(const QString& v, Punto& p) {
    const QStringList partes = v.split(QLatin1Char(':'));
    if (partes.size() != 2 || !leerCuerda(partes[0], p.cuerda))
        return false;
    bool ok = false;
    p.traste = partes[1].toInt(&ok);
    return ok && p.traste >= 0 && p.traste <= 24;
}

// Keeps the degrees as written for labels and their semitones in parallel: "1,b3,5" gives 0, 3, 7.
// An empty list fails, as does any unknown degree.
bool leerGrados(const QString& v, QStringList& grados, std::vector<int>& semitonos) {
    grados = v.split(QLatin1Char(','), Qt::SkipEmptyParts);
    semitonos.clear();
    for (const QString& g : grados) {
        const int s = semitonosDeGrado(g);
        if (s < 0)
            return false;
        semitonos.push_back(s);
    }
    return !semitonos.empty();
}

// Reads marks separated by semicolons, such as "ligado(2:5,2:7);apagar(6)". It writes its own
// message on failure, and appends to marcas without clearing it.
bool leerMarcas(const QString& v, std::vector<Marca>& marcas, QString& error) {
    static const QStringList tipos{QStringLiteral("ligado"),  QStringLiteral("deslizar"),
                                   QStringLiteral("bending"), QStringLiteral("vibrato"),
                                   QStringLiteral("tapping"), QStringLiteral("apagar"),
                                   QStringLiteral("pua"),     QStringLiteral("unir")};
    static const QRegularExpression patron(QStringLiteral("^(\\w+)\\(([^()]*)\\)$"));
    for (const QString& m : v.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const auto encaje = patron.match(m);
        if (!encaje.hasMatch() || !tipos.contains(encaje.captured(1))) {
            error = QStringLiteral("unknown mark \"%1\"").arg(m);
            return false;
        }
        Marca marca;
        marca.tipo = encaje.captured(1);
        for (const QString& a : encaje.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            Punto p;
            int cuerda = 0;
            // A colon makes the argument a place. Without one it is a string number for "apagar",
            // and otherwise free text, of which only the last is kept.
            if (a.contains(QLatin1Char(':'))) {
                if (!leerPunto(a, p)) {
                    error = QStringLiteral("bad place \"%1\" in mark \"%2\"").arg(a, m);
                    return false;
                }
                marca.puntos.push_back(p);
            } else if (marca.tipo == QLatin1String("apagar") && leerCuerda(a, cuerda)) {
                marca.cuerdas.push_back(cuerda);
            } else {
                marca.texto = a;
            }
        }
        // Marks that join two notes need two places and the others one, except "apagar", which
        // works on whole strings and needs at least one of those instead. These are minimums;
        // extra places are accepted.
        const std::size_t necesarios = marca.tipo == QLatin1String("ligado") ||
                                               marca.tipo == QLatin1String("deslizar") ||
                                               marca.tipo == QLatin1String("unir")
                                           ? 2
                                       : marca.tipo == QLatin1String("apagar") ? 0
                                                                               : 1;
        if (marca.puntos.size() < necesarios ||
            (marca.tipo == QLatin1String("apagar") && marca.cuerdas.empty())) {
            error = QStringLiteral("mark \"%1\" lacks its places").arg(m);
            return false;
        }
        marcas.push_back(marca);
    }
    return true;
}

// "x,3,2,0,1,0" from the sixth string to the first.
bool leerTrastesAcorde(const QString& v, std::array<int, 6>& trastes) {
    // Empty parts are kept on purpose, so "x,,2,0,1,0" fails on its blank instead of shifting the
    // remaining strings.
    const QStringList partes = v.split(QLatin1Char(','));
    if (partes.size() != kCuerdasGuitarra)
        return false;
    for (int i = 0; i < kCuerdasGuitarra; ++i) {
        const QString& t = partes[i];
        int traste = -1;
        if (t != QLatin1String("x")) {
            bool ok = false;
            traste = t.toInt(&ok);
            if (!ok || traste < 0 || traste > 24)
                return false;
        }
        // The text runs from the sixth string but index 0 is the first, hence the reversal: in
        // "x,3,2,0,1,0" the "x" goes to index 5 as -1 and the 3 to index 4.
        trastes[static_cast<std::size_t>(kCuerdasGuitarra - 1 - i)] = traste;
    }
    // At least one string must sound; an open string (0) counts, a muted one (-1) does not.
    return std::any_of(trastes.begin(), trastes.end(), [](int t) { return t >= 0; });
}

}  // namespace

// Takes any number of leading accidentals, then a degree from the table, and folds the result into
// one octave: "b9" is 14 - 1 = 13, giving 1. Returns -1 for a degree not listed, such as 10.
int semitonosDeGrado(const QString& grado) {
    static const std::map<int, int> naturales{{1, 0},  {2, 2},  {3, 4},  {4, 5},   {5, 7},  {6, 9},
                                              {7, 11}, {8, 12}, {9, 14}, {11, 17}, {13, 21}};
    QString g = normalizarAlteraciones(grado.trimmed());
    int desvio = 0;
    while (g.startsWith(QLatin1Char('b')) || g.startsWith(QLatin1Char('#'))) {
        desvio += g.startsWith(QLatin1Char('b')) ? -1 : 1;
        g.remove(0, 1);
    }
    bool ok = false;
    const int numero = g.toInt(&ok);
    const auto it = naturales.find(numero);
    if (!ok || it == naturales.end())
        return -1;
    const int s = it->second + desvio;
    // A sum below the root, as in "b1", is refused rather than wrapped to 11, since -1 is what
    // callers take as an error.
    return s < 0 ? -1 : s % 12;
}

// Returns the pitch class 0..11, or -1. Letters must be upper case, with at most one accidental.
int claseDeNota(const QString& nombre) {
    static const QString letras = QStringLiteral("CDEFGAB");
    static const int clases[7] = {0, 2, 4, 5, 7, 9, 11};
    const QString n = normalizarAlteraciones(nombre.trimmed());
    if (n.isEmpty() || !letras.contains(n[0]) || n.size() > 2)
        return -1;
    // A flat adds 11 instead of subtracting 1, so the sum never goes negative: "Cb" is 0 + 11 = 11
    // and "Bb" is 11 + 11 = 22, giving 10 after the final modulo.
    int clase = clases[letras.indexOf(n[0])];
    if (n.size() == 2) {
        if (n[1] == QLatin1Char('#'))
            clase += 1;
        else if (n[1] == QLatin1Char('b'))
            clase += 11;
        else
            return -1;
    }
    return clase % 12;
}

// Splits the symbol into root and quality and looks both up: "Bbm7" gives root 10 and intervals 0,
// 3, 7, 10. An empty quality is the major triad. On failure acorde is left untouched.
bool leerSimboloAcorde(const QString& simbolo, Acorde& acorde) {
    static const std::map<QString, std::vector<int>> calidades{
        {QString(), {0, 4, 7}},
        {QStringLiteral("m"), {0, 3, 7}},
        {QStringLiteral("dim"), {0, 3, 6}},
        {QStringLiteral("aug"), {0, 4, 8}},
        {QStringLiteral("5"), {0, 7}},
        {QStringLiteral("7"), {0, 4, 7, 10}},
        {QStringLiteral("m7"), {0, 3, 7, 10}},
        {QStringLiteral("maj7"), {0, 4, 7, 11}},
        {QStringLiteral("m7b5"), {0, 3, 6, 10}},
        {QStringLiteral("sus2"), {0, 2, 7}},
        {QStringLiteral("sus4"), {0, 5, 7}},
    };
    const QString s = normalizarAlteraciones(simbolo);
    const int largoRaiz = s.size() > 1 && (s[1] == QLatin1Char('#') || s[1] == QLatin1Char('b')) &&
                                  !s.mid(1).startsWith(QLatin1String("b5"))
                              ? 2
                              : 1;
    const int tonica = claseDeNota(s.left(largoRaiz));
    const auto it = calidades.find(s.mid(largoRaiz));
    if (tonica < 0 || it == calidades.end())
        return false;
    acorde.simbolo = simbolo;
    acorde.tonica = tonica;
    acorde.intervalos = it->second;
    return true;
}

bool leerFigura(const QString& linea, int numeroLinea, Figura& figura, QString& error) {
    static const std::map<QString, TipoFigura> tipos{{QStringLiteral("mastil"), TipoFigura::mastil},
                                                     {QStringLiteral("diagramas"), TipoFigura::diagramas},
                                                     {QStringLiteral("pentagrama"), TipoFigura::pentagrama},
                                                     {QStringLiteral("acordes"), TipoFigura::acordes},
                                                     {QStringLiteral("ajuste"), TipoFigura::ajuste}};
    figura = Figura{};
    figura.linea = numeroLinea;
    QString resto = linea.trimmed();
    // The caption may contain spaces, so it is cut off before the line is split into words. It
    // runs to the end of the line, which means "pie=" has to come last; anything after it is
    // caption text.
    const int pie = resto.indexOf(QLatin1String(" pie="));
    if (pie >= 0) {
        figura.pie = resto.mid(pie + 5).trimmed();
        resto = resto.left(pie);
    }
    QStringList palabras = resto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (palabras.isEmpty() || !tipos.count(palabras.first())) {
        error = QStringLiteral("unknown figure \"%1\"").arg(palabras.value(0));
        return false;
    }
    figura.tipo = tipos.at(palabras.takeFirst());
    bool conVer = false;
    for (const QString& palabra : palabras) {
        // Without "=" the whole word is the key and the value is empty. Later tests on igual use
        // this to tell flags such as "bemoles" from settings.
        const int igual = palabra.indexOf(QLatin1Char('='));
        const QString clave = igual < 0 ? palabra : palabra.left(igual);
        const QString valor = igual < 0 ? QString() : palabra.mid(igual + 1);
        bool ok = true;
        // In an "acordes" figure each word but "alto" is a chord symbol; in "diagramas" each word
        // with "=" is, as in "Am=x,0,2,2,1,0". This is tested first, so a setting such as
        // "tonica=C" in those figures is read as a chord and refused.
        const bool esAcorde =
            clave != QLatin1String("alto") &&
            (figura.tipo == TipoFigura::acordes || (figura.tipo == TipoFigura::diagramas && igual > 0));
        if (esAcorde) {
            Acorde a;
            // "acordes" takes bare symbols and rejects "=", while "diagramas" requires the frets
            // after it.
            ok = leerSimboloAcorde(clave, a) &&
                 (figura.tipo == TipoFigura::acordes ? igual < 0 : leerTrastesAcorde(valor, a.trastes));
            if (ok)
                figura.acordesFigura.push_back(a);
        } else if (clave == QLatin1String("alto")) {
            figura.alto = valor.toDouble(&ok);
            ok = ok && figura.alto > 0;
        } else if (clave == QLatin1String("grados")) {
            ok = leerGrados(valor, figura.grados, figura.intervalos);
        } else if (clave == QLatin1String("tonica")) {
            figura.tonica = claseDeNota(valor);
            ok = figura.tonica >= 0;
            // A tonic written with a flat also switches the figure to flat spelling. "bemoles"
            // does the same for tonics without one, such as F.
            if (valor.size() == 2 && (valor[1] == QLatin1Char('b') || valor[1] == QChar(0x266D)))
                figura.sostenido = 0;
        } else if (clave == QLatin1String("bemoles") && igual < 0) {
            figura.sostenido = 0;
        } else if (clave == QLatin1String("posicion")) {
            ok = leerRango(valor, figura.posicionDesde, figura.posicionHasta);
        } else if (clave == QLatin1String("ver")) {
            ok = leerRango(valor, figura.verDesde, figura.verHasta);
            conVer = true;
        } else if (clave == QLatin1String("sinresto") && igual < 0) {
            figura.conResto = false;
        } else if (clave == QLatin1String("cuerdas")) {
            // An empty value still yields one empty part, which leerCuerda refuses. Once one part
            // fails, ok stays false and the rest are not parsed.
            for (const QString& c : valor.split(QLatin1Char(','))) {
                int cuerda = 0;
                ok = ok && leerCuerda(c, cuerda);
                figura.cuerdas.push_back(cuerda);
            }
        } else if (clave == QLatin1String("etiquetas")) {
            ok = valor == QLatin1String("notas") || valor == QLatin1String("intervalos");
            figura.etiquetas = valor == QLatin1String("notas") ? Etiquetas::notas : Etiquetas::intervalos;
        } else if (clave == QLatin1String("puntos")) {
            for (const QString& p : valor.split(QLatin1Char(','))) {
                Punto punto;
                ok = ok && leerPunto(p, punto);
                figura.puntos.push_back(punto);
            }
        } else if (clave == QLatin1String("resaltar")) {
            // Only the semitones are kept here; the degree texts are read into a temporary and
            // dropped.
            QStringList g;
            ok = leerGrados(valor, g, figura.resaltar);
        } else if (clave == QLatin1String("marcas")) {
            // Returns at once so that the specific message from leerMarcas is not replaced by the
            // general "bad word" one.
            if (!leerMarcas(valor, figura.marcas, error))
                return false;
        } else if (clave == QLatin1String("guitarra")) {
            figura.guitarra = valor;
            ok = valor == QLatin1String("acustica") || valor == QLatin1String("electrica");
        } else {
            ok = false;
        }
        if (!ok) {
            error = QStringLiteral("bad word \"%1\"").arg(palabra);
            return false;
        }
    }
    // Checked after all the words because they may come in any order. A neck needs degrees or
    // explicit places, a staff needs degrees, and degrees need a tonic because they are only
    // distances from it.
    const bool conNotas = !figura.intervalos.empty() || !figura.puntos.empty();
    if ((figura.tipo == TipoFigura::mastil && !conNotas) ||
        (figura.tipo == TipoFigura::pentagrama && figura.intervalos.empty()) ||
        (!figura.intervalos.empty() && figura.tonica < 0) ||
        ((figura.tipo == TipoFigura::diagramas || figura.tipo == TipoFigura::acordes) &&
         figura.acordesFigura.empty()) ||
        (figura.tipo == TipoFigura::ajuste && figura.guitarra.isEmpty())) {
        error = QStringLiteral("the figure lacks what it draws");
        return false;
    }
    // An explicit "ver" is left as given.
    if (figura.tipo == TipoFigura::mastil && !conVer) {
        // Without a window, show the position with a fret of room on each side.
        figura.verDesde = std::max(0, figura.posicionDesde - 1);
        // The window reaches at least five frets past its start, and the cap at 24 wins over that.
        // Position 5-8 shows 4 to 9, position 0-3 shows 0 to 5, and position 22-24 shows 21 to 24.
        figura.verHasta = std::min(24, std::max(figura.posicionHasta + 1, figura.verDesde + 5));
    }
    return true;
}

}  // namespace contenidoLecciones
