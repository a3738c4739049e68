#pragma once

#include <array>
#include <vector>

namespace escalas {

// What the searches need of a stored scale type. `indice` is the caller's own handle for it (its
// place in the caller's list), carried through to the results.
struct TipoEscalaBuscable {
    int indice = -1;
    int identificador = 0;
    int categoria = 0;
    std::array<int, 12> intervalos{};  // non-zero = present

    int numeroNotas() const;
    bool contieneIntervalo(int i) const { return i >= 0 && i < 12 && intervalos[i] != 0; }
};

// One scale found from tapped notes.
struct TipoEscalasBusqueda {
    int indice = -1;  // the type's handle
    int tonica = -1;
    int notasTocadas = 0;
    int numeroNotas = 0;
    int categoriaParaOrdenBusqueda = 0;
    int identificadorParaOrdenBusqueda = 0;

    // Tapped notes over the scale's notes, in (0, 1].
    double porcentajeSimilitud() const {
        return numeroNotas > 0 ? static_cast<double>(notasTocadas) / numeroNotas : 0.0;
    }
    bool coincidenciaCompleta() const { return notasTocadas == numeroNotas; }
};

struct ResultadoBusquedaEscalas {
    int tonica = -1;  // the search tonic used: the given one when tapped, else the lowest tapped note
    int notasTocadas = 0;
    std::vector<TipoEscalasBusqueda> resultados;  // in display order
};

// The types that hold every tapped note (flag exactly 1) on the search tonic, most similar first;
// equal similarity by category, then identifier. The order is settled here, before anyone shows a
// row, so a row always names the result it stands for. No tapped note: no tonic, no results.
ResultadoBusquedaEscalas buscarTiposDeEscalaParaNotasSeleccionadas(
    const std::vector<TipoEscalaBuscable>& tipos, const std::array<int, 12>& notas, int tonicaBusqueda);

// The scale on `tonica` holds every chord tone marked 1 (tones an octave higher, marked 2, are not
// required), and its own tonic.
bool escalaContieneAcorde(const TipoEscalaBuscable& tipo, const std::array<int, 12>& notasAcorde, int tonica);

}  // namespace escalas
