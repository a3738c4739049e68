#include "aplicacion/Pantallas.h"

#include "acordes/SeccionAcordesViewController.h"
#include "aplicacion/AppDelegate.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/HomeViewController.h"
#include "aplicacion/SeccionPendienteViewController.h"
#include "aplicacion/TutorialViewController.h"
#include "plataforma/ui/RegistroPantallas.h"

namespace aplicacion {

namespace {

ui::ViewController* crearSeccionAcordes() {
    AppDelegate* d = AppDelegate::compartido();
    secciones::ContextoSeccion c{&d->managedObjectContext(), d->guitarraCompartida(),
                                 [] { return AppDelegate::compartido()->idiomaSeleccionado(); },
                                 [] { return static_cast<int>(AppDelegate::compartido()->idiomaNotas()); }};
    auto* vc = new acordes::SeccionAcordesViewController(std::move(c));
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

}  // namespace

void registrarPantallas(ui::RegistroPantallas& r) {
    using I = secciones::IndiceSeccion;
    const QString comun = QStringLiteral("StoryboardComun");
    r.registrar(comun, QStringLiteral("Home"), [] { return new HomeViewController; });
    for (bool tableta : {false, true}) {
        const auto [storyboard, identificador] = AppDelegate::pantallaDeSeccion(I::Acordes, tableta);
        r.registrar(storyboard, identificador, [] { return crearSeccionAcordes(); });
    }
    const std::pair<I, const char*> pendientes[] = {{I::Arpegios, "Arpegios"},
                                                    {I::Escalas, "Escalas"},
                                                    {I::Afinador, "Afinador"},
                                                    {I::Metronomo, "Metronomo"},
                                                    {I::Lecciones, "lecciones"}};
    for (bool tableta : {false, true}) {
        for (const auto& [indice, clave] : pendientes) {
            const auto [storyboard, identificador] = AppDelegate::pantallaDeSeccion(indice, tableta);
            const QString titulo = QString::fromUtf8(clave);
            r.registrar(storyboard, identificador,
                        [titulo] { return new SeccionPendienteViewController(titulo); });
        }
        r.registrar(ui::RegistroPantallas::storyboardDispositivo(tableta), QStringLiteral("configuracion"),
                    [] { return new ConfiguracionViewController; });
    }
    r.registrar(QStringLiteral("Tutorial"), QStringLiteral("TutorialViewController"),
                [] { return new TutorialViewController; });
}

}  // namespace aplicacion
