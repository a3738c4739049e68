/*
 * Checks the path of captured audio from a simulated input device through a chain of processing
 * nodes. The usual order is to hook nodes to the engine's input, load known samples into the
 * device, start the input and push frames through with ejecutar, then compare what the nodes
 * recorded. Nodes are attached before the start, because the chain cannot change during capture.
 * The other tests cover the raw block kept for display and the device list.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "Ayudas.h"
#include "plataforma/audio/NodoEntrada.h"

using namespace prueba;

namespace {

// Records what it is fed and passes a scaled copy on.
struct NodoGrabador final : audio::NodoEntrada {
    explicit NodoGrabador(float escala = 1.0f, bool aceptar = true) : escala(escala), aceptar(aceptar) {}
    // Saves the format and counts the call even when it returns false, so a node that refuses can
    // still be inspected.
    bool asignarRecursos(int c, double t, int m) override {
        ++asignaciones;
        canales = c;
        tasa = t;
        maxFrames = m;
        // Room for 1,048,576 samples is set aside here so that push_back inside the noexcept
        // procesar does not have to allocate for the lengths used in these tests.
        recibido.reserve(1 << 20);
        return aceptar;
    }
    void procesar(const float* entrada, float* salida, int frames) noexcept override {
        // Keeps the largest block size seen, which lets a test prove that long device blocks were
        // cut to the agreed maximum.
        mayorBloque = std::max(mayorBloque, frames);
        for (int i = 0; i < frames; ++i) {
            recibido.push_back(entrada[i]);
            salida[i] = escala * entrada[i];
        }
    }
    void liberarRecursos() override { ++liberaciones; }
    float escala;
    bool aceptar;
    int asignaciones = 0, liberaciones = 0, canales = 0, maxFrames = 0, mayorBloque = 0;
    double tasa = 0;
    std::vector<float> recibido;
};

// Sample i holds i + 1, so a recorded value tells which frame it came from, and a lost, repeated
// or reordered frame shows up as a wrong number.
std::vector<float> numerada(int n) {
    std::vector<float> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1.0f);
    return v;
}

}  // namespace

TEST(EntradaAudio, FeedsTheGainedCaptureThroughTheNodesInOrder) {
    Banco b;
    NodoGrabador primero(2.0f), segundo;
    auto& in = b.motor.entrada();
    ASSERT_TRUE(in.conectarNodo(&primero));
    ASSERT_TRUE(in.conectarNodo(&segundo));
    EXPECT_FALSE(in.conectarNodo(&primero)) << "already in the chain";
    in.fijarGanancia(10.0f);
    b.dispositivo->fijarEntrada(numerada(10000));
    ASSERT_TRUE(in.iniciar());
    EXPECT_EQ(primero.canales, 1);
    EXPECT_EQ(primero.tasa, 48000.0);
    EXPECT_EQ(primero.maxFrames, audio::EntradaAudio::kMaxFrames);
    b.dispositivo->ejecutar(10000, {441, 9000});  // the 9000-frame block is split for the nodes
    ASSERT_EQ(primero.recibido.size(), 10000u);
    ASSERT_EQ(segundo.recibido.size(), 10000u);
    EXPECT_LE(primero.mayorBloque, audio::EntradaAudio::kMaxFrames);
    // A stride of 997 samples the whole run without checking every frame. At i = 997 the input is
    // 998, so the first node sees 9980 after the gain of 10 and the second sees 19960 after the
    // first node doubles it.
    for (std::size_t i = 0; i < 10000; i += 997) {
        EXPECT_EQ(primero.recibido[i], 10.0f * static_cast<float>(i + 1));
        EXPECT_EQ(segundo.recibido[i], 20.0f * static_cast<float>(i + 1));
    }
    EXPECT_EQ(in.framesCapturados(), 10000u);
}

TEST(EntradaAudio, StopAndStartKeepNodeStateAndTheChainIsFixedWhileCapturing) {
    Banco b;
    NodoGrabador nodo, otro;
    auto& in = b.motor.entrada();
    in.conectarNodo(&nodo);
    ASSERT_TRUE(in.iniciar());
    EXPECT_TRUE(in.estaCapturando());
    // Both adding and removing are refused during capture; the removal below succeeds once the
    // input is stopped.
    EXPECT_FALSE(in.conectarNodo(&otro));
    EXPECT_FALSE(in.desconectarNodo(&nodo));
    b.dispositivo->ejecutar(100);
    in.detener();
    b.dispositivo->ejecutar(100);  // nothing captured while stopped
    ASSERT_TRUE(in.iniciar());
    b.dispositivo->ejecutar(100);
    EXPECT_EQ(nodo.asignaciones, 1) << "state kept across stop and start";
    // Two captured runs of 100 frames; the 100 frames run between them while stopped must not
    // appear.
    EXPECT_EQ(nodo.recibido.size(), 200u);
    in.detener();
    EXPECT_TRUE(in.desconectarNodo(&nodo));
    EXPECT_EQ(nodo.liberaciones, 1);
}

TEST(EntradaAudio, ANodeThatRefusesItsFormatIsNotFedAndTheRestStillAre) {
    Banco b;
    NodoGrabador rechaza(1.0f, false), acepta;
    auto& in = b.motor.entrada();
    in.conectarNodo(&rechaza);
    in.conectarNodo(&acepta);
    b.dispositivo->fijarEntrada(numerada(64));
    ASSERT_TRUE(in.iniciar());
    b.dispositivo->ejecutar(64);
    EXPECT_TRUE(rechaza.recibido.empty());
    EXPECT_EQ(acepta.recibido.size(), 64u);
    // The last of the 64 samples arrives unscaled: the refusing node is skipped rather than
    // breaking the chain.
    EXPECT_EQ(acepta.recibido[63], 64.0f);
}

TEST(EntradaAudio, TheLatestRawBlockIsAvailableForAWaveformView) {
    Banco b;
    auto& in = b.motor.entrada();
    in.fijarGanancia(10.0f);
    b.dispositivo->fijarEntrada(numerada(1000));
    ASSERT_TRUE(in.iniciar());
    std::vector<float> vista(4096);
    std::uint64_t secuencia = 0;
    // Before any block has been captured the read returns 0 frames.
    EXPECT_EQ(in.ultimoBloque().leer(vista.data(), 4096, &secuencia), 0);
    b.dispositivo->ejecutar(1000, {300});
    const int n = in.ultimoBloque().leer(vista.data(), 4096, &secuencia);
    ASSERT_EQ(n, 100) << "blocks of 300, 300, 300, 100";
    EXPECT_EQ(secuencia, 4u);
    // Three blocks of 300 use up samples 1 to 900, so the last block begins at 901. With the gain
    // applied it would read 9010.
    EXPECT_EQ(vista[0], 901.0f) << "before the gain";
    EXPECT_EQ(vista[99], 1000.0f);
}

TEST(EntradaAudio, NoInputDeviceMeansNoCapture) {
    Banco b;
    NodoGrabador nodo;
    b.motor.entrada().conectarNodo(&nodo);
    // The list is emptied before the start, so iniciar finds no device to open and must report
    // failure.
    b.dispositivo->fijarDispositivosEntrada({});
    EXPECT_FALSE(b.motor.entrada().iniciar());
    EXPECT_FALSE(b.motor.entrada().estaCapturando());
    b.dispositivo->ejecutar(100);
    EXPECT_TRUE(nodo.recibido.empty());
}

TEST(EntradaAudio, DeviceListChangesAreReported) {
    Banco b;
    int avisos = 0;
    b.dispositivo->fijarAlCambiarDispositivos([&] { ++avisos; });
    b.dispositivo->fijarDispositivosEntrada({"Micro USB", "Interno"});
    EXPECT_EQ(avisos, 1);
    // The names come back in the order in which the device listed them.
    EXPECT_EQ(b.motor.entrada().dispositivos(), (std::vector<std::string>{"Micro USB", "Interno"}));
}
