#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace motorAcordes {

// A few worker threads that share, with the calling thread, one task over the indices 0..n-1: made
// for bursts of a few milliseconds that the caller waits for, a few tasks in a row. The caller
// never waits for a worker to wake: whoever is awake takes the next index, and a worker that comes
// after every index was taken sits the task out. Between the tasks of one burst a worker watches
// for the next task, so they do not pay a wake-up each; when the caller says the burst is over
// (descansar) it sleeps at once, so no core is held between two bursts.
class GrupoHilos {
  public:
    // `hilos` counts the calling thread: 1 or fewer starts no worker and runs every task inline.
    explicit GrupoHilos(int hilos);
    ~GrupoHilos();
    GrupoHilos(const GrupoHilos&) = delete;
    GrupoHilos& operator=(const GrupoHilos&) = delete;

    // Threads that take part in a task, the calling one included.
    int hilos() const { return static_cast<int>(trabajadores_.size()) + 1; }
    // Cores this process may run on (its affinity, which a container or `taskset` narrows, and
    // its cgroup's CPU quota, which a container sets), at least 1: more threads than that would
    // wait on one another's cores.
    static int nucleosDisponibles();

    // Runs tarea(i) once for every i in 0..n-1 and returns when all have finished. Tasks may run
    // at once on different threads, in any order; `tarea` must not throw. One caller at a time.
    void repartir(int n, const std::function<void(int)>& tarea);
    // The burst is over: the workers stop watching for a task and sleep until the next one.
    void descansar() { vigilar_.store(false, std::memory_order_relaxed); }
    // Tasks offered to the workers so far, each of which wakes the sleeping ones; a task run inline
    // (no worker, or a single index) offers nothing.
    std::uint64_t tareasRepartidas() const { return ronda_.load(std::memory_order_relaxed); }

  private:
    void bucle();
    void tomarIndices(const std::function<void(int)>& tarea, int n);
    // Joins the task on offer when it is open and not `vista`; answers the round seen.
    std::uint64_t participar(std::uint64_t vista);

    // The task on offer: written by the caller before it opens the round, read by the workers
    // after they see it open.
    const std::function<void(int)>* tarea_ = nullptr;
    int n_ = 0;
    std::atomic<int> siguiente_{0};
    std::atomic<std::uint64_t> ronda_{0};
    std::atomic<bool> abierta_{false};
    // Workers inside a round: the caller returns only when none is left.
    std::atomic<int> dentro_{0};
    std::atomic<bool> terminar_{false};
    // A burst is on: set by every task, cleared by descansar.
    std::atomic<bool> vigilar_{false};
    // Where a worker sleeps once it has watched long enough.
    std::mutex mutex_;
    std::condition_variable despertar_;
    std::vector<std::thread> trabajadores_;
};

}  // namespace motorAcordes
