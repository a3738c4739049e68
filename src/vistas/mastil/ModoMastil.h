#pragma once

namespace vistas {

// What the fretboard shows and what a tap does.
enum ModoMastil : int {
    modoMastilEdicionAfinacion = 0,
    modoMastilPosicionAcorde = 1,
    modoMastilBusquedaAcorde = 2,
    modoMastilPosicionArpegio = 3,
    modoMastilBusquedaArpegio = 4,
    modoMastilPosicionEscala = 5,
    modoMastilBusquedaEscala = 6,
    modoMastilAfinador = 7,
};

// Labels of the notes: finger numbers, note names or interval symbols.
enum ModoDedosNotasOIntervalos : int { modoDedos = 1, modoNotas = 2, modoIntervalos = 3 };

}  // namespace vistas
