// Chord types, their categories and the recommended voicings that key on them. Note spelling reads
// each present slot's note accidental, the chord search matches a result to its stored twin by the
// twelve slot values, and the voicing loader skips any shape that sounds a note outside its chord,
// so slots, symbols, accidentals and keys must agree exactly.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "compiladorBase/Comprobaciones.h"
#include "compiladorBase/internal/Alteraciones.h"
#include "compiladorBase/internal/Categorias.h"

namespace {

using namespace compiladorBase;

// The selector shows one button per chord note.
constexpr int kMaximoNotas = 8;

// One slot symbol after parsing. `ranura` and `valor` mean something only when `valido` is true.
struct Grado {
    bool valido = false;
    std::string alteracion;  // "", "♭", "♭♭" or "♯"
    int ranura = 0;          // semitones over the root, 0..11
    int valor = 0;           // 1 within the octave, 2 for 9, 11, 13
};

// "♭9" -> slot 1, value 2, accidental "♭". Degrees 1..7 and the compound 9, 11, 13, each altered at
// most once sharp, once or twice flat.
Grado leerGrado(const std::string& simbolo) {
    // Each degree maps to its unaltered semitones and its octave value. "7" is the major seventh
    // at 11, so a minor seventh has to be written "♭7" (slot 10). "2" and "9" share slot 2 and
    // differ only in value.
    static const std::map<std::string, std::pair<int, int>> kGrados{
        {"1", {0, 1}}, {"2", {2, 1}},  {"3", {4, 1}}, {"4", {5, 1}},  {"5", {7, 1}},
        {"6", {9, 1}}, {"7", {11, 1}}, {"9", {2, 2}}, {"11", {5, 2}}, {"13", {9, 2}},
    };
    Grado g;
    const auto partido = partirSimbolo(simbolo);
    g.alteracion = partido.alteracion;
    const int desplazamiento = partido.desplazamiento;
    const auto it = kGrados.find(partido.grado);
    if (it == kGrados.end())
        return g;
    g.valido = true;
    // The remainder of a negative number is negative in C++, hence the second wrap: "♭1" gives 0 -
    // 1 = -1, then -1 + 12 = 11. At the other end "♯7" gives 12, which wraps to 0.
    g.ranura = ((it->second.first + desplazamiento) % 12 + 12) % 12;
    g.valor = it->second.second;
    return g;
}

// Signs that guitarists read as intervals: a chord symbol that uses one must hold them all.
struct Signo {
    const char* signo;
    // All of these slots must be present for the sign to be allowed.
    std::vector<int> ranuras;
    // Completes the message "stands for ..., which this chord type lacks".
    const char* significado;
};
const std::vector<Signo>& signos() {
    static const std::vector<Signo> s{
        {"\u0394", {11}, "a major seventh"},
        {"\u00F8", {3, 6, 10}, "a minor third, a diminished fifth and a minor seventh"},
        {"\u00B0", {3, 6}, "a minor third and a diminished fifth"},
    };
    return s;
}

bool esClaveLegible(const std::string& clave) {
    if (clave.empty())
        return false;
    // Accepts bytes 0x21 to 0x7E except "%". Read as unsigned, the UTF-8 bytes of a sign such as
    // "♭" all lie above 0x7F, so "m7♭5" is refused while "m7b5" passes.
    for (unsigned char c : clave)
        if (c <= ' ' || c >= 0x7F || c == '%')
            return false;
    return true;
}

// Every row needs its own identificador; `vistos` collects them.
void comprobarIdentificador(const TablaDatos& t, const FilaDatos& f, std::set<std::int64_t>& vistos,
                            Informe& informe) {
    // A missing value never enters the set, so two rows without one are each reported as missing
    // and not as duplicates.
    const auto id = t.entero(f, "identificador");
    if (!id)
        informe.error(t, f, "identificador", "is missing");
    else if (!vistos.insert(*id).second)
        informe.error(t, f, "identificador", std::to_string(*id) + " is used twice");
}

// Returns the known category identifiers, against which the chord rows are then checked. With no
// categories the set is empty, so each chord row that names a category is reported too.
std::set<std::int64_t> comprobarCategorias(const DatosBase& datos, Informe& informe) {
    std::set<std::int64_t> ids;
    const TablaDatos* c = datos.tabla("CategoriasAcordes");
    if (!c || c->filas.empty()) {
        // An absent table has no path to report, so the expected file name stands in for it.
        informe.error(c ? c->archivo : "CategoriasAcordes.tsv", 0, 0, "", "the chord categories are missing");
        return ids;
    }
    for (const auto& f : c->filas)
        comprobarIdentificador(*c, f, ids, informe);
    comprobarCategoriasSinHuecos(*c, ids, 1, informe);
    return ids;
}

// Checks one row's slots; returns its twelve values as a key ("" when a value is unusable).
std::string comprobarRanuras(const TablaDatos& t, const FilaDatos& f, Informe& informe) {
    std::string firma;
    int notas = 0;
    for (int i = 0; i < 12; ++i) {
        const std::string base = "intervalo" + std::to_string(i);
        const auto v = t.entero(f, base);
        const auto opcional = t.entero(f, "intervalo_es_opcional" + std::to_string(i));
        const std::string& simbolo = t.texto(f, base + "_simbolo");
        const std::string& nota = t.texto(f, base + "_simbolo_nota");
        if (!v || *v < 0 || *v > 2) {
            informe.error(t, f, base, "must be 0, 1 or 2");
            // One bad value spoils the key for good: if slot 4 is bad, slot 5 finds the key empty,
            // and only slot 0 may start one. The loop still goes on, so the remaining slots get
            // their own messages.
            firma.clear();
            continue;
        }
        if (!firma.empty() || i == 0)
            firma += static_cast<char>('0' + *v);
        // The value 2 is refused here as well as 0, since the root belongs within the octave.
        if (i == 0 && *v != 1)
            informe.error(t, f, base, "every chord type contains its root once (value 1)");
        if (opcional && *opcional != 0 && *opcional != 1)
            informe.error(t, f, "intervalo_es_opcional" + std::to_string(i), "must be 0 or 1");
        // An absent slot must leave its companion columns empty too, and it skips the symbol
        // checks below, where an empty symbol would fail.
        if (*v == 0) {
            if (opcional.value_or(0) != 0)
                informe.error(t, f, "intervalo_es_opcional" + std::to_string(i),
                              "only a present slot is optional");
            if (!simbolo.empty())
                informe.error(t, f, base + "_simbolo", "an absent slot has no symbol");
            if (!nota.empty())
                informe.error(t, f, base + "_simbolo_nota", "an absent slot has no note accidental");
            continue;
        }
        // Counted before the symbol is parsed, so a note with an unreadable symbol still counts
        // towards the maximum.
        ++notas;
        const Grado g = leerGrado(simbolo);
        if (!g.valido) {
            informe.error(t, f, base + "_simbolo",
                          "\"" + simbolo + "\" is not a degree 1-7, 9, 11 or 13 with ♭, ♭♭ or ♯");
            continue;
        }
        // "♭3" is 4 - 1 = 3 and belongs in intervalo3; written in intervalo4 it is reported as
        // lying 3 semitones over the root.
        if (g.ranura != i)
            informe.error(
                t, f, base + "_simbolo",
                "\"" + simbolo + "\" lies " + std::to_string(g.ranura) + " semitones over the root");
        // Slot 2 can hold "2" with value 1 or "9" with value 2; the symbol decides which value is
        // right.
        if (g.valor != *v)
            informe.error(t, f, base,
                          "\"" + simbolo + "\" needs value " + std::to_string(g.valor) +
                              (g.valor == 2 ? " (a tone an octave up)" : " (within the octave)"));
        if (nota != g.alteracion)
            informe.error(t, f, base + "_simbolo_nota",
                          "\"" + nota + "\" must be the symbol's accidental \"" + g.alteracion + "\"");
    }
    if (notas > kMaximoNotas)
        informe.error(
            t, f, "intervalo0",
            std::to_string(notas) + " notes; a chord type has at most " + std::to_string(kMaximoNotas));
    // Only an unusable slot value makes the key short. Symbol and accidental errors leave it
    // complete, so the row can still be compared with other chords and with the voicings.
    return firma.size() == 12 ? firma : std::string();
}

// Checks each recommended voicing against the slots of the chord it names. `slotsPorClave` must
// already be filled from the chord rows; a chord whose slots were unusable is not in it, so its
// voicings are reported as naming no chord type.
void comprobarPosiciones(const DatosBase& datos, const std::map<std::string, std::string>& slotsPorClave,
                         Informe& informe) {
    const TablaDatos* t = datos.tabla("PosicionesAcordesRecomendadas");
    // The voicings table is optional: a base without it passes.
    if (!t)
        return;
    std::set<std::int64_t> ids;
    for (const auto& f : t->filas) {
        comprobarIdentificador(*t, f, ids, informe);
        const std::string& tipo = t->texto(f, "tipo");
        if (tipo != "1" && tipo != "2")
            informe.error(*t, f, "tipo", "must be \"1\" (basic) or \"2\"");
        if (t->texto(f, "id_afinacion").empty())
            informe.error(*t, f, "id_afinacion", "is missing");
        const std::string& clave = t->texto(f, "id_acorde");
        const auto acorde = slotsPorClave.find(clave);
        if (acorde == slotsPorClave.end()) {
            informe.error(*t, f, "id_acorde", "\"" + clave + "\" is not a chord type");
            // Without the chord's slots there is nothing to compare the strings with.
            continue;
        }
        int sonando = 0;
        // All seven string columns must be filled, even for a shape that uses fewer strings; the
        // unused ones hold -1.
        for (int c = 1; c <= 7; ++c) {
            const std::string atributo = "intervalo_cuerda" + std::to_string(c);
            const auto v = t->entero(f, atributo);
            if (!v) {
                informe.error(*t, f, atributo, "is missing (-1 marks a string that is not played)");
                continue;
            }
            if (*v == -1)
                continue;
            if (*v < 0 || *v > 11)
                informe.error(*t, f, atributo, "must be -1 or an interval 0..11");
            else if (acorde->second[static_cast<std::size_t>(*v)] == '0')
                informe.error(*t, f, atributo,
                              "interval " + std::to_string(*v) + " is not a note of \"" + clave + "\"");
            else
                ++sonando;
        }
        // Strings with an error do not count as sounding, so a row whose only played string is
        // wrong gets this message as well.
        if (sonando == 0)
            informe.error(*t, f, "intervalo_cuerda1", "the voicing sounds no string");
    }
}

// Works in a fixed order: categories first, because each chord row refers to them; then the chord
// rows, which collect the keys, slots and category counts; last the per-category totals and the
// voicings, which need all rows read.
void comprobarAcordes(const DatosBase& datos, Informe& informe) {
    // A base without the source file is a partial one (a tool run on a few tables); the tests that
    // open the built store make sure the shipped one holds every chord type.
    const TablaDatos* t = datos.tabla("Acordes");
    if (!t)
        return;
    if (t->filas.empty()) {
        informe.error(*t, "the base store needs its chord types");
        return;
    }
    const std::set<std::int64_t> categorias = comprobarCategorias(datos, informe);
    const auto& idiomas = almacen::EsquemaModelo::columnasIdioma();

    std::set<std::int64_t> ids;
    std::map<std::string, std::string> slotsPorClave;
    // The reverse of the map above, used to find two chord types with the same notes.
    std::map<std::string, std::string> clavePorSlots;
    std::map<std::int64_t, int> basicosPorCategoria;
    std::set<std::int64_t> categoriasUsadas;
    for (const auto& f : t->filas) {
        comprobarIdentificador(*t, f, ids, informe);

        const std::string& clave = t->texto(f, "id_acorde");
        if (!esClaveLegible(clave))
            informe.error(*t, f, "id_acorde", "must be a non-empty ASCII key without blanks or \"%\"");
        else if (slotsPorClave.count(clave))
            informe.error(*t, f, "id_acorde", "\"" + clave + "\" is used twice");

        const auto categoria = t->entero(f, "categoria");
        const auto basico = t->entero(f, "basico");
        // Only a known category is marked as used, so a mistyped number does not make the category
        // it was meant for look filled.
        if (!categoria)
            informe.error(*t, f, "categoria", "is missing");
        else if (!categorias.count(*categoria))
            informe.error(*t, f, "categoria", std::to_string(*categoria) + " is not a chord category");
        else
            categoriasUsadas.insert(*categoria);
        if (!basico || (*basico != 0 && *basico != 1))
            informe.error(*t, f, "basico", "must be 0 or 1");
        else if (categoria && *basico == 1)
            ++basicosPorCategoria[*categoria];

        const std::string firma = comprobarRanuras(*t, f, informe);
        // An empty key means the slots could not be read in full; comparing it would make all such
        // rows look like twins.
        if (!firma.empty()) {
            // The chord search finds a result's stored twin by these twelve values.
            const auto [it, nueva] = clavePorSlots.emplace(firma, clave);
            // The first row with these slots keeps its place, so each later twin is reported
            // against that one. Values count, not just presence: a "2" and a "9" in slot 2 give
            // different keys.
            if (!nueva)
                informe.error(*t, f, "intervalo0", "same interval slots as \"" + it->second + "\"");
            if (esClaveLegible(clave))
                slotsPorClave.emplace(clave, firma);
        }

        for (const char* atributo : {"simbolo_corto_principal", "simbolo_largo_principal",
                                     "simbolos_cortos_alternativos", "simbolos_largos_alternativos"}) {
            const std::string& simbolos = t->texto(f, atributo);
            // Screens strip "%" from symbols, so it could never show.
            if (simbolos.find('%') != std::string::npos)
                informe.error(*t, f, atributo, "a chord symbol cannot hold \"%\"");
            // The signs can only be compared with a complete set of slots.
            if (firma.empty())
                continue;
            for (const Signo& s : signos()) {
                if (simbolos.find(s.signo) == std::string::npos)
                    continue;
                // A slot with value 1 or 2 counts as present. A chord with slots "100100100100"
                // may use "°", which needs 3 and 6, but not "ø", because slot 10 is '0'.
                for (int ranura : s.ranuras)
                    if (firma[static_cast<std::size_t>(ranura)] == '0') {
                        informe.error(*t, f, atributo,
                                      "\"" + std::string(s.signo) + "\" stands for " + s.significado +
                                          ", which this chord type lacks");
                        // One message per sign and column is enough, however many of its slots are
                        // absent.
                        break;
                    }
            }
        }
        if (t->texto(f, "simbolo_largo_principal").empty())
            informe.error(*t, f, "simbolo_largo_principal", "is empty");
        // Each language has its own column, named after the language column with "_alt" added.
        for (const auto& idioma : idiomas)
            if (t->texto(f, idioma + "_alt").empty())
                informe.error(*t, f, idioma + "_alt", "the alternative name in this language is empty");
    }

    for (auto c : categorias) {
        // An empty category has no basic chord either; the else keeps it to one message. A
        // category with three chord types and none of them basic gets the second message.
        if (!categoriasUsadas.count(c))
            informe.error(*t, "category " + std::to_string(c) + " holds no chord type");
        else if (!basicosPorCategoria.count(c))
            informe.error(*t, "category " + std::to_string(c) +
                                  " has no basic chord type (basico = 1), so basic mode would list nothing");
    }
    comprobarPosiciones(datos, slotsPorClave, informe);
}

// The check stays registered for as long as this object lives; its name places it in the order in
// which the checks run.
const RegistroComprobacion registro("Acordes", comprobarAcordes);

}  // namespace
