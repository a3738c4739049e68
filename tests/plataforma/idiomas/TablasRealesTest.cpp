// Checks over the string tables the application ships, compiled from the authoring file.
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/idiomas/fuentes/CodigosIdioma.h"
#include "plataforma/idiomas/fuentes/FuenteTextos.h"
#include "plataforma/idiomas/internal/TablasIncluidas.h"

#include "ImprimirQt.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace idiomas {
namespace {

// A file that will not open is recorded as a failure but does not stop the test: the caller gets
// an empty array, so a test that loops over the result must first check that it holds something.
QByteArray leerDatos(const char* nombre) {
    QFile archivo(QStringLiteral(DQ_DATOS_IDIOMAS "/") + nombre);
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << nombre;
    return archivo.readAll();
}

// Sorting lets a translation reorder its placeholders: "%2$@ de %1$d" and "%1$d: %2$@" both give
// {"%1$d", "%2$@"}. Repeats are kept, so a placeholder used twice in one text and once in the
// other still counts as a difference.
QStringList marcadores(const QString& texto) {
    // "%%" is taken as one match, so the end of "100%%d" is not read as "%d". Precision is
    // captured too, which makes "%.1f" and "%.2f" differ.
    static const QRegularExpression patron(QStringLiteral("%(?:\\d+\\$)?(?:@|l?[diu]|\\.?\\d*f|%)"));
    QStringList encontrados;
    for (auto it = patron.globalMatch(texto); it.hasNext();) {
        encontrados.append(it.next().captured());
    }
    std::sort(encontrados.begin(), encontrados.end());
    return encontrados;
}

class TablasReales : public testing::Test {
  protected:
    std::vector<TablaIdioma> tablas = tablasIncluidas();
    QStringList claves = leerListaClaves(leerDatos("claves.txt"));

    // Throws on an unknown code, so a missing language fails the test that asked for it instead of
    // being compared through another table.
    const TablaTextos& tabla(const QString& codigo) const {
        for (const auto& t : tablas) {
            if (t.codigo == codigo) {
                return *t.tabla;
            }
        }
        throw std::runtime_error("no table");
    }
};

TEST_F(TablasReales, AllNineLanguagesAreBuiltIn) {
    QStringList codigos;
    for (const auto& t : tablas) {
        codigos.append(t.codigo);
    }
    // Lists compare by position, so the tables must also come in the order of codigosIdioma().
    EXPECT_EQ(codigos, codigosIdioma());
}

TEST_F(TablasReales, EveryListedKeyHasTextWithTheSamePlaceholdersInEveryLanguage) {
    // Without these two checks an empty key list or table list would let the loops pass having
    // compared nothing.
    ASSERT_FALSE(claves.isEmpty());
    ASSERT_EQ(tablas.size(), 9u);
    for (const auto& clave : claves) {
        const QString ingles = tabla("en").buscar(clave);
        for (const auto& t : tablas) {
            const QString texto = t.tabla->buscar(clave);
            EXPECT_FALSE(texto.isEmpty())
                << "\"" << clave.toStdString() << "\" has no " << t.codigo.toStdString();
            EXPECT_EQ(marcadores(texto), marcadores(ingles))
                << "\"" << clave.toStdString() << "\" in " << t.codigo.toStdString();
        }
    }
}

TEST_F(TablasReales, KeyListAndAuthoringFileAgree) {
    const auto fuente = FuenteTextos::leer(leerDatos("textos.txt"), "textos.txt");
    // Stops here, since keys taken from a file with errors could bury the cause under false
    // mismatches.
    ASSERT_TRUE(fuente.valida()) << fuente.errores.join("\n").toStdString();
    QSet<QString> enFuente;
    for (const auto& e : fuente.entradas) {
        enFuente.insert(e.clave);
    }
    const QSet<QString> enLista(claves.begin(), claves.end());
    // The set drops repeats: three listed keys, one of them a repeat, give 3 against 2.
    EXPECT_EQ(claves.size(), enLista.size()) << "a key is listed twice";
    for (const auto& clave : enFuente - enLista) {
        ADD_FAILURE() << "\"" << clave.toStdString() << "\" has texts but is not in claves.txt";
    }
    for (const auto& clave : enLista - enFuente) {
        ADD_FAILURE() << "\"" << clave.toStdString() << "\" is listed but has no texts";
    }
}

TEST_F(TablasReales, NoteNames) {
    const QStringList notas{"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
    const QStringList letras{"C", "D", "E", "F", "G", "A", "B"};
    for (const auto& t : tablas) {
        for (int i = 0; i < notas.size(); ++i) {
            // "DoEn" must give "C" whatever the table shows for "Do" itself; the two lists are
            // matched by index.
            EXPECT_EQ(t.tabla->buscar(notas[i] + "En"), letras[i]) << t.codigo.toStdString();
        }
    }
    EXPECT_EQ(tabla("en").buscar("Si"), "B");
    EXPECT_EQ(tabla("de").buscar("Si"), "B");
    EXPECT_EQ(tabla("fr").buscar("Re"), "Ré");
    EXPECT_EQ(tabla("ja").buscar("Fa"), "ファ");
    EXPECT_EQ(tabla("es").buscar("Árabe"), "Árabe");
    EXPECT_EQ(tabla("zh-Hant").buscar("Italiana"), "義大利");
}

// The settings hide the note-naming choice where it makes no difference: a table whose own note
// names are the English letters must give its two choices the same text, every other table
// different texts.
TEST_F(TablasReales, NoteNamingChoicesAreEqualExactlyWhereNotesAreLetters) {
    const QString ingles = QStringLiteral("nombre notas inglés");
    const QString original = QStringLiteral("nombre notas original");
    if (!claves.contains(ingles) || !claves.contains(original)) {
        GTEST_SKIP() << "the settings' note-naming texts are not listed yet";
    }
    const QStringList notas{"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
    for (const auto& t : tablas) {
        // One note that differs from its letter is enough to make this false, and the table then
        // needs two different texts.
        const bool sonLetras = std::all_of(notas.begin(), notas.end(), [&](const QString& nota) {
            return t.tabla->buscar(nota) == t.tabla->buscar(nota + "En");
        });
        EXPECT_EQ(t.tabla->buscar(ingles) == t.tabla->buscar(original), sonLetras) << t.codigo.toStdString();
    }
}

TEST_F(TablasReales, SharedBundleAnswersFromTheBuiltInTables) {
    auto& bundle = BundleLocalization::sharedInstance();
    const QString antes = bundle.language();
    bundle.setLanguage("de");
    EXPECT_EQ(localizado("SimboloFundamental"), "G");
    EXPECT_EQ(localizadoTexto("Española"), "Spanisch");
    EXPECT_EQ(funcionLocalizacion()("sin traducir"), "sin traducir");
    EXPECT_EQ(localizado(""), "");
    // A code with no table must bring back the starting language, not leave "de" in effect. The
    // instance is shared by the whole process, so this also leaves it as later tests expect.
    bundle.setLanguage("otro");
    EXPECT_EQ(bundle.language(), antes);
}

}  // namespace
}  // namespace idiomas
