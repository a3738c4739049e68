/*
 * Stores one chord reading, resolves its texts and spells its notes on a root. Slots, flags and
 * pieces come in through setters; rellenarArraysIntervalos then copies the slots into the lists
 * from which obtenerNotasAcorde and obtenerNotasNecesariasAcorde place the reading. A text is
 * worked out when asked for: textoRanura resolves the piece in a slot, unless textoEscrito has
 * given that slot strings of its own, which the bits of escritas_ record. The spellers of chosen
 * notes all go through escribirNotaElegida, which needs the interval symbols but not those lists.
 */
#include "motorAcordes/nombrado/TipoAcordeBusqueda.h"

#include <algorithm>

#include "modelo/Localizador.h"
#include "modelo/Notas.h"
#include "modelo/Rango.h"
#include "motorAcordes/nombrado/TextosNombrado.h"
#include "motorAcordes/nombrado/internal/LecturaNombrado.h"
#include "motorAcordes/nombrado/internal/TextosPiezas.h"

using guitarra::RegistroPosicionAcorde;
using modelo::Notas;

namespace motorAcordes {

using modelo::NotaNatural;

namespace {

// Lets functions that return a reference answer "no text" with a string that outlives the call.
const std::string& textoVacio() {
    static const std::string vacio;
    return vacio;
}

const std::array<std::string, 11>& palabras() {
    // Indexed by Familia value, so the words must stay in the enum's order: Sexta is 1 and
    // Incompleto 10. Entry 0 belongs to Ninguna and also answers for values out of range.
    static const std::array<std::string, 11> p{"",        "sexta",   "decimotercera", "undécima",
                                               "novena",  "séptima", "quinta",        "cuarta",
                                               "tercera", "otros",   "incompleto"};
    return p;
}

}  // namespace

const std::string& palabraFamilia(Familia familia) {
    const auto i = static_cast<std::size_t>(familia);
    return i < palabras().size() ? palabras()[i] : palabras()[0];
}

Familia familiaDePalabra(std::string_view palabra) {
    // Starts at 1 because entry 0 is the empty word, which ends in Ninguna anyway. The match is
    // exact, accents and case included: "undécima" gives Undecima, "undecima" gives Ninguna.
    for (std::size_t i = 1; i < palabras().size(); ++i)
        if (palabras()[i] == palabra)
            return static_cast<Familia>(i);
    return Familia::Ninguna;
}

// Looks the symbol up for each object; code that makes many readings can look it up once and use
// the other constructor.
TipoAcordeBusqueda::TipoAcordeBusqueda() : TipoAcordeBusqueda(modelo::localizado("SimboloFundamental")) {}

TipoAcordeBusqueda::TipoAcordeBusqueda(const std::string& simboloFundamental) {
    simbolosIntervalos_[0] = simboloFundamental;
}

// Keeps numeroNotas_, the interval lists and the note names already spelled. After this the names
// may be filled while the placement tables are zero, until obtenerNotasAcorde runs again.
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

// Resets member by member, so a new field has to be added here too, or its old value turns up in
// the next reading. simboloFundamental must not refer to one of this object's own texts, because
// those are cleared before it is read in the last line.
void TipoAcordeBusqueda::reiniciar(const std::string& simboloFundamental) {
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
    detalle_ = 0;
    add_ = 0;
    omision_ = 0;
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
    piezas_ = {};
    // Gives up this reading's share of the long texts, so a result waiting for reuse does not keep
    // an outdated set alive.
    textosLargos_.reset();
    escritas_ = 0;  // the written texts' storage stays for the next write
    sufijo7Largo_.clear();
    prefijoPrincipalCorto_.clear();
    intervalos_ = {};
    omisiones_ = {};
    vaciarTextos(simbolosIntervalos_);
    vaciarTextos(simbolosNotasIntervalos_);
    vaciarTextos(nombresNotas_);
    vaciarTextos(simbolosNotas_);
    vaciarTextos(simbolosNotasPentagrama_);
    simbolosIntervalos_[0] = simboloFundamental;
}

// Copies everything and then strips, so a new member travels with the copy unless
// quitarLoQueNoSeCopia clears it. Slot texts already written are duplicated, while the set of long
// texts is shared.
TipoAcordeBusqueda::TipoAcordeBusqueda(Copia, const TipoAcordeBusqueda& origen) : TipoAcordeBusqueda(origen) {
    quitarLoQueNoSeCopia();
}

std::shared_ptr<modelo::InterfazTipoAcorde> TipoAcordeBusqueda::copia() const {
    // Uses plain new because the copy constructor is private and std::make_shared could not reach
    // it.
    return std::shared_ptr<TipoAcordeBusqueda>(new TipoAcordeBusqueda(*this));
}

TipoAcordeBusqueda TipoAcordeBusqueda::copiaMutable() const {
    return TipoAcordeBusqueda(Copia{}, *this);
}

// Call this after the last setIntervalo or setIntervalo_es_opcional. intervalo() reads the slots
// and shows a change at once, but the placement functions read these lists and would otherwise
// work with old values.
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
    // Groups as (in range && optional) ? 1 : 0, with the range test guarding the index.
    return modelo::enRango(i, 12) && opcionales_[i] ? 1 : 0;
}

