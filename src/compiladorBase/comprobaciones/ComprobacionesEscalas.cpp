// Scale types and their categories. Note spelling reads each present slot's note accidental, and a
// wrong or missing one silently respells the scale on every root, so slots, interval symbols and
// accidentals must agree exactly. Rows with the same slots are the scale's other names on the staff,
// so they must differ by name in every language.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "compiladorBase/Comprobaciones.h"
#include "compiladorBase/internal/Alteraciones.h"
#include "compiladorBase/internal/Categorias.h"

namespace {

using namespace compiladorBase;

struct Grado {
    bool valido = false;
    std::string alteracion;  // "", "♭", "♭♭" or "♯"
    int semitonos = 0;       // over the root, 0..11
};

// "♭3" -> (♭, 3 semitones). Degrees 1..7 of the major scale, optionally altered once or twice flat
// or once sharp.
Grado leerGrado(const std::string& simbolo) {
    static const int kBase[7] = {0, 2, 4, 5, 7, 9, 11};
    Grado g;
    const auto partido = partirSimbolo(simbolo);
    g.alteracion = partido.alteracion;
    const int desplazamiento = partido.desplazamiento;
    const std::string& resto = partido.grado;
    if (resto.size() != 1 || resto[0] < '1' || resto[0] > '7')
        return g;
    g.valido = true;
    g.semitonos = ((kBase[resto[0] - '1'] + desplazamiento) % 12 + 12) % 12;
    return g;
}

// Keys of the string tables beside the base sources ("[clave]" blocks with one line per language),
// kept only when all nine languages have a text. Empty when the tables are not there.
std::set<std::string> clavesCompletas(const std::filesystem::path& archivoBase, bool& hayTablas) {
    const auto ruta = archivoBase.parent_path().parent_path() / "idiomas" / "textos.txt";
    std::set<std::string> completas;
    std::ifstream f(ruta);
    hayTablas = static_cast<bool>(f);
    std::string linea, clave;
    std::set<std::string> idiomas;
    auto cerrar = [&] {
        if (!clave.empty() && idiomas.size() == 9)
            completas.insert(clave);
        idiomas.clear();
    };
    while (std::getline(f, linea)) {
        if (linea.size() > 2 && linea.front() == '[' && linea.back() == ']') {
            cerrar();
            clave = linea.substr(1, linea.size() - 2);
            continue;
        }
        const auto igual = linea.find(" = ");
        if (!clave.empty() && igual != std::string::npos && igual + 3 < linea.size())
            idiomas.insert(linea.substr(0, igual));
    }
    cerrar();
    return completas;
}

void comprobarCategorias(const DatosBase& datos, const std::set<std::int64_t>& usadas, Informe& informe) {
    const TablaDatos* c = datos.tabla("CategoriasEscalas");
    if (!c || c->filas.empty()) {
        informe.error("CategoriasEscalas.tsv", 0, 0, "", "the scale categories are missing");
        return;
    }
    std::set<std::int64_t> ids;
    for (const auto& f : c->filas)
        if (auto id = c->entero(f, "identificador"))
            ids.insert(*id);
    comprobarCategoriasSinHuecos(*c, ids, 1, informe);
    for (auto id : ids)
        if (!usadas.count(id))
            informe.error(*c, "category " + std::to_string(id) + " holds no scale type");
}

void comprobarEscalas(const DatosBase& datos, Informe& informe) {
    // A base without the source file is a partial one (a tool run on a few tables); the tests that
    // open the built store make sure the shipped one holds every scale type.
    const TablaDatos* t = datos.tabla("Escalas");
    if (!t)
        return;
    if (t->filas.empty()) {
        informe.error(*t, "the base store needs its scale types");
        return;
    }
    const TablaDatos* categorias = datos.tabla("CategoriasEscalas");
    std::set<std::int64_t> categoriasExistentes;
    if (categorias)
        for (const auto& f : categorias->filas)
            if (auto id = categorias->entero(f, "identificador"))
                categoriasExistentes.insert(*id);

    bool hayTablas = false;
    const auto claves = clavesCompletas(t->archivo, hayTablas);
    const auto& idiomas = almacen::EsquemaModelo::columnasIdioma();

    std::set<std::int64_t> categoriasUsadas;
    std::map<std::string, std::vector<const FilaDatos*>> porIntervalos;
    for (const auto& f : t->filas) {
        const auto categoria = t->entero(f, "categoria");
        if (!categoria)
            informe.error(*t, f, "categoria", "is missing");
        else if (!categoriasExistentes.count(*categoria))
            informe.error(*t, f, "categoria", std::to_string(*categoria) + " is not a scale category");
        else
            categoriasUsadas.insert(*categoria);

        std::string firma;
        for (int i = 0; i < 12; ++i) {
            const std::string base = "intervalo" + std::to_string(i);
            const auto v = t->entero(f, base);
            const std::string& simbolo = t->texto(f, base + "_simbolo");
            const std::string& nota = t->texto(f, base + "_simbolo_nota");
            if (!v || (*v != 0 && *v != 1)) {
                informe.error(*t, f, base, "must be 0 or 1");
                continue;
            }
            firma += static_cast<char>('0' + *v);
            if (i == 0 && *v != 1)
                informe.error(*t, f, base, "every scale contains its root");
            if (*v == 0) {
                if (!simbolo.empty())
                    informe.error(*t, f, base + "_simbolo", "an absent slot has no symbol");
                if (!nota.empty())
                    informe.error(*t, f, base + "_simbolo_nota", "an absent slot has no note accidental");
                continue;
            }
            const Grado g = leerGrado(simbolo);
            if (!g.valido) {
                informe.error(*t, f, base + "_simbolo",
                              "\"" + simbolo + "\" is not a degree 1-7 with ♭, ♭♭ or ♯");
                continue;
            }
            if (g.semitonos != i)
                informe.error(
                    *t, f, base + "_simbolo",
                    "\"" + simbolo + "\" lies " + std::to_string(g.semitonos) + " semitones over the root");
            if (i == 0 && simbolo != "1")
                informe.error(*t, f, base + "_simbolo", "the root's symbol is \"1\"");
            if (nota != g.alteracion)
                informe.error(*t, f, base + "_simbolo_nota",
                              "\"" + nota + "\" must be the symbol's accidental \"" + g.alteracion + "\"");
        }
        if (firma.size() == 12)
            porIntervalos[firma].push_back(&f);

        const std::string& origen = t->texto(f, "origen");
        if (!origen.empty() && hayTablas && !claves.count(origen))
            informe.error(*t, f, "origen", "\"" + origen + "\" is not a string-table key with nine texts");
        for (const auto& idioma : idiomas)
            if (t->texto(f, idioma + "_alt").empty())
                informe.error(*t, f, idioma + "_alt", "the full name in this language is empty");
    }

    // Same intervals, other names: the staff lists them as the scale's other names.
    for (const auto& [firma, filas] : porIntervalos) {
        if (filas.size() < 2)
            continue;
        for (const auto& idioma : idiomas) {
            std::set<std::string> vistos;
            for (const FilaDatos* f : filas)
                if (!vistos.insert(t->texto(*f, idioma)).second)
                    informe.error(
                        *t, *f, idioma,
                        "\"" + t->texto(*f, idioma) + "\" already names a scale with the same intervals");
        }
    }

    if (!categoriasUsadas.count(1))
        informe.error(*t, "category 1 (the basic set) holds no scale type");
    comprobarCategorias(datos, categoriasUsadas, informe);
}

const RegistroComprobacion registro("Escalas", comprobarEscalas);

}  // namespace
