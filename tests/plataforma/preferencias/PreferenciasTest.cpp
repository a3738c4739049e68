#include "comun/FallosArchivo.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/preferencias/internal/PreferenciasQSettings.h"
#include "plataforma/preferencias/internal/ValoresSerializados.h"
#include "plataforma/recursos/LecturaArchivo.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace preferencias {
namespace {

// The same behaviour is asked of the settings file and of the in-memory fake.
template <typename T>
class Fabrica;

template <>
class Fabrica<PreferenciasMemoria> {
  public:
    std::unique_ptr<Preferencias> crear() { return std::make_unique<PreferenciasMemoria>(); }
};

template <>
class Fabrica<PreferenciasQSettings> {
  public:
    std::unique_ptr<Preferencias> crear() {
        return std::make_unique<PreferenciasQSettings>(carpeta_.filePath("preferencias.ini"));
    }

  private:
    QTemporaryDir carpeta_;
};

template <typename T>
class PreferenciasComunes : public testing::Test {
  protected:
    Fabrica<T> fabrica;
    std::unique_ptr<Preferencias> p = fabrica.crear();
};

using Implementaciones = testing::Types<PreferenciasMemoria, PreferenciasQSettings>;
TYPED_TEST_SUITE(PreferenciasComunes, Implementaciones);

TYPED_TEST(PreferenciasComunes, MissingKeyReadsNoZeroOrEmpty) {
    auto& p = *this->p;
    EXPECT_FALSE(p.contiene(claves::configCapo));
    EXPECT_FALSE(p.boolParaClave(claves::configModoZurdo));
    EXPECT_EQ(p.enteroParaClave(claves::configCapo), 0);
    EXPECT_TRUE(p.textoParaClave(claves::configIdAfinacion).isEmpty());
}

TYPED_TEST(PreferenciasComunes, BoolAndIntReadBackAlike) {
    auto& p = *this->p;
    p.escribirBool(claves::configModo, true);
    EXPECT_EQ(p.enteroParaClave(claves::configModo), 1);
    EXPECT_TRUE(p.boolParaClave(claves::configModo));

    p.escribirEntero(claves::configModo, 1);
    EXPECT_TRUE(p.boolParaClave(claves::configModo));
    p.escribirEntero(claves::configModo, 0);
    EXPECT_FALSE(p.boolParaClave(claves::configModo));
    EXPECT_TRUE(p.contiene(claves::configModo));  // a stored NO is still there

    p.escribirBool(claves::configModoZurdo, false);
    EXPECT_EQ(p.enteroParaClave(claves::configModoZurdo), 0);
    EXPECT_EQ(p.textoParaClave(claves::configModoZurdo), "0");

    p.escribirEntero(claves::configCapo, 7);
    EXPECT_EQ(p.enteroParaClave(claves::configCapo), 7);
    EXPECT_TRUE(p.boolParaClave(claves::configCapo));
    p.escribirEntero(claves::configSeccion, -3);
    EXPECT_EQ(p.enteroParaClave(claves::configSeccion), -3);
    p.escribirEntero(claves::configSeccion, std::numeric_limits<int>::min());
    EXPECT_EQ(p.enteroParaClave(claves::configSeccion), std::numeric_limits<int>::min());
}

TYPED_TEST(PreferenciasComunes, TextsRoundTripUnchanged) {
    auto& p = *this->p;
    for (const QString texto : {"standard", "a, b", "  espacios  ", "@Variant(x)", "clave=valor; #no",
                                "\"comillas\"", "Ñandú 日本 ♯♭", "1", "", "línea\nsegunda"}) {
        p.escribirTexto(claves::configIdAfinacion, texto);
        EXPECT_EQ(p.textoParaClave(claves::configIdAfinacion), texto);
    }
}

TYPED_TEST(PreferenciasComunes, RemovedKeyIsMissing) {
    auto& p = *this->p;
    p.escribirBool(claves::indicadorAyudaMostrado, true);
    p.eliminar(claves::indicadorAyudaMostrado);
    EXPECT_FALSE(p.contiene(claves::indicadorAyudaMostrado));
    EXPECT_FALSE(p.boolParaClave(claves::indicadorAyudaMostrado));
    EXPECT_TRUE(p.sincronizar());
}

TEST(LecturaValores, TextAndOtherTypesAsIntegers) {
    struct Caso {
        QVariant valor;
        int entero;
    };
    const Caso casos[] = {
        {QVariant(), 0},
        {QVariant(true), 1},
        {QVariant(false), 0},
        {QVariant(QStringLiteral("true")), 1},
        {QVariant(QStringLiteral("FALSE")), 0},
        {QVariant(QStringLiteral("YES")), 1},
        {QVariant(QStringLiteral("no")), 0},
        {QVariant(QStringLiteral(" 12 ")), 12},
        {QVariant(QStringLiteral("-4")), -4},
        {QVariant(QStringLiteral("2.9")), 2},
        {QVariant(QStringLiteral("nan")), 0},
        {QVariant(QStringLiteral("99999999999")), std::numeric_limits<int>::max()},
        {QVariant(QStringLiteral("standard")), 0},
        {QVariant(QStringLiteral("")), 0},
        {QVariant(3.7), 3},
        {QVariant(qlonglong(-99999999999)), std::numeric_limits<int>::min()},
        {QVariant(QStringList{"1", "2"}), 0},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(enteroDeValor(caso.valor), caso.entero) << caso.valor.toString().toStdString();
    }
}

TEST(PreferenciasQSettings, ValuesSurviveAReopenAndHandWrittenBooleansRead) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("preferencias.ini");
    {
        PreferenciasQSettings p(ruta);
        p.escribirBool(claves::configIdioma, true);
        p.escribirEntero(claves::configCapo, 3);
        p.escribirTexto(claves::configIdAfinacion, "drop d");
        ASSERT_TRUE(p.sincronizar());
    }
    {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::Append));
        archivo.write("configModoZurdo=true\nconfigModoAvanzado=false\n");
    }
    PreferenciasQSettings p(ruta);
    EXPECT_TRUE(p.boolParaClave(claves::configIdioma));
    EXPECT_EQ(p.enteroParaClave(claves::configIdioma), 1);
    EXPECT_EQ(p.enteroParaClave(claves::configCapo), 3);
    EXPECT_EQ(p.textoParaClave(claves::configIdAfinacion), "drop d");
    EXPECT_EQ(p.enteroParaClave(claves::configModoZurdo), 1);
    EXPECT_TRUE(p.contiene(claves::configModoAvanzado));
    EXPECT_FALSE(p.boolParaClave(claves::configModoAvanzado));
}