const std::string& TipoAcordeBusqueda::intervalo_simbolo(int) const {
    return textoVacio();
}

const std::string& TipoAcordeBusqueda::intervalo_simbolo_nota(int) const {
    return textoVacio();
}

void TipoAcordeBusqueda::setIntervalo(int i, int valor) {
    // A value of 5 is stored as 2 and -1 as 0; an index out of range changes nothing. numeroNotas_
    // is not adjusted here, so the caller has to set it to match.
    if (modelo::enRango(i, 12))
        slots_[i] = static_cast<std::int16_t>(std::clamp(valor, 0, 2));
}

void TipoAcordeBusqueda::setIntervalo_es_opcional(int i, bool opcional) {
    if (modelo::enRango(i, 12))
        opcionales_[i] = opcional;
}

void TipoAcordeBusqueda::setNumeroNotas(int n) {
    numeroNotas_ = std::clamp(n, 0, 12);
}

namespace {
constexpr std::uint32_t kBitsDetalle = (1u << kGradosConTexto) - 1u;
// 21 degrees give 0x1FFFFF; taking out bit 9, BB7, leaves 0x1FFDFF.
constexpr std::uint32_t kBitsAdd = ((1u << kGrados) - 1u) & ~(1u << static_cast<unsigned>(Grado::BB7));
constexpr std::uint32_t kBitsOmision = (1u << kOmisiones) - 1u;

// The callers test the range before they call this, which keeps the shift below the 32 bits of the
// mask.
constexpr std::uint32_t bit(auto e) {
    return 1u << static_cast<unsigned>(e);
}
}  // namespace

bool TipoAcordeBusqueda::intervaloDetalle(Grado g) const {
    return idx(g) < static_cast<std::size_t>(kGradosConTexto) && (detalle_ & bit(g)) != 0;
}

void TipoAcordeBusqueda::setIntervaloDetalle(Grado g, bool b) {
    if (idx(g) < static_cast<std::size_t>(kGradosConTexto))
        detalle_ = b ? detalle_ | bit(g) : detalle_ & ~bit(g);
}

bool TipoAcordeBusqueda::add(Grado g) const {
    // BB7 passes the range test but still answers false, because neither setAdd nor setGrados lets
    // its bit in.
    return idx(g) < static_cast<std::size_t>(kGrados) && (add_ & bit(g)) != 0;
}

void TipoAcordeBusqueda::setAdd(Grado g, bool b) {
    if (idx(g) < static_cast<std::size_t>(kGrados) && g != Grado::BB7)
        add_ = b ? add_ | bit(g) : add_ & ~bit(g);
}

bool TipoAcordeBusqueda::omision(Omision o) const {
    return idx(o) < static_cast<std::size_t>(kOmisiones) && (omision_ & bit(o)) != 0;
}

void TipoAcordeBusqueda::setOmision(Omision o, bool b) {
    if (idx(o) < static_cast<std::size_t>(kOmisiones))
        omision_ = b ? omision_ | bit(o) : omision_ & ~bit(o);
}

void TipoAcordeBusqueda::setGrados(std::uint32_t detalle, std::uint32_t add, std::uint32_t omision) {
    // Each mask replaces the stored one instead of adding to it, so 0 clears the group. An add of
    // 0x201 asks for B2 and BB7 and is kept as 0x001, B2 alone.
    detalle_ = detalle & kBitsDetalle;
    add_ = add & kBitsAdd;
    omision_ = omision & kBitsOmision;
}

void TipoAcordeBusqueda::setPiezas(const PiezasLectura& piezas,
                                   std::shared_ptr<const TextosNombrado> textosLargos) {
    piezas_ = piezas;
    textosLargos_ = std::move(textosLargos);
    // Clearing the bits is enough to drop written texts: the old strings remain in escritos_, but
    // textoRanura no longer reads them and textoEscrito overwrites them first. sufijo7Largo_ and
    // prefijoPrincipalCorto_ are not slots and keep their values.
    escritas_ = 0;
}

