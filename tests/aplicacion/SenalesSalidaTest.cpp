#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "comun/CarpetaTemporal.h"

#include "EntornoAplicacion.h"
#include "aplicacion/SenalesSalida.h"

TEST(SenalesSalida, TermAndIntQuitThroughTheRunLoopInsteadOfEndingTheProcess) {
    prueba::aplicacionQt();
    for (const int senal : {SIGTERM, SIGINT}) {
        int salidas = 0;
        {
            aplicacion::SenalesSalida senales([&salidas] { ++salidas; });
            ASSERT_TRUE(senales.instalada());
            ASSERT_EQ(std::raise(senal), 0);  // without the handler the test process ends here
            EXPECT_EQ(salidas, 0) << "nothing runs inside the signal handler";
            QCoreApplication::processEvents();
            EXPECT_EQ(salidas, 1) << senal;
            // Two signals before the loop runs still quit once.
            std::raise(senal);
            std::raise(senal);
            QCoreApplication::processEvents();
            EXPECT_EQ(salidas, 2) << senal;
        }
    }
}

TEST(SenalesSalida, UnaSenalDuranteUnBucleAnidadoSeRecuerdaParaDespues) {
    prueba::aplicacionQt();
    // A start-up notice waits in a loop of its own before the main loop runs: quitting from there
    // must not be lost when the main loop starts.
    QEventLoop aviso;
    aplicacion::SenalesSalida senales([&aviso] { aviso.exit(0); });
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QTimer::singleShot(5000, &aviso, [&aviso] { aviso.exit(1); });
    EXPECT_EQ(aviso.exec(), 0);  // the notice's loop ends at the signal
    EXPECT_TRUE(senales.pedida());
}

namespace {

// Waits at most `segundos` for the child; the wait status, or -1 when it did not end (it is then killed).
int esperarHijo(pid_t pid, int segundos) {
    int estado = 0;
    for (int i = 0; i < segundos * 20; ++i) {
        if (::waitpid(pid, &estado, WNOHANG) == pid)
            return estado;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &estado, 0);
    return -1;
}

}  // namespace

TEST(SenalesSalida, UnSigtermMientrasElArranqueAvisaTerminaPorLaSalidaOrdinaria) {
    comun::CarpetaTemporal carpeta{"dq_senal_"};
    const auto datos = carpeta.ruta() / "datos", ajustes = carpeta.ruta() / "ajustes",
               runtime = carpeta.ruta() / "runtime";
    std::filesystem::create_directories(datos / "DudavuQuillfret");
    std::filesystem::create_directories(ajustes);
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    // A keychain file that is not one: start-up sets it aside and shows a notice, which waits for the user.
    std::ofstream(datos / "DudavuQuillfret" / "llavero.json") << "not a keychain";

    std::vector<std::string> entorno = {"XDG_DATA_HOME=" + datos.string(),
                                        "XDG_CONFIG_HOME=" + ajustes.string(),
                                        "XDG_RUNTIME_DIR=" + runtime.string(), "QT_QPA_PLATFORM=offscreen",
                                        "HOME=" + carpeta.ruta().string()};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("PATH=", 0) == 0 || v.rfind("DQ_RECURSOS=", 0) == 0 || v.rfind("LSAN_OPTIONS=", 0) == 0 ||
            v.rfind("ASAN_OPTIONS=", 0) == 0)
            entorno.push_back(v);
    }
    std::vector<char*> env;
    for (auto& v : entorno)
        env.push_back(v.data());
    env.push_back(nullptr);
    std::string binario = DQ_BINARIO_APLICACION;
    char* argv[] = {binario.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, binario.c_str(), nullptr, nullptr, argv, env.data()), 0);

    // The notice is up once the keychain file has been set aside.
    bool apartado = false;
    for (int i = 0; i < 200 && !apartado; ++i) {
        for (const auto& f : std::filesystem::directory_iterator(datos / "DudavuQuillfret"))
            apartado = apartado || f.path().filename().string().find("llavero.json.corrupto-") == 0;
        if (!apartado)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(apartado);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    const int estado = esperarHijo(pid, 20);
    ASSERT_NE(estado, -1) << "the application did not end";
    EXPECT_FALSE(WIFSIGNALED(estado)) << "killed by signal " << WTERMSIG(estado);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
}
