/*
 * Fills slots 0 to 11 from a fixed table and slot 12 with the caller's neutral colour. Lookups go
 * through indiceValido, so -1 and 13 both read slot 12 and no index leaves the array.
 */
#include "vistas/botones/PaletaIntervalos.h"

namespace vistas {

namespace {

// Tonic, minor second ... major seventh.
constexpr int kColores[12][3] = {
    {254, 39, 18},  {253, 83, 8},  {251, 153, 2},  {250, 188, 2},  {254, 254, 51}, {208, 234, 43},
    {102, 176, 50}, {3, 146, 206}, {50, 120, 254}, {161, 71, 246}, {194, 61, 235}, {207, 65, 115},
};

}  // namespace

PaletaIntervalos::PaletaIntervalos(QColor neutro) {
    for (int i = 0; i < 12; ++i)
        colores_[static_cast<std::size_t>(i)] = QColor(kColores[i][0], kColores[i][1], kColores[i][2]);
    colores_[kNeutro] = neutro;
}

QColor PaletaIntervalos::color(int indice) const {
    return colores_[static_cast<std::size_t>(indiceValido(indice))];
}

}  // namespace vistas
