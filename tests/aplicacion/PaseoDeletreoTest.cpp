// The walks' own reading of the spelling rules, held to the cases a musician checks by hand: if it
// were wrong, every walk would read a right screen as wrong or a wrong one as right.
#include <gtest/gtest.h>

#include "comun/PaseoDeletreo.h"

namespace {

using comun::ReglaDeletreo;

std::array<int, 12> intervalos(std::initializer_list<int> i) {
    std::array<int, 12> m{};
    for (int x : i)
        m[static_cast<std::size_t>(x)] = 1;
    return m;
}

// The names of the type's notes upward from the root, in English letters.
std::string leer(ReglaDeletreo regla, int raiz, std::initializer_list<int> i,
                 std::array<std::string, 12> textos, bool sostenidos,
                 std::array<std::string, 12> simbolos = {}, bool porGrado = false) {
    const auto n = comun::deletrear(regla, raiz, intervalos(i), textos, sostenidos, simbolos, porGrado);
    std::string s;
    for (int x : i)
        s += (s.empty() ? "" : " ") +
             comun::escribir(n[static_cast<std::size_t>((raiz + x) % 12)], "en", true);
    return s;
}

TEST(PaseoDeletreo, AcordesYEscalasComoLosEscribeUnMusico) {
    std::array<std::string, 12> menor{};
    menor[3] = "♭";
    std::array<std::string, 12> mayor{};
    struct Caso {
        ReglaDeletreo regla;
        int raiz;
        std::initializer_list<int> intervalos;
        std::array<std::string, 12> textos;
        bool sostenidos;
        const char* debe;
    };
    const Caso casos[] = {
        {ReglaDeletreo::Acorde, 0, {0, 3, 7}, menor, true, "C E♭ G"},
        // A natural stays its own letter even where the interval asks for a flatted next one.
        {ReglaDeletreo::Acorde, 1, {0, 3, 7}, menor, false, "D♭ E A♭"},
        {ReglaDeletreo::Acorde, 1, {0, 3, 7}, menor, true, "C♯ E G♯"},
        // On a black root with flats every black member takes its upper letter.
        {ReglaDeletreo::Acorde, 3, {0, 3, 7}, menor, false, "E♭ G♭ B♭"},
        {ReglaDeletreo::Acorde, 8, {0, 4, 7}, mayor, false, "A♭ C E♭"},
        {ReglaDeletreo::Acorde, 8, {0, 4, 7}, mayor, true, "G♯ C D♯"},
        {ReglaDeletreo::Acorde, 5, {0, 5, 7}, mayor, true, "F B♭ C"},
        // Scales: the neighbours decide where nothing else does.
        {ReglaDeletreo::Escala, 5, {0, 2, 4, 5, 7, 9, 11}, mayor, true, "F G A B♭ C D E"},
        {ReglaDeletreo::Escala, 7, {0, 2, 4, 5, 7, 9, 11}, mayor, true, "G A B C D E F♯"},
        // The letter rules leave C♯ major with G♭ for its fourth (no double sign without spelling by degree).
        {ReglaDeletreo::Escala, 1, {0, 2, 4, 5, 7, 9, 11}, mayor, true, "C♯ D♯ F G♭ G♯ A♯ C"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(leer(c.regla, c.raiz, c.intervalos, c.textos, c.sostenidos), c.debe)
            << "root " << c.raiz << (c.sostenidos ? " sharps" : " flats");
}

TEST(PaseoDeletreo, PorGradoDosSignosComoMucho) {
    // Locrian on C♯ by degree: every note on its degree's letter.
    std::array<std::string, 12> simbolos{};
    simbolos[1] = "♭2";
    simbolos[3] = "♭3";
    simbolos[5] = "4";
    simbolos[6] = "♭5";
    simbolos[8] = "♭6";
    simbolos[10] = "♭7";
    EXPECT_EQ(leer(ReglaDeletreo::Escala, 1, {0, 1, 3, 5, 6, 8, 10}, {}, true, simbolos, true),
              "C♯ D E F♯ G A B");
    // Diminished seventh on C by degree: B♭♭.
    std::array<std::string, 12> dism{};
    dism[3] = "♭3";
    dism[6] = "♭5";
    dism[9] = "♭♭7";
    EXPECT_EQ(leer(ReglaDeletreo::Escala, 0, {0, 3, 6, 9}, {}, true, dism, true), "C E♭ G♭ B♭♭");
}

TEST(PaseoDeletreo, NombresEnLaLenguaElegida) {
    const comun::NotaEscrita fa{3, 1};
    EXPECT_EQ(comun::escribir(fa, "es", false), "Fa♯");
    EXPECT_EQ(comun::escribir(fa, "ja", false), "ファ♯");
    EXPECT_EQ(comun::escribir(fa, "ja", true), "F♯");
    EXPECT_EQ(comun::escribir({}, "en", true), "");
}

}  // namespace
