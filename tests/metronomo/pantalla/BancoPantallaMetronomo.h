/*
 * Test bench that runs the metronome screen with no real audio, clock or stored preferences.
 * Rendering drives everything: each block run on the offline device advances the virtual
 * dispatcher to the device's time, so queued work runs between blocks on the same thread. The
 * sound loader supplies synthetic clicks of known level, and listening turns the rendered samples
 * back into click positions and levels.
 */
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include "metronomo/Metronome.h"
#include "metronomo/pantalla/MetronomoViewController.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/ui/SelectorRuedas.h"

namespace metronomo::pantalla::prueba {

inline constexpr int kFramesClic = 10;

// Clicks of 10 frames whose level tells them apart: accented 1.0, plain 0.5, each sound set n
// 0.02 lower; silence is zeros.
inline float nivelClic(int juego, bool acentuado) {
    // Sets 0 to 10 give 1.0 down to 0.8 accented and 0.5 down to 0.3 plain, so the two ranges
    // never meet. Set 3 plain is 0.5 - 0.06 = 0.44.
    return (acentuado ? 1.0f : 0.5f) - 0.02f * static_cast<float>(juego);
}

inline audio::BufferPcmPtr clicDePrueba(const std::string& nombre, double tasa) {
    if (nombre == "silencio")
        return audio::BufferPcm::crear(std::vector<float>(kFramesClic, 0.0f), tasa);
    // stoi reads the leading digits and throws if there are none, which is why "silencio" is
    // handled first.
    const int juego = std::stoi(nombre);
    const bool acentuado = nombre.find("down") != std::string::npos;
    return audio::BufferPcm::crear(std::vector<float>(kFramesClic, nivelClic(juego, acentuado)), tasa);
}

// A click as heard: the first non-zero frame after silence, and its level.
struct Golpe {
    std::int64_t frame;
    float nivel;
    bool operator==(const Golpe&) const = default;
    friend void PrintTo(const Golpe& g, std::ostream* os) {
        *os << "{frame " << g.frame << ", " << g.nivel << "}";
    }
};

// The screen on an offline device and a virtual clock: after every block the main queue runs what
// has come due, as the application's main thread would; animations move only when told.
struct BancoPantallaMetronomo {
    explicit BancoPantallaMetronomo(QSize tamano = {375, 667}) {
        // The callback captures this, so the bench must stay at one address while the device can
        // run.
        dispositivo->fijarAlTerminarBloque(
            [this](int) { despachador.avanzarHasta(dispositivo->tiempoHostNs()); });
        OpcionesMetronome o;
        o.dispositivo = dispositivo;
        o.despachador = &despachador;
        o.cargarSonido = clicDePrueba;
        pantalla.setOpcionesMotor(o);
        pantalla.setDespachador(&despachador);
        pantalla.setPreferencias(&prefs);
        pantalla.resize(tamano);
        // Comes last, so the view loads with the offline device, virtual clock, in-memory
        // preferences and size already set.
        pantalla.viewDidLoad();
    }

    Metronome& motor() { return *pantalla.metronomo(); }
    template <class T = QAbstractButton>
    T* control(const char* nombre) {
        // Null when no child of type T has that object name.
        return pantalla.findChild<T*>(QString::fromLatin1(nombre));
    }
    QString texto(const char* nombre) {
        if (auto* l = control<QLabel>(nombre))
            return l->text();
        if (auto* b = control<QAbstractButton>(nombre))
            return b->text();
        return {};
    }
    void aceptar(ui::SelectorRuedas* s) { s->botonAceptar()->click(); }
    void elegirCompas(int filaMeter, int filaUnidad) {
        pantalla.mostrarSelectorMeter();
        // Wheel 0 holds the meter and wheel 2 the beat unit; wheel 1 is left as it is.
        pantalla.selectorMeter()->seleccionarFila(0, filaMeter);
        pantalla.selectorMeter()->seleccionarFila(2, filaUnidad);
        aceptar(pantalla.selectorMeter());
    }
    std::vector<Golpe> escuchar(std::int64_t frames) {
        // Emptying the output first makes sample 0 of this run correspond to frame `base`, so a
        // click at index 10 after 24000 frames is reported at 24010.
        dispositivo->vaciarSalida();
        const std::int64_t base = dispositivo->framesEjecutados();
        dispositivo->ejecutar(frames, {512});
        std::vector<Golpe> g;
        float anterior = 0.0f;
        const std::vector<float>& s = dispositivo->salida();
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Only a step from zero to non-zero counts: a click already sounding at the start is
            // reported at index 0, and two clicks with no zero between them count as one.
            if (s[i] != 0.0f && anterior == 0.0f)
                g.push_back({base + static_cast<std::int64_t>(i), s[i]});
            anterior = s[i];
        }
        return g;
    }

    animacion::ConductorAnimacionVirtual conductor;
    despacho::DespachadorVirtual despachador;
    std::shared_ptr<audio::DispositivoOffline> dispositivo = std::make_shared<audio::DispositivoOffline>();
    preferencias::PreferenciasMemoria prefs;
    // Declared last so that it is destroyed first, while the dispatcher and preferences it was
    // given pointers to still exist.
    MetronomoViewController pantalla;
};

}  // namespace metronomo::pantalla::prueba
