#pragma once

#include <array>
#include <memory>

#include "modelo/NotaNatural.h"
#include "motorAcordes/nombrado/GeneracionRecursivaTipoAcordeBusqueda.h"
#include "motorAcordes/nombrado/TextosNombrado.h"
#include "motorAcordes/nombrado/TipoAcordeBusqueda.h"
#include "motorAcordes/nombrado/internal/LecturaNombrado.h"

namespace motorAcordes {

// Turns a finished reading into its result in `r` (a new reading): its flags and pieces (their long
// texts read from `textos`, which the result keeps), its symbols and name, its interval slots and
// counts, spelled from `fuente` (the notes bass first, or the selection by pitch class) with the
// ♭/♯ choice `sostenidoOBemol`.
void ensamblarLectura(VarianteBusqueda variante, const LecturaNombrado& l,
                      const std::shared_ptr<const TextosNombrado>& textos,
                      const modelo::ListaNombresNotas& notas, const std::array<int, 12>& fuente,
                      int numeroNotas, int sostenidoOBemol, TipoAcordeBusqueda& r);

}  // namespace motorAcordes
