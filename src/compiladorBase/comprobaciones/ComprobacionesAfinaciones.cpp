// Built-in tunings and their categories. The instrument plays a sample per pitch class and octave
// 0-6 for every fret 0-24, takes the lowest identificador when no tuning is saved, and borrows the
// recommended voicings of the compatible tuning, so each of these must hold for every row.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "compiladorBase/Comprobaciones.h"
#include "compiladorBase/internal/Alteraciones.h"
#include "compiladorBase/internal/Categorias.h"

namespace {

using namespace compiladorBase;

// Validates the tuning rows in two passes over one table. The first pass checks each row by itself
// and keeps, by key, those whose key and strings can be used in comparisons. The second pass then
// compares each kept tuning with the one it names as compatible, which has to wait because that
// row may stand further down the table. Problems go to the shared report and checking carries on,
// so one run can list many of them.
constexpr int kMaximoCuerdas = 8;
constexpr int kTrasteMaximo = 24;
constexpr int kOctavaMaxima = 6;

// The range test comes first so that the table is never read outside its twelve entries; a number
// out of range counts as not natural.
bool esNatural(int nota) {
    static const bool kNatural[12] = {true,  false, true,  false, true,  true,
                                      false, true,  false, true,  false, true};
    return nota >= 0 && nota < 12 && kNatural[nota];
}

// Works byte by byte, so capitals, spaces and the bytes of any non-ASCII letter all fail, as does
// an empty key.
bool claveValida(const std::string& clave) {
    if (clave.empty())
        return false;
    for (char c : clave)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// One row in a form that can be compared. The row pointer is not owned and points into the table,
// so the table's rows must outlive it.
struct Afinacion {
    const FilaDatos* fila = nullptr;
    int cuerdas = 0;
    std::vector<int> alturas;  // pitch class + 12 * octave per string, highest string first
};

// Checks one row's strings; true with `a` filled when they can be compared with other tunings.
bool comprobarCuerdas(const TablaDatos& t, const FilaDatos& f, Afinacion& a, Informe& informe) {
    // An unreadable count ends the check here, because without it there is no telling which string
    // columns should be filled.
    const auto numero = t.entero(f, "numero_cuerdas");
    if (!numero || *numero < 1 || *numero > 7) {
        informe.error(t, f, "numero_cuerdas", "a tuning has 1 to 7 strings");
        return false;
    }
    a.fila = &f;
    a.cuerdas = static_cast<int>(*numero);
    bool bien = true;
    // Runs over all eight string columns although a tuning has at most seven strings, so the
    // eighth must always be marked as lacking.
    for (int i = 0; i < kMaximoCuerdas; ++i) {
        const std::string base = "cuerda" + std::to_string(i + 1);
        const auto nota = t.entero(f, base);
        const auto octava = t.entero(f, base + "_octava");
        const std::string& simbolo = t.texto(f, base + "_simbolo");
        if (i >= a.cuerdas) {
            // An empty optional also differs from -1, so a cell without a number is reported too.
            if (nota != -1)
                informe.error(t, f, base, "a string the tuning lacks is -1");
            if (octava != -1)
                informe.error(t, f, base + "_octava", "a string the tuning lacks is -1");
            if (!simbolo.empty())
                informe.error(t, f, base + "_simbolo", "a string the tuning lacks has no accidental");
            continue;
        }
        if (!nota || *nota < 0 || *nota > 11) {
            informe.error(t, f, base, "must be a pitch class 0-11");
            // The skipped string leaves the list of pitches short, so the row must not be compared
            // with others.
            bien = false;
            continue;
        }
        if (!octava || *octava < 0) {
            informe.error(t, f, base + "_octava", "must be an octave from 0");
            bien = false;
            continue;
        }
        const int n = static_cast<int>(*nota);
        // Fret 24 lies two octaves up, so the open string can be at most in octave 4: pitch class
        // 4 in octave 4 gives 4 + 28 / 12 = 6, while octave 5 would need 7. Breaking this limit
        // leaves the pitches comparable, so the result stays true.
        const int o = static_cast<int>(*octava);
        // The sample of the highest fret must exist.
        if (o + (n + kTrasteMaximo) / 12 > kOctavaMaxima)
            informe.error(t, f, base + "_octava",
                          "fret " + std::to_string(kTrasteMaximo) + " of this string would need octave " +
                              std::to_string(o + (n + kTrasteMaximo) / 12) + " (samples go up to " +
                              std::to_string(kOctavaMaxima) + ")");
        if (esNatural(n) && !simbolo.empty())
            informe.error(t, f, base + "_simbolo", "a natural note is written without accidental");
        if (!esNatural(n) && simbolo != kBemol && simbolo != kSostenido)
            informe.error(t, f, base + "_simbolo", "a black key is written with \"♯\" or \"♭\"");
        // Pitch class 4 in octave 4 becomes 52, and 11 in octave 3 becomes 47.
        a.alturas.push_back(n + 12 * o);
    }
    return bien;
}

// Compares the steps between neighbouring strings, not the pitches, so a tuning moved as a whole
// still matches: 52, 47 and 50, 45 both step by -5.
bool mismosIntervalos(const Afinacion& a, const Afinacion& b) {
    if (a.cuerdas != b.cuerdas || a.alturas.size() != b.alturas.size())
        return false;
    for (std::size_t i = 1; i < a.alturas.size(); ++i)
        if (a.alturas[i] - a.alturas[i - 1] != b.alturas[i] - b.alturas[i - 1])
            return false;
    return true;
}

void comprobarAfinaciones(const DatosBase& datos, Informe& informe) {
    // A base without the source file is a partial one (a tool run on a few tables); the tests that
    // open the built store make sure the shipped one holds the built-in tunings.
    const TablaDatos* t = datos.tabla("Afinaciones");
    if (!t)
        return;
    if (t->filas.empty()) {
        informe.error(*t, "the base store needs its built-in tunings");
        return;
    }
    const TablaDatos* c = datos.tabla("CategoriasAfinaciones");
    std::set<std::int64_t> categorias;
    if (!c || c->filas.empty())
        informe.error("CategoriasAfinaciones.tsv", 0, 0, "", "the tuning categories are missing");
    else
        for (const auto& f : c->filas)
            if (auto id = c->entero(f, "identificador"))
                categorias.insert(*id);
    // 1 is the user's own tunings.
    if (c)
        comprobarCategoriasSinHuecos(*c, categorias, 0, informe);
    if (c && !categorias.count(1))
        informe.error(*c, "category 1, the user's tunings, is missing");

    // When a key is repeated, the first usable row keeps it.
    std::map<std::string, Afinacion> porClave;
    const FilaDatos* estandar = nullptr;
    std::int64_t menorIdentificador = 0;
    // Lets the first readable identificador become the minimum whatever its value; starting from 0
    // alone would hide a lowest value above 0.
    bool primero = true;
    for (const auto& f : t->filas) {
        const std::string& clave = t->texto(f, "id_afinacion");
        if (!claveValida(clave))
            informe.error(*t, f, "id_afinacion", "\"" + clave + "\" must be a key of a-z, 0-9 and _");
        else if (porClave.count(clave))
            informe.error(*t, f, "id_afinacion", "\"" + clave + "\" is used by an earlier row");
        if (auto id = t->entero(f, "identificador"); id && (primero || *id < menorIdentificador)) {
            menorIdentificador = *id;
            primero = false;
        }
        if (clave == "standard")
            estandar = &f;

        const auto categoria = t->entero(f, "categoria");
        if (!categoria || !categorias.count(*categoria))
            informe.error(*t, f, "categoria", "must name a tuning category");
        else if (*categoria == 1)
            informe.error(*t, f, "categoria", "category 1 is for the user's own tunings");
        if (!t->texto(f, "nombre_usuario").empty())
            informe.error(*t, f, "nombre_usuario", "a built-in tuning has no user name");

        Afinacion a;
        // The string check stands first in the condition so that its errors are reported even when
        // the key is bad or repeated.
        if (comprobarCuerdas(*t, f, a, informe) && claveValida(clave) && !porClave.count(clave))
            porClave[clave] = a;
    }

    if (!estandar)
        informe.error(*t, "the tuning \"standard\" is missing");
    else if (t->entero(*estandar, "identificador") != menorIdentificador)
        informe.error(*t, *estandar, "identificador", "\"standard\" must have the lowest identificador");

    for (const auto& [clave, a] : porClave) {
        const std::string& compatible = t->texto(*a.fila, "id_afinacion_compatible");
        // An empty name is never found, since empty keys are not stored, and a tuning that names
        // itself passes.
        auto otra = porClave.find(compatible);
        if (otra == porClave.end())
            informe.error(*t, *a.fila, "id_afinacion_compatible",
                          "\"" + compatible + "\" is not a built-in tuning");
        else if (!mismosIntervalos(a, otra->second))
            informe.error(*t, *a.fila, "id_afinacion_compatible",
                          "\"" + compatible + "\" has other intervals between strings");
    }
}

// Hands the check over under its table's name; the function has internal linkage, so other files
// cannot call it by name.
const RegistroComprobacion registro("Afinaciones", comprobarAfinaciones);

}  // namespace
