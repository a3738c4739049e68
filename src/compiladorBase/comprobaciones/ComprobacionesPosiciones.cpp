// Recommended voicings are written as fret shapes on a reference root, lowest string first, the
// way a guitarist reads a chord chart ("x 3 2 0 1 0" on C). The store keeps them as the interval
// each string sounds above the root, so one row serves every root; this step turns one into the
// other with the row's own tuning. The conversion only reports what is wrong in the chart itself
// (a fret, a root name); whether a shape fits its tuning and is its chord (no note outside the chord
// type, no required note missing) is a check over the converted rows, run with the other checks, so
// a broken chord or tuning row is reported as itself and not as a flood of voicing errors.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "compiladorBase/Comprobaciones.h"

namespace {

using namespace compiladorBase;

constexpr int kMaxCuerdas = 8;

struct Afinacion {
    int cuerdas = 0;
    std::array<int, kMaxCuerdas> notas{};
};

struct TipoAcorde {
    std::array<int, 12> valor{};
    std::array<int, 12> opcional{};
};

// "C", "F#", "F♯", "Bb", "B♭" -> pitch class; nullopt for anything else.
std::optional<int> notaDeNombre(const std::string& nombre) {
    static const std::map<char, int> kLetras{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                             {'G', 7}, {'A', 9}, {'B', 11}};
    if (nombre.empty() || !kLetras.count(nombre[0]))
        return std::nullopt;
    int nota = kLetras.at(nombre[0]);
    const std::string resto = nombre.substr(1);
    if (resto == "#" || resto == "\u266F")
        ++nota;
    else if (resto == "b" || resto == "\u266D")
        --nota;
    else if (!resto.empty())
        return std::nullopt;
    return (nota + 12) % 12;
}

std::optional<int> entero(const std::string& texto) {
    if (texto.empty() || texto.size() > 9)
        return std::nullopt;
    std::size_t i = texto[0] == '-' ? 1 : 0;
    if (i == texto.size())
        return std::nullopt;
    for (std::size_t k = i; k < texto.size(); ++k)
        if (texto[k] < '0' || texto[k] > '9')
            return std::nullopt;
    return std::stoi(texto);
}

std::map<std::string, Afinacion> leerAfinaciones(const DatosBase& datos) {
    std::map<std::string, Afinacion> m;
    const TablaDatos* t = datos.tabla("Afinaciones");
    if (!t)
        return m;
    for (const auto& f : t->filas) {
        Afinacion a;
        a.cuerdas = static_cast<int>(t->entero(f, "numero_cuerdas").value_or(0));
        for (int c = 0; c < kMaxCuerdas; ++c)
            a.notas[static_cast<std::size_t>(c)] =
                static_cast<int>(t->entero(f, "cuerda" + std::to_string(c + 1)).value_or(-1));
        m[t->texto(f, "id_afinacion")] = a;
    }
    return m;
}

std::map<std::string, TipoAcorde> leerAcordes(const DatosBase& datos) {
    std::map<std::string, TipoAcorde> m;
    const TablaDatos* t = datos.tabla("Acordes");
    if (!t)
        return m;
    for (const auto& f : t->filas) {
        TipoAcorde a;
        for (int i = 0; i < 12; ++i) {
            a.valor[static_cast<std::size_t>(i)] =
                static_cast<int>(t->entero(f, "intervalo" + std::to_string(i)).value_or(0));
            a.opcional[static_cast<std::size_t>(i)] =
                static_cast<int>(t->entero(f, "intervalo_es_opcional" + std::to_string(i)).value_or(0));
        }
        m[t->texto(f, "id_acorde")] = a;
    }
    return m;
}

const char* const kIntervalos[12] = {"1", "♭2", "2", "♭3", "3", "4", "♭5", "5", "♯5", "6", "♭7", "7"};

void convertirPosiciones(const TablaCruda& fuente, const DatosBase& datos, TablaDatos& salida,
                         Informe& informe) {
    const almacen::Entidad& entidad = *salida.entidad;
    std::map<std::string, int> columna;
    for (std::size_t c = 0; c < fuente.cabecera.size(); ++c)
        columna[fuente.cabecera[c]] = static_cast<int>(c);
    const char* const kColumnas[] = {"identificador", "id_acorde", "id_afinacion", "tipo", "raiz", "forma"};
    for (const char* nombre : kColumnas)
        if (!columna.count(nombre)) {
            informe.error(fuente.archivo, fuente.lineaCabecera, 0, "",
                          std::string("has no column \"") + nombre +
                              "\" (identificador, id_acorde, id_afinacion, tipo, raiz, forma)");
            return;
        }
    const auto afinaciones = leerAfinaciones(datos);
    auto pos = [&](const std::string& atributo) { return entidad.indiceAtributo(atributo); };
    // Messages about a converted row point at the chart's own columns.
    auto origen = std::make_shared<OrigenFilas>();
    origen->archivo = fuente.archivo;
    for (const auto& [atributo, col] :
         std::vector<std::pair<std::string, std::string>>{{"identificador", "identificador"},
                                                          {"id_acorde", "id_acorde"},
                                                          {"id_afinacion", "id_afinacion"},
                                                          {"tipo", "tipo"},
                                                          {"numero_cuerdas", "forma"}})
        origen->columnaDeAtributo[pos(atributo)] = columna[col] + 1;
    for (int c = 1; c <= kMaxCuerdas; ++c)
        origen->columnaDeAtributo[pos("intervalo_cuerda" + std::to_string(c))] = columna["forma"] + 1;

    for (const auto& fila : fuente.filas) {
        auto celda = [&](const char* nombre) -> std::string {
            const auto c = static_cast<std::size_t>(columna[nombre]);
            return c < fila.celdas.size() ? fila.celdas[c] : std::string();
        };
        auto fallo = [&](const char* nombre, const std::string& mensaje) {
            informe.error(fuente.archivo, fila.linea, columna[nombre] + 1, nombre, mensaje);
        };
        const auto id = entero(celda("identificador"));
        if (!id) {
            fallo("identificador", "must be a whole number");
            continue;
        }
        const auto raiz = notaDeNombre(celda("raiz"));
        if (!raiz) {
            fallo("raiz",
                  "\"" + celda("raiz") + "\" is not a note name (C, C#, Db, ... with # b \u266F \u266D)");
            continue;
        }
        std::vector<int> trastes;  // lowest string first, -1 not played
        bool legible = true;
        {
            std::istringstream in(celda("forma"));
            for (std::string t; in >> t;) {
                if (t == "x" || t == "X") {
                    trastes.push_back(-1);
                    continue;
                }
                const auto traste = entero(t);
                if (!traste || *traste < 0 || *traste > 24) {
                    fallo("forma", "\"" + t + "\" is neither x nor a fret 0..24");
                    legible = false;
                    break;
                }
                trastes.push_back(*traste);
            }
        }
        if (!legible)
            continue;
        if (trastes.empty() || trastes.size() > 7) {
            fallo("forma", "needs one fret or x per string, lowest string first");
            continue;
        }
        // Intervals over the root with the row's tuning; a shape that does not fit its tuning keeps
        // none, and the check below says why.
        const int n = static_cast<int>(trastes.size());
        std::array<int, kMaxCuerdas> intervalos;
        intervalos.fill(-1);
        const auto afinacion = afinaciones.find(celda("id_afinacion"));
        if (afinacion != afinaciones.end() && afinacion->second.cuerdas == n)
            for (int k = 0; k < n; ++k) {
                const int traste = trastes[static_cast<std::size_t>(k)];
                const int cuerda = n - 1 - k;  // the chart runs from the lowest string, index n - 1
                const int abierta = afinacion->second.notas[static_cast<std::size_t>(cuerda)];
                if (traste < 0 || abierta < 0 || abierta > 11)
                    continue;
                intervalos[static_cast<std::size_t>(cuerda)] = ((abierta + traste - *raiz) % 12 + 12) % 12;
            }

        FilaDatos d(fila.linea, std::vector<almacen::Valor>(entidad.atributos.size()), origen);
        auto poner = [&](const std::string& atributo, almacen::Valor v) {
            const int i = pos(atributo);
            if (i >= 0)
                d.valores[static_cast<std::size_t>(i)] = std::move(v);
        };
        poner("identificador", *id);
        poner("id_acorde", celda("id_acorde"));
        poner("id_afinacion", celda("id_afinacion"));
        poner("tipo", celda("tipo"));
        poner("numero_cuerdas", n);
        for (int c = 0; c < kMaxCuerdas; ++c)
            poner("intervalo_cuerda" + std::to_string(c + 1), intervalos[static_cast<std::size_t>(c)]);
        salida.filas.push_back(std::move(d));
    }
}

// The converted rows against their tuning and chord type. Skipped on partial bases (tests) that
// lack the tunings or chord types.
void comprobarPosiciones(const DatosBase& datos, Informe& informe) {
    const TablaDatos* t = datos.tabla("PosicionesAcordesRecomendadas");
    if (!t || !datos.tabla("Afinaciones") || !datos.tabla("Acordes"))
        return;
    const auto afinaciones = leerAfinaciones(datos);
    const auto acordes = leerAcordes(datos);
    // Rows of one chord type and tuning that sound alike are one voicing written twice.
    std::map<std::string, int> vistas;
    for (const auto& f : t->filas) {
        const std::string& idAcorde = t->texto(f, "id_acorde");
        const std::string& idAfinacion = t->texto(f, "id_afinacion");
        const auto afinacion = afinaciones.find(idAfinacion);
        if (afinacion == afinaciones.end()) {
            informe.error(*t, f, "id_afinacion", "\"" + idAfinacion + "\" is not a tuning");
            continue;
        }
        const int n = static_cast<int>(t->entero(f, "numero_cuerdas").value_or(0));
        if (n != afinacion->second.cuerdas) {
            informe.error(*t, f, "numero_cuerdas",
                          "the shape has " + std::to_string(n) + " strings; tuning \"" + idAfinacion +
                              "\" has " + std::to_string(afinacion->second.cuerdas));
            continue;
        }
        const auto acorde = acordes.find(idAcorde);
        if (acorde == acordes.end())
            continue;  // reported by the chord-type checks
        std::set<int> suenan;
        std::string firma = idAcorde + "|" + idAfinacion + "|";
        for (int c = 1; c <= kMaxCuerdas; ++c) {
            const std::string atributo = "intervalo_cuerda" + std::to_string(c);
            const int intervalo = static_cast<int>(t->entero(f, atributo).value_or(-1));
            firma += std::to_string(intervalo) + ",";
            if (intervalo < 0 || intervalo > 11)
                continue;
            if (acorde->second.valor[static_cast<std::size_t>(intervalo)] == 0)
                informe.error(*t, f, atributo,
                              "string " + std::to_string(c) + " sounds the " + kIntervalos[intervalo] +
                                  " over the root, which is not in \"" + idAcorde + "\"");
            suenan.insert(intervalo);
        }
        std::string faltan;
        for (int i = 0; i < 12; ++i)
            if (acorde->second.valor[static_cast<std::size_t>(i)] > 0 &&
                acorde->second.opcional[static_cast<std::size_t>(i)] != 1 && !suenan.count(i))
                faltan += std::string(faltan.empty() ? "" : ", ") + kIntervalos[i];
        if (!faltan.empty())
            informe.error(*t, f, "intervalo_cuerda1",
                          "lacks the required " + faltan + " of \"" + idAcorde + "\"");
        if (const auto [it, nueva] = vistas.emplace(firma, f.linea); !nueva)
            informe.error(
                *t, f, "intervalo_cuerda1",
                "sounds like line " + std::to_string(it->second) + ": the same voicing on every root");
    }
}

const RegistroConversion conversion("PosicionesAcordesRecomendadas", convertirPosiciones);
const RegistroComprobacion comprobacion("PosicionesAcordesRecomendadas", comprobarPosiciones);

}  // namespace
