/*
 * Holds one candidate reading of a chord: its interval pattern, flags, name pieces and spelled
 * notes. Setters fill the interval slots, which rellenarArraysIntervalos must copy into the
 * working arrays before the notes are placed on a root and spelled. A second route spells only
 * notes taken from a fingering, a chosen list or an arpeggio, one at a time, with the degree flags
 * deciding between sharp and flat. Accessors check their index or degree and fall back to zero,
 * false or an empty text. An object can be emptied and used again for the next reading.
 */
#include "motorAcordes/TipoAcordeBusqueda.h"

#include <algorithm>

#include "modelo/Localizador.h"
#include "modelo/Notas.h"
#include "modelo/Rango.h"

using guitarra::RegistroPosicionAcorde;
using modelo::Notas;

namespace motorAcordes {

using modelo::NotaNatural;

namespace {

// Gives accessors that return a reference something that outlives the call; a local empty string
// would leave the caller with a dangling reference.
const std::string& textoVacio() {
    static const std::string vacio;
    return vacio;
}

// The chosen-note spellers name the unaltered degrees with sharps over these roots and with flats
// over E♭, G, A♭ and B♭.
constexpr std::array<bool, 12> kTonicaConSostenidos{true, true,  true,  false, true,  true,
                                                    true, false, false, true,  false, true};

// The position of each word is the numeric value of its Familia, and both conversions below rely
// on that. Inserting a word or reordering the enum on one side alone would pair families with the
// wrong words.
const std::array<std::string, 11>& palabras() {
    static const std::array<std::string, 11> p{"",        "sexta",   "decimotercera", "undécima",
                                               "novena",  "séptima", "quinta",        "cuarta",
                                               "tercera", "otros",   "incompleto"};
    return p;
}

}  // namespace

// A value outside the table gives the empty word at index 0, the same answer as for no family.
const std::string& palabraFamilia(Familia familia) {
    const auto i = static_cast<std::size_t>(familia);
    return i < palabras().size() ? palabras()[i] : palabras()[0];
}

// Starts at 1 so that the empty word is never matched and falls through to Ninguna. For example
// "novena" is found at index 4 and becomes the family with value 4. The comparison is exact,
// accents included.
Familia familiaDePalabra(std::string_view palabra) {
    for (std::size_t i = 1; i < palabras().size(); ++i)
        if (palabras()[i] == palabra)
            return static_cast<Familia>(i);
    return Familia::Ninguna;
}

TipoAcordeBusqueda::TipoAcordeBusqueda() : TipoAcordeBusqueda(modelo::localizado("SimboloFundamental")) {}

// Taking the root symbol as an argument spares a table lookup per object when many readings are
// built.
TipoAcordeBusqueda::TipoAcordeBusqueda(const std::string& simboloFundamental) {
    simbolosIntervalos_[0] = simboloFundamental;
}

// Clears what a copy must work out again for itself: the identifier, the required and
// octave-higher note counts, and the placement arrays. The interval slots, flags and name texts
// stay. A new member that depends on the root probably belongs here as well as in reiniciar.
void TipoAcordeBusqueda::quitarLoQueNoSeCopia() {
    id_acorde_.clear();
    numeroNotasNecesarias_ = 0;
    numeroNotasEnUnaOctavaMasAlta_ = 0;
    notasAcorde_ = {};
    notasNecesarias_ = {};
    ordenNotas_ = {};
    notasEnOrden_ = {};
    notasNaturales_ = {};
}

// Returns a used object to a blank reading so it can serve again without being rebuilt. Since it
// works member by member, a field added to the class must also be reset here, or a value from the
// previous reading shows up in the next.
void TipoAcordeBusqueda::reiniciar(const std::string& simboloFundamental) {
    // Each piece is emptied with vaciar instead of being assigned a new one, which keeps the
    // storage of written texts for the next reading.
    auto vaciarTriples = [](auto& triples) {
        for (Triple& t : triples)
            for (PiezaTexto& p : t)
                p.vaciar();
    };
    auto vaciarTextos = [](Textos12& textos) {
        for (std::string& t : textos)
            t.clear();
    };
    notasAcorde_ = {};
    notasNecesarias_ = {};
    ordenNotas_ = {};
    notasEnOrden_ = {};
    notasNaturales_ = {};
    descartable_ = false;
    esMenor_ = esMayor_ = esAumentado_ = esDisminuido_ = esSuspendido_ = esIncompleto_ = false;
    opcionales_ = {};
    detalle_ = {};
    add_ = {};
    omision_ = {};
    slots_ = {};
    numeroNotas_ = 0;
    numeroNotasNecesarias_ = 0;
    numeroNotasEnUnaOctavaMasAlta_ = 0;
    numeroNotasExtra_ = 0;
    numeroAlteraciones_ = 0;
    numeroTotalNotasExtraYAlteraciones_ = 0;
    prioridadTipo_ = 0;
    tonica_ = 0;
    id_acorde_.clear();
    nombreAcorde_.clear();
    simbolo_corto_principal_.clear();
    simbolo_largo_principal_.clear();
    familia_ = Familia::Ninguna;
    vaciarTriples(omisionTextos_);
    vaciarTriples(detalleTextos_);
    vaciarTriples(prefijoTextos_);
    sufijo7Largo_.clear();
    for (PiezaTexto& p : principal_)
        p.vaciar();
    prefijoPrincipalCorto_.clear();
    vaciarTriples(addTextos_);
    intervalos_ = {};
    omisiones_ = {};
    vaciarTextos(simbolosIntervalos_);
    vaciarTextos(simbolosNotasIntervalos_);
    vaciarTextos(nombresNotas_);
    vaciarTextos(simbolosNotas_);
    vaciarTextos(simbolosNotasPentagrama_);
    // Has to come after the symbol arrays are emptied, which would otherwise wipe it; slot 0 is
    // the one text a blank reading carries.
    simbolosIntervalos_[0] = simboloFundamental;
}

// The tag parameter keeps this apart from the ordinary copy constructor, which it runs first.
// Everything is copied and the root-dependent part is then cleared.
TipoAcordeBusqueda::TipoAcordeBusqueda(Copia, const TipoAcordeBusqueda& origen) : TipoAcordeBusqueda(origen) {
    quitarLoQueNoSeCopia();
}

// The result shares no written text with the original, because copying a PiezaTexto duplicates its
// string, so the copy can be edited freely.
TipoAcordeBusqueda TipoAcordeBusqueda::copiaMutable() const {
    return TipoAcordeBusqueda(Copia{}, *this);
}

// Copies the slots and optional flags into the arrays that placement and the required-note marking
// read. The setters touch only the slots, so a change made after this call has no effect on the
// notes until it is called again.
void TipoAcordeBusqueda::rellenarArraysIntervalos() {
    for (int i = 0; i < 12; ++i) {
        intervalos_[i] = slots_[i];
        omisiones_[i] = opcionales_[i] ? 1 : 0;
    }
}

int TipoAcordeBusqueda::intervalo(int i) const {
    return modelo::enRango(i, 12) ? slots_[i] : 0;
}

int TipoAcordeBusqueda::intervalo_es_opcional(int i) const {
    return modelo::enRango(i, 12) && opcionales_[i] ? 1 : 0;
}

// The index is ignored and the answer is the shared empty text, whatever simbolosIntervalos_
// holds.
const std::string& TipoAcordeBusqueda::intervalo_simbolo(int) const {
    return textoVacio();
}

const std::string& TipoAcordeBusqueda::intervalo_simbolo_nota(int) const {
    return textoVacio();
}

// Values are held to 0..2, so 5 is stored as 2 and -1 as 0; clamping before the cast also keeps a
// large value from wrapping in 16 bits. An index outside 0..11 is ignored.
void TipoAcordeBusqueda::setIntervalo(int i, int valor) {
    if (modelo::enRango(i, 12))
        slots_[i] = static_cast<std::int16_t>(std::clamp(valor, 0, 2));
}

void TipoAcordeBusqueda::setIntervalo_es_opcional(int i, bool opcional) {
    if (modelo::enRango(i, 12))
        opcionales_[i] = opcional;
}

// Held to 0..12, the length of the note arrays.
void TipoAcordeBusqueda::setNumeroNotas(int n) {
    numeroNotas_ = std::clamp(n, 0, 12);
}

bool TipoAcordeBusqueda::intervaloDetalle(Grado g) const {
    return idx(g) < detalle_.size() && detalle_[idx(g)];
}

void TipoAcordeBusqueda::setIntervaloDetalle(Grado g, bool b) {
    if (idx(g) < detalle_.size())
        detalle_[idx(g)] = b;
}

// BB7 reads as false here and is ignored by setAdd, so it can be a detail of the chord but not an
// added note.
bool TipoAcordeBusqueda::add(Grado g) const {
    return idx(g) < add_.size() && g != Grado::BB7 && add_[idx(g)];
}

void TipoAcordeBusqueda::setAdd(Grado g, bool b) {
    if (idx(g) < add_.size() && g != Grado::BB7)
        add_[idx(g)] = b;
}

bool TipoAcordeBusqueda::omision(Omision o) const {
    return idx(o) < omision_.size() && omision_[idx(o)];
}

void TipoAcordeBusqueda::setOmision(Omision o, bool b) {
    if (idx(o) < omision_.size())
        omision_[idx(o)] = b;
}

namespace {
// Takes writes aimed at a degree that has no text slot, so callers need no check of their own. It
// is one object per thread and is emptied at each request, so a reference to it must not be kept
// past the next such call.
Triple& tripleDeSobra() {
    thread_local Triple t;
    t = {};
    return t;
}
}  // namespace

Triple& TipoAcordeBusqueda::tripleDetalle(Grado g) {
    return idx(g) < detalleTextos_.size() ? detalleTextos_[idx(g)] : tripleDeSobra();
}

Triple& TipoAcordeBusqueda::tripleAdd(Grado g) {
    return idx(g) < addTextos_.size() ? addTextos_[idx(g)] : tripleDeSobra();
}

// The read-only version can share one empty triple among all callers, since nothing can be written
// through it.
const Triple& TipoAcordeBusqueda::tripleDetalle(Grado g) const {
    static const Triple vacio{};
    return idx(g) < detalleTextos_.size() ? detalleTextos_[idx(g)] : vacio;
}

const Triple& TipoAcordeBusqueda::tripleAdd(Grado g) const {
    static const Triple vacio{};
    return idx(g) < addTextos_.size() ? addTextos_[idx(g)] : vacio;
}

const std::string& TipoAcordeBusqueda::textoDetalle(Grado g, Longitud l) const {
    return tripleDetalle(g)[idx(l)].texto();
}

// Calling this on a non-const object is not a pure read: PiezaTexto::texto() creates the string if
// there is none, and turns a referred fixed text into a private copy. Use the const version just
// to look.
std::string& TipoAcordeBusqueda::textoDetalle(Grado g, Longitud l) {
    return tripleDetalle(g)[idx(l)].texto();
}

const std::string& TipoAcordeBusqueda::textoAdd(Grado g, Longitud l) const {
    return tripleAdd(g)[idx(l)].texto();
}

std::string& TipoAcordeBusqueda::textoAdd(Grado g, Longitud l) {
    return tripleAdd(g)[idx(l)].texto();
}

int TipoAcordeBusqueda::notaEsNecesariaEnAcorde(int nota) const {
    return modelo::enRango(nota, 12) ? notasNecesarias_[nota] : 0;
}

// ---- Spelling ----

void TipoAcordeBusqueda::obtenerNotasAcorde(int tonica, const modelo::ListaNombresNotas& notas,
                                            int sostenidoOBemol) {
    // Needs intervalos_ filled by rellenarArraysIntervalos. It goes before the spelling, which is
    // handed the same note order, count and chord notes.
    colocarEnTonica(intervalos_, tonica, notasAcorde_, ordenNotas_, notasEnOrden_, numeroNotas_,
                    numeroNotasEnUnaOctavaMasAlta_);
    NotaNatural::deletrear(modelo::ReglaLetra::Acorde, tonica, notas, sostenidoOBemol, notasEnOrden_,
                           numeroNotas_, notasAcorde_, simbolosNotasIntervalos_, nombresNotas_,
                           simbolosNotas_, simbolosNotasPentagrama_, notasNaturales_);
    // A reading shows on the staff exactly the accidentals of its text: no natural signs.
    simbolosNotasPentagrama_ = simbolosNotas_;
}

// Reads both working arrays, so rellenarArraysIntervalos must have run after the last change to an
// interval or its optional flag.
void TipoAcordeBusqueda::obtenerNotasNecesariasAcorde(int tonica) {
    numeroNotasNecesarias_ = marcarNotasNecesarias(intervalos_, omisiones_, tonica, notasNecesarias_);
}

// Writes the three texts of a single note and leaves the other notes' texts as they were. The
// degree flags must be set beforehand, as they pick the spelling. A note or root outside 0..11 is
// skipped, so callers may pass unfilled entries such as -1.
void TipoAcordeBusqueda::escribirNotaElegida(int tonica, const modelo::ListaNombresNotas& notas, int nota) {
    if (!modelo::enRango(nota, 12) || !modelo::enRango(tonica, 12))
        return;
    const int i = NotaNatural::intervalo(nota, tonica);
    bool sostenido;
    // Intervals with two common roles are settled by the reading. 3 is a sharp ninth if flagged,
    // otherwise it takes the flat name as a minor third; 6 works the same way with the sharp
    // eleventh. 8 defaults the other way, sharp unless the flat thirteenth is flagged. 10 is a
    // minor seventh and takes the flat name.
    switch (i) {
        case 3:
            sostenido = intervaloDetalle(Grado::S9);
            break;
        case 6:
            sostenido = intervaloDetalle(Grado::S11);
            break;
        case 8:
            sostenido = !intervaloDetalle(Grado::B13);
            break;
        case 10:
            sostenido = false;
            break;
        default:
            // The remaining intervals follow the root: over root 3 (E♭) the fifth is note 10 and
            // takes its flat name, B♭.
            sostenido = kTonicaConSostenidos[tonica];
    }
    const modelo::NombreNota& n = notas[nota];
    nombresNotas_[nota] = sostenido ? n.nombreNota : n.nombreNotaAlt;
    simbolosNotas_[nota] = sostenido ? n.simbolo : n.simbolo_alt;
    simbolosNotasPentagrama_[nota] = simbolosNotas_[nota];
}

void TipoAcordeBusqueda::obtenerNotasAcordeSegunPosicionAcorde(int tonica,
                                                               const modelo::ListaNombresNotas& notas,
                                                               const RegistroPosicionAcorde& posicion) {
    // The count comes from the record and is held to 12 before it is used as a loop limit; zero or
    // a negative count writes nothing.
    const int n = std::clamp<int>(posicion.numeroNotasTocadas, 0, 12);
    for (int k = 0; k < n; ++k)
        escribirNotaElegida(tonica, notas, posicion.arrayNotasEncontradasOrdenadasDesdeCuerdaMasGrave[k]);
}

// Here the array lists note numbers and only the first numero entries count. A note listed twice
// just gets the same texts again.
void TipoAcordeBusqueda::obtenerNotasAcordeSegunNotasElegidas(int tonica,
                                                              const modelo::ListaNombresNotas& notas,
                                                              const std::array<int, 12>& elegidas,
                                                              int numero) {
    const int n = std::clamp(numero, 0, 12);
    for (int k = 0; k < n; ++k)
        escribirNotaElegida(tonica, notas, elegidas[k]);
}

void TipoAcordeBusqueda::obtenerNotasAcordeSegunPosicionAcorde(
    const Notas& tonica, const std::vector<std::shared_ptr<Notas>>& notas,
    const RegistroPosicionAcorde& posicion) {
    // Turns the note objects into a root number and a name list, then runs the overload above, so
    // both forms spell alike.
    obtenerNotasAcordeSegunPosicionAcorde(tonica.identificador(), NotaNatural::listaDeNotas(notas), posicion);
}

void TipoAcordeBusqueda::obtenerNotasAcordeSegunArpegio(int tonica, const modelo::ListaNombresNotas& notas,
                                                        const std::array<int, 12>& seleccion) {
    // Unlike the chosen-note list, the index itself is the note number, counted absolutely and not
    // from the root; the entry only says whether it is selected, and values other than 1 are
    // passed over.
    for (int p = 0; p < 12; ++p)
        if (seleccion[p] == 1)
            escribirNotaElegida(tonica, notas, p);
}

void TipoAcordeBusqueda::obtenerNotasAcordeSegunArpegio(const Notas& tonica,
                                                        const std::vector<std::shared_ptr<Notas>>& notas,
                                                        const std::array<int, 12>& seleccion) {
    obtenerNotasAcordeSegunArpegio(tonica.identificador(), NotaNatural::listaDeNotas(notas), seleccion);
}

int TipoAcordeBusqueda::esNotaNatural(int nota) {
    return NotaNatural::esNotaNatural(nota);
}

int TipoAcordeBusqueda::obtenerNotaNaturalDeNota(int nota, const std::string& simboloIntervalo,
                                                 int seleccionSostenidoOBemol, int tonica) {
    // A reading always holds its root, so the root's own kind (natural or not) decides.
    return NotaNatural::obtenerNotaNaturalDeNotaAcorde(nota, simboloIntervalo, seleccionSostenidoOBemol,
                                                       tonica, true);
}

// The interval symbol plays no part. Natural notes go to letraInferior whatever the selection. For
// the rest, selection 1 takes the letter below and any other value the letter above: note 6 is
// named from F with 1 and from G with 2.
int TipoAcordeBusqueda::obtenerNotaNaturalDeNotaAlt(int nota, const std::string&,
                                                    int seleccionSostenidoOBemol) {
    // Note 0 gives 0, and values outside 0..11 get that same answer, so the caller can't tell them
    // apart.
    if (nota <= 0 || nota >= 12)
        return 0;
    if (NotaNatural::esNotaNatural(nota))
        return NotaNatural::letraInferior(nota);
    return seleccionSostenidoOBemol == 1 ? NotaNatural::letraInferior(nota)
                                         : NotaNatural::letraSuperior(nota);
}

std::string TipoAcordeBusqueda::obtenberSimboloNota(int intervalo, int intervaloNotaNatural) {
    return NotaNatural::obtenberSimboloNota(intervalo, intervaloNotaNatural);
}

}  // namespace motorAcordes
