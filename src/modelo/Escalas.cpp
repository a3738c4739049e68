/*
 * Turns a stored pattern of twelve interval slots into the notes of a scale on a given root, and
 * names them. Loading fills the slot lists; a placement then marks the member pitch classes,
 * counts them and orders them upward from the root, and the spelling step writes letters, names
 * and accidentals over that result. An optional last pass respells the notes by the degree in
 * their interval symbol. Placement state lives in the object and the next placement replaces it,
 * so queries such as the next-note lookup answer for the latest root only.
 */
#include "modelo/Escalas.h"

#include <string>

#include "modelo/Localizador.h"
#include "modelo/Notas.h"
#include "modelo/Rango.h"
#include "modelo/internal/NombresIdioma.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ObjetoSuelto.h"

namespace modelo {

void Escalas::alCargarValores() {
    for (int i = 0; i < 12; ++i) {
        const std::string base = "intervalo" + std::to_string(i);
        intervalos_[i] = static_cast<int>(entero(base).value_or(0));
        simbolosIntervalos_[i] = texto(base + "_simbolo");
        simbolosNotasIntervalos_[i] = texto(base + "_simbolo_nota");
    }
    // Must follow the loop, which has just written the stored text of slot 0 that this call
    // replaces.
    actualizarSimboloTonica();
}

void Escalas::actualizarSimboloTonica() {
    simbolosIntervalos_[0] = localizado("SimboloTonica");
}

// Looks the text up once and writes it into each loaded scale. Objects made by copia() belong to
// no context, so this does not reach them; their holder refreshes them with
// actualizarSimboloTonica().
void Escalas::actualizarSimbolosTonica(const almacen::ContextoObjetos& contexto) {
    const std::string texto = localizado("SimboloTonica");
    for (const auto& objeto : contexto.objetosEntidad("Escalas"))
        if (auto* escala = dynamic_cast<Escalas*>(objeto.get()))
            escala->simbolosIntervalos_[0] = texto;
}

// The placement lists are copied by hand because they are not stored attributes; a new placement
// member has to be added here too, or copies lose it. The interval symbols are copied after the
// values are set, so slot 0 shows the same tonic text as the source.
std::shared_ptr<Escalas> Escalas::copia() const {
    auto c = std::make_shared<Escalas>();
    almacen::prepararObjetoSuelto(*c, entidad(), valores());
    c->simbolosIntervalos_ = simbolosIntervalos_;
    c->numeroNotas_ = numeroNotas_;
    c->notasEscala_ = notasEscala_;
    c->notasEnOrden_ = notasEnOrden_;
    c->notasNaturales_ = notasNaturales_;
    c->nombresNotas_ = nombresNotas_;
    c->simbolosNotas_ = simbolosNotas_;
    c->simbolosNotasPentagrama_ = simbolosNotasPentagrama_;
    return c;
}

int Escalas::esNotaNatural(int nota) {
    return NotaNatural::esNotaNatural(nota);
}

std::string Escalas::obtenberSimboloNota(int intervalo, int intervaloNotaNatural) {
    return NotaNatural::obtenberSimboloNota(intervalo, intervaloNotaNatural);
}

int Escalas::obtenerNotaNaturalDeNota(int nota, const std::string& simboloIntervalo,
                                      int seleccionSostenidoOBemol, int tonica) const {
    return NotaNatural::obtenerNotaNaturalDeNotaEscala(nota, simboloIntervalo, seleccionSostenidoOBemol,
                                                       tonica, notasEscala_, simbolosNotasIntervalos_);
}

void Escalas::obtenerNotasEscala(int tonica, const ListaNombresNotas& notas, int sostenidoOBemol,
                                 bool simbolosDobles) {
    colocar(tonica);
    // The letter rule reads the membership just placed, so spelling comes second.
    NotaNatural::deletrear(ReglaLetra::Escala, tonica, notas, sostenidoOBemol, notasEnOrden_, numeroNotas_,
                           notasEscala_, simbolosNotasIntervalos_, nombresNotas_, simbolosNotas_,
                           simbolosNotasPentagrama_, notasNaturales_);
    if (simbolosDobles)
        deletrearPorGrados(tonica, notas);
}

void Escalas::obtenerNotasEscala(const Notas& tonica, const std::vector<std::shared_ptr<Notas>>& notas,
                                 int sostenidoOBemol, bool simbolosDobles) {
    obtenerNotasEscala(tonica.identificador(), NotaNatural::listaDeNotas(notas), sostenidoOBemol,
                       simbolosDobles);
}

namespace {

// The degree an interval symbol names ("♭3" -> 3, "♯11" -> 11, "♭♭7" -> 7); 0 when it names none.
int gradoDeSimbolo(const std::string& simbolo) {
    // Skips everything up to the first digit, which passes over the multi-byte accidental signs
    // without decoding them.
    std::size_t i = 0;
    while (i < simbolo.size() && (simbolo[i] < '0' || simbolo[i] > '9'))
        ++i;
    int grado = 0;
    // The bound on grado stops reading once the value reaches 100, so a long run of digits cannot
    // overflow the int.
    for (; i < simbolo.size() && simbolo[i] >= '0' && simbolo[i] <= '9' && grado < 100; ++i)
        grado = grado * 10 + (simbolo[i] - '0');
    return grado;
}

// The signs that move a letter's natural by `d` semitones; empty when it takes more than two.
std::string signos(int d) {
    switch (d) {
        case -2:
            return std::string(NotaNatural::kDobleBemol);
        case -1:
            return std::string(NotaNatural::kBemol);
        case 1:
            return std::string(NotaNatural::kSostenido);
        case 2:
            return std::string(NotaNatural::kSostenido) + std::string(NotaNatural::kSostenido);
        default:
            return {};
    }
}

}  // namespace

// Runs after the plain spelling and overwrites it note by note; each `continue` in the first loop
// leaves a note as the plain rule spelled it. It starts at k = 1 because entry 0 is the root,
// whose letter all the others are counted from.
void Escalas::deletrearPorGrados(int tonica, const ListaNombresNotas& notas) {
    if (!enRango(tonica, 12) || numeroNotas_ < 1)
        return;
    // The root keeps the letter the plain spelling gave it (its own, or the one the flag chose).
    const int letraTonica = notasNaturales_[tonica];
    for (int k = 1; k < numeroNotas_; ++k) {
        const int h = notasEnOrden_[k];
        if (!enRango(h, 12))
            continue;
        const int i = NotaNatural::intervalo(h, tonica);
        const int grado = gradoDeSimbolo(simbolosIntervalos_[i]);
        if (grado < 1)
            continue;
        // Degrees count the root as 1, hence the - 1, and the modulo folds compound degrees: with
        // root letter 0, degree 9 gives letter 1, just as degree 2 does.
        const int letra = (letraTonica + grado - 1) % 7;
        const int m = NotaNatural::notaDeLetra(letra);
        // Adding 18 keeps the dividend positive and centres the result on zero. For "♭3" on root
        // 0, h = 3 and m = 4 give 17 % 12 - 6 = -1, one flat. Across the octave, h = 11 and m = 0
        // give 29 % 12 - 6 = -1 as well, not 11 sharps.
        const int d = (h - m + 18) % 12 - 6;  // -6..5: the short way from the letter's natural
        if (d < -2 || d > 2)
            continue;
        notasNaturales_[h] = letra;
        nombresNotas_[h] = notas[m].nombreNota;
        simbolosNotas_[h] = signos(d);
    }
    // On a staff a plain note right after a signed one of its own letter needs the natural sign.
    for (int k = 1; k < numeroNotas_; ++k) {
        // Every member after the root is revisited, including those that kept the plain spelling,
        // since the note before may have changed letter or sign. With pitch class 10 spelled as
        // flatted letter 6 and 11 as plain letter 6, the 11 gets the natural sign.
        const int h = notasEnOrden_[k], antes = notasEnOrden_[k - 1];
        if (!enRango(h, 12) || !enRango(antes, 12))
            continue;
        const bool becuadro = notasNaturales_[h] == notasNaturales_[antes] && simbolosNotas_[h].empty() &&
                              !simbolosNotas_[antes].empty();
        simbolosNotasPentagrama_[h] = becuadro ? std::string(NotaNatural::kBecuadro) : simbolosNotas_[h];
    }
}

// Rebuilds membership first and the order from it. Entries of notasEnOrden_ from numeroNotas_
// onward keep values of earlier placements, so readers must stop at the count.
void Escalas::colocar(int tonica) {
    numeroNotas_ = 0;
    if (!enRango(tonica, 12)) {
        notasEscala_.fill(0);
        return;
    }
    for (int p = 0; p < 12; ++p) {
        // A stored value other than 0 or 1 counts as present, so the count and the order agree.
        notasEscala_[p] = intervalos_[NotaNatural::intervalo(p, tonica)] != 0 ? 1 : 0;
        numeroNotas_ += notasEscala_[p];
    }
    int k = 0;
    for (int paso = 0; paso < 12; ++paso) {
        // Walking from the root instead of from 0 puts the root in entry 0: root 7 with slots 0, 4
        // and 7 present gives the order 7, 11, 2.
        const int p = (tonica + paso) % 12;
        if (notasEscala_[p] == 1)
            notasEnOrden_[k++] = p;
    }
}

int Escalas::notaExisteEnEscala(int nota) const {
    return enRango(nota, 12) ? notasEscala_[nota] : 0;
}

int Escalas::obtenerIntervaloDeNota(int nota, int tonica) const {
    return NotaNatural::intervalo(nota, tonica);
}

int Escalas::obtenerSiguienteNotaEnOrdenALaRecibida(int nota) const {
    for (int k = 0; k < numeroNotas_; ++k)
        if (notasEnOrden_[k] == nota)
            return k + 1 < numeroNotas_ ? notasEnOrden_[k + 1] : notasEnOrden_[0];
    return numeroNotas_ > 0 ? notasEnOrden_[0] : -1;
}

void Escalas::setNumeroNotas(int numero) {
    // Only the members placed so far are valid order entries.
    int miembros = 0;
    for (int v : notasEscala_)
        miembros += v;
    // Lowering the count shortens walks over the order list but leaves notasEscala_ as it is, so
    // notaExisteEnEscala still answers 1 for the notes cut off. The next placement sets the full
    // count again.
    numeroNotas_ = numero < 0 ? 0 : (numero > miembros ? miembros : numero);
}

std::string Escalas::nombreEscala() const {
    return nombreEnIdiomaNombres(*this);
}

std::string Escalas::nombreEscalaAlt() const {
    return nombreEnIdiomaNombres(*this, "_alt");
}

std::string Escalas::nombreEscalaEnIdioma(const std::string& codigo) const {
    return nombreEnIdioma(*this, codigo);
}

std::string Escalas::nombreEscalaAltEnIdioma(const std::string& codigo) const {
    return nombreEnIdioma(*this, codigo, "_alt");
}

}  // namespace modelo
