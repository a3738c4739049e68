#pragma once

#include <string>

namespace escalas {

// How the positions of a scale are fingered. The numbers are the stored setting's values.
enum class ModoPatron : int {
    CAGED = 1,               // the five chord shapes, told apart by the strings that hold the tonic
    TresNotasPorCuerda = 2,  // three notes on every string
    Adaptativo = 3,          // two or three notes per string inside a hand-sized box
};

// CAGED shapes are those of the standard tuning: a tuning of the user's (category 1) or one whose
// strings are not spaced as the standard tuning's does not offer them.
bool cagedOfrecido(int categoriaAfinacion, const std::string& idAfinacionCompatible);

// The mode a stored value gives on a tuning. Without CAGED anything but 2 is adaptive (a stored 1,
// or a corrupted value, must never bring CAGED shapes to a tuning they do not fit); with CAGED, 2 and
// 3 stand and anything else is CAGED.
ModoPatron normalizarModoPatron(int guardado, bool conCaged);

}  // namespace escalas
