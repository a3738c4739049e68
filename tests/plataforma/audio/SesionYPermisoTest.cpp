/*
 * Checks the audio session, which stores what callers ask of it, and two microphone permissions,
 * one that grants at once and one that a test steers. The session is a shared object, so its test
 * resets it before and after use. The permissions hand their answer to a callback, and the tests
 * check when that callback runs as well as what it receives.
 */
#include <gtest/gtest.h>

#include "plataforma/audio/PermisoMicrofonoConcedido.h"
#include "plataforma/audio/PermisoMicrofonoFalso.h"
#include "plataforma/audio/SesionAudio.h"

using namespace audio;

TEST(SesionAudio, RecordsWhatCallersAskAndPrefers48k) {
    auto& s = SesionAudio::compartida();
    s.reiniciar();
    EXPECT_EQ(s.tasaPreferida(), 48000.0);
    const unsigned opciones = opcionesSesion::kMezclarConOtros | opcionesSesion::kAltavozPorDefecto |
                              opcionesSesion::kBluetoothA2dp;
    // Pins the combined flags to 41 = 32 + 8 + 1, so renumbering one of them fails here.
    EXPECT_EQ(opciones, 41u);
    EXPECT_TRUE(s.fijarCategoria(CategoriaSesion::ReproduccionYGrabacion, opciones));
    EXPECT_TRUE(s.activar(true));
    EXPECT_TRUE(s.forzarAltavoz(true));
    EXPECT_EQ(s.categoria(), CategoriaSesion::ReproduccionYGrabacion);
    EXPECT_EQ(s.opciones(), 41u);
    EXPECT_TRUE(s.activa());
    EXPECT_TRUE(s.altavozForzado());
    s.fijarTasaPreferida(0);
    s.fijarTasaPreferida(1e9);
    EXPECT_EQ(s.tasaPreferida(), 48000.0) << "absurd rates are ignored";
    s.reiniciar();
}

TEST(PermisoMicrofono, DesktopGrantsAtOnceAndTheFakeAnswersWhenTold) {
    PermisoMicrofonoConcedido linux;
    EXPECT_EQ(linux.estado(), EstadoPermiso::Concedido);
    bool respuesta = false;
    linux.solicitar([&](bool si) { respuesta = si; });
    EXPECT_TRUE(respuesta);

    PermisoMicrofonoFalso falso;
    EXPECT_EQ(falso.estado(), EstadoPermiso::Denegado);
    int llamadas = 0;
    falso.solicitar([&](bool si) {
        ++llamadas;
        respuesta = si;
    });
    // respuesta is already true from the first permission, so the call count is what shows that
    // the fake is still waiting.
    EXPECT_EQ(llamadas, 0) << "pending until the test answers";
    falso.responder(true);
    EXPECT_EQ(llamadas, 1);
    EXPECT_TRUE(respuesta);
    EXPECT_EQ(falso.estado(), EstadoPermiso::Concedido);
    falso.fijarEstado(EstadoPermiso::Denegado);
    // From here the fake answers inside solicitar with its current state, which was just set back
    // to denied.
    falso.fijarResponderAlMomento(true);
    falso.solicitar([&](bool si) { respuesta = si; });
    EXPECT_FALSE(respuesta);
    EXPECT_EQ(falso.solicitudes(), 2);
}
