#pragma once

#include <vector>

#include "Despachador.h"

namespace despacho {

// Tasks and timers posted on behalf of one owner (a screen, an engine): they are all cancelled
// by cancelarTodo() or when the group is destroyed, so none runs after its owner is gone.
// Main thread only.
class GrupoTareas {
  public:
    explicit GrupoTareas(Despachador& despachador) : despachador_(despachador) {}
    ~GrupoTareas() { cancelarTodo(); }
    GrupoTareas(const GrupoTareas&) = delete;
    GrupoTareas& operator=(const GrupoTareas&) = delete;

    IdTarea enPrincipal(Tarea tarea);
    IdTarea tras(std::int64_t retrasoNs, Tarea tarea);
    IdTarea enTiempoHost(std::int64_t tiempoHostNs, Tarea tarea);
    IdTarea repetir(std::int64_t intervaloNs, Tarea tarea);
    void cancelar(IdTarea id);
    void cancelarTodo();
    // Ids posted through this group and not yet cancelled (finished ones included until reused).
    std::size_t pendientes() const { return ids_.size(); }
    Despachador& despachador() const { return despachador_; }

  private:
    IdTarea anotar(IdTarea id);
    Despachador& despachador_;
    std::vector<IdTarea> ids_;
};

}  // namespace despacho
