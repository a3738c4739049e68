#include <gtest/gtest.h>

#include <QCoreApplication>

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
