/*
 * Tests the instrument's musical and geometric model without sound. Tunings go in through afinar,
 * and the tests read back notes, octaves, fret coordinates and finger distances. Notes are pitch
 * classes from 0 to 11, strings count from 0 at the highest, and fret 0 is the open string. Absent
 * notes, octaves and coordinates read as -1, and a refused tuning must leave the earlier one in
 * force.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AfinacionesPrueba.h"
#include "guitarra/Dudavura.h"
#include "plataforma/audio/DispositivoNulo.h"

namespace guitarra {

namespace {

using afinacionesPrueba::crear;

// The model side needs no sound: a silent device and no samples.
OpcionesDudavura sinSonido() {
    OpcionesDudavura o;
    o.dispositivo = std::make_shared<audio::DispositivoNulo>();
    o.buscarRecurso = [](const std::string&, const std::string&) { return std::filesystem::path{}; };
    return o;
}

// Here the string comes before the fret, while the query methods take the fret first.
struct CasoNota {
    const char* que;
    DescripcionAfinacion afinacion;
    int cuerda, traste, nota, octava;
};

TEST(ModeloDudavura, NotasYOctavasPorCuerdaYTraste) {
    // The fret is added to the open note; the remainder by 12 is the note and the quotient raises
    // the octave. E2 at fret 8 gives 4 + 8 = 12, so note 0 in octave 3; at fret 24 it gives 28, so
    // note 4 in octave 4.
    const CasoNota casos[] = {
        {"E2 fret 8 is C3", crear({{4, 2}}), 0, 8, 0, 3},
        {"E2 fret 7 is B2", crear({{4, 2}}), 0, 7, 11, 2},
        {"E2 fret 20 is C4", crear({{4, 2}}), 0, 20, 0, 4},
        {"E2 fret 24 is E4", crear({{4, 2}}), 0, 24, 4, 4},
        {"open C3 keeps octave 3", crear({{0, 3}}), 0, 0, 0, 3},
        {"C3 fret 11 is B3", crear({{0, 3}}), 0, 11, 11, 3},
        {"C3 fret 12 is C4", crear({{0, 3}}), 0, 12, 0, 4},
        {"C3 fret 24 is C5", crear({{0, 3}}), 0, 24, 0, 5},
        {"B3 fret 1 wraps to C4", crear({{11, 3}}), 0, 1, 0, 4},
        {"standard string 5 open", afinacionesPrueba::estandar(), 5, 0, 4, 2},
        {"standard string 4 fret 3 is C3", afinacionesPrueba::estandar(), 4, 3, 0, 3},
        {"standard string 0 fret 24 is E6", afinacionesPrueba::estandar(), 0, 24, 4, 6},
        {"seven strings, low B1 fret 1 is C2", afinacionesPrueba::sieteCuerdas(), 6, 1, 0, 2},
    };
    for (const auto& c : casos) {
        Dudavura g(sinSonido());
        ASSERT_TRUE(g.afinar(c.afinacion)) << c.que;
        EXPECT_EQ(g.obtenerNotaEnTraste(c.traste, c.cuerda), c.nota) << c.que;
        EXPECT_EQ(g.obtenerOctavaEnTraste(c.traste, c.cuerda), c.octava) << c.que;
    }
}

TEST(ModeloDudavura, SinAfinacionNadaSeLee) {
    Dudavura g(sinSonido());
    EXPECT_EQ(g.numeroCuerdas(), 0);
    EXPECT_FALSE(g.tieneAfinacion());
    // Fret count, string spacing, capo and hand mode have their values before any tuning is
    // applied.
    EXPECT_EQ(g.numeroTrastesPorCuerda(), 24);
    EXPECT_FLOAT_EQ(g.distanciaEntreCuerdas(), 9.0f);
    EXPECT_EQ(g.capoEnTraste(), 0);
    EXPECT_FALSE(g.modoZurdo());
}

TEST(ModeloDudavura, ConsultasFueraDeRangoDanAusente) {
    Dudavura g(sinSonido());
    ASSERT_TRUE(g.afinar(afinacionesPrueba::estandar()));
    // Frets run from 0 to 24 and the tables hold seven strings, 0 to 6, so each pair lies one step
    // outside on one side.
    for (auto [traste, cuerda] : {std::pair{-1, 0}, {25, 0}, {0, -1}, {0, 7}}) {
        EXPECT_EQ(g.obtenerNotaEnTraste(traste, cuerda), -1);
        EXPECT_EQ(g.obtenerOctavaEnTraste(traste, cuerda), -1);
    }
    // Coordinates reach one fret further than notes: 25 still has a position, 26 does not.
    EXPECT_EQ(g.obtenerCoordenadaTraste(26), -1.0f);
    EXPECT_EQ(g.obtenerCoordenadaTraste(-1), -1.0f);
    // A string the tuning lacks (still inside the tables) reads as absent too.
    EXPECT_EQ(g.obtenerNotaEnTraste(0, 6), -1);
    EXPECT_EQ(g.obtenerOctavaEnTraste(3, 6), -1);
}

TEST(ModeloDudavura, AfinacionInvalidaSeRechazaYSeConservaLaAnterior) {
    DescripcionAfinacion ocho = afinacionesPrueba::sieteCuerdas();
    // The eighth string gets a valid pitch below, so the count is the one thing wrong with this
    // tuning.
    ocho.numeroCuerdas = 8;
    ocho.arrayCuerdasNotas[7] = 4;
    ocho.arrayCuerdasOctavas[7] = 1;
    DescripcionAfinacion notaMala = afinacionesPrueba::estandar();
    // One past the last pitch class, 11.
    notaMala.arrayCuerdasNotas[2] = 12;
    DescripcionAfinacion octavaMala = afinacionesPrueba::estandar();
    octavaMala.arrayCuerdasOctavas[5] = 9;
    DescripcionAfinacion negativa = afinacionesPrueba::estandar();
    negativa.arrayCuerdasNotas[0] = -1;

    const std::pair<const char*, DescripcionAfinacion> rechazadas[] = {
        {"no strings", crear({})}, {"eight strings", ocho},          {"pitch class 12", notaMala},
        {"octave 9", octavaMala},  {"absent used string", negativa},
    };
    for (const auto& [que, afinacion] : rechazadas) {
        Dudavura g(sinSonido());
        // A two-string tuning, C3 and G2, that differs from every rejected one, so a partly
        // applied change would show. String 1 at fret 5 gives 7 + 5 = 12, which is note 0 in
        // octave 3.
        ASSERT_TRUE(g.afinar(crear({{0, 3}, {7, 2}})));
        EXPECT_FALSE(g.afinar(afinacion)) << que;
        EXPECT_EQ(g.numeroCuerdas(), 2) << que;
        EXPECT_EQ(g.obtenerNotaEnTraste(0, 0), 0) << que;
        EXPECT_EQ(g.obtenerOctavaEnTraste(5, 1), 3) << que;
    }
}

TEST(ModeloDudavura, ReafinarASeisCuerdasVaciaLaSeptima) {
    Dudavura g(sinSonido());
    ASSERT_TRUE(g.afinar(afinacionesPrueba::sieteCuerdas()));
    EXPECT_EQ(g.obtenerNotaEnTraste(0, 6), 11);
    ASSERT_TRUE(g.afinar(afinacionesPrueba::estandar()));
    EXPECT_EQ(g.numeroCuerdas(), 6);
    // The seventh string held B1, note 11, a moment ago; retuning must clear its row as well as
    // lower the count.
    EXPECT_EQ(g.obtenerNotaEnTraste(0, 6), -1);
    EXPECT_EQ(g.arrayCuerdasNotas()[5], 4);
    EXPECT_EQ(g.arrayCuerdasOctavas()[5], 2);
}

TEST(ModeloDudavura, CapoYZurdoNoCambianLasTablas) {
    Dudavura g(sinSonido());
    ASSERT_TRUE(g.afinar(afinacionesPrueba::estandar()));
    // Packs note and octave into one number, so E2 becomes 4 * 100 + 2 = 402 and a change in
    // either one shows.
    int antes[6][25];
    for (int s = 0; s < 6; ++s)
        for (int f = 0; f < 25; ++f)
            antes[s][f] = g.obtenerNotaEnTraste(f, s) * 100 + g.obtenerOctavaEnTraste(f, s);
    g.setCapoEnTraste(5);
    g.setModoZurdo(true);
    EXPECT_EQ(g.capoEnTraste(), 5);
    EXPECT_TRUE(g.modoZurdo());
    for (int s = 0; s < 6; ++s)
        for (int f = 0; f < 25; ++f)
            EXPECT_EQ(g.obtenerNotaEnTraste(f, s) * 100 + g.obtenerOctavaEnTraste(f, s), antes[s][f]);
}

TEST(ModeloDudavura, CoordenadasDeLosTrastes) {
    Dudavura g(sinSonido());
    // Millimetres from the nut, following scale * (1 - 2^(-fret / 12)). Fret 1 gives 647.7 *
    // 0.0561 = 36.35.
    const std::pair<int, float> casos[] = {{0, 0.0f},     {1, 36.35f},   {2, 70.67f},   {3, 103.05f},
                                           {4, 133.62f},  {5, 162.48f},  {7, 215.42f},  {12, 323.85f},
                                           {17, 405.09f}, {19, 431.56f}, {24, 485.78f}, {25, 494.87f}};
    for (auto [traste, mm] : casos)
        EXPECT_FLOAT_EQ(g.obtenerCoordenadaTraste(traste), mm) << "fret " << traste;
    // Twelve frets halve the 647.7 mm scale.
    EXPECT_NEAR(g.obtenerCoordenadaTraste(12), 647.7f / 2, 0.01f);
    // Positions must rise strictly up to fret 25, or distances between neighbouring frets would
    // lose their sign.
    for (int k = 1; k <= 25; ++k)
        EXPECT_GT(g.obtenerCoordenadaTraste(k), g.obtenerCoordenadaTraste(k - 1));
}

TEST(ModeloDudavura, DistanciasEntreDedos) {
    Dudavura g(sinSonido());
    struct Caso {
        // Each finger is given as fret, string and a third value that does not affect the
        // distances expected here.
        std::int32_t dedo1[3], dedo2[3];
        float aLoLargo, real;
    };
    const float c3 = 103.05f, c4 = 133.62f, c5 = 162.48f, c7 = 215.42f;
    // Along the neck, the second finger is measured from the fret before its own plus 3 mm, minus
    // the first finger's fret coordinate. Frets 3 and 5 give 133.62 - 103.05 + 3 = 33.57. The real
    // distance uses both frets' own coordinates and 9 mm per string: strings 1 and 4 are 27 mm
    // apart, which combines with the fret gap by Pythagoras.
    const Caso casos[] = {
        // Same fret: 0 along the neck whatever the strings; straight line across the strings.
        {{3, 0, 1}, {3, 5, 2}, 0.0f, 45.0f},
        {{3, 2, 1}, {5, 2, 3}, c4 - c3 + 3.0f, c5 - c3},
        // Towards the nut the distance along the neck is negative.
        {{5, 1, 3}, {3, 4, 1}, 70.67f - c5 + 3.0f, std::sqrt((c3 - c5) * (c3 - c5) + 27.0f * 27.0f)},
        {{1, 0, 1},
         {7, 3, 4},
         189.71f - 36.35f + 3.0f,
         std::sqrt((c7 - 36.35f) * (c7 - 36.35f) + 27.0f * 27.0f)},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(g.calcularDistanciaEntreDosDedosDedo1(c.dedo1, c.dedo2), c.aLoLargo, 1e-4);
        EXPECT_NEAR(g.calcularDistanciaRealEntreDosDedosDedo1(c.dedo1, c.dedo2), c.real, 1e-3);
    }
    EXPECT_NEAR(g.calcularDistanciaEntreDosDedosDedo1({3, 0, 1}, {5, 0, 2}), 33.57f, 1e-4);
    // An open second finger would read before the nut: it is taken as fret 1.
    const std::int32_t abierto[3] = {0, 2, -1}, tercero[3] = {3, 1, 2};
    // Taken as fret 1, the open finger is measured from fret 0, at 0 mm, so the result is 0 -
    // 103.05 + 3 = -100.05.
    EXPECT_NEAR(g.calcularDistanciaEntreDosDedosDedo1(tercero, abierto), 0.0f - c3 + 3.0f, 1e-4);
}

}  // namespace

}  // namespace guitarra
