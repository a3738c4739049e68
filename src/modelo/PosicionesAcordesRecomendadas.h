#pragma once

#include <array>
#include <string>

#include "plataforma/almacen/ObjetoAlmacenado.h"
#include "plataforma/almacen/RegistroClases.h"

namespace modelo {

// One stored recommended voicing: for each string (index 0 the highest) the interval in semitones
// above the chord's root that it sounds, or -1 when the string is not played. Being root-independent,
// a row is a chord shape that the chord engine moves to any root.
class PosicionesAcordesRecomendadas : public almacen::ObjetoAlmacenado {
  public:
    int identificador() const;
    const std::string& id_acorde() const { return texto("id_acorde"); }
    const std::string& id_afinacion() const { return texto("id_afinacion"); }
    // "1" marks a basic voicing.
    const std::string& tipo() const { return texto("tipo"); }

    // Slot i = intervalo_cuerda(i+1) for strings 1..7. An absent number, or one outside 0..11, reads
    // as -1: a string that is not played, never the root by accident.
    const std::array<int, 7>& getArrayIntervalosEnCuerdas() const { return intervalosEnCuerdas_; }

  protected:
    void alCargarValores() override;

  private:
    std::array<int, 7> intervalosEnCuerdas_{-1, -1, -1, -1, -1, -1, -1};
};

inline const bool registradaPosicionesAcordesRecomendadas =
    almacen::registrarClase<PosicionesAcordesRecomendadas>("PosicionesAcordesRecomendadas");

}  // namespace modelo