const std::string& TipoAcordeBusqueda::textoRanura(int ranura, Longitud l) const {
    // Slots 0 to 6 are omissions, 7 to 25 degrees, 26 to 28 prefixes, 29 the main number and 30 to
    // 48 added notes. The -1 of a degree without texts must be caught before the shift, which is
    // undefined for a negative count.
    if (ranura < 0)
        return textoVacio();
    // A written text wins over the piece. The bit has to be tested before the read, since
    // escritos_ has no table until a first write.
    if ((escritas_ >> ranura) & 1u)
        return escritos_[ranura][idx(l)];
    const Pieza p = piezas_[static_cast<std::size_t>(ranura)];
    if (p == Pieza::Vacia)
        return textoVacio();
    if (l != Longitud::Largo)
        return textoFijo(p, l);
    // Without a set of long texts, as before the first setPiezas, the long form is empty while the
    // other two lengths still resolve.
    return textosLargos_ ? textoLargo(p, *textosLargos_) : textoVacio();
}

// The non-const text accessors lead here, so even reading through them gives the slot its own
// strings. The first access copies all three lengths, so changing one leaves the other two as the
// piece had them.
std::string& TipoAcordeBusqueda::textoEscrito(int ranura, Longitud l) {
    if (ranura < 0) {
        // One string per thread, emptied on each such call: two references obtained here are the
        // same string, and its content lasts only until the next call.
        thread_local std::string deSobra;
        deSobra.clear();
        return deSobra;
    }
    TextosEscritos::Textos& t = escritos_[ranura];
    if (((escritas_ >> ranura) & 1u) == 0) {
        // The slot's bit must still be clear during this loop. Were it set earlier, textoRanura
        // would answer from t itself and the piece's texts would not be copied.
        for (std::size_t k = 0; k < t.size(); ++k)
            t[k] = textoRanura(ranura, static_cast<Longitud>(k));
        // The one is 64 bits wide because slots go up to 48.
        escritas_ |= std::uint64_t{1} << ranura;
    }
    return t[idx(l)];
}

int TipoAcordeBusqueda::notaEsNecesariaEnAcorde(int nota) const {
    // Reflects the last obtenerNotasNecesariasAcorde; before that, and in a stripped copy, each
    // note answers 0.
    return modelo::enRango(nota, 12) ? notasNecesarias_[nota] : 0;
}

// ---- Spelling ----

void TipoAcordeBusqueda::obtenerNotasAcorde(int tonica, const modelo::ListaNombresNotas& notas,
                                            int sostenidoOBemol) {
    // Placement comes first, because the speller below is handed the note and order tables it
    // fills.
    colocarEnTonica(intervalos_, tonica, notasAcorde_, ordenNotas_, notasEnOrden_, numeroNotas_,
                    numeroNotasEnUnaOctavaMasAlta_);
    NotaNatural::deletrear(modelo::ReglaLetra::Acorde, tonica, notas, sostenidoOBemol, notasEnOrden_,
                           numeroNotas_, notasAcorde_, simbolosNotasIntervalos_, nombresNotas_,
                           simbolosNotas_, simbolosNotasPentagrama_, notasNaturales_);
    // A reading shows on the staff exactly the accidentals of its text: no natural signs.
    simbolosNotasPentagrama_ = simbolosNotas_;
}

void TipoAcordeBusqueda::obtenerNotasNecesariasAcorde(int tonica) {
    numeroNotasNecesarias_ = marcarNotasNecesarias(intervalos_, omisiones_, tonica, notasNecesarias_);
}

// Writes one note's entry in the three name lists. A root that is not natural takes its name and
// symbol from the ♭/♯ choice, a natural root takes its plain name, and any other note gets its
// letter from the interval symbol and then the accidental that separates it from that letter.
void TipoAcordeBusqueda::escribirNotaElegida(int tonica, const modelo::ListaNombresNotas& notas, int nota,
                                             int sostenidoOBemol) {
    if (!modelo::enRango(nota, 12) || !modelo::enRango(tonica, 12))
        return;
    // The general speller's rules for one note of a reading (which always holds its root).
    const bool sostenidos = sostenidoOBemol == 1;
    const int i = intervaloSobre(nota, tonica);
    std::string& nombre = nombresNotas_[nota];
    std::string& simbolo = simbolosNotas_[nota];
    if (i == 0 && !NotaNatural::esNotaNatural(nota)) {
        nombre = sostenidos ? notas[nota].nombreNota : notas[nota].nombreNotaAlt;
        simbolo = sostenidos ? notas[nota].simbolo : notas[nota].simbolo_alt;
    } else if (i == 0) {
        nombre = notas[nota].nombreNota;
        // Emptied explicitly, since the entry may still hold an accidental from an earlier
        // spelling.
        simbolo.clear();
    } else {
        // Depends on the interval's symbol being written already; the symbol is found by interval
        // above the root, not by note number.
        const int letra = NotaNatural::obtenerNotaNaturalDeNotaAcorde(nota, simbolosNotasIntervalos_[i],
                                                                      sostenidos ? 1 : 0, tonica, true);
        const int natural = NotaNatural::notaDeLetra(letra);
        nombre = notas[natural].nombreNota;
        // Compares two distances from the root, that of the note and that of its letter's natural
        // note, to choose the accidental.
        simbolo = NotaNatural::obtenberSimboloNota(i, intervaloSobre(natural, tonica));
    }
    simbolosNotasPentagrama_[nota] = simbolo;
}

