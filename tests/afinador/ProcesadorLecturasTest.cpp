#include "afinador/ProcesadorLecturas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace afinador {

namespace {

using Cuerdas = std::vector<ProcesadorLecturas::Cuerda>;
const Cuerdas kEstandar{{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {4, 2}};

constexpr double kSilencio = 0.03;  // about -30 dB: the room
constexpr double kPulsacion = 3.0;  // about +10 dB: a plucked string

// Feeds the pipeline the way the engine does: one Pitch per reading, each a fresh measurement
// (numbered by the engine's analysis count).
class Lecturas : public testing::Test {
  protected:
    void SetUp() override {
        referencia = std::make_shared<Pitch>(440);
        ASSERT_TRUE(procesador.fijarCuerdas(kEstandar, *referencia));
    }

    // A reading of analysis `analisis` (by default a new one), `antiguedad` hops of audio after it
    // (negative: not told).
    ProcesadorLecturas::Resultado leer(double hz, double amplitud, std::int64_t analisis = -1,
                                       double antiguedad = -1.0) {
        auto p = std::make_shared<Pitch>(440);
        p->ObtenerPitchMasCercano(hz);
        p->setAnalisis(analisis >= 0 ? analisis : ++n);
        p->setAntiguedad(antiguedad);
        ultimo = p;
        return procesador.procesar(p, amplitud);
    }
    // The room's level, so the level ring and the background are known.
    void silencio(int lecturas = 8) {
        for (int i = 0; i < lecturas; ++i) {
            leer(0.0, kSilencio);
        }
    }
    // Plucked readings at hz; returns the result of the last.
    ProcesadorLecturas::Resultado pulsar(double hz, int lecturas) {
        ProcesadorLecturas::Resultado r;
        for (int i = 0; i < lecturas; ++i) {
            r = leer(hz, kPulsacion);
        }
        return r;
    }
    const EstadoLectura& estado() const { return procesador.estado(); }

    // hz that reads as `cents` (linear in Hz) above the table entry of pitch class/octave.
    static double conCents(int nota, int octava, int cents) {
        Pitch p(440);
        const double f = p.obtenerFrecuenciaParaNota(nota, octava);
        const double vecino = cents >= 0
                                  ? p.obtenerFrecuenciaParaNota((nota + 1) % 12, octava + (nota == 11))
                                  : p.obtenerFrecuenciaParaNota((nota + 11) % 12, octava - (nota == 0));
        return f + std::fabs(vecino - f) * cents / 100.0;
    }

    std::shared_ptr<Pitch> referencia;
    std::shared_ptr<Pitch> ultimo;
    ProcesadorLecturas procesador;
    int n = 0;
};

TEST_F(Lecturas, ObjetivosYCuerdaMasProxima) {
    const float esperados[] = {329.6276f, 246.9417f, 195.9977f, 146.8324f, 110.0f, 82.4069f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(procesador.frecuenciaObjetivo(i), esperados[i], 1e-3) << i;
    }
    const float medio = (procesador.frecuenciaObjetivo(4) + procesador.frecuenciaObjetivo(3)) / 2.0f;
    const struct {
        float hz;
        int cuerda;
    } casos[] = {{440.0f, 0}, {116.5409f, 4}, {medio, 3}, {61.7354f, 5}, {0.0f, 5}, {300.0f, 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(procesador.obtenerCuerdaConFrecuenciaMasProxima(c.hz), c.cuerda) << c.hz;
    }
    ProcesadorLecturas vacio;
    EXPECT_EQ(vacio.obtenerCuerdaConFrecuenciaMasProxima(440.0f), 0);
}

TEST_F(Lecturas, OchoCuerdasSeRechazan) {
    Cuerdas ocho = kEstandar;
    ocho.push_back({11, 1});
    ocho.push_back({6, 1});
    EXPECT_FALSE(procesador.fijarCuerdas(ocho, *referencia));
    EXPECT_EQ(procesador.numeroCuerdas(), 0);
    // The note is still named, no string is matched or marked.
    silencio();
    pulsar(110.0, 30);
    EXPECT_EQ(estado().textoNota, EstadoLectura::TextoNota::Nota);
    EXPECT_EQ(estado().octava, 2);
    for (int a : procesador.afinadas()) {
        EXPECT_EQ(a, 0);
    }
}

TEST(PiezasLectura, AgujaColorYMedia) {
    const struct {
        int cents, paso;
    } pasos[] = {{0, 0}, {2, 0}, {3, 5}, {7, 5}, {8, 10}, {-13, -15}, {50, 50}, {-50, -50}};
    for (const auto& c : pasos) {
        EXPECT_EQ(ProcesadorLecturas::pasoAguja(c.cents), c.paso) << c.cents;
    }
    // Full scale sits at the panel's inner edge; the centre is the panel's middle.
    EXPECT_DOUBLE_EQ(ProcesadorLecturas::xCirculo(10, 300, 40, 0), 10 + 150 - 20);
    EXPECT_DOUBLE_EQ(ProcesadorLecturas::xCirculo(10, 300, 40, 50), 10 + 300 - 5 - 40);
    EXPECT_DOUBLE_EQ(ProcesadorLecturas::xCirculo(10, 300, 40, -50), 10 + 5);
    EXPECT_EQ(ProcesadorLecturas::colorCerca(0), ProcesadorLecturas::kColorAfinado);
    EXPECT_EQ(ProcesadorLecturas::colorCerca(-50), ProcesadorLecturas::kColorDesafinado);
    EXPECT_NEAR(ProcesadorLecturas::colorCerca(25).g, (190.0f * 0.5f + 221.0f * 0.5f) / 255.0f, 1e-6);

    EXPECT_EQ(ProcesadorLecturas::calcularDecibelios(0.0), -144.0);
    EXPECT_EQ(ProcesadorLecturas::calcularDecibelios(std::nan("")), -144.0);
    EXPECT_DOUBLE_EQ(ProcesadorLecturas::calcularDecibelios(0.1), -20.0);
    ProcesadorLecturas p;
    std::array<float, 50> lleno{};
    std::fill(lleno.begin(), lleno.begin() + 30, -30.0f);
    p.fijarNivelParaPrueba(lleno, 29);  // full: the newest slot counts twice, over 29
    EXPECT_NEAR(p.calcularMediaDecibelios(), -31.03, 0.005);
}

TEST_F(Lecturas, DiezLecturasConcordantesMuestranLaNota) {
    silencio();
    for (int i = 1; i <= 10; ++i) {
        const bool aceptada = leer(110.0, kPulsacion).aceptada;
        EXPECT_EQ(aceptada, i == 10) << i;
    }
    EXPECT_EQ(estado().textoNota, EstadoLectura::TextoNota::Nota);
    EXPECT_EQ(estado().nombreNota, "La");
    EXPECT_EQ(estado().octava, 2);
    EXPECT_TRUE(estado().graficaVisible);
    EXPECT_EQ(procesador.pitchAnterior(), ultimo);
}

// A capture that hands over long blocks delivers one analysis to many polls in a row (here the one
// that heard a pluck's click, well off the note). Ten deliveries of it are one measurement: the
// note shows once a second analysis agrees.
TEST_F(Lecturas, DiezEntregasDeUnaMedidaNoSonDiezLecturas) {
    silencio();
    for (int i = 1; i <= 12; ++i) {
        EXPECT_FALSE(leer(2349.3, kPulsacion, 500, 0.1).aceptada) << i;
    }
    EXPECT_EQ(estado().textoNota, EstadoLectura::TextoNota::Vacio);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(leer(110.0, kPulsacion, 501, 0.2).aceptada, false) << i;
    }
    EXPECT_TRUE(leer(110.0, kPulsacion, 502, 0.2).aceptada);
    EXPECT_EQ(estado().nombreNota, "La");
}

TEST_F(Lecturas, TextosYColoresDeLosCents) {
    const struct {
        int cents;
        const char* texto;
        bool afinado;
        int paso;
    } casos[] = {{0, "0 cents", true, 0},     {3, "+3 cents", true, 0},   {-4, "-4 cents", true, 0},
                 {6, "+6 cents", false, 0},   {-6, "-6 cents", false, 0}, {-12, "-12 cents", false, -10},
                 {13, "+13 cents", false, 15}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cents);
        procesador = ProcesadorLecturas{};
        procesador.fijarCuerdas(kEstandar, *referencia);
        silencio();
        pulsar(conCents(9, 2, c.cents), 10);
        ASSERT_EQ(estado().textoNota, EstadoLectura::TextoNota::Nota);
        EXPECT_EQ(estado().textoCents, c.texto);
        EXPECT_EQ(estado().pasoAguja, c.paso);
        if (c.afinado) {
            EXPECT_EQ(estado().fondoCirculo, ProcesadorLecturas::kColorAfinado);
            EXPECT_EQ(estado().colorNota, ProcesadorLecturas::kColorAfinado);
            EXPECT_EQ(estado().bordeExterior, ProcesadorLecturas::kColorAfinado);
        } else {
            EXPECT_EQ(estado().fondoCirculo, ProcesadorLecturas::colorCerca(c.cents));
            EXPECT_EQ(estado().colorNota, ProcesadorLecturas::kColorTextoNota);
            EXPECT_EQ(estado().bordeExterior, ProcesadorLecturas::kColorBorde);
        }
    }
}

TEST_F(Lecturas, LaCuerdaSeMarcaAfinadaEnLaLectura19YSeDesmarcaFuera) {
    silencio();
    for (int i = 1; i <= 19; ++i) {
        const auto r = leer(110.0, kPulsacion);
        EXPECT_EQ(procesador.afinadas()[4], i == 19 ? 1 : 0) << i;
        if (i == 19) {
            EXPECT_EQ(r.redibujarMastil, 4);
        }
    }
    // 19 readings more than 5 cents off on the same string take the mark away again.
    procesador.reiniciarAnillos();
    pulsar(conCents(9, 2, 20), 18);
    EXPECT_EQ(procesador.afinadas()[4], 1);
    pulsar(conCents(9, 2, 20), 1);
    EXPECT_EQ(procesador.afinadas()[4], 0);
}

TEST_F(Lecturas, DemasiadoGraveOAgudoPorClavesNoPorCents) {
    silencio();
    pulsar(conCents(1, 3, 40), 10);  // C#3 +40: the nearest string is D3, a semitone low
    EXPECT_EQ(estado().claveDemasiado, "demasiado grave");
    EXPECT_EQ(estado().fondoCirculo, ProcesadorLecturas::kColorDesafinado);
    procesador.reiniciarAnillos();
    pulsar(conCents(3, 3, -40), 10);  // D#3 -40 reads higher than D3 by key
    EXPECT_EQ(estado().claveDemasiado, "demasiado agudo");
    procesador.reiniciarAnillos();
    pulsar(conCents(2, 3, 30), 10);  // D3 +30: the right note, only sharp
    EXPECT_EQ(estado().claveDemasiado, "");
    EXPECT_EQ(estado().textoCents, "+30 cents");
}

TEST_F(Lecturas, ModoManual) {
    procesador.fijarModoManual(true);
    silencio();
    pulsar(110.0, 20);
    EXPECT_EQ(estado().textoNota, EstadoLectura::TextoNota::Sugerencia);
    EXPECT_EQ(estado().claveSugerencia, "Selecciona cuerda en mastil");
    EXPECT_EQ(estado().colorNota, ProcesadorLecturas::kColorSugerencia);
    EXPECT_FALSE(estado().graficaVisible);
    EXPECT_FALSE(estado().circuloVisible);

    // String 2 chosen, string 4 sounding: wrong-string warning, grey, no mark. (Readings are not
    // judged at all while no string is chosen, so the room is heard again first.)
    procesador.fijarCuerdaSeleccionada(2);
    silencio();
    const auto r = pulsar(110.0, 25);
    EXPECT_TRUE(estado().cuerdaIncorrectaVisible);
    EXPECT_EQ(estado().fondoCirculo, ProcesadorLecturas::kColorDesafinado);
    EXPECT_EQ(estado().textoCents, "0 cents");
    EXPECT_EQ(r.redibujarMastil, 2);
    EXPECT_EQ(procesador.afinadas()[4], 0);
    // Choosing the sounding string clears the warning and lets the mark come.
    procesador.fijarCuerdaSeleccionada(4);
    pulsar(110.0, 19);
    EXPECT_FALSE(estado().cuerdaIncorrectaVisible);
    EXPECT_EQ(procesador.afinadas()[4], 1);
}

TEST_F(Lecturas, SinFrecuenciaSeBorraTodoYSeVacianLosAnillos) {
    silencio();
    pulsar(110.0, 12);
    ASSERT_EQ(estado().textoNota, EstadoLectura::TextoNota::Nota);
    const auto r = leer(0.0, kPulsacion);
    EXPECT_EQ(estado().textoNota, EstadoLectura::TextoNota::Vacio);
    EXPECT_EQ(estado().textoCents, "");
    EXPECT_EQ(estado().fondoCirculo, ColorLectura::transparente());
    EXPECT_FALSE(estado().graficaVisible);
    EXPECT_EQ(r.redibujarMastil, -1);
    EXPECT_EQ(procesador.indiceClaves(), 0);
    EXPECT_EQ(procesador.indiceCuerda(4), 0);
    EXPECT_FALSE(procesador.pulsacionDetectada());
}

// An engine that stops measuring keeps handing over its last estimate, still loud: the very same
// Pitch object while it holds a note, or new objects of the same analysis under a DC offset. Once
// the capture has brought well over a hop of audio since that analysis, it is a held value.
TEST_F(Lecturas, UnaMedidaQueNoSeRenuevaNoSeMuestra) {
    silencio();
    pulsar(110.0, 12);
    ASSERT_EQ(estado().textoNota, EstadoLectura::TextoNota::Nota);
    const std::shared_ptr<Pitch> ultimoVivo = ultimo;
    const struct {
        double antiguedad;
        bool aceptada;
    } entregas[] = {{0.3, true},
                    {1.0, true},
                    {ProcesadorLecturas::kAntiguedadViva, true},
                    {ProcesadorLecturas::kAntiguedadViva + 0.05, false},
                    {0.5, false}};
    for (const auto& e : entregas) {
        ultimoVivo->setAntiguedad(e.antiguedad);
        EXPECT_EQ(procesador.procesar(ultimoVivo, kPulsacion).aceptada, e.aceptada) << e.antiguedad;
    }
    EXPECT_EQ(estado().textoNota, EstadoLectura::TextoNota::Vacio);
    const std::int64_t quieta = ++n;
    for (int i = 0; i < 40; ++i) {
        leer(100.0, kPulsacion, quieta, 0.3 * (i + 1));
        ASSERT_EQ(estado().textoNota, EstadoLectura::TextoNota::Vacio) << i;
    }
}

// A clean steady tone measures the same frequency bit for bit at every analysis (a hop of 4096
// samples at 48 kHz, 85 ms). However long the blocks in which the capture hands the audio over, and
// so however many polls see no new analysis, it stays on the display as long as it sounds.
TEST_F(Lecturas, UnTonoEstableSigueEnPantallaConCualquierBloque) {
    constexpr std::int64_t kHop = 4096;
    for (int ms : {10, 100, 150, 250, 500}) {
        SCOPED_TRACE(ms);
        procesador = ProcesadorLecturas{};
        procesador.fijarCuerdas(kEstandar, *referencia);
        silencio();
        const std::int64_t bloque = 48 * ms;
        int mostradas = 0, contadas = 0;
        for (int i = 1; i <= 165; ++i) {  // 5 s of polls, 30 ms apart
            const std::int64_t capturadas = 48 * 30 * i / bloque * bloque;
            const std::int64_t analisis = capturadas / kHop;
            leer(110.0, kPulsacion, 1000 + analisis,
                 static_cast<double>(capturadas - analisis * kHop) / kHop);
            if (i > 10 + bloque / 1440) {
                ++contadas;
                mostradas += estado().textoNota == EstadoLectura::TextoNota::Nota;
            }
        }
        EXPECT_EQ(mostradas, contadas);
        EXPECT_EQ(procesador.afinadas()[4], 1);
    }
}

// Digital silence (the tracker's floor, about -92 dB) and a quiet interface at -100 dBFS are
// backgrounds like any other: the first note out of them is a pluck and stands out of them.
TEST_F(Lecturas, LaPrimeraNotaSaleDelSilencioDigital) {
    for (double fondo : {2.4e-5, 1e-4}) {
        SCOPED_TRACE(fondo);
        procesador = ProcesadorLecturas{};
        procesador.fijarCuerdas(kEstandar, *referencia);
        for (int i = 0; i < 16; ++i) {
            leer(100.0, fondo);
        }
        EXPECT_NEAR(procesador.fondoDb(), ProcesadorLecturas::calcularDecibelios(fondo), 0.01);
        EXPECT_FALSE(procesador.pulsacionDetectada());
        pulsar(110.0, 10);
        EXPECT_EQ(estado().textoNota, EstadoLectura::TextoNota::Nota);
        EXPECT_EQ(estado().nombreNota, "La");
    }
    // A zero amplitude (the tracker stopped, or no input at all) is no level: it leaves the running
    // mean and the background as they were.
    procesador = ProcesadorLecturas{};
    procesador.fijarCuerdas(kEstandar, *referencia);
    silencio(10);
    const double media = procesador.calcularMediaDecibelios();
    const double fondo = procesador.fondoDb();
    for (int i = 0; i < 5; ++i) {
        leer(0.0, 0.0);
    }
    EXPECT_DOUBLE_EQ(procesador.calcularMediaDecibelios(), media);
    EXPECT_DOUBLE_EQ(procesador.fondoDb(), fondo);
}

TEST_F(Lecturas, SoloUnaSubidaEsPulsacionYBajoElFondoNadaSeMuestra) {
    silencio(10);
    EXPECT_NEAR(procesador.fondoDb(), -30.5, 0.1);
    // Quieter than the room (the string damped): a fall is no pluck.
    for (int i = 0; i < 12; ++i) {
        leer(110.0, kSilencio / 10.0);
    }
    EXPECT_FALSE(procesador.pulsacionDetectada());
    EXPECT_EQ(estado().textoNota, EstadoLectura::TextoNota::Vacio);
    // A note, then its level dropping under the background: cleared at once.
    pulsar(110.0, 12);
    ASSERT_EQ(estado().textoNota, EstadoLectura::TextoNota::Nota);
    leer(110.0, kSilencio / 10.0);
    EXPECT_EQ(estado().textoNota, EstadoLectura::TextoNota::Vacio);
}

TEST_F(Lecturas, UnaLecturaSueltaNoBorraLaNotaRetenida) {
    silencio();
    pulsar(82.4069, 12);
    // A few octave-high readings: neither shown nor clearing the held note.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(leer(164.8138, kPulsacion).aceptada);
        EXPECT_EQ(estado().octava, 2);
        EXPECT_EQ(estado().textoNota, EstadoLectura::TextoNota::Nota);
    }
    // A new note that lasts takes over: once fewer than five of the last ten readings hold the
    // old one the display clears, and ten agreeing readings show the new note.
    pulsar(110.0, 6);
    EXPECT_EQ(estado().textoNota, EstadoLectura::TextoNota::Vacio);
    pulsar(110.0, 4);
    EXPECT_EQ(estado().nombreNota, "La");
}

