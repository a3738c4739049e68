/*
 * Checks how a chord becomes a staff drawing, from the pure arithmetic of note steps and spacing,
 * through the title texts, to the layers the view builds and the outlines of clef and note head.
 * The view tests get a ready view from one helper, then look up its layers by role and compare
 * their frames, texts and indices. Tests that expect tablet sizes set the temporary device before
 * building the view; the phone test sets none and expects a scale of 0.8. The last test renders a
 * whole view and compares it with a stored picture.
 */
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

#include "comun/DispositivoTemporal.h"
#include "comun/FixturaNotacion.h"
#include "comun/ImagenesReferencia.h"
#include "comun/TintaCapas.h"
#include "comun/TipoAcordeFalso.h"
#include "vistas/notacion/FigurasPentagrama.h"
#include "vistas/notacion/PentagramaView.h"
#include "vistas/notacion/ReglasPentagrama.h"
#include "vistas/notacion/TextosPentagrama.h"

using comun::DispositivoTemporal;
using vistas::CapaImagen;
using vistas::PentagramaView;
using vistas::ReglasPentagrama;
using vistas::TextosPentagrama;

namespace {

// The macro has to expand to a string literal, because QStringLiteral builds its string at compile
// time.
const QString kReferenciasNotacion = QStringLiteral(DQ_CARPETA_REFERENCIAS);

// Slots past the given values stay 0, and one case below counts on that by reading beyond its
// three notes. The list may hold at most 12 values, as the copy has no bound of its own.
std::array<int, 12> arreglo(std::initializer_list<int> v) {
    std::array<int, 12> a{};
    std::copy(v.begin(), v.end(), a.begin());
    return a;
}

// The root is given as a pitch class, 0 for C up to 11 for B. A test that wants flats passes 0 as
// `sostenido` here and also to the chord type it builds, as the B flat test does.
std::unique_ptr<PentagramaView> pentagrama(std::shared_ptr<modelo::InterfazTipoAcorde> tipo, int tonica,
                                           int sostenido = 1, QSize tamano = {320, 170}) {
    auto v = std::make_unique<PentagramaView>();
    // The size is set first so that the layout made by initPentagrama can centre on it. The view
    // is not shown, so no resize event has arrived by then, but size() is already right.
    v->resize(tamano);
    v->initPentagrama(std::move(tipo), comun::nota(tonica), comun::doceNotas(), sostenido);
    return v;
}

// The texts come out in the order of the layers, so a test can compare note by note. Empty texts
// are kept and hold their place.
std::vector<QString> textos(const vistas::ListaCapas& capas, const char* rol) {
    std::vector<QString> v;
    for (const CapaImagen* c : capas.conRol(rol))
        v.push_back(c->texto);
    return v;
}

}  // namespace

