#pragma once

#include <vector>

#include "escalas/Mastil.h"
#include "escalas/ModoPatron.h"
#include "escalas/NotasEscala.h"
#include "guitarra/PatronCuerdasTrastes.h"

namespace escalas {

using guitarra::PatronCuerdasTrastes;

// The whole scale on the neck and its fingering positions, lowest start fret first.
struct PosicionesEscala {
    PatronCuerdasTrastes completo = PatronCuerdasTrastes::vacio();
    std::vector<PatronCuerdasTrastes> posiciones;
};

// Every fingering position of `escala` on `mastil` in `modo`. From each start fret (capo..25) where
// the lowest string holds a scale note, one greedy walk goes from the lowest string to the highest,
// one note at a time, never undoing a choice; the first such fret also gets a walk that favours the
// open strings. Neighbouring equal positions are dropped. Same inputs, same list.
PosicionesEscala generarPosicionesEscalas(const Mastil& mastil, const NotasEscala& escala, int tonica,
                                          ModoPatron modo);

// The strings 0..5 that hold the tonic form one of the five CAGED shapes' sets.
bool patronEsCAGED(const PatronCuerdasTrastes& posicion, int tonica);

// Same occupied cells over the strings the instrument has and the frets from the capo to 24 (notes
// below the capo do not make two positions different).
bool sonIgualesPosicionEscala(const PatronCuerdasTrastes& a, const PatronCuerdasTrastes& b, int numeroCuerdas,
                              int capo);

// The lowest note of a position (lowest string first, then lowest fret); -1 when it is empty.
int notaMasGrave(const PatronCuerdasTrastes& posicion);

// The grid item to show first: the first position whose lowest note is the tonic (item = index + 1),
// or item 0, the whole scale.
int itemTonicaPreseleccionada(const std::vector<PatronCuerdasTrastes>& posiciones, int tonica);

}  // namespace escalas
