/*
 * Checks the tracker kernel and the node that wraps it, on synthetic signals made by the senales
 * helpers. Audio goes in blocks through process, or procesar on the node, which must hand it on
 * unchanged while the frequency and amplitude readings move on underneath. Resources are allocated
 * before audio is fed, since allocation sets the format and builds the tracker. The expectations
 * lean on the hop: an analysis needs a full hop of 4096 samples and runs when the next one begins,
 * so the signal lengths below are mostly multiples of 4096.
 */
#include "afinador/FrequencyTracker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "Senales.h"

namespace afinador {

namespace {

constexpr int kTasa = 48000;

// Two floats with no padding between them, which lets a test compare whole readings with memcmp.
struct Lectura {
    float frecuencia;
    float amplitud;
};

// Feeds the kernel one mono block and returns its published values.
Lectura procesarMono(FrequencyTrackerKernel& k, const float* entrada, float* salida, int frames) {
    // process takes one pointer per channel, so mono needs arrays of one entry.
    const float* e[1] = {entrada};
    float* s[1] = {salida};
    k.process(e, s, frames, 0);
    return {k.trackedFrequency(), k.trackedAmplitude()};
}

// Despite the name no gain is set here: the tone is a pluck at f with its noise level put at -40
// dB.
std::vector<float> pulsadaConGanancia(double f, int frames) {
    senales::Tono t = senales::pulsada(f, 5.0);
    t.ruidoDb = -40.0;
    return senales::sintetizar(t, frames);
}

TEST(FrequencyTrackerKernel, ValoresIniciales) {
    FrequencyTrackerKernel k;
    EXPECT_EQ(k.hopSize(), 4096);
    EXPECT_EQ(k.peakCount(), 20);
    EXPECT_TRUE(k.isStarted());
    EXPECT_EQ(k.trackedFrequency(), 0.0f);
    EXPECT_EQ(k.trackedAmplitude(), 0.0f);
    EXPECT_EQ(k.contexto().sampleRate, 44100);
    EXPECT_EQ(k.contexto().channels, 1);
    // The allocation replaces the default rate of 44100 checked just above.
    ASSERT_EQ(k.asignarRecursos(1, 1, 48000.9, 512), 0);
    EXPECT_EQ(k.contexto().sampleRate, 48000);  // truncated, not rounded
}

TEST(FrequencyTrackerKernel, PasaLaEntradaBitABit) {
    std::mt19937 gen(9);
    std::vector<float> entrada(3000);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (float& x : entrada) {
        const std::uint32_t b = bits(gen);  // any pattern, NaN payloads and infinities included
        std::memcpy(&x, &b, sizeof x);
    }
    // The audio path must not depend on whether the tracker is running, so both states get the
    // same input.
    for (bool arrancado : {true, false}) {
        FrequencyTrackerKernel k;
        ASSERT_EQ(k.asignarRecursos(1, 1, kTasa, 4096), 0);
        if (!arrancado) {
            k.stop();
        }
        std::vector<float> salida(entrada.size(), 1.0f);
        const Lectura l = procesarMono(k, entrada.data(), salida.data(), static_cast<int>(entrada.size()));
        // Compared as bytes because a NaN is unequal to itself and would fail a float comparison
        // even when copied correctly.
        EXPECT_EQ(std::memcmp(entrada.data(), salida.data(), entrada.size() * sizeof(float)), 0);
        EXPECT_TRUE(std::isfinite(l.frecuencia) && std::isfinite(l.amplitud));
        // In place as well.
        std::vector<float> enSitio = entrada;
        procesarMono(k, enSitio.data(), enSitio.data(), static_cast<int>(enSitio.size()));
        EXPECT_EQ(std::memcmp(entrada.data(), enSitio.data(), entrada.size() * sizeof(float)), 0);
    }
}

// Feeding one sample at a time gives the reference reading after every sample; a second kernel fed
// random block sizes must agree with it at the end of each block.
TEST(FrequencyTrackerKernel, BloquesDeCualquierTamanoDanLoMismo) {
    const std::vector<float> senal = pulsadaConGanancia(110.0, 12 * 4096);
    FrequencyTrackerKernel deUno, aleatorio;
    ASSERT_EQ(deUno.asignarRecursos(1, 1, kTasa, 4096), 0);
    ASSERT_EQ(aleatorio.asignarRecursos(1, 1, kTasa, 4096), 0);
    std::vector<float> basura(4096);
    std::vector<Lectura> porMuestra(senal.size());
    for (std::size_t i = 0; i < senal.size(); ++i) {
        // Entry i holds the reading after i + 1 samples, so a block ending at pos is compared with
        // entry pos - 1.
        porMuestra[i] = procesarMono(deUno, &senal[i], basura.data(), 1);
    }
    std::mt19937 gen(21);
    std::uniform_int_distribution<int> tamano(1, 4096);
    std::size_t pos = 0;
    int bloques = 0;
    while (pos < senal.size()) {
        // The last block is cut to what is left, so the reads stay inside the signal.
        const int n = static_cast<int>(std::min<std::size_t>(tamano(gen), senal.size() - pos));
        const Lectura l = procesarMono(aleatorio, &senal[pos], basura.data(), n);
        pos += n;
        ASSERT_EQ(std::memcmp(&l, &porMuestra[pos - 1], sizeof l), 0) << "after sample " << pos;
        ++bloques;
    }
    // 12 * 4096 samples in blocks of at most 4096 take at least 12 blocks, so this guards the loop
    // itself rather than the kernel.
    EXPECT_GT(bloques, 10);
    EXPECT_NEAR(senales::centsEntre(porMuestra.back().frecuencia, 110.0), 0.0, 2.0);
    const FrequencyTrackerKernel::Avance a = deUno.avance(), b = aleatorio.avance();
    EXPECT_EQ(a.analisis, b.analisis);
    EXPECT_EQ(a.muestras, b.muestras);
    EXPECT_EQ(a.muestrasEnAnalisis, b.muestrasEnAnalisis);
    EXPECT_EQ(a.muestras, senal.size());
}

TEST(FrequencyTrackerKernel, ParadoLeeCeroYAlVolverSigueDondeEstaba) {
    const std::vector<float> senal = pulsadaConGanancia(196.0, 10 * 4096);
    FrequencyTrackerKernel k, referencia;
    ASSERT_EQ(k.asignarRecursos(1, 1, kTasa, 4096), 0);
    ASSERT_EQ(referencia.asignarRecursos(1, 1, kTasa, 4096), 0);
    std::vector<float> basura(senal.size());
    const Lectura antes = procesarMono(k, senal.data(), basura.data(), 6 * 4096);
    ASSERT_NEAR(senales::centsEntre(antes.frecuencia, 196.0), 0.0, 2.0);

    k.stop();
    EXPECT_EQ(k.trackedFrequency(), 0.0f);
    // These 100 samples reach the kernel while it is stopped; the reference kernel never gets
    // them.
    const Lectura parado = procesarMono(k, senal.data() + 6 * 4096, basura.data(), 100);
    EXPECT_EQ(parado.frecuencia, 0.0f);
    EXPECT_EQ(parado.amplitud, 0.0f);

    // Resumed: the tracker goes on from its kept state, as if the stopped samples never came,
    // rather than from a fresh tracker's 100 Hz.
    k.start();
    // The reference takes the same first six hops without a stop, so from here both kernels hold
    // the same state and must give equal readings, not just close ones.
    procesarMono(referencia, senal.data(), basura.data(), 6 * 4096);
    // 40960 - 24576 - 100 leaves 16284 samples: sixteen blocks of 1000 and one of 284.
    const int resto = static_cast<int>(senal.size()) - 6 * 4096 - 100;
    for (int i = 0; i < resto; i += 1000) {
        const int n = std::min(1000, resto - i);
        const Lectura a = procesarMono(k, senal.data() + 6 * 4096 + 100 + i, basura.data(), n);
        const Lectura b = procesarMono(referencia, senal.data() + 6 * 4096 + 100 + i, basura.data(), n);
        ASSERT_EQ(a.frecuencia, b.frecuencia) << i;
        ASSERT_EQ(a.amplitud, b.amplitud) << i;
    }
    EXPECT_NEAR(senales::centsEntre(k.trackedFrequency(), 196.0), 0.0, 2.0);

    // A new allocation builds a fresh tracker.
    ASSERT_EQ(k.asignarRecursos(1, 1, kTasa, 4096), 0);
    // Ten samples are far short of a hop, so the reading is still the fresh tracker's starting
    // value and not the 196 Hz held before.
    EXPECT_EQ(procesarMono(k, senal.data(), basura.data(), 10).frecuencia, 100.0f);
}

// A steady sine measures the same frequency again and again (with a whole number of periods in a
// hop, bit for bit); the analysis count still moves on with every analysis, and stands still where
// nothing is measured (a DC offset). The samples taken in since the latest measuring analysis never
// pass a hop while every analysis measures, and grow with every sample once none does.
TEST(FrequencyTrackerKernel, CadaAnalisisQueMideSeCuenta) {
    // 10 * 48000 / 4096 is 117.1875 Hz, exactly ten periods in a hop.
    const std::vector<float> seno = senales::sintetizar(senales::seno(10.0 * kTasa / 4096.0, 0.5), 12 * 4096);
    const std::vector<float> dc(6 * 4096, 0.3f);
    FrequencyTrackerKernel k;
    ASSERT_EQ(k.asignarRecursos(1, 1, kTasa, 4096), 0);
    std::vector<float> basura(4096);
    std::vector<float> frecuencias;
    std::uint32_t anterior = k.trackedAnalisis();
    EXPECT_EQ(anterior, 0u);
    for (int h = 0; h < 12; ++h) {
        procesarMono(k, seno.data() + h * 4096, basura.data(), 4096);
        if (h >= 2) {  // the first hop fills the frame, the first analysis comes with the second's start
            EXPECT_EQ(k.trackedAnalisis(), anterior + 1) << h;
            frecuencias.push_back(k.trackedFrequency());
            const FrequencyTrackerKernel::Avance a = k.avance();
            EXPECT_EQ(a.muestras, (h + 1) * 4096u);
            // The latest analysis ran as this block began, so the whole block has come in since:
            // with h = 2, 12288 taken in and 8192 at the analysis.
            EXPECT_EQ(a.muestras - a.muestrasEnAnalisis, 4096u) << h;
        }
        anterior = k.trackedAnalisis();
    }
    // Ten readings were collected, for h from 2 to 11; at least eight must equal the last one
    // exactly.
    EXPECT_GE(std::count(frecuencias.begin(), frecuencias.end(), frecuencias.back()), 8);
    for (int h = 0; h < 6; ++h) {
        procesarMono(k, dc.data() + h * 4096, basura.data(), 4096);
    }
    EXPECT_LE(k.trackedAnalisis(), anterior + 2);  // the sine's tail still in the first frames
    const std::uint32_t quieto = k.trackedAnalisis();
    const std::uint64_t enAnalisis = k.avance().muestrasEnAnalisis;
    for (int h = 0; h < 4; ++h) {
        // The same first hop is fed each time, which a constant signal allows.
        procesarMono(k, dc.data(), basura.data(), 4096);
    }
    EXPECT_EQ(k.trackedAnalisis(), quieto);
    EXPECT_EQ(k.avance().muestrasEnAnalisis, enAnalisis);
    EXPECT_GE(k.avance().muestras - enAnalisis, 4u * 4096u);
}

TEST(FrequencyTrackerKernel, EstereoIgualEnAmbosCanales) {
    // Interleaving two identical channels halves the tracker's view of the frequency; the node's
    // getters correct for it.
    FrequencyTrackerKernel k;
    // The kernel gets two channels in and out, and the factor of 2 below is applied by the test
    // because the kernel publishes the uncorrected frequency.
    ASSERT_EQ(k.asignarRecursos(2, 2, kTasa, 4096), 0);
    const std::vector<float> senal = senales::sintetizar(senales::armonico(220.0, 8, 5.0), 6 * 4096);
    std::vector<float> i(senal.size()), d(senal.size());
    const float* e[2] = {senal.data(), senal.data()};
    float* s[2] = {i.data(), d.data()};
    k.process(e, s, static_cast<int>(senal.size()), 0);
    EXPECT_EQ(i, senal);
    EXPECT_EQ(d, senal);
    EXPECT_NEAR(senales::centsEntre(k.trackedFrequency() * 2.0, 220.0), 0.0, 1.0);
}

TEST(FrequencyTrackerKernel, FormatosRechazados) {
    struct Caso {
        int entrada, salida;
        int esperado;
    };
    // Input and output counts must match; zero and nine channels are refused with the same code,
    // while one and eight are accepted.
    const Caso casos[] = {{2, 1, -10875}, {1, 2, -10875}, {0, 0, -10875},
                          {9, 9, -10875}, {8, 8, 0},      {1, 1, 0}};
    for (const Caso& c : casos) {
        FrequencyTrackerKernel k;
        EXPECT_EQ(k.asignarRecursos(c.entrada, c.salida, kTasa, 512), c.esperado)
            << c.entrada << "/" << c.salida;
    }
    // A hop the tracker refuses: audio still passes, the readings stay 0.
    FrequencyTrackerKernel k;
    // Set before the allocation, which is where the tracker is built and the hop refused.
    k.setHopSize(6000);
    // Capturing has to start before the allocation, because that call writes the message.
    testing::internal::CaptureStderr();
    EXPECT_EQ(k.asignarRecursos(1, 1, kTasa, 512), 0);
    EXPECT_FALSE(k.trackerListo());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Woops\n");
    // Three whole hops of 6000, so the zero readings can't be put down to too little audio.
    const std::vector<float> senal = senales::sintetizar(senales::armonico(220.0, 8, 5.0), 3 * 6000);
    std::vector<float> salida(senal.size());
    const Lectura l = procesarMono(k, senal.data(), salida.data(), static_cast<int>(senal.size()));
    EXPECT_EQ(salida, senal);
    EXPECT_EQ(l.frecuencia, 0.0f);
    EXPECT_EQ(l.amplitud, 0.0f);
}

TEST(FrequencyTracker, NodoMono) {
    FrequencyTracker nodo(4096, 40);
    EXPECT_EQ(nodo.kernel().hopSize(), 4096);
    EXPECT_EQ(nodo.kernel().peakCount(), 40);
    EXPECT_EQ(nodo.frequency(), 0.0);  // nothing allocated yet
    EXPECT_EQ(nodo.amplitude(), 0.0);
    // The mono node refuses two channels, though the kernel accepts a matching pair; the
    // successful allocation afterwards clears the error.
    EXPECT_FALSE(nodo.asignarRecursos(2, kTasa, 4096));
    EXPECT_EQ(nodo.ultimoError(), -10875);
    ASSERT_TRUE(nodo.asignarRecursos(1, kTasa, 4096));
    EXPECT_EQ(nodo.ultimoError(), 0);

    // The one sample beyond five hops begins a sixth, which lets the fifth hop be analysed.
    const std::vector<float> senal = senales::sintetizar(senales::armonico(329.6276, 8, 5.0), 5 * 4096 + 1);
    std::vector<float> salida(senal.size());
    nodo.procesar(senal.data(), salida.data(), 4096);
    // Exactly one hop has come in and no analysis has run yet, so the node shows the starting 100
    // Hz.
    EXPECT_EQ(nodo.frequency(), 100.0);
    nodo.procesar(senal.data() + 4096, salida.data() + 4096, static_cast<int>(senal.size()) - 4096);
    EXPECT_EQ(salida, senal);
    EXPECT_NEAR(senales::centsEntre(nodo.frequency(), 329.6276), 0.0, 0.5);
    EXPECT_GT(nodo.amplitude(), 0.01);
    nodo.stop();
    EXPECT_FALSE(nodo.isStarted());
    EXPECT_EQ(nodo.frequency(), 0.0);
    EXPECT_EQ(nodo.amplitude(), 0.0);
}

}  // namespace

}  // namespace afinador
