/*
 * Works out pitch classes, 0 to 11 with C as 0, from string and fret data. A figure takes one of
 * two paths: its degrees on the root select cells across the neck, or its explicit points are
 * placed directly. Both paths fill the same pair of patterns, which clasesEnPatron can reduce to a
 * set of classes.
 */
#include "contenidoLecciones/TeoriaFiguras.h"

#include <algorithm>

namespace contenidoLecciones {

Afinacion afinacionEstandar() {
    return {4, 11, 7, 2, 9, 4, -1};
}

NotasMastil notasMastil(const Figura& figura, const Afinacion& afinacion) {
    NotasMastil n;
    const std::set<int> clases = clasesDeFigura(figura);
    const auto cuerdaElegida = [&](int c) {
        return figura.cuerdas.empty() ||
               std::find(figura.cuerdas.begin(), figura.cuerdas.end(), c) != figura.cuerdas.end();
    };
    // Single notes given by place stand alone; the degrees then only name them.
    for (int c = 0; c < static_cast<int>(afinacion.size()) && figura.puntos.empty(); ++c) {
        // Strings marked -1 are skipped; a figure that lists no strings uses all the others.
        if (afinacion[static_cast<std::size_t>(c)] < 0 || !cuerdaElegida(c))
            continue;
        for (int t = 0; t <= 24; ++t) {
            // Open string plus fret, wrapped at the octave: the B string (11) at fret 3 gives 14 %
            // 12 = 2, a D.
            const int nota = (afinacion[static_cast<std::size_t>(c)] + t) % 12;
            if (!clases.count(nota))
                continue;
            const bool enPosicion = t >= figura.posicionDesde && t <= figura.posicionHasta;
            if (enPosicion)
                n.posicion.fijar(c, t, nota);
            // Cells outside the position go into todas alone, so posicion is always contained in
            // todas.
            if (enPosicion || figura.conResto)
                n.todas.fijar(c, t, nota);
        }
    }
    for (const Punto& p : figura.puntos) {
        // A point on a string that does not exist or is not tuned is dropped without an error.
        if (p.cuerda < 0 || p.cuerda >= static_cast<int>(afinacion.size()) ||
            afinacion[static_cast<std::size_t>(p.cuerda)] < 0)
            continue;
        const int nota = (afinacion[static_cast<std::size_t>(p.cuerda)] + p.traste) % 12;
        n.posicion.fijar(p.cuerda, p.traste, nota);
        n.todas.fijar(p.cuerda, p.traste, nota);
    }
    return n;
}

std::set<int> clasesEnPatron(const guitarra::PatronCuerdasTrastes& patron) {
    std::set<int> clases;
    for (int c = 0; c < guitarra::PatronCuerdasTrastes::kCuerdas; ++c)
        for (int t = 0; t < guitarra::PatronCuerdasTrastes::kTrastes; ++t)
            if (patron.nota(c, t) >= 0)
                clases.insert(patron.nota(c, t));
    return clases;
}

std::set<int> clasesDeFigura(const Figura& figura) {
    std::set<int> clases;
    // A negative root means none: the empty set keeps the degree walk in notasMastil from placing
    // anything.
    if (figura.tonica < 0)
        return clases;
    for (int i : figura.intervalos)
        clases.insert((figura.tonica + i) % 12);
    return clases;
}

std::array<int, 6> notasAcorde(const Acorde& acorde, const Afinacion& afinacion) {
    std::array<int, 6> notas{};
    for (std::size_t c = 0; c < notas.size(); ++c)
        notas[c] = acorde.trastes[c] < 0 || afinacion[c] < 0 ? -1 : (afinacion[c] + acorde.trastes[c]) % 12;
    return notas;
}

}  // namespace contenidoLecciones
