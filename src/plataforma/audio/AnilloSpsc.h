#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <type_traits>

namespace audio {

// Single-producer / single-consumer ring of trivially copyable records with fixed capacity: the
// hand-over between a main thread and an audio thread. Neither side locks or allocates. When the
// ring is full, empujar refuses the record and returns false; nothing already queued is lost.
template <typename T, std::size_t Capacidad>
class AnilloSpsc {
    static_assert(std::is_trivially_copyable_v<T>, "records cross threads by copy");
    static_assert(Capacidad >= 2 && (Capacidad & (Capacidad - 1)) == 0, "capacity must be a power of two");

  public:
    static constexpr std::size_t capacidad() { return Capacidad; }

    // Producer side.
    bool empujar(const T& registro) { return empujarLote(&registro, 1); }
    // All or nothing: either every record goes in, published at once, or none does.
    bool empujarLote(const T* registros, std::size_t n) {
        const std::size_t escritura = escritura_.load(std::memory_order_relaxed);
        const std::size_t lectura = lectura_.load(std::memory_order_acquire);
        if (Capacidad - (escritura - lectura) < n)
            return false;
        for (std::size_t i = 0; i < n; ++i)
            datos_[(escritura + i) & (Capacidad - 1)] = registros[i];
        escritura_.store(escritura + n, std::memory_order_release);
        return true;
    }
    std::size_t libres() const {
        return Capacidad -
               (escritura_.load(std::memory_order_relaxed) - lectura_.load(std::memory_order_acquire));
    }

    // Consumer side.
    bool sacar(T& registro) {
        const std::size_t lectura = lectura_.load(std::memory_order_relaxed);
        if (lectura == escritura_.load(std::memory_order_acquire))
            return false;
        registro = datos_[lectura & (Capacidad - 1)];
        lectura_.store(lectura + 1, std::memory_order_release);
        return true;
    }
    bool vacio() const {
        return lectura_.load(std::memory_order_acquire) == escritura_.load(std::memory_order_acquire);
    }

  private:
    std::array<T, Capacidad> datos_{};
    alignas(64) std::atomic<std::size_t> escritura_{0};
    alignas(64) std::atomic<std::size_t> lectura_{0};
};

}  // namespace audio
