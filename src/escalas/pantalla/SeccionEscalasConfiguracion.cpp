#include <QPushButton>

#include "escalas/pantalla/EstiloSeccionEscalas.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "guitarra/Dudavura.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "vistas/botones/BotonConfiguracionView.h"

namespace escalas::pantalla {

// ---------------------------------------------------------------------------------------------------
// The settings screen, opened from the tablet's settings button

secciones::DiccionarioConfiguracion SeccionEscalasViewController::diccionarioActual() const {
    auto d = PantallaSeccion::diccionarioActual();
    d.mostrarSimbolosDobles = mostrarSimbolosDobles_;
    return d;
}

void SeccionEscalasViewController::ActualizarConfiguracion(const secciones::DiccionarioConfiguracion& d) {
    pasarConfiguracionPorAcordes(d);
    // The chords screen does not keep the double-sign setting; it is this screen's to write.
    if (d.mostrarSimbolosDobles) {
        auto& p = preferencias();
        p.escribirBool(QString::fromLatin1(preferencias::claves::configMostrarSimbolosDobles),
                       *d.mostrarSimbolosDobles);
        p.sincronizar();
        if (*d.mostrarSimbolosDobles != mostrarSimbolosDobles_)
            ActualizarConfiguracionDesdeOtroControlador(d);
    }
}

}  // namespace escalas::pantalla
