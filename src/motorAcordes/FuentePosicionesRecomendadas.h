#pragma once

#include <array>
#include <string>
#include <vector>

namespace motorAcordes {

// One stored recommended voicing as the chord engine reads it: per string (index 0 the highest)
// the interval above the chord's root, -1 for a string not played.
struct FilaPosicionRecomendada {
    int identificador = 0;
    std::string tipo;  // "1" marks a basic voicing
    // Strings the row was written for; -1 when the store does not say. Strings at or beyond it
    // are not played, so a row written for six strings never sounds the root on a seventh.
    int numeroCuerdas = -1;
    std::array<int, 7> intervalos{-1, -1, -1, -1, -1, -1, -1};
};

// Where the chord engine finds stored voicings: the rows of one chord type for either of two
// tuning keys, sorted by identificador then tipo. A fetch that fails answers false.
class FuentePosicionesRecomendadas {
  public:
    virtual ~FuentePosicionesRecomendadas() = default;
    virtual bool obtenerPosiciones(const std::string& idAcorde, const std::string& idAfinacion,
                                   const std::string& idAfinacionAlternativa,
                                   std::vector<FilaPosicionRecomendada>& filas) = 0;
};

}  // namespace motorAcordes
