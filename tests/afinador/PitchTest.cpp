/*
 * Checks the conversion from a frequency in Hz to the nearest of 120 equal-tempered notes, with
 * its octave, its cents and its displayed name. The frequency table is shared by all Pitch objects
 * and refilled by each constructor, so a test must build its Pitch before it reads the table, and
 * the last reference given applies to every live object. The function that looks up note names is
 * shared in the same way, and outlives the test that installs it unless it is cleared.
 */
#include "afinador/Pitch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace afinador {

namespace {

// Entries run in semitones from C0, octave * 12 + note: E2 is 2 * 12 + 4 = 28 and A4 is 57. A
// reference of zero or below falls back to 440.
struct EntradaTabla {
    int a4;
    int indice;
    float esperado;
};

TEST(Pitch, TablaSigueLaReferencia) {
    const EntradaTabla casos[] = {
        {440, 0, 16.3516f},      {440, 28, 82.4069f},  {440, 33, 110.0f},    {440, 38, 146.8324f},
        {440, 43, 195.9977f},    {440, 47, 246.9417f}, {440, 52, 329.6276f}, {440, 57, 440.0f},
        {440, 119, 15804.2656f}, {0, 57, 440.0f},      {0, 28, 82.4069f},    {-5, 57, 440.0f},
        {410, 57, 410.0f},       {410, 28, 76.7882f},  {450, 28, 84.2798f},  {450, 57, 450.0f},
    };
    for (const auto& c : casos) {
        Pitch p(c.a4);
        // The margin grows with the frequency because floats get coarser and the expected values
        // have few digits: about 0.0023 Hz at 440, 0.08 Hz at entry 119.
        EXPECT_NEAR(Pitch::frecuenciaTabla(c.indice), c.esperado, 5e-4f * c.esperado / 100.0f + 1e-4f)
            << "A4 " << c.a4 << " entrada " << c.indice;
        EXPECT_EQ(p.obtenerFrecuenciaParaNota(c.indice % 12, c.indice / 12),
                  Pitch::frecuenciaTabla(c.indice));
    }
    // Entry i is the float of the double-precision value.
    Pitch p(440);
    // Exact equality holds only if each entry is computed in double and rounded once; a running
    // float product would drift.
    for (int i = 0; i < Pitch::kNumeroNotasTabla; ++i) {
        EXPECT_EQ(Pitch::frecuenciaTabla(i), static_cast<float>(std::pow(2.0, (i - 57) / 12.0) * 440.0));
    }
}

struct CasoNota {
    double x;
    int nota, octava, indice, cents;
    double frecuencia;
};

TEST(Pitch, NotaMasCercana) {
    Pitch p(440);
    // Summed in double so that the midpoint, about 453.08 Hz, is exact and the next double above
    // it already belongs to entry 58.
    const double mitadA4Sib = (440.0 + static_cast<double>(Pitch::frecuenciaTabla(58))) / 2.0;
    const double c0 = Pitch::frecuenciaTabla(0);
    // Cents are the share of the gap to the neighbour on that side: 445 gives 5 / 26.16 = 19, 435
    // gives 5 / 24.70 = 20 below.
    const CasoNota casos[] = {
        {445.0, 9, 4, 57, 19, 440.0},
        {440.0, 9, 4, 57, 0, 440.0},
        {435.0, 9, 4, 57, -20, 440.0},      // linear in Hz: the gap below is narrower
        {mitadA4Sib, 9, 4, 57, 50, 440.0},  // a tie goes to the lower note
        {std::nextafter(mitadA4Sib, 1e9), 10, 4, 58, -50, Pitch::frecuenciaTabla(58)},
        {82.41, 4, 2, 28, 0, Pitch::frecuenciaTabla(28)},
        {0.0, 0, 0, -1, 0, 0.0},
        {-3.0, 0, 0, -1, 0, 0.0},
        {c0 / 2.0, 0, 0, -1, 0, 0.0},  // exactly half of C0: still nothing
        {c0 * 0.75, 0, 0, 0, 0, c0},   // below C0: C0 without cents
        {c0, 0, 0, 0, 0, c0},
        {20000.0, 11, 9, 119, 0, Pitch::frecuenciaTabla(119)},  // above B9: B9 without cents
        {15900.0, 11, 9, 119, 0, Pitch::frecuenciaTabla(119)},
        {std::nan(""), 0, 0, -1, 0, 0.0},
        {INFINITY, 0, 0, -1, 0, 0.0},
        {-INFINITY, 0, 0, -1, 0, 0.0},
    };
    // One object serves all the cases, so an input without a note must also wipe what the previous
    // case left.
    for (const auto& c : casos) {
        Pitch& r = p.ObtenerPitchMasCercano(c.x);
        EXPECT_EQ(&r, &p);
        EXPECT_EQ(p.nota(), c.nota) << c.x;
        EXPECT_EQ(p.octava(), c.octava) << c.x;
        EXPECT_EQ(p.indiceNotaEnArrayFrecuencias(), c.indice) << c.x;
        EXPECT_EQ(p.cents(), c.cents) << c.x;
        EXPECT_DOUBLE_EQ(p.frecuencia(), c.frecuencia) << c.x;
    }
}

TEST(Pitch, NombresDesdeLaTablaDeTextos) {
    Pitch::fijarBuscadorTextos(
        [](const std::string& clave) { return clave == "La" ? "A" : "<" + clave + ">"; });
    Pitch p(440);
    EXPECT_EQ(p.nombre(), "");  // nothing measured yet
    EXPECT_EQ(p.indiceNotaEnArrayFrecuencias(), -1);
    EXPECT_EQ(p.frecuencia(), 0.0);
    p.ObtenerPitchMasCercano(440.0);
    EXPECT_EQ(p.nombreNota(), "A");
    EXPECT_EQ(p.nombre(), "A4");
    // Entry 44 is an A flat: the lookup receives plain "La" and the accidental is appended
    // afterwards, otherwise the name would come back in angle brackets.
    p.ObtenerPitchMasCercano(Pitch::frecuenciaTabla(8 + 12 * 3));
    EXPECT_EQ(p.nombre(), "A\u266D3");
    p.ObtenerPitchMasCercano(0.0);
    // After a measurement without a note the name reads as C0, not empty; only the index of -1
    // tells the two apart.
    EXPECT_EQ(p.nombreNota(), "<Do>");
    EXPECT_EQ(p.nombre(), "<Do>0");
    // An empty function restores the built-in names, here and for later tests.
    Pitch::fijarBuscadorTextos({});
    Pitch q(440);
    const char* esperados[12] = {"Do",       "Do\u266F", "Re",       "Mi\u266D", "Mi",       "Fa",
                                 "Fa\u266F", "Sol",      "La\u266D", "La",       "Si\u266D", "Si"};
    for (int pc = 0; pc < 12; ++pc) {
        q.ObtenerPitchMasCercano(q.obtenerFrecuenciaParaNota(pc, 4));
        EXPECT_EQ(q.nombreNota(), esperados[pc]);
        EXPECT_EQ(q.nota(), pc);
    }
}

TEST(Pitch, LaUltimaReferenciaManda) {
    Pitch a(432);
    EXPECT_EQ(a.frecuenciaReferenciaA4(), 432);
    EXPECT_FLOAT_EQ(a.obtenerFrecuenciaParaNota(9, 4), 432.0f);
    Pitch b(440);
    EXPECT_FLOAT_EQ(a.obtenerFrecuenciaParaNota(9, 4), 440.0f);
    EXPECT_FLOAT_EQ(b.obtenerFrecuenciaParaNota(4, 2), 82.4069f);
    // The held object reads the new table too.
    a.ObtenerPitchMasCercano(441.0);
    // 1 / 26.16 rounds to 4; against the old 432 table it would be about 35.
    EXPECT_EQ(a.cents(), 4);
    // Out of the table: nothing is read past it.
    EXPECT_EQ(b.obtenerFrecuenciaParaNota(12, 0), 0.0f);
    EXPECT_EQ(b.obtenerFrecuenciaParaNota(0, 10), 0.0f);
    // Note -1 of octave 4 would flatten to the valid entry 47, so the note must be range-checked
    // by itself, before the index is formed.
    EXPECT_EQ(b.obtenerFrecuenciaParaNota(-1, 4), 0.0f);
    EXPECT_EQ(b.calcularCentsFrecuenciaDetectada(100.0, 120), 0);
    EXPECT_EQ(b.calcularCentsFrecuenciaDetectada(100.0, -1), 0);
}

TEST(Pitch, CentsSiempreEntreMenos50Y50) {
    Pitch p(440);
    std::mt19937 gen(7);
    // Drawing the logarithm evenly gives each octave an equal share; drawing in Hz would put about
    // half the values in the top one.
    std::uniform_real_distribution<double> logf(std::log(Pitch::frecuenciaTabla(0)),
                                                std::log(Pitch::frecuenciaTabla(119)));
    for (int i = 0; i < 10000; ++i) {
        const double x = std::exp(logf(gen));
        p.ObtenerPitchMasCercano(x);
        ASSERT_GE(p.cents(), -50) << x;
        ASSERT_LE(p.cents(), 50) << x;
        // The nearest entry by distance in Hz.
        const int k = p.indiceNotaEnArrayFrecuencias();
        ASSERT_GE(k, 0);
        if (k > 0) {
            ASSERT_LE(std::fabs(x - p.frecuencia()), std::fabs(x - Pitch::frecuenciaTabla(k - 1)));
        }
        if (k < 119) {
            ASSERT_LT(std::fabs(x - p.frecuencia()), std::fabs(x - Pitch::frecuenciaTabla(k + 1)));
        }
    }
}

}  // namespace

}  // namespace afinador