TEST(PreferenciasQSettings, UnwritableFileIsReportedBySincronizar) {
    QTemporaryDir carpeta;
    // A file where the settings' folder should be: the settings cannot be written.
    QFile ocupado(carpeta.filePath("ocupado"));
    ASSERT_TRUE(ocupado.open(QIODevice::WriteOnly));
    ocupado.close();
    PreferenciasQSettings p(carpeta.filePath("ocupado/ajustes.ini"));
    p.escribirEntero(claves::configCapo, 2);
    EXPECT_FALSE(p.sincronizar());
}

TEST(Preferencias, SharedDefaultsCanBeReplaced) {
    auto falsas = std::make_unique<PreferenciasMemoria>(QHash<QString, QVariant>{{"configModo", "true"}});
    auto* puntero = falsas.get();
    Preferencias::instalarEstandar(std::move(falsas));
    EXPECT_EQ(&Preferencias::estandar(), puntero);
    EXPECT_TRUE(Preferencias::estandar().boolParaClave(claves::configModo));
    Preferencias::instalarEstandar(nullptr);
    EXPECT_NE(dynamic_cast<PreferenciasQSettings*>(&Preferencias::estandar()), nullptr);
}

}  // namespace
}  // namespace preferencias

TEST(PreferenciasQSettings, AFifoOrFolderAtThePathIsMovedAsideWithoutBlocking) {
    for (const bool fifo : {true, false}) {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath("DudavuQuillfret.ini");
        if (fifo)
            ASSERT_EQ(mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir().mkpath(ruta));
        {
            preferencias::PreferenciasQSettings ajustes(ruta);  // reading a FIFO would block forever
            ASSERT_FALSE(ajustes.archivoApartado().isEmpty()) << fifo;
            EXPECT_TRUE(QFileInfo(ajustes.archivoApartado()).exists());
            EXPECT_FALSE(ajustes.contiene("leGusta"));
            ajustes.escribirBool("leGusta", true);
            EXPECT_TRUE(ajustes.sincronizar());
        }
        EXPECT_TRUE(QFileInfo(ruta).isFile());
        EXPECT_TRUE(preferencias::PreferenciasQSettings(ruta).contiene("leGusta"));
    }
}

