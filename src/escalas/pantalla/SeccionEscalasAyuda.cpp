#include "escalas/pantalla/SeccionEscalasViewController.h"

#include <QLineEdit>
#include <QPushButton>

#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/ScrollView.h"
#include "secciones/VistaAyuda.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/notacion/PentagramaEscalaView.h"

namespace escalas::pantalla {

// ---------------------------------------------------------------------------------------------------
// Help tour

secciones::PasoAyuda SeccionEscalasViewController::pasoPropioAyuda(int paso) const {
    using H = secciones::AnclaAyuda::Horizontal;
    using V = secciones::AnclaAyuda::Vertical;
    namespace F = secciones;
    auto* yo = const_cast<SeccionEscalasViewController*>(this);
    const bool tel = esTelefono(), hor = esHorizontal(), busq = estadoConmutadorModoBusqueda_;
    const bool pentagramaVisible = pentagramaView_->isVisibleTo(yo);
    secciones::PasoAyuda p;
    const secciones::AnclaAyuda arriba20{H::Medio, 0, V::Arriba, 20};
    // The name search and the families only while the full list is on view: not over a filter,
    // and not on a phone in basic mode while its staff covers them.
    const bool tablas = !(tel && modoBasico_ && pentagramaVisible) && !modoFiltroCompatibles_ && !busq &&
                        !modoFiltroBusqueda_;
    switch (paso) {
        case 1:
            return pasoTonicaAyuda({300, 160}, "Ayuda tónica");
        case 4:
            p.fijar(campoTextoBusqueda_, tablas, arriba20, F::Arriba, {200, 130}, "Ayuda buscar escala");
            break;
        case 5:
            p.fijar(categoriasTableView_, tablas, arriba20, F::Arriba, {200, 130}, "Ayuda categoria escala");
            break;
        case 6:
            p.fijar(tiposTableView_, !(modoBasico_ && modoFiltroBusqueda_) && !busq, arriba20, F::Arriba,
                    {200, 130}, "Ayuda tipo escala");
            break;
        case 7: {
            // Beside the staff in landscape, above or below it in portrait, on the side with room.
            secciones::AnclaAyuda a;
            unsigned flecha;
            if (hor) {
                a = modoBasico_ ? secciones::AnclaAyuda{H::Derecha, -15, V::Medio, 0}
                                : secciones::AnclaAyuda{H::Izquierda, 15, V::Medio, 0};
                flecha = modoBasico_ ? F::Izquierda : F::Derecha;
            } else {
                a = modoBasico_ ? secciones::AnclaAyuda{H::Medio, 0, V::Abajo, -5}
                                : secciones::AnclaAyuda{H::Medio, 0, V::Arriba, 5};
                flecha = modoBasico_ ? F::Arriba : F::Abajo;
            }
            p.fijar(pentagramaView_, !busq && !(tel && modoFiltroCompatibles_ && modoBasico_), a, flecha,
                    {300, 150}, "Ayuda pentagrama escala");
            break;
        }
        case 8:
            p.fijar(notasPorCuerdaSegementedControl_, !busq, {H::Medio, 0, V::Arriba, 0}, F::Abajo,
                    {250, 150}, "Ayuda modo patrón escala");
            break;
        case 9:
            // On a phone outside basic mode the staff, while shown, covers the grid.
            p.fijar(gridPosiscionesView_, !busq && (!tel || !pentagramaVisible || modoBasico_),
                    {H::Medio, 0, V::Arriba, 100}, F::Cualquiera, {300, 260}, "Ayuda grid escala");
            break;
        case 12:
            return pasoFlechaResultadoAyuda(!resultadoBusqueda_.resultados.empty());
        case 12 + 3:  // between the label buttons and sound
            return pasoPlayAyuda("Ayuda icono reproducir escala");
        default:
            break;
    }
    return p;
}

}  // namespace escalas::pantalla
