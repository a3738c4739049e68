/*
 * Tracks the ids of what one owner posted, so they can be cancelled together. One-shot tasks are
 * wrapped to remove their own id when they run; repeating timers go unwrapped and keep theirs
 * until cancelled.
 */
#include "plataforma/despacho/GrupoTareas.h"

namespace despacho {

Tarea GrupoTareas::olvidarAlEjecutar(Tarea tarea, std::shared_ptr<IdTarea>& id) {
    // The id is known only after posting, yet the wrapper must be built before. Both share this
    // cell, which starts at 0 and is filled by anotar.
    id = std::make_shared<IdTarea>(0);
    // The group cancels every task it still knows before it dies, so `this` is alive whenever
    // the wrapper runs (always on the main thread, like the group).
    return [this, id, tarea = std::move(tarea)] {
        // Erased first, so the task already finds itself out of pendientes() and the wrapper
        // touches no group member afterwards.
        ids_.erase(*id);
        tarea();
    };
}

IdTarea GrupoTareas::anotar(IdTarea id, const std::shared_ptr<IdTarea>& destino) {
    if (destino)
        *destino = id;
    if (id != 0)
        ids_.insert(id);
    return id;
}

IdTarea GrupoTareas::enPrincipal(Tarea tarea) {
    std::shared_ptr<IdTarea> id;
    auto envuelta = olvidarAlEjecutar(std::move(tarea), id);
    return anotar(despachador_.enPrincipal(std::move(envuelta)), id);
}

IdTarea GrupoTareas::tras(std::int64_t retrasoNs, Tarea tarea) {
    std::shared_ptr<IdTarea> id;
    auto envuelta = olvidarAlEjecutar(std::move(tarea), id);
    return anotar(despachador_.enPrincipalTras(retrasoNs, std::move(envuelta)), id);
}

IdTarea GrupoTareas::enTiempoHost(std::int64_t tiempoHostNs, Tarea tarea) {
    std::shared_ptr<IdTarea> id;
    auto envuelta = olvidarAlEjecutar(std::move(tarea), id);
    return anotar(despachador_.enPrincipalEnTiempoHost(tiempoHostNs, std::move(envuelta)), id);
}

IdTarea GrupoTareas::repetir(std::int64_t intervaloNs, Tarea tarea) {
    return anotar(despachador_.repetirEnPrincipal(intervaloNs, std::move(tarea)), nullptr);
}

void GrupoTareas::cancelar(IdTarea id) {
    // Ids that are not in this group, or have already run, stop here and never reach the
    // dispatcher.
    if (ids_.erase(id) == 0)
        return;
    despachador_.cancelar(id);
}

void GrupoTareas::cancelarTodo() {
    auto ids = std::move(ids_);
    ids_.clear();
    for (IdTarea id : ids)
        despachador_.cancelar(id);
}

}  // namespace despacho
