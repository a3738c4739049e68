/*
 * Turns a sound file into a mono buffer at the engine's rate. cargar checks the path, the target
 * rate and the header before large allocations; leer then decodes in blocks, averages the channels
 * and hands the result to convertirTasa. Failures come back as text in the result, and the file
 * handle closes on every path through its unique_ptr.
 */
#include "plataforma/audio/LectorArchivoAudio.h"

#include <sndfile.h>

#include <cmath>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

namespace audio {

namespace {
// Longest buffer handed out (10 minutes at 192 kHz), counted after rate conversion: neither a
// corrupt header nor a tiny rate stretched to the engine's can make us allocate gigabytes.
constexpr sf_count_t kMaxFrames = 192000LL * 600;
// Rates a real recording or output device uses; anything else is a damaged or hostile header.
constexpr double kTasaMinima = 8000;
constexpr double kTasaMaxima = 384000;

// NaN fails both comparisons and is refused too.
bool tasaAceptable(double tasa) {
    return tasa >= kTasaMinima && tasa <= kTasaMaxima;
}

ResultadoCarga leer(SNDFILE* archivo, const SF_INFO& info, double tasaDestino,
                    const std::filesystem::path& ruta);

// unique_ptr does not call its deleter on null, so a failed open closes nothing.
struct CierreArchivo {
    void operator()(SNDFILE* f) const { sf_close(f); }
};
}  // namespace

std::vector<float> LectorArchivoAudio::convertirTasa(const std::vector<float>& muestras, double tasaOrigen,
                                                     double tasaDestino) {
    // The negated comparisons also catch NaN rates; such input comes back unconverted.
    if (muestras.empty() || !(tasaOrigen > 0) || !(tasaDestino > 0) ||
        std::abs(tasaOrigen - tasaDestino) < 1e-9)
        return muestras;
    // Source samples per output sample: 44100 to 48000 gives 0.91875, so 44100 samples become
    // 48000.
    const double paso = tasaOrigen / tasaDestino;
    const auto n = static_cast<std::size_t>(std::llround(static_cast<double>(muestras.size()) / paso));
    // At least one sample survives: a single sample going from 384000 to 8000 would round to 0.
    std::vector<float> salida(std::max<std::size_t>(n, 1));
    const std::size_t ultimo = muestras.size() - 1;
    for (std::size_t i = 0; i < salida.size(); ++i) {
        const double x = static_cast<double>(i) * paso;
        const auto k = static_cast<std::size_t>(x);
        // The last sample has no right neighbour and is held. Two samples doubled in rate are read
        // at 0, 0.5, 1 and 1.5; the last two positions both give the second sample.
        if (k >= ultimo) {
            salida[i] = muestras[ultimo];
            continue;
        }
        const double t = x - static_cast<double>(k);
        // In double: the step between two full-range float samples of opposite signs would
        // overflow single precision, turning finite samples into infinities and NaN.
        const double a = muestras[k];
        salida[i] = static_cast<float>(a + (static_cast<double>(muestras[k + 1]) - a) * t);
    }
    return salida;
}

ResultadoCarga LectorArchivoAudio::cargar(const std::filesystem::path& ruta, double tasaDestino) {
    ResultadoCarga r;
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined counts as missing.
    if (ruta.empty() || !std::filesystem::is_regular_file(ruta, ec)) {
        r.error = "no such sound file: " + ruta.string();
        return r;
    }
    if (!tasaAceptable(tasaDestino)) {
        r.error = "invalid target sample rate";
        return r;
    }
    // libsndfile expects a zero format field when it opens a file for reading.
    SF_INFO info{};
    std::unique_ptr<SNDFILE, CierreArchivo> archivo(sf_open(ruta.c_str(), SFM_READ, &info));
    if (!archivo) {
        // There is no handle after a failed open, so the message is asked for with null.
        r.error = "cannot read sound file " + ruta.string() + ": " + sf_strerror(nullptr);
        return r;
    }
    if (info.channels < 1 || info.frames <= 0) {
        r.error = "sound file has no usable audio: " + ruta.string();
        return r;
    }
    if (!tasaAceptable(info.samplerate)) {
        r.error = "sound file has an unsupported sample rate (" + std::to_string(info.samplerate) +
                  " Hz): " + ruta.string();
        return r;
    }
    const double framesSalida =
        static_cast<double>(info.frames) * tasaDestino / static_cast<double>(info.samplerate);
    // Both lengths matter, since the decoded and the converted samples each get a vector. Ten
    // minutes at 8000 Hz are 4.8 million frames, but 230.4 million at 384000, above the limit of
    // 115.2 million.
    if (info.frames > kMaxFrames || framesSalida > static_cast<double>(kMaxFrames)) {
        r.error = "sound file is too long: " + ruta.string();
        return r;
    }
    try {
        return leer(archivo.get(), info, tasaDestino, ruta);
    } catch (const std::bad_alloc&) {
        r.error = "not enough memory to load sound file " + ruta.string();
    } catch (const std::length_error&) {
        r.error = "not enough memory to load sound file " + ruta.string();
    }
    return r;
}

namespace {
ResultadoCarga leer(SNDFILE* archivo, const SF_INFO& info, double tasaDestino,
                    const std::filesystem::path& ruta) {
    ResultadoCarga r;
    const auto canales = static_cast<std::size_t>(info.channels);
    std::vector<float> mono;
    // The header's count is already bounded by cargar, so it can size the reservation.
    mono.reserve(static_cast<std::size_t>(info.frames));
    std::vector<float> bloque(4096 * canales);
    for (;;) {
        const sf_count_t leidos = sf_readf_float(archivo, bloque.data(), 4096);
        if (leidos <= 0)
            break;
        // The header's frame count was checked; a stream that runs past it is damaged.
        if (static_cast<sf_count_t>(mono.size()) + leidos > info.frames) {
            r.error = "corrupt sound file " + ruta.string() + ": more audio than its header declares";
            return r;
        }
        for (sf_count_t f = 0; f < leidos; ++f) {
            // The sum is a double so that full-range floats cannot overflow it. A non-finite
            // sample adds 0 but still counts in the divisor: NaN and 0.5 give 0.25.
            double suma = 0;
            for (std::size_t c = 0; c < canales; ++c) {
                const float x = bloque[static_cast<std::size_t>(f) * canales + c];
                suma += std::isfinite(x) ? x : 0.0f;
            }
            mono.push_back(static_cast<float>(suma / static_cast<double>(canales)));
        }
    }
    // The loop ends alike at the end of the file and on a read error; sf_error tells them apart. A
    // stream shorter than its header is accepted if no error is reported.
    if (sf_error(archivo) != SF_ERR_NO_ERROR || mono.empty()) {
        r.error = "corrupt sound file " + ruta.string() + ": " + sf_strerror(archivo);
        return r;
    }
    r.buffer =
        BufferPcm::crear(LectorArchivoAudio::convertirTasa(mono, info.samplerate, tasaDestino), tasaDestino);
    return r;
}
}  // namespace

}  // namespace audio
