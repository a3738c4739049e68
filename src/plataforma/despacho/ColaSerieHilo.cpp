/*
 * Runs queued tasks one by one on a worker thread. Callers push under the mutex and signal the
 * condition variable; bucle sleeps on it, takes the front task and runs it. The destructor sets
 * the flag that makes bucle return, then joins.
 */
#include "plataforma/despacho/ColaSerieHilo.h"

#include <future>

namespace despacho {

ColaSerieHilo::ColaSerieHilo(std::string etiqueta) : etiqueta_(std::move(etiqueta)) {
    // Started in the body, once the mutex, condition variable and deque that bucle uses are
    // constructed.
    hilo_ = std::thread([this] { bucle(); });
}

ColaSerieHilo::~ColaSerieHilo() {
    {
        std::lock_guard bloqueo(mutex_);
        terminar_ = true;
        tareas_.clear();
    }
    hayTrabajo_.notify_all();
    if (hilo_.joinable())
        hilo_.join();
}

void ColaSerieHilo::encolar(std::function<void()> tarea) {
    if (!tarea)
        return;
    {
        std::lock_guard bloqueo(mutex_);
        if (terminar_)
            return;
        tareas_.push_back(std::move(tarea));
    }
    hayTrabajo_.notify_one();
}

void ColaSerieHilo::encolarYEsperar(std::function<void()> tarea) {
    if (!tarea)
        return;
    auto hecha = std::make_shared<std::promise<void>>();
    auto futuro = hecha->get_future();
    encolar([tarea = std::move(tarea), hecha] {
        tarea();
        hecha->set_value();
    });
    futuro.wait();
}

void ColaSerieHilo::bucle() {
    for (;;) {
        std::function<void()> tarea;
        {
            std::unique_lock bloqueo(mutex_);
            hayTrabajo_.wait(bloqueo, [this] { return terminar_ || !tareas_.empty(); });
            if (terminar_)
                return;
            tarea = std::move(tareas_.front());
            tareas_.pop_front();
        }
        // Runs with the mutex released, so the task can itself call encolar and other threads can
        // keep queuing meanwhile.
        tarea();
    }
}

}  // namespace despacho
