// The chords screen in its four arrangements (phone and tablet, portrait and landscape), in the
// middle and basic modes, and left-handed, on the shipped base store with a silent instrument.

#include <filesystem>
#include <memory>
#include <random>

#include "Galeria.h"
#include "acordes/SeccionAcordesViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/GestoToque.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace {

// Rows are filled by position, and the last three flags default to false, so a row stops at the
// last flag it needs. A new field belongs at the end, or the existing rows shift their meaning.
struct Variante {
    const char* nombre;
    bool tableta;
    bool horizontal;
    bool basico;
    bool zurdo;
    bool busqueda = false;
    // A machine with no sound output: the screen says so.
    bool sinSalida = false;
    bool busquedaVacia = false;  // the search mode opened, nothing tapped: its prompt and picture
};

// Opens one store and context for all variants, then gives each variant its own guitar,
// preferences and screen, so that no choice carries over to the next picture. The result counts
// pictures that failed; a store that cannot be opened or loaded counts as one.
int pintarAcordes(const QString& carpeta) {
    const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
    // The random suffix keeps two runs at the same time from sharing a user store.
    const auto temporal =
        std::filesystem::temp_directory_path() / ("dq_galeria_" + std::to_string(std::random_device{}()));
    almacen::CoordinadorAlmacenes coordinador(almacen::OpcionesAlmacenes{base, temporal, "Usuario.sqlite"});
    if (base.empty() || !coordinador.abrir())
        return 1;
    almacen::ContextoObjetos contexto(coordinador);
    if (!contexto.cargar())
        return 1;
    // The device is global to the process and other families are painted after this one, so it is
    // put back at the end.
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    const Variante variantes[] = {
        {"telefono-vertical", false, false, false, false},
        {"telefono-horizontal", false, true, false, false},
        {"tableta-vertical", true, false, false, false},
        {"tableta-horizontal", true, true, false, false},
        {"telefono-vertical-basico", false, false, true, false},
        {"tableta-vertical-basico", true, false, true, false},
        {"telefono-vertical-zurdo", false, false, false, true},
        {"tableta-horizontal-zurdo", true, true, false, true},
        {"telefono-vertical-busqueda", false, false, false, false, true},
        {"tableta-vertical-busqueda", true, false, false, false, true},
        {"telefono-vertical-sin-salida", false, false, false, false, false, true},
        {"tableta-horizontal-sin-salida", true, true, false, false, false, true},
        {"telefono-vertical-busqueda-vacia", false, false, false, false, false, false, true},
        {"telefono-horizontal-busqueda-vacia", false, true, false, false, false, false, true},
        {"tableta-vertical-busqueda-vacia", true, false, false, false, false, false, true},
        {"tableta-horizontal-busqueda-vacia", true, true, false, false, false, false, true},
    };
    int fallos = 0;
    for (const auto& v : variantes) {
        ui::Dispositivo d = v.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
        d.orientacion = v.horizontal ? 3 : 1;
        // Set before the guitar and the screen are built, so that code asking for the current
        // device meanwhile finds this variant's.
        ui::Dispositivo::establecer(d);
        guitarra::OpcionesDudavura o;
        o.contexto = &contexto;
        // An output that is never driven: silent, yet the screen has sound as on most machines.
        o.dispositivo =
            v.sinSalida ? std::shared_ptr<audio::DispositivoAudio>(std::make_shared<audio::DispositivoNulo>())
                        : std::make_shared<audio::DispositivoOffline>();
        auto g = std::make_shared<guitarra::Dudavura>(o);
        g->afinar(std::shared_ptr<modelo::Afinaciones>());
        g->setModoZurdo(v.zurdo);
        // Declared before the screen, which is given its address, so it is destroyed after it.
        preferencias::PreferenciasMemoria prefs;
        prefs.escribirBool("configModo", v.basico);
        galeria::ComoUnUsuario usuario(prefs);
        secciones::ContextoSeccion c{&contexto, g, [] { return std::string("en"); }, [] { return 1; }};
        acordes::SeccionAcordesViewController pantalla(c);
        pantalla.setPreferencias(&prefs);
        // Short and long side are taken whichever way round the bounds come: 400 x 800 gives 400
        // and 800, and a landscape variant is then sized 800 x 400.
        const double lc = std::min(d.limitesPantalla.width(), d.limitesPantalla.height());
        const double ll = std::max(d.limitesPantalla.width(), d.limitesPantalla.height());
        pantalla.resize(QSizeF(v.horizontal ? ll : lc, v.horizontal ? lc : ll).toSize());
        pantalla.viewDidLoad();
        usuario.aparecer(pantalla);
        if (v.busqueda) {
            // C major tapped on the neck, string 0 the highest.
            pantalla.conmutadorModoBusquedaAcordes();
            auto* mastil = pantalla.findChild<vistas::MastilDudavuraView*>(QStringLiteral("mastilDudavura"));
            // If the neck or its gesture is not found, toque is null and the loop below does not
            // run; the picture is still taken, without taps.
            auto* toque = mastil ? mastil->findChild<ui::GestoToque*>() : nullptr;
            // Indexed by string: open, first fret, open, second, third, which in standard tuning
            // sound E, C, G, E, C. The sixth string is left untapped.
            const int trastes[] = {0, 1, 0, 2, 3};
            for (int cuerda = 0; toque && cuerda < 5; ++cuerda) {
                // The fret gives the horizontal coordinate and the string the vertical one. The
                // point goes from the neck's drawing to the widget and then to the screen, because
                // the gesture is fed global positions.
                const QPointF punto = mastil->mapToGlobal(
                    mastil->mapearAWidget({mastil->obtenerCoordenadaCentroTraste(trastes[cuerda]),
                                           mastil->obtenerCoordenadaCentroCuerda(cuerda)}));
                // Pressing and releasing at the same point leaves no movement between the two, as
                // in a plain tap.
                toque->presionar(punto);
                toque->soltar(punto);
            }
        }
        // The call is a toggle, so a row must not set both search flags: the second call would
        // undo the first. No row in the table does.
        if (v.busquedaVacia)
            pantalla.conmutadorModoBusquedaAcordes();
        // The run inside aparecer() ended before the search mode was opened, so whatever the mode
        // change and the taps started needs this second one.
        usuario.terminar();
        if (!galeria::guardar(pantalla,
                              carpeta + QLatin1Char('/') + QLatin1String(v.nombre) + QStringLiteral(".png")))
            ++fallos;
    }
    ui::Dispositivo::establecer(previo);
    // With an error code, remove_all reports a failed deletion there instead of throwing, and the
    // pictures already made still count.
    std::error_code ec;
    std::filesystem::remove_all(temporal, ec);
    return fallos;
}

// Its constructor runs before main and adds the family, so nothing else has to call pintarAcordes
// by name.
const galeria::Registro registro("acordes", pintarAcordes);

}  // namespace
