/*
 * Turns a tab-separated source into typed rows in two steps. leerTsv checks encoding and row width
 * and yields text cells with their line numbers; convertirTabla then matches the header to the
 * entity's attributes and parses the integers. Both report problems to the shared Informe. leerTsv
 * returns nothing if any line was bad, while convertirTabla has no result value, so its caller
 * learns of failures only through the Informe.
 */
#include "compiladorBase/internal/LectorTsv.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace compiladorBase {

namespace {

// Offset of the first byte that is not part of well-formed UTF-8, or npos. Overlong forms,
// UTF-16 surrogates (U+D800-U+DFFF) and code points above U+10FFFF are refused like stray bytes:
// SQLite and Qt would store or show them as something other than what the file seems to say.
std::size_t primerByteInvalido(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // Number of continuation bytes that must follow the lead byte c.
        std::size_t n;
        unsigned char min = 0x80, max = 0xBF;  // allowed range of the second byte
        if (c < 0x80)
            n = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            n = 1;
        else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            if (c == 0xE0)
                min = 0xA0;  // below is an overlong form
            else if (c == 0xED)
                max = 0x9F;  // above is a surrogate
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            if (c == 0xF0)
                min = 0x90;  // below is an overlong form
            else if (c == 0xF4)
                max = 0x8F;  // above is past U+10FFFF
        } else
            return i;
        // A sequence cut off by the end of the text is reported at its lead byte: with two bytes
        // left of a three-byte form, i + 2 equals the size. With n = 0 this cannot trigger, as the
        // loop keeps i below the size.
        if (i + n >= s.size())
            return i;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            // Only the second byte has a range that depends on the lead byte; later ones just need
            // their top two bits to be 10.
            if (k == 1 ? (b < min || b > max) : (b & 0xC0) != 0x80)
                return i;
        }
        i += n + 1;
    }
    return std::string_view::npos;
}

// N tabs give N + 1 cells, so empty cells keep their place: "a\t\tb" yields "a", "" and "b", and a
// trailing tab yields a last empty cell.
std::vector<std::string> partir(const std::string& linea) {
    std::vector<std::string> celdas;
    std::size_t inicio = 0;
    while (true) {
        std::size_t tab = linea.find('\t', inicio);
        celdas.push_back(linea.substr(inicio, tab == std::string::npos ? std::string::npos : tab - inicio));
        if (tab == std::string::npos)
            break;
        inicio = tab + 1;
    }
    return celdas;
}

}  // namespace

std::optional<TablaCruda> leerTsv(const std::filesystem::path& archivo, Informe& informe) {
    std::ifstream f(archivo, std::ios::binary);
    if (!f) {
        informe.error(archivo, 0, 0, "", "cannot be read");
        return std::nullopt;
    }
    TablaCruda t;
    t.archivo = archivo;
    const std::string nombre = archivo.filename().string();
    // The entity is the name up to its first dot, so "Escalas.tsv" and "Escalas.jazz.tsv" both
    // give "Escalas" and can feed one table.
    t.entidad = nombre.substr(0, nombre.find('.'));
    std::string linea;
    int numero = 0;
    bool bien = true;
    while (std::getline(f, linea)) {
        ++numero;
        // Must come before the "#" and header tests, or the mark would hide a leading "#" or stick
        // to the first column name.
        if (numero == 1 && linea.rfind("\xEF\xBB\xBF", 0) == 0)
            linea.erase(0, 3);  // byte-order mark
        // Binary mode keeps the carriage return of CRLF files; left in, it would end up in the
        // last cell and make blank lines look filled.
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        // Runs before comments are skipped, so a bad byte in a "#" line also rejects the file.
        if (const std::size_t malo = primerByteInvalido(linea); malo != std::string_view::npos) {
            // The column is the cell's, as in every other message about this file.
            const auto columna = 1 + static_cast<int>(std::count(
                                         linea.begin(), linea.begin() + static_cast<long>(malo), '\t'));
            informe.error(archivo, numero, columna, "", "is not valid UTF-8");
            bien = false;
            continue;
        }
        if (linea.empty() || linea[0] == '#')
            continue;
        if (t.cabecera.empty()) {
            t.cabecera = partir(linea);
            t.lineaCabecera = numero;
            continue;
        }
        auto celdas = partir(linea);
        if (celdas.size() > t.cabecera.size()) {
            informe.error(archivo, numero, static_cast<int>(t.cabecera.size()) + 1, "",
                          "has " + std::to_string(celdas.size()) + " cells but the header names " +
                              std::to_string(t.cabecera.size()) + " columns");
            bien = false;
            continue;
        }
        // Pads short rows with empty cells, so each row is exactly as wide as the header.
        celdas.resize(t.cabecera.size());
        t.filas.push_back({numero, std::move(celdas)});
    }
    if (t.cabecera.empty()) {
        informe.error(archivo, 0, 0, "", "has no header line");
        return std::nullopt;
    }
    // Tested only after the loop, so that one run reports every malformed line.
    if (!bien)
        return std::nullopt;
    return t;
}

