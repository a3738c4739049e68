/*
 * Reads and writes the strings of a tuning as numbered attributes of its row, and builds printable
 * note names from them. Loading checks each note and octave and caches them in two arrays, while
 * the per-string getters and the name builders go back to the row. definirNota writes the three
 * attributes of a string as one step and holds back the cache rebuild meanwhile. String indices
 * start at 0 in code and at 1 in attribute names.
 */
#include "modelo/Afinaciones.h"

#include <cstdint>
#include <limits>
#include <string>

#include "modelo/Rango.h"
#include "modelo/internal/NombresIdioma.h"

namespace modelo {

namespace {

const std::string& vacio() {
    static const std::string texto;
    return texto;
}

std::string atributoCuerda(int cuerda, const char* sufijo) {
    // String 0 with "_octava" gives "cuerda1_octava"; an empty suffix names the note itself.
    return "cuerda" + std::to_string(cuerda + 1) + sufijo;
}

bool cuerdaValida(int cuerda) {
    return enRango(cuerda, Afinaciones::kMaximoCuerdas);
}

bool notaValida(int nota) {
    return nota >= -1 && nota <= 11;
}
// -1 passes as an octave, and it is also what inicializarArrays stores for a missing or
// out-of-range one.
bool octavaValida(int octava) {
    return octava >= -1 && octava <= 8;
}

// A stored number that no int can hold is read as absent: narrowed, it would wrap into a
// plausible count, category or octave.
std::optional<int> comoInt(std::optional<std::int64_t> v) {
    // The test is made on the 64-bit value: 4294967302 would typically narrow to 6, but gives
    // nullopt here.
    if (v && *v >= std::numeric_limits<int>::min() && *v <= std::numeric_limits<int>::max())
        return static_cast<int>(*v);
    return std::nullopt;
}

}  // namespace

void Afinaciones::alCargarValores() {
    // While definirNota is writing, a string may hold its new note with its old octave, so the
    // arrays are not rebuilt from that half-written state.
    if (!escribiendoCuerda_)
        inicializarArrays();
}

void Afinaciones::inicializarArrays() {
    for (int i = 0; i < kMaximoCuerdas; ++i) {
        const auto nota = entero(atributoCuerda(i, ""));
        const auto octava = entero(atributoCuerda(i, "_octava"));
        // Compared before narrowing, so a huge stored number cannot wrap into range.
        cuerdasNotas_[i] = nota && *nota >= -1 && *nota <= 11 ? static_cast<int>(*nota) : -1;
        cuerdasOctavas_[i] = octava && *octava >= -1 && *octava <= 8 ? static_cast<int>(*octava) : -1;
    }
}

// Reads the row, not the array, and the two differ on bad data: an absent note gives 0 here and -1
// in the array, and a stored 12 comes back as 12 here but as -1 there.
int Afinaciones::notaCuerda(int cuerda) const {
    if (!cuerdaValida(cuerda))
        return 0;
    return comoInt(entero(atributoCuerda(cuerda, ""))).value_or(0);
}

int Afinaciones::octavaCuerda(int cuerda) const {
    if (!cuerdaValida(cuerda))
        return 0;
    return comoInt(entero(atributoCuerda(cuerda, "_octava"))).value_or(0);
}

const std::string& Afinaciones::simboloCuerda(int cuerda) const {
    if (!cuerdaValida(cuerda))
        return vacio();
    return texto(atributoCuerda(cuerda, "_simbolo"));
}

bool Afinaciones::definirNota(int nota, int octava, const std::string& simbolo, int cuerda) {
    // Everything is checked before the first write, so a rejected call leaves the row untouched.
    // Only user tunings can be changed this way.
    if (!cuerdaValida(cuerda) || !notaValida(nota) || !octavaValida(octava) || !entidad().esUsuario())
        return false;
    escribiendoCuerda_ = true;
    // The first write that fails stops the ones after it and makes the result false. The flag is
    // cleared either way, and the arrays keep their earlier values until inicializarArrays runs
    // again.
    const bool ok = escribir(atributoCuerda(cuerda, ""), nota) &&
                    escribir(atributoCuerda(cuerda, "_octava"), octava) &&
                    escribir(atributoCuerda(cuerda, "_simbolo"), simbolo);
    escribiendoCuerda_ = false;
    return ok;
}

// Keeps nullopt for a missing or oversized number, so callers can tell it from a stored 0.
std::optional<int> Afinaciones::numero(const char* atributo) const {
    return comoInt(entero(atributo));
}

std::optional<int> Afinaciones::identificador() const {
    return numero("identificador");
}
std::optional<int> Afinaciones::categoria() const {
    return numero("categoria");
}
std::optional<int> Afinaciones::numero_cuerdas() const {
    return numero("numero_cuerdas");
}

bool Afinaciones::definirNumeroCuerdas(int numero) {
    return escribir("numero_cuerdas", numero);
}
bool Afinaciones::definirIdAfinacion(const std::string& id) {
    return escribir("id_afinacion", id);
}
bool Afinaciones::definirIdAfinacionCompatible(const std::string& id) {
    return escribir("id_afinacion_compatible", id);
}
bool Afinaciones::definirCategoria(int categoria) {
    return escribir("categoria", categoria);
}
bool Afinaciones::definirIdentificador(int identificador) {
    return escribir("identificador", identificador);
}
bool Afinaciones::definirNombreUsuario(const std::string& nombre) {
    return escribir("nombre_usuario", nombre);
}

std::string Afinaciones::nombreNotaAfinacionUsuarioEnCuerda(int cuerda,
                                                            const ListaNombresNotas& notas) const {
    if (!cuerdaValida(cuerda))
        return {};
    // Kept in 64 bits until the range check has passed, because it then indexes the note list.
    const auto nota = entero(atributoCuerda(cuerda, ""));
    // -1 is a string the tuning lacks; anything else outside 0..11 is a bad row and names nothing.
    if (!nota || *nota < 0 || *nota > 11)
        return {};
    const NombreNota& n = notas[static_cast<std::size_t>(*nota)];
    const std::string& simbolo = simboloCuerda(cuerda);
    // A flat is written on the upper of the two neighbouring letters, held in nombreNotaAlt: if
    // note 0 is C, note 1 is D flat, not C flat.
    if (simbolo == NotaNatural::kBemol)
        return n.nombreNotaAlt + simbolo;
    // A black key stored without its accidental would print as the natural letter next to it.
    if (simbolo.empty() && !NotaNatural::esNotaNatural(static_cast<int>(*nota)))
        return n.nombreNota + n.simbolo;
    return n.nombreNota + simbolo;
}

std::string Afinaciones::obtenerNombresNotas(const ListaNombresNotas& notas) const {
    std::string linea;
    // Goes from the highest index down, so strings 0, 1 and 2 named A, B and C print as "C B A".
    // It covers every slot up to kMaximoCuerdas whatever numero_cuerdas says; only an empty name
    // leaves one out.
    for (int cuerda = kMaximoCuerdas - 1; cuerda >= 0; --cuerda) {
        const std::string texto = nombreNotaAfinacionUsuarioEnCuerda(cuerda, notas);
        if (texto.empty())
            continue;
        // The space goes in before each name but the first, so skipped strings leave no double or
        // trailing spaces.
        if (!linea.empty())
            linea += ' ';
        linea += texto;
    }
    return linea;
}

std::string Afinaciones::nombreNotaAfinacionUsuarioEnCuerda(
    int cuerda, const std::vector<std::shared_ptr<Notas>>& notas) const {
    return nombreNotaAfinacionUsuarioEnCuerda(cuerda, NotaNatural::listaDeNotas(notas));
}

std::string Afinaciones::obtenerNombresNotas(const std::vector<std::shared_ptr<Notas>>& notas) const {
    // Converts the note rows once for the whole line; calling the row overload per string would
    // rebuild the list each time.
    return obtenerNombresNotas(NotaNatural::listaDeNotas(notas));
}

std::string Afinaciones::nombreAfinacion() const {
    return nombreEnIdiomaNombres(*this);
}

std::string Afinaciones::nombreAfinacionEnIdioma(const std::string& codigo) const {
    return nombreEnIdioma(*this, codigo);
}

}  // namespace modelo
