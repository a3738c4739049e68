#include "aplicacion/Pantallas.h"

#include "acordes/SeccionAcordesViewController.h"
#include "afinador/pantalla/AfinadorViewController.h"
#include "afinador/pantalla/EdicionAfinacionViewController.h"
#include "aplicacion/AppDelegate.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/HomeViewController.h"
#include "aplicacion/ImagenesAplicacion.h"
#include "aplicacion/Mensajes.h"
#include "aplicacion/TutorialViewController.h"
#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "lecciones/LeccionesViewController.h"
#include "metronomo/pantalla/MetronomoViewController.h"
#include "plataforma/ui/RegistroPantallas.h"
#include "plataforma/ui/TabBarController.h"

namespace aplicacion {

namespace {

// What a section screen takes from the shell: the store, the shared instrument, and the interface
// language and note naming as they are when it asks.
secciones::ContextoSeccion contextoSeccion() {
    AppDelegate* d = AppDelegate::compartido();
    return {&d->managedObjectContext(), d->guitarraCompartida(),
            [] { return AppDelegate::compartido()->idiomaSeleccionado(); },
            [] { return static_cast<int>(AppDelegate::compartido()->idiomaNotas()); }};
}

ui::ViewController* crearSeccionAcordes() {
    auto* vc = new acordes::SeccionAcordesViewController(contextoSeccion());
    // Opened from the chords screen, the settings screen reports back to it.
    vc->setFabricaConfiguracion([](const secciones::DiccionarioConfiguracion& actual,
                                   secciones::ConfiguracionViewDelegate* delegado) -> ui::ViewController* {
        auto* config = new ConfiguracionViewController;
        config->establecerValores(actual);
        config->setDelegado(delegado);
        return config;
    });
    return vc;
}

// Opened from the tablet's arpeggios screen, the settings screen reports to it, and it passes what
// the user set on to the chords screen.
ui::ViewController* crearSeccionArpegios() {
    auto* vc = new arpegios::pantalla::SeccionArpegiosViewController(contextoSeccion());
    vc->setFabricaConfiguracion([](const secciones::DiccionarioConfiguracion& actual,
                                   secciones::ConfiguracionViewDelegate* delegado) -> ui::ViewController* {
        auto* config = new ConfiguracionViewController;
        config->establecerValores(actual);
        config->setDelegado(delegado);
        return config;
    });
    return vc;
}

// Opened from the tablet's scales screen, the settings screen reports to it, and it passes what the
// user set on to the chords screen.
ui::ViewController* crearSeccionEscalas() {
    auto* vc = new escalas::pantalla::SeccionEscalasViewController(contextoSeccion());
    vc->setFabricaConfiguracion([](const secciones::DiccionarioConfiguracion& actual,
                                   secciones::ConfiguracionViewDelegate* delegado) -> ui::ViewController* {
        auto* config = new ConfiguracionViewController;
        config->establecerValores(actual);
        config->setDelegado(delegado);
        return config;
    });
    return vc;
}

ui::ViewController* crearMetronomo() {
    AppDelegate* d = AppDelegate::compartido();
    auto* vc = new metronomo::pantalla::MetronomoViewController(contextoSeccion());
    metronomo::OpcionesMetronome o;
    o.dispositivo = d->opcionesAudio().dispositivo;
    o.despachador = d->opcionesAudio().despachador;
    vc->setOpcionesMotor(std::move(o));
    vc->setDespachador(d->opcionesAudio().despachador);
    vc->setPreferencias(&d->preferencias());
    vc->setNavegador([] { return AppDelegate::compartido()->navegador(); });
    return vc;
}

// The metronome tab's screen when it has been made; the tuner pauses and resumes it by name.
QObject* pantallaMetronomo() {
    ui::TabBarController* tabs = AppDelegate::compartido()->tabBarController();
    return tabs ? tabs->viewControllerAtIndex(static_cast<int>(secciones::IndiceSeccion::Metronomo))
                : nullptr;
}

ui::ViewController* crearAfinador() {
    AppDelegate* d = AppDelegate::compartido();
    auto* vc = new afinador::pantalla::AfinadorViewController(contextoSeccion(), nullptr, {},
                                                              d->opcionesAudio().despachador);
    vc->setAlVolverAHome([] {
        if (secciones::NavegadorSecciones* n = AppDelegate::compartido()->navegador())
            n->seleccionarSeccion(secciones::IndiceSeccion::Home);
    });
    vc->setMetronomo([] { return mensajes::preguntar(pantallaMetronomo(), "estadoMetronomo"); },
                     [] { mensajes::mandar(pantallaMetronomo(), "cambiarEstadoMetronomo"); });
    return vc;
}

// The tuning editor previews on an instrument of its own, playing through the shared one's device.
ui::ViewController* crearEdicionAfinacion() {
    AppDelegate* d = AppDelegate::compartido();
    guitarra::OpcionesDudavura o = d->opcionesAudio();
    o.contexto = &d->managedObjectContext();
    return new afinador::pantalla::EdicionAfinacionViewController(contextoSeccion(), std::move(o));
}

ui::ViewController* crearLecciones() {
    lecciones::ServiciosLeccion servicios = lecciones::ServiciosLeccion::predeterminados();
    // Links followed out of the player open in the desktop's browser, as every address the shell
    // hands out does.
    servicios.abrirFuera = [](const QUrl& url) { AppDelegate::compartido()->abrirUrl(url); };
    auto* vc = new lecciones::LeccionesViewController(std::move(servicios));
    vc->setNavegador([] { return AppDelegate::compartido()->navegador(); });
    vc->setImagenLogo([](double lado, double escala) {
        return ImagenesAplicacion::tenida(QStringLiteral("logo"), lado, escala, Qt::white);
    });
    return vc;
}

}  // namespace

void registrarPantallas(ui::RegistroPantallas& r) {
    using I = secciones::IndiceSeccion;
    const QString comun = QStringLiteral("StoryboardComun");
    r.registrar(comun, QStringLiteral("Home"), [] { return new HomeViewController; });
    for (bool tableta : {false, true}) {
        const auto [storyboard, identificador] = AppDelegate::pantallaDeSeccion(I::Acordes, tableta);
        r.registrar(storyboard, identificador, [] { return crearSeccionAcordes(); });
        const auto [sArpegios, idArpegios] = AppDelegate::pantallaDeSeccion(I::Arpegios, tableta);
        r.registrar(sArpegios, idArpegios, crearSeccionArpegios);
        const auto [sEscalas, idEscalas] = AppDelegate::pantallaDeSeccion(I::Escalas, tableta);
        r.registrar(sEscalas, idEscalas, crearSeccionEscalas);
        const auto [sbMetronomo, idMetronomo] = AppDelegate::pantallaDeSeccion(I::Metronomo, tableta);
        r.registrar(sbMetronomo, idMetronomo, [] { return crearMetronomo(); });
        const auto [sbAfinador, idAfinador] = AppDelegate::pantallaDeSeccion(I::Afinador, tableta);
        r.registrar(sbAfinador, idAfinador, [] { return crearAfinador(); });
        const auto [sbLecciones, idLecciones] = AppDelegate::pantallaDeSeccion(I::Lecciones, tableta);
        r.registrar(sbLecciones, idLecciones, [] { return crearLecciones(); });
    }
    for (bool tableta : {false, true}) {
        r.registrar(ui::RegistroPantallas::storyboardDispositivo(tableta), QStringLiteral("configuracion"),
                    [] { return new ConfiguracionViewController; });
    }
    // The settings screen opens the editor from the phone storyboard on every device.
    r.registrar(ui::RegistroPantallas::storyboardDispositivo(false), QStringLiteral("editarAfinacion"),
                [] { return crearEdicionAfinacion(); });
    r.registrar(QStringLiteral("Tutorial"), QStringLiteral("TutorialViewController"),
                [] { return new TutorialViewController; });
}

}  // namespace aplicacion
