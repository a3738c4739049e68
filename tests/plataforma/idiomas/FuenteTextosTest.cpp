/*
 * Checks the reader of a text file that holds translations in blocks, a bracketed key followed by
 * lines of code = text. FuenteTextos::leer collects entries, errors and warnings in one pass over
 * the contents, and archivoTs turns the entries of one language into Qt's XML translation format.
 * A separate function reads a plain list of keys. Inputs are given as literals, so a doubled
 * backslash here is a single one in the file.
 */
#include "plataforma/idiomas/fuentes/FuenteTextos.h"

#include "ImprimirQt.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

namespace idiomas {
namespace {

// Spaces around a text are trimmed while those inside a key are kept, so " dos " stays as written
// and a final space in a text has to be given as \s. A line splits at its first equals sign, which
// leaves "a\b = c" whole, and [x] after a code is text, not a key. The byte order mark and both
// kinds of line ending are accepted.
TEST(FuenteTextos, ReadsBlocksWithEscapesAndKeepsKeysVerbatim) {
    const auto fuente = FuenteTextos::leer(
        "\xEF\xBB\xBF# tables\r\n"
        "[Reseña %@]\r\n"
        "en =  Review of %@  \r\n"
        "es=Reseña de %@\n"
        "fr = Ligne 1\\nLigne 2\\s\n"
        "de = a\\\\b = c\n"
        "\n"
        "[ dos ]\n"
        "ja = [x]\n",
        "t.txt");
    ASSERT_TRUE(fuente.valida()) << fuente.errores.join("\n").toStdString();
    ASSERT_EQ(fuente.entradas.size(), 2u);
    const auto& primera = fuente.entradas[0];
    EXPECT_EQ(primera.clave, "Reseña %@");
    EXPECT_EQ(primera.textos.value("en"), "Review of %@");
    EXPECT_EQ(primera.textos.value("es"), "Reseña de %@");
    EXPECT_EQ(primera.textos.value("fr"), "Ligne 1\nLigne 2 ");
    EXPECT_EQ(primera.textos.value("de"), "a\\b = c");
    EXPECT_EQ(fuente.entradas[1].clave, " dos ");
    EXPECT_EQ(fuente.entradas[1].textos.value("ja"), "[x]");
    // Five languages missing in the first block, eight in the second.
    EXPECT_EQ(fuente.avisos.size(), 13);
}

// Lines count from 1, and the name passed to leer heads the message.
TEST(FuenteTextos, MalformedInputIsReportedWithItsLine) {
    struct Caso {
        const char* contenido;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"en = huérfano\n", "t.txt:1: text before the first key"},
        {"[a]\npt = Olá\n", "t.txt:2: unknown language code \"pt\""},
        {"[a]\nen = x\n[a]\n", "t.txt:3: key \"a\" declared twice"},
        {"[a]\nen = x\nen = y\n", "t.txt:3: \"en\" given twice for key \"a\""},
        {"[a]\nen x\n", "t.txt:2: expected \"[key]\" or \"code = text\""},
        {"[a]\nen = x\\q\n", "t.txt:2: bad escape (use \\n, \\t, \\s or \\\\)"},
        {"[a]\nen = x\\\n", "t.txt:2: bad escape (use \\n, \\t, \\s or \\\\)"},
        {"[]\n", "t.txt:1: empty key"},
    };
    for (const auto& caso : casos) {
        const auto fuente = FuenteTextos::leer(caso.contenido, "t.txt");
        // Exactly one error per input, so a bad line must not set off others. Languages left out
        // of a block do not count here; they go to the warnings.
        ASSERT_EQ(fuente.errores.size(), 1) << caso.contenido;
        EXPECT_EQ(fuente.errores.first().toStdString(), caso.mensaje);
    }
}

TEST(FuenteTextos, TranslationSourceCarriesMarkupAsTextAndLeavesOutMissingTexts) {
    const auto fuente =
        FuenteTextos::leer("[<b>x</b> & y]\nen = <b>X</b> & Y\\n2\n[solo es]\nes = s\n", "t.txt");
    // Read back through an XML parser, which undoes the escaping, so the comparisons below see the
    // texts as they were written in the source.
    QXmlStreamReader xml(fuente.archivoTs("en"));
    QStringList contextos, fuentes, traducciones;
    QString idioma;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("TS")) {
            idioma = xml.attributes().value("language").toString();
        } else if (xml.name() == QLatin1String("name")) {
            // readElementText moves on to the closing tag and raises an error on a child element,
            // so a <b> written without escaping would make the hasError check fail.
            contextos.append(xml.readElementText());
        } else if (xml.name() == QLatin1String("source")) {
            fuentes.append(xml.readElementText());
        } else if (xml.name() == QLatin1String("translation")) {
            traducciones.append(xml.readElementText());
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(idioma, "en");
    EXPECT_EQ(contextos, QStringList{"Localizable"});
    // One entry only: the block "solo es" has no en text and is left out, not written empty.
    EXPECT_EQ(fuentes, QStringList{"<b>x</b> & y"});
    EXPECT_EQ(traducciones, QStringList{"<b>X</b> & Y\n2"});
    // The file carries Qt's locale name, zh_TW, in place of the code zh-Hant.
    EXPECT_TRUE(QString::fromUtf8(fuente.archivoTs("zh-Hant")).contains("language=\"zh_TW\""));
}

TEST(FuenteTextos, KeyListSkipsCommentsAndBlankLines) {
    // A line of spaces counts as blank, and the carriage return is not part of the key.
    EXPECT_EQ(leerListaClaves("# c\nDo\n\n  \nÁrabe\r\n%@-titulo\n"),
              (QStringList{"Do", "Árabe", "%@-titulo"}));
}

}  // namespace
}  // namespace idiomas
