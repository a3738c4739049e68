/*
 * Turns a string and fret into a pitch class 0..11, or -1 where the neck has no note.
 */
#include "escalas/Mastil.h"

namespace escalas {

int Mastil::notaEn(int cuerda, int traste) const {
    if (cuerda < 0 || cuerda >= numeroCuerdas || cuerda >= kMaximoCuerdas || traste < 0 ||
        traste > kUltimoTraste)
        return -1;
    const int abierta = alAire[cuerda];
    if (abierta < 0 || abierta > 11)
        return -1;
    return (abierta + traste) % 12;
}

}  // namespace escalas
