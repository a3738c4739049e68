#pragma once

#include <optional>
#include <string>

#include "plataforma/almacen/ObjetoAlmacenado.h"
#include "plataforma/almacen/RegistroClases.h"

namespace modelo {

// One of the twelve pitch classes (C = 0). `nombre` and `nombre_alt` are string-table keys of the
// letter names of the sharp and the flat spelling; `simbolo` and `simbolo_alt` the accidental texts.
class Notas : public almacen::ObjetoAlmacenado {
  public:
    // Letter name of the sharp spelling in the interface language, or the English letter when
    // idiomaNotas is 1 (key + "En"). Read at call time. "" when the note has no key.
    std::string nombreNota() const;
    // The same for the flat spelling.
    std::string nombreNotaAlt() const;

    // Pitch class 0–11, -1 when absent.
    int identificador() const;
    const std::string& nombre() const { return texto("nombre"); }
    const std::string& simbolo() const { return texto("simbolo"); }
    const std::string& nombre_alt() const { return texto("nombre_alt"); }
    const std::string& simbolo_alt() const { return texto("simbolo_alt"); }
};

inline const bool registradaNotas = almacen::registrarClase<Notas>("Notas");

}  // namespace modelo
