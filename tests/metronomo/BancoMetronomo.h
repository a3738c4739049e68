#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "metronomo/Metronome.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/despacho/DespachadorVirtual.h"

namespace metronomo::prueba {

inline constexpr double kTasa = 48000.0;
inline constexpr int kFramesClic = 10;

// Test clicks of 10 frames whose level tells the sound apart: accented 1.0 and plain 0.5 for set 0,
// each set n a little lower (0.02 per set); silence is zeros.
inline float nivelClic(int juego, bool acentuado) {
    return (acentuado ? 1.0f : 0.5f) - 0.02f * static_cast<float>(juego);
}

inline audio::BufferPcmPtr clicDePrueba(const std::string& nombre, double tasa) {
    if (nombre == "silencio")
        return audio::BufferPcm::crear(std::vector<float>(kFramesClic, 0.0f), tasa);
    const int juego = std::stoi(nombre);
    const bool acentuado = nombre.find("down") != std::string::npos;
    return audio::BufferPcm::crear(std::vector<float>(kFramesClic, nivelClic(juego, acentuado)), tasa);
}

struct Tick {
    std::int64_t tick;
    std::int64_t tiempoNs;
    bool operator==(const Tick&) const = default;
    friend void PrintTo(const Tick& t, std::ostream* os) {
        *os << "{" << t.tick << " @" << t.tiempoNs << "ns}";
    }
};

class DelegadoGrabador : public MetronomeDelegate {
  public:
    explicit DelegadoGrabador(const despacho::DespachadorVirtual& d) : despachador_(d) {}
    void metronomeTick(std::int64_t tick) override { ticks.push_back({tick, despachador_.ahoraNs()}); }
    std::vector<Tick> ticks;

  private:
    const despacho::DespachadorVirtual& despachador_;
};

// A beat as heard in the output: the first non-zero frame after silence, and its level.
struct Golpe {
    std::int64_t frame;
    float nivel;
    bool operator==(const Golpe&) const = default;
    friend void PrintTo(const Golpe& g, std::ostream* os) {
        *os << "{frame " << g.frame << ", " << g.nivel << "}";
    }
};

inline std::vector<Golpe> golpes(const std::vector<float>& salida) {
    std::vector<Golpe> g;
    float anterior = 0.0f;
    for (std::size_t i = 0; i < salida.size(); ++i) {
        if (salida[i] != 0.0f && anterior == 0.0f)
            g.push_back({static_cast<std::int64_t>(i), salida[i]});
        anterior = salida[i];
    }
    return g;
}

// An engine on an offline device whose virtual clock drives the dispatcher: after every block the
// main queue runs what has come due, as a real main thread would meanwhile.
struct BancoMetronomo {
    // Without a loader in `opciones` the engine gets the test clicks, unless sonidosReales asks for
    // the built resources.
    explicit BancoMetronomo(std::int64_t latenciaFrames = 0, OpcionesMetronome opciones = {},
                            bool sonidosReales = false) {
        dispositivo->fijarLatenciaFrames(latenciaFrames);
        dispositivo->fijarAlTerminarBloque(
            [this](int) { despachador.avanzarHasta(dispositivo->tiempoHostNs()); });
        opciones.dispositivo = dispositivo;
        opciones.despachador = &despachador;
        if (!opciones.cargarSonido && !sonidosReales)
            opciones.cargarSonido = clicDePrueba;
        metronomo = std::make_unique<Metronome>(std::move(opciones));
        metronomo->setDelegate(&delegado);
    }

    void ejecutar(std::int64_t frames, const std::vector<int>& patron = {4096}) {
        dispositivo->ejecutar(frames, patron);
    }
    std::vector<Golpe> golpesOidos() const { return golpes(dispositivo->salida()); }
    // Runs a long stretch in pieces, keeping only the beats heard, so the recording stays small.
    std::vector<Golpe> escucharLargo(std::int64_t frames) {
        std::vector<Golpe> oidos;
        std::int64_t base = dispositivo->framesEjecutados();
        float anterior = 0.0f;
        while (frames > 0) {
            const std::int64_t n = std::min<std::int64_t>(frames, 4096 * 64);
            dispositivo->vaciarSalida();
            dispositivo->ejecutar(n, {4096});
            const std::vector<float>& s = dispositivo->salida();
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (s[i] != 0.0f && anterior == 0.0f)
                    oidos.push_back({base + static_cast<std::int64_t>(i), s[i]});
                anterior = s[i];
            }
            base += n;
            frames -= n;
        }
        return oidos;
    }
    std::vector<std::int64_t> ticksOidos() const {
        std::vector<std::int64_t> t;
        for (const Tick& x : delegado.ticks)
            t.push_back(x.tick);
        return t;
    }

    despacho::DespachadorVirtual despachador;
    std::shared_ptr<audio::DispositivoOffline> dispositivo = std::make_shared<audio::DispositivoOffline>();
    DelegadoGrabador delegado{despachador};
    std::unique_ptr<Metronome> metronomo;
};

inline std::vector<int> todos(int estado, int n = 32) {
    return std::vector<int>(static_cast<std::size_t>(n), estado);
}

}  // namespace metronomo::prueba