namespace preferencias {

// A serialized value is rebuilt from its binary stream as the file is read, trusting the counts
// in it; none of ours is ever written that way. It is found however a hand quotes, escapes or
// splits it, and the other "@" forms, which the settings layer writes itself, are let be.
TEST(ValoresSerializados, SeEncuentranComoQuieraQueSeEscriban) {
    const std::vector<std::pair<const char*, bool>> casos = {
        {"[General]\nconfigCapo=@Variant(\\0\\0\\0\\v\\x35\\0\\0\\0)\n", true},
        {"configCapo = \"@DateTime(abc)\"", true},
        {"configCapo=1, @Variant(x)", true},
        {"configCapo=\\x40Variant(x)", true},
        {"configCapo=\\100Variant(x)", true},
        {"configCapo=\\x10040Variant(x)", true},         // the escape keeps 16 bits
        {"configCapo=\\\n@Variant(x)", true},            // a value carried on to the next line
        {"configCapo=1\rconfigModo=@Variant(x)", true},  // a bare CR ends a line, as LF and CR LF do
        {"\"config=Capo\"=@Variant(x)", true},           // a "=" inside a quoted key is part of the key
        {"configCapo=\"@\"  Variant(x)", true},          // blanks after a closing quote are dropped
        {"configCapo=@\\QVariant(x)", true},             // an unknown escape gives nothing
        {"configCapo=@\\xVariant(x)", true},             // so does "\x" without a hex digit
        {"k=\"a\nb\"\nconfigCapo=@Variant(x)", true},    // a break inside quotes does not end the line
        {"; configCapo=@Variant(x)", false},             // a comment
        {"configCapo=1 ;x=@Variant(y)", false},          // ";" outside quotes ends the line
        {"configCapo=3\r\nconfigModoZurdo=true\nconfigIdAfinacion=drop d\n", false},
        {"configIdioma=@@es", false},                // a text that starts with "@"
        {"configIdioma=\"@String(a\\0b)\"", false},  // how texts holding control characters are written
        {"configIdioma=@ByteArray(x), @Rect(1 2 3 4)", false},
        {"configIdioma=@@Variant(x)", false},
        {"configIdioma=\"a, @b\"", false},
        {"configIdioma=es@x, y", false},
        {"[@General]\n", false},
        {"", false},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(contieneValorSerializado(QByteArray(texto)), esperado) << texto;
}

TEST(PreferenciasQSettings, AFileHoldingASerializedValueIsMovedAsideUnread) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("DudavuQuillfret.ini");
    // A billion strings announced in a few bytes: reading it would reserve gigabytes.
    const QByteArray hostil =
        "[General]\nconfigModoZurdo=true\nconfigCapo=@Variant(\\0\\0\\0\\v\\x35\\0\\0\\0)\n";
    {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(hostil);
    }
    {
        PreferenciasQSettings ajustes(ruta);
        ASSERT_FALSE(ajustes.archivoApartado().isEmpty());
        QFile apartado(ajustes.archivoApartado());
        ASSERT_TRUE(apartado.open(QIODevice::ReadOnly));
        EXPECT_EQ(apartado.readAll(), hostil);
        EXPECT_FALSE(ajustes.contiene(claves::configModoZurdo));
        ajustes.escribirEntero(claves::configCapo, 2);
        EXPECT_TRUE(ajustes.sincronizar());
    }
    // Our own texts, those that start with "@", hold commas or control characters included, are
    // read back unmoved.
    {
        PreferenciasQSettings ajustes(ruta);
        EXPECT_TRUE(ajustes.archivoApartado().isEmpty());
        EXPECT_EQ(ajustes.enteroParaClave(claves::configCapo), 2);
        ajustes.escribirTexto(claves::configIdioma, "@es, @fr");
        ajustes.escribirTexto(claves::configIdAfinacion, "@");
        ajustes.escribirTexto(claves::configSeccion, QString::fromUtf8("=@Variant(\0\0\0\\vCa5)", 19));
        ASSERT_TRUE(ajustes.sincronizar());
    }
    PreferenciasQSettings ajustes(ruta);
    EXPECT_TRUE(ajustes.archivoApartado().isEmpty());
    EXPECT_EQ(ajustes.textoParaClave(claves::configIdioma), "@es, @fr");
    EXPECT_EQ(ajustes.textoParaClave(claves::configIdAfinacion), "@");
    EXPECT_EQ(ajustes.textoParaClave(claves::configSeccion),
              QString::fromUtf8("=@Variant(\0\0\0\\vCa5)", 19));
}

}  // namespace preferencias

