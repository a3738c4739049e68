// The arpeggios screen in its four arrangements (phone and tablet, portrait and landscape), in the
// middle and basic modes, left-handed, and searching from tapped notes, on the shipped base store with a
// silent instrument.

#include <array>
#include <filesystem>
#include <memory>
#include <random>

#include "Galeria.h"
#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/Dispositivo.h"

namespace {

// Each row of these options becomes one picture of the arpeggios screen. For every row the code
// sets the device, builds a guitar, preferences held in memory and a new screen, makes the screen
// appear, opens the search if the row asks for it, and saves the result. The rows share one object
// context, opened once over the base store with a user store in a temporary folder. The current
// device is global state, so it is set before the screen is built and put back after the last row.
struct Variante {
    const char* nombre;
    bool tableta;
    bool horizontal;
    bool basico;
    bool zurdo;
    bool busqueda = false;       // the search from notes with D, F#, A and C tapped
    bool busquedaVacia = false;  // the search mode opened, nothing tapped: its prompt and picture
};

int pintarArpegios(const QString& carpeta) {
    const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
    // The random suffix keeps two runs at the same time from sharing one user store.
    const auto temporal = std::filesystem::temp_directory_path() /
                          ("dq_galeria_arpegios_" + std::to_string(std::random_device{}()));
    almacen::CoordinadorAlmacenes coordinador(almacen::OpcionesAlmacenes{base, temporal, "Usuario.sqlite"});
    // An empty base path is tested first, so the store is not opened without one.
    if (base.empty() || !coordinador.abrir())
        return 1;
    almacen::ContextoObjetos contexto(coordinador);
    if (!contexto.cargar())
        return 1;
    // Taken after the early returns, which leave before the device has been touched and so have
    // nothing to put back.
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    // Trailing fields left out keep their false defaults. A row that wants busquedaVacia must
    // still write false for busqueda, because the values go by position.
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
        {"tableta-horizontal-busqueda", true, true, false, false, true},
        {"telefono-vertical-busqueda-vacia", false, false, false, false, false, true},
        {"telefono-horizontal-busqueda-vacia", false, true, false, false, false, true},
        {"tableta-vertical-busqueda-vacia", true, false, false, false, false, true},
        {"tableta-horizontal-busqueda-vacia", true, true, false, false, false, true},
    };
    int fallos = 0;
    for (const auto& v : variantes) {
        ui::Dispositivo d = v.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
        d.orientacion = v.horizontal ? 3 : 1;
        ui::Dispositivo::establecer(d);
        guitarra::OpcionesDudavura o;
        // The guitar gets the address of a context declared outside the loop, which therefore
        // outlives the guitar of each turn.
        o.contexto = &contexto;
        o.dispositivo = std::make_shared<audio::DispositivoOffline>();  // an output never driven: silent
        auto g = std::make_shared<guitarra::Dudavura>(o);
        g->afinar(std::shared_ptr<modelo::Afinaciones>());
        g->setModoZurdo(v.zurdo);
        // Declared before usuario and pantalla, which are both given it, so it is destroyed after
        // them.
        preferencias::PreferenciasMemoria prefs;
        prefs.escribirBool("configModo", v.basico);
        galeria::ComoUnUsuario usuario(prefs);
        secciones::ContextoSeccion c{&contexto, g, [] { return std::string("en"); }, [] { return 1; }};
        arpegios::pantalla::SeccionArpegiosViewController pantalla(c);
        pantalla.setPreferencias(&prefs);
        // The short and long sides are taken whichever way round the bounds come. Bounds of 1024
        // by 768 give lc = 768 and ll = 1024, hence 768 by 1024 upright and 1024 by 768 on its
        // side.
        const double lc = std::min(d.limitesPantalla.width(), d.limitesPantalla.height());
        const double ll = std::max(d.limitesPantalla.width(), d.limitesPantalla.height());
        pantalla.resize(QSizeF(v.horizontal ? ll : lc, v.horizontal ? lc : ll).toSize());
        pantalla.viewDidLoad();
        usuario.aparecer(pantalla);
        if (v.busqueda) {
            pantalla.conmutadorModoBusquedaArpegios();
            // One place for each semitone from C at 0, with 1 for a tapped note. D, F#, A and C
            // are 2, 6, 9 and 0, which gives 1 0 1 0 0 0 1 0 0 1 0 0.
            std::array<int, 12> notas{};
            for (int n : {2, 6, 9, 0})
                notas[static_cast<std::size_t>(n)] = 1;
            pantalla.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(&notas);
        }
        // The same switch as for busqueda, so a row with both flags set would throw it twice; the
        // table sets at most one.
        if (v.busquedaVacia)
            pantalla.conmutadorModoBusquedaArpegios();
        usuario.terminar();
        if (!galeria::guardar(pantalla,
                              carpeta + QLatin1Char('/') + QLatin1String(v.nombre) + QStringLiteral(".png")))
            ++fallos;
    }
    ui::Dispositivo::establecer(previo);
    std::error_code ec;
    // The overload with an error code does not throw for a file system error, so a folder that
    // stays behind does not change the result.
    std::filesystem::remove_all(temporal, ec);
    return fallos;
}

const galeria::Registro registro("arpegios", pintarArpegios);

}  // namespace
