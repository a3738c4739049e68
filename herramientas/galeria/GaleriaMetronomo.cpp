// The metronome screen on a phone and a tablet in both orientations, stopped at its first state;
// playing in 7/8 with a changed accent, a silenced beat and a beat's dot caught mid-flash; and with
// each of its pickers open. The engine runs on an offline device with a virtual clock.

#include <QListWidget>

#include <memory>

#include "Galeria.h"
#include "comun/DispositivoOrientado.h"
#include "metronomo/pantalla/MetronomoViewController.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/SelectorRuedas.h"

namespace {

// Draws the metronome screen in several states and saves a PNG of each. A table entry names the
// device, the orientation and the state; the loop builds a new screen with its own offline audio
// device, dispatcher and preferences, then drives it through the calls its controls would make.
// Sound, delayed work and animation advance by hand, so a flash can be caught at a chosen moment.
// A running engine is stopped before the screen goes away, and the previous device is put back at
// the end.
enum class Estado { Parado, Sonando, SelectorMeter, SelectorSonido, SinSonido };

// The name is also the PNG's file name, so it must be unique within the table.
struct Variante {
    const char* nombre;
    bool tableta;
    bool horizontal;
    Estado estado;
};

int pintarMetronomo(const QString& carpeta) {
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    const Variante variantes[] = {
        {"telefono-vertical", false, false, Estado::Parado},
        {"telefono-horizontal", false, true, Estado::Parado},
        {"tableta-vertical", true, false, Estado::Parado},
        {"tableta-horizontal", true, true, Estado::Parado},
        {"telefono-vertical-sonando", false, false, Estado::Sonando},
        {"tableta-horizontal-sonando", true, true, Estado::Sonando},
        {"telefono-vertical-selector-compas", false, false, Estado::SelectorMeter},
        {"tableta-vertical-selector-sonido", true, false, Estado::SelectorSonido},
        {"telefono-vertical-selector-sonido", false, false, Estado::SelectorSonido},
        {"telefono-horizontal-selector-sonido", false, true, Estado::SelectorSonido},
        {"telefono-vertical-sin-salida", false, false, Estado::SinSonido},
        {"tableta-horizontal-sin-salida", true, true, Estado::SinSonido},
    };
    animacion::ConductorAnimacionVirtual conductor;
    int fallos = 0;
    for (const auto& v : variantes) {
        const ui::Dispositivo d = comun::dispositivoOrientado(v.tableta, v.horizontal);
        ui::Dispositivo::establecer(d);

        // The dispatcher, audio device and preferences are declared before the screen that uses
        // them, so they are destroyed after it.
        despacho::DespachadorVirtual despachador;
        auto dispositivo = std::make_shared<audio::DispositivoOffline>();
        // After a block of audio the dispatcher catches up with the device's own time, keeping
        // delayed work in step with the sound. The capture is by reference because a copied shared
        // pointer would make the device own itself.
        dispositivo->fijarAlTerminarBloque(
            [&](int) { despachador.avanzarHasta(dispositivo->tiempoHostNs()); });
        preferencias::PreferenciasMemoria prefs;
        metronomo::OpcionesMetronome o;
        o.dispositivo = dispositivo;
        o.despachador = &despachador;
        metronomo::pantalla::MetronomoViewController pantalla;
        // The engine options, dispatcher and preferences are handed over before viewDidLoad, so
        // the screen has them when it sets itself up.
        pantalla.setOpcionesMotor(o);
        pantalla.setDespachador(&despachador);
        pantalla.setPreferencias(&prefs);
        pantalla.resize(d.limitesPantalla.toSize());
        pantalla.viewDidLoad();
        pantalla.show();
        if (v.estado == Estado::Sonando) {
            pantalla.selectorMeter()->seleccionarFila(0, 10);  // 7 (3+4)
            pantalla.selectorMeter()->seleccionarFila(2, 3);   // eighths
            // Selecting rows moves the wheels; this call takes the new meter from them, before the
            // beats of that meter are changed.
            pantalla.actualizarCompas();
            pantalla.cambiarEstadoTick(1);
            pantalla.cambiarEstadoTick(5);
            pantalla.cambiarEstadoTick(5);
            pantalla.incrementarTempo();
            pantalla.cambiarEstadoMetronomo();
            // Beat 2 has just sounded and its dot is white; the earlier flashes have faded.
            for (int ms = 0; ms < 2 * 300 + 10; ms += 10) {
                // 480 frames go with 10 ms of animation, which is 48 kHz. The loop runs 61 times,
                // 610 ms in all: at 300 ms a beat, counting from 0, beat 2 falls at 600.
                dispositivo->ejecutar(480, {480});
                conductor.avanzar(10);
            }
        } else if (v.estado == Estado::SelectorMeter) {
            // The rows are moved with the picker open and the meter is not applied, so the picture
            // shows the wheels mid-choice.
            pantalla.mostrarSelectorMeter();
            pantalla.selectorMeter()->seleccionarFila(0, 15);
            pantalla.selectorMeter()->seleccionarFila(2, 3);
        } else if (v.estado == Estado::SinSonido) {
            // No device takes the sound: Play says so.
            dispositivo->fijarRechazarApertura(true);
            pantalla.cambiarEstadoMetronomo();
        } else if (v.estado == Estado::SelectorSonido) {
            pantalla.mostrarSelectorSonido();
            pantalla.selectorSonido()->seleccionarFila(0, 4);
        }
        if (!galeria::guardar(pantalla,
                              carpeta + QLatin1Char('/') + QLatin1String(v.nombre) + QStringLiteral(".png")))
            ++fallos;
        // The same call starts and stops the engine, so without this check a stopped metronome
        // would be set going.
        if (pantalla.metronomo()->isRunning())
            pantalla.cambiarEstadoMetronomo();
    }
    ui::Dispositivo::establecer(previo);
    return fallos;
}

const galeria::Registro registro("metronomo", pintarMetronomo);

}  // namespace
