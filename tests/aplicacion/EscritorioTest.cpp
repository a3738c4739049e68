#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

#include <filesystem>

#include "EntornoAplicacion.h"
#include "aplicacion/AppDelegate.h"
#include "comun/CarpetaTemporal.h"
#include "plataforma/recursos/Recursos.h"

namespace fs = std::filesystem;

namespace {

QString texto(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// The colour of the icon's middle left, where its red background shows.
QColor fondoIcono(const QIcon& icono) {
    const QImage img = icono.pixmap(64, 64).toImage();
    return img.isNull() ? QColor() : img.pixelColor(8, 32);
}

}  // namespace

// The main window carries the application's icon, the one the desktop entry names.
TEST(Escritorio, LaVentanaLlevaElIconoDeLaAplicacion) {
    prueba::EntornoAplicacion e;
    e.registrarPantallasReales();
    ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
    const QIcon icono = e.delegado->window()->windowIcon();
    ASSERT_FALSE(icono.isNull());
    EXPECT_EQ(fondoIcono(icono), QColor(0x95, 0x1d, 0x1d));
}

// An installation under a prefix finds its resources in share/DudavuQuillfret/recursos, beside its
// bin/, before the build tree.
TEST(Escritorio, UnBinarioInstaladoBuscaSusRecursosJuntoASuPrefijo) {
    const fs::path prefijo = "/opt/dq";
    const auto c = recursos::carpetasCandidatas(prefijo / "bin");
    ASSERT_GE(c.size(), 3u);
    EXPECT_EQ(c[0], prefijo / "bin" / "recursos");
    EXPECT_EQ(c[1], prefijo / "share" / "DudavuQuillfret" / "recursos");
}

// `cmake --install` into a prefix of the user's choosing lays out the binary, what it loads at run
// time, the menu entry and the icon in their XDG places, and the installed binary starts.
TEST(Escritorio, LaInstalacionPoneCadaPiezaEnSuSitioYElBinarioArranca) {
    prueba::aplicacionQt();
    comun::CarpetaTemporal carpeta{"dq_instalacion_"};
    const fs::path prefijo = carpeta.ruta() / "prefijo con espacio";
    QProcess instalar;
    instalar.start(QStringLiteral(DQ_CMAKE),
                   {QStringLiteral("--install"), QStringLiteral(DQ_CARPETA_CONSTRUCCION),
                    QStringLiteral("--prefix"), texto(prefijo)});
    ASSERT_TRUE(instalar.waitForFinished(120000));
    ASSERT_EQ(instalar.exitCode(), 0) << instalar.readAllStandardError().toStdString();

    const fs::path binario = prefijo / "bin" / "DudavuQuillfret";
    ASSERT_TRUE(QFileInfo(texto(binario)).isExecutable());
    const fs::path datos = prefijo / "share" / "DudavuQuillfret" / "recursos";
    for (const char* archivo :
         {DQ_NOMBRE_STORE_BASE ".sqlite", "4-2.caf", "0 down.wav", "0 up.wav", "silencio.wav"})
        EXPECT_TRUE(fs::is_regular_file(datos / archivo)) << archivo;
    // The same files as the build's resource folder, lesson pictures and documents included.
    std::size_t construidos = 0, instalados = 0;
    for (const auto& f : fs::directory_iterator(fs::path(DQ_CARPETA_CONSTRUCCION) / "recursos")) {
        ++construidos;
        instalados += fs::is_regular_file(datos / f.path().filename()) ? 1 : 0;
    }
    EXPECT_GT(construidos, 100u);
    EXPECT_EQ(instalados, construidos);

    const fs::path icono =
        prefijo / "share" / "icons" / "hicolor" / "scalable" / "apps" / "DudavuQuillfret.svg";
    EXPECT_EQ(fondoIcono(QIcon(texto(icono))), QColor(0x95, 0x1d, 0x1d));

    const fs::path entrada = prefijo / "share" / "applications" / "DudavuQuillfret.desktop";
    QFile archivoEntrada(texto(entrada));
    ASSERT_TRUE(archivoEntrada.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(archivoEntrada.readAll()).split(QLatin1Char('\n'));
    EXPECT_EQ(lineas.value(0), QStringLiteral("[Desktop Entry]"));
    for (const QString& l :
         {QStringLiteral("Type=Application"), QStringLiteral("Name=Dudavu Quillfret"),
          QStringLiteral("Icon=DudavuQuillfret"), QStringLiteral("Exec=\"%1\"").arg(texto(binario)),
          QStringLiteral("TryExec=%1").arg(texto(binario)), QStringLiteral("StartupWMClass=DudavuQuillfret")})
        EXPECT_TRUE(lineas.contains(l)) << l.toStdString();
    // The entry as installed, its paths filled in, is one the desktop's own checker accepts: a menu
    // skips an entry it finds invalid.
    const QString validador = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validador.isEmpty()) << "desktop-file-validate is missing: scripts/setup installs it";
    QProcess validar;
    validar.start(validador, {texto(entrada)});
    ASSERT_TRUE(validar.waitForFinished(30000));
    const QString informe =
        QString::fromUtf8(validar.readAllStandardOutput() + validar.readAllStandardError());
    EXPECT_EQ(validar.exitCode(), 0) << informe.toStdString();
    // Not even a hint: two main categories would list the application twice in some menus.
    EXPECT_TRUE(informe.trimmed().isEmpty()) << informe.toStdString();

    // Started as the menu would start it, with nothing pointing at the build: it opens its stores
    // and stays up until it is asked to quit.
    QProcess app;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("DQ_RECURSOS"));
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
        const fs::path d = carpeta.ruta() / "casa" / v;
        fs::create_directories(d);
        fs::permissions(d, fs::perms::owner_all);
        entorno.insert(QString::fromLatin1(v), texto(d));
    }
    app.setProcessEnvironment(entorno);
    app.start(texto(binario), {});
    ASSERT_TRUE(app.waitForStarted(10000));
    EXPECT_FALSE(app.waitForFinished(4000)) << app.readAllStandardError().toStdString();
    app.terminate();
    ASSERT_TRUE(app.waitForFinished(20000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    const QString errores = QString::fromUtf8(app.readAllStandardError());
    EXPECT_FALSE(errores.contains(QStringLiteral("base store"))) << errores.toStdString();
}