void convertirTabla(const TablaCruda& fuente, const almacen::Entidad& entidad, TablaDatos& salida,
                    Informe& informe) {
    // Taken before the assignments below change what it tests. Only the first file gives the table
    // its own archivo and column map; rows of later files carry their own origin.
    const bool primera = salida.entidad == nullptr || salida.archivo.empty();
    salida.entidad = &entidad;
    if (primera)
        salida.archivo = fuente.archivo;
    // One origin is built per file and handed to each of its rows, so a row can be traced to its
    // own file and columns even when several files are merged.
    auto origen = std::make_shared<OrigenFilas>();
    origen->archivo = fuente.archivo;
    std::vector<int> posiciones;  // attribute position of each file column
    std::set<int> vistos;
    bool bien = true;
    for (std::size_t c = 0; c < fuente.cabecera.size(); ++c) {
        const std::string& nombre = fuente.cabecera[c];
        int col = static_cast<int>(c + 1);
        int i = entidad.indiceAtributo(nombre);
        if (i < 0) {
            informe.error(fuente.archivo, fuente.lineaCabecera, col, nombre,
                          "\"" + entidad.nombre + "\" has no such attribute");
            bien = false;
        } else if (!vistos.insert(i).second) {
            informe.error(fuente.archivo, fuente.lineaCabecera, col, nombre, "column given twice");
            bien = false;
        } else {
            origen->columnaDeAtributo[i] = col;
        }
        // Unknown columns push -1 too, keeping positions aligned with file columns; the return
        // below keeps that -1 from being used as an index.
        posiciones.push_back(i);
    }
    if (!bien)
        return;
    if (primera)
        salida.columnaDeAtributo = origen->columnaDeAtributo;
    for (const auto& fila : fuente.filas) {
        FilaDatos d{fila.linea, std::vector<almacen::Valor>(entidad.atributos.size()), origen};
        for (std::size_t c = 0; c < fila.celdas.size(); ++c) {
            const std::string& celda = fila.celdas[c];
            // The value stays as default-constructed, which is how an absent cell is represented.
            if (celda.empty())
                continue;
            const auto& atributo = entidad.atributos[static_cast<std::size_t>(posiciones[c])];
            auto& v = d.valores[static_cast<std::size_t>(posiciones[c])];
            if (atributo.tipo == almacen::TipoAtributo::Texto) {
                v = almacen::Valor(celda);
                continue;
            }
            long long n = 0;
            // The whole cell must be consumed: "12a" stops at "a" and is refused, as are "+5", "
            // 5" and numbers too large for long long.
            auto [p, ec] = std::from_chars(celda.data(), celda.data() + celda.size(), n);
            if (ec != std::errc() || p != celda.data() + celda.size()) {
                informe.error(fuente.archivo, fila.linea, static_cast<int>(c + 1), atributo.nombre,
                              "\"" + celda + "\" is not an integer");
                continue;
            }
            v = almacen::Valor(n);
        }
        salida.filas.push_back(std::move(d));
    }
}

}  // namespace compiladorBase
