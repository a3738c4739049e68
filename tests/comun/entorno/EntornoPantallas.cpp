#include <QApplication>

#include "comun/EntornoQt.h"
#include "modelo/Localizador.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/EstiloTactil.h"
#include "plataforma/ui/Fuentes.h"

namespace {

// Views and screens are tested as they show on an English phone, with the application's font
// configuration and the packaged fonts loaded by path, so pictures and text metrics do not depend on
// the machine's fonts, in the application's style.
void prepararPantallas() {
    ui::EstiloTactil::instalar();
    ui::Fuentes::cargarArchivos();
    ui::Dispositivo::establecer(ui::Dispositivo::telefono());
    modelo::establecerLocalizador(idiomas::funcionLocalizacion(), idiomas::versionIdioma);
}

[[maybe_unused]] auto* const entorno = ::testing::AddGlobalTestEnvironment(
    new comun::EntornoQt<QApplication>(prepararPantallas, [] { ui::Fuentes::prepararRespaldos(); }));

}  // namespace