namespace preferencias {

namespace {

void escribirArchivo(const QString& ruta, const QByteArray& contenido) {
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(contenido);
}

}  // namespace

// The two ways a hand could get a serialized value past a check that split lines at LF only and
// took the first "=" as the key's end. Qt's own reader really rebuilds the value from these files
// (the first half shows it), so each must be set aside before it is read.
TEST(PreferenciasQSettings, UnValorSerializadoTrasUnCrOUnaClaveEntreComillasSeApartaSinLeerlo) {
    const QByteArray entero = "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)";  // a stream holding the int 5
    const QByteArray casos[] = {
        "[General]\nconfigCapo=1\rconfigModo=" + entero + "\n",
        "[General]\n\"config=Capo\"=" + entero + "\n",
    };
    for (const QByteArray& contenido : casos) {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath("DudavuQuillfret.ini");
        escribirArchivo(ruta, contenido);
        {
            QSettings qt(ruta, QSettings::IniFormat);
            bool reconstruido = false;
            for (const QString& clave : qt.allKeys())
                reconstruido = reconstruido || qt.value(clave).typeId() == QMetaType::Int;
            ASSERT_TRUE(reconstruido) << contenido.constData();
        }
        const QString copia = carpeta.filePath("copia.ini");  // a name QSettings has not cached
        escribirArchivo(copia, contenido);
        PreferenciasQSettings ajustes(copia);
        EXPECT_FALSE(ajustes.archivoApartado().isEmpty()) << contenido.constData();
        EXPECT_TRUE(ajustes.textoParaClave(claves::configModo).isEmpty());
    }
}

TEST(PreferenciasQSettings, UnArchivoDeMasDeUnMiBSeApartaSinLeerloYUnoMenorSeLee) {
    for (const qint64 tamano : {qint64{1} << 20, (qint64{1} << 20) + 1}) {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath("DudavuQuillfret.ini");
        QByteArray contenido = "[General]\nconfigCapo=3\nrelleno=";
        contenido += QByteArray(tamano - contenido.size() - 1, 'x') + "\n";
        ASSERT_EQ(contenido.size(), tamano);
        escribirArchivo(ruta, contenido);
        PreferenciasQSettings ajustes(ruta);
        const bool grande = tamano > (qint64{1} << 20);
        EXPECT_EQ(!ajustes.archivoApartado().isEmpty(), grande) << tamano;
        EXPECT_EQ(ajustes.enteroParaClave(claves::configCapo), grande ? 0 : 3) << tamano;
        if (grande) {
            EXPECT_EQ(QFileInfo(ajustes.archivoApartado()).size(), tamano);  // kept whole
        }
    }
}

TEST(PreferenciasQSettings, UnaFifoEnLugarDelBloqueoDeLosAjustesNoDetieneLaEscritura) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("DudavuQuillfret.ini");
    ASSERT_EQ(mkfifo(QFile::encodeName(ruta + ".lock").constData(), 0600), 0);
    {
        PreferenciasQSettings ajustes(ruta);
        EXPECT_TRUE(ajustes.archivoApartado().isEmpty());  // nothing of the user's was set aside
        ajustes.escribirBool(claves::configModoZurdo, true);
        EXPECT_TRUE(ajustes.sincronizar());  // the lock would have waited on the FIFO for ever
    }
    EXPECT_TRUE(PreferenciasQSettings(ruta).boolParaClave(claves::configModoZurdo));
}