TEST(ReglasPentagrama, PasosDeLaCadenaDeTerceras) {
    struct Caso {
        const char* acorde;
        std::array<int, 12> orden, letras;
        int n;
        std::vector<int> pasos;
    };
    // Letters by pitch class: C 0, D 1, E 2, F 3, G 4, A 5, B 6.
    std::array<int, 12> letras{0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    // A step is the letter number plus 7 for each octave climbed. For F A C E the letters are 3,
    // 5, 0, 2; C falls below A and becomes 7, and E follows as 9. In B D F A C the last C has to
    // pass 12, so it climbs twice to 14. An equal letter does not climb, which is why the zero
    // slots of the last case all stay at 7, and a count of 20 stops at the 12 slots.
    const Caso casos[] = {
        {"C E G B", arreglo({0, 4, 7, 11}), letras, 4, {0, 2, 4, 6}},
        {"F A C E", arreglo({5, 9, 0, 4}), letras, 4, {3, 5, 7, 9}},
        {"C E G B D", arreglo({0, 4, 7, 11, 2}), letras, 5, {0, 2, 4, 6, 8}},
        {"B D F A C", arreglo({11, 2, 5, 9, 0}), letras, 5, {6, 8, 10, 12, 14}},
        // A second letter lower than the first climbs an octave, twice when needed.
        {"G C", arreglo({7, 0}), letras, 2, {4, 7}},
        {"no notes", arreglo({}), letras, 0, {}},
        // A pitch class outside 0..11 reads as C rather than past the letter table.
        {"bad pitch class", arreglo({0, 40}), letras, 2, {0, 0}},
        {"more notes than slots", arreglo({0, 4, 7}), letras, 20, {0, 2, 4, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acorde);
        EXPECT_EQ(ReglasPentagrama::pasos(c.orden, c.letras, c.n), c.pasos);
    }
}

TEST(ReglasPentagrama, LineasAdicionalesYEspaciado) {
    EXPECT_EQ(ReglasPentagrama::lineasAdicionales(0), std::vector<int>{0});  // middle C
    for (int t : {1, 2, 6, 10, 11})
        EXPECT_TRUE(ReglasPentagrama::lineasAdicionales(t).empty()) << t;
    EXPECT_EQ(ReglasPentagrama::lineasAdicionales(12), std::vector<int>{12});
    EXPECT_EQ(ReglasPentagrama::lineasAdicionales(13), std::vector<int>{12});
    EXPECT_EQ(ReglasPentagrama::lineasAdicionales(14), (std::vector<int>{12, 14}));
    // More notes stand closer: at scale 1.0 three notes are 32 apart and twelve are 19 apart. A
    // count of zero has to give 0, not a division by the count.
    EXPECT_EQ(ReglasPentagrama::espaciado(0.8, 7), 25);
    EXPECT_EQ(ReglasPentagrama::espaciado(1.0, 3), 32);
    EXPECT_EQ(ReglasPentagrama::espaciado(1.0, 12), 19);
    EXPECT_EQ(ReglasPentagrama::espaciado(1.0, 0), 0);
}

TEST(TextosPentagrama, TituloDeLaTonica) {
    struct Caso {
        int tonica, sostenido;
        const char* nombre;
        const char* simbolo;
    };
    const Caso casos[] = {
        {2, 0, "D", ""},        // a natural note keeps its own name with flats chosen
        {3, 0, "E", "\u266D"},  // flat chosen: the flat spelling
        {3, 1, "D", "\u266F"},  // sharp chosen
        {10, 0, "B", "\u266D"},
    };
    for (const Caso& c : casos) {
        const auto t = TextosPentagrama::etiquetaTonica(*comun::nota(c.tonica), c.sostenido);
        // The table keeps the flat and sharp signs in narrow strings, where each takes several
        // bytes, so both sides are compared only after decoding as UTF-8.
        EXPECT_EQ(t.nombre, QString::fromUtf8(c.nombre)) << c.tonica;
        EXPECT_EQ(t.simbolo, QString::fromUtf8(c.simbolo)) << c.tonica;
    }
    // The percent signs mark the altered part of a chord symbol and must not reach the screen:
    // "m7%b5%" reads "m7b5", with the plain letter b left as it is. The long name is put in lower
    // case after the root.
    const TextosPentagrama::Tonica mi{QStringLiteral("E"), QStringLiteral("\u266D")};
    EXPECT_EQ(TextosPentagrama::simboloAcorde(mi, QStringLiteral("m7%b5%")), QStringLiteral("E\u266D m7b5"));
    EXPECT_EQ(TextosPentagrama::nombreAcorde(mi, QStringLiteral("Half-Diminished")),
              QStringLiteral("E\u266D half-diminished"));
}

TEST(PentagramaView, DoMaj7EnTableta) {
    // Declared before the view, so it is in force while the view is built and, as locals are
    // destroyed in reverse order, outlives it.
    DispositivoTemporal t(ui::Dispositivo::tableta());
    auto v = pentagrama(comun::tipoAcorde("1 3 5 7", 0, 1, "maj7", "Major seventh"), 0);
    const auto& capas = v->capas();
    EXPECT_EQ(v->pasos(), (std::vector<int>{0, 2, 4, 6}));
    // ox = (320 - 300) / 2, oy = (170 - 50) / 2, base = oy + 58; notes 32 apart.
    const auto cabezas = capas.conRol("cabeza");
    // A wrong count has to end the test here, because the loop below indexes the heads directly.
    ASSERT_EQ(cabezas.size(), 4u);
    // One step is 5 points, half a staff space, and y grows downwards. The last note, B at step 6,
    // therefore has its frame at x = 55 + 96 = 151 and y = 118 - 30 = 88.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cabezas[i]->marco, QRectF(10 + 45 + 32 * i, 118 - 5 * v->pasos()[i], 30, 30));
    EXPECT_EQ(textos(capas, "nombre"), (std::vector<QString>{"C", "E", "G", "B"}));
    EXPECT_EQ(textos(capas, "intervalo"), (std::vector<QString>{"R", "3", "5", "7"}));
    EXPECT_EQ(capas.buscar("simboloAcorde")->texto, QStringLiteral("C maj7"));
    EXPECT_EQ(capas.buscar("nombreAcorde")->texto, QStringLiteral("C major seventh"));

    // Middle C stands on its own ledger line one staff space below the bottom line; no other note
    // needs one.
    const auto lineas = capas.conRol("lineaCorta");
    ASSERT_EQ(lineas.size(), 1u);
    // The bottom staff line lies 50 below the top of the lines' layer. A ledger line is measured
    // one point below the top of its own layer, hence the + 1 in the next check.
    const double lineaInferior = capas.buscar("lineas")->marco.top() + 50;
    EXPECT_DOUBLE_EQ(lineas[0]->marco.top() + 1, lineaInferior + 10);
    EXPECT_EQ(lineas[0]->marco.left(), cabezas[0]->marco.left());
}

TEST(PentagramaView, SiSemidisminuidoNovenaSubeHastaDoSeis) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    auto v = pentagrama(comun::tipoAcorde("1 b3 b5 b7 b9", 11, 1, "m7%b5%b9", "x"), 11);
    EXPECT_EQ(v->pasos(), (std::vector<int>{6, 8, 10, 12, 14}));
    std::vector<int> lineas;
    for (const CapaImagen* c : v->capas().conRol("lineaCorta"))
        lineas.push_back(c->indice);
    // The index of a ledger layer is the step it stands on. Lines are drawn per note and not
    // merged: A at step 12 brings one, and C at step 14 brings 12 again and 14.
    EXPECT_EQ(lineas, (std::vector<int>{12, 12, 14}));
    // Neighbouring literals join, so this is a list of five texts: the root, then 3, 5, 7 and 9
    // each with a flat sign in place of the letter b in the degrees.
    EXPECT_EQ(textos(v->capas(), "intervalo"), (std::vector<QString>{"R",
                                                                     "\u266D"
                                                                     "3",
                                                                     "\u266D"
                                                                     "5",
                                                                     "\u266D"
                                                                     "7",
                                                                     "\u266D"
                                                                     "9"}));
}

TEST(PentagramaView, AlteracionesEnElPentagramaYIntervalosOpcionales) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    auto sib = pentagrama(comun::tipoAcorde("1 3 5 b7", 10, 0, "7", "Dominant seventh"), 10, 0);
    // Every head has an accidental layer, with empty text for a natural note, so the list lines up
    // with the notes B flat, D, F and A flat.
    EXPECT_EQ(textos(sib->capas(), "alteracion"), (std::vector<QString>{"\u266D", "", "", "\u266D"}));
    EXPECT_EQ(textos(sib->capas(), "nombre"), (std::vector<QString>{"B\u266D", "D", "F", "A\u266D"}));
    EXPECT_EQ(sib->capas().buscar("simboloAcorde")->texto, QStringLiteral("B\u266D 7"));
    // The accidental is stretched to the head's size.
    EXPECT_EQ(sib->capas().buscar("alteracion")->marco.size(), QSizeF(30, 30));
    auto add9 = pentagrama(comun::tipoAcorde("1 3 ?5 9", 6, 1, "add9", "Added ninth"), 6);
    // A question mark before a degree marks an optional note, which is shown in parentheses.
    EXPECT_EQ(textos(add9->capas(), "intervalo"), (std::vector<QString>{"R", "3", "(5)", "9"}));
}

