#pragma once

#include <functional>
#include <string>
#include <vector>

#include "compiladorBase/Informe.h"
#include "compiladorBase/TablaDatos.h"

namespace compiladorBase {

// A data check: reads the whole base (so it can compare tables) and reports each failure.
using Comprobacion = std::function<void(const DatosBase& datos, Informe& informe)>;

// A conversion: builds an entity's rows from a source file whose columns are not the schema's
// (e.g. fret shapes turned into intervals), given the tables already read in the usual way.
// It runs once per file of the entity and appends to `salida`; rows it leaves without an origin
// are reported against the file being converted.
using Conversion = std::function<void(const TablaCruda& fuente, const DatosBase& datos, TablaDatos& salida,
                                      Informe& informe)>;

// Registration at static initialisation, one object per check file:
//   namespace { const compiladorBase::RegistroComprobacion r("Notas", comprobarNotas); }
// A registration made in a narrower scope (a test) is undone when the object goes away.
class RegistroComprobacion {
  public:
    RegistroComprobacion(std::string nombre, Comprobacion comprobacion);
    ~RegistroComprobacion();
    RegistroComprobacion(const RegistroComprobacion&) = delete;
    RegistroComprobacion& operator=(const RegistroComprobacion&) = delete;

  private:
    int id_;
};
class RegistroConversion {
  public:
    RegistroConversion(std::string entidad, Conversion conversion);
    ~RegistroConversion();
    RegistroConversion(const RegistroConversion&) = delete;
    RegistroConversion& operator=(const RegistroConversion&) = delete;

  private:
    std::string entidad_;
    Conversion previa_;
};

struct ComprobacionNombrada {
    std::string nombre;
    Comprobacion comprobacion;
    int id = 0;
};
const std::vector<ComprobacionNombrada>& comprobacionesRegistradas();
// The conversion registered for an entity, or nullptr.
const Conversion* conversionDe(const std::string& entidad);

// Runs every registered check, in name order.
void ejecutarComprobaciones(const DatosBase& datos, Informe& informe);

}  // namespace compiladorBase
