// The scales screen, as a user sees it once it has appeared, in its four arrangements (phone and tablet,
// portrait and landscape), in basic mode, with a position chosen and shown in intervals, in search from notes
// with results, and with the compatible filter of a C major chord (also with the search opened over its
// banner) and of C aug in basic mode, which no scale of the list fits, and G♯ harmonic minor named with
// double signs, on the shipped base store with a silent instrument.
#include <filesystem>
#include <memory>
#include <random>

#include "Galeria.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "modelo/Escalas.h"
#include "modelo/NotaNatural.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/Dispositivo.h"

namespace {

// Names what is done to the scales screen before its picture is taken. Some states act before the
// screen loads, through preferences, the guitar's hand or the compatible filter; others act once
// it has appeared, by choosing a position, a scale or a search. The chords and the scale they need
// are looked up once in the shared context, and each row of the table then gets its own guitar,
// preferences and screen. The current device is changed for every row and restored after the last.
enum class Estado {
    Inicial,
    PosicionIntervalos,
    Busqueda,
    Compatibles,
    CompatiblesBusqueda,  // the compatible filter's banner up, then the search from notes opened
    SinCompatibles,
    SimbolosDobles,
    Zurdo
};

// One picture: its file name, the device and its orientation, the mode, and the one state it
// shows. A single enum value stands where flags could have been combined, so a mixture such as
// filter and search needs a state of its own.
struct Variante {
    const char* nombre;
    bool tableta;
    bool horizontal;
    bool basico;
    Estado estado;
};

int pintarEscalas(const QString& carpeta) {
    const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
    // The folder for the user store, with a random number in its name so that simultaneous runs
    // keep apart.
    const auto temporal = std::filesystem::temp_directory_path() /
                          ("dq_galeria_escalas_" + std::to_string(std::random_device{}()));
    almacen::CoordinadorAlmacenes coordinador(almacen::OpcionesAlmacenes{base, temporal, "Usuario.sqlite"});
    if (base.empty() || !coordinador.abrir())
        return 1;
    almacen::ContextoObjetos contexto(coordinador);
    if (!contexto.cargar())
        return 1;
    std::shared_ptr<modelo::Acordes> mayor, aumentado;
    // The variable a is declared in the if and stays in scope in its else, so one cast serves both
    // tests. It is null for an object of another class, hence the check before texto. Should an id
    // occur twice, the later object is kept.
    for (const auto& o : contexto.objetosEntidad("Acordes"))
        if (auto a = std::dynamic_pointer_cast<modelo::Acordes>(o); a && a->texto("id_acorde") == "mayor")
            mayor = a;
        else if (a && a->texto("id_acorde") == "aug")
            aumentado = a;

    std::shared_ptr<modelo::Escalas> menorArmonica;
    // The scale is found by its English text, so a change to that text in the base store leaves
    // menorArmonica null.
    for (const auto& o : contexto.objetosEntidad("Escalas"))
        if (auto e = std::dynamic_pointer_cast<modelo::Escalas>(o); e && e->texto("en") == "Harmonic minor")
            menorArmonica = e;
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    const Variante variantes[] = {
        {"telefono-vertical", false, false, false, Estado::Inicial},
        {"telefono-horizontal", false, true, false, Estado::Inicial},
        {"tableta-vertical", true, false, false, Estado::Inicial},
        {"tableta-horizontal", true, true, false, Estado::Inicial},
        {"telefono-vertical-basico", false, false, true, Estado::Inicial},
        {"tableta-horizontal-basico", true, true, true, Estado::Inicial},
        {"telefono-vertical-posicion-intervalos", false, false, false, Estado::PosicionIntervalos},
        {"tableta-vertical-busqueda", true, false, false, Estado::Busqueda},
        {"telefono-vertical-busqueda", false, false, false, Estado::Busqueda},
        {"tableta-vertical-basico-compatibles", true, false, true, Estado::Compatibles},
        {"telefono-horizontal-compatibles", false, true, false, Estado::Compatibles},
        {"telefono-vertical-compatibles-busqueda", false, false, false, Estado::CompatiblesBusqueda},
        {"tableta-horizontal-compatibles-busqueda", true, true, false, Estado::CompatiblesBusqueda},
        {"telefono-vertical-basico-sin-compatibles", false, false, true, Estado::SinCompatibles},
        {"tableta-horizontal-basico-sin-compatibles", true, true, true, Estado::SinCompatibles},
        {"tableta-vertical-simbolos-dobles", true, false, false, Estado::SimbolosDobles},
        {"telefono-vertical-basico-simbolos-dobles", false, false, true, Estado::SimbolosDobles},
        {"telefono-vertical-zurdo", false, false, false, Estado::Zurdo},
        {"tableta-horizontal-zurdo", true, true, false, Estado::Zurdo},
    };
    int fallos = 0;
    for (const auto& v : variantes) {
        ui::Dispositivo d = v.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
        // 3 is used for landscape and 1 for portrait, in step with the sides chosen for resize
        // below.
        d.orientacion = v.horizontal ? 3 : 1;
        ui::Dispositivo::establecer(d);
        guitarra::OpcionesDudavura o;
        o.contexto = &contexto;
        o.dispositivo = std::make_shared<audio::DispositivoOffline>();  // an output never driven: silent
        auto g = std::make_shared<guitarra::Dudavura>(o);
        g->afinar(std::shared_ptr<modelo::Afinaciones>());
        // The hand is set on the guitar, while the mode and the double signs go through the
        // preferences.
        g->setModoZurdo(v.estado == Estado::Zurdo);
        preferencias::PreferenciasMemoria prefs;
        // Both values are written before the screen is given the preferences, so it finds them
        // there when it loads.
        prefs.escribirBool("configModo", v.basico);
        prefs.escribirBool("configMostrarSimbolosDobles", v.estado == Estado::SimbolosDobles);
        galeria::ComoUnUsuario usuario(prefs);
        secciones::ContextoSeccion c{&contexto, g, [] { return std::string("en"); }, [] { return 1; }};
        escalas::pantalla::SeccionEscalasViewController pantalla(c);
        pantalla.setPreferencias(&prefs);
        const bool compatibles = v.estado == Estado::Compatibles || v.estado == Estado::CompatiblesBusqueda;
        // Picks C major for the two compatible states, C aug for SinCompatibles and null for the
        // others. The body is entered only with a chord, so a state without one and a chord absent
        // from the store both leave the filter off. The result is a temporary, which the const
        // reference keeps alive through the if.
        if (const auto& acorde = compatibles                          ? mayor
                                 : v.estado == Estado::SinCompatibles ? aumentado
                                                                      : nullptr) {
            // The chord's notes are worked out on root 0, which is C, before the chord is handed
            // to the filter.
            acorde->obtenerNotasAcorde(0, modelo::NotaNatural::listaDeNotas({}), 1);
            // The filter is set ahead of viewDidLoad, so the screen loads with it instead of
            // changing over afterwards.
            pantalla.setModoFiltroCompatibles(true);
            pantalla.setTipoAcordeCompatibleSeleccionado(acorde);
        }
        // Sorting the two sides first makes the result independent of how the bounds are turned:
        // lc is the width in portrait and the height in landscape.
        const double lc = std::min(d.limitesPantalla.width(), d.limitesPantalla.height());
        const double ll = std::max(d.limitesPantalla.width(), d.limitesPantalla.height());
        pantalla.resize(QSizeF(v.horizontal ? ll : lc, v.horizontal ? lc : ll).toSize());
        pantalla.viewDidLoad();
        usuario.aparecer(pantalla);
        if (v.estado == Estado::PosicionIntervalos) {
            // Notes count in semitones from C at 0, so 9 is A. The note comes first, then the cell
            // at index 2, the third, and the intervals last, shown for the position just chosen.
            pantalla.seleccionarNota(9);
            pantalla.celdaDeGridPulsadaEnIndice(2);
            pantalla.mostrarIntervalosMastil();
        } else if (v.estado == Estado::SimbolosDobles && menorArmonica) {
            // G♯ harmonic minor: its seventh is F♯♯.
            pantalla.seleccionarTipoEscalaConTonica(menorArmonica, 8);
        } else if (v.estado == Estado::CompatiblesBusqueda) {
            // The filter has been on since before loading, so the search opens over its banner.
            pantalla.conmutadorModoBusquedaEscalas();
        } else if (v.estado == Estado::Busqueda) {
            // Search mode is entered before the notes are given, so the results arrive on a screen
            // already searching.
            pantalla.conmutadorModoBusquedaEscalas();
            std::array<int, 12> tocadas{};
            // Marks 0, 3 and 7, which are C, E♭ and G, the notes of a C minor chord; the other
            // nine places stay 0.
            tocadas[0] = tocadas[3] = tocadas[7] = 1;
            pantalla.buscarTiposDeEscalaParaNotasSeleccionadas(&tocadas);
        }
        usuario.terminar();
        // A picture that fails is counted and the loop goes on, so one bad row does not keep the
        // rest from being drawn.
        if (!galeria::guardar(pantalla,
                              carpeta + QLatin1Char('/') + QLatin1String(v.nombre) + QStringLiteral(".png")))
            ++fallos;
    }
    ui::Dispositivo::establecer(previo);
    std::error_code ec;
    // Errors go into ec instead of being thrown, so the cleanup cannot replace the count being
    // returned.
    std::filesystem::remove_all(temporal, ec);
    return fallos;
}

// Registers the function under this name when the program's static objects are built; nothing in
// this file calls it directly.
const galeria::Registro registro("escalas", pintarEscalas);

}  // namespace
