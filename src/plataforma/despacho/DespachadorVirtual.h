#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "plataforma/despacho/Despachador.h"

namespace despacho {

// Dispatcher on a virtual clock for tests: nothing runs until the test advances time. Tasks run
// in order of due time, then of posting; while a task runs, ahoraNs() reads its due time.
// Serial-queue tasks run, in order, whenever the test advances or calls ejecutarPendientes().
// Single-threaded: the test thread is the main thread.
class DespachadorVirtual final : public Despachador {
  public:
    explicit DespachadorVirtual(std::int64_t inicioNs = 0);
    ~DespachadorVirtual() override;

    std::int64_t ahoraNs() const override { return ahora_; }
    IdTarea enPrincipal(Tarea tarea) override;
    IdTarea enPrincipalTras(std::int64_t retrasoNs, Tarea tarea) override;
    IdTarea enPrincipalEnTiempoHost(std::int64_t tiempoHostNs, Tarea tarea) override;
    IdTarea repetirEnPrincipal(std::int64_t intervaloNs, Tarea tarea) override;
    void cancelar(IdTarea id) override;
    std::unique_ptr<ColaSerie> crearColaSerie(const std::string& etiqueta) override;

    // Runs everything due up to now + ns (tasks posted meanwhile included), then sets the clock
    // to now + ns. Returns the number of tasks run.
    int avanzar(std::int64_t ns);
    // Advances to the given time (no-op if in the past).
    int avanzarHasta(std::int64_t tiempoNs);
    // Runs what is due now without moving the clock.
    int ejecutarPendientes();
    // Tasks and timers still scheduled (a repeating timer counts once).
    std::size_t programadas() const { return tareas_.size(); }
    // Due time of the earliest scheduled task, or -1 when none.
    std::int64_t proximoVencimiento() const;

  private:
    struct Entrada {
        IdTarea id;
        std::int64_t intervalo;  // 0 for one-shot tasks
        std::shared_ptr<Tarea> tarea;
    };
    struct ColaVirtual;
    IdTarea programar(std::int64_t vence, std::int64_t intervalo, Tarea tarea);
    int ejecutarColas();

    std::int64_t ahora_;
    IdTarea siguienteId_ = 1;
    std::uint64_t siguienteOrden_ = 0;
    // Key: (due time, posting order).
    std::map<std::pair<std::int64_t, std::uint64_t>, Entrada> tareas_;
    std::vector<ColaVirtual*> colas_;
    IdTarea enCurso_ = 0;            // repeating timer running right now
    bool enCursoCancelado_ = false;  // ...and cancelled from inside its own run
    friend struct ColaVirtual;
};

}  // namespace despacho
