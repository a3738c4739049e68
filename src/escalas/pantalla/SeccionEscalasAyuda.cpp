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

void SeccionEscalasViewController::mostrarAyuda() {
    abrirRecorridoAyuda(esTelefono() ? 21 : 22, [this](int paso) { return pasoAyuda(paso); });
}

secciones::PasoAyuda SeccionEscalasViewController::pasoAyuda(int paso) const {
    using H = secciones::AnclaAyuda::Horizontal;
    using V = secciones::AnclaAyuda::Vertical;
    namespace F = secciones;
    auto* yo = const_cast<SeccionEscalasViewController*>(this);
    const bool tel = esTelefono(), hor = esHorizontal(), busq = estadoConmutadorModoBusqueda_;
    const bool pentagramaVisible = pentagramaView_->isVisibleTo(yo);
    secciones::PasoAyuda p;
    const secciones::AnclaAyuda arriba20{H::Medio, 0, V::Arriba, 20};
    const secciones::AnclaAyuda izquierda10{H::Izquierda, 0, V::Arriba, 10};
    const secciones::AnclaAyuda lado{tel && hor ? H::Derecha : H::Izquierda, 0, V::Arriba, 10};
    const secciones::AnclaAyuda barra{H::Medio, 0, V::Arriba, 5};
    // The name search and the families only while the full list is on view: not over a filter,
    // and not on a phone in basic mode while its staff covers them.
    const bool tablas = !(tel && modoBasico_ && pentagramaVisible) && !modoFiltroCompatibles_ && !busq &&
                        !modoFiltroBusqueda_;
    switch (paso) {
        case 1:
            p.fijar(
                tel ? static_cast<QWidget*>(selectorNotasScroll_) : static_cast<QWidget*>(botonesNota_[3]),
                !busq, {H::Medio, 0, V::Abajo, -5}, F::Arriba, {300, 160}, "Ayuda tónica");
            break;
        case 2:
            p.fijar(botonSelectorBemolSostenido_, !busq, {H::Medio, 0, V::Abajo, -5}, F::Arriba, {250, 125},
                    "Ayuda bemol o sostenido");
            break;
        case 3:
            p.fijar(botonPentagrama_, tel && !busq, {H::Medio, 0, V::Abajo, -10}, F::Arriba, {250, 140},
                    "Ayuda boton pentagrama escala");
            break;
        case 4:
            p.fijar(campoTextoBusqueda_, tablas, arriba20, F::Arriba, {200, 130}, "Ayuda buscar escala");
            break;
        case 5:
            p.fijar(categoriasEscalaTableView_, tablas, arriba20, F::Arriba, {200, 130},
                    "Ayuda categoria escala");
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
        case 10:
            p.fijar(mastilDudavura_, true, {H::Medio, 0, V::Arriba, 10}, F::Abajo, {300, 180},
                    busq ? "Ayuda diapason modo busqueda escala" : "Ayuda diapason escala");
            // The first step a search tour can show has nothing before it.
            p.sinAtras = busq;
            break;
        case 11:
            p.fijar(tiposEscalaBusquedaTableView_, true, {H::Medio, 0, V::Arriba, 100}, F::Arriba, {300, 200},
                    "Ayuda seleccion resultado en modo busqueda");
            break;
        case 12:
            p.fijar(tiposEscalaBusquedaTableView_, !resultadoBusqueda_.resultados.empty(),
                    {H::Derecha, -25, V::Arriba, 35}, F::Arriba, {300, 150},
                    "Ayuda flecha modo busqueda escalas");
            break;
        case 13:
            p.fijar(botonMastilNotas_, true, izquierda10, F::Cualquiera, {300, 140},
                    "Ayuda icono nota escala");
            break;
        case 14:
            p.fijar(botonMastilIntervalos_, true, izquierda10, F::Cualquiera, {300, 150},
                    "Ayuda icono intervalo escala");
            break;
        case 15:
            p.fijar(botonMastilPlay_, true, izquierda10, F::Cualquiera, {300, 120},
                    "Ayuda icono reproducir escala");
            break;
        case 16:
            p.fijar(botonConmutadorSonidoDudavura_, true, lado, F::Cualquiera, {300, 120},
                    "Ayuda icono sonido");
            break;
        case 17:
            p.fijar(botonBuscar_, true, lado, F::Cualquiera, {300, 120}, "Ayuda icono lupa escala");
            break;
        case 18:
            p.fijar(botonSeccionAcordes_, true, barra, F::Abajo, {200, 120},
                    "Ayuda botón ir seccion acordes");
            break;
        case 19:
            p.fijar(botonSeccionArpegios_, true, barra, F::Abajo, {200, 120},
                    "Ayuda botón ir seccion arpegios");
            break;
        case 20:
            p.fijar(botonSeccionEscalas_, true, barra, F::Abajo, {200, 120},
                    "Ayuda botón seccion escalas actual");
            break;
        case 21:
            p.fijar(botonSeccionCompatibles_, true, barra, F::Abajo, {300, 170},
                    "Ayuda botón acordes compatibles");
            break;
        case 22:
            p.fijar(botonConfiguracion_, !tel, barra, F::Abajo, {250, 150}, "Ayuda botón configuración");
            break;
        default:
            break;
    }
    return p;
}

}  // namespace escalas::pantalla
