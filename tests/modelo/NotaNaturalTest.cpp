/*
 * Pins down how a pitch class, 0 to 11, is written as a letter, 0 for C to 6 for B, with an
 * accidental. The tests climb from the lookup tables to the rules that choose one note's letter,
 * and then to deletrear, which spells a whole scale and fills names, signs, staff signs and
 * letters. Memberships and results are indexed by pitch class, but the scale type's own
 * accidentals go by slot, the semitones above the root. A flag of 1 prefers sharps and 0 flats,
 * though slot signs and neighbouring notes can override it.
 */
#include <gtest/gtest.h>

#include "AcordesPrueba.h"
#include "comun/NotasIngles.h"
#include "modelo/NotaNatural.h"
#include "modelo/Notas.h"
#include "plataforma/almacen/ObjetoSuelto.h"

using modelo::Notas;

using modelo::NotaNatural;

namespace {

TEST(NotaNaturalTablas, NaturalesLetrasYReglaDeAlteracion) {
    const int naturales[12] = {1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};
    for (int p = 0; p < 12; ++p)
        EXPECT_EQ(NotaNatural::esNotaNatural(p), naturales[p]) << p;
    // Values outside the octave count as not natural; they are not wrapped, or 12 would read as C
    // and give 1.
    for (int p : {-1, 12, 99})
        EXPECT_EQ(NotaNatural::esNotaNatural(p), 0) << p;

    // Pairs of black pitch class and lower letter: 6 lies between F (3) and G (4), so the upper
    // letter is one more.
    const std::pair<int, int> negras[] = {{1, 0}, {3, 1}, {6, 3}, {8, 4}, {10, 5}};
    for (auto [p, inferior] : negras) {
        EXPECT_EQ(NotaNatural::letraInferior(p), inferior) << p;
        EXPECT_EQ(NotaNatural::letraSuperior(p), inferior + 1) << p;
    }
    EXPECT_EQ(NotaNatural::notaDeLetra(6), 11);
    EXPECT_EQ(NotaNatural::notaDeLetra(7), -1);

    // The sign for pitch i written on the natural pitch j. One semitone below gives a flat, also
    // across the octave (11 on 0 is C♭), and one above a sharp. Two semitones apart give no sign,
    // and neither does 0 on 11.
    struct {
        int i, j;
        const char* s;
    } reglas[] = {{3, 4, "♭"}, {8, 7, "♯"}, {11, 0, "♭"}, {4, 4, ""}, {2, 4, ""}, {6, 4, ""}, {0, 11, ""}};
    for (auto r : reglas)
        EXPECT_EQ(NotaNatural::obtenberSimboloNota(r.i, r.j), r.s) << r.i << " " << r.j;
}

TEST(NotaNaturalReglas, ElSostenidoDeLaEscalaVaPrimeroSoloEnEscalas) {
    // Left empty so that no neighbour can influence the letter: the slot sign, the flag and the
    // root decide alone.
    modelo::EnterosNotas pertenencia{};
    modelo::TextosNotas simbolos;
    // F♯/G♭ over E♭ with flats and a "♯" slot: the scale keeps F♯, the chord reads G♭.
    EXPECT_EQ(NotaNatural::obtenerNotaNaturalDeNotaEscala(6, "♯", 0, 3, pertenencia, simbolos), 3);
    EXPECT_EQ(NotaNatural::obtenerNotaNaturalDeNotaAcorde(6, "♯", 0, 3), 4);
    // A "♭" slot on a natural root takes the upper letter in both rules.
    EXPECT_EQ(NotaNatural::obtenerNotaNaturalDeNotaEscala(3, "♭", 1, 0, pertenencia, simbolos), 2);
    EXPECT_EQ(NotaNatural::obtenerNotaNaturalDeNotaAcorde(3, "♭♭", 1, 0), 2);
    // Naturals, 0 and values outside 1..11.
    for (int p : {0, -1, 12})
        EXPECT_EQ(NotaNatural::obtenerNotaNaturalDeNotaAcorde(p, "♭", 0, 3), 0) << p;
    // Pitch 9 is a natural, so it keeps its letter A (5) whatever the slot sign and the flag say.
    EXPECT_EQ(NotaNatural::obtenerNotaNaturalDeNotaAcorde(9, "♭", 0, 3), 5);
}

TEST(NotaNaturalReglas, VecinosDeLaEscalaDecidenLaLetra) {
    struct Caso {
        std::vector<int> escala;  // pitch classes on C
        std::string simbolo8;     // note accidental of slot 8
        int nota;
        int letra;
    };
    // The flag asks for sharps in all these cases, so a flat result comes from the scale itself.
    // When the natural below is present and the one above is not, the upper letter is free and is
    // taken: with 9 but no 11, pitch 10 becomes B♭ and A is not used twice. With both present the
    // sharp stays, except that pitch 10 turns to B♭ when slot 8 is flat.
    const Caso casos[] = {
        {{0, 9, 10}, "", 10, 6},          // 9 without 11: B♭
        {{0, 8, 9, 10, 11}, "♭", 10, 6},  // both neighbours, slot 8 flat: B♭
        {{0, 8, 9, 10, 11}, "", 10, 5},   // both neighbours, slot 8 plain: A♯
        {{0, 9, 10, 11}, "", 10, 5},      // no 8: A♯
        {{0, 1, 4}, "", 1, 1},            // 0 without 2: D♭
        {{0, 1, 2}, "", 1, 0},            // 0 and 2: C♯
        {{0, 5, 6, 9}, "", 6, 4},         // 5 without 7: G♭
        {{0, 2, 3, 7}, "", 3, 2},         // 2 without 4: E♭
        {{0, 7, 8, 11}, "", 8, 5},        // 7 without 9: A♭
        {{0, 7, 8, 9}, "", 8, 4},         // 7 and 9: G♯
    };
    for (const auto& c : casos) {
        modelo::EnterosNotas pertenencia{};
        for (int p : c.escala)
            pertenencia[p] = 1;
        modelo::TextosNotas simbolos;
        // The root is C, so slot 8 and pitch class 8 coincide here; on another root they would
        // differ.
        simbolos[8] = c.simbolo8;
        EXPECT_EQ(NotaNatural::obtenerNotaNaturalDeNotaEscala(c.nota, "", 1, 0, pertenencia, simbolos),
                  c.letra)
            << "note " << c.nota << " slot8 '" << c.simbolo8 << "'";
    }
}

// Spells a scale given by its slots and note accidentals on `tonica`.
struct Deletreo {
    // All three are indexed by pitch class, not by position in the scale; pentagrama holds the
    // signs as the staff shows them.
    modelo::TextosNotas nombres, simbolos, pentagrama;
    modelo::EnterosNotas letras{};
};
// Slots are semitones above the root and tonica is expected in 0..11, as a negative sum would give
// a negative index.
Deletreo deletrearEscala(const std::vector<std::pair<int, std::string>>& ranuras, int tonica, int flag) {
    modelo::EnterosNotas pertenencia{}, orden{};
    modelo::TextosNotas simbolosRanura;
    int n = 0;
    for (auto& [r, s] : ranuras) {
        // The sign stays under the slot while membership and order move to the pitch class: slot
        // 11 on root 7 is stored as (11 + 7) % 12 = 6.
        simbolosRanura[r] = s;
        pertenencia[(r + tonica) % 12] = 1;
        orden[n++] = (r + tonica) % 12;
    }
    Deletreo d;
    NotaNatural::deletrear(modelo::ReglaLetra::Escala, tonica, comun::notasIngles(), flag, orden, n,
                           pertenencia, simbolosRanura, d.nombres, d.simbolos, d.pentagrama, d.letras);
    return d;
}

TEST(NotaNaturalProcedimiento, BecuadroSoloEnElPentagrama) {
    // Bebop dominant on C: B♭ then B.
    auto d =
        deletrearEscala({{0, ""}, {2, ""}, {4, ""}, {5, ""}, {7, ""}, {9, ""}, {10, "♭"}, {11, ""}}, 0, 1);
    EXPECT_EQ(d.nombres[10] + d.simbolos[10], "B♭");
    EXPECT_EQ(d.pentagrama[10], "♭");
    EXPECT_EQ(d.nombres[11], "B");
    EXPECT_EQ(d.simbolos[11], "");
    // B♭ and B share a letter and follow each other, so the staff needs a natural to cancel the
    // flat; the plain text above does not.
    EXPECT_EQ(d.pentagrama[11], "♮");
    // B followed by C (11 -> 0) is no neighbour pair.
    EXPECT_EQ(d.pentagrama[0], "");
}

TEST(NotaNaturalProcedimiento, EscalasMayoresYTonicaNegra) {
    const std::vector<std::pair<int, std::string>> mayor{{0, ""}, {2, ""}, {4, ""}, {5, ""},
                                                         {7, ""}, {9, ""}, {11, ""}};
    auto f = deletrearEscala(mayor, 5, 1);
    EXPECT_EQ(f.nombres[10] + f.simbolos[10], "B♭");
    // Flag 0 asks for flats, yet the seventh degree is F♯: pitch 5 is absent and 7 is the root, so
    // G♭ would use the letter G twice.
    auto g = deletrearEscala(mayor, 7, 0);
    EXPECT_EQ(g.nombres[6] + g.simbolos[6], "F♯");
    auto d = deletrearEscala(mayor, 2, 1);
    EXPECT_EQ(d.nombres[6] + d.simbolos[6], "F♯");
    EXPECT_EQ(d.nombres[1] + d.simbolos[1], "C♯");
    EXPECT_EQ(d.letras[1], 0);
    // A "♯" slot on a flat root with flats still takes the lower letter: Lydian augmented on B♭.
    auto lidio = deletrearEscala({{0, ""}, {2, ""}, {4, ""}, {6, "♯"}, {8, "♯"}, {9, ""}, {11, ""}}, 10, 0);
    EXPECT_EQ(lidio.nombres[10] + lidio.simbolos[10], "B♭");
    // Slot 8 lands on (8 + 10) % 12 = 6, where the flag alone would give G♭; the slot's sharp
    // wins.
    EXPECT_EQ(lidio.nombres[6] + lidio.simbolos[6], "F♯");
    // Slot 6 carries a sharp as well, but it lands on pitch 4, a natural, so no sign is written.
    EXPECT_EQ(lidio.nombres[4] + lidio.simbolos[4], "E");
}

TEST(NotaNaturalProcedimiento, EntradasFueraDeRangoNoLeenFueraDeLasTablas) {
    modelo::EnterosNotas pertenencia{}, orden{};
    // Only the first entry is a valid pitch class: 40 and the -7 fill have to be skipped, and so
    // does the excess in the count of 99 passed below.
    orden.fill(-7);
    orden[0] = 0;
    orden[1] = 40;
    pertenencia[0] = 1;
    modelo::TextosNotas simbolos, nombres, texto, pentagrama;
    nombres[3] = "viejo";
    modelo::EnterosNotas letras{};
    letras[5] = 9;
    NotaNatural::deletrear(modelo::ReglaLetra::Acorde, 0, comun::notasIngles(), 1, orden, 99, pertenencia,
                           simbolos, nombres, texto, pentagrama, letras);
    EXPECT_EQ(nombres[0], "C");
    // Texts are cleared before spelling, so a name left by an earlier call does not survive for a
    // note outside the scale.
    EXPECT_EQ(nombres[3], "");
    EXPECT_EQ(letras[5], 9);  // letters of non-members keep earlier values
    for (int tonica : {-1, 12}) {
        NotaNatural::deletrear(modelo::ReglaLetra::Escala, tonica, comun::notasIngles(), 0, orden, 1,
                               pertenencia, simbolos, nombres, texto, pentagrama, letras);
        // The call above left "C" here, so an empty name shows that an invalid root still clears
        // the old texts.
        EXPECT_EQ(nombres[0], "") << tonica;
    }
}

TEST(NotaNaturalNotas, ListaDesdeLasNotasAlmacenadasPorIdentificador) {
    auto nota = [](int id, const char* nombre, const char* simbolo, const char* nombreAlt,
                   const char* simboloAlt) {
        return almacen::crearObjetoSuelto<Notas>("Notas", {{"identificador", id},
                                                           {"nombre", nombre},
                                                           {"simbolo", simbolo},
                                                           {"nombre_alt", nombreAlt},
                                                           {"simbolo_alt", simboloAlt}});
    };
    // Out of order, a missing note, a null entry and an id outside 0..11.
    std::vector<std::shared_ptr<Notas>> lista{nota(10, "La", "♯", "Si", "♭"), nullptr,
                                              nota(0, "Do", "", "Do", ""), nota(14, "X", "", "X", "")};
    // Entries are placed by identifier, not by list position: the first one, with id 10, ends up
    // at index 10.
    const auto nombres = NotaNatural::listaDeNotas(lista);
    EXPECT_EQ(nombres[10].nombreNota, "La");
    EXPECT_EQ(nombres[10].nombreNotaAlt, "Si");
    EXPECT_EQ(nombres[10].simbolo_alt, "♭");
    EXPECT_EQ(nombres[0].nombreNota, "Do");
    // No note has id 2, so its place keeps empty texts.
    EXPECT_EQ(nombres[2].nombreNota, "");
}

}  // namespace
