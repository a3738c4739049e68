#include "motorAcordes/internal/GrupoHilos.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "motorAcordes/internal/CuotaNucleos.h"

#ifdef __linux__
#include <sched.h>
#endif

namespace motorAcordes {

namespace {

// How long a worker watches for the next task at the most before it sleeps, should a burst not
// be closed: longer than the joins between the tasks of one request.
constexpr auto kVigilia = std::chrono::microseconds(200);

// Tells the core that this is a wait loop, so a sibling hyperthread gets the pipeline meanwhile.
inline void pausa() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// A wait loop's n-th turn: a few turns on the core, then each turn hands the core to any thread
// ready to run, so that a watcher sharing a core with the caller (or with anyone) never holds it.
inline void esperarTurno(int vueltas) {
    if (vueltas < 64)
        pausa();
    else
        std::this_thread::yield();
}

}  // namespace

GrupoHilos::GrupoHilos(int hilos) {
    for (int i = 1; i < hilos; ++i)
        trabajadores_.emplace_back([this] { bucle(); });
}

int GrupoHilos::nucleosDisponibles() {
    int n = static_cast<int>(std::thread::hardware_concurrency());
#ifdef __linux__
    cpu_set_t nucleos;
    CPU_ZERO(&nucleos);
    if (sched_getaffinity(0, sizeof nucleos, &nucleos) == 0)
        n = CPU_COUNT(&nucleos);
    std::ostringstream cgroup;
    cgroup << std::ifstream("/proc/self/cgroup").rdbuf();
    if (const int cuota = nucleosDeCuota("/sys/fs/cgroup", cgroup.str()); cuota > 0)
        n = std::min(n, cuota);
#endif
    return std::max(1, n);
}

GrupoHilos::~GrupoHilos() {
    {
        std::lock_guard<std::mutex> l(mutex_);
        terminar_.store(true);
    }
    despertar_.notify_all();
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
    // No worker is inside a round here (the last one returned only when none was), so the task
    // can be written before the round opens.
    tarea_ = &tarea;
    n_ = n;
    siguiente_.store(0, std::memory_order_relaxed);
    vigilar_.store(true, std::memory_order_relaxed);
    ronda_.fetch_add(1);
    abierta_.store(true);
    {
        // Taken so that a worker between its last look and its sleep cannot miss the round.
        std::lock_guard<std::mutex> l(mutex_);
    }
    despertar_.notify_all();
    tomarIndices(tarea, n);
    // Every index is taken. A worker counted in `dentro_` may still run one; a worker that counts
    // itself after this close sees the round closed and leaves without touching the task.
    abierta_.store(false);
    for (int vueltas = 0; dentro_.load() != 0; ++vueltas)
        esperarTurno(vueltas);
}

std::uint64_t GrupoHilos::participar(std::uint64_t vista) {
    dentro_.fetch_add(1);
    const std::uint64_t ronda = ronda_.load();
    if (ronda != vista && abierta_.load()) {
        const std::function<void(int)>& tarea = *tarea_;
        tomarIndices(tarea, n_);
        vista = ronda;
    }
    dentro_.fetch_sub(1);
    return vista;
}

void GrupoHilos::bucle() {
    std::uint64_t vista = 0;
    while (!terminar_.load()) {
        // Watch for a while, then sleep until a round opens.
        const auto hasta = std::chrono::steady_clock::now() + kVigilia;
        bool nueva = false;
        for (int vueltas = 0; !terminar_.load(std::memory_order_relaxed); ++vueltas) {
            if (abierta_.load(std::memory_order_relaxed) && ronda_.load(std::memory_order_relaxed) != vista) {
                nueva = true;
                break;
            }
            if (!vigilar_.load(std::memory_order_relaxed) ||
                ((vueltas & 63) == 63 && std::chrono::steady_clock::now() > hasta))
                break;
            esperarTurno(vueltas);
        }
        if (!nueva) {
            std::unique_lock<std::mutex> l(mutex_);
            despertar_.wait(l,
                            [&] { return terminar_.load() || (abierta_.load() && ronda_.load() != vista); });
        }
        if (terminar_.load())
            return;
        vista = participar(vista);
    }
}

}  // namespace motorAcordes
