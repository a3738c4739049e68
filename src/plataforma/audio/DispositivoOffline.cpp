/*
 * An audio device with no hardware or thread, moved by its caller. The two run methods cut a
 * length into blocks, and each block goes through capture, then rendering, then the end-of-block
 * callback. Output is appended to grabado_, as silence when no client renders, and the frame count
 * drives the clock unless one was supplied.
 */
#include "plataforma/audio/DispositivoOffline.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace audio {

DispositivoOffline::DispositivoOffline(std::function<std::int64_t()> relojHost, std::int64_t inicioNs)
    : reloj_(std::move(relojHost)), inicioNs_(inicioNs) {}

bool DispositivoOffline::abrirSalida(ClienteSalida* cliente, double tasa) {
    // Written as !(tasa > 0) so that NaN is refused as well as zero and negative rates.
    if (rechazar_ || sinSalida_ || !cliente || !(tasa > 0)) {
        error_ = rechazar_ || sinSalida_ ? "output refused" : "invalid output request";
        return false;
    }
    salida_ = cliente;
    tasaSalida_ = tasa;
    ++aperturasSalida_;
    alimentando_ = true;
    return true;
}

void DispositivoOffline::cerrarSalida() {
    salida_ = nullptr;
    alimentando_ = false;
}

void DispositivoOffline::reanudarSalida() {
    // Only a real restart is counted; a call while blocks are still flowing changes nothing.
    if (!salida_ || alimentando_)
        return;
    alimentando_ = true;
    ++reanudaciones_;
}

bool DispositivoOffline::abrirEntrada(ClienteEntrada* cliente, double tasa) {
    if (rechazar_ || !cliente || !(tasa > 0) || nombresEntrada_.empty()) {
        error_ = "input refused";
        return false;
    }
    entrada_ = cliente;
    tasaEntrada_ = tasa;
    if (!salida_)
        tasaSalida_ = tasa;  // the virtual clock counts at the stream's rate
    return true;
}

void DispositivoOffline::cerrarEntrada() {
    entrada_ = nullptr;
}

std::vector<std::string> DispositivoOffline::dispositivosSalida() const {
    return rechazar_ || sinSalida_ ? std::vector<std::string>{} : std::vector<std::string>{"Offline output"};
}

void DispositivoOffline::fijarSinSalida(bool sinSalida) {
    if (sinSalida == sinSalida_)
        return;
    // The new state is in place and the output closed before the callback runs, so a listener that
    // asks for the lists sees the change.
    sinSalida_ = sinSalida;
    if (sinSalida_)
        cerrarSalida();
    if (avisar_)
        avisar_();
}

std::vector<std::string> DispositivoOffline::dispositivosEntrada() const {
    return rechazar_ ? std::vector<std::string>{} : nombresEntrada_;
}

void DispositivoOffline::fijarDispositivosEntrada(std::vector<std::string> nombres) {
    nombresEntrada_ = std::move(nombres);
    if (avisar_)
        avisar_();
}

void DispositivoOffline::fijarEntrada(std::vector<float> muestras) {
    muestrasEntrada_ = std::move(muestras);
    posEntrada_ = 0;
}

std::int64_t DispositivoOffline::tiempoHostNs() const {
    if (reloj_)
        return reloj_();
    // Computed from the total frames, so rounding does not build up: 24000 frames at 48000 Hz give
    // inicioNs_ + 500000000.
    return inicioNs_ + std::llround(static_cast<double>(frames_) * 1e9 / tasaSalida_);
}

void DispositivoOffline::bloque(int frames) {
    // Stamped before frames_ advances, so it is the time of the block's first frame.
    const InfoBloque info{tiempoHostNs(), latencia_};
    if (entrada_) {
        temporal_.assign(static_cast<std::size_t>(frames), 0.0f);
        // The min keeps this unsigned subtraction from wrapping; past the end of the input, the
        // client gets the zeros already in temporal_.
        const std::size_t disponibles =
            muestrasEntrada_.size() - std::min(posEntrada_, muestrasEntrada_.size());
        const std::size_t n = std::min<std::size_t>(disponibles, static_cast<std::size_t>(frames));
        std::copy_n(muestrasEntrada_.begin() + static_cast<std::ptrdiff_t>(posEntrada_), n,
                    temporal_.begin());
        posEntrada_ += n;
        entrada_->capturar(temporal_.data(), frames, info);
    }
    const std::size_t inicio = grabado_.size();
    // Grown before the pointer is taken, since resizing may move the samples.
    grabado_.resize(inicio + static_cast<std::size_t>(frames), 0.0f);
    if (salida_ && alimentando_) {
        salida_->renderizar(grabado_.data() + inicio, frames, info);
        ++bloquesRenderizados_;
        // A client at rest is not called again until reanudarSalida, though blocks keep advancing
        // the clock and recording silence.
        alimentando_ = !salida_->enReposo();
    }
    frames_ += frames;
    if (alTerminar_)
        alTerminar_(frames);
}

// The pattern repeats, with sizes below 1 raised to 1: 10 frames with {4, 0} run as 4, 1, 4, 1. An
// empty pattern asks for one block, split at 1 << 24 frames so the size fits an int.
void DispositivoOffline::ejecutar(std::int64_t frames, const std::vector<int>& patron) {
    std::size_t i = 0;
    while (frames > 0) {
        std::int64_t n = frames;
        if (!patron.empty())
            n = std::max(patron[i++ % patron.size()], 1);
        n = std::min(n, frames);
        bloque(static_cast<int>(std::min<std::int64_t>(n, 1 << 24)));
        frames -= std::min<std::int64_t>(n, 1 << 24);
    }
}

// The seed fixes the block sizes, so a run can be repeated; the last block is cut to the frames
// left.
void DispositivoOffline::ejecutarAleatorio(std::int64_t frames, std::uint32_t semilla, int maxBloque) {
    std::mt19937 generador(semilla);
    std::uniform_int_distribution<int> tamano(1, std::max(maxBloque, 1));
    while (frames > 0) {
        const int n = static_cast<int>(std::min<std::int64_t>(tamano(generador), frames));
        bloque(n);
        frames -= n;
    }
}

}  // namespace audio
