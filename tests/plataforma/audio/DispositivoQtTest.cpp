#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "plataforma/audio/MotorAudio.h"
#include "plataforma/audio/qt/DispositivoQt.h"

namespace {
QCoreApplication& aplicacion() {
    static int argc = 1;
    static char nombre[] = "tests_audio";
    static char* argv[] = {nombre, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}
}  // namespace

// Runs on machines with and without a sound server: either the streams open and close again, or
// they fail with a message. Neither may hang or crash.
TEST(DispositivoQt, OpensOrFailsCleanlyAndClosesWithoutHanging) {
    aplicacion();
    auto dispositivo = std::make_shared<audio::DispositivoQt>();
    audio::MotorAudio motor(dispositivo, 48000);
    auto* p = motor.crearReproductor();
    p->programar(audio::BufferPcm::crear(std::vector<float>(480, 0.0f), 48000), 0);
    p->reproducir();
    const bool salida = motor.iniciar();
    EXPECT_EQ(salida, dispositivo->salidaAbierta());
    if (!salida) {
        EXPECT_FALSE(dispositivo->ultimoError().empty());
    }
    if (dispositivo->dispositivosSalida().empty()) {
        EXPECT_FALSE(salida);
    }
    const bool entrada = motor.entrada().iniciar();
    if (!entrada) {
        EXPECT_FALSE(dispositivo->ultimoError().empty());
    }
    QCoreApplication::processEvents();
    motor.entrada().detener();
    motor.detener();
    EXPECT_FALSE(dispositivo->salidaAbierta());
    EXPECT_FALSE(dispositivo->entradaAbierta());
}

TEST(DispositivoQt, WithoutAnApplicationObjectItRefusesInsteadOfCrashing) {
    if (QCoreApplication::instance())
        GTEST_SKIP() << "an application object exists in this process";
    audio::DispositivoQt dispositivo;
    struct Nada : audio::ClienteSalida {
        void renderizar(float*, int, const audio::InfoBloque&) noexcept override {}
    } nada;
    EXPECT_FALSE(dispositivo.abrirSalida(&nada, 48000));
    EXPECT_FALSE(dispositivo.ultimoError().empty());
    EXPECT_TRUE(dispositivo.dispositivosEntrada().empty());
}

// With a sound server: the feed timer stops once the engine rests and a new buffer starts it again.
// Without one there is no output to feed, and the test has nothing to check.
TEST(DispositivoQt, TheFeedStopsAtRestAndANewBufferStartsItAgain) {
    aplicacion();
    auto dispositivo = std::make_shared<audio::DispositivoQt>();
    audio::MotorAudio motor(dispositivo, 48000);
    auto* p = motor.crearReproductor();
    if (!motor.iniciar())
        GTEST_SKIP() << "no audio output here: " << dispositivo->ultimoError();
    // The first feed finds nothing to render.
    EXPECT_FALSE(dispositivo->alimentandoSalida());
    p->programar(audio::BufferPcm::crear(std::vector<float>(14400, 0.1f), 48000), 0);
    p->reproducir();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dispositivo->alimentandoSalida()) << "the wake-up runs on the device thread";
    // 0.3 s of sound, longer than the sink holds: the feed stops once all of it was handed over.
    QTRY_VERIFY_WITH_TIMEOUT(!dispositivo->alimentandoSalida(), 5000);
    motor.detener();
}