TEST(PentagramaView, ResultadoDeBusquedaSinTitulo) {
    // Wraps a real minor chord in a different type. The view must still draw its three notes but
    // leave out both title layers, for which buscar gives a null pointer.
    auto falso = std::make_shared<comun::TipoAcordeFalso>(comun::tipoAcorde("1 b3 5", 9, 1, "m", "Minor"));
    auto v = pentagrama(falso, 9);
    EXPECT_EQ(v->capas().buscar("simboloAcorde"), nullptr);
    EXPECT_EQ(v->capas().buscar("nombreAcorde"), nullptr);
    EXPECT_EQ(v->capas().conRol("cabeza").size(), 3u);
}

TEST(PentagramaView, TelefonoSieteNotasEspaciadas25) {
    auto v = pentagrama(comun::tipoAcorde("1 3 5 b7 9 11 13", 0, 1, "13", "Thirteenth"), 0, 1, {260, 140});
    // The phone's scale also reaches the head, 30 * 0.8 = 24, while the spacing matches
    // espaciado(0.8, 7) = 25.
    EXPECT_DOUBLE_EQ(v->factorEscala(), 0.8);
    const auto cabezas = v->capas().conRol("cabeza");
    ASSERT_EQ(cabezas.size(), 7u);
    EXPECT_DOUBLE_EQ(cabezas[1]->marco.left() - cabezas[0]->marco.left(), 25);
    EXPECT_EQ(cabezas[0]->marco.size(), QSizeF(24, 24));
    // Seven notes are the longest row tested here, so the ink of every layer is measured against
    // the small view, not just the heads.
    for (const CapaImagen& c : v->capas().todas())
        EXPECT_TRUE(comun::tinta::dentro(c, v->rect())) << c.rol.toStdString() << " " << c.indice;
}

