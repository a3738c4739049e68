// The pitch tracker on any buffer. The input's first four bytes choose the analysis: hop size
// 64 << (b0 % 7), samples as 16-bit integers when b0 has its top bit (else 32-bit floats, any bit
// pattern: NaN, infinities and huge values included), sample rate 8 * (b1 | b2 << 8) Hz (1 Hz
// for 0; up to 524 kHz), peak count b3 (clamped by the tracker). The rest are the samples, little
// endian, fed in a loop until at least two analyses have run. Every estimate and amplitude fed
// back must be finite and not negative.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "afinador/PitchTracker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano < 4)
        return 0;
    const int hop = 64 << (datos[0] % 7);
    const bool enteros = (datos[0] & 0x80) != 0;
    const int tasa = std::max(1, 8 * (datos[1] | (datos[2] << 8)));
    const int picos = datos[3];

    std::vector<float> muestras;
    const std::uint8_t* p = datos + 4;
    const std::size_t resto = tamano - 4;
    if (enteros) {
        for (std::size_t i = 0; i + 2 <= resto; i += 2)
            muestras.push_back(static_cast<float>(static_cast<std::int16_t>(p[i] | (p[i + 1] << 8))) /
                               32768.0f);
    } else {
        for (std::size_t i = 0; i + 4 <= resto; i += 4) {
            const std::uint32_t bits =
                static_cast<std::uint32_t>(p[i]) | (static_cast<std::uint32_t>(p[i + 1]) << 8) |
                (static_cast<std::uint32_t>(p[i + 2]) << 16) | (static_cast<std::uint32_t>(p[i + 3]) << 24);
            float x;
            std::memcpy(&x, &bits, sizeof x);
            muestras.push_back(x);
        }
    }
    if (muestras.empty())
        muestras.push_back(0.0f);

    auto estado = afinador::pitchTrackerCreate();
    if (!afinador::pitchTrackerInit(*estado, tasa, hop, picos))
        std::abort();  // every hop size above is one the tracker takes
    const std::size_t total = std::max<std::size_t>(muestras.size(), 2 * static_cast<std::size_t>(hop) + 1);
    for (std::size_t i = 0; i < total; ++i) {
        float frecuencia = -1.0f, amplitud = -1.0f;
        afinador::pitchTrackerCompute(*estado, muestras[i % muestras.size()], frecuencia, amplitud);
        if (!std::isfinite(frecuencia) || frecuencia < 0 || !std::isfinite(amplitud) || amplitud < 0)
            std::abort();
    }
    afinador::pitchTrackerDestroy(estado);
    return 0;
}
