#include "afinador/PitchTracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>

#include "Senales.h"

namespace afinador {

namespace {

constexpr int kTasa = 48000;

struct Salida {
    float frecuencia = 0.0f;
    float amplitud = 0.0f;
};

Salida alimentar(PitchTrackerState& s, const std::vector<float>& muestras) {
    Salida o;
    for (float x : muestras) {
        pitchTrackerCompute(s, x, o.frecuencia, o.amplitud);
    }
    return o;
}

std::unique_ptr<PitchTrackerState> crear(int hop = 4096, int picos = 40, int tasa = kTasa) {
    auto s = pitchTrackerCreate();
    EXPECT_TRUE(pitchTrackerInit(*s, tasa, hop, picos));
    return s;
}

TEST(PitchTracker, EspectroIgualAUnaDftDirectaDelMarco) {
    for (int hop : {1024, 4096}) {
        auto s = crear(hop);
        const int n = 2 * hop;
        const std::vector<float> ruido = senales::ruidoBlanco(3 * hop + 1, 0.3, 11);
        alimentar(*s, ruido);
        // The analysis that ran on the last sample covered the second and third hops.
        // Bins are compared against the frame's RMS spectral magnitude (its energy by Parseval), so
        // that bins near a noise null do not inflate the relative error.
        double energia = 0.0;
        for (int t = 0; t < n; ++t) {
            energia += std::pow(32768.0 * ruido[hop + t], 2);
        }
        const double magnitudRms = std::sqrt(energia);
        std::mt19937 gen(5);
        std::uniform_int_distribution<int> bin(8, n - 8);
        for (int prueba = 0; prueba < 64 + 8; ++prueba) {
            // Every residue mod 4 is checked, whatever the random draws.
            const int m = prueba < 8 ? 8 + prueba : bin(gen);
            std::complex<double> suma = 0.0;
            for (int t = 0; t < n; ++t) {
                const double x = 32768.0 * ruido[hop + t];
                suma += x * std::polar(1.0, -2.0 * senales::kPi * m * t / (2.0 * n));
            }
            const std::complex<double> obtenido(s->workSpectrum[4 * m], s->workSpectrum[4 * m + 1]);
            const double error = std::abs(obtenido - suma) / magnitudRms;
            EXPECT_LT(error, 1e-3) << "hop " << hop << " bin " << m << " (m mod 4 = " << m % 4 << ") "
                                   << obtenido << " vs " << suma;
        }
    }
}

TEST(PitchTracker, HopNoAdmitido) {
    struct Caso {
        int hop;
        bool valido;
    };
    const Caso casos[] = {{32, false},    {63, false},  {6000, false}, {8192, false}, {0, false},
                          {-4096, false}, {100, false}, {64, true},    {512, true},   {4096, true}};
    for (const Caso& c : casos) {
        auto s = pitchTrackerCreate();
        testing::internal::CaptureStderr();
        const bool ok = pitchTrackerInit(*s, kTasa, c.hop, 40);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ok, c.valido) << c.hop;
        EXPECT_EQ(err, c.valido ? "" : "Woops\n") << c.hop;
        if (!ok) {
            // A rejected state is never analysed: it reads as nothing at all.
            const Salida o = alimentar(*s, senales::sintetizar(senales::seno(110.0), 20000));
            EXPECT_EQ(o.frecuencia, 0.0f);
            EXPECT_EQ(o.amplitud, 0.0f);
        }
    }
    // A state that was never initialised behaves the same.
    auto s = pitchTrackerCreate();
    const Salida o = alimentar(*s, {0.5f, 0.25f});
    EXPECT_EQ(o.frecuencia, 0.0f);
    EXPECT_EQ(o.amplitud, 0.0f);
}

TEST(PitchTracker, PrimerAnalisisConLaMuestraHMasUno) {
    constexpr int H = 4096;
    auto s = crear(H);
    const std::vector<float> tono = senales::sintetizar(senales::armonico(220.0, 8, 5.0), 3 * H);
    Salida o;
    for (int i = 0; i < H; ++i) {
        pitchTrackerCompute(*s, tono[i], o.frecuencia, o.amplitud);
        ASSERT_EQ(o.frecuencia, 100.0f) << i;
        ASSERT_FLOAT_EQ(o.amplitud, static_cast<float>(std::pow(10.0, -7.2))) << i;
    }
    pitchTrackerCompute(*s, tono[H], o.frecuencia, o.amplitud);
    EXPECT_GT(o.amplitud, 1.0f);
    EXPECT_NEAR(senales::centsEntre(o.frecuencia, 220.0), 0.0, 5.0);
    // Between analyses the outputs stay as they are.
    const Salida primera = o;
    for (int i = H + 1; i < 2 * H; ++i) {
        pitchTrackerCompute(*s, tono[i], o.frecuencia, o.amplitud);
        ASSERT_EQ(o.frecuencia, primera.frecuencia);
        ASSERT_EQ(o.amplitud, primera.amplitud);
    }
}

TEST(PitchTracker, SilencioTrasUnTonoMantieneLaEstimacion) {
    auto s = crear();
    const Salida tono = alimentar(*s, senales::sintetizar(senales::armonico(146.8324, 8, 5.0), 5 * 4096 + 1));
    ASSERT_NEAR(senales::centsEntre(tono.frecuencia, 146.8324), 0.0, 0.5);
    // The frame that straddles the tone's end may still move the estimate; from then on silence
    // holds it, and the level clamps to 0 dB before the offset.
    const Salida transicion = alimentar(*s, std::vector<float>(2 * 4096, 0.0f));
    EXPECT_NEAR(senales::centsEntre(transicion.frecuencia, 146.8324), 0.0, 5.0);
    for (int i = 0; i < 3 * 4096; ++i) {
        Salida o;
        pitchTrackerCompute(*s, 0.0f, o.frecuencia, o.amplitud);
        ASSERT_EQ(o.frecuencia, transicion.frecuencia);
        ASSERT_NEAR(o.amplitud, 2.427e-5f, 0.001e-5f);
    }
}

TEST(PitchTracker, EntradaNoFinitaOAbsurdaEsSilencio) {
    const std::vector<float> tono = senales::sintetizar(senales::armonico(110.0, 8, 5.0), 8 * 4096);
    const float malas[] = {NAN, INFINITY, -INFINITY, 3e38f, -1e7f};
    for (float mala : malas) {
        std::vector<float> conMalas = tono, conCeros = tono;
        // Scattered bad samples, and one whole hop of them.
        for (int i = 100; i < 8 * 4096; i += 977) {
            conMalas[i] = mala;
            conCeros[i] = 0.0f;
        }
        for (int i = 3 * 4096; i < 4 * 4096; ++i) {
            conMalas[i] = mala;
            conCeros[i] = 0.0f;
        }
        auto a = crear(), b = crear();
        for (std::size_t i = 0; i < tono.size(); ++i) {
            Salida oa, ob;
            pitchTrackerCompute(*a, conMalas[i], oa.frecuencia, oa.amplitud);
            pitchTrackerCompute(*b, conCeros[i], ob.frecuencia, ob.amplitud);
            ASSERT_EQ(oa.frecuencia, ob.frecuencia) << mala << " " << i;
            ASSERT_EQ(oa.amplitud, ob.amplitud) << mala << " " << i;
            ASSERT_TRUE(std::isfinite(oa.frecuencia) && std::isfinite(oa.amplitud));
        }
    }
    // Large but finite samples still give a sane reading.
    auto s = crear();
    const Salida o = alimentar(*s, senales::sintetizar(senales::armonico(110.0, 8, 9e5), 5 * 4096 + 1));
    EXPECT_NEAR(senales::centsEntre(o.frecuencia, 110.0), 0.0, 0.5);
    EXPECT_TRUE(std::isfinite(o.amplitud));
}

TEST(PitchTracker, SinPicosLaEstimacionNoCambia) {
    auto s = crear(4096, 0);
    const Salida o = alimentar(*s, senales::sintetizar(senales::armonico(220.0, 8, 5.0), 6 * 4096 + 1));
    EXPECT_EQ(o.frecuencia, 100.0f);
    EXPECT_GT(o.amplitud, 1.0f);  // the level is still measured
}

TEST(PitchTracker, NivelPuertaYGanador) {
    EXPECT_TRUE(pitchTrackerPassesGate(40.0f));
    EXPECT_FALSE(pitchTrackerPassesGate(39.999f));
    EXPECT_FALSE(pitchTrackerPassesGate(NAN));

    const int n = 8192;
    struct CasoNivel {
        float total;
        float nivel;
        float sonoridad;
    };
    const CasoNivel casos[] = {
        {0.0f, 0.0f, 0.0f},
        {1e-9f, 0.0f, 0.0f},  // not above the floor
        {1.0f, 0.0f, 1.0f},   // below one per bin: clamped to 0
        {static_cast<float>(n) * 1e6f, 3.333f * std::log(1e6f), std::sqrt(std::sqrt(n * 1e6f))},
        {INFINITY, 0.0f, 0.0f},
        {NAN, 0.0f, 0.0f},
    };
    for (const auto& c : casos) {
        const NivelEspectro r = pitchTrackerLevelFromTotal(c.total, n);
        EXPECT_FLOAT_EQ(r.nivel, c.nivel) << c.total;
        EXPECT_FLOAT_EQ(r.sonoridadTotal, c.sonoridad) << c.total;
    }

    const float empate[] = {0.0f, 3.0f, 1.0f, 3.0f, 2.0f};
    EXPECT_EQ(pitchTrackerWinnerIndex(empate, 5), 1);
    const float vacio[] = {0.0f, 0.0f, -1.0f};
    EXPECT_EQ(pitchTrackerWinnerIndex(vacio, 3), -1);
    const float ultimo[] = {0.5f, 0.25f, 0.75f};
    EXPECT_EQ(pitchTrackerWinnerIndex(ultimo, 3), 2);
}

// The notes a guitar tuner meets, from a seven-string's low B to the high E two octaves up.
struct Nota {
    const char* nombre;
    double hz;
};
const Nota kNotas[] = {{"B1", 61.7354},  {"E2", 82.4069},  {"A2", 110.0}, {"D3", 146.8324}, {"G3", 195.9977},
                       {"B3", 246.9417}, {"E4", 329.6276}, {"A4", 440.0}, {"E6", 1318.5102}};

struct Timbre {
    const char* nombre;
    double tolerancia;  // cents from the first partial
    senales::Tono (*hacer)(double f);
};

const Timbre kTimbres[] = {
    {"seno", 0.5, [](double f) { return senales::seno(f, 0.5); }},
    {"8 armonicos", 0.5, [](double f) { return senales::armonico(f, 8, 0.5); }},
    // Stiff strings: the upper partials stretch sharp, the estimate still follows the first one.
    {"cuerda rigida", 0.5,
     [](double f) {
         auto t = senales::armonico(f, 12, 0.5);
         t.inarmonicidad = 1e-4;
         return t;
     }},
    {"cuerda muy rigida", 0.5,
     [](double f) {
         auto t = senales::pulsada(f, 0.5);
         t.inarmonicidad = 4e-4;
         return t;
     }},
    {"cuerda rigida sin fundamental", 0.5,
     [](double f) {
         auto t = senales::armonico(f, 12, 0.5);
         t.parciales[0].amplitud = 0.0;
         t.inarmonicidad = 2e-4;
         return t;
     }},
    {"fundamental debil", 2.0,
     [](double f) {
         auto t = senales::armonico(f, 8, 0.5);
         t.parciales[0].amplitud = 0.05;
         return t;
     }},
    {"sin fundamental", 2.0,
     [](double f) {
         auto t = senales::armonico(f, 8, 0.5);
         t.parciales[0].amplitud = 0.0;
         return t;
     }},
    {"pulsada con ruido", 2.0,
     [](double f) {
         auto t = senales::pulsada(f, 0.5);
         t.inarmonicidad = 5e-5;
         t.ruidoDb = -40.0;
         return t;
     }},
};

TEST(PitchTracker, PrecisionTrasCuatroAnalisis) {
    for (const Timbre& timbre : kTimbres) {
        for (const Nota& nota : kNotas) {
            for (int desvio : {-3, 0, 3}) {
                senales::Tono t = timbre.hacer(nota.hz * std::pow(2.0, desvio / 1200.0));
                t.amplitud *= 10.0;  // the tuner's input gain
                auto s = crear();
                const Salida o = alimentar(*s, senales::sintetizar(t, 4 * 4096 + 1));
                const double error = senales::centsEntre(o.frecuencia, senales::frecuenciaParcial(t, 1));
                EXPECT_LE(std::fabs(error), timbre.tolerancia)
                    << timbre.nombre << " " << nota.nombre << " " << desvio << " cents: " << o.frecuencia
                    << " Hz";
            }
        }
    }
}

// The level scale and the gate on a 110 Hz sine through the tuner's x10 gain: the amplitude the
// engine compares with its 0.01 threshold, and the quietest input that still moves the estimate.
TEST(PitchTracker, EscalaDeNivelYPuerta) {
    struct Caso {
        double picoMicrofono;
        float amplitud;
        bool actualiza;
    };
    const Caso casos[] = {{1.0, 11.79f, true},     {0.1, 2.014f, true},    {0.01, 0.3441f, true},
                          {1e-3, 0.05878f, true},  {1e-4, 0.01004f, true}, {3e-5, 0.003985f, true},
                          {1e-5, 0.001715f, false}};
    for (const Caso& c : casos) {
        auto s = crear();
        const Salida o =
            alimentar(*s, senales::sintetizar(senales::seno(110.0, 10.0 * c.picoMicrofono), 4 * 4096 + 1));
        EXPECT_NEAR(o.amplitud, c.amplitud, 0.002f * c.amplitud) << c.picoMicrofono;
        if (c.actualiza) {
            EXPECT_NEAR(senales::centsEntre(o.frecuencia, 110.0), 0.0, 0.5) << c.picoMicrofono;
        } else {
            EXPECT_EQ(o.frecuencia, 100.0f) << c.picoMicrofono;
        }
    }
}

}  // namespace

}  // namespace afinador
