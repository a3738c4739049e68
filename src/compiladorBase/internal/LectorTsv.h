#pragma once

#include <filesystem>
#include <optional>

#include "compiladorBase/Informe.h"
#include "compiladorBase/TablaDatos.h"

namespace compiladorBase {

// Reads one source file: UTF-8, tab-separated, lines starting with "#" and blank lines ignored,
// the first other line holds the column names. No quoting: a cell is everything between tabs.
// A row may leave out trailing cells (they are empty); more cells than columns is an error.
std::optional<TablaCruda> leerTsv(const std::filesystem::path& archivo, Informe& informe);

// The usual conversion: every column must be an attribute of the entity (once), integer
// attributes must hold integers, and an empty cell is absent. Rows are appended to `salida`,
// so several files of one entity make one table.
void convertirTabla(const TablaCruda& fuente, const almacen::Entidad& entidad, TablaDatos& salida,
                    Informe& informe);

}  // namespace compiladorBase