TEST(PreferenciasQSettings, UnaEscrituraQueFallaSeAvisaUnaVezConElArchivo) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("DudavuQuillfret.ini");
    PreferenciasQSettings ajustes(ruta);
    int avisos = 0;
    QString ubicacion, motivo;
    ajustes.alFallarEscritura([&](const QString& u, const QString& m) {
        ++avisos;
        ubicacion = u;
        motivo = m;
    });
    {
        comun::DiscoLleno lleno;  // no file can grow: the settings cannot be written
        ASSERT_TRUE(lleno.activo());
        ajustes.escribirBool(claves::configModoZurdo, true);
        EXPECT_FALSE(ajustes.sincronizar());
        ajustes.escribirEntero(claves::configCapo, 2);
        EXPECT_FALSE(ajustes.sincronizar());
    }
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(ubicacion, ruta);
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_TRUE(ajustes.escrituraFallida());
    // Room again: the changes were kept in memory and now reach the file.
    EXPECT_TRUE(ajustes.sincronizar());
    EXPECT_EQ(avisos, 1);
    PreferenciasQSettings leidas(ruta);
    EXPECT_TRUE(leidas.boolParaClave(claves::configModoZurdo));
    EXPECT_EQ(leidas.enteroParaClave(claves::configCapo), 2);

    // An observer given after the failure hears of it at once.
    PreferenciasMemoria memoria;
    memoria.fallarEscritura = true;
    EXPECT_FALSE(memoria.sincronizar());
    int tarde = 0;
    memoria.alFallarEscritura([&](const QString&, const QString&) { ++tarde; });
    EXPECT_EQ(tarde, 1);
}

}  // namespace preferencias

namespace preferencias {
namespace {

// Sets an environment variable for the life of the object, by its bytes.
class VariableEntorno {
  public:
    VariableEntorno(const char* nombre, const QByteArray& valor) : nombre_(nombre) {
        if (const char* antes = std::getenv(nombre))
            antes_ = QByteArray(antes);
        ::setenv(nombre, valor.constData(), 1);
    }
    ~VariableEntorno() {
        if (antes_)
            ::setenv(nombre_, antes_->constData(), 1);
        else
            ::unsetenv(nombre_);
    }

