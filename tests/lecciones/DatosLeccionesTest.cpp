/*
 * Checks the fixed table of lessons and the HTML page that embeds a lesson's video. The table
 * tests walk the rows for their order, distinct ids, known categories and well-formed video
 * references, then look rows up by id. The page tests compare the text built from an address, a
 * video reference, a tablet flag and a size, first with ordinary values and then with hostile
 * ones. A row's video reference has the form the page builder takes, identifier and hash together,
 * so the format checked in the table is what ends up in the frame's address.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <set>
#include <string>

#include "lecciones/PaginaVideoLeccion.h"
#include "lecciones/TablaLecciones.h"

using namespace lecciones;

namespace {

// A string_view need not end in a null character, so the length is passed along.
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}  // namespace

TEST(TablaLecciones, TreintaYCincoFilasEnElOrdenDeLaListaConDiezDocumentos) {
    const auto& t = tablaLecciones();
    ASSERT_EQ(t.size(), 35u);
    EXPECT_EQ(t.front().id, "basicconcepts");
    EXPECT_EQ(t[20].id, "caged");
    EXPECT_EQ(t.back().id, "aminorbluesbacking");
    std::set<std::string_view> ids;
    std::set<std::string_view> documentos;
    const std::set<std::string_view> categorias{"Leccion", "Backing Track", "Tutorial"};
    // Digits, a literal "?h=" and exactly ten lowercase hexadecimal digits, anchored at both ends
    // so that nothing may surround them.
    const QRegularExpression video(QStringLiteral("^[0-9]+\\?h=[0-9a-f]{10}$"));
    for (const FilaLeccion& f : t) {
        SCOPED_TRACE(std::string(f.id));
        ids.insert(f.id);
        EXPECT_TRUE(categorias.count(f.categoria));
        EXPECT_TRUE(video.match(q(f.video)).hasMatch()) << f.video;
        if (!f.documento.empty())
            documentos.insert(f.documento);
        // Compares addresses, not contents: the search has to return the row inside the table
        // itself. A repeated id would fail here for at least one of its rows.
        EXPECT_EQ(buscarLeccion(f.id), &f);
    }
    EXPECT_EQ(ids.size(), 35u);
    EXPECT_EQ(documentos, (std::set<std::string_view>{
                              "Pentatonic Scales", "Harmonics", "Basic Theory 1", "Basic Theory 2",
                              "Basic Theory 3", "Basic Theory 4", "Basic Theory 5", "The CAGED system",
                              "Navigating the Fretboard", "The Modes of the Major Scale"}));
    const FilaLeccion* p = buscarLeccion("pentatonic");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->documento, "Pentatonic Scales");
    EXPECT_EQ(p->video, "345223041?h=f21a6c8e04");
    // The id must match exactly: an empty one, another case, a trailing space or a path prefix
    // finds nothing.
    for (const char* id : {"", "Caged", "caged ", "../caged"})
        EXPECT_EQ(buscarLeccion(id), nullptr) << id;
}

TEST(PaginaVideoLeccion, TextoExactoEnTelefonoYTableta) {
    // The height is 355 x 9 / 16 = 199.6875, and the page writes sizes with six decimals, hence
    // "199.687500".
    const QString telefono =
        paginaVideoLeccion(QStringLiteral("https://reproductor.example"),
                           QStringLiteral("345223041?h=f21a6c8e04"), false, 355, 355.0 * 9 / 16);
    EXPECT_EQ(telefono,
              QStringLiteral(
                  "<html><head><meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">"
                  "<style type=\"text/css\">body {background-color: transparent;color: white;}</style>"
                  "</head><body style=\"margin:0\"><div class=\"resp-container\"><iframe "
                  "class=\"resp-iframe\" src=\"https://reproductor.example/video/345223041?h=f21a6c8e04\" "
                  "width=\"355.000000\" height=\"199.687500\" frameborder=\"0\" webkitallowfullscreen "
                  "mozallowfullscreen allowfullscreen></iframe></div></body></html>"));
    // With the tablet flag the address also gets "#t=1s" after the hash; 748 x 9 / 16 gives the
    // 420.75.
    const QString tableta = paginaVideoLeccion(QStringLiteral("https://reproductor.example"),
                                               QStringLiteral("345223041?h=f21a6c8e04"), true, 748, 420.75);
    EXPECT_TRUE(tableta.contains(QStringLiteral(
        "src=\"https://reproductor.example/video/345223041?h=f21a6c8e04#t=1s\" width=\"748.000000\" "
        "height=\"420.750000\"")));
}

// Whatever the values, they stay inside their attribute: no quote closes it, no tag opens, and a
// "%" is text, not a format.
TEST(PaginaVideoLeccion, LosValoresInsertadosVanEscapados) {
    const QString html =
        paginaVideoLeccion(QStringLiteral("https://r.example/\"a'b"),
                           QStringLiteral("1?h=2&x=\"><script>alert(1)</script>%f%@"), false, 1, 2);
    // The ampersand between parameters becomes "&amp;", which a browser turns back into "&" when
    // it reads the attribute, so the address keeps its meaning.
    EXPECT_TRUE(
        html.contains(QStringLiteral("src=\"https://r.example/&quot;a&#39;b/video/"
                                     "1?h=2&amp;x=&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;%f%@\"")))
        << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<script")));
    // Ten attributes with two quotes each: two in meta, one each in style, body and div, and five
    // in iframe. Any quote let through from the values would raise the count.
    EXPECT_EQ(html.count(QLatin1Char('"')), 20);
    EXPECT_TRUE(html.contains(QStringLiteral("width=\"1.000000\" height=\"2.000000\"")));
    // Each character is escaped once: the ampersands that the other replacements bring in are not
    // escaped again.
    EXPECT_EQ(escaparAtributo(QStringLiteral("a&<>\"'z")), QStringLiteral("a&amp;&lt;&gt;&quot;&#39;z"));
}
