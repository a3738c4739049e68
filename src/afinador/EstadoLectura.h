#pragma once

#include <string>

#include "afinador/ColorLectura.h"

namespace afinador {

// What the tuner display shows after the last reading: the screen copies it onto its widgets.
// Texts that come from the string table are given as their keys.
struct EstadoLectura {
    enum class TextoNota {
        Vacio,       // nothing
        Nota,        // nombreNota and octava, in the note colour
        Sugerencia,  // the key claveSugerencia in the hint colour (manual mode, no string chosen)
    };

    bool graficaVisible = true;  // waveform plot
    bool circuloVisible = true;  // needle disc
    ColorLectura fondoCirculo = ColorLectura::transparente();
    ColorLectura bordeExterior;
    ColorLectura colorNota;

    TextoNota textoNota = TextoNota::Vacio;
    std::string nombreNota;
    int octava = 0;
    std::string claveSugerencia;

    std::string textoCents;      // "+3 cents", "-12 cents", ...
    std::string claveDemasiado;  // "demasiado grave", "demasiado agudo" or empty
    bool cuerdaIncorrectaVisible = false;

    // Needle position in cents steps of the full scale (-50..50); 0 draws the disc at the centre.
    int pasoAguja = 0;
    // True once a reading has been accepted since the last reset (the needle has a position).
    bool agujaColocada = false;
};

}  // namespace afinador
