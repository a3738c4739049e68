/*
 * Tests the screen's rules apart from any widget or engine: tempo names, knob steps, tap tempo,
 * accents from a meter's text, the beat-state cycle and the grid's shape. Most of these are plain
 * functions checked against tables of inputs and results, with the cases placed at the edges of
 * each range. Tap tempo is the exception, since it remembers an open first tap between calls and
 * so needs a fresh object for each sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "metronomo/pantalla/LogicaMetronomo.h"
#include "metronomo/pantalla/TapTempo.h"

namespace metronomo::pantalla {
namespace {

// Each name is checked at the first and last tempo of its span, so a limit moved by one bpm fails:
// 108 is still Andante, 109 already Moderato.
TEST(LogicaMetronomo, NombreDelTempoCambiaEnCadaPrimerTempoDeSuTramo) {
    const struct {
        std::int64_t tempo;
        const char* nombre;
    } casos[] = {{40, "Larghissimo"}, {41, "Largo"},        {60, "Largo"},       {61, "Larghetto"},
                 {66, "Larghetto"},   {67, "Adagio"},       {76, "Adagio"},      {77, "Adagietto"},
                 {80, "Adagietto"},   {81, "Andante"},      {108, "Andante"},    {109, "Moderato"},
                 {120, "Moderato"},   {121, "Allegro"},     {168, "Allegro"},    {169, "Presto"},
                 {200, "Presto"},     {201, "Prestissimo"}, {330, "Prestissimo"}};
    for (const auto& c : casos)
        EXPECT_EQ(nombreTempo(c.tempo), QString::fromLatin1(c.nombre)) << c.tempo;
}

float radianes(double grados) {
    return static_cast<float>(grados * std::numbers::pi / 180.0);
}

// 16 degrees make one beat per minute and any movement counts at least one, in its direction.
TEST(LogicaMetronomo, ElKnobDaUnPasoPorCada16GradosYAlMenosUno) {
    // The distance over 16 is rounded up and takes the sign of the movement: 47 / 16 = 2.94 gives
    // 3, 49 / 16 = 3.06 gives 4. Positions are not wrapped, so a whole turn of 360 gives 23 and
    // not 0.
    const struct {
        double desde, hasta;
        std::int64_t paso;
    } casos[] = {
        {0, 1, 1},  {0, 16, 1}, {0, 17, 2},   {0, -1, -1},   {0, -17, -2}, {0, 0.01, 1},
        {0, 47, 3}, {0, 49, 4}, {0, 360, 23}, {720, 721, 1}, {30, 20, -1}, {0, 0, 0},
    };
    // pasoKnob takes the new position first and the old one second.
    for (const auto& c : casos)
        EXPECT_EQ(pasoKnob(radianes(c.hasta), radianes(c.desde)), c.paso) << c.desde << " -> " << c.hasta;
}

// The knob's position is unbounded: a huge jump still gives a finite step that covers the range.
TEST(LogicaMetronomo, UnSaltoEnormeDelKnobNoDesbordaElPaso) {
    // The range 40 to 330 spans 290 bpm, so a step limited to 291 still reaches either end from
    // anywhere in it.
    EXPECT_EQ(pasoKnob(1e30f, 0.0f), 291);
    EXPECT_EQ(pasoKnob(-1e30f, 0.0f), -291);
    // Infinity and NaN give no usable distance, so the tempo stays put.
    EXPECT_EQ(pasoKnob(std::numeric_limits<float>::infinity(), 0.0f), 0);
    EXPECT_EQ(pasoKnob(std::nanf(""), 0.0f), 0);
}

// The tempo is 60 / seconds, rounded and then held to 40..330: 0.45 s is 133.3 and gives 133, 2 s
// is 30 and gives 40, 0.1 s is 600 and gives 330. Zero and negative intervals give the maximum.
TEST(LogicaMetronomo, ElIntervaloDeUnParDeToquesDaElTempoRedondeadoYLimitado) {
    const struct {
        double segundos;
        std::int64_t tempo;
    } casos[] = {{0.5, 120}, {0.45, 133}, {10.0, 40},  {1.5, 40},           {2.0, 40}, {60.0 / 330, 330},
                 {0.1, 330}, {0.0, 330},  {-1.0, 330}, {60.0 / 100.5, 101}, {0.6, 100}};
    for (const auto& c : casos)
        EXPECT_EQ(tempoDeIntervalo(c.segundos), c.tempo) << c.segundos;
}

// Taps on a monotonic clock, in pairs with a 10 s window.
TEST(TapTempo, LosToquesVanEnParesDentroDeDiezSegundos) {
    // Time stamps are in nanoseconds, so s is one second.
    constexpr std::int64_t s = 1'000'000'000;
    const struct {
        const char* caso;
        std::vector<std::int64_t> toques;  // times
        std::vector<std::int64_t> tempos;  // what each tap sets; 0 for nothing
    } casos[] = {
        {"0.5 s", {0, s / 2}, {0, 120}},
        {"0.45 s", {0, 450'000'000}, {0, 133}},
        {"10 s exactly", {0, 10 * s}, {0, 40}},
        {"10.5 s starts a new pair", {0, 10 * s + s / 2, 11 * s}, {0, 0, 120}},
        {"third tap starts a pair, fourth sets it", {0, s / 2, s, 3 * s / 2}, {0, 120, 0, 120}},
        {"same time stamp", {5 * s, 5 * s}, {0, 330}},
        {"clock going back", {5 * s, 4 * s}, {0, 330}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TapTempo tap;
        for (std::size_t i = 0; i < c.toques.size(); ++i)
            EXPECT_EQ(tap.tocar(c.toques[i]).value_or(0), c.tempos[i]) << "tap " << i;
    }
}

// Works on its own copy of the list. Passing {} means an empty list, which grows to the length of
// the bar, and not the default of 32 silent beats.
std::vector<int> acentosDe(const QString& texto, std::vector<int> inicial = std::vector<int>(32, 0)) {
    aplicarAcentos(texto, inicial);
    return inicial;
}

// Every meter of the picker: its beats are accented group by group, the groups fill the bar exactly,
// and beats past the bar keep their states.
TEST(LogicaMetronomo, CadaCompasDelSelectorAcentuaSusGrupos) {
    ASSERT_EQ(textosMeter().size(), 43);
    for (const QString& texto : textosMeter()) {
        SCOPED_TRACE(texto.toStdString());
        const int meter = meterDeTexto(texto);
        ASSERT_GE(meter, 2);
        ASSERT_LE(meter, 32);
        // A text without parentheses is a single group as long as the bar.
        std::vector<int> grupos{meter};
        if (texto.contains(QLatin1Char('('))) {
            grupos.clear();
            QString g = texto.mid(texto.indexOf(QLatin1Char('(')) + 1);
            g.remove(QLatin1Char(')'));
            int suma = 0;
            for (const QString& p : g.split(QLatin1Char('+'))) {
                grupos.push_back(p.toInt());
                suma += p.toInt();
            }
            // Groups that add up to a meter of at most 32 also keep the writes to `esperado` below
            // inside its 32 entries.
            EXPECT_EQ(suma, meter);
        }
        std::vector<int> esperado(32, 0);
        int b = 0;
        for (int g : grupos) {
            // The first beat of a group is accented (2), the rest normal (1); entries past the bar
            // stay 0 like the starting list.
            esperado[b] = 2;
            for (int j = 1; j < g; ++j)
                esperado[b + j] = 1;
            b += g;
        }
        EXPECT_EQ(acentosDe(texto), esperado);
    }
    EXPECT_EQ(acentosDe(QStringLiteral("7 (2+2+3)"), {}), (std::vector<int>{2, 1, 2, 1, 2, 1, 1}));
    EXPECT_EQ(acentosDe(QStringLiteral("12 (3+3+2+2+2)"), {}),
              (std::vector<int>{2, 1, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1}));
    EXPECT_EQ(acentosDe(QStringLiteral("5"), {}), (std::vector<int>{2, 1, 1, 1, 1}));
}

// Texts that the fixed list never holds still give a sound bar, never an index past the list.
TEST(LogicaMetronomo, UnTextoDeCompasExtranoNoSaleDeLaLista) {
    EXPECT_EQ(meterDeTexto(QStringLiteral("x")), 0);
    // A meter of 0 leaves the list untouched.
    EXPECT_EQ(acentosDe(QStringLiteral("x"), {1, 0, 2}), (std::vector<int>{1, 0, 2}));
    // The groups add up to 6 but the bar ends at 4: the second group gets its accent on beat 3 and
    // the rest is cut off.
    EXPECT_EQ(acentosDe(QStringLiteral("4 (3+3)"), {}), (std::vector<int>{2, 1, 1, 2}));
    // The group that is no number adds no accent, and the beats left in the bar are normal.
    EXPECT_EQ(acentosDe(QStringLiteral("4 (2+a)"), {}), (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(textoCompas(QStringLiteral("7 (3+4)"), QStringLiteral("8")), QStringLiteral("7/8"));
    EXPECT_EQ(textoCompas(QStringLiteral("12 (3+3+3+3)"), QStringLiteral("16")), QStringLiteral("12/16"));
}

TEST(LogicaMetronomo, ElBotonDeUnPulsoRecorreNormalAcentuadoSilencio) {
    EXPECT_EQ(siguienteEstado(1), 2);
    EXPECT_EQ(siguienteEstado(2), 0);
    EXPECT_EQ(siguienteEstado(0), 1);
    // A state outside 0..2 goes to normal, as silence does.
    EXPECT_EQ(siguienteEstado(3), 1);
}

// Rows grow by one for every four beats up to a limit of four; columns are the beats over the
// rows, rounded up. So 13 beats give 4 x 4, and 17 keep four rows and widen to five columns.
TEST(LogicaMetronomo, FilasYColumnasDeLaRejillaDePulsos) {
    const struct {
        int n, filas, columnas;
    } casos[] = {{0, 0, 0}, {-3, 0, 0}, {1, 1, 1},  {2, 1, 2},  {4, 1, 4},  {5, 2, 3}, {8, 2, 4},
                 {9, 3, 3}, {12, 3, 4}, {13, 4, 4}, {17, 4, 5}, {31, 4, 8}, {32, 4, 8}};
    for (const auto& c : casos) {
        EXPECT_EQ(filasTicks(c.n), c.filas) << c.n;
        EXPECT_EQ(columnasTicks(c.n), c.columnas) << c.n;
    }
}

}  // namespace
}  // namespace metronomo::pantalla
