#pragma once

#include <string>

#include "modelo/NotaNatural.h"

namespace comun {

// The twelve notes with English letters, entry i = pitch class i: C, C♯/D♭, D … B, the letter and
// the accidental apart as the stored notes give them.
inline modelo::ListaNombresNotas notasIngles() {
    static const char* sostenidos[12] = {"C", "C", "D", "D", "E", "F", "F", "G", "G", "A", "A", "B"};
    static const char* bemoles[12] = {"C", "D", "D", "E", "E", "F", "G", "G", "A", "A", "B", "B"};
    modelo::ListaNombresNotas l;
    for (int p = 0; p < 12; ++p) {
        const bool negra = std::string(sostenidos[p]) != bemoles[p];
        l[p] = {sostenidos[p], bemoles[p], negra ? "\u266F" : "", negra ? "\u266D" : ""};
    }
    return l;
}

}  // namespace comun
