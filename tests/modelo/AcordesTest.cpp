/*
 * Pins down how a chord type is laid out on a root: its members, their order, their spelling and
 * its answers to bad input. Most tests build a chord from degrees with acorde, place it with
 * obtenerNotasAcorde on a root 0..11, and read the lists that call filled. Most lists are indexed
 * by pitch class, 0 for C to 11 for B, others by interval above the root. Each placement rewrites
 * the object's lists, so expectations hold for the latest call.
 */
#include <gtest/gtest.h>

#include <limits>

#include "AcordesPrueba.h"
#include "comun/NotasIngles.h"
#include "modelo/Acordes.h"
#include "modelo/Localizador.h"
#include "modelo/SeleccionIdiomas.h"

using acordes_prueba::acorde;
using acordes_prueba::deletreo;
using comun::notasIngles;

namespace {

struct CasoDeletreo {
    const char* grados;
    int tonica;
    // 1 asks for sharps and 0 for flats where the spelling is open: "1 b3 5" on root 1 reads C♯ E
    // G♯ or D♭ E A♭.
    int sostenidoOBemol;
    const char* esperado;
};

TEST(AcordesDeletreo, TiposSobreTonicasNaturalesYNegras) {
    // On a natural root the degree's own accidental beats the flag: "1 3 #5" on C with flag 0
    // still gives G♯. Naturals are never respelled, so bb7 on C lands on 9 and reads A.
    const CasoDeletreo casos[] = {
        {"1 3 5", 0, 1, "C E G"},
        {"1 b3 5", 0, 1, "C E♭ G"},
        // A black root follows the flag alone; a natural member keeps its own letter.
        {"1 b3 5", 1, 1, "C♯ E G♯"},
        {"1 b3 5", 1, 0, "D♭ E A♭"},
        {"1 b3 5", 3, 0, "E♭ G♭ B♭"},
        {"1 3 5", 3, 0, "E♭ G B♭"},
        {"1 3 5", 10, 0, "B♭ D F"},
        {"1 3 5", 10, 1, "A♯ D F"},
        {"1 3 5", 2, 1, "D F♯ A"},
        {"1 3 5", 7, 0, "G B D"},
        {"1 3 #5", 0, 1, "C E G♯"},
        {"1 3 #5", 0, 0, "C E G♯"},
        {"1 3 5 b7", 5, 1, "F A C E♭"},
        {"1 b3 5", 7, 1, "G B♭ D"},
        {"1 b3 b5 b7", 11, 1, "B D F A"},
        {"1 b3 b5 bb7", 0, 1, "C E♭ G♭ A"},
        {"1 b9 3 5 b7", 9, 1, "A C♯ E G B♭"},
        {"1 3 5 7", 1, 0, "D♭ F A♭ C"},
        {"1 3 #11 5 7", 0, 0, "C E G B F♯"},
        // The plain fourth over F is B♭, over a black root it follows the flag.
        {"1 4 5", 5, 1, "F B♭ C"},
        {"1 9 3 11 5 b7", 5, 1, "F A C E♭ G B♭"},
        {"1 4 5", 1, 1, "C♯ F♯ G♯"},
        {"1 4 5", 1, 0, "D♭ G♭ A♭"},
        {"1 4 5", 0, 1, "C F G"},
        // With flats on a black root every black member reads flat, even a sharpened ninth.
        {"1 #9 3 5 b7", 3, 0, "E♭ G B♭ D♭ G♭"},
        {"1 #9 3 5 b7", 0, 1, "C E G B♭ D♯"},
    };
    for (const auto& c : casos) {
        auto a = acorde(c.grados);
        a->obtenerNotasAcorde(c.tonica, notasIngles(), c.sostenidoOBemol);
        EXPECT_EQ(deletreo(*a), c.esperado)
            << c.grados << " on " << c.tonica << " flag " << c.sostenidoOBemol;
    }
}

TEST(AcordesDeletreo, UnTipoSinFundamentalTrataLaTonicaComoNatural) {
    // Without slot 0 a black root does not impose flats: an unmarked black member takes its sharp.
    auto a = acorde("3 5 b7");
    a->obtenerNotasAcorde(3, notasIngles(), 0);
    EXPECT_EQ(deletreo(*a), "G A♯ D♭");
    // Letters count from 0 for C to 6 for B, so 5 makes note 10 an A♯ and 6 makes it a B♭. The
    // second chord is never placed: the answer comes from the type's slots, not from a placement.
    EXPECT_EQ(a->obtenerNotaNaturalDeNota(10, "", 0, 3), 5);
    auto conFundamental = acorde("1 3 5 b7");
    EXPECT_EQ(conFundamental->obtenerNotaNaturalDeNota(10, "", 0, 3), 6);
}

TEST(AcordesDeletreo, ListasDelUltimoDeletreoLetrasYPentagrama) {
    auto a = acorde("1 b3 5");
    a->obtenerNotasAcorde(0, notasIngles(), 1);
    // Held by reference, so the checks after the second placement read the rebuilt list; a copy
    // would still have E at 3.
    const auto& nombres = a->arrayNombresNotasEnTipoDeAcordeSegunSeleccion();
    for (int p : {1, 2, 4, 5, 6, 8, 9, 10, 11}) {
        EXPECT_EQ(nombres[p], "") << p;
        EXPECT_EQ(a->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[p], "") << p;
    }
    // E♭ is written on the letter E, whose index is 2.
    EXPECT_EQ(a->getArrayNotasNaturalesDeNotasEnTipoDeAcorde()[3], 2);  // E
    EXPECT_EQ(a->arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama()[3], "♭");

    // Respelled on another root: the old members' texts are gone.
    a->obtenerNotasAcorde(2, notasIngles(), 1);
    EXPECT_EQ(nombres[3], "");
    EXPECT_EQ(nombres[5], "F");
}

TEST(AcordesColocacion, OrdenConNotasEnLaOctavaSuperior) {
    auto mayor = acorde("1 3 5");
    mayor->obtenerNotasAcorde(0, notasIngles(), 1);
    EXPECT_EQ(mayor->numeroNotas(), 3);
    EXPECT_EQ(mayor->numeroNotasEnUnaOctavaMasAlta(), 0);
    // Positions count from 1, which leaves 0 to mean not a member.
    EXPECT_EQ(mayor->obtenerPosicionOrdenNotaEnAcorde(0), 1);
    EXPECT_EQ(mayor->obtenerPosicionOrdenNotaEnAcorde(4), 2);
    EXPECT_EQ(mayor->obtenerPosicionOrdenNotaEnAcorde(7), 3);
    EXPECT_EQ(mayor->obtenerSiguienteNotaEnOrdenALaRecibida(4), 7);
    EXPECT_EQ(mayor->obtenerSiguienteNotaEnOrdenALaRecibida(7), 0);

    auto add9 = acorde("1 9 3 5");
    add9->obtenerNotasAcorde(0, notasIngles(), 1);
    EXPECT_EQ(add9->numeroNotas(), 4);
    EXPECT_EQ(add9->numeroNotasEnUnaOctavaMasAlta(), 1);
    // 2 marks a member in the upper octave; a note outside the chord gives 0.
    EXPECT_EQ(add9->notaExisteEnAcorde(2), 2);
    EXPECT_EQ(add9->obtenerPosicionOrdenNotaEnAcorde(2), 4);
    EXPECT_EQ(deletreo(*add9), "C E G D");
    // On G the ninth A lies between G and B but still comes last.
    add9->obtenerNotasAcorde(7, notasIngles(), 1);
    EXPECT_EQ(deletreo(*add9), "G B D A");
    // The order here is 7 11 2 9, so the note after the last one wraps to the root.
    EXPECT_EQ(add9->obtenerSiguienteNotaEnOrdenALaRecibida(9), 7);

    auto trece = acorde("1 9 3 11 5 13 b7");
    trece->obtenerNotasAcorde(0, notasIngles(), 1);
    // The lower run 0 4 7 10 is finished before the upper run 2 5 9 starts.
    EXPECT_EQ(deletreo(*trece), "C E G B♭ D F A");
}

TEST(AcordesColocacion, LasListasSonLasDelObjetoCompartido) {
    auto a = acorde("1 3 5");
    a->obtenerNotasAcorde(0, notasIngles(), 1);
    // Both references are taken before the move to G (7 11 2) and must show it: B comes in, E goes
    // out and the order starts at 7.
    const auto& notasAcorde = a->getArrayNotasAcorde();
    const auto& orden = a->getArrayNotasEnOrdenAcorde();
    a->obtenerNotasAcorde(7, notasIngles(), 1);
    EXPECT_EQ(notasAcorde[11], 1);
    EXPECT_EQ(notasAcorde[4], 0);
    EXPECT_EQ(orden[0], 7);
}

// A copy keeps the type, the key and the placement it was made with, and neither side follows the
// other's later placements.
TEST(AcordesColocacion, UnaCopiaEsDeQuienLaGuarda) {
    auto a = acorde("1 b3 5 ?b7", {{"id_acorde", almacen::Valor(std::string("m7"))}});
    a->obtenerNotasAcorde(2, notasIngles(), 0);
    // The required notes have their own lists, filled by this call and not by the placement, so
    // both calls must precede the copy.
    a->obtenerNotasNecesariasAcorde(2);
    const auto c = a->copia();
    EXPECT_EQ(deletreo(*c), "D F A C");
    EXPECT_EQ(c->id_acorde(), "m7");
    EXPECT_EQ(c->numeroNotasNecesarias(), a->numeroNotasNecesarias());
    EXPECT_EQ(c->getArrayNotasNecesariasAcorde(), a->getArrayNotasNecesariasAcorde());
    EXPECT_EQ(c->arraySimbolosIntervalosEnTipoDeAcorde(), a->arraySimbolosIntervalosEnTipoDeAcorde());
    // Each side is then moved to a different root, so a list shared between them would show up in
    // either direction.
    a->obtenerNotasAcorde(8, notasIngles(), 0);
    EXPECT_EQ(deletreo(*c), "D F A C");
    c->obtenerNotasAcorde(4, notasIngles(), 1);
    EXPECT_EQ(deletreo(*a), "A♭ B E♭ G♭");
    EXPECT_EQ(deletreo(*c), "E G B D");
}

TEST(AcordesColocacion, NotasNecesariasDejanFueraLasOpcionales) {
    auto a = acorde("1 3 ?5");
    a->obtenerNotasNecesariasAcorde(2);  // needs no earlier placement
    EXPECT_EQ(a->numeroNotasNecesarias(), 2);
    EXPECT_EQ(a->getArrayNotasNecesariasAcorde()[2], 1);
    EXPECT_EQ(a->getArrayNotasNecesariasAcorde()[6], 1);
    EXPECT_EQ(a->getArrayNotasNecesariasAcorde()[9], 0);
    a->obtenerNotasAcorde(2, notasIngles(), 1);
    EXPECT_EQ(a->numeroNotasNecesarias(), a->numeroNotas() - 1);
    // The index here is the interval 7, not the pitch class 9 that the fifth has on D.
    EXPECT_EQ(a->arrayIntervalosOmisionAceptadaEnTipoDeAcorde()[7], 1);
}

TEST(AcordesAritmetica, IntervalosYNotasConMenosUno) {
    using modelo::InterfazTipoAcorde;
    // -1 means no note or no interval and is passed through, not reduced into 0..11.
    EXPECT_EQ(InterfazTipoAcorde::obtenerIntervaloDeNota(-1, 7), -1);
    // (2 - 7) mod 12 is 7; the inverse adds, so interval 7 over 7 is 14 mod 12 = 2.
    EXPECT_EQ(InterfazTipoAcorde::obtenerIntervaloDeNota(2, 7), 7);
    EXPECT_EQ(InterfazTipoAcorde::obtenerIntervaloDeNota(7, 2), 5);
    EXPECT_EQ(InterfazTipoAcorde::obtenerNotaDeIntervalo(7, 7), 2);
    EXPECT_EQ(InterfazTipoAcorde::obtenerNotaDeIntervalo(-1, 7), -1);
    EXPECT_EQ(InterfazTipoAcorde::obtenerNotaDeIntervalo(0, 11), 11);
    // Whatever comes in, the result is a safe index.
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    // -1 is absent from the first list because it comes back as -1, but as a root it is reduced
    // like other numbers. The int limits would overflow a plain n - r or n + r.
    for (int n : {-13, -2, 12, 25, 1000, kMin, kMax})
        for (int r : {-1, 0, 11, 30, kMin, kMax}) {
            const int i = InterfazTipoAcorde::obtenerIntervaloDeNota(n, r);
            const int m = InterfazTipoAcorde::obtenerNotaDeIntervalo(n, r);
            EXPECT_TRUE(i >= 0 && i < 12) << n << " " << r;
            EXPECT_TRUE(m >= 0 && m < 12) << n << " " << r;
        }
}

TEST(AcordesLimites, TonicaFueraDeRangoYValoresRaros) {
    auto a = acorde("1 b3 5");
    a->obtenerNotasAcorde(0, notasIngles(), 1);
    // The valid placement just before leaves notes behind, so the zeros and empty names show that
    // a bad root clears them.
    for (int tonica : {-1, 12, 400}) {
        a->obtenerNotasAcorde(tonica, notasIngles(), 1);
        EXPECT_EQ(a->numeroNotas(), 0);
        // With no members there is no first note to fall back on, hence -1.
        EXPECT_EQ(a->obtenerSiguienteNotaEnOrdenALaRecibida(0), -1);
        EXPECT_EQ(a->notaExisteEnAcorde(0), 0);
        EXPECT_EQ(a->arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[0], "");
        a->obtenerNotasNecesariasAcorde(tonica);
        EXPECT_EQ(a->numeroNotasNecesarias(), 0);
    }
    a->obtenerNotasAcorde(0, notasIngles(), 1);
    // Not a member: the first member, never a read past the placed notes.
    EXPECT_EQ(a->obtenerSiguienteNotaEnOrdenALaRecibida(5), 0);
    EXPECT_EQ(a->obtenerSiguienteNotaEnOrdenALaRecibida(-1), 0);
    for (int i : {-1, 12}) {
        EXPECT_EQ(a->notaExisteEnAcorde(i), 0);
        EXPECT_EQ(a->obtenerPosicionOrdenNotaEnAcorde(i), 0);
        EXPECT_EQ(a->intervalo(i), 0);
        EXPECT_EQ(a->intervalo_es_opcional(i), 0);
        EXPECT_EQ(a->intervalo_simbolo(i), "");
        EXPECT_EQ(a->intervalo_simbolo_nota(i), "");
    }
    a->setNumeroNotas(40);
    // The cap is the 12 pitch classes, not the three members placed.
    EXPECT_EQ(a->numeroNotas(), 12);
    a->setNumeroNotas(-3);
    EXPECT_EQ(a->numeroNotas(), 0);

    // Stored values outside 0..2 are read as the nearest meaning, so counts and order agree.
    auto raro = acorde("1 5", {{"intervalo4", 7}, {"intervalo9", -2}, {"intervalo_es_opcional7", 9}});
    raro->obtenerNotasAcorde(0, notasIngles(), 1);
    EXPECT_EQ(raro->numeroNotas(), 3);
    EXPECT_EQ(raro->numeroNotasEnUnaOctavaMasAlta(), 1);
    EXPECT_EQ(raro->notaExisteEnAcorde(9), 0);
    EXPECT_EQ(raro->getArrayNotasEnOrdenAcorde()[2], 4);
    EXPECT_EQ(raro->intervalo_es_opcional(7), 1);
}

TEST(AcordesCarga, ListasDerivadasYSimboloFundamentalDelIdiomaAlCargar) {
    std::string idioma = "es";
    // Must be in place before acorde runs, because the load hook asks it for the root symbol. It
    // captures idioma by reference, so later assignments change its answer.
    modelo::LocalizadorTemporal loc([&](const std::string& clave) {
        return clave == "SimboloFundamental" ? (idioma == "es" ? "F" : "R") : clave;
    });
    auto a = acorde("1 b3 5 b7");
    EXPECT_EQ(a->arraySimbolosIntervalosEnTipoDeAcorde()[0], "F");
    EXPECT_EQ(a->arraySimbolosIntervalosEnTipoDeAcorde()[3], "♭3");
    EXPECT_EQ(a->arraySimbolosNotasIntervalosEnTipoDeAcorde()[10], "♭");
    EXPECT_EQ(a->arrayIntervalosEnTipoDeAcorde()[7], 1);
    EXPECT_EQ(a->intervalo_simbolo(10), "♭7");
    idioma = "en";
    // The symbol is kept from loading; a language change shows only after
    // actualizarSimboloFundamental.
    EXPECT_EQ(a->arraySimbolosIntervalosEnTipoDeAcorde()[0], "F");
    a->actualizarSimboloFundamental();
    EXPECT_EQ(a->arraySimbolosIntervalosEnTipoDeAcorde()[0], "R");
}

TEST(AcordesCarga, NombreEnElIdiomaDeLosNombres) {
    auto a = acorde("1 3 5", {{"en", "Major"}, {"zh_Hant", "大三和弦"}, {"es", ""}});
    // pt has no stored name and falls back to English, while the empty name stored for es is
    // returned as it is.
    const std::pair<const char*, const char*> casos[] = {
        {"en", "Major"}, {"zh-Hant", "大三和弦"}, {"pt", "Major"}, {"es", ""}};
    for (const auto& [codigo, esperado] : casos) {
        modelo::SeleccionIdiomas s;
        s.idiomaSeleccionado = "fr";
        s.idiomaNombresAcordesEscalasSeleccionado = codigo;
        // nombreAcorde takes no language and reads the current selection, so this object must
        // outlive the call.
        modelo::SeleccionIdiomasTemporal sel(s);
        EXPECT_EQ(a->nombreAcorde(), esperado) << codigo;
    }
}

}  // namespace
