#pragma once

#include <array>
#include <string_view>

namespace lecciones {

// One lesson: its id (the key of its texts and picture), its category key, the name of its PDF
// document (empty when it has none) and its video's identifier, "<number>?h=<access hash>".
struct FilaLeccion {
    std::string_view id;
    std::string_view categoria;
    std::string_view documento;
    std::string_view video;
};

inline constexpr int kNumeroLecciones = 35;

// The lessons in the order the list shows them.
const std::array<FilaLeccion, kNumeroLecciones>& tablaLecciones();

// The row of `id`; null for an id the table does not hold.
const FilaLeccion* buscarLeccion(std::string_view id);

}  // namespace lecciones
