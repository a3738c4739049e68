#include "plataforma/llavero/LlaveroMemoria.h"
#include "plataforma/llavero/internal/LlaveroArchivo.h"
#include "plataforma/recursos/LecturaArchivo.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& texto, std::ostream* salida) {
    *salida << '"' << texto.toStdString() << '"';
}

namespace llavero {
namespace {

QByteArray contenido(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

void escribirArchivo(const QString& ruta, const QByteArray& datos) {
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(datos);
}

QStringList apartados(const QTemporaryDir& carpeta) {
    return QDir(carpeta.path()).entryList({"llavero.json.corrupto-*"}, QDir::Files);
}

template <typename T>
class LlaveroComun : public testing::Test {
  protected:
    std::unique_ptr<Llavero> crear() {
        if constexpr (std::is_same_v<T, LlaveroArchivo>) {
            return std::make_unique<LlaveroArchivo>(carpeta.filePath("llavero.json"));
        } else {
            return std::make_unique<LlaveroMemoria>();
        }
    }
    QTemporaryDir carpeta;
};

using Implementaciones = testing::Types<LlaveroMemoria, LlaveroArchivo>;
TYPED_TEST_SUITE(LlaveroComun, Implementaciones);

TYPED_TEST(LlaveroComun, MissingIsNothingAndStoredTextsComeBack) {
    auto llavero = this->crear();
    EXPECT_EQ(llavero->texto("leGusta"), std::nullopt);
    EXPECT_TRUE(llavero->guardarTexto("leGusta", "SI"));
    EXPECT_TRUE(llavero->guardarTexto("tiempoUsoEnMinutos", "41"));
    EXPECT_TRUE(llavero->guardarTexto("vacio", ""));
    EXPECT_EQ(llavero->texto("leGusta"), "SI");
    EXPECT_EQ(llavero->texto("tiempoUsoEnMinutos"), "41");
    EXPECT_EQ(llavero->texto("vacio"), "");  // an empty text is still an item
    EXPECT_TRUE(llavero->guardarTexto("leGusta", "NO"));
    EXPECT_EQ(llavero->texto("leGusta"), "NO");
    EXPECT_TRUE(llavero->borrar("leGusta"));
    EXPECT_EQ(llavero->texto("leGusta"), std::nullopt);
    EXPECT_TRUE(llavero->borrar("nunca guardado"));
}

class LlaveroArchivoTest : public testing::Test {
  protected:
    QTemporaryDir carpeta;
    QString ruta = carpeta.filePath("datos/DudavuQuillfret/llavero.json");
};

TEST_F(LlaveroArchivoTest, ItemsSurviveAReopenInAnOwnerOnlyFile) {
    {
        LlaveroArchivo llavero(ruta);
        ASSERT_TRUE(llavero.guardarTexto("preguntaLeGustaRealizada", "SI"));
        ASSERT_TRUE(llavero.guardarTexto("clave \"rara\"\n", "ñ 日本 {\"x\": 1}"));
    }
    LlaveroArchivo llavero(ruta);
    EXPECT_EQ(llavero.texto("preguntaLeGustaRealizada"), "SI");
    EXPECT_EQ(llavero.texto("clave \"rara\"\n"), "ñ 日本 {\"x\": 1}");
    EXPECT_EQ(QFileInfo(ruta).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(LlaveroArchivoTest, AnUnreadableFileIsMovedAsideWhenOpenedSoTheUserCanBeToldAtStart) {
    const QByteArray casos[] = {"{ no es json", "[\"SI\"]", "{\"leGusta\": 1}", QByteArray(2 << 20, 'x')};
    for (const auto& corrupto : casos) {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath("llavero.json");
        escribirArchivo(ruta, corrupto);

        LlaveroArchivo llavero(ruta);
        // Aside at once, not at the first write: start-up names it with the other notices.
        ASSERT_FALSE(llavero.archivoApartado().isEmpty()) << corrupto.left(20).constData();
        EXPECT_EQ(apartados(carpeta), QStringList{QFileInfo(llavero.archivoApartado()).fileName()});
        EXPECT_EQ(contenido(llavero.archivoApartado()), corrupto);
        EXPECT_FALSE(QFileInfo::exists(ruta));
        EXPECT_FALSE(llavero.archivoIlegible());
        EXPECT_EQ(llavero.texto("leGusta"), std::nullopt);

        ASSERT_TRUE(llavero.guardarTexto("leGusta", "SI"));
        EXPECT_EQ(apartados(carpeta).size(), 1);
        EXPECT_EQ(LlaveroArchivo(ruta).texto("leGusta"), "SI");
        EXPECT_TRUE(LlaveroArchivo(ruta).archivoApartado().isEmpty());
    }
    // An empty file holds nothing to keep: it is an empty store, and nothing is said.
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("llavero.json");
    escribirArchivo(ruta, "");
    LlaveroArchivo vacio(ruta);
    EXPECT_TRUE(vacio.archivoApartado().isEmpty());
    EXPECT_TRUE(apartados(carpeta).isEmpty());
    ASSERT_TRUE(vacio.guardarTexto("leGusta", "NO"));
    EXPECT_EQ(LlaveroArchivo(ruta).texto("leGusta"), "NO");
}

TEST_F(LlaveroArchivoTest, FailedWriteKeepsThePreviousValue) {
    LlaveroArchivo llavero(ruta);
    ASSERT_TRUE(llavero.guardarTexto("tiempoUsoEnMinutos", "5"));
    // A folder in the file's place: the new file cannot be put there, whatever the user's rights.
    ASSERT_TRUE(QFile::remove(ruta));
    ASSERT_TRUE(QDir().mkpath(ruta + "/ocupado"));
    EXPECT_FALSE(llavero.guardarTexto("tiempoUsoEnMinutos", "6"));
    EXPECT_EQ(llavero.texto("tiempoUsoEnMinutos"), "5");
    EXPECT_FALSE(llavero.borrar("tiempoUsoEnMinutos"));
    EXPECT_EQ(llavero.texto("tiempoUsoEnMinutos"), "5");
}

TEST(LlaveroCompartido, CanBeReplacedByAFake) {
    auto falso = std::make_unique<LlaveroMemoria>(QHash<QString, QString>{{"leGusta", "SI"}});
    auto* puntero = falso.get();
    Llavero::instalarCompartido(std::move(falso));
    EXPECT_EQ(&Llavero::compartido(), puntero);
    EXPECT_EQ(Llavero::compartido().texto("leGusta"), "SI");
    Llavero::instalarCompartido(nullptr);
}

// A disk that fails reading the file, at once or past its first block: the store starts empty and
// says which file could not be read; what this run keeps stays in memory; the file is neither
// written over nor set aside, and a start with a good disk finds every item.
TEST_F(LlaveroArchivoTest, UnDiscoQueFallaAlLeerNoTocaElArchivo) {
    const QByteArray guardado = "{\"leGusta\": \"SI\", \"relleno\": \"" + QByteArray(6000, 'x') + "\"}";
    for (const int lecturasBuenas : {0, 1}) {
        SCOPED_TRACE(lecturasBuenas);
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath("llavero.json");
        escribirArchivo(ruta, guardado);
        {
            recursos::FallosLectura disco(lecturasBuenas);
            LlaveroArchivo llavero(ruta);
            EXPECT_GT(disco.fallidas(), 0);
            EXPECT_EQ(llavero.archivoNoLeido(), ruta);
            EXPECT_TRUE(llavero.archivoApartado().isEmpty());
            EXPECT_EQ(llavero.texto("leGusta"), std::nullopt);
            EXPECT_TRUE(llavero.guardarTexto("tiempoUsoEnMinutos", "3"));
            EXPECT_EQ(llavero.texto("tiempoUsoEnMinutos"), "3");
        }
        EXPECT_EQ(contenido(ruta), guardado);
        EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"llavero.json"});
        LlaveroArchivo despues(ruta);
        EXPECT_TRUE(despues.archivoNoLeido().isEmpty());
        EXPECT_EQ(despues.texto("leGusta"), "SI");
    }
}

}  // namespace
}  // namespace llavero

namespace llavero {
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

// The application's keychain lives in the data folder the store uses, named by the bytes of
// $XDG_DATA_HOME even where they are not UTF-8: no twin folder with U+FFFD in its name appears, and
// the next run finds what this one kept.
TEST(LlaveroArchivoRuta, ViveEnLaCarpetaDeDatosDelUsuarioPorSusBytes) {
    for (const QByteArray& nombre : {QByteArray("datos"), QByteArray("dat\xff\xfe-os")}) {
        QTemporaryDir raiz;
        const QByteArray base = QFile::encodeName(raiz.path());
        const QByteArray datos = base + "/" + nombre;
        VariableEntorno xdg("XDG_DATA_HOME", datos);
        {
            LlaveroArchivo llavero;
            EXPECT_EQ(llavero.ubicacion(), QFile::decodeName(datos) + "/DudavuQuillfret/llavero.json");
            ASSERT_TRUE(llavero.guardarTexto("leGusta", "SI"));
        }
        EXPECT_EQ(nombresEn(base), std::vector<QByteArray>{nombre});
        EXPECT_EQ(nombresEn(datos + "/DudavuQuillfret"), std::vector<QByteArray>{"llavero.json"});
        EXPECT_EQ(LlaveroArchivo().texto("leGusta"), "SI");
        // QTemporaryDir cannot remove a name that is not UTF-8.
        ::unlink((datos + "/DudavuQuillfret/llavero.json").constData());
        ::rmdir((datos + "/DudavuQuillfret").constData());
        ::rmdir(datos.constData());
    }
}

}  // namespace llavero

TEST(LlaveroArchivoNoRegular, AFifoOrFolderAtThePathIsMovedAsideWithoutBlocking) {
    for (const bool fifo : {true, false}) {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath("llavero.json");
        if (fifo)
            ASSERT_EQ(mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
        else
            ASSERT_TRUE(QDir().mkpath(ruta));
        llavero::LlaveroArchivo llavero(ruta);  // opening the FIFO for reading would block here forever
        ASSERT_FALSE(llavero.archivoApartado().isEmpty()) << fifo;
        EXPECT_FALSE(QFileInfo::exists(ruta));
        EXPECT_TRUE(QFileInfo(llavero.archivoApartado()).exists());
        EXPECT_FALSE(QFileInfo(llavero.archivoApartado()).isFile());
        ASSERT_TRUE(llavero.guardarTexto("leGusta", "SI"));
        EXPECT_EQ(llavero::LlaveroArchivo(ruta).texto("leGusta"), "SI");
    }
}
