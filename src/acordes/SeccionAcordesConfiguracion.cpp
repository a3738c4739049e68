// Settings hand-off, the options sheet, the blur behind the settings screen, hints and the help tour.
#include <QLabel>

#include "acordes/OpcionesPosicionesAcordeViewController.h"
#include "acordes/SeccionAcordesViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/ui/ScrollView.h"
#include "secciones/VistaAyuda.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonNotaMiniView.h"
#include "vistas/botones/BotonNotasMasBajasView.h"
#include "vistas/botones/BotonSugerenciasView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/notacion/PentagramaView.h"

namespace acordes {

namespace cl = preferencias::claves;
using secciones::DiccionarioConfiguracion;

// ---------------------------------------------------------------------------------------------------
// Settings

DiccionarioConfiguracion SeccionAcordesViewController::diccionarioActual() const {
    DiccionarioConfiguracion d = PantallaSeccion::diccionarioActual();
    // The phone's settings screen carries the chord-position options; the tablet has their own sheet.
    if (esTelefono())
        ponerOpcionesPosicion(d);
    return d;
}

QSizeF SeccionAcordesViewController::tamanoPopoverConfiguracion() const {
    // A phone opens its settings here too: they carry the chord-position options.
    return {disposicion_.metricas.anchoConfigPopover, disposicion_.metricas.altoConfigPopover};
}

void SeccionAcordesViewController::ActualizarConfiguracionDesdeOtroControlador(
    const DiccionarioConfiguracion& d) {
    // An entry that is missing leaves its setting as it is: reading it as NO or 0 would silently
    // replace what the user chose (the tuning most of all). The options travel with a phone's
    // settings and with home's.
    const auto c = tomarConfiguracion(d, afinacionSeleccionada_.get(), true);
    mostrarAlerta(c.alerta);
    // A new tuning, capo, hand or option re-runs the request, so the grid never shows voicings that no
    // longer fit.
    const bool reconstruir = c.reconstruir || c.afinacion;
    const bool reejecutar = tipoAcordeSeleccionado_ && (reconstruir || c.opciones);

    // A screen that never loaded keeps what it was given for its load, and touches no widget.
    if (!vistaCargada())
        return;
    // Advanced mode changes what the chord lists offer: the screen starts again.
    const bool reinicializar = c.reinicializar || c.avanzado;
    refrescarTrasConfiguracion(reinicializar, reconstruir, reejecutar);
    // A search on view starts again on what the settings changed; one they left alone keeps its taps.
    if (!reinicializar && estadoConmutadorModoBusqueda_ && (reconstruir || reejecutar))
        limpiarDiapason();
    ajustarBotonConfiguracion();
    ajustarInterfaz(orientacionActual());
    deletrearTipoEnVista();
}

// ---------------------------------------------------------------------------------------------------
// Options sheet

void SeccionAcordesViewController::mostrarOpcionesPosicionesAcorde() {
    if (!vistaCargada())
        return;
    botonOpcionesPosicionesAcorde_->cambiarEstado(true);
    auto* hoja = new OpcionesPosicionesAcordeViewController;
    hoja->setOpciones(opciones_);
    hoja->setDelegado(this);
    hoja->setEstiloPresentacion(ui::EstiloPresentacion::Popover);
    hoja->setTamanoContenidoPreferido(
        QSizeF(disposicion_.metricas.anchoOpcionesPopover, disposicion_.metricas.altoOpcionesPopover));
    auto& p = hoja->controladorPopover();
    p.vistaOrigen = botonOpcionesPosicionesAcorde_;
    p.rectanguloOrigen = QRectF(botonOpcionesPosicionesAcorde_->rect().center(), QSizeF(0, 0));
    p.colorFondo = QColor(149, 29, 29);
    presentar(hoja, true);
}

void SeccionAcordesViewController::ActualizarOpcionesPosicionesAcorde(
    const motorAcordes::OpcionesPosicionesAcorde& o) {
    if (!vistaCargada())
        return;
    botonOpcionesPosicionesAcorde_->cambiarEstado(false);
    const auto anteriores = opciones_;
    const bool cambio = !(o == opciones_);
    opciones_ = o;
    // Through the one path, as every writer of settings: it stores them and tells every screen.
    DiccionarioConfiguracion d;
    ponerOpcionesPosicion(d);
    caminoConfiguracion().aplicar(d);
    if (!cambio || !tipoAcordeSeleccionado_)
        return;
    sincronizarMotor();
    motor_->opciones = anteriores;
    // With no note chosen the stored voicings reload, falling back to generated ones when none fits.
    if (motor_->ActualizarOpcionesPosicionesAcorde(o))
        despuesDeGenerar();
}

// ---------------------------------------------------------------------------------------------------
// Hints and the help tour

std::vector<secciones::IndicadorPrimeraVisita> SeccionAcordesViewController::indicadoresPrimeraVisita() {
    return {{cl::indicadorAyudaMostrado, [this] { mostrarIndicadorAyuda(); }},
            {cl::indicadorBuscadorAcordesMostrado, [this] { mostrarIndicadorBuscadorAcordes(); }}};
}

void SeccionAcordesViewController::mostrarIndicadorBuscadorAcordes() {
    if (!vistaCargada())
        return;
    // Beside the magnifier a phone's hint would lie over the neck it explains: it takes the band below
    // the positions instead, pointing at the neck.
    if (esTelefono()) {
        mostrarIndicadorBajoPosiciones(QStringLiteral("Ayuda icono lupa acorde"),
                                       secciones::VistaAyuda::Forma::IndicadorBuscador, 420);
        return;
    }
    const secciones::AnclaAyuda a{secciones::AnclaAyuda::Horizontal::Izquierda, 0,
                                  secciones::AnclaAyuda::Vertical::Arriba, 10};
    mostrarAyudaEnPopover(botonBuscar_, a.en(botonBuscar_->size()), QSize(300, 120),
                          secciones::FlechaAyuda::Cualquiera, QStringLiteral("Ayuda icono lupa acorde"),
                          secciones::VistaAyuda::Forma::IndicadorBuscador);
}

secciones::PasoAyuda SeccionAcordesViewController::pasoPropioAyuda(int paso) const {
    using H = secciones::AnclaAyuda::Horizontal;
    using V = secciones::AnclaAyuda::Vertical;
    namespace F = secciones;
    const bool tel = esTelefono(), hor = esHorizontal(), busq = estadoConmutadorModoBusqueda_;
    const bool pentagramaOculto =
        !pentagramaView_->isVisibleTo(const_cast<SeccionAcordesViewController*>(this));
    secciones::PasoAyuda p;
    const secciones::AnclaAyuda abajo5{H::Medio, 0, V::Abajo, -5};
    switch (paso) {
        case 1:
            p.fijar(
                tel ? static_cast<QWidget*>(selectorNotasScroll_) : static_cast<QWidget*>(botonesNota_[3]),
                !busq && selectorNotasScroll_->isVisibleTo(const_cast<SeccionAcordesViewController*>(this)),
                abajo5, F::Arriba, {300, 220}, "Ayuda fundamental");
            break;
        case 4:
            p.fijar(categoriasTableView_,
                    tel && !modoBasico_ && pentagramaOculto && !busq && !modoFiltroBusqueda_ &&
                        !modoFiltroCompatibles_,
                    {H::Medio, 0, V::Arriba, 20}, F::Arriba, {200, 130}, "Ayuda categoria acorde");
            break;
        case 5:
            p.fijar(tiposTableView_, tel && !modoBasico_ && pentagramaOculto && !busq && !modoFiltroBusqueda_,
                    {H::Medio, 0, V::Arriba, 20}, F::Arriba, {200, 130}, "Ayuda tipo acorde");
            break;
        case 7:
            p.fijar(botonNotasMasBajas_, !modoBasico_ && !busq,
                    hor ? secciones::AnclaAyuda{H::Derecha, 0, V::Medio, 0} : abajo5,
                    hor ? F::Izquierda : F::Arriba, {300, 290}, "Ayuda nota grave o aguda");
            break;
        case 8:
            p.fijar(tel ? static_cast<QWidget*>(selectorNotasMasBajasScroll_)
                        : static_cast<QWidget*>(botonesNotaMasBaja_[0]),
                    !modoBasico_ && !busq,
                    tel && hor ? secciones::AnclaAyuda{H::Medio, 0, V::Arriba, 0} : abajo5,
                    tel && hor ? F::Abajo : F::Arriba, {300, 160}, "Ayuda seleccion nota grave o aguda");
            break;
        case 9:
            p.fijar(botonSugerencias_, !modoBasico_ && !busq,
                    hor ? secciones::AnclaAyuda{H::Izquierda, 0, V::Medio, 0} : abajo5,
                    hor ? F::Derecha : F::Arriba, {300, 220}, "Ayuda posiciones comunes");
            break;
        case 10:
            p.fijar(gridPosiscionesView_, !busq, {H::Medio, 0, V::Arriba, 100}, F::Cualquiera, {300, 290},
                    "Ayuda grid acorde");
            break;
        case 13:
            return pasoFlechaResultadoAyuda(busqueda_.contadorTiposAcordeEncontradosEnBusqueda >= 1);
        case 13 + 3:  // between the label buttons and sound
            p.fijar(botonMastilMano_, true, {H::Izquierda, 0, V::Arriba, 10}, F::Cualquiera, {300, 330},
                    "Ayuda icono dedos");
            break;
        default:
            break;
    }
    return p;
}

}  // namespace acordes
