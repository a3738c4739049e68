#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace motorAcordes {

// A few worker threads that share, with the calling thread, one task over the indices 0..n-1 and
// sleep between tasks: made for bursts of a few milliseconds that the caller waits for. The caller
// never waits for a worker to wake: whoever is awake takes the next index, and a worker that wakes
// after every index was taken sits the task out.
class GrupoHilos {
  public:
    // `hilos` counts the calling thread: 1 or fewer starts no worker and runs every task inline.
    explicit GrupoHilos(int hilos);
    ~GrupoHilos();
    GrupoHilos(const GrupoHilos&) = delete;
    GrupoHilos& operator=(const GrupoHilos&) = delete;

    // Threads that take part in a task, the calling one included.
    int hilos() const { return static_cast<int>(trabajadores_.size()) + 1; }

    // Runs tarea(i) once for every i in 0..n-1 and returns when all have finished. Tasks may run
    // at once on different threads, in any order; `tarea` must not throw. One caller at a time.
    void repartir(int n, const std::function<void(int)>& tarea);

  private:
    void bucle();
    void tomarIndices(const std::function<void(int)>& tarea, int n);

    std::mutex mutex_;
    std::condition_variable hayTarea_;
    std::condition_variable salieron_;
    // Guarded by mutex_: the task on offer, while `abierta_`, and the workers running it.
    const std::function<void(int)>* tarea_ = nullptr;
    int n_ = 0;
    std::uint64_t ronda_ = 0;
    bool abierta_ = false;
    int dentro_ = 0;
    bool terminar_ = false;
    std::atomic<int> siguiente_{0};
    std::vector<std::thread> trabajadores_;
};

}  // namespace motorAcordes
