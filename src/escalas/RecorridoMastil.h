#pragma once

#include <vector>

#include "escalas/Mastil.h"
#include "escalas/NotasEscala.h"
#include "guitarra/PatronCuerdasTrastes.h"

namespace escalas {

using guitarra::PatronCuerdasTrastes;

// Where a greedy walk over the neck stands, as the scale and the arpeggio generators walk it: from
// the lowest string to the highest, one note at a time, never undoing a choice.
struct RecorridoMastil {
    // Any note: what the walk wants before it has placed its first.
    static constexpr int kCualquiera = -1;
    // A walk places at most one note per cell and leaves each string once; a walk that takes longer
    // is a fault, and it is dropped rather than left to run.
    static constexpr int kPasosMaximos = PatronCuerdasTrastes::kCuerdas * PatronCuerdasTrastes::kTrastes * 2;

    int ultimoTraste = 0;  // U: the fret of the last note placed, or where the string's search starts
    int cuerda = 0;        // S: the string being walked (0 = the highest)
    int ultimaNota = -1;   // N: the last note placed, -1 before the first
    int enCuerda = 0;      // k: notes placed on this string
    int colocadas = 0;     // c: notes placed in all

    // The note wanted next: the one after the last placed in the notes' order, any at first.
    int buscada(const NotasEscala& notas) const {
        return ultimaNota == -1 ? kCualquiera : notas.siguiente(ultimaNota);
    }
    // The end of the window a hand spans from the start fret T: four frets past the last note (or
    // past T), never past `limite`.
    int finVentana(int T, int limite) const;
    // Places `nota` at fret `traste` of this string.
    void colocar(PatronCuerdasTrastes& G, int traste, int nota);
    // Places `nota` at fret `traste` of the next string up, which the walk moves on to.
    void mover(PatronCuerdasTrastes& G, int traste, int nota);
    // Moves on to the next string up with nothing placed there, its search starting at `desde`.
    void siguienteCuerda(int desde);
};

// What a step finds on one string of the whole grid, from fret `desde` up to the window's end.
struct NotaEnVentana {
    bool encontrada = false;  // the wanted note (or any, for kCualquiera) lies within the window
    bool tope = false;        // the search stopped at a note more than four frets above the start fret
    int traste = -1;          // where it was found
    int nota = -1;            // the note found, else the one wanted
    int parada = 0;           // the fret of the cell the search stopped at (24 when it ran out)
};

// The search of one step: the first cell from `desde` holding a note, stopping past `finVentana`,
// and with `topeArriba` past four frets above the start fret T, else taking the cell when it holds
// `buscada`.
NotaEnVentana buscarEnVentana(const PatronCuerdasTrastes& completo, int cuerda, int desde, int finVentana,
                              int T, bool topeArriba, int buscada);

// The highest fret from `desde` to `hasta` where `cuerda` holds `nota` in the whole grid, or -1.
int trasteMasAltoConNota(const PatronCuerdasTrastes& completo, int cuerda, int desde, int hasta, int nota);

// Every cell of the neck (the instrument's strings, frets 0..24) whose note belongs to `notas`.
PatronCuerdasTrastes notasEnMastil(const Mastil& mastil, const NotasEscala& notas);

// Drops each position equal to the one before it (sonIgualesPosicionEscala).
void quitarVecinasIguales(std::vector<PatronCuerdasTrastes>& posiciones, int numeroCuerdas, int capo);

}  // namespace escalas
