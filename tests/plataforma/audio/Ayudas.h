#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plataforma/audio/BufferPcm.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/audio/MotorAudio.h"

namespace prueba {

constexpr double kTasa = 48000.0;

// A buffer of n frames whose every sample is distinct (so a shifted onset shows as a mismatch).
inline audio::BufferPcmPtr rampa(int n, float base = 0.001f, float paso = 0.001f) {
    std::vector<float> m(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        m[static_cast<std::size_t>(i)] = base + paso * static_cast<float>(i);
    return audio::BufferPcm::crear(std::move(m), kTasa);
}

inline audio::BufferPcmPtr constante(int n, float valor) {
    return audio::BufferPcm::crear(std::vector<float>(static_cast<std::size_t>(n), valor), kTasa);
}

// First frame at or after `desde` whose sample is not zero, or -1.
inline std::int64_t primerSonido(const std::vector<float>& s, std::int64_t desde = 0) {
    for (std::size_t i = static_cast<std::size_t>(desde); i < s.size(); ++i)
        if (s[i] != 0.0f)
            return static_cast<std::int64_t>(i);
    return -1;
}

// Onsets: frames where silence turns into sound.
inline std::vector<std::int64_t> inicios(const std::vector<float>& s) {
    std::vector<std::int64_t> r;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] != 0.0f && (i == 0 || s[i - 1] == 0.0f))
            r.push_back(static_cast<std::int64_t>(i));
    return r;
}

// An engine on an offline device, started.
struct Banco {
    std::shared_ptr<audio::DispositivoOffline> dispositivo = std::make_shared<audio::DispositivoOffline>();
    audio::MotorAudio motor{dispositivo, kTasa};
};

}  // namespace prueba
