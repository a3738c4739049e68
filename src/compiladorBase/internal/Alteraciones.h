#pragma once

// The accidentals the base sources write, and how an interval symbol ("♭9", "♯4", "♭♭7") splits
// into its accidental and its degree: shared by every check that reads interval symbols.
#include <string>
#include <utility>

namespace compiladorBase {

inline const std::string kBemol = "\u266D";
inline const std::string kDobleBemol = "\u266D\u266D";
inline const std::string kSostenido = "\u266F";

struct SimboloPartido {
    std::string alteracion;  // "", "♭", "♭♭" or "♯"
    int desplazamiento = 0;  // semitones the accidental moves the degree: -2, -1, 0 or 1
    std::string grado;       // what follows the accidental, e.g. "9"
};

inline SimboloPartido partirSimbolo(const std::string& simbolo) {
    // The double flat first, since a single flat is its prefix.
    for (const auto& [alteracion, paso] :
         {std::pair<const std::string&, int>{kDobleBemol, -2}, std::pair<const std::string&, int>{kBemol, -1},
          std::pair<const std::string&, int>{kSostenido, 1}}) {
        if (simbolo.rfind(alteracion, 0) == 0)
            return {alteracion, paso, simbolo.substr(alteracion.size())};
    }
    return {"", 0, simbolo};
}

}  // namespace compiladorBase
