#pragma once

#include <memory>

#include "modelo/PosicionesAcordesRecomendadas.h"
#include "motorAcordes/FuentePosicionesRecomendadas.h"
#include "plataforma/almacen/ControladorResultados.h"

namespace motorAcordes {

// The stored voicings of the base store, read through one fetched-results controller on
// "PosicionesAcordesRecomendadas" (batch 100, identificador then tipo ascending) whose predicate is
// replaced before every fetch. Keys are passed as values, never as predicate text.
class FuentePosicionesRecomendadasAlmacen : public FuentePosicionesRecomendadas {
  public:
    explicit FuentePosicionesRecomendadasAlmacen(almacen::ContextoObjetos& contexto);

    bool obtenerPosiciones(const std::string& idAcorde, const std::string& idAfinacion,
                           const std::string& idAfinacionAlternativa,
                           std::vector<FilaPosicionRecomendada>& filas) override;

    almacen::ControladorResultados<modelo::PosicionesAcordesRecomendadas>&
    fetchedResultsControllerPosicionesAcordesRecomendadas();

    static constexpr const char* kPredicado = "id_acorde = %@ AND (id_afinacion = %@ OR id_afinacion = %@)";

  private:
    almacen::ContextoObjetos& contexto_;
    std::unique_ptr<almacen::ControladorResultados<modelo::PosicionesAcordesRecomendadas>> controlador_;
};

}  // namespace motorAcordes
