/*
 * Turns the two text sources into lessons of figures and documents of blocks, one trimmed line at
 * a time, handing figure lines to leerFigura. Neither reader stops at a bad line: it adds a
 * message to the caller's list and goes on, so one run reports what it finds in the whole source.
 * What comes back may therefore be partial, and the caller has to look at the list before using
 * it.
 */
#include "contenidoLecciones/FuenteLecciones.h"

#include <QRegularExpression>

namespace contenidoLecciones {
namespace {

// Empty lines are kept, so index + 1 is the line number in the messages. Both readers trim each
// line, which also drops the '\r' of CRLF files.
QStringList lineas(const QByteArray& contenido) {
    return QString::fromUtf8(contenido).split(QLatin1Char('\n'));
}

QString donde(const QString& archivo, int linea) {
    return QStringLiteral("%1:%2: ").arg(archivo).arg(linea);
}

}  // namespace

std::vector<Lamina> leerLaminas(const QByteArray& contenido, const QString& archivo, QStringList& errores) {
    static const QRegularExpression seccion(QStringLiteral("^\\[([a-z0-9]+)\\]$"));
    std::vector<Lamina> laminas;
    const QStringList ls = lineas(contenido);
    for (int i = 0; i < ls.size(); ++i) {
        const QString l = ls[i].trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        if (const auto m = seccion.match(l); m.hasMatch()) {
            for (const Lamina& otra : laminas)
                if (otra.id == m.captured(1))
                    errores << donde(archivo, i + 1) +
                                   QStringLiteral("lesson %1 is given twice").arg(otra.id);
            // A repeated lesson is reported but still opened, so the figures after it do not land
            // in the lesson before.
            laminas.push_back({m.captured(1), {}});
            continue;
        }
        if (laminas.empty()) {
            errores << donde(archivo, i + 1) + QStringLiteral("a figure before any lesson");
            continue;
        }
        Figura f;
        QString error;
        if (leerFigura(l, i + 1, f, error))
            laminas.back().figuras.push_back(f);
        else
            errores << donde(archivo, i + 1) + error;
    }
    // A lesson whose figure lines all failed to parse is named here too, besides the message for
    // each line.
    for (const Lamina& l : laminas)
        if (l.figuras.empty())
            errores << archivo + QStringLiteral(": lesson %1 has no figure").arg(l.id);
    return laminas;
}

Documento leerDocumento(const QByteArray& contenido, const QString& nombre, QStringList& errores) {
    Documento d;
    d.nombre = nombre;
    const QStringList ls = lineas(contenido);
    bool enParrafo = false;
    for (int i = 0; i < ls.size(); ++i) {
        const QString l = ls[i].trimmed();
        // Adding a block ends the running paragraph; a branch whose text may wrap sets enParrafo
        // again afterwards.
        const auto anadir = [&](Bloque::Tipo tipo, const QString& texto) {
            d.bloques.push_back({tipo, texto, {}});
            enParrafo = false;
        };
        if (l.isEmpty()) {
            enParrafo = false;
        } else if (l.startsWith(QLatin1String("## "))) {
            // Tested before the plain '#', which would swallow headings as comments.
            anadir(Bloque::Tipo::seccion, l.mid(3).trimmed());
        } else if (l.startsWith(QLatin1Char('#'))) {
            // enParrafo is left alone, so a comment inside a paragraph does not split it.
            continue;
        } else if (l.startsWith(QLatin1String("= "))) {
            anadir(Bloque::Tipo::titulo, l.mid(2).trimmed());
        } else if (l.startsWith(QLatin1String(": "))) {
            anadir(Bloque::Tipo::subtitulo, l.mid(2).trimmed());
        } else if (l == QLatin1String("---")) {
            anadir(Bloque::Tipo::salto, QString());
        } else if (l.startsWith(QLatin1String("- "))) {
            anadir(Bloque::Tipo::elemento, l.mid(2).trimmed());
            enParrafo = true;  // a wrapped item continues on the next lines
        } else if (l.startsWith(QLatin1String("@ "))) {
            Bloque b{Bloque::Tipo::figura, QString(), {}};
            QString error;
            if (leerFigura(l.mid(2), i + 1, b.figura, error))
                d.bloques.push_back(b);
            else
                errores << donde(nombre, i + 1) + error;
            enParrafo = false;
        } else if (enParrafo) {
            // enParrafo is true only while the last block is a paragraph or a list item, so back()
            // is the text to extend.
            d.bloques.back().texto += QLatin1Char(' ') + l;
        } else {
            anadir(Bloque::Tipo::parrafo, l);
            enParrafo = true;
        }
    }
    if (d.bloques.empty() || d.bloques.front().tipo != Bloque::Tipo::titulo)
        errores << nombre + QStringLiteral(": a document starts with its title (\"= ...\")");
    return d;
}

}  // namespace contenidoLecciones
