// What the build drew for the lessons: every lesson has its picture and texts, every document opens
// with the pages its source asks for, and the music the figures put on the neck is right.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QProcess>
#include <QProcessEnvironment>

#include <map>

#include "comun/CarpetaTemporal.h"
#include "contenidoLecciones/CatalogoMusica.h"
#include "contenidoLecciones/FuenteLecciones.h"
#include "contenidoLecciones/PintorDocumentos.h"
#include "contenidoLecciones/PintorFiguras.h"
#include "contenidoLecciones/TeoriaFiguras.h"
#include "lecciones/TablaLecciones.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/recursos/Recursos.h"

namespace contenidoLecciones {
namespace {

const char* const kIdiomas[9] = {"en", "es", "fr", "de", "it", "ja", "ko", "zh-Hans", "zh-Hant"};

// Sounding pitch (MIDI) of the open strings in standard tuning, first string first.
const int kMidiAlAire[6] = {64, 59, 55, 50, 45, 40};

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return f.readAll();
}

const std::vector<Lamina>& laminas() {
    static const std::vector<Lamina> l = [] {
        QStringList errores;
        auto v = leerLaminas(leer(DQ_DATOS_LECCIONES "/laminas.txt"), "laminas.txt", errores);
        EXPECT_TRUE(errores.isEmpty()) << errores.join("\n").toStdString();
        return v;
    }();
    return l;
}

Documento documento(const QString& nombre) {
    QStringList errores;
    Documento d = leerDocumento(leer(DQ_DATOS_LECCIONES "/documentos/" + nombre + ".txt"), nombre, errores);
    EXPECT_TRUE(errores.isEmpty()) << errores.join("\n").toStdString();
    return d;
}

const Lamina& lamina(const QString& id) {
    for (const Lamina& l : laminas())
        if (l.id == id)
            return l;
    static const Lamina vacia;
    ADD_FAILURE() << "no picture source for " << id.toStdString();
    return vacia;
}

// The documents the lessons' table names, each once.
QStringList documentos() {
    QStringList nombres;
    for (const auto& fila : lecciones::tablaLecciones())
        if (!fila.documento.empty())
            nombres << QString::fromUtf8(fila.documento.data(), static_cast<int>(fila.documento.size()));
    nombres.removeDuplicates();
    return nombres;
}

// Every figure of every picture and document, with where it comes from.
std::vector<std::pair<QString, Figura>> todasLasFiguras() {
    std::vector<std::pair<QString, Figura>> v;
    for (const Lamina& l : laminas())
        for (const Figura& f : l.figuras)
            v.emplace_back(l.id, f);
    for (const QString& nombre : documentos())
        for (const Bloque& b : documento(nombre).bloques)
            if (b.tipo == Bloque::Tipo::figura)
                v.emplace_back(nombre, b.figura);
    return v;
}

std::set<int> clases(std::initializer_list<int> l) {
    return std::set<int>(l);
}

// The lessons' table of the screens and the sources agree: one picture per lesson in the list's order,
// its two texts in every language, and every document the table names, with nothing drawn that no
// lesson shows.
TEST(LeccionesConstruidas, CadaLeccionTieneSuLaminaYSusTextosEnLosNueveIdiomas) {
    const auto& tabla = lecciones::tablaLecciones();
    ASSERT_EQ(laminas().size(), tabla.size());
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    const QString antes = bundle.language();
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const QString id = QString::fromUtf8(tabla[i].id.data(), static_cast<int>(tabla[i].id.size()));
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(laminas()[i].id, id) << "picture sources follow the list's order";
        const auto ruta = recursos::rutaRecurso(id.toStdString(), "jpeg");
        ASSERT_FALSE(ruta.empty());
        QImageReader lector(QString::fromStdString(ruta.string()));
        EXPECT_EQ(lector.format(), "jpeg");
        EXPECT_EQ(lector.read().size(), QSize(960, 540));
        for (const char* idioma : kIdiomas) {
            bundle.setLanguage(QString::fromLatin1(idioma));
            for (const QString& clave : {id + "-titulo", id + "-descripcion"}) {
                const QString texto = idiomas::localizado(clave);
                EXPECT_FALSE(texto.isEmpty() || texto == clave) << clave.toStdString() << " in " << idioma;
            }
        }
    }
    bundle.setLanguage(antes);
    QStringList fuentes = QDir(DQ_DATOS_LECCIONES "/documentos").entryList({"*.txt"}, QDir::Files);
    for (QString& f : fuentes)
        f.chop(4);
    QStringList nombrados = documentos();
    fuentes.sort();
    nombrados.sort();
    EXPECT_EQ(fuentes, nombrados);
    EXPECT_EQ(nombrados.size(), 10);
}

