#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "plataforma/despacho/ColaSerie.h"
#include "plataforma/despacho/RelojHost.h"

namespace despacho {

using Tarea = std::function<void()>;
// Identifies a posted task or timer; 0 never names one.
using IdTarea = std::uint64_t;

// The main queue, timers and serial queues of the application. The posting calls may come from
// any thread except an audio render callback; every task runs on the main thread. Tasks due at
// the same time run in the order they were posted.
class Despachador : public RelojHost {
  public:
    ~Despachador() override = default;

    // Runs the task on the main thread as soon as it is free.
    virtual IdTarea enPrincipal(Tarea tarea) = 0;
    // Runs the task on the main thread after retrasoNs (0 or less: as enPrincipal).
    virtual IdTarea enPrincipalTras(std::int64_t retrasoNs, Tarea tarea) = 0;
    // Runs the task on the main thread when ahoraNs() reaches tiempoHostNs (at once if past).
    virtual IdTarea enPrincipalEnTiempoHost(std::int64_t tiempoHostNs, Tarea tarea) = 0;
    // Runs the task every intervaloNs on the main thread, the first time one interval from now,
    // until cancelled. Intervals below 1 ms are raised to 1 ms.
    virtual IdTarea repetirEnPrincipal(std::int64_t intervaloNs, Tarea tarea) = 0;
    // Called on the main thread: once it returns the task (or timer) never runs again, even if it
    // was already due. Unknown, finished or 0 ids are ignored.
    virtual void cancelar(IdTarea id) = 0;

    // A new private serial queue; the label only names its thread for diagnostics.
    virtual std::unique_ptr<ColaSerie> crearColaSerie(const std::string& etiqueta) = 0;
};

// The application's dispatcher, installed once at start-up (the Qt one in the app, a virtual one
// in tests). Null until installed; the caller keeps ownership.
Despachador* despachadorPrincipal();
void instalarDespachadorPrincipal(Despachador* despachador);

}  // namespace despacho
