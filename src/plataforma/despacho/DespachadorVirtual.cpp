/*
 * Simulates the main queue, timers and serial queues on a clock that moves only when told to. The
 * posting methods funnel into programar, which files entries in a map sorted by due time and then
 * posting order. avanzarHasta takes entries from the front, sets the clock to each due time, runs
 * the task and then empties the serial queues, so work they post can still run in the same
 * advance.
 */
#include "plataforma/despacho/DespachadorVirtual.h"

#include <algorithm>
#include <deque>

namespace despacho {

namespace {
constexpr std::int64_t kIntervaloMinimoNs = 1'000'000;
}

struct DespachadorVirtual::ColaVirtual final : ColaSerie {
    // Registers with the dispatcher so ejecutarColas can find it. Whichever dies first breaks the
    // link: the queue erases itself from colas_, or the dispatcher nulls dueno.
    explicit ColaVirtual(DespachadorVirtual* d) : dueno(d) { dueno->colas_.push_back(this); }
    ~ColaVirtual() override {
        if (dueno)
            std::erase(dueno->colas_, this);
    }
    void encolar(std::function<void()> tarea) override {
        if (tarea)
            tareas.push_back(std::move(tarea));
    }
    // With a single thread, waiting means running the queue here: tasks queued earlier go first,
    // then this one.
    void encolarYEsperar(std::function<void()> tarea) override {
        encolar(std::move(tarea));
        ejecutar();
    }
    int ejecutar() {
        int n = 0;
        while (!tareas.empty()) {
            auto t = std::move(tareas.front());
            // Popped before it runs, so a task that queues more work leaves the deque consistent;
            // the loop picks up the additions too.
            tareas.pop_front();
            t();
            ++n;
        }
        return n;
    }
    DespachadorVirtual* dueno;
    std::deque<std::function<void()>> tareas;
};

DespachadorVirtual::DespachadorVirtual(std::int64_t inicioNs) : ahora_(inicioNs) {}

DespachadorVirtual::~DespachadorVirtual() {
    for (ColaVirtual* c : colas_)
        c->dueno = nullptr;
}

IdTarea DespachadorVirtual::programar(std::int64_t vence, std::int64_t intervalo, Tarea tarea) {
    if (!tarea)
        return 0;
    const IdTarea id = siguienteId_++;
    // A past due time is raised to now, so the clock never has to go back. The increasing order
    // number keeps keys unique and breaks ties by posting order.
    tareas_.emplace(std::make_pair(std::max(vence, ahora_), siguienteOrden_++),
                    Entrada{id, intervalo, std::make_shared<Tarea>(std::move(tarea))});
    return id;
}

IdTarea DespachadorVirtual::enPrincipal(Tarea tarea) {
    return programar(ahora_, 0, std::move(tarea));
}

IdTarea DespachadorVirtual::enPrincipalTras(std::int64_t retrasoNs, Tarea tarea) {
    return programar(ahora_ + std::max<std::int64_t>(retrasoNs, 0), 0, std::move(tarea));
}

IdTarea DespachadorVirtual::enPrincipalEnTiempoHost(std::int64_t tiempoHostNs, Tarea tarea) {
    return programar(tiempoHostNs, 0, std::move(tarea));
}

IdTarea DespachadorVirtual::repetirEnPrincipal(std::int64_t intervaloNs, Tarea tarea) {
    const std::int64_t intervalo = std::max(intervaloNs, kIntervaloMinimoNs);
    return programar(ahora_ + intervalo, intervalo, std::move(tarea));
}

void DespachadorVirtual::cancelar(IdTarea id) {
    if (id == 0)
        return;
    // A running repeating timer has been taken out of the map, so the search below cannot find it;
    // the flag stops avanzarHasta from putting it back.
    if (id == enCurso_)
        enCursoCancelado_ = true;
    for (auto it = tareas_.begin(); it != tareas_.end(); ++it) {
        if (it->second.id == id) {
            tareas_.erase(it);
            return;
        }
    }
}

std::unique_ptr<ColaSerie> DespachadorVirtual::crearColaSerie(const std::string&) {
    return std::make_unique<ColaVirtual>(this);
}

int DespachadorVirtual::ejecutarColas() {
    int n = 0;
    // A queue may be destroyed by a task of another; walk a copy and re-check membership.
    auto colas = colas_;
    for (ColaVirtual* c : colas)
        if (std::find(colas_.begin(), colas_.end(), c) != colas_.end())
            n += c->ejecutar();
    return n;
}

// A 10 ms timer posted at 0 and advanced to 25 ms runs at 10 and 20, leaving the clock at 25 and
// the next run due at 30. The returned count includes serial-queue tasks.
int DespachadorVirtual::avanzarHasta(std::int64_t tiempoNs) {
    int n = ejecutarColas();
    while (!tareas_.empty() && tareas_.begin()->first.first <= tiempoNs) {
        // Extracted before running, because the task may post or cancel and so change the map.
        auto nodo = tareas_.extract(tareas_.begin());
        const std::int64_t vence = nodo.key().first;
        Entrada entrada = std::move(nodo.mapped());
        ahora_ = std::max(ahora_, vence);
        enCurso_ = entrada.intervalo > 0 ? entrada.id : 0;
        enCursoCancelado_ = false;
        (*entrada.tarea)();
        ++n;
        // The next run counts from the due time, so the period does not drift. The new order
        // number places it behind tasks already posted for that same instant.
        if (entrada.intervalo > 0 && !enCursoCancelado_)
            tareas_.emplace(std::make_pair(vence + entrada.intervalo, siguienteOrden_++), std::move(entrada));
        enCurso_ = 0;
        n += ejecutarColas();
    }
    ahora_ = std::max(ahora_, tiempoNs);
    return n;
}

int DespachadorVirtual::avanzar(std::int64_t ns) {
    return avanzarHasta(ahora_ + std::max<std::int64_t>(ns, 0));
}

int DespachadorVirtual::ejecutarPendientes() {
    return avanzarHasta(ahora_);
}

std::int64_t DespachadorVirtual::proximoVencimiento() const {
    return tareas_.empty() ? -1 : tareas_.begin()->first.first;
}

}  // namespace despacho
