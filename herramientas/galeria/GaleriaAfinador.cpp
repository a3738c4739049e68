// The tuner screen on phone and tablet: listening, a sharp string, the tuned state with its string
// marked, manual mode before a string is chosen and on the wrong string, without microphone
// permission and without an input device. The readings go through the screen's own pipeline, on the shipped
// base store.

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>

#include "Galeria.h"
#include "afinador/FuenteAfinador.h"
#include "afinador/pantalla/AfinadorViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/audio/PermisoMicrofonoFalso.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/Dispositivo.h"

namespace {

// An engine source that hears nothing (with or without an input device): the pictures feed their
// readings by hand.
class FuenteMuda final : public afinador::FuenteAfinador {
  public:
    // The flag is what start() will answer: false plays a machine where no input can be opened,
    // true one that opens and then stays silent.
    explicit FuenteMuda(bool entrada) : entrada_(entrada) {}
    double frequency() const override { return 0.0; }
    double amplitude() const override { return 0.0; }
    bool start() override { return entrada_; }
    void stop() override {}

  private:
    bool entrada_;
};

// Some states are set up while the screen is built (SinMicrofono, SinEntrada, NombreLargo); Agudo,
// Afinado, ManualSinCuerda and CuerdaIncorrecta are reached afterwards through readings.
// Escuchando needs neither. A new value needs a case in the switch of pintarAfinador.
enum class Estado {
    Escuchando,
    Agudo,
    Afinado,
    ManualSinCuerda,
    CuerdaIncorrecta,
    SinMicrofono,
    SinEntrada,
    NombreLargo
};

struct Variante {
    const char* nombre;
    bool tableta;
    bool horizontal;
    Estado estado;
};

// Readings as the engine gives them: the room, then a plucked string at hz, each a fresh
// measurement.
void alimentar(afinador::pantalla::AfinadorViewController& p, double hz, int lecturas) {
    // Eight quiet readings at 0.03 come before the string's at 3.0, so the note arrives as a
    // hundredfold rise over the room instead of as the first thing heard.
    for (int i = 0; i < 8; ++i) {
        auto silencio = std::make_shared<afinador::Pitch>(p.frecuenciaReferencia());
        silencio->ObtenerPitchMasCercano(0.0);
        p.tunerDidMeasurePitch(silencio, 0.0, 0.03);
    }
    for (int i = 0; i < lecturas; ++i) {
        // Built with the screen's own reference frequency, so the nearest note is worked out on
        // the same footing as the screen's.
        auto lectura = std::make_shared<afinador::Pitch>(p.frecuenciaReferencia());
        lectura->ObtenerPitchMasCercano(hz);
        p.tunerDidMeasurePitch(lectura, 0.0, 3.0);
    }
}

// Shares one store and context among all variants, while the guitar, permission, clock and screen
// are made anew for each. Returns the number of pictures that failed, or 1 when the store cannot
// be opened or loaded.
int pintarAfinador(const QString& carpeta) {
    const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
    const auto temporal =
        std::filesystem::temp_directory_path() / ("dq_galeria_" + std::to_string(std::random_device{}()));
    almacen::CoordinadorAlmacenes coordinador(almacen::OpcionesAlmacenes{base, temporal, "Usuario.sqlite"});
    if (base.empty() || !coordinador.abrir())
        return 1;
    almacen::ContextoObjetos contexto(coordinador);
    if (!contexto.cargar())
        return 1;
    // Kept to be restored after the loop, which changes the process-wide device for each variant.
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    const Variante variantes[] = {
        {"telefono-escuchando", false, false, Estado::Escuchando},
        {"telefono-agudo", false, false, Estado::Agudo},
        {"telefono-afinado", false, false, Estado::Afinado},
        {"telefono-manual-sin-cuerda", false, false, Estado::ManualSinCuerda},
        {"telefono-cuerda-incorrecta", false, false, Estado::CuerdaIncorrecta},
        {"telefono-sin-microfono", false, false, Estado::SinMicrofono},
        {"telefono-sin-entrada", false, false, Estado::SinEntrada},
        {"tableta-vertical-afinado", true, false, Estado::Afinado},
        {"tableta-vertical-escuchando", true, false, Estado::Escuchando},
        {"tableta-vertical-sin-entrada", true, false, Estado::SinEntrada},
        {"tableta-horizontal-agudo", true, true, Estado::Agudo},
        {"tableta-horizontal-afinado", true, true, Estado::Afinado},
        {"telefono-horizontal-afinado", false, true, Estado::Afinado},
        {"telefono-nombre-largo", false, false, Estado::NombreLargo},
        {"tableta-horizontal-nombre-largo", true, true, Estado::NombreLargo},
    };
    // A tuning of the user's whose name is longer than the title's frame.
    auto larga = contexto.insertar<modelo::Afinaciones>("AfinacionesUsuario");
    // Inserted once into the shared context, but only the NombreLargo variants tune their guitar
    // to it.
    larga->definirIdAfinacion("galeria-afinador-larga");
    larga->definirNombreUsuario("My open tuning for slide blues on the old resonator");
    larga->definirCategoria(1);
    larga->definirNumeroCuerdas(6);
    // One row per string, in the order of the index handed to definirNota. The number of rows, the
    // loop's bound and the six given to definirNumeroCuerdas must agree.
    const int notas[6][2] = {{2, 4}, {9, 3}, {6, 3}, {2, 3}, {9, 2}, {2, 2}};
    for (int c = 0; c < 6; ++c)
        larga->definirNota(notas[c][0], notas[c][1], "", c);
    larga->inicializarArrays();
    int fallos = 0;
    for (const auto& v : variantes) {
        ui::Dispositivo d = v.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
        d.orientacion = v.horizontal ? 3 : 1;
        ui::Dispositivo::establecer(d);
        guitarra::OpcionesDudavura o;
        o.contexto = &contexto;
        o.dispositivo = std::make_shared<audio::DispositivoNulo>();
        auto g = std::make_shared<guitarra::Dudavura>(o);
        g->afinar(v.estado == Estado::NombreLargo ? larga : std::shared_ptr<modelo::Afinaciones>());
        secciones::ContextoSeccion c{&contexto, g, [] { return std::string("en"); }, [] { return 1; }};
        // The microphone state without permission is one not yet determined, not one refused;
        // every other state starts with it granted.
        auto permiso = std::make_shared<audio::PermisoMicrofonoFalso>(
            v.estado == Estado::SinMicrofono ? audio::EstadoPermiso::NoDeterminado
                                             : audio::EstadoPermiso::Concedido);
        // Nothing here advances this clock, so work the tuner schedules on it does not come due
        // and the readings fed by hand are not mixed with polled ones. It is declared before the
        // screen because the tuner holds its address.
        despacho::DespachadorVirtual reloj;
        const bool entrada = v.estado != Estado::SinEntrada;
        // The screen receives a factory instead of a tuner; each call builds a new Tuner with its
        // own mute source. The clock is captured by reference and must outlive the screen, the
        // flag by value.
        afinador::pantalla::AfinadorViewController pantalla(c, permiso, [&reloj, entrada] {
            return std::make_unique<afinador::Tuner>(&reloj, std::make_unique<FuenteMuda>(entrada));
        });
        // Sorting the two sides first makes the size depend only on the variant's orientation, not
        // on how the device reports its bounds.
        const double lc = std::min(d.limitesPantalla.width(), d.limitesPantalla.height());
        const double ll = std::max(d.limitesPantalla.width(), d.limitesPantalla.height());
        pantalla.resize(QSizeF(v.horizontal ? ll : lc, v.horizontal ? lc : ll).toSize());
        // The screen is loaded, told that it appears and shown before any reading is fed, so the
        // readings meet it in the state a user would have it in.
        pantalla.viewDidLoad();
        pantalla.viewWillAppear(false);
        pantalla.viewDidAppear(false);
        pantalla.show();
        // There is no default, so a compiler that warns about unhandled enum values can point out
        // a state added without a case. The first four need no readings: their picture is the
        // screen as it opens.
        switch (v.estado) {
            case Estado::Escuchando:
            case Estado::SinMicrofono:
            case Estado::SinEntrada:
            case Estado::NombreLargo:
                break;
            case Estado::Agudo:
                // Twelve cents above 110 Hz: 110 x 2^(12/1200) is about 110.77 Hz, near enough to
                // keep A as the closest note yet clearly sharp.
                alimentar(pantalla, 110.0 * std::pow(2.0, 12 / 1200.0), 12);
                break;
            case Estado::Afinado:
                // Two cents above, about 110.13 Hz, and 22 readings where the other fed states get
                // 12.
                alimentar(pantalla, 110.0 * std::pow(2.0, 2 / 1200.0), 22);
                break;
            case Estado::ManualSinCuerda:
                // The mode is switched before the readings arrive, so they are judged in manual
                // mode with no string chosen.
                pantalla.conmutarModo();
                alimentar(pantalla, 110.0, 12);
                break;
            case Estado::CuerdaIncorrecta:
                pantalla.conmutarModo();
                // The string is chosen after the switch to manual and before the readings. 110 Hz
                // is the open A of standard tuning, which is not the string chosen here.
                pantalla.seleccionarCuerda(1);
                alimentar(pantalla, 110.0, 12);
                break;
        }
        // A picture that fails is counted and the loop goes on, so one bad file does not cost the
        // remaining variants.
        if (!galeria::guardar(pantalla,
                              carpeta + QLatin1Char('/') + QLatin1String(v.nombre) + QStringLiteral(".png")))
            ++fallos;
    }
    ui::Dispositivo::establecer(previo);
    std::error_code ec;
    // Deletes the temporary user store; the error code keeps a failed deletion from throwing and
    // losing the count.
    std::filesystem::remove_all(temporal, ec);
    return fallos;
}

// Built before main, it makes the family known under the name used on the command line, for its
// subfolder and at the start of its table entries.
const galeria::Registro registro("afinador", pintarAfinador);

}  // namespace
