// Each shipped source with one cell broken must fail the build, reported at that very cell.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "compiladorBase/CompiladorBase.h"

using namespace compiladorBase;
namespace fs = std::filesystem;

namespace {

struct Mutacion {
    std::string archivo;        // a file of datos/base
    std::string identificador;  // the row, by its first cell
    std::string atributo;       // the column, by its header name
    std::string valor;          // the new cell
    std::string mensaje;        // expected after "<file>:<line>:<column>: <attribute>: "
};

// Both count from 1, as the build's messages do, which leaves 0 free to mean not found.
struct Ubicacion {
    int linea = 0, columna = 0;
};

// Rewrites one cell of `texto`; the line and column it changed, or zeros when not found.
Ubicacion mutar(std::string& texto, const Mutacion& m) {
    std::istringstream entrada(texto);
    std::vector<std::string> lineas;
    for (std::string l; std::getline(entrada, l);)
        lineas.push_back(l);
    // Splits at tabs and keeps empty cells, since a cell's position is its column: "1\t\tA" gives
    // "1", "" and "A". The last push takes what follows the final tab, or the whole line when
    // there is none.
    auto partir = [](const std::string& l) {
        std::vector<std::string> c;
        std::size_t i = 0;
        for (std::size_t t; (t = l.find('\t', i)) != std::string::npos; i = t + 1)
            c.push_back(l.substr(i, t - i));
        c.push_back(l.substr(i));
        return c;
    };
    // -1 means the header has not been met yet; afterwards it holds the attribute's index, counted
    // from 0.
    int columna = -1;
    Ubicacion u;
    for (std::size_t n = 0; n < lineas.size(); ++n) {
        // Skipped lines still advance n, so n + 1 remains the true line number in the file.
        if (lineas[n].empty() || lineas[n][0] == '#')
            continue;
        auto celdas = partir(lineas[n]);
        if (columna < 0) {
            for (std::size_t c = 0; c < celdas.size(); ++c)
                if (celdas[c] == m.atributo)
                    columna = static_cast<int>(c);
            // Without the column the text is left untouched and the zeros are returned.
            if (columna < 0)
                return u;
            continue;
        }
        // The identifier is compared as text with its old value, so a case may break the
        // identifier itself, as "2" to "2x" does.
        if (celdas[0] != m.identificador)
            continue;
        // A row may leave out its trailing cells. It is widened up to the wanted column, with
        // empty cells between, and a longer row is never cut.
        celdas.resize(std::max(celdas.size(), static_cast<std::size_t>(columna) + 1));
        celdas[static_cast<std::size_t>(columna)] = m.valor;
        std::string nueva;
        for (std::size_t c = 0; c < celdas.size(); ++c)
            nueva += (c ? "\t" : "") + celdas[c];
        lineas[n] = nueva;
        // Converts both indexes from 0-based to the 1-based form of the messages.
        u = {static_cast<int>(n + 1), columna + 1};
        break;
    }
    texto.clear();
    for (const auto& l : lineas)
        texto += l + "\n";
    return u;
}

}  // namespace

TEST(MutacionesDatos, CadaCeldaRotaSeInformaEnSuSitio) {
    // Each case changes a single cell, so there is one right place to report. "Sol " with a
    // trailing space must be refused, not trimmed to a valid key.
    const std::vector<Mutacion> casos = {
        {"Notas.tsv", "4", "nombre", "Fa", "is pitch class 5, not 4"},
        {"Notas.tsv", "7", "nombre", "Sol ", "is not one of the keys"},
        {"Acordes.tsv", "1", "intervalo0", "0", "every chord type contains its root"},
        {"Acordes.tsv", "1", "categoria", "99", "is not a chord category"},
        {"Acordes.tsv", "1", "basico", "7", "must be 0 or 1"},
        {"Acordes.tsv", "2", "id_acorde", "con espacio", "must be a non-empty ASCII key"},
        {"Acordes.tsv", "1", "ja", "", "the name in this language is empty"},
        {"Escalas.tsv", "1", "intervalo0", "0", "every scale contains its root"},
        {"Escalas.tsv", "1", "categoria", "99", "is not a scale category"},
        {"Escalas.tsv", "1", "intervalo1", "3", "must be 0 or 1"},
        {"Escalas.tsv", "1", "ko", "", "the name in this language is empty"},
        {"Afinaciones.tsv", "1", "numero_cuerdas", "9", "a tuning has 1 to 7 strings"},
        {"Afinaciones.tsv", "1", "cuerda1", "12", "must be a pitch class 0-11"},
        {"Afinaciones.tsv", "1", "categoria", "1", "category 1 is for the user's own tunings"},
        {"Afinaciones.tsv", "1", "nombre_usuario", "Mía", "a built-in tuning has no user name"},
        {"CategoriasAcordes.tsv", "1", "fr", "", "the name in this language is empty"},
        {"CategoriasAfinaciones.tsv", "2", "identificador", "2x", "is not an integer"},
    };
    std::random_device r;
    // The random suffix keeps runs going on at the same time out of each other's folder.
    const fs::path raiz = fs::temp_directory_path() / ("dq_mutaciones_" + std::to_string(r()));
    for (const auto& m : casos) {
        // Emptying the folder removes the previous case's broken cell, and fs::copy_file would
        // throw on files left from it.
        fs::remove_all(raiz);
        fs::create_directories(raiz);
        for (const auto& f : fs::directory_iterator(DQ_DATOS_BASE))
            if (f.path().extension() == ".tsv")
                fs::copy_file(f.path(), raiz / f.path().filename());
        std::ifstream lectura(raiz / m.archivo, std::ios::binary);
        std::string texto((std::istreambuf_iterator<char>(lectura)), {});
        // The file is closed before it is rewritten further down.
        lectura.close();
        Ubicacion u = mutar(texto, m);
        ASSERT_GT(u.linea, 0) << m.archivo << " has no row " << m.identificador << " or column "
                              << m.atributo;
        std::ofstream(raiz / m.archivo, std::ios::binary) << texto;

        Informe informe;
        EXPECT_FALSE(compilarBase(raiz, raiz / "Base.sqlite", informe)) << m.archivo << " " << m.atributo;
        const std::string sitio = m.archivo + ":" + std::to_string(u.linea) + ":" +
                                  std::to_string(u.columna) + ": " + m.atributo + ": ";
        // Place and reason must appear in the same message; finding them in two different ones
        // doesn't count.
        bool encontrado = false;
        for (const auto& mensaje : informe.mensajes())
            encontrado |=
                mensaje.find(sitio) != std::string::npos && mensaje.find(m.mensaje) != std::string::npos;
        std::string todos;
        for (const auto& mensaje : informe.mensajes())
            todos += mensaje + "\n";
        EXPECT_TRUE(encontrado) << "expected " << sitio << m.mensaje << "\ngot:\n" << todos;
        // The folder was emptied for this case, so a store here could only come from this run.
        EXPECT_FALSE(fs::exists(raiz / "Base.sqlite"));
    }
    fs::remove_all(raiz);
}
