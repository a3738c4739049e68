#include "motorAcordes/internal/GrupoHilos.h"

namespace motorAcordes {

GrupoHilos::GrupoHilos(int hilos) {
    for (int i = 1; i < hilos; ++i)
        trabajadores_.emplace_back([this] { bucle(); });
}

GrupoHilos::~GrupoHilos() {
    {
        std::lock_guard<std::mutex> l(mutex_);
        terminar_ = true;
    }
    hayTarea_.notify_all();
    for (std::thread& t : trabajadores_)
        t.join();
}

void GrupoHilos::tomarIndices(const std::function<void(int)>& tarea, int n) {
    for (int i = siguiente_.fetch_add(1, std::memory_order_relaxed); i < n;
         i = siguiente_.fetch_add(1, std::memory_order_relaxed))
        tarea(i);
}

void GrupoHilos::repartir(int n, const std::function<void(int)>& tarea) {
    if (n <= 0)
        return;
    if (trabajadores_.empty() || n == 1) {
        for (int i = 0; i < n; ++i)
            tarea(i);
        return;
    }
    {
        std::lock_guard<std::mutex> l(mutex_);
        tarea_ = &tarea;
        n_ = n;
        siguiente_.store(0, std::memory_order_relaxed);
        ++ronda_;
        abierta_ = true;
    }
    hayTarea_.notify_all();
    tomarIndices(tarea, n);
    // Every index is taken; the workers that took one are counted in `dentro_`, and a worker
    // not yet awake finds the task closed and leaves it.
    std::unique_lock<std::mutex> l(mutex_);
    abierta_ = false;
    salieron_.wait(l, [this] { return dentro_ == 0; });
    tarea_ = nullptr;
}

void GrupoHilos::bucle() {
    std::uint64_t vista = 0;
    std::unique_lock<std::mutex> l(mutex_);
    for (;;) {
        hayTarea_.wait(l, [&] { return terminar_ || (abierta_ && ronda_ != vista); });
        if (terminar_)
            return;
        vista = ronda_;
        ++dentro_;
        const std::function<void(int)>& tarea = *tarea_;
        const int n = n_;
        l.unlock();
        tomarIndices(tarea, n);
        l.lock();
        if (--dentro_ == 0)
            salieron_.notify_all();
    }
}

}  // namespace motorAcordes
