#pragma once

#include <array>
#include <optional>

namespace secciones {

// Where a scroll view must move so that the selection is whole, or nothing when it already is.
// Plain arithmetic on the metrics the layout left; the screens apply the result.

// The grid: cell height h, vertical gap v, n cells per row, r rows that fit, selected cell i, grid
// height G and current offset y0. A grid never laid out (n = 0) does not move.
std::optional<double> objetivoScrollGrid(double h, double v, int n, int r, int i, double G, double y0);

// The phone's tonic scroller: buttons 50 points apart, tonic t, offset x0, width w.
std::optional<double> objetivoScrollTonica(int t, double x0, double w);

// The phone's lowest-or-highest note scroller: button i of pitch f * 45, offset x0, width w. The
// target leaves the button after the chosen one whole too.
std::optional<double> objetivoScrollNotaMasBaja(int i, double f, double x0, double w);

// Index of `nota` among the first n entries of the chord's notes in chord order; 0 when absent.
int indiceNotaElegida(const std::array<int, 12>& notasEnOrden, int n, int nota);

}  // namespace secciones
