#pragma once

namespace vistas {

// The tuner: told of every string sounded on its fretboard (tap or strum), which plays nothing itself.
class MastilDudavuraAfinadorDelegate {
  public:
    virtual ~MastilDudavuraAfinadorDelegate() = default;
    virtual void cuerdaTocadaEnMastil(int cuerda) = 0;
    virtual void seleccionarCuerda(int cuerda) = 0;
};

}  // namespace vistas
