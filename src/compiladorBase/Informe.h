#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compiladorBase/TablaDatos.h"

namespace compiladorBase {

// Collects the failures of reading and checking, each naming file, line and column as
// "<file>:<line>:<column>: <attribute>: <message>" so an editor can jump to it.
class Informe {
  public:
    void error(const std::filesystem::path& archivo, int linea, int columna, std::string_view atributo,
               std::string_view mensaje);
    // A failure in one cell of a checked table.
    void error(const TablaDatos& tabla, const FilaDatos& fila, std::string_view atributo,
               std::string_view mensaje);
    // A failure of a whole table (a missing row, a wrong count).
    void error(const TablaDatos& tabla, std::string_view mensaje);

    bool correcto() const { return mensajes_.empty(); }
    const std::vector<std::string>& mensajes() const { return mensajes_; }

  private:
    std::vector<std::string> mensajes_;
};

}  // namespace compiladorBase
