#pragma once

#include <array>

namespace vistas {

// The chords and arpeggios screens: told after each search tap on the fretboard. They may keep the
// pointer: the arrays live as long as the program.
class BusquedaTiposAcordeDelegate {
  public:
    virtual ~BusquedaTiposAcordeDelegate() = default;
    // The fret chosen per string, -1 for a string not used.
    virtual void buscarTiposDeAcordeParaPosibles(const std::array<int, 7>* trastes) = 0;
    // Per pitch class 1 = selected.
    virtual void buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(const std::array<int, 12>* notas) = 0;
};

}  // namespace vistas
