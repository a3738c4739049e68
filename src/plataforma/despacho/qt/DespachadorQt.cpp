/*
 * Turns dispatch requests into QTimers that live on this object's own thread. The scheduling calls
 * clamp their times and meet in programar, which hands out the id and either makes the timer at
 * once or, from another thread, posts its creation to the event loop. A posted id waits in
 * enVuelo_ until crearTemporizador swaps it for an entry in temporizadores_, unless cancelar
 * marked it in the meantime.
 */
#include "plataforma/despacho/qt/DespachadorQt.h"

#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "plataforma/despacho/ColaSerieHilo.h"
#include "plataforma/despacho/RelojMonotono.h"

namespace despacho {

namespace {
// Floor for repeating tasks. It also keeps their interval off 0, which crearTemporizador reads as
// "run once".
constexpr std::int64_t kIntervaloMinimoNs = 1'000'000;

// QTimer counts whole milliseconds; round up so a task never runs before its due time.
int milisegundosHacia(std::int64_t ns) {
    if (ns <= 0)
        return 0;
    // 1 ns and 1'000'000 ns both give 1 ms; 1'000'001 ns gives 2.
    const std::int64_t ms = (ns + 999'999) / 1'000'000;
    return static_cast<int>(std::min<std::int64_t>(ms, std::numeric_limits<int>::max()));
}
}  // namespace

DespachadorQt::DespachadorQt(QObject* padre) : QObject(padre) {}

DespachadorQt::~DespachadorQt() {
    // Members are destroyed before the QObject base deletes its children, so the timers go here,
    // while the hash still exists.
    for (QTimer* t : std::as_const(temporizadores_))
        delete t;
    temporizadores_.clear();
}

std::int64_t DespachadorQt::ahoraNs() const {
    return RelojMonotono::compartido().ahoraNs();
}

IdTarea DespachadorQt::enPrincipal(Tarea tarea) {
    return programar(0, 0, std::move(tarea));
}

IdTarea DespachadorQt::enPrincipalTras(std::int64_t retrasoNs, Tarea tarea) {
    return programar(std::max<std::int64_t>(retrasoNs, 0), 0, std::move(tarea));
}

IdTarea DespachadorQt::enPrincipalEnTiempoHost(std::int64_t tiempoHostNs, Tarea tarea) {
    // Due at 5'000'000 with the clock at 3'000'000 waits 2'000'000 ns; a time already past waits
    // 0.
    return programar(std::max<std::int64_t>(tiempoHostNs - ahoraNs(), 0), 0, std::move(tarea));
}

IdTarea DespachadorQt::repetirEnPrincipal(std::int64_t intervaloNs, Tarea tarea) {
    const std::int64_t intervalo = std::max(intervaloNs, kIntervaloMinimoNs);
    return programar(intervalo, intervalo, std::move(tarea));
}

IdTarea DespachadorQt::programar(std::int64_t retrasoNs, std::int64_t intervaloNs, Tarea tarea) {
    // An empty task gets 0, the id that cancelar ignores; real ids start at 1.
    if (!tarea)
        return 0;
    const IdTarea id = siguienteId_.fetch_add(1, std::memory_order_relaxed);
    if (QThread::currentThread() == thread()) {
        crearTemporizador(id, retrasoNs, intervaloNs, std::move(tarea));
    } else {
        // Timers belong to the GUI thread; the due time is measured from the post, not the hop.
        const std::int64_t publicado = ahoraNs();
        {
            // Registered before the post: the other thread may run the lambda at once, and its
            // erase must find the id.
            std::lock_guard bloqueo(mutexCancelados_);
            enVuelo_.insert(id);
        }
        QMetaObject::invokeMethod(
            this,
            [this, id, retrasoNs, intervaloNs, publicado, tarea = std::move(tarea)]() mutable {
                // A 50 ms delay that took 20 ms to arrive has 30 left; a negative rest becomes 0
                // in milisegundosHacia.
                const std::int64_t restante = retrasoNs - (ahoraNs() - publicado);
                crearTemporizador(id, restante, intervaloNs, std::move(tarea));
            },
            Qt::QueuedConnection);
    }
    return id;
}

void DespachadorQt::crearTemporizador(IdTarea id, std::int64_t retrasoNs, std::int64_t intervaloNs,
                                      Tarea tarea) {
    {
        std::lock_guard bloqueo(mutexCancelados_);
        enVuelo_.erase(id);
        if (cancelados_.erase(id) > 0)
            return;
    }
    auto* temporizador = new QTimer(this);
    temporizador->setTimerType(Qt::PreciseTimer);
    temporizador->setSingleShot(intervaloNs == 0);
    temporizador->setInterval(milisegundosHacia(retrasoNs));
    temporizadores_.insert(id, temporizador);
    const bool repetir = intervaloNs > 0;
    const int intervaloMs = milisegundosHacia(intervaloNs);
    connect(temporizador, &QTimer::timeout, this, [this, id, repetir, intervaloMs, tarea = std::move(tarea)] {
        QTimer* t = temporizadores_.value(id, nullptr);
        if (!t)
            return;  // cancelled while the timeout was already queued
        // The first wait may have been shortened by the hop, so the full interval is set again.
        if (repetir) {
            t->setInterval(intervaloMs);
        } else {
            // Forgotten before the task runs, and deleted later because this code runs inside the
            // timer's own signal.
            temporizadores_.remove(id);
            t->deleteLater();
        }
        tarea();
    });
    temporizador->start();
}

void DespachadorQt::cancelar(IdTarea id) {
    if (id == 0)
        return;
    if (QTimer* t = temporizadores_.take(id)) {
        t->stop();
        t->deleteLater();
        return;
    }
    // Posted from another thread and still in flight: drop its creation when it arrives.
    std::lock_guard bloqueo(mutexCancelados_);
    // Ids that are finished or unknown are not recorded, since nothing would ever erase them.
    if (enVuelo_.count(id) > 0)
        cancelados_.insert(id);
}

std::unique_ptr<ColaSerie> DespachadorQt::crearColaSerie(const std::string& etiqueta) {
    return std::make_unique<ColaSerieHilo>(etiqueta);
}

}  // namespace despacho
