#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "modelo/NotaNatural.h"

namespace modelo {

class Notas;

// The read interface of a chord type, answered alike by a stored chord type (Acordes) and by a
// chord-search result, so screens, staves, diagrams and the fretboard take either.
//
// Placement state belongs to the object and is replaced by the next placement: a reader places the
// type on its own root and sharp/flat flag right before reading the results. Pitch classes are 0..11
// (C = 0); lists indexed by pitch class or by interval have twelve entries. Every indexed read is
// bounds-checked: an index outside 0..11 answers 0 (or an empty text), never reads past a list.
class InterfazTipoAcorde {
  public:
    using Enteros12 = std::array<int, 12>;
    using Textos12 = std::array<std::string, 12>;

    virtual ~InterfazTipoAcorde() = default;

    // Attributes of the type. `intervalo(i)` is the slot value of interval i (0 absent, 1 present,
    // 2 present an octave higher), `intervalo_es_opcional(i)` 1 where a voicing may leave it out,
    // `intervalo_simbolo(i)` its symbol and `intervalo_simbolo_nota(i)` the accidental it gives its note.
    virtual int identificador() const = 0;
    virtual const std::string& id_acorde() const = 0;
    virtual int intervalo(int i) const = 0;
    virtual int intervalo_es_opcional(int i) const = 0;
    virtual const std::string& intervalo_simbolo(int i) const = 0;
    virtual const std::string& intervalo_simbolo_nota(int i) const = 0;
    virtual const std::string& simbolo_corto_principal() const = 0;
    virtual const std::string& simbolo_largo_principal() const = 0;

    // Lists indexed by interval: slot values, omission flags, interval symbols (entry 0 the text of
    // "SimboloFundamental") and note accidentals.
    virtual const Enteros12& arrayIntervalosEnTipoDeAcorde() const = 0;
    virtual const Enteros12& arrayIntervalosOmisionAceptadaEnTipoDeAcorde() const = 0;
    virtual const Textos12& arraySimbolosIntervalosEnTipoDeAcorde() const = 0;
    virtual const Textos12& arraySimbolosNotasIntervalosEnTipoDeAcorde() const = 0;

    // Spelled by the last placement, indexed by pitch class; empty outside the chord.
    virtual const Textos12& arrayNombresNotasEnTipoDeAcordeSegunSeleccion() const = 0;
    virtual const Textos12& arraySimbolosNotasEnTipoDeAcordeSegunSeleccion() const = 0;
    virtual const Textos12& arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama() const = 0;

    virtual std::string nombreAcorde() const = 0;
    virtual int numeroNotas() const = 0;
    virtual int numeroNotasNecesarias() const = 0;

    // An object of its own with the same type and the same last placement, which no other reader
    // holds: a screen shows its own copy and spells it on its own tonic, so a stored row that
    // another screen spells elsewhere never changes what this one shows.
    virtual std::shared_ptr<InterfazTipoAcorde> copia() const = 0;

    // Places the type on root `tonica` and spells it with the twelve notes' texts; sostenidoOBemol
    // 1 prefers sharps, 0 flats. A root outside 0..11 leaves an empty placement.
    virtual void obtenerNotasAcorde(int tonica, const ListaNombresNotas& notas, int sostenidoOBemol) = 0;
    // The same with the stored notes: the root's Notas and the twelve Notas in pitch-class order.
    void obtenerNotasAcorde(const Notas& tonica, const std::vector<std::shared_ptr<Notas>>& notas,
                            int sostenidoOBemol);
    // Marks the pitch classes that must sound on root `tonica` (present and not optional).
    virtual void obtenerNotasNecesariasAcorde(int tonica) = 0;
    void obtenerNotasNecesariasAcorde(const Notas& tonica);

    // The object's own lists (not copies), valid while the object lives: a holder sees later
    // placements. Indexed by pitch class, except the order list (position - 1).
    virtual const Enteros12& getArrayNotasAcorde() const = 0;
    virtual const Enteros12& getArrayOrdenNotasAcorde() const = 0;
    virtual const Enteros12& getArrayNotasEnOrdenAcorde() const = 0;
    virtual const Enteros12& getArrayNotasNaturalesDeNotasEnTipoDeAcorde() const = 0;
    virtual const Enteros12& getArrayNotasNecesariasAcorde() const = 0;

    // Slot value of the pitch class in the last placement (0, 1 or 2).
    int notaExisteEnAcorde(int nota) const;
    // 1-based place of the pitch class in chord order (meaningful for members).
    int obtenerPosicionOrdenNotaEnAcorde(int nota) const;
    // The member after `nota` in chord order, the first after the last. Callers pass members; for a
    // pitch class outside the chord the first member is returned, and -1 when nothing is placed.
    int obtenerSiguienteNotaEnOrdenALaRecibida(int nota) const;

    // (nota - tonica) mod 12 and (intervalo + tonica) mod 12, always 0..11; -1 stays -1.
    static int obtenerIntervaloDeNota(int nota, int tonica);
    static int obtenerNotaDeIntervalo(int intervalo, int tonica);

  protected:
    // The placement both sides make, from slot values by interval on root `tonica`: membership by
    // pitch class (only 1 and 2 place a note), the counts, and the chord order (value-1 members
    // upward from the root, then value-2 members upward from the root; positions 1-based).
    // A root outside 0..11 places nothing. Order entries of non-members are left as they were.
    static void colocarEnTonica(const Enteros12& intervalos, int tonica, Enteros12& notasAcorde,
                                Enteros12& ordenNotas, Enteros12& notasEnOrden, int& numeroNotas,
                                int& numeroNotasEnUnaOctavaMasAlta);
    // 1 for each pitch class whose slot is present and not optional; returns how many.
    static int marcarNotasNecesarias(const Enteros12& intervalos, const Enteros12& opcionales, int tonica,
                                     Enteros12& necesarias);
};

}  // namespace modelo
