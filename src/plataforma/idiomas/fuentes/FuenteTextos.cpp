/*
 * Parses a text source of keys with their texts per language, and writes one language of it as a
 * Qt TS file. leer goes line by line: a "[key]" line opens an entry and the "code = text" lines
 * below fill it. A bad line is noted in errores and skipped, so one pass reports the problems of
 * the whole source; missing texts only go to avisos. archivoTs works from the entries alone and
 * does not look at either list.
 */
#include "plataforma/idiomas/fuentes/FuenteTextos.h"

#include "plataforma/idiomas/fuentes/CodigosIdioma.h"

#include <QSet>
#include <QXmlStreamWriter>

#include <optional>

namespace idiomas {

namespace {

QStringList lineasUtf8(const QByteArray& contenido) {
    QString texto = QString::fromUtf8(contenido);
    // Left in, a byte order mark would keep a "[key]" or "#" at the start of the first line from
    // being recognised.
    if (texto.startsWith(QChar(0xFEFF))) {
        texto.remove(0, 1);
    }
    QStringList lineas = texto.split(QLatin1Char('\n'));
    for (auto& l : lineas) {
        // leerListaClaves returns its lines untrimmed, so the CR of a CRLF file would otherwise
        // end up in the keys.
        if (l.endsWith(QLatin1Char('\r'))) {
            l.chop(1);
        }
    }
    return lineas;
}

// No value means a bad escape; an empty string is a valid result.
std::optional<QString> quitarEscapes(const QString& valor) {
    QString salida;
    salida.reserve(valor.size());
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const QChar c = valor.at(i);
        if (c != QLatin1Char('\\')) {
            salida.append(c);
            continue;
        }
        // Steps onto the escaped character; a lone backslash at the end has none and is an error.
        if (++i == valor.size()) {
            return std::nullopt;
        }
        switch (valor.at(i).unicode()) {
            case 'n':
                salida.append(QLatin1Char('\n'));
                break;
            case 't':
                salida.append(QLatin1Char('\t'));
                break;
            // Lets a text begin or end with a space, which leer would trim if written plainly:
            // "\shola" gives " hola".
            case 's':
                salida.append(QLatin1Char(' '));
                break;
            case '\\':
                salida.append(QLatin1Char('\\'));
                break;
            default:
                return std::nullopt;
        }
    }
    return salida;
}

}  // namespace

FuenteTextos FuenteTextos::leer(const QByteArray& contenido, const QString& nombreArchivo) {
    FuenteTextos fuente;
    QSet<QString> clavesVistas;
    const QStringList lineas = lineasUtf8(contenido);

    auto error = [&](int linea, const QString& texto) {
        fuente.errores.append(QStringLiteral("%1:%2: %3").arg(nombreArchivo).arg(linea).arg(texto));
    };

    for (int n = 0; n < lineas.size(); ++n) {
        const int linea = n + 1;
        const QString recortada = lineas.at(n).trimmed();
        // Only a "#" at the start makes a comment; one inside a text is kept.
        if (recortada.isEmpty() || recortada.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // Tested before looking for "=", so a key may contain one: "[a=b]" declares "a=b". Spaces
        // inside the brackets belong to the key.
        if (recortada.startsWith(QLatin1Char('[')) && recortada.endsWith(QLatin1Char(']'))) {
            const QString clave = recortada.mid(1, recortada.size() - 2);
            if (clave.isEmpty()) {
                error(linea, QStringLiteral("empty key"));
            } else if (clavesVistas.contains(clave)) {
                error(linea, QStringLiteral("key \"%1\" declared twice").arg(clave));
            } else {
                clavesVistas.insert(clave);
                fuente.entradas.push_back({clave, {}, linea});
            }
            continue;
        }
        // Only the first "=" separates: "en = a = b" gives the text "a = b".
        const qsizetype igual = recortada.indexOf(QLatin1Char('='));
        if (igual < 0) {
            error(linea, QStringLiteral("expected \"[key]\" or \"code = text\""));
            continue;
        }
        const QString codigo = recortada.left(igual).trimmed();
        if (!esCodigoIdioma(codigo)) {
            error(linea, QStringLiteral("unknown language code \"%1\"").arg(codigo));
            continue;
        }
        if (fuente.entradas.empty()) {
            error(linea, QStringLiteral("text before the first key"));
            continue;
        }
        auto& entrada = fuente.entradas.back();
        // The first text stays. An empty one counts as given here, although it is reported below
        // as missing.
        if (entrada.textos.contains(codigo)) {
            error(linea, QStringLiteral("\"%1\" given twice for key \"%2\"").arg(codigo, entrada.clave));
            continue;
        }
        // Trimmed before the escapes are resolved, so spaces and line breaks written as escapes
        // survive at the ends.
        const auto valor = quitarEscapes(recortada.mid(igual + 1).trimmed());
        if (!valor) {
            error(linea, QStringLiteral("bad escape (use \\n, \\t, \\s or \\\\)"));
            continue;
        }
        entrada.textos.insert(codigo, *valor);
    }

    // Checked after the last line, since an entry's texts may come in any order. The warning
    // points at the line of the key.
    for (const auto& entrada : fuente.entradas) {
        for (const auto& codigo : codigosIdioma()) {
            if (entrada.textos.value(codigo).isEmpty()) {
                fuente.avisos.append(QStringLiteral("%1:%2: key \"%3\" has no \"%4\" text")
                                         .arg(nombreArchivo)
                                         .arg(entrada.linea)
                                         .arg(entrada.clave, codigo));
            }
        }
    }
    return fuente;
}

QByteArray FuenteTextos::archivoTs(const QString& codigo) const {
    QByteArray salida;
    QXmlStreamWriter xml(&salida);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // Written as Qt names the locale, so "zh-Hant" becomes "zh_TW".
    xml.writeAttribute(QStringLiteral("language"), localeTraduccionesQt(codigo));
    xml.writeStartElement(QStringLiteral("context"));
    xml.writeTextElement(QStringLiteral("name"), QString::fromLatin1(contextoTablas));
    for (const auto& entrada : entradas) {
        const QString texto = entrada.textos.value(codigo);
        if (texto.isEmpty()) {
            continue;  // absent, so the lookup falls back to the key instead of showing nothing
        }
        xml.writeStartElement(QStringLiteral("message"));
        // The key takes the place of the source text, so a lookup by key in this context finds the
        // translation.
        xml.writeTextElement(QStringLiteral("source"), entrada.clave);
        xml.writeTextElement(QStringLiteral("translation"), texto);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return salida;
}

QStringList leerListaClaves(const QByteArray& contenido) {
    QStringList claves;
    for (const auto& linea : lineasUtf8(contenido)) {
        // Trimming serves only this test; the key is returned with its own spaces, as leer keeps
        // those inside the brackets.
        if (linea.trimmed().isEmpty() || linea.trimmed().startsWith(QLatin1Char('#'))) {
            continue;
        }
        claves.append(linea);
    }
    return claves;
}

}  // namespace idiomas
