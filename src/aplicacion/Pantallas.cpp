#include "aplicacion/Pantallas.h"

#include "aplicacion/AppDelegate.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/HomeViewController.h"
#include "aplicacion/SeccionPendienteViewController.h"
#include "aplicacion/TutorialViewController.h"
#include "plataforma/ui/RegistroPantallas.h"

namespace aplicacion {

void registrarPantallas(ui::RegistroPantallas& r) {
    using I = secciones::IndiceSeccion;
    const QString comun = QStringLiteral("StoryboardComun");
    r.registrar(comun, QStringLiteral("Home"), [] { return new HomeViewController; });
    const std::pair<I, const char*> pendientes[] = {{I::Acordes, "Acordes"},     {I::Arpegios, "Arpegios"},
                                                    {I::Escalas, "Escalas"},     {I::Afinador, "Afinador"},
                                                    {I::Metronomo, "Metronomo"}, {I::Lecciones, "lecciones"}};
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