TEST_F(Lecturas, CentsSuavizadosSoloConLaMismaNota) {
    silencio();
    pulsar(conCents(9, 2, 4), 15);
    pulsar(conCents(9, 3, -30), 2);  // another note in between does not enter A2's mean
    pulsar(conCents(9, 2, 0), 15);
    // The mean of A2's readings at +4 and at 0, taken toward zero; the A3 readings stay out of it.
    const int cents = procesador.pitchAnteriorCents();
    EXPECT_GE(cents, 0);
    EXPECT_LE(cents, 2);
    EXPECT_EQ(procesador.anilloCents()[29], 0);
}

TEST_F(Lecturas, ReiniciarLaPantallaNoDejaColoresDeAntes) {
    silencio();
    pulsar(110.0, 19);
    ASSERT_EQ(estado().colorNota, ProcesadorLecturas::kColorAfinado);
    procesador.reiniciarPantalla();
    EXPECT_EQ(estado().colorNota, ProcesadorLecturas::kColorTextoNota);
    EXPECT_EQ(estado().bordeExterior, ProcesadorLecturas::kColorBorde);
    EXPECT_EQ(estado().fondoCirculo, ColorLectura::transparente());
    EXPECT_EQ(estado().textoNota, EstadoLectura::TextoNota::Vacio);
    EXPECT_EQ(procesador.pitchAnterior(), nullptr);
}

}  // namespace

}  // namespace afinador
