#pragma once

#include <mutex>

namespace audio {

enum class CategoriaSesion { Reproduccion, ReproduccionYGrabacion };

// Option bits of the session category, as callers combine them.
namespace opcionesSesion {
constexpr unsigned kMezclarConOtros = 1;
constexpr unsigned kAltavozPorDefecto = 8;
constexpr unsigned kBluetoothA2dp = 32;
}  // namespace opcionesSesion

// The process's audio session. On this desktop it routes nothing: it records what callers ask
// (category, options, speaker override, activation) and supplies the preferred sample rate that
// engines open their streams at. Every call succeeds.
class SesionAudio {
  public:
    static SesionAudio& compartida();

    bool fijarCategoria(CategoriaSesion categoria, unsigned opciones);
    CategoriaSesion categoria() const;
    unsigned opciones() const;
    bool fijarTasaPreferida(double tasa);  // ignored unless 8000..192000 Hz
    double tasaPreferida() const;          // 48000 until changed
    bool activar(bool activa);
    bool activa() const;
    bool forzarAltavoz(bool forzar);
    bool altavozForzado() const;
    // Back to the start-up state (tests).
    void reiniciar();

  private:
    SesionAudio() = default;
    mutable std::mutex mutex_;
    CategoriaSesion categoria_ = CategoriaSesion::Reproduccion;
    unsigned opciones_ = 0;
    double tasaPreferida_ = 48000.0;
    bool activa_ = false;
    bool altavoz_ = false;
};

}  // namespace audio
