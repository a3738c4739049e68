#pragma once

#include <vector>

#include "arpegios/NotasArpegio.h"
#include "escalas/Mastil.h"
#include "guitarra/PatronCuerdasTrastes.h"

namespace arpegios {

using escalas::Mastil;
using guitarra::PatronCuerdasTrastes;

// Every chord tone on the neck and the arpeggio positions, in start-fret order.
struct PosicionesArpegio {
    PatronCuerdasTrastes completo = PatronCuerdasTrastes::vacio();
    std::vector<PatronCuerdasTrastes> posiciones;
};

// The arpeggio positions of `acorde` on `mastil`. From each start fret (capo..25) one greedy walk
// climbs from the lowest string to the highest, one chord tone at a time in chord order, two notes
// per string (three for chords of five tones or more), never undoing a choice. On the top string the
// walk keeps its position, lets it replace the last kept one when they differ by one note and the new
// one is easier to play, or drops it; neighbouring equal positions are then removed. Nothing is placed
// below the capo or above fret 24. Same inputs, same list.
PosicionesArpegio generarPosicionesArpegios(const Mastil& mastil, const NotasArpegio& acorde);

// Cells (strings below the count, frets capo..24) occupied in `a` and empty in `b`.
int diferenciaEnNumeroNotas(const PatronCuerdasTrastes& a, const PatronCuerdasTrastes& b,
                            const Mastil& mastil);

// 1.0 when `a`'s extra note lies nearer the last note `a` shares with `b` before it than `b`'s next
// note does, else 0.0. The cells are read string by string from the highest, fret by fret from the
// capo. When the extra note comes before any shared note there is nothing to measure from, and the
// answer is 0.0: the position already kept stays, and the result depends on the two grids alone.
double esMasFacilDeTocar(const PatronCuerdasTrastes& a, const PatronCuerdasTrastes& b, const Mastil& mastil);

// Some string the instrument has holds a note at `traste`.
bool usaTrasteInicio(const PatronCuerdasTrastes& posicion, int traste, const Mastil& mastil);

// The lowest note of a position as the neck sounds it (lowest string first, then lowest fret); -1
// when it is empty.
int notaMasGrave(const PatronCuerdasTrastes& posicion, const Mastil& mastil);

// The grid item to show first: the first position whose lowest note is the root (item = index + 1),
// or item 0, the whole arpeggio.
int itemTonicaPreseleccionada(const std::vector<PatronCuerdasTrastes>& posiciones, int tonica,
                              const Mastil& mastil);

}  // namespace arpegios
