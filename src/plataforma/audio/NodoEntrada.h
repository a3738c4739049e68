#pragma once

namespace audio {

// A processing node on the microphone chain (a pitch tracker, a level meter). The chain hands it
// mono blocks after the input gain; its output feeds the next node and the last output is
// discarded, so nothing captured is heard.
class NodoEntrada {
  public:
    virtual ~NodoEntrada() = default;
    // Main thread, before capture starts (and again when the format changes): allocate everything
    // here. false refuses the format; the node is then not fed until a later allocation succeeds.
    virtual bool asignarRecursos(int canales, double tasa, int maxFrames) = 0;
    // Capture thread: no lock, no allocation. frames <= maxFrames; salida may be written freely.
    virtual void procesar(const float* entrada, float* salida, int frames) noexcept = 0;
    // Main thread, after capture has stopped for good (disconnection or the engine's end).
    virtual void liberarRecursos() {}
};

}  // namespace audio
