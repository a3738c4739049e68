#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "guitarra/RegistroPosicionAcorde.h"
#include "modelo/NotaNatural.h"
#include "motorAcordes/nombrado/GeneracionRecursivaTipoAcordeBusqueda.h"
#include "motorAcordes/nombrado/TipoAcordeBusqueda.h"

namespace guitarra {
class Dudavura;
}  // namespace guitarra

namespace motorAcordes {

class MotorAcordes;

// What a screen shows once a search has run.
enum class EstadoBusqueda : std::uint8_t {
    // Nothing chosen: clear button hidden, title kClaveBusqueda…, hints shown, fretboard cleared,
    // empty table.
    SinNotas,
    // Notes but no reading could be made: the empty table is reloaded, the header kept.
    SinLecturas,
    // Row 0 is selected: clear button shown, title kClaveResultado…, hints hidden.
    ConResultados,
};

// The chord-type search of the chords screen (frets tapped per string) and of the arpeggios screen
// (pitch classes tapped): every distinct note is tried as the root, seeded as one or more chord
// families, named (GeneracionRecursivaTipoAcordeBusqueda), ranked by five keys and pruned against
// the best reading. The screen owns one, calls it on each tap and draws from its fields; each call
// replaces the previous results. Plain C++, main thread.
class BusquedaTiposAcorde {
  public:
    using Enteros12 = std::array<int, 12>;
    // The position check run on the search record; true when the fingering is playable.
    using VerificadorPosicion =
        std::function<bool(guitarra::RegistroPosicionAcorde& registro, int trasteInicio)>;

    static constexpr const char* kClaveBusquedaAcordes = "Busqueda de Acordes";
    static constexpr const char* kClaveResultadoBusquedaAcordes = "Resultado de la Busqueda de Acordes";
    static constexpr const char* kClaveBusquedaArpegios = "Busqueda de Arpegios";
    static constexpr const char* kClaveResultadoBusquedaArpegios = "Resultado de la Busqueda de Arpegios";

    BusquedaTiposAcorde();

    // Chords screen. `trastes` holds the fret per string (0 = highest), -1 for an unused string;
    // strings the instrument lacks and frets outside 0..24 count as unused. Rebuilds the search
    // record, runs `verificarPosicion` on it (no check, or a rejected fingering, leaves no fingers or
    // barres in it) and names the notes. The long texts come from the interface language.
    EstadoBusqueda buscarTiposDeAcordeParaPosibles(const std::int32_t (&trastes)[7],
                                                   const guitarra::Dudavura& guitarra,
                                                   const modelo::ListaNombresNotas& notas,
                                                   const VerificadorPosicion& verificarPosicion);
    // The naming part of the fretted search: `numero` distinct notes, bass first (repeats and values
    // outside 0..11 are skipped), become the record's found notes and are named, ranked and pruned.
    EstadoBusqueda buscarTiposDeAcordeParaNotas(const Enteros12& notasDesdeElBajo, int numero,
                                                const modelo::ListaNombresNotas& notas);
    // The same with the chord engine's instrument, note texts and position check.
    EstadoBusqueda buscarTiposDeAcordeParaPosibles(const std::int32_t (&trastes)[7], MotorAcordes& motor);

    // Arpeggios screen. `seleccion` holds 12 entries by pitch class, 1 = selected (any other value
    // is not); the twelve values are copied.
    EstadoBusqueda buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(
        const std::int32_t (&seleccion)[12], const modelo::ListaNombresNotas& notas);

    // Spells every result's chosen notes again with the current `sostenidoOBemol` (after the user
    // changed it), as the search itself would have.
    void deletrearResultados(const modelo::ListaNombresNotas& notas);

    // Makes row `fila` the selected reading; the chords search also copies its root into the search
    // record. A row outside the list changes nothing (false).
    bool seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(int fila);

    // The screen's ♭/♯ choice (1 sharps, 0 flats), set before a search: the results spell their
    // notes as the general speller will once one is taken over.
    int sostenidoOBemol = 1;

    // ---- The screens' search state ----
    int contadorCuerdasUsadasParaModoBusquedaAcorde = 0;
    guitarra::RegistroPosicionAcorde posicionAcordeEnModoBusqueda{};  // tonica -1 until a row is selected
    ListaTiposAcordeBusqueda arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    int contadorTiposAcordeEncontradosEnBusqueda = 0;
    std::shared_ptr<TipoAcordeBusqueda> tipoAcordeSeleccionadoEnModoBusqueda;
    Enteros12 arrayNotasSeleccionadasEnModoBusquedaArpegio{};
    int contadorNotasSeleccionadasParaModoBusquedaArpegio = 0;

    // ---- Shared steps, public for the tests ----
    // Seeds of one root, in order; `nombrar` receives each new seed.
    static void sembrar(const Enteros12& f, int numeroNotas, int tonica,
                        const std::function<void(std::shared_ptr<TipoAcordeBusqueda>)>& nombrar);
    // The five ranking keys, ascending; equal readings keep their generation order.
    static void ordenar(ListaTiposAcordeBusqueda& lista);
    // Drops the readings that the best one (row 0) makes implausible.
    static void podar(ListaTiposAcordeBusqueda& lista, VarianteBusqueda variante);

  private:
    // Moves the shown results aside for the next search to refill, and empties the list.
    void apartarResultados();

    VarianteBusqueda variante_ = VarianteBusqueda::Acordes;
    // Earlier results, kept for the next search to refill once nothing else holds them.
    ListaTiposAcordeBusqueda reserva_;
};

}  // namespace motorAcordes
