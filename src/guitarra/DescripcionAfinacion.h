#pragma once

#include <array>
#include <string>

namespace guitarra {

// The part of a tuning the instrument model works from: how many strings it has and the pitch
// class and octave of each open string (string 0 is the highest). A stored tuning is turned into
// one of these when it is applied, so the note tables never depend on the store.
struct DescripcionAfinacion {
    static constexpr int kMaxCuerdas = 7;

    int numeroCuerdas = 0;
    std::array<int, 8> arrayCuerdasNotas{};    // open-string pitch class 0-11
    std::array<int, 8> arrayCuerdasOctavas{};  // open-string octave 0-8

    // Empty when the instrument can apply it; otherwise why not. A tuning must have 1 to 7 strings
    // (the tables hold seven) and every used string a pitch class 0-11 and an octave 0-8.
    std::string motivoRechazo() const;
    bool esValida() const { return motivoRechazo().empty(); }
};

}  // namespace guitarra