TEST(LeccionesConstruidas, LosDiezDocumentosSeAbrenConLasPaginasDeSuFuente) {
    for (const QString& nombre : documentos()) {
        SCOPED_TRACE(nombre.toStdString());
        const auto ruta = recursos::rutaRecurso(nombre.toStdString(), "pdf");
        ASSERT_FALSE(ruta.empty());
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(QString::fromStdString(ruta.string())), QPdfDocument::Error::None);
        EXPECT_EQ(pdf.status(), QPdfDocument::Status::Ready);
        const int paginas = paginasEsperadas(documento(nombre));
        EXPECT_GE(paginas, 2);
        EXPECT_EQ(pdf.pageCount(), paginas);
        // Its text is text, not a picture of it: the title reads back from the first page.
        EXPECT_TRUE(pdf.getAllText(0).text().contains(nombre, Qt::CaseInsensitive));
        EXPECT_EQ(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), nombre);
    }
}

// Each scale and mode picture puts exactly the notes of its scale in the position it shows.
TEST(LeccionesConstruidas, LasEscalasDeLasLaminasSonSusNotas) {
    struct Caso {
        const char* id;
        std::size_t figura;
        std::set<int> notas;
        int anillo;  // semitones above A of the ringed colour note, -1 none
    };
    const Caso casos[] = {
        {"pentatonic", 0, clases({9, 0, 2, 4, 7}), -1},  // A C D E G
        {"minorpbacking", 0, clases({9, 0, 2, 4, 7}), -1},
        {"majorpbacking", 0, clases({0, 2, 4, 7, 9}), -1},  // C D E G A
        {"minormajorpbacking", 0, clases({9, 0, 2, 4, 7}), -1},
        {"minormajorpbacking", 1, clases({9, 11, 1, 4, 6}), -1},  // A B C# E F#
        {"intrscales", 0, clases({0, 2, 4, 5, 7, 9, 11}), -1},
        {"ionianbacking", 0, clases({9, 11, 1, 2, 4, 6, 8}), 11},
        {"dorianbacking", 0, clases({9, 11, 0, 2, 4, 6, 7}), 9},
        {"phrygianbacking", 0, clases({9, 10, 0, 2, 4, 5, 7}), 1},
        {"lydianbacking", 0, clases({9, 11, 1, 3, 4, 6, 8}), 6},
        {"mixolydianbacking", 0, clases({9, 11, 1, 2, 4, 6, 7}), 10},
        {"aeolianbacking", 0, clases({9, 11, 0, 2, 4, 5, 7}), 8},
        {"locrianbacking", 0, clases({9, 10, 0, 2, 3, 5, 7}), 6},
        {"cminorbluesbacking", 0, clases({0, 3, 5, 6, 7, 10}), 6},  // C Eb F Gb G Bb
        {"aminorbluesbacking", 0, clases({9, 0, 2, 3, 4, 7}), 6},   // A C D Eb E G
        {"caged", 1, clases({0, 4, 7}), -1},
        {"navigating", 0, clases({0, 2, 4, 5, 7, 9, 11}), -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        const Lamina& l = lamina(c.id);
        ASSERT_GT(l.figuras.size(), c.figura);
        const Figura& f = l.figuras[c.figura];
        EXPECT_EQ(clasesEnPatron(notasMastil(f, afinacionEstandar()).posicion), c.notas);
        if (c.anillo >= 0) {
            EXPECT_EQ(f.resaltar, std::vector<int>{c.anillo});
        }
    }
    // The twelve notes along the sixth string, E again at the 12th fret.
    const auto doce = notasMastil(lamina("basict1").figuras[0], afinacionEstandar()).posicion;
    std::set<int> vistas;
    for (int t = 0; t < 12; ++t)
        vistas.insert(doce.nota(5, t));
    EXPECT_EQ(vistas.size(), 12u);
    EXPECT_EQ(doce.nota(5, 12), 4);
    for (int c = 0; c < 5; ++c)
        for (int t = 0; t <= 24; ++t)
            EXPECT_EQ(doce.nota(c, t), -1);
}

// The technique pictures: what each mark joins must be what the lesson says.
TEST(LeccionesConstruidas, LasMarcasDeTecnicaUnenLasNotasQueDicen) {
    const auto midi = [](const Punto& p) { return kMidiAlAire[p.cuerda] + p.traste; };
    // Tuning by ear: each fretted note sounds the next open string, one string higher.
    const Figura& afinar = lamina("tuning").figuras[0];
    int unidas = 0;
    for (const Marca& m : afinar.marcas) {
        ASSERT_EQ(m.tipo, "unir");
        EXPECT_EQ(midi(m.puntos[0]), midi(m.puntos[1]));
        EXPECT_EQ(m.puntos[1].traste, 0);
        EXPECT_EQ(m.puntos[1].cuerda, m.puntos[0].cuerda - 1);
        EXPECT_EQ(m.puntos[0].traste, m.puntos[0].cuerda == 2 ? 4 : 5);
        ++unidas;
    }
    EXPECT_EQ(unidas, 5);
    // Natural harmonics drawn only where the pressed note names the harmonic: octave, twelfth.
    for (const Punto& p : lamina("harmonics").figuras[0].puntos) {
        const int armonico = p.traste == 12 ? 12 : p.traste == 7 || p.traste == 19 ? 19 : -1;
        ASSERT_GE(armonico, 0) << p.traste;
        EXPECT_EQ(midi(p) % 12, (kMidiAlAire[p.cuerda] + armonico) % 12);
    }
    // Every interval of the octave once, from the root to the octave.
    std::set<int> distancias;
    for (const Punto& p : lamina("basict2").figuras[0].puntos)
        distancias.insert(midi(p) - 45);  // A on the sixth string's fifth fret
    EXPECT_EQ(distancias.size(), lamina("basict2").figuras[0].puntos.size());
    EXPECT_EQ(*distancias.begin(), 0);
    EXPECT_EQ(*distancias.rbegin(), 12);
    EXPECT_EQ(distancias.size(), 13u);
    // Each technique lesson's picture carries the mark of its technique.
    const std::map<QString, QString> tecnicas{
        {"vibrato", "vibrato"}, {"legato", "ligado"}, {"slide", "deslizar"},  {"bending", "bending"},
        {"muting", "apagar"},   {"picking", "pua"},   {"tapping", "tapping"}, {"tuning", "unir"}};
    for (const auto& [id, tipo] : tecnicas) {
        const auto& marcas = lamina(id).figuras[0].marcas;
        EXPECT_TRUE(std::any_of(marcas.begin(), marcas.end(), [&](const Marca& m) { return m.tipo == tipo; }))
            << id.toStdString();
    }
    // Slurs stay on one string: a hammer-on goes up, a pull-off down.
    for (const char* id : {"legato", "tapping"})
        for (const Marca& m : lamina(id).figuras[0].marcas) {
            if (m.tipo != "ligado")
                continue;
            EXPECT_EQ(m.puntos[0].cuerda, m.puntos[1].cuerda) << id;
            EXPECT_EQ(m.texto == "h", m.puntos[1].traste > m.puntos[0].traste) << id;
            EXPECT_EQ(m.texto == "p", m.puntos[1].traste < m.puntos[0].traste) << id;
        }
}

class AcordesDibujados : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        catalogo_ = new CatalogoMusica;
        QString error;
        ASSERT_TRUE(catalogo_->abrir(DQ_STORE_BASE, error)) << error.toStdString();
        pintor_ = new PintorFiguras(*catalogo_);
    }
    static void TearDownTestSuite() {
        delete pintor_;
        delete catalogo_;
    }
    static CatalogoMusica* catalogo_;
    static PintorFiguras* pintor_;
};
CatalogoMusica* AcordesDibujados::catalogo_ = nullptr;
PintorFiguras* AcordesDibujados::pintor_ = nullptr;