  private:
    const char* nombre_;
    std::optional<QByteArray> antes_;
};

QByteArray leerArchivo(const QByteArray& ruta) {
    QByteArray r;
    if (FILE* f = std::fopen(ruta.constData(), "rb")) {
        char b[4096];
        for (size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;)
            r.append(b, static_cast<qsizetype>(n));
        std::fclose(f);
    }
    return r;
}

// The names in a folder, as the bytes the system holds.
std::vector<QByteArray> nombresEn(const QByteArray& carpeta) {
    std::vector<QByteArray> r;
    if (DIR* d = ::opendir(carpeta.constData())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                r.emplace_back(e->d_name);
        ::closedir(d);
    }
    return r;
}

}  // namespace

// A configuration folder whose name is not valid UTF-8 (legal on Linux) holds the user's settings:
// they are read from it and written back to it, and no second folder with U+FFFD in its name appears.
TEST(PreferenciasQSettings, UnaCarpetaDeNombreNoUtf8EsLaDelUsuario) {
    QTemporaryDir raiz;
    const QByteArray base = QFile::encodeName(raiz.path());
    const QByteArray config = base + "/conf\xff\xfe-ig";
    const QByteArray carpeta = config + "/DudavuQuillfret";
    ASSERT_EQ(::mkdir(config.constData(), 0700), 0);
    ASSERT_EQ(::mkdir(carpeta.constData(), 0700), 0);
    const QByteArray archivo = carpeta + "/DudavuQuillfret.ini";
    {
        FILE* f = std::fopen(archivo.constData(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("[General]\nconfigCapo=5\nconfigIdAfinacion=drop d\n", f);
        std::fclose(f);
    }
    VariableEntorno xdg("XDG_CONFIG_HOME", config);
    {
        PreferenciasQSettings p;
        EXPECT_EQ(p.enteroParaClave(claves::configCapo), 5);
        EXPECT_EQ(p.textoParaClave(claves::configIdAfinacion), "drop d");
        p.escribirBool(claves::configModoZurdo, true);
        EXPECT_TRUE(p.sincronizar());
    }
    EXPECT_TRUE(leerArchivo(archivo).contains("configModoZurdo=1"));
    EXPECT_TRUE(leerArchivo(archivo).contains("configCapo=5"));
    // Only the user's folder is there: nothing made under a name that stands for it.
    EXPECT_EQ(nombresEn(base), std::vector<QByteArray>{"conf\xff\xfe-ig"});
    // The next run finds what this one wrote.
    EXPECT_TRUE(PreferenciasQSettings().boolParaClave(claves::configModoZurdo));
}

// A settings folder that cannot be written and a disk that takes no byte are told apart: each failed
// write names its own cause.
TEST(PreferenciasQSettings, CadaFalloDeEscrituraDiceSuCausa) {
    {
        QTemporaryDir carpeta;
        PreferenciasQSettings p(carpeta.filePath("DudavuQuillfret.ini"));
        QString motivo;
        p.alFallarEscritura([&](const QString&, const QString& m) { motivo = m; });
        comun::DiscoLleno lleno;
        ASSERT_TRUE(lleno.activo());
        p.escribirEntero(claves::configCapo, 3);
        EXPECT_FALSE(p.sincronizar());
        EXPECT_EQ(motivo, "Causa limite tamano");
    }
    {
        QTemporaryDir carpeta;
        ASSERT_EQ(::chmod(QFile::encodeName(carpeta.path()).constData(), 0500), 0);
        comun::SinPrivilegiosArchivos sinPrivilegios;
        if (!sinPrivilegios.activo())
            GTEST_SKIP() << "file permissions cannot be made to apply";
        PreferenciasQSettings p(carpeta.filePath("DudavuQuillfret.ini"));
        QString motivo;
        p.alFallarEscritura([&](const QString&, const QString& m) { motivo = m; });
        p.escribirEntero(claves::configCapo, 3);
        EXPECT_FALSE(p.sincronizar());
        EXPECT_EQ(motivo, "Causa solo lectura");
        ::chmod(QFile::encodeName(carpeta.path()).constData(), 0700);
    }
}

// Two runs share one settings file. The first changes the hand only, the second the capo only; when
// the first saves its whole set of settings afterwards, its unchanged capo does not undo the
// second's, and a key the first never read but sets is written all the same.
TEST(PreferenciasQSettings, UnaSesionSoloEscribeLoQueCambio) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("DudavuQuillfret.ini");
    {
        PreferenciasQSettings inicio(ruta);
        inicio.escribirEntero(claves::configCapo, 0);
        inicio.escribirBool(claves::configModoZurdo, false);
        ASSERT_TRUE(inicio.sincronizar());
    }
    PreferenciasQSettings primera(ruta);
    ASSERT_EQ(primera.enteroParaClave(claves::configCapo), 0);
    ASSERT_FALSE(primera.boolParaClave(claves::configModoZurdo));

    // The second run, in a process of its own.
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        PreferenciasQSettings segunda(ruta);
        segunda.escribirEntero(claves::configCapo, 12);
        segunda.escribirBool(claves::configModoZurdo, segunda.boolParaClave(claves::configModoZurdo));
        ::_exit(segunda.sincronizar() ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);

    primera.escribirEntero(claves::configCapo, 0);
    primera.escribirBool(claves::configModoZurdo, true);
    primera.escribirTexto(claves::configIdAfinacion, QStringLiteral("standard"));
    ASSERT_TRUE(primera.sincronizar());

    QSettings leido(ruta, QSettings::IniFormat);
    EXPECT_EQ(leido.value(claves::configCapo).toInt(), 12);
    EXPECT_EQ(leido.value(claves::configModoZurdo).toInt(), 1);
    EXPECT_EQ(leido.value(claves::configIdAfinacion).toString(), "standard");
    // A change back to the starting value is a change too.
    primera.escribirBool(claves::configModoZurdo, false);
    ASSERT_TRUE(primera.sincronizar());
    leido.sync();
    EXPECT_EQ(leido.value(claves::configModoZurdo).toInt(), 0);
}

}  // namespace preferencias

namespace preferencias {
namespace {

QByteArray bytesDe(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

// A settings file of three blocks of a page, so that a disk can fail at its first, second or last.
QByteArray ajustesDeTresBloques() {
    QByteArray ini = "[General]\nconfigCapo=5\nconfigModoZurdo=1\nconfigIdAfinacion=drop d\nrelleno=";
    ini += QByteArray(3 * 4096 - ini.size() - 200, 'x') + "\nconfigModoAvanzado=1\n";
    return ini;
}

}  // namespace

// A disk that fails reading the settings file, at once or past its first blocks: the run starts from
// the defaults and says which file could not be read, keeps its changes in memory, and neither
// writes over the file nor sets it aside; the next start with a good disk finds every setting.
TEST(PreferenciasQSettings, UnDiscoQueFallaAlLeerLosAjustesNoTocaElArchivo) {
    for (const int lecturasBuenas : {0, 1, 2}) {
        SCOPED_TRACE(lecturasBuenas);
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath("DudavuQuillfret.ini");
        escribirArchivo(ruta, ajustesDeTresBloques());
        {
            recursos::FallosLectura disco(lecturasBuenas);
            PreferenciasQSettings p(ruta);
            EXPECT_GT(disco.fallidas(), 0);
            EXPECT_EQ(p.archivoNoLeido(), ruta);
            EXPECT_TRUE(p.archivoApartado().isEmpty());
            EXPECT_EQ(p.enteroParaClave(claves::configCapo), 0);
            EXPECT_FALSE(p.contiene(claves::configModoAvanzado));
            int avisos = 0;
            p.alFallarEscritura([&](const QString&, const QString&) { ++avisos; });
            p.escribirEntero(claves::configCapo, 2);
            EXPECT_EQ(p.enteroParaClave(claves::configCapo), 2);
            EXPECT_TRUE(p.sincronizar());
            EXPECT_EQ(avisos, 0);  // the start's notice says it all
        }
        EXPECT_EQ(bytesDe(ruta), ajustesDeTresBloques());
        EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"DudavuQuillfret.ini"});
        PreferenciasQSettings despues(ruta);
        EXPECT_TRUE(despues.archivoNoLeido().isEmpty());
        EXPECT_EQ(despues.enteroParaClave(claves::configCapo), 5);
        EXPECT_TRUE(despues.boolParaClave(claves::configModoAvanzado));
    }
}

// The disk goes bad after the file was read at start: the write that would merge into what it reads
// now is not made, and says why; the change waits and reaches the file, with everything else in it,
// once the disk reads again.
TEST(PreferenciasQSettings, UnDiscoQueFallaAlGuardarNoEscribeSobreLoQueNoLeyo) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("DudavuQuillfret.ini");
    escribirArchivo(ruta, ajustesDeTresBloques());
    PreferenciasQSettings p(ruta);
    ASSERT_EQ(p.enteroParaClave(claves::configCapo), 5);
    QString motivo;
    p.alFallarEscritura([&](const QString&, const QString& m) { motivo = m; });
    p.escribirBool(claves::configModoZurdo, false);
    {
        recursos::FallosLectura disco(1);
        EXPECT_FALSE(p.sincronizar());
    }
    EXPECT_EQ(motivo, "Causa error lectura");
    EXPECT_EQ(bytesDe(ruta), ajustesDeTresBloques());
    EXPECT_TRUE(p.sincronizar());
    PreferenciasQSettings despues(ruta);
    EXPECT_FALSE(despues.boolParaClave(claves::configModoZurdo));
    EXPECT_EQ(despues.enteroParaClave(claves::configCapo), 5);
    EXPECT_EQ(despues.textoParaClave(claves::configIdAfinacion), "drop d");
    EXPECT_TRUE(despues.boolParaClave(claves::configModoAvanzado));
}

