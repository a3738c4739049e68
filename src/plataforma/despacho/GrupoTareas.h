#pragma once

#include <unordered_set>

#include "plataforma/despacho/Despachador.h"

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
    // Tasks and timers of this group that have neither run (one-shot) nor been cancelled.
    std::size_t pendientes() const { return ids_.size(); }
    Despachador& despachador() const { return despachador_; }

  private:
    // Wraps a one-shot task so that running it forgets its id (the group does not grow).
    Tarea olvidarAlEjecutar(Tarea tarea, std::shared_ptr<IdTarea>& id);
    IdTarea anotar(IdTarea id, const std::shared_ptr<IdTarea>& destino);
    Despachador& despachador_;
    std::unordered_set<IdTarea> ids_;
};

}  // namespace despacho
