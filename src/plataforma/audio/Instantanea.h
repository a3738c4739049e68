#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace audio {

// A value written by one thread and read by others without locks (a sequence lock whose payload
// is itself held in atomic words, so no access is a data race). The writer never waits; a reader
// retries while a write is in progress and always gets a value written whole.
template <typename T>
class Instantanea {
    static_assert(std::is_trivially_copyable_v<T>, "snapshots are copied word by word");
    static constexpr std::size_t kPalabras = (sizeof(T) + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t);

  public:
    Instantanea() { escribir(T{}); }
    explicit Instantanea(const T& valor) { escribir(valor); }

    // Single writer.
    void escribir(const T& valor) {
        std::array<std::uint64_t, kPalabras> palabras{};
        std::memcpy(palabras.data(), static_cast<const void*>(&valor), sizeof(T));
        const std::uint64_t s = secuencia_.load(std::memory_order_relaxed);
        secuencia_.store(s + 1, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_release);
        for (std::size_t i = 0; i < kPalabras; ++i)
            palabras_[i].store(palabras[i], std::memory_order_relaxed);
        secuencia_.store(s + 2, std::memory_order_release);
    }

    // Any number of readers.
    T leer() const {
        std::array<std::uint64_t, kPalabras> palabras{};
        for (;;) {
            const std::uint64_t s1 = secuencia_.load(std::memory_order_acquire);
            if (s1 & 1)
                continue;
            for (std::size_t i = 0; i < kPalabras; ++i)
                palabras[i] = palabras_[i].load(std::memory_order_relaxed);
            std::atomic_thread_fence(std::memory_order_acquire);
            if (secuencia_.load(std::memory_order_relaxed) == s1)
                break;
        }
        T valor{};
        std::memcpy(static_cast<void*>(&valor), palabras.data(), sizeof(T));
        return valor;
    }

  private:
    std::atomic<std::uint64_t> secuencia_{0};
    std::array<std::atomic<std::uint64_t>, kPalabras> palabras_{};
};

}  // namespace audio