TEST(PentagramaView, CadaRedibujadoReemplazaTodoYSinNotasQuedaElPentagrama) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    auto v = pentagrama(comun::tipoAcorde("1 3 5 b7 9", 0), 0);
    // The same view is set up a second time with a smaller chord. If old layers stayed, there
    // would be 5 + 3 heads and two clefs.
    v->initPentagrama(comun::tipoAcorde("1 3 5", 7), comun::nota(7), {}, 1);
    EXPECT_EQ(v->capas().conRol("cabeza").size(), 3u);
    EXPECT_EQ(v->capas().conRol("clave").size(), 1u);
    // A type with no notes, or none at all: clef and lines only, never a division by zero.
    for (auto tipo :
         std::vector<std::shared_ptr<modelo::InterfazTipoAcorde>>{comun::tipoAcorde("", 0), nullptr}) {
        v->initPentagrama(tipo, comun::nota(0), {}, 1);
        EXPECT_TRUE(v->capas().conRol("cabeza").empty());
        EXPECT_NE(v->capas().buscar("clave"), nullptr);
        EXPECT_NE(v->capas().buscar("lineas"), nullptr);
    }
    // Here the type has notes but the root is null, and that alone must be enough to leave the
    // heads out.
    v->initPentagrama(comun::tipoAcorde("1 3 5", 0), nullptr, {}, 1);
    EXPECT_TRUE(v->capas().conRol("cabeza").empty());
}

TEST(FigurasPentagrama, CabezaHuecaYClaveEnSusLimites) {
    const QPainterPath& cabeza = vistas::FigurasPentagrama::cabezaNota();
    // All three points lie at the same height, so they cross the head from ink through the hole to
    // ink again.
    EXPECT_FALSE(cabeza.contains(QPointF(8, 5.5)));  // the hole
    EXPECT_TRUE(cabeza.contains(QPointF(3, 5.5)));
    EXPECT_TRUE(cabeza.contains(QPointF(12.5, 5.5)));
    // boundingRect follows the curve itself and not its control points, so it can be held to the
    // stated limits within 0.1 on each side.
    const QRectF b = vistas::FigurasPentagrama::claveDeSol().boundingRect();
    const QRectF esperado = vistas::FigurasPentagrama::limitesClave();
    EXPECT_NEAR(b.left(), esperado.left(), 0.1);
    EXPECT_NEAR(b.right(), esperado.right(), 0.1);
    EXPECT_NEAR(b.top(), esperado.top(), 0.1);
    EXPECT_NEAR(b.bottom(), esperado.bottom(), 0.1);
    // The curl turns round the G line (y 40) with the body's ink on that line.
    EXPECT_TRUE(vistas::FigurasPentagrama::claveDeSol().contains(QPointF(7.2, 41.6)));
}

// The stored outline is what the pen stroke gives, point for point: a change of the stroke that
// is not written out again shows here.
TEST(FigurasPentagrama, LaClaveGuardadaEsLaDelTrazo) {
    const QPainterPath& guardada = vistas::FigurasPentagrama::claveDeSol();
    const QPainterPath calculada = vistas::FigurasPentagrama::calcularClaveDeSol();
    // The counts must agree before the loop, which reads both outlines with the same index.
    ASSERT_EQ(guardada.elementCount(), calculada.elementCount());
    // The fill rule decides whether overlapping parts of the outline are filled or left as holes,
    // so equal points alone would not prove an equal shape.
    EXPECT_EQ(guardada.fillRule(), calculada.fillRule());
    for (int i = 0; i < calculada.elementCount(); ++i) {
        const QPainterPath::Element a = guardada.elementAt(i);
        const QPainterPath::Element b = calculada.elementAt(i);
        // The coordinates are compared exactly, without tolerance. ASSERT ends the test at the
        // first difference, so one shifted point does not print a failure for every later one.
        ASSERT_EQ(a.type, b.type) << i;
        ASSERT_EQ(a.x, b.x) << i;
        ASSERT_EQ(a.y, b.y) << i;
    }
}

TEST(PentagramaView, ImagenDeReferencia) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    auto v = pentagrama(comun::tipoAcorde("1 3 5 7", 0, 1, "maj7", "Major seventh"), 0);
    // Same chord and size as the C maj7 test above, so when only this one fails, the frames and
    // texts checked there still hold and the difference is in the painting.
    EXPECT_TRUE(comun::referencias::comparar(comun::referencias::renderizar(*v), kReferenciasNotacion,
                                             QStringLiteral("pentagrama_domaj7_tableta")));
}
