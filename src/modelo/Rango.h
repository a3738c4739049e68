#pragma once

namespace modelo {

// Whether `i` indexes a table of `n` entries. Strings, frets, pitch classes and octaves often come
// from stored rows or from a tap; every lookup by one of them checks it this way before it reads.
constexpr bool enRango(int i, int n) {
    return i >= 0 && i < n;
}

}  // namespace modelo
