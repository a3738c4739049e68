/*
 * Turns a stored chord row into twelve-slot arrays and, on request, places those slots on a root
 * and spells the resulting notes. Loading fills the interval, optional and symbol arrays that the
 * later calls read. Placement and spelling results stay in the object, so the getters return those
 * of the last root asked for. The required notes come straight from the slots and do not depend on
 * a previous placement.
 */
#include "modelo/Acordes.h"

#include <algorithm>

#include "modelo/Localizador.h"
#include "modelo/Rango.h"
#include "modelo/SeleccionIdiomas.h"
#include "modelo/internal/NombresIdioma.h"
#include "plataforma/almacen/ObjetoSuelto.h"

namespace modelo {

namespace {

const std::string& textoVacio() {
    // The symbol getters return references, so an invalid index needs an empty string that
    // outlives the call.
    static const std::string vacio;
    return vacio;
}

}  // namespace

void Acordes::alCargarValores() {
    for (int i = 0; i < 12; ++i) {
        const std::string base = "intervalo" + std::to_string(i);
        // Only 0, 1 and 2 mean something; anything else is read as the nearest of them, so the
        // counts and the order always agree with the membership.
        intervalos_[i] = static_cast<int>(std::clamp<std::int64_t>(entero(base).value_or(0), 0, 2));
        // Any non-zero number counts as optional and is stored as 1.
        opcionales_[i] = entero("intervalo_es_opcional" + std::to_string(i)).value_or(0) != 0 ? 1 : 0;
        simbolosAlmacenados_[i] = texto(base + "_simbolo");
        simbolosIntervalos_[i] = simbolosAlmacenados_[i];
        simbolosNotasIntervalos_[i] = texto(base + "_simbolo_nota");
    }
    // Runs after the loop, which has just put the stored symbol in slot 0 of the displayed list;
    // earlier, the localized text would be overwritten.
    actualizarSimboloFundamental();
}

void Acordes::actualizarSimboloFundamental() {
    simbolosIntervalos_[0] = localizado("SimboloFundamental");
}

void Acordes::actualizarSimboloFundamental(const std::string& texto) {
    simbolosIntervalos_[0] = texto;
}

void Acordes::actualizarSimbolosFundamentales(const almacen::ContextoObjetos& contexto) {
    // Looked up once and handed to each chord, instead of once per chord.
    const std::string texto = localizado("SimboloFundamental");
    for (const auto& objeto : contexto.objetosEntidad("Acordes"))
        if (auto* acorde = dynamic_cast<Acordes*>(objeto.get()))
            acorde->actualizarSimboloFundamental(texto);
}

std::shared_ptr<InterfazTipoAcorde> Acordes::copia() const {
    return copiaAcorde();
}

std::shared_ptr<Acordes> Acordes::copiaAcorde() const {
    auto c = std::make_shared<Acordes>();
    // The slot arrays are not copied by hand below, since they derive from the stored values
    // passed here.
    almacen::prepararObjetoSuelto(*c, entidad(), valores());
    // Assigned after the values are in place, so the copy keeps this object's root symbol, even
    // one set through the overload that takes a text.
    c->simbolosIntervalos_ = simbolosIntervalos_;
    c->numeroNotas_ = numeroNotas_;
    c->numeroNotasEnUnaOctavaMasAlta_ = numeroNotasEnUnaOctavaMasAlta_;
    c->numeroNotasNecesarias_ = numeroNotasNecesarias_;
    c->notasAcorde_ = notasAcorde_;
    c->ordenNotas_ = ordenNotas_;
    c->notasEnOrden_ = notasEnOrden_;
    c->notasNaturales_ = notasNaturales_;
    c->notasNecesarias_ = notasNecesarias_;
    c->nombresNotas_ = nombresNotas_;
    c->simbolosNotas_ = simbolosNotas_;
    c->simbolosNotasPentagrama_ = simbolosNotasPentagrama_;
    return c;
}

int Acordes::identificador() const {
    return static_cast<int>(entero("identificador").value_or(-1));
}

int Acordes::categoria() const {
    return static_cast<int>(entero("categoria").value_or(0));
}

int Acordes::basico() const {
    return static_cast<int>(entero("basico").value_or(0));
}

// An index outside 0..11 reads as an absent interval.
int Acordes::intervalo(int i) const {
    return enRango(i, 12) ? intervalos_[i] : 0;
}

int Acordes::intervalo_es_opcional(int i) const {
    return enRango(i, 12) ? opcionales_[i] : 0;
}

// Gives the symbol as stored, so slot 0 can differ here from the localized one in
// arraySimbolosIntervalosEnTipoDeAcorde.
const std::string& Acordes::intervalo_simbolo(int i) const {
    return enRango(i, 12) ? simbolosAlmacenados_[i] : textoVacio();
}

const std::string& Acordes::intervalo_simbolo_nota(int i) const {
    return enRango(i, 12) ? simbolosNotasIntervalos_[i] : textoVacio();
}

std::string Acordes::nombreAcorde() const {
    return nombreAcordeEnIdioma(seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado);
}

const std::string& Acordes::nombreAcordeEnIdioma(const std::string& codigo) const {
    return texto(columnaIdioma(codigo));
}

// Changes only the count, not the note arrays: 15 becomes 12 and -3 becomes 0. The next
// obtenerNotasAcorde works the count out again.
void Acordes::setNumeroNotas(int numero) {
    numeroNotas_ = std::clamp(numero, 0, 12);
}

void Acordes::setNumeroNotasNecesarias(int numero) {
    numeroNotasNecesarias_ = std::clamp(numero, 0, 12);
}

int Acordes::esNotaNatural(int nota) {
    return NotaNatural::esNotaNatural(nota);
}

std::string Acordes::obtenberSimboloNota(int intervalo, int intervaloNotaNatural) {
    return NotaNatural::obtenberSimboloNota(intervalo, intervaloNotaNatural);
}

int Acordes::obtenerNotaNaturalDeNota(int nota, const std::string& simboloIntervalo,
                                      int seleccionSostenidoOBemol, int tonica) const {
    return NotaNatural::obtenerNotaNaturalDeNotaAcorde(nota, simboloIntervalo, seleccionSostenidoOBemol,
                                                       tonica, intervalos_[0] != 0);
}

void Acordes::obtenerNotasAcorde(int tonica, const ListaNombresNotas& notas, int sostenidoOBemol) {
    // Must come before the spelling, which reads the ordered notes and the count written here.
    // With slots 0, 4 and 7 at 1, slot 2 at 2 and root 2, the order is 2, 6, 9 and then 4.
    colocarEnTonica(intervalos_, tonica, notasAcorde_, ordenNotas_, notasEnOrden_, numeroNotas_,
                    numeroNotasEnUnaOctavaMasAlta_);
    NotaNatural::deletrear(ReglaLetra::Acorde, tonica, notas, sostenidoOBemol, notasEnOrden_, numeroNotas_,
                           notasAcorde_, simbolosNotasIntervalos_, nombresNotas_, simbolosNotas_,
                           simbolosNotasPentagrama_, notasNaturales_);
}

void Acordes::obtenerNotasNecesariasAcorde(int tonica) {
    // Replaces any count given to setNumeroNotasNecesarias, so the count and the marked notes
    // agree again.
    numeroNotasNecesarias_ = marcarNotasNecesarias(intervalos_, opcionales_, tonica, notasNecesarias_);
}

}  // namespace modelo
