#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "modelo/NotaNatural.h"
#include "plataforma/almacen/ObjetoAlmacenado.h"
#include "plataforma/almacen/RegistroClases.h"

namespace almacen {
class ContextoObjetos;
}  // namespace almacen

namespace modelo {

class Notas;

// A scale type of the base store: twelve present/absent interval slots with their symbols and the
// accidental each symbol gives its note. Placed on a root it works out its notes ascending from the
// root and spells them. The object is shared by every reader through the context and keeps only its
// last placement, so a reader places it on its own root and flag right before reading the results;
// a reader that shows the scale holds its own copy().
class Escalas : public almacen::ObjetoAlmacenado {
  public:
    using Enteros12 = EnterosNotas;
    using Textos12 = TextosNotas;

    // Places the scale on the root pitch class `tonica` and spells it with the texts of the twelve
    // notes (entry i = pitch class i); sostenidoOBemol 1 prefers sharps, 0 flats. A root outside
    // 0..11 leaves an empty placement.
    //
    // simbolosDobles (the user's "show ♭♭ ♯♯ notes" setting) names every note but the root by the
    // degree its interval symbol gives it ("♭3" on the third letter above the root's), with one or two
    // flats or sharps as the distance asks: C♭, E♯, B♭♭, F♯♯. Without it naturals keep their own
    // letter and no note takes two signs. A note whose symbol names no degree, or whose degree would
    // need more than two signs, keeps the plain spelling.
    void obtenerNotasEscala(int tonica, const ListaNombresNotas& notas, int sostenidoOBemol,
                            bool simbolosDobles = false);
    // The same with the stored root and the twelve stored notes (names in the current note language).
    void obtenerNotasEscala(const Notas& tonica, const std::vector<std::shared_ptr<Notas>>& notas,
                            int sostenidoOBemol, bool simbolosDobles = false);

    // A loose object (no context, no row) with this row's values, its tonic symbol and its
    // placement, which no other reader holds.
    std::shared_ptr<Escalas> copia() const;

    // The object's own lists (not copies): a holder sees later placements.
    const Enteros12& getArrayNotasEscala() const { return notasEscala_; }
    const Enteros12& getArrayNotasEnOrdenEscala() const { return notasEnOrden_; }
    const Enteros12& getArrayNotasNaturalesDeNotasEnTipoDeEscala() const { return notasNaturales_; }

    // 1 when the pitch class belongs to the last placement; 0 otherwise (and outside 0..11).
    int notaExisteEnEscala(int nota) const;
    // (nota - tonica + 12) mod 12 with no case for -1: note -1 over root 0 gives 11. Callers pass
    // scale members only; the result is always 0..11, so it is a safe index.
    int obtenerIntervaloDeNota(int nota, int tonica) const;
    // The member after `nota` in ascending order, the root after the last one. A pitch class outside
    // the scale gives the root (or -1 when nothing is placed).
    int obtenerSiguienteNotaEnOrdenALaRecibida(int nota) const;

    int numeroNotas() const { return numeroNotas_; }
    // Kept within 0 and the members placed, so no reader walks past the order list.
    void setNumeroNotas(int numero);

    // Names in the chord/scale name language; origen is a string-table key (may be empty).
    std::string nombreEscala() const;
    std::string nombreEscalaAlt() const;
    // The same for a given language code ("en", "zh-Hans", ...); a code outside the nine reads `en`.
    std::string nombreEscalaEnIdioma(const std::string& codigo) const;
    std::string nombreEscalaAltEnIdioma(const std::string& codigo) const;
    const std::string& origen() const { return texto("origen"); }

    // Derived at load, indexed by slot. Slot 0's symbol is the "SimboloTonica" text of the interface
    // language active at load; actualizarSimboloTonica() refreshes it after a language change.
    const Enteros12& arrayIntervalosEnTipoDeEscala() const { return intervalos_; }
    const Textos12& arraySimbolosIntervalosEnTipoDeEscala() const { return simbolosIntervalos_; }
    const Textos12& arraySimbolosNotasIntervalosEnTipoDeEscala() const { return simbolosNotasIntervalos_; }
    void actualizarSimboloTonica();
    // The same for every scale type loaded in the context: one call after the interface language
    // changes.
    static void actualizarSimbolosTonica(const almacen::ContextoObjetos& contexto);

    // Spelled by the last placement, indexed by pitch class; empty outside the scale.
    const Textos12& arrayNombresNotasEnTipoDeEscalaSegunSeleccion() const { return nombresNotas_; }
    const Textos12& arraySimbolosNotasEnTipoDeEscalaSegunSeleccion() const { return simbolosNotas_; }
    // As above for the staff, where a natural right after its own flatted letter gets "♮".
    const Textos12& arraySimbolosNotasEnTipoDeEscalaSegunSeleccionParaPentagrama() const {
        return simbolosNotasPentagrama_;
    }

    // Spelling rules. esNotaNatural: 1 for the seven natural pitch classes, 0 otherwise.
    static int esNotaNatural(int nota);
    // Accidental of a note at `intervalo` whose letter's natural lies at `intervaloNotaNatural`.
    static std::string obtenberSimboloNota(int intervalo, int intervaloNotaNatural);
    // Letter index (0 = C .. 6 = B) for `nota` by the scale letter rule, which reads the membership
    // of the current placement. A natural gives its own letter; 0 and values outside 1..11 give 0.
    int obtenerNotaNaturalDeNota(int nota, const std::string& simboloIntervalo, int seleccionSostenidoOBemol,
                                 int tonica) const;

  protected:
    void alCargarValores() override;

  private:
    void colocar(int tonica);
    void deletrearPorGrados(int tonica, const ListaNombresNotas& notas);

    Enteros12 intervalos_{};
    Textos12 simbolosIntervalos_;
    Textos12 simbolosNotasIntervalos_;

    int numeroNotas_ = 0;
    Enteros12 notasEscala_{};
    Enteros12 notasEnOrden_{};
    Enteros12 notasNaturales_{};
    Textos12 nombresNotas_;
    Textos12 simbolosNotas_;
    Textos12 simbolosNotasPentagrama_;
};

inline const bool registradaEscalas = almacen::registrarClase<Escalas>("Escalas");

}  // namespace modelo
