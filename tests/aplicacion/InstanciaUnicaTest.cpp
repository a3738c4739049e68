/*
 * Exercises the single-instance guard from both sides within one process: one InstanciaUnica takes
 * the lock in a folder, and a second built on the same folder finds it taken and asks the first to
 * come forward. The other tests prepare the folder beforehand (a foreign lock, leftovers of a dead
 * process, wrong permissions, a FIFO) and check whether a start still goes ahead. Lock and socket
 * are found by fixed names inside the folder, so each case has a temporary folder of its own.
 * Every test sets up the Qt application before it builds an instance.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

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
    // Held by pointer so that the test can end it with reset() while `segunda` is still alive.
    auto primera = std::make_unique<InstanciaUnica>(carpetaDe(carpeta));
    ASSERT_TRUE(primera->esPrincipal());
    QSignalSpy pedidas(primera.get(), &InstanciaUnica::activacionPedida);

    InstanciaUnica segunda(carpetaDe(carpeta));
    EXPECT_FALSE(segunda.esPrincipal());
    EXPECT_TRUE(segunda.avisarPrincipal());
    // wait() only counts signals emitted after it starts, so avisarPrincipal() has to return
    // before the first instance, which shares this thread, handles the notice in the event loop
    // run here.
    ASSERT_TRUE(pedidas.wait(5000));
    EXPECT_EQ(pedidas.count(), 1);

    // Another folder (another user) is another instance.
    comun::CarpetaTemporal otra{"dq_instancia_"};
    EXPECT_TRUE(InstanciaUnica(carpetaDe(otra)).esPrincipal());

    // Once the first one ends, the next start runs.
    primera.reset();
    // `segunda` still exists at this point, so this also shows that a start that was turned away
    // keeps no hold on the lock.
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
    // A path below a regular file cannot be created even by root, whereas a folder made read-only
    // would not stop root.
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
        // Ends a stuck child by signal, so the parent's waitpid() cannot hang and WIFEXITED
        // reports the failure.
        alarm(10);
        QLockFile l(bloqueo);
        if (!l.tryLock(0))
            _exit(1);
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un dir{};
        dir.sun_family = AF_UNIX;
        // The zeroed structure and the size less one keep the path terminated. A path too long for
        // sun_path would be cut, and the check that socketRuta exists would then fail.
        std::strncpy(dir.sun_path, socketRuta.c_str(), sizeof dir.sun_path - 1);
        if (bind(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 || listen(s, 1) != 0)
            _exit(2);
        // _exit() skips destructors; a normal return would let QLockFile remove its file and leave
        // nothing to recover from.
        _exit(0);
    }
    int estado = 0;
    // The child must be reaped before the next start: until then its process id still exists, and
    // the lock would seem to have a live owner. `estado` is the raw status, so exit code 1 prints
    // as 256 and 2 as 512.
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
    ASSERT_TRUE(QFileInfo::exists(bloqueo));
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(socketRuta)));

    InstanciaUnica nueva(carpetaDe(carpeta));
    ASSERT_TRUE(nueva.esPrincipal());
    QSignalSpy pedidas(&nueva, &InstanciaUnica::activacionPedida);
    // Holding the lock is not enough: the new instance must also listen where the dead socket file
    // lay, which a plain bind() refuses while that file exists.
    InstanciaUnica segunda(carpetaDe(carpeta));
    EXPECT_FALSE(segunda.esPrincipal());
    EXPECT_TRUE(segunda.avisarPrincipal());
    EXPECT_TRUE(pedidas.wait(5000));
}

namespace {

// XDG_RUNTIME_DIR unset and the temporary folder moved into `tmp` while alive.
class SinCarpetaRuntime {
  public:
    explicit SinCarpetaRuntime(const comun::CarpetaTemporal& tmp) {
        for (const char* v : {"XDG_RUNTIME_DIR", "TMPDIR"})
            if (const char* antes = std::getenv(v))
                guardadas_.emplace_back(v, antes);
        unsetenv("XDG_RUNTIME_DIR");
        setenv("TMPDIR", tmp.ruta().c_str(), 1);
    }
    // TMPDIR is removed first so that it ends up unset if it was unset before; only variables that
    // had a value are put back.
    ~SinCarpetaRuntime() {
        unsetenv("TMPDIR");
        for (const auto& [v, valor] : guardadas_)
            setenv(v.c_str(), valor.c_str(), 1);
    }

  private:
    std::vector<std::pair<std::string, std::string>> guardadas_;
};

}  // namespace

TEST(InstanciaUnica, SinCarpetaRuntimeSoloSirveUnaCarpetaPropiaQueNadieMasPuedeEscribir) {
    prueba::aplicacionQt();
    struct Caso {
        const char* nombre;
        std::function<void(const std::filesystem::path&)> preparar;
        bool aceptada;
    };
    const Caso casos[] = {
        {"missing: made for this user alone", [](const std::filesystem::path&) {}, true},
        {"writable by others",
         [](const std::filesystem::path& c) {
             // The mode is set by a separate chmod because the umask would trim the one given at
             // creation.
             std::filesystem::create_directory(c);
             ::chmod(c.c_str(), 0777);
         },
         false},
        {"another user's",
         [](const std::filesystem::path& c) {
             std::filesystem::create_directory(c);
             ::chmod(c.c_str(), 0700);
             ASSERT_EQ(::chown(c.c_str(), 65534, 65534), 0);
         },
         false},
        {"a link to this user's folder",
         [](const std::filesystem::path& c) {
             // The target has the right owner and mode, so only a check of the link itself, not of
             // what it points to, can refuse it.
             std::filesystem::create_directory(c.string() + "-real");
             ::chmod((c.string() + "-real").c_str(), 0700);
             std::filesystem::create_directory_symlink(c.string() + "-real", c);
         },
         false},
    };
    for (const auto& caso : casos) {
        if (::geteuid() != 0 && std::string(caso.nombre) == "another user's")
            continue;  // only root can give a folder away
        comun::CarpetaTemporal tmp{"dq_tmp_"};
        // Declared after `tmp`, so the environment is restored before that folder object is
        // destroyed.
        SinCarpetaRuntime sinRuntime(tmp);
        const auto carpeta = tmp.ruta() / ("DudavuQuillfret-" + std::to_string(::geteuid()));
        caso.preparar(carpeta);
        // What another user could leave there in advance: a lock naming a live process.
        std::unique_ptr<QLockFile> ajeno;
        // is_directory() follows links, so the linked folder gets a lock too; only the missing one
        // goes without.
        if (std::filesystem::is_directory(carpeta)) {
            ajeno = std::make_unique<QLockFile>(
                QString::fromStdString((carpeta / "DudavuQuillfret.lock").string()));
            // Zero turns off expiry by age. The holder is this live process, so an instance that
            // used the folder would find the lock taken, and esPrincipal() being true below proves
            // it did not.
            ajeno->setStaleLockTime(0);
            ASSERT_TRUE(ajeno->tryLock(0)) << caso.nombre;
        }
        EXPECT_EQ(InstanciaUnica::carpetaPredeterminada().isEmpty(), !caso.aceptada) << caso.nombre;
        InstanciaUnica instancia;
        if (caso.aceptada) {
            EXPECT_EQ(instancia.rutaBloqueo(),
                      QString::fromStdString((carpeta / "DudavuQuillfret.lock").string()));
            EXPECT_EQ(std::filesystem::status(carpeta).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_all)
                << caso.nombre;
        } else {
            // Refused: this start runs as if no lock were possible, and never reaches the socket there.
            EXPECT_TRUE(instancia.esPrincipal()) << caso.nombre;
        }
    }
}

TEST(InstanciaUnica, UnaFifoEnLugarDelBloqueoNoDetieneElArranque) {
    prueba::aplicacionQt();
    comun::CarpetaTemporal carpeta{"dq_instancia_"};
    const auto bloqueo = carpeta.ruta() / "DudavuQuillfret.lock";
    ASSERT_EQ(mkfifo(bloqueo.c_str(), 0600), 0);
    InstanciaUnica instancia(carpetaDe(carpeta));  // reading the lock would wait on the FIFO for ever
    EXPECT_TRUE(instancia.esPrincipal());
    // esPrincipal() is also true when no lock can be made, so this is what shows that a real lock
    // file replaced the FIFO.
    EXPECT_TRUE(std::filesystem::is_regular_file(bloqueo));
}
