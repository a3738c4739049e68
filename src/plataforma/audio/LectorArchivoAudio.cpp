#include "plataforma/audio/LectorArchivoAudio.h"

#include <sndfile.h>

#include <cmath>
#include <system_error>

namespace audio {

namespace {
// Longest file accepted (10 minutes at 192 kHz): a corrupt header cannot make us allocate gigabytes.
constexpr sf_count_t kMaxFrames = 192000LL * 600;

struct CierreArchivo {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
}  // namespace

std::vector<float> LectorArchivoAudio::convertirTasa(const std::vector<float>& muestras, double tasaOrigen,
                                                     double tasaDestino) {
    if (muestras.empty() || !(tasaOrigen > 0) || !(tasaDestino > 0) ||
        std::abs(tasaOrigen - tasaDestino) < 1e-9)
        return muestras;
    const double paso = tasaOrigen / tasaDestino;
    const auto n = static_cast<std::size_t>(std::llround(static_cast<double>(muestras.size()) / paso));
    std::vector<float> salida(std::max<std::size_t>(n, 1));
    const std::size_t ultimo = muestras.size() - 1;
    for (std::size_t i = 0; i < salida.size(); ++i) {
        const double x = static_cast<double>(i) * paso;
        const auto k = static_cast<std::size_t>(x);
        if (k >= ultimo) {
            salida[i] = muestras[ultimo];
            continue;
        }
        const double t = x - static_cast<double>(k);
        salida[i] = static_cast<float>(muestras[k] + (muestras[k + 1] - muestras[k]) * t);
    }
    return salida;
}

ResultadoCarga LectorArchivoAudio::cargar(const std::filesystem::path& ruta, double tasaDestino) {
    ResultadoCarga r;
    std::error_code ec;
    if (ruta.empty() || !std::filesystem::is_regular_file(ruta, ec)) {
        r.error = "no such sound file: " + ruta.string();
        return r;
    }
    if (!(tasaDestino > 0)) {
        r.error = "invalid target sample rate";
        return r;
    }
    SF_INFO info{};
    std::unique_ptr<SNDFILE, CierreArchivo> archivo(sf_open(ruta.c_str(), SFM_READ, &info));
    if (!archivo) {
        r.error = "cannot read sound file " + ruta.string() + ": " + sf_strerror(nullptr);
        return r;
    }
    if (info.channels < 1 || info.samplerate <= 0 || info.frames <= 0 || info.frames > kMaxFrames) {
        r.error = "sound file has no usable audio: " + ruta.string();
        return r;
    }
    const auto canales = static_cast<std::size_t>(info.channels);
    std::vector<float> mono;
    mono.reserve(static_cast<std::size_t>(info.frames));
    std::vector<float> bloque(4096 * canales);
    for (;;) {
        const sf_count_t leidos = sf_readf_float(archivo.get(), bloque.data(), 4096);
        if (leidos <= 0)
            break;
        for (sf_count_t f = 0; f < leidos; ++f) {
            double suma = 0;
            for (std::size_t c = 0; c < canales; ++c) {
                const float x = bloque[static_cast<std::size_t>(f) * canales + c];
                suma += std::isfinite(x) ? x : 0.0f;
            }
            mono.push_back(static_cast<float>(suma / static_cast<double>(canales)));
        }
    }
    if (sf_error(archivo.get()) != SF_ERR_NO_ERROR || mono.empty()) {
        r.error = "corrupt sound file " + ruta.string() + ": " + sf_strerror(archivo.get());
        return r;
    }
    r.buffer = BufferPcm::crear(convertirTasa(mono, info.samplerate, tasaDestino), tasaDestino);
    return r;
}

}  // namespace audio
