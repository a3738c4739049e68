// The twelve notes: one row per pitch class, each spelled as a letter key plus an accidental
// that together name exactly that pitch class, sharp spelling and flat spelling.
#include <map>
#include <set>

#include "compiladorBase/Comprobaciones.h"

namespace {

using namespace compiladorBase;

// Pitch class of each letter key; the tuner's pitch names use the same keys.
const std::map<std::string, int>& letras() {
    static const std::map<std::string, int> l = {{"Do", 0},  {"Re", 2}, {"Mi", 4}, {"Fa", 5},
                                                 {"Sol", 7}, {"La", 9}, {"Si", 11}};
    return l;
}

void comprobarDeletreo(const TablaDatos& t, const FilaDatos& f, int id, const char* atributoNombre,
                       const char* atributoSimbolo, const std::string& alteracion, int paso,
                       Informe& informe) {
    const std::string& nombre = t.texto(f, atributoNombre);
    const std::string& simbolo = t.texto(f, atributoSimbolo);
    auto letra = letras().find(nombre);
    if (letra == letras().end()) {
        informe.error(t, f, atributoNombre,
                      "\"" + nombre + "\" is not one of the keys Do Re Mi Fa Sol La Si");
        return;
    }
    if (!simbolo.empty() && simbolo != alteracion) {
        informe.error(t, f, atributoSimbolo, "\"" + simbolo + "\" must be empty or \"" + alteracion + "\"");
        return;
    }
    int suena = (letra->second + (simbolo.empty() ? 0 : paso) + 12) % 12;
    if (suena != id)
        informe.error(
            t, f, atributoNombre,
            nombre + simbolo + " is pitch class " + std::to_string(suena) + ", not " + std::to_string(id));
}

void comprobarNotas(const DatosBase& datos, Informe& informe) {
    const TablaDatos* t = datos.tabla("Notas");
    if (!t) {
        informe.error("Notas.tsv", 0, 0, "", "the base store needs its twelve notes");
        return;
    }
    std::set<std::int64_t> vistos;
    for (const auto& f : t->filas) {
        auto id = t->entero(f, "identificador");
        if (!id)
            continue;  // reported by the general checks
        if (*id < 0 || *id > 11) {
            informe.error(*t, f, "identificador", std::to_string(*id) + " is not a pitch class 0-11");
            continue;
        }
        vistos.insert(*id);
        // A natural note is spelled the same both ways; a black key is sharp one way, flat the other.
        comprobarDeletreo(*t, f, static_cast<int>(*id), "nombre", "simbolo", "\u266F", 1, informe);
        comprobarDeletreo(*t, f, static_cast<int>(*id), "nombre_alt", "simbolo_alt", "\u266D", -1, informe);
    }
    if (t->filas.size() != 12 || vistos.size() != 12)
        informe.error(
            *t, "must hold pitch classes 0-11 once each (" + std::to_string(t->filas.size()) + " rows)");
}

const RegistroComprobacion registro("Notas", comprobarNotas);

}  // namespace
