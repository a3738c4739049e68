#pragma once

#include <array>
#include <set>

#include "contenidoLecciones/Figura.h"
#include "guitarra/PatronCuerdasTrastes.h"

// The notes a figure puts on the neck, worked out from its degrees, root, position and strings on a
// tuning. These are what the pictures and documents draw, so the music they show can be checked
// without looking at pixels.
namespace contenidoLecciones {

// Pitch classes of the open strings from the first string; -1 past the last string.
using Afinacion = std::array<int, 7>;

// Standard tuning, E B G D A E from the first string.
Afinacion afinacionEstandar();

struct NotasMastil {
    guitarra::PatronCuerdasTrastes todas = guitarra::PatronCuerdasTrastes::vacio();     // dimmed
    guitarra::PatronCuerdasTrastes posicion = guitarra::PatronCuerdasTrastes::vacio();  // in full
};

NotasMastil notasMastil(const Figura& figura, const Afinacion& afinacion);

// The pitch classes a pattern holds.
std::set<int> clasesEnPatron(const guitarra::PatronCuerdasTrastes& patron);

// The pitch classes a figure's degrees name on its root.
std::set<int> clasesDeFigura(const Figura& figura);

// The pitch class per string of a chord voicing (-1 not played), from the first string.
std::array<int, 6> notasAcorde(const Acorde& acorde, const Afinacion& afinacion);

}  // namespace contenidoLecciones
