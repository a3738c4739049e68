#pragma once

#include <filesystem>
#include <string>

#include "compiladorBase/Informe.h"
#include "compiladorBase/TablaDatos.h"

namespace compiladorBase {

// Reads every <Entidad>.tsv of `carpeta` (the usual conversion, or the entity's registered one).
// A file named after no base entity is an error. Base entities without a file get no rows.
DatosBase cargarDatos(const std::filesystem::path& carpeta, Informe& informe);

// Checks that hold for every table: `identificador` present and unique, unique attributes unique.
void comprobarGenerales(const DatosBase& datos, Informe& informe);

// Writes the base store: every base table with its indexes, rows in file order. The file is
// written beside `salida` and renamed into place, so a failed run never leaves half a store.
bool escribirBase(const DatosBase& datos, const std::filesystem::path& salida, std::string& error);

// The whole run: read, convert, check, write. On failure `salida` is removed and false returned.
bool compilarBase(const std::filesystem::path& carpeta, const std::filesystem::path& salida,
                  Informe& informe);

}  // namespace compiladorBase
