/*
 * Checks how text with bold markers becomes plain text plus a list of bold runs, and how that
 * result is written as HTML. Each run is a start and a length in the text after the markers are
 * gone, so "un <b>tramo</b> aquí" gives {3, 5}.
 */
#include <gtest/gtest.h>

#include "plataforma/ui/TextoConNegritas.h"

using ui::TextoConNegritas;
using Rango = TextoConNegritas::Rango;

TEST(TextoConNegritas, MarcasSeQuitanYLosTramosQuedanEnNegrita) {
    struct Caso {
        const char* marcado;
        const char* texto;
        std::vector<Rango> negritas;
    };
    const Caso casos[] = {
        {"sin marcas", "sin marcas", {}},
        {"un <b>tramo</b> aquí", "un tramo aquí", {{3, 5}}},
        {"<b>dos</b> y <b>tres</b>", "dos y tres", {{0, 3}, {6, 4}}},
        {"abierto <b>sin cierre", "abierto <b>sin cierre", {}},
        // A closing marker before the first opening one leaves everything as written.
        {"a</b> b <b>c", "a</b> b <b>c", {}},
        {"a</b> <b>b</b>", "a</b> <b>b</b>", {}},
        {"<b>ñandú é</b>", "ñandú é", {{0, 7}}},
        {"<b></b>x", "x", {}},
        // Markers inside an earlier run: both runs stay right after the later removals.
        {"<b>a<b>b</b>c</b>", "abc", {{0, 3}}},
    };
    for (const Caso& c : casos) {
        // Decoded from UTF-8 first, so runs count QString characters and not bytes: "ñandú é" has
        // length 7, though it takes 10 bytes.
        const auto r = TextoConNegritas::desdeMarcado(QString::fromUtf8(c.marcado));
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto)) << c.marcado;
        EXPECT_EQ(r.negritas, c.negritas) << c.marcado;
    }
}

TEST(TextoConNegritas, ElHtmlEscapaElTextoDelUsuario) {
    // Only the pair of markers turns into a span; every other angle bracket and the ampersand are
    // escaped, and the newline becomes a line break.
    const auto r = TextoConNegritas::desdeMarcado(QStringLiteral("1 < 2 & <b><img src=x></b>\nfin"));
    EXPECT_EQ(r.html(),
              QStringLiteral("1 &lt; 2 &amp; <span style=\"font-weight:700\">&lt;img src=x&gt;</span>"
                             "<br>fin"));
}
