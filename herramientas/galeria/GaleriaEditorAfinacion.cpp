// The tuning editor on phone and tablet in both orientations: a new tuning, a seven-string one
// with its seventh string chosen, the delete question and the message of a save that failed. The
// editor works on the shipped base store with a user store of its own.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <random>

#include "Galeria.h"
#include "afinador/pantalla/EdicionAfinacionViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/Dispositivo.h"

namespace {

// Names the situations in which the tuning editor is pictured. A table pairs each with a device,
// an orientation and a language, and the loop builds an editor for every row, takes it through its
// appearance by hand, acts on it as the state asks and saves the picture. All rows share one
// context and one user store in a temporary folder, so what one row saves is there for the next.
// Device and interface language are global: both are set before the editor is built and restored
// at the end.
enum class Estado { Nueva, SieteCuerdas, Borrar, FalloGuardado, SinNombre };

// One picture. The two last fields have defaults, so a row that names neither is in English with
// letter names for the notes.
struct Variante {
    const char* nombre;
    bool tableta;
    bool horizontal;
    Estado estado;
    const char* idioma = "en";
    int idiomaNotas = 1;  // 0 the interface language's note names, 1 letters
};

int pintarEditor(const QString& carpeta) {
    const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
    const auto temporal = std::filesystem::temp_directory_path() /
                          ("dq_galeria_editor_" + std::to_string(std::random_device{}()));
    almacen::CoordinadorAlmacenes coordinador(almacen::OpcionesAlmacenes{base, temporal, "Usuario.sqlite"});
    // Either failure ends the run with 1, before the device or the language has been changed.
    if (base.empty() || !coordinador.abrir())
        return 1;
    almacen::ContextoObjetos contexto(coordinador);
    if (!contexto.cargar())
        return 1;
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    const Variante variantes[] = {
        {"telefono-nueva", false, false, Estado::Nueva},
        {"telefono-siete-cuerdas", false, false, Estado::SieteCuerdas},
        {"telefono-borrar", false, false, Estado::Borrar},
        {"telefono-fallo-guardado", false, false, Estado::FalloGuardado},
        {"telefono-sin-nombre", false, false, Estado::SinNombre},
        {"telefono-horizontal", false, true, Estado::Nueva},
        {"tableta-vertical", true, false, Estado::SieteCuerdas},
        {"tableta-horizontal", true, true, Estado::Nueva},
        {"telefono-espanol-solfeo", false, false, Estado::SieteCuerdas, "es", 0},
        {"telefono-frances-borrar", false, false, Estado::Borrar, "fr", 0},
        {"telefono-aleman-fallo-guardado", false, false, Estado::FalloGuardado, "de", 1},
    };
    // The bundle is a shared instance, so setting its language reaches beyond this function; the
    // previous one is kept for the end.
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    const QString idiomaPrevio = bundle.language();
    int fallos = 0;
    for (const auto& v : variantes) {
        ui::Dispositivo d = v.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
        d.orientacion = v.horizontal ? 3 : 1;
        ui::Dispositivo::establecer(d);
        // Set before the editor exists, so texts read while it is built or loaded are already in
        // the row's language.
        bundle.setLanguage(QString::fromLatin1(v.idioma));
        guitarra::OpcionesDudavura o;
        o.contexto = &contexto;
        o.dispositivo = std::make_shared<audio::DispositivoNulo>();
        auto compartida = std::make_shared<guitarra::Dudavura>(o);
        compartida->afinar(std::shared_ptr<modelo::Afinaciones>());
        const int notas = v.idiomaNotas;
        // Copied into a string of its own and captured by value, as notas is, so the two functions
        // given to the section do not depend on the loop's variables.
        const std::string idioma = v.idioma;
        secciones::ContextoSeccion c{&contexto, compartida, [idioma] { return idioma; },
                                     [notas] { return notas; }};
        // The editor takes the options as well as the shared guitar made from them, and with them
        // the same context and null output device.
        afinador::pantalla::EdicionAfinacionViewController pantalla(c, o);
        const double lc = std::min(d.limitesPantalla.width(), d.limitesPantalla.height());
        const double ll = std::max(d.limitesPantalla.width(), d.limitesPantalla.height());
        pantalla.resize(QSizeF(v.horizontal ? ll : lc, v.horizontal ? lc : ll).toSize());
        pantalla.viewDidLoad();
        // There is no container to present the editor, so the appearance calls are made by hand,
        // around show() and after viewDidLoad. The state's action comes last, on a screen already
        // visible.
        pantalla.viewWillAppear(false);
        pantalla.show();
        pantalla.viewDidAppear(false);
        // There is no default, so a compiler with switch warnings on points out a new Estado that
        // is not handled.
        switch (v.estado) {
            case Estado::Nueva:
                break;
            case Estado::SieteCuerdas:
                // 1 is the place of the choice and not a number of strings: it selects seven. The
                // count has to change first, since string 6, counted from 0, is the seventh and a
                // six-string tuning ends at 5.
                pantalla.seleccionarNumeroCuerdas(1);
                pantalla.seleccionarCuerda(6);
                break;
            case Estado::Borrar:
                pantalla.borrarAfinacion();
                break;
            case Estado::SinNombre:
                pantalla.guardarAfinacion();
                break;
            case Estado::FalloGuardado: {
                // The store refuses the new row, as a full disk would.
                sqlite3_exec(coordinador.storeUsuario(),
                             "CREATE TEMP TRIGGER rechazo BEFORE INSERT ON AfinacionesUsuario "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                             nullptr, nullptr, nullptr);
                // The insert is refused by the trigger: ABORT undoes the statement and returns an
                // error with the given text. A TEMP trigger belongs to its connection and is not
                // written to the user store's file.
                pantalla.guardarAfinacion();
                // Dropped at once because later rows use the same connection; telefono-sin-nombre,
                // the next in the table, also calls guardarAfinacion and would meet the refusal.
                sqlite3_exec(coordinador.storeUsuario(), "DROP TRIGGER temp.rechazo", nullptr, nullptr,
                             nullptr);
                break;
            }
        }
        if (!galeria::guardar(pantalla,
                              carpeta + QLatin1Char('/') + QLatin1String(v.nombre) + QStringLiteral(".png")))
            ++fallos;
    }
    ui::Dispositivo::establecer(previo);
    bundle.setLanguage(idiomaPrevio);
    std::error_code ec;
    std::filesystem::remove_all(temporal, ec);
    return fallos;
}

const galeria::Registro registro("editorAfinacion", pintarEditor);

}  // namespace