// Every chord chart in the pictures and documents sounds its chord, whole, with the root in the bass,
// is a stored chord type, and the chord engine finds a hand for it.
TEST_F(AcordesDibujados, CadaDiagramaSuenaSuAcordeConLaFundamentalEnElBajo) {
    int vistos = 0;
    for (const auto& [origen, f] : todasLasFiguras()) {
        if (f.tipo != TipoFigura::diagramas && f.tipo != TipoFigura::acordes)
            continue;
        for (const Acorde& a : f.acordesFigura) {
            SCOPED_TRACE(origen.toStdString() + " " + a.simbolo.toStdString());
            EXPECT_TRUE(catalogo_->acorde(a.intervalos));
            if (f.tipo == TipoFigura::acordes)
                continue;
            std::set<int> delAcorde;
            for (int i : a.intervalos)
                delAcorde.insert((a.tonica + i) % 12);
            const auto notas = notasAcorde(a, afinacionEstandar());
            std::set<int> suenan;
            int bajo = -1;
            for (int c = 0; c < 6; ++c)
                if (notas[static_cast<std::size_t>(c)] >= 0) {
                    suenan.insert(notas[static_cast<std::size_t>(c)]);
                    bajo = notas[static_cast<std::size_t>(c)];
                }
            EXPECT_EQ(suenan, delAcorde);
            EXPECT_EQ(bajo, a.tonica);
            const auto registro = pintor_->registroAcorde(a);
            EXPECT_EQ(registro.esValida, 1);
            ++vistos;
        }
    }
    EXPECT_GT(vistos, 20);
    // The keys' own chords: the seven of C major, and C in its five CAGED shapes from the nut up.
    QStringList deDo;
    for (const Acorde& a : lamina("basict5").figuras[0].acordesFigura)
        deDo << a.simbolo;
    EXPECT_EQ(deDo, QStringList({"C", "Dm", "Em", "F", "G", "Am", "Bdim"}));
    int anterior = -1;
    for (const Acorde& a : lamina("caged").figuras[0].acordesFigura) {
        EXPECT_EQ(a.tonica, 0);
        const int masBajo = *std::min_element(a.trastes.begin(), a.trastes.end(), [](int x, int y) {
            return (x < 0 ? 99 : x) < (y < 0 ? 99 : y);
        });
        EXPECT_GE(masBajo, anterior);
        anterior = masBajo;
    }
}

