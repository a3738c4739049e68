// The sound-file loader on any bytes, as a file at the engine's usual rate: it must answer a
// buffer or an error, never both, and a buffer holds finite samples at that rate and no more than
// ten minutes at 192 kHz. The rate conversion also runs on the loaded samples towards both ends
// of the accepted range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "plataforma/audio/LectorArchivoAudio.h"
#include "soporte/CarpetaFuzz.h"

namespace {

constexpr double kTasa = 48000;
constexpr std::int64_t kFramesMaximos = 192000LL * 600;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    auto& carpeta = soporte::CarpetaFuzz::instancia();
    carpeta.vaciar();
    const auto ruta = carpeta.escribir("sonido.wav", datos, tamano);
    const audio::ResultadoCarga r = audio::LectorArchivoAudio::cargar(ruta, kTasa);
    if (static_cast<bool>(r) == !r.error.empty())
        std::abort();
    if (!r)
        return 0;
    const audio::BufferPcm& b = *r.buffer;
    if (b.tasa() != kTasa || b.frames() <= 0 || b.frames() > kFramesMaximos)
        std::abort();
    for (float x : b.muestras())
        if (!std::isfinite(x))
            std::abort();
    if (b.frames() <= 48000) {
        const auto menos = audio::LectorArchivoAudio::convertirTasa(b.muestras(), kTasa, 8000);
        const auto mas = audio::LectorArchivoAudio::convertirTasa(b.muestras(), kTasa, 384000);
        if (menos.empty() || mas.empty())
            std::abort();
    }
    return 0;
}
