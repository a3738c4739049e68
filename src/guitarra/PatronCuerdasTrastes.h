#pragma once

#include <array>
#include <cstdint>

#include "modelo/Rango.h"

namespace guitarra {

// A grid of 7 strings by 26 frets (0 to 25) holding, per cell, -1 or the pitch class (0-11)
// sounding there. It carries the notes of a scale or an arpeggio, or one position of them, to
// the fretboard, the position boxes and pattern playback. Rows of strings the instrument lacks
// hold -1. A missing pattern is a null pointer.
struct PatronCuerdasTrastes {
    static constexpr int kCuerdas = 7;
    static constexpr int kTrastes = 26;

    std::array<std::array<std::int8_t, kTrastes>, kCuerdas> celda;

    static PatronCuerdasTrastes vacio() {
        PatronCuerdasTrastes p;
        for (auto& fila : p.celda)
            fila.fill(-1);
        return p;
    }

    // The pitch class at (string, fret), or -1 for an empty cell. Readers go through here so a
    // cell outside the grid or holding anything but -1..11 reads as "no note", never as an index.
    int nota(int cuerda, int traste) const {
        if (!modelo::enRango(cuerda, kCuerdas) || !modelo::enRango(traste, kTrastes))
            return -1;
        const int v = celda[cuerda][traste];
        return modelo::enRango(v, 12) ? v : -1;
    }

    // Writes one cell; positions outside the grid are ignored, values outside 0..11 clear the cell.
    void fijar(int cuerda, int traste, int nota) {
        if (!modelo::enRango(cuerda, kCuerdas) || !modelo::enRango(traste, kTrastes))
            return;
        celda[cuerda][traste] = static_cast<std::int8_t>(modelo::enRango(nota, 12) ? nota : -1);
    }

    bool estaVacio() const {
        for (int c = 0; c < kCuerdas; ++c)
            for (int t = 0; t < kTrastes; ++t)
                if (nota(c, t) != -1)
                    return false;
        return true;
    }

    friend bool operator==(const PatronCuerdasTrastes&, const PatronCuerdasTrastes&) = default;
};

}  // namespace guitarra
