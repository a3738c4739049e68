#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>

#include <cstring>
#include <fstream>

#include "EntornoAplicacion.h"
#include "aplicacion/InstanciaUnica.h"
#include "comun/CarpetaTemporal.h"

using aplicacion::InstanciaUnica;

namespace {

QString carpetaDe(const comun::CarpetaTemporal& c) {
    return QString::fromStdString(c.ruta().string());
}

}  // namespace

TEST(InstanciaUnica, UnSegundoArranqueTraeElPrimeroAlFrenteYNoSigue) {
    prueba::aplicacionQt();
    comun::CarpetaTemporal carpeta{"dq_instancia_"};
    auto primera = std::make_unique<InstanciaUnica>(carpetaDe(carpeta));
    ASSERT_TRUE(primera->esPrincipal());
    QSignalSpy pedidas(primera.get(), &InstanciaUnica::activacionPedida);

    InstanciaUnica segunda(carpetaDe(carpeta));
    EXPECT_FALSE(segunda.esPrincipal());
    EXPECT_TRUE(segunda.avisarPrincipal());
    ASSERT_TRUE(pedidas.wait(5000));
    EXPECT_EQ(pedidas.count(), 1);

    // Another folder (another user) is another instance.
    comun::CarpetaTemporal otra{"dq_instancia_"};
    EXPECT_TRUE(InstanciaUnica(carpetaDe(otra)).esPrincipal());

    // Once the first one ends, the next start runs.
    primera.reset();
    InstanciaUnica tercera(carpetaDe(carpeta));
    EXPECT_TRUE(tercera.esPrincipal());
}

TEST(InstanciaUnica, SinNadieQueEscucheElAvisoFallaSinBloquear) {
    prueba::aplicacionQt();
    comun::CarpetaTemporal carpeta{"dq_instancia_"};
    QLockFile ajeno(carpetaDe(carpeta) + QStringLiteral("/DudavuQuillfret.lock"));
    ASSERT_TRUE(ajeno.tryLock(0));  // a live holder that never listens
    InstanciaUnica segunda(carpetaDe(carpeta));
    EXPECT_FALSE(segunda.esPrincipal());
    EXPECT_FALSE(segunda.avisarPrincipal(200));
}

TEST(InstanciaUnica, SinCarpetaUtilizableLaAplicacionArrancaIgual) {
    prueba::aplicacionQt();
    comun::CarpetaTemporal carpeta{"dq_instancia_"};
    const auto archivo = carpeta.ruta() / "archivo";
    std::ofstream(archivo) << "not a folder";
    InstanciaUnica instancia(QString::fromStdString((archivo / "sub").string()));
    EXPECT_TRUE(instancia.esPrincipal());  // before, it would wait for a running one and exit
}

TEST(InstanciaUnica, ElBloqueoYElSocketDeUnaEjecucionCaidaNoImpidenArrancar) {
    prueba::aplicacionQt();
    comun::CarpetaTemporal carpeta{"dq_instancia_"};
    const QString bloqueo = carpetaDe(carpeta) + QStringLiteral("/DudavuQuillfret.lock");
    const std::string socketRuta = carpeta.ruta().string() + "/DudavuQuillfret.socket";
    // A child takes the lock and binds the socket, then dies without cleaning up, as in a crash.
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        alarm(10);
        QLockFile l(bloqueo);
        if (!l.tryLock(0))
            _exit(1);
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un dir{};
        dir.sun_family = AF_UNIX;
        std::strncpy(dir.sun_path, socketRuta.c_str(), sizeof dir.sun_path - 1);
        if (bind(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 || listen(s, 1) != 0)
            _exit(2);
        _exit(0);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    ASSERT_TRUE(QFileInfo::exists(bloqueo));
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(socketRuta)));

    InstanciaUnica nueva(carpetaDe(carpeta));
    ASSERT_TRUE(nueva.esPrincipal());
    QSignalSpy pedidas(&nueva, &InstanciaUnica::activacionPedida);
    InstanciaUnica segunda(carpetaDe(carpeta));
    EXPECT_FALSE(segunda.esPrincipal());
    EXPECT_TRUE(segunda.avisarPrincipal());
    EXPECT_TRUE(pedidas.wait(5000));
}