namespace {

// What the settings path hands over on every change: the whole set, changed or not.
void guardarTodo(Preferencias& p, int capo, bool zurdo, const QString& afinacion) {
    p.escribirTexto(claves::configIdAfinacion, afinacion);
    p.escribirEntero(claves::configCapo, capo);
    p.escribirBool(claves::configModoZurdo, zurdo);
    for (const char* clave :
         {claves::configModoAvanzado, claves::configIdiomaNotas, claves::configMostrarSimbolosDobles,
          claves::configPosicionUsoPulgar, claves::configPosicionSonoridadDisonante})
        p.escribirBool(clave, false);
    p.escribirEntero(claves::configModo, 1);
    ASSERT_TRUE(p.sincronizar());
}

}  // namespace

// Two runs start on one settings folder with no file in it yet (each reaching the folder by a name of
// its own, so they share no cache, as two processes would not). Each saves its whole set of settings
// after its own change; neither undoes the other's, the settings neither changed are stored all the
// same, and a third run started after both finds every change.
TEST(PreferenciasQSettings, DosSesionesSobreUnaCarpetaNoSeDeshacenLosCambios) {
    QTemporaryDir raiz;
    ASSERT_TRUE(QDir(raiz.path()).mkdir("ajustes"));
    ASSERT_TRUE(QFile::link(raiz.filePath("ajustes"), raiz.filePath("enlace")));
    PreferenciasQSettings primera(raiz.filePath("ajustes/DudavuQuillfret.ini"));
    PreferenciasQSettings segunda(raiz.filePath("enlace/DudavuQuillfret.ini"));
    for (Preferencias* p : {static_cast<Preferencias*>(&primera), static_cast<Preferencias*>(&segunda)}) {
        EXPECT_FALSE(p->contiene(claves::configCapo));
        p->partirDe(claves::configIdAfinacion, "standard");  // what a missing tuning starts as
    }

    guardarTodo(primera, 3, false, "standard");              // the first puts on a capo
    guardarTodo(segunda, 0, true, "drop d");                 // the second goes left-handed in drop D
    guardarTodo(primera, 3, false, "standard");              // the first saves again, changing nothing
    primera.escribirBool(claves::configModoAvanzado, true);  // and then one setting of its own
    ASSERT_TRUE(primera.sincronizar());
    guardarTodo(segunda, 0, true, "drop d");

    PreferenciasQSettings tercera(raiz.filePath("ajustes/DudavuQuillfret.ini"));
    EXPECT_EQ(tercera.enteroParaClave(claves::configCapo), 3);
    EXPECT_TRUE(tercera.boolParaClave(claves::configModoZurdo));
    EXPECT_EQ(tercera.textoParaClave(claves::configIdAfinacion), "drop d");
    EXPECT_TRUE(tercera.boolParaClave(claves::configModoAvanzado));
    EXPECT_TRUE(tercera.contiene(claves::configIdiomaNotas));  // unchanged, and stored
    EXPECT_EQ(tercera.enteroParaClave(claves::configModo), 1);
}

