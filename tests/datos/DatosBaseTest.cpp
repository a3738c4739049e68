/*
 * These tests turn tab-separated source files into a SQLite store and check both the accepted
 * result and the exact place and wording of the complaints. Most of them prepare a temporary
 * folder, then call either cargarDatos, when the rows read are what matters, or compilarBase, when
 * the checks and the written store matter too. What went wrong comes back in an Informe, which the
 * tests search as text. Conversions and checks added by a test act through a registration object
 * that has to be alive while the sources are read or compiled.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "compiladorBase/CompiladorBase.h"
#include "compiladorBase/Comprobaciones.h"
#include "comun/CarpetaTemporal.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"

using namespace compiladorBase;
namespace fs = std::filesystem;

namespace {

// A temporary copy of the base-store sources and the store compiled from them.
class CarpetaDatos {
  public:
    // base() is built on carpeta_, which is already initialised when this body runs. The sources
    // folder therefore exists before escribir or copiarBase puts a file in it.
    CarpetaDatos() { fs::create_directories(base()); }
    fs::path base() const { return carpeta_.ruta() / "base"; }
    // The store sits beside the sources folder, not inside it, so a compiled store is never listed
    // among the files to read.
    fs::path salida() const { return carpeta_.ruta() / "Base.sqlite"; }
    // Binary mode keeps the byte-order mark, CR LF and broken UTF-8 of the fixtures exactly as
    // given. An existing file is replaced whole, and the temporary stream closes at the end of the
    // statement, so the contents are on disk before a compile starts.
    void escribir(const std::string& archivo, const std::string& contenido) const {
        std::ofstream(base() / archivo, std::ios::binary) << contenido;
    }
    // The shipped sources, so every check has its tables and a fixture replaces only the file under test.
    void copiarBase() const {
        // fs::copy_file throws when the target exists, so this has to run before escribir replaces
        // a shipped file, not after.
        for (const auto& f : fs::directory_iterator(DQ_DATOS_BASE))
            if (f.path().extension() == ".tsv")
                fs::copy_file(f.path(), base() / f.path().filename());
    }

  private:
    comun::CarpetaTemporal carpeta_{"dq_datos_"};
};

// Joins the report into one string, one message per line, for substring searches and for failure
// output. An empty report gives an empty string.
std::string todos(const Informe& i) {
    std::string s;
    for (const auto& m : i.mensajes())
        s += m + "\n";
    return s;
}

}  // namespace

// The shipped sources pass every check and compile into a store the run-time layer opens.
TEST(DatosBase, LasFuentesDelRepositorioPasanLasComprobaciones) {
    // The repository's folder is compiled directly; the temporary one only receives the store and
    // the user data.
    CarpetaDatos tmp;
    Informe informe;
    ASSERT_TRUE(compilarBase(DQ_DATOS_BASE, tmp.salida(), informe)) << todos(informe);

    almacen::CoordinadorAlmacenes c({tmp.salida(), tmp.base() / "usuario", "DudavuQuillfretUsuario.sqlite"});
    ASSERT_TRUE(c.abrir()) << c.error();
    // The lookups screens repeat have their indexes.
    std::vector<std::string> indices;
    // If the prepare fails, st stays null, the loop ends at once and the empty list fails the
    // comparison below.
    sqlite3_stmt* st = nullptr;
    // Indexes SQLite makes by itself for constraints have a NULL sql, so the filter leaves only
    // those created by a statement. Ordering by name makes the comparison independent of creation
    // order.
    sqlite3_prepare_v2(c.storeBase(),
                       "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        indices.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    // The whole list is compared, so an extra index or a changed column order fails as well as a
    // missing one.
    EXPECT_EQ(
        indices,
        (std::vector<std::string>{
            R"(CREATE INDEX "indice_Acordes_categoria_identificador" ON "Acordes" ("categoria", "identificador"))",
            R"(CREATE INDEX "indice_PosicionesAcordesRecomendadas_id_acorde_id_afinacion" ON "PosicionesAcordesRecomendadas" ("id_acorde", "id_afinacion"))",
            R"(CREATE UNIQUE INDEX "unico_Acordes_id_acorde" ON "Acordes" ("id_acorde"))"}));
    almacen::ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    const auto& notas = ctx.objetosEntidad("Notas");
    ASSERT_EQ(notas.size(), 12u);
    const char* esperadas[12] = {"Do",  "Do♯", "Re",   "Re♯", "Mi",  "Fa",
                                 "Fa♯", "Sol", "Sol♯", "La",  "La♯", "Si"};
    const char* bemoles[12] = {"Do", "Re♭", "Re", "Mi♭", "Mi", "Fa", "Sol♭", "Sol", "La♭", "La", "Si♭", "Si"};
    // Position and identifier must match, so the objects have to come back in pitch-class order.
    // Name and symbol are stored apart: row 1 gives "Do" + "♯" and, for the other spelling, "Re" +
    // "♭", while row 0 gives "Do" both times.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(notas[i]->entero("identificador"), i);
        EXPECT_EQ(notas[i]->texto("nombre") + notas[i]->texto("simbolo"), esperadas[i]);
        EXPECT_EQ(notas[i]->texto("nombre_alt") + notas[i]->texto("simbolo_alt"), bemoles[i]);
        EXPECT_FALSE(notas[i]->valor("nombre_bemol").esTexto());  // unused spellings stay absent
    }
}

TEST(DatosBase, ErroresDeLectura) {
    struct Caso {
        const char* nombre;
        std::string archivo, contenido;
        std::string mensaje;  // expected in the report, with file:line:column
    };
    // The UTF-8 cases break different rules: C3 lacks its continuation byte, ED A0 80 would be the
    // surrogate U+D800, E0 80 AF and F0 80 80 AF spell "/" in too many bytes, and F4 90 80 80
    // would be U+110000. Each is reported at its cell, not at the byte.
    const std::vector<Caso> casos = {
        {"unknown column", "CategoriasAcordes.tsv", "# c\nidentificador\ten\tnombre_raro\n1\tA\tx\n",
         "CategoriasAcordes.tsv:2:3: nombre_raro: \"CategoriasAcordes\" has no such attribute"},
        {"column twice", "CategoriasAcordes.tsv", "identificador\ten\ten\n",
         "CategoriasAcordes.tsv:1:3: en: column given twice"},
        {"not an integer", "CategoriasAcordes.tsv", "identificador\ten\n1\tA\nx2\tB\n",
         "CategoriasAcordes.tsv:3:1: identificador: \"x2\" is not an integer"},
        {"too many cells", "CategoriasAcordes.tsv", "identificador\ten\n1\tA\tB\n",
         "CategoriasAcordes.tsv:2:3: has 3 cells"},
        {"unknown entity", "Acorde.tsv", "identificador\n1\n", "Acorde.tsv: names no entity"},
        {"user entity", "AfinacionesUsuario.tsv", "identificador\n1\n", "lives in the user store"},
        {"no header", "CategoriasAcordes.tsv", "# only comments\n\n",
         "CategoriasAcordes.tsv: has no header line"},
        {"bad UTF-8", "CategoriasAcordes.tsv", "identificador\ten\n1\t\xC3(\n",
         "CategoriasAcordes.tsv:2:2: is not valid UTF-8"},
        {"UTF-16 surrogate", "CategoriasAcordes.tsv", "identificador\ten\n1\tA\xED\xA0\x80\n",
         "CategoriasAcordes.tsv:2:2: is not valid UTF-8"},
        {"overlong three bytes", "CategoriasAcordes.tsv", "identificador\ten\n1\tok\n2\t\xE0\x80\xAF\n",
         "CategoriasAcordes.tsv:3:2: is not valid UTF-8"},
        {"overlong four bytes", "CategoriasAcordes.tsv", "identificador\ten\n\xF0\x80\x80\xAF\tA\n",
         "CategoriasAcordes.tsv:2:1: is not valid UTF-8"},
        {"above U+10FFFF", "CategoriasAcordes.tsv", "identificador\ten\n1\t\xF4\x90\x80\x80\n",
         "CategoriasAcordes.tsv:2:2: is not valid UTF-8"},
        {"duplicate id", "CategoriasAcordes.tsv", "identificador\ten\n1\tA\n1\tB\n",
         "CategoriasAcordes.tsv:3:1: identificador: 1 is used by an earlier row"},
        {"missing id", "CategoriasAcordes.tsv", "identificador\ten\n\tA\n",
         "CategoriasAcordes.tsv:2:1: identificador: is missing"},
        {"duplicate key", "Acordes.tsv", "identificador\tid_acorde\n1\tmaj\n2\tmaj\n",
         "Acordes.tsv:3:2: id_acorde: \"maj\" is used by an earlier row"},
        {"empty name", "CategoriasEscalas.tsv", "identificador\ten\tes\n1\tMajor\t\n",
         "CategoriasEscalas.tsv:2:3: es: the name"},
    };
    for (const auto& caso : casos) {
        CarpetaDatos tmp;
        tmp.copiarBase();
        // A name already copied is replaced, while Acorde.tsv and AfinacionesUsuario.tsv are added
        // next to the full set of sources.
        tmp.escribir(caso.archivo, caso.contenido);
        std::ofstream(tmp.salida()) << "stale";  // a failed run must not leave an old store behind
        Informe informe;
        EXPECT_FALSE(compilarBase(tmp.base(), tmp.salida(), informe)) << caso.nombre;
        // The text is sought anywhere in the report, so further complaints caused by the same
        // fixture don't matter.
        EXPECT_NE(todos(informe).find(caso.mensaje), std::string::npos) << caso.nombre << "\n"
                                                                        << todos(informe);
        // This proves something only because a placeholder was written there first: the failed run
        // must have removed it.
        EXPECT_FALSE(fs::exists(tmp.salida())) << caso.nombre;
    }
}

TEST(DatosBase, FormatoTolerante) {
    // Byte-order mark, CRLF line ends, comments anywhere, blank lines, trailing cells left out.
    CarpetaDatos tmp;
    tmp.escribir(
        "CategoriasAfinaciones.tsv",
        "\xEF\xBB\xBF# comment\r\nidentificador\ten\tes\tfr\tde\tit\tzh_Hans\tzh_Hant\tja\tko\r\n\r\n"
        "# another\r\n0\tA\tB\tC\tD\tE\tF\tG\tH\tI\r\n1\tOnly English\r\n");
    tmp.escribir("CategoriasEscalas.tsv", "identificador\ten\n");  // header only: no rows
    Informe informe;
    // Loading alone is enough here, and it accepts a folder that lacks most tables.
    DatosBase datos = cargarDatos(tmp.base(), informe);
    ASSERT_TRUE(informe.correcto()) << todos(informe);
    const TablaDatos* t = datos.tabla("CategoriasAfinaciones");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->filas.size(), 2u);
    EXPECT_EQ(t->filas[0].linea, 5);
    EXPECT_EQ(t->texto(t->filas[0], "en"), "A");
    EXPECT_EQ(t->texto(t->filas[0], "ko"), "I");
    EXPECT_EQ(t->entero(t->filas[1], "identificador"), 1);
    // A cell left out at the end of a row reads as null, not as empty text.
    EXPECT_TRUE(t->valor(t->filas[1], "es").esNulo());
    EXPECT_EQ(t->columna("ko"), 10);
    // A file with a header and no rows still yields a table; only an absent file yields a null
    // pointer, which callers must test for.
    EXPECT_EQ(datos.tabla("CategoriasEscalas")->filas.size(), 0u);
    EXPECT_EQ(datos.tabla("Acordes"), nullptr);  // no file, no table
}

TEST(DatosBase, UnaEntidadRepartidaEnVariosArchivos) {
    CarpetaDatos tmp;
    tmp.escribir("CategoriasEscalas.tsv", "identificador\ten\n1\tA\n");
    // The second file has its columns in the other order, so each file's cells must be matched
    // through its own header.
    tmp.escribir("CategoriasEscalas.mas.tsv", "# more rows\nen\tidentificador\nB\t2\nC\tx\n");
    Informe informe;
    DatosBase datos = cargarDatos(tmp.base(), informe);
    // The bad cell is reported in the file and column it is in.
    EXPECT_NE(todos(informe).find("CategoriasEscalas.mas.tsv:4:2: identificador: \"x\" is not an integer"),
              std::string::npos)
        << todos(informe);
    const TablaDatos* t = datos.tabla("CategoriasEscalas");
    ASSERT_TRUE(t);
    // The rows are B, C and A: C stays in the table although its identifier was rejected, so a row
    // count says nothing about validity.
    ASSERT_EQ(t->filas.size(), 3u);  // file-name order: "CategoriasEscalas.mas.tsv" sorts first
    EXPECT_EQ(t->texto(t->filas[0], "en"), "B");
    EXPECT_EQ(t->texto(t->filas[2], "en"), "A");
    EXPECT_EQ(t->archivoDe(t->filas[0]).filename(), "CategoriasEscalas.mas.tsv");
    EXPECT_EQ(t->archivoDe(t->filas[2]).filename(), "CategoriasEscalas.tsv");
    // Given a row, columna answers for the file that row came from: identificador is second in one
    // header and first in the other.
    EXPECT_EQ(t->columna(t->filas[0], "identificador"), 2);
    EXPECT_EQ(t->columna(t->filas[2], "identificador"), 1);

    Informe duplicado;  // a general check across both files names the later one
    tmp.escribir("CategoriasEscalas.mas.tsv", "en\tidentificador\nB\t1\n");
    comprobarGenerales(cargarDatos(tmp.base(), duplicado), duplicado);
    EXPECT_NE(todos(duplicado).find("CategoriasEscalas.tsv:2:1: identificador: 1 is used by an earlier row"),
              std::string::npos)
        << todos(duplicado);
}

TEST(DatosBase, LaComprobacionDeNotasDetectaDeletreosErroneos) {
    struct Caso {
        std::string fila;  // replaces the row of pitch class 1
        std::string mensaje;
    };
    // A spelling is checked by its pitch: Re is 2, so Re♯ gives 3 and plain Re gives 2, and
    // neither is the 1 this row stands for. Only Re♭, 2 - 1, fits.
    const std::vector<Caso> casos = {
        {"1\tDo\t♭\tRe\t♭", ":6:3: simbolo: \"♭\" must be empty or \"♯\""},
        {"1\tRe\t♯\tRe\t♭", ":6:2: nombre: Re♯ is pitch class 3, not 1"},
        {"1\tDo\t♯\tRe\t", ":6:4: nombre_alt: Re is pitch class 2, not 1"},
        {"1\tDo\t♯\tC\t♭", ":6:4: nombre_alt: \"C\" is not one of the keys"},
        {"13\tDo\t♯\tRe\t♭", ":6:1: identificador: 13 is not a pitch class"},
    };
    std::ifstream f(fs::path(DQ_DATOS_BASE) / "Notas.tsv");
    std::vector<std::string> lineas;
    for (std::string l; std::getline(f, l);)
        lineas.push_back(l);
    ASSERT_EQ(lineas.size(), 16u);
    ASSERT_EQ(lineas[5].substr(0, 2), "1\t");  // line 6 is pitch class 1
    for (const auto& caso : casos) {
        CarpetaDatos tmp;
        std::string contenido;
        // Only index 5 changes and each line is written back in its place, so the line numbers
        // stay those of the shipped file.
        for (std::size_t i = 0; i < lineas.size(); ++i)
            contenido += (i == 5 ? caso.fila : lineas[i]) + "\n";
        tmp.escribir("Notas.tsv", contenido);
        Informe informe;
        EXPECT_FALSE(compilarBase(tmp.base(), tmp.salida(), informe));
        EXPECT_NE(todos(informe).find(caso.mensaje), std::string::npos) << caso.fila << "\n"
                                                                        << todos(informe);
    }
    // With no sources at all, the absent notes must be an error and not pass as an empty table.
    CarpetaDatos sinNotas;
    Informe informe;
    EXPECT_FALSE(compilarBase(sinNotas.base(), sinNotas.salida(), informe));
    EXPECT_NE(todos(informe).find("twelve notes"), std::string::npos);
}

TEST(DatosBase, UnaConversionRegistradaConstruyeLasFilasDeSuEntidad) {
    // A source authored in other columns (here: a fret per string) becomes schema rows.
    RegistroConversion conversion("PosicionesAcordesRecomendadas", [](const TablaCruda& fuente,
                                                                      const DatosBase& datos,
                                                                      TablaDatos& salida, Informe& informe) {
        EXPECT_NE(datos.tabla("Notas"), nullptr);  // the usual tables are read first
        for (const auto& f : fuente.filas) {
            // The row starts with one default value per schema attribute, and cells are placed by
            // attribute index, so columns the source lacks stay unset. Keeping f.linea lets later
            // messages point at the source line.
            FilaDatos fila{f.linea, std::vector<almacen::Valor>(salida.entidad->atributos.size())};
            fila.valores[static_cast<std::size_t>(salida.entidad->indiceAtributo("identificador"))] =
                std::stoi(f.celdas[0]);
            // Raw cells count from 0 but reported columns from 1, so celdas[1] is column 2. The
            // test for "x" comes first because std::stoi throws on it.
            if (f.celdas[1] == "x")
                informe.error(fuente.archivo, f.linea, 2, "traste", "not a fret");
            else
                fila.valores[static_cast<std::size_t>(salida.entidad->indiceAtributo("intervalo_cuerda1"))] =
                    std::stoi(f.celdas[1]) % 12;
            salida.filas.push_back(std::move(fila));
        }
    });
    CarpetaDatos tmp;
    tmp.copiarBase();
    // The shipped voicing charts are written for the real conversion, not this fixture's.
    for (const auto& f : fs::directory_iterator(tmp.base()))
        if (f.path().filename().string().rfind("PosicionesAcordesRecomendadas", 0) == 0)
            fs::remove(f.path());
    // Neither column is a schema attribute, so this loads without errors only if the registered
    // conversion takes the rows.
    tmp.escribir("PosicionesAcordesRecomendadas.tsv", "id\ttraste\n1\t14\n2\t3\n");
    Informe informe;
    DatosBase datos = cargarDatos(tmp.base(), informe);
    ASSERT_TRUE(informe.correcto()) << todos(informe);
    const TablaDatos* t = datos.tabla("PosicionesAcordesRecomendadas");
    ASSERT_TRUE(t);
    ASSERT_EQ(t->filas.size(), 2u);
    // Fret 14 becomes 14 % 12 = 2.
    EXPECT_EQ(t->entero(t->filas[0], "intervalo_cuerda1"), 2);

    tmp.escribir("PosicionesAcordesRecomendadas.tsv", "id\ttraste\n1\tx\n");
    // A fresh report keeps this run apart from the earlier one; the conversion is still
    // registered.
    Informe malo;
    cargarDatos(tmp.base(), malo);
    EXPECT_NE(todos(malo).find("PosicionesAcordesRecomendadas.tsv:2:2: traste: not a fret"),
              std::string::npos);
}

TEST(DatosBase, UnaComprobacionRegistradaBloqueaLaEscritura) {
    CarpetaDatos tmp;
    tmp.copiarBase();
    {
        RegistroComprobacion siempreFalla("Prueba", [](const DatosBase& d, Informe& i) {
            i.error(*d.tabla("Notas"), d.tabla("Notas")->filas[3], "nombre", "rejected by the test check");
        });
        Informe informe;
        EXPECT_FALSE(compilarBase(tmp.base(), tmp.salida(), informe));
        EXPECT_NE(todos(informe).find("Notas.tsv:8:2: nombre: rejected by the test check"), std::string::npos)
            << todos(informe);
        EXPECT_FALSE(fs::exists(tmp.salida()));
    }
    // The same folder now compiles, so the earlier refusal came from the added check alone. A
    // registration that outlived its block would also fail this compile.
    Informe informe;  // the check is gone with its registration
    EXPECT_TRUE(compilarBase(tmp.base(), tmp.salida(), informe)) << todos(informe);
    EXPECT_TRUE(fs::exists(tmp.salida()));
}