void TipoAcordeBusqueda::obtenerNotasAcordeSegunPosicionAcorde(int tonica,
                                                               const modelo::ListaNombresNotas& notas,
                                                               const RegistroPosicionAcorde& posicion,
                                                               int sostenidoOBemol) {
    // Bounds the count to the 12 entries the loop may read. Entries of notes not listed keep their
    // earlier text, and a note listed twice just gets the same text again.
    const int n = std::clamp<int>(posicion.numeroNotasTocadas, 0, 12);
    for (int k = 0; k < n; ++k)
        escribirNotaElegida(tonica, notas, posicion.arrayNotasEncontradasOrdenadasDesdeCuerdaMasGrave[k],
                            sostenidoOBemol);
}

void TipoAcordeBusqueda::obtenerNotasAcordeSegunNotasElegidas(int tonica,
                                                              const modelo::ListaNombresNotas& notas,
                                                              const std::array<int, 12>& elegidas, int numero,
                                                              int sostenidoOBemol) {
    const int n = std::clamp(numero, 0, 12);
    for (int k = 0; k < n; ++k)
        escribirNotaElegida(tonica, notas, elegidas[k], sostenidoOBemol);
}

void TipoAcordeBusqueda::obtenerNotasAcordeSegunPosicionAcorde(
    const Notas& tonica, const std::vector<std::shared_ptr<Notas>>& notas,
    const RegistroPosicionAcorde& posicion, int sostenidoOBemol) {
    // Converts the note objects to plain data on each call; for many readings, convert once and
    // use the other overload.
    obtenerNotasAcordeSegunPosicionAcorde(tonica.identificador(), NotaNatural::listaDeNotas(notas), posicion,
                                          sostenidoOBemol);
}

void TipoAcordeBusqueda::obtenerNotasAcordeSegunArpegio(int tonica, const modelo::ListaNombresNotas& notas,
                                                        const std::array<int, 12>& seleccion,
                                                        int sostenidoOBemol) {
    // Here the index is the note and the value a mark: seleccion[4] == 1 spells note 4, just as a
    // 4 among the first entries of elegidas does. Values other than 1 are skipped.
    for (int p = 0; p < 12; ++p)
        if (seleccion[p] == 1)
            escribirNotaElegida(tonica, notas, p, sostenidoOBemol);
}

void TipoAcordeBusqueda::obtenerNotasAcordeSegunArpegio(const Notas& tonica,
                                                        const std::vector<std::shared_ptr<Notas>>& notas,
                                                        const std::array<int, 12>& seleccion,
                                                        int sostenidoOBemol) {
    obtenerNotasAcordeSegunArpegio(tonica.identificador(), NotaNatural::listaDeNotas(notas), seleccion,
                                   sostenidoOBemol);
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

int TipoAcordeBusqueda::obtenerNotaNaturalDeNotaAlt(int nota, const std::string&,
                                                    int seleccionSostenidoOBemol) {
    // Note 0 and notes out of range share the answer 0, so the result alone does not tell them
    // apart.
    if (nota <= 0 || nota >= 12)
        return 0;
    if (NotaNatural::esNotaNatural(nota))
        return NotaNatural::letraInferior(nota);
    // Only a note that is not natural gets this far. A sharp is named from the letter below and a
    // flat from the letter above; a choice other than 1 counts as flat.
    return seleccionSostenidoOBemol == 1 ? NotaNatural::letraInferior(nota)
                                         : NotaNatural::letraSuperior(nota);
}

std::string TipoAcordeBusqueda::obtenberSimboloNota(int intervalo, int intervaloNotaNatural) {
    return NotaNatural::obtenberSimboloNota(intervalo, intervaloNotaNatural);
}

}  // namespace motorAcordes