// A figure naming a type the store lacks is refused, so a wrong source fails the build.
TEST_F(AcordesDibujados, UnaFiguraSinTipoEnElAlmacenNoSeDibuja) {
    Figura f;
    QString error;
    ASSERT_TRUE(leerFigura("mastil grados=1,b2,3,#4,b6,7 tonica=C", 1, f, error));
    pintor_->pintar(f, QSize(200, 100), 1, false);
    EXPECT_FALSE(pintor_->error().isEmpty());
    ASSERT_TRUE(leerFigura("mastil grados=1,b3,4,5,b7 tonica=A posicion=5-8", 1, f, error));
    const QImage imagen = pintor_->pintar(f, QSize(400, 120), 1, false);
    EXPECT_TRUE(pintor_->error().isEmpty());
    EXPECT_EQ(imagen.size(), QSize(400, 120));
}

}  // namespace
}  // namespace contenidoLecciones

// The build's drawing of the lessons, run as the build runs it, says nothing but what it wrote: the
// instrument it draws with never sounds, and the samples it would sound are there, so no word of
// missing samples may come out of it.
TEST(LeccionesConstruidas, ElDibujoDeLasLeccionesNoAvisaDeMuestrasQueEstan) {
    comun::CarpetaTemporal salida("dq_generar_lecciones_");
    QProcess generador;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove(QStringLiteral("DQ_RECURSOS"));
    generador.setProcessEnvironment(entorno);
    generador.start(QStringLiteral(DQ_GENERAR_LECCIONES),
                    {QStringLiteral("--datos"), QStringLiteral(DQ_DATOS_LECCIONES), QStringLiteral("--base"),
                     QStringLiteral(DQ_STORE_BASE), QStringLiteral("--salida"),
                     QString::fromStdString(salida.ruta().string())});
    ASSERT_TRUE(generador.waitForFinished(120000));
    const QString avisos = QString::fromUtf8(generador.readAllStandardError());
    EXPECT_EQ(generador.exitCode(), 0) << avisos.toStdString();
    EXPECT_FALSE(avisos.contains(QStringLiteral("not found"))) << avisos.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString((salida.ruta() / "caged.jpeg").string())));
}