// A settings file marked immutable (chattr +i) in a folder that takes any other file: the failed
// write names the file's own state, not a disk error, and the file keeps what it held.
TEST(PreferenciasQSettings, UnArchivoInmutableSeDiceComoTal) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("DudavuQuillfret.ini");
    escribirArchivo(ruta, "[General]\nconfigCapo=5\n");
    const QByteArray nombre = QFile::encodeName(ruta);
    const auto marcar = [&](bool inmutable) {
        const int fd = ::open(nombre.constData(), O_RDONLY);
        int banderas = 0;
        bool hecho = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &banderas) == 0;
        banderas = inmutable ? (banderas | FS_IMMUTABLE_FL) : (banderas & ~FS_IMMUTABLE_FL);
        hecho = hecho && ::ioctl(fd, FS_IOC_SETFLAGS, &banderas) == 0;
        if (fd >= 0)
            ::close(fd);
        return hecho;
    };
    if (!marcar(true))
        GTEST_SKIP() << "this file system or user cannot mark a file immutable";
    QString motivo;
    {
        PreferenciasQSettings p(ruta);
        p.alFallarEscritura([&](const QString&, const QString& m) { motivo = m; });
        p.escribirEntero(claves::configCapo, 7);
        EXPECT_FALSE(p.sincronizar());
    }
    marcar(false);
    EXPECT_EQ(motivo, "Causa archivo protegido");
    EXPECT_EQ(bytesDe(ruta), "[General]\nconfigCapo=5\n");
}

}  // namespace preferencias
