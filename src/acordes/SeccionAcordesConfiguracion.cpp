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
    if (esTelefono()) {
        const auto& o = opciones_;
        d.aperturaManoExtendida = o.configPosicionAperturaManoExtendida;
        d.cuerdasEnMedioSinUsar = o.configPosicionCuerdasEnMedioSinUsar;
        d.sonoridadConNotasOmitidasORepetidas = o.configPosicionSonoridadConNotasOmitidasORepetidas;
        d.numeroTrastesExtendido = o.configPosicionNumeroTrastesExtendido;
        d.sonoridadDisonante = o.configPosicionSonoridadDisonante;
        d.usoPulgar = o.configPosicionUsoPulgar;
    }
    return d;
}

QSizeF SeccionAcordesViewController::tamanoPopoverConfiguracion() const {
    // A phone opens its settings here too: they carry the chord-position options.
    return {disposicion_.metricas.anchoConfigPopover, disposicion_.metricas.altoConfigPopover};
}

void SeccionAcordesViewController::ActualizarConfiguracion(const DiccionarioConfiguracion& d) {
    aplicarConfiguracion(d, false);
}

void SeccionAcordesViewController::ActualizarConfiguracionDesdeOtroControlador(
    const DiccionarioConfiguracion& d) {
    aplicarConfiguracion(d, true);
}

void SeccionAcordesViewController::aplicarConfiguracion(const DiccionarioConfiguracion& d, bool desdeOtro) {
    // An entry that is missing leaves its setting as it is: reading it as NO or 0 would silently
    // replace what the user chose (the tuning most of all).
    bool reinicializar = false, reconstruir = false, reejecutar = false;
    const bool conTipo = tipoAcordeSeleccionado_ != nullptr;
    // Kept for the screens that spell with double signs; the user set it in the settings opened here.
    if (!desdeOtro && d.mostrarSimbolosDobles)
        preferencias().escribirBool(cl::configMostrarSimbolosDobles, *d.mostrarSimbolosDobles);
    auto* g = contexto_.guitarra.get();

    if (d.modo && *d.modo != modoBasico_) {
        modoBasico_ = *d.modo;
        reinicializar = true;
    }
    const modelo::Afinaciones* actual = desdeOtro || !g ? afinacionSeleccionada_.get() : g->afinacion().get();
    if (d.afinacionCambiada(actual)) {
        if (!desdeOtro && g && g->afinar(d.afinacion)) {
            g->tocarAfinacionActual();
        }
        afinacionSeleccionada_ = d.afinacion;
        if (d.afinacion && d.afinacion->numero_cuerdas())
            numeroCuerdasDudavura_ = *d.afinacion->numero_cuerdas();
        reconstruir = true;
        reejecutar = reejecutar || conTipo;
    }
    if (d.trasteCapo && *d.trasteCapo != capoEnTraste_) {
        capoEnTraste_ = *d.trasteCapo;
        if (!desdeOtro && g)
            g->setCapoEnTraste(capoEnTraste_);
        reconstruir = true;
        reejecutar = reejecutar || conTipo;
    }
    if (d.modoZurdo && *d.modoZurdo != modoZurdo_) {
        // The fretboard takes the hand when it is rebuilt below; before the first load there is none.
        modoZurdo_ = *d.modoZurdo;
        if (!desdeOtro && g)
            g->setModoZurdo(modoZurdo_);
        reconstruir = true;
        reejecutar = reejecutar || conTipo;
    }
    if (d.modoAvanzado && *d.modoAvanzado != modoAvanzado_) {
        modoAvanzado_ = *d.modoAvanzado;
        reinicializar = true;
        if (!desdeOtro)
            mostrarAlerta(modoAvanzado_ ? QStringLiteral("modo avanzado activado")
                                        : QStringLiteral("modo avanzado desactivado"));
    }
    if (d.idiomaNotas && static_cast<int>(*d.idiomaNotas) != idiomaNotas_) {
        idiomaNotas_ = *d.idiomaNotas ? 1 : 0;
        reinicializar = true;
    }
    // The options travel with the phone's settings; a dictionary passed on carries them on any device,
    // and a changed option re-runs the request so the grid never shows voicings that no longer fit.
    if (desdeOtro || esTelefono()) {
        auto o = opciones_;
        auto tomar = [](const std::optional<bool>& v, bool& campo) {
            if (v)
                campo = *v;
        };
        tomar(d.aperturaManoExtendida, o.configPosicionAperturaManoExtendida);
        tomar(d.cuerdasEnMedioSinUsar, o.configPosicionCuerdasEnMedioSinUsar);
        tomar(d.sonoridadConNotasOmitidasORepetidas, o.configPosicionSonoridadConNotasOmitidasORepetidas);
        tomar(d.numeroTrastesExtendido, o.configPosicionNumeroTrastesExtendido);
        tomar(d.sonoridadDisonante, o.configPosicionSonoridadDisonante);
        tomar(d.usoPulgar, o.configPosicionUsoPulgar);
        if (!(o == opciones_)) {
            opciones_ = o;
            reejecutar = reejecutar || conTipo;
        }
    }

    // A screen that never loaded keeps what it was given for its load, and touches no widget.
    if (!vistaCargada()) {
        recordarHastaLaCarga(d);
        return;
    }
    if (!desdeOtro)
        escribirPreferenciasConfiguracion(esTelefono());

    refrescarTrasConfiguracion(reinicializar, reconstruir, reejecutar);
    // A search on view starts again on what the settings changed.
    if (!reinicializar && estadoConmutadorModoBusqueda_ && (desdeOtro || reejecutar))
        limpiarDiapason();
    ajustarBotonConfiguracion();
    ajustarInterfaz(orientacionActual());
    if (!desdeOtro && navegador())
        for (auto vecina : seccionesVecinas())
            if (auto* s = navegador()->seccion(vecina))
                s->ActualizarConfiguracionDesdeOtroControlador(d);
    deletrearTipoEnVista();
}

void SeccionAcordesViewController::escribirPreferenciasConfiguracion(bool conOpciones) {
    auto& p = preferencias();
    if (afinacionSeleccionada_)
        p.escribirTexto(cl::configIdAfinacion,
                        QString::fromStdString(afinacionSeleccionada_->id_afinacion()));
    p.escribirEntero(cl::configModo, modoBasico_ ? 1 : 0);
    p.escribirEntero(cl::configCapo, capoEnTraste_);
    p.escribirBool(cl::configModoZurdo, modoZurdo_);
    p.escribirBool(cl::configModoAvanzado, modoAvanzado_);
    p.escribirBool(cl::configIdiomaNotas, idiomaNotas_ != 0);
    if (conOpciones) {
        const auto& o = opciones_;
        p.escribirBool(cl::configPosicionAperturaManoExtendida, o.configPosicionAperturaManoExtendida);
        p.escribirBool(cl::configPosicionCuerdasEnMedioSinUsar, o.configPosicionCuerdasEnMedioSinUsar);
        p.escribirBool(cl::configPosicionSonoridadConNotasOmitidasORepetidas,
                       o.configPosicionSonoridadConNotasOmitidasORepetidas);
        p.escribirBool(cl::configPosicionNumeroTrastesExtendido, o.configPosicionNumeroTrastesExtendido);
        p.escribirBool(cl::configPosicionSonoridadDisonante, o.configPosicionSonoridadDisonante);
        p.escribirBool(cl::configPosicionUsoPulgar, o.configPosicionUsoPulgar);
    }
    p.sincronizar();
}

// ---------------------------------------------------------------------------------------------------
// Options sheet

void SeccionAcordesViewController::mostrarOpcionesPosicionesAcorde() {
    if (!vistaCargada())
        return;
    botonOpcionesPosicionesAcorde_->cambiarEstado(true);
    auto* hoja = new OpcionesPosicionesAcordeViewController;
    hoja->setOpciones(opciones_);
    hoja->setDelegado(
        [this](const motorAcordes::OpcionesPosicionesAcorde& o) { ActualizarOpcionesPosicionesAcorde(o); });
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
    auto& p = preferencias();
    p.escribirBool(cl::configPosicionAperturaManoExtendida, o.configPosicionAperturaManoExtendida);
    p.escribirBool(cl::configPosicionCuerdasEnMedioSinUsar, o.configPosicionCuerdasEnMedioSinUsar);
    p.escribirBool(cl::configPosicionSonoridadConNotasOmitidasORepetidas,
                   o.configPosicionSonoridadConNotasOmitidasORepetidas);
    p.escribirBool(cl::configPosicionNumeroTrastesExtendido, o.configPosicionNumeroTrastesExtendido);
    p.escribirBool(cl::configPosicionSonoridadDisonante, o.configPosicionSonoridadDisonante);
    p.escribirBool(cl::configPosicionUsoPulgar, o.configPosicionUsoPulgar);
    p.sincronizar();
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

void SeccionAcordesViewController::mostrarAyudaEnPopover(QWidget* origen, QPointF ancla, QSize tamano,
                                                         unsigned flechas, const QString& clave, bool pulsar,
                                                         int paso, bool atras, bool adelante) {
    const QString marcado = texto(clave.toUtf8().constData());
    auto forma = secciones::VistaAyuda::Forma::Paso;
    if (pulsar)
        forma = clave == QLatin1String("Indicador ayuda") ? secciones::VistaAyuda::Forma::IndicadorAyuda
                                                          : secciones::VistaAyuda::Forma::IndicadorBuscador;
    auto* vista = new secciones::VistaAyuda(marcado, forma);
    vista->clave = clave;
    vista->setProperty("paso", paso);
    vista->setEstiloPresentacion(ui::EstiloPresentacion::Popover);
    vista->setTamanoContenidoPreferido(QSizeF(tamano));
    auto& p = vista->controladorPopover();
    p.vistaOrigen = origen;
    p.rectanguloOrigen = QRectF(ancla, QSizeF(0, 0));
    p.direccionesPermitidas = ui::DireccionesFlecha(static_cast<int>(flechas));
    p.colorFondo = QColor(46, 104, 143);
    presentar(vista, true);
    if (!pulsar)
        vista->setFlechas(
            atras, adelante, [this] { recorrido_.anterior(); }, [this] { recorrido_.siguiente(); });
}

void SeccionAcordesViewController::mostrarIndicadorAyuda() {
    if (!vistaCargada())
        return;
    secciones::AnclaAyuda a{secciones::AnclaAyuda::Horizontal::Medio, 0,
                            secciones::AnclaAyuda::Vertical::Arriba, 0};
    mostrarAyudaEnPopover(botonAyuda_, a.en(botonAyuda_->size()), QSize(150, 100),
                          secciones::FlechaAyuda::Abajo, QStringLiteral("Indicador ayuda"), true, 0, false,
                          false);
}

void SeccionAcordesViewController::mostrarIndicadorBuscadorAcordes() {
    if (!vistaCargada())
        return;
    const bool derecha = esTelefono() && esHorizontal();
    secciones::AnclaAyuda a{
        derecha ? secciones::AnclaAyuda::Horizontal::Derecha : secciones::AnclaAyuda::Horizontal::Izquierda,
        0, secciones::AnclaAyuda::Vertical::Arriba, 10};
    mostrarAyudaEnPopover(botonBuscar_, a.en(botonBuscar_->size()), QSize(300, 120),
                          secciones::FlechaAyuda::Cualquiera, QStringLiteral("Ayuda icono lupa acorde"), true,
                          0, false, false);
}

void SeccionAcordesViewController::mostrarAyuda() {
    if (!vistaCargada())
        return;
    recorrido_.configurar(
        esTelefono() ? 22 : 23, [this](int paso) { return pasoAyuda(paso); },
        [this](int paso, const secciones::PasoAyuda& p, bool atras, bool adelante) {
            mostrarAyudaEnPopover(p.widget, p.ancla.en(p.widget->size()), p.tamano, p.flechas, p.clave, false,
                                  paso, atras, adelante);
        },
        [this] {
            if (presentado())
                cerrarPresentado(false);
        });
    recorrido_.mostrarAyuda();
}

secciones::PasoAyuda SeccionAcordesViewController::pasoAyuda(int paso) const {
    using H = secciones::AnclaAyuda::Horizontal;
    using V = secciones::AnclaAyuda::Vertical;
    namespace F = secciones;
    const bool tel = esTelefono(), hor = esHorizontal(), busq = estadoConmutadorModoBusqueda_;
    const bool pentagramaOculto =
        !pentagramaView_->isVisibleTo(const_cast<SeccionAcordesViewController*>(this));
    secciones::PasoAyuda p;
    const secciones::AnclaAyuda abajo5{H::Medio, 0, V::Abajo, -5};
    const secciones::AnclaAyuda izquierda10{H::Izquierda, 0, V::Arriba, 10};
    const secciones::AnclaAyuda lado{tel && hor ? H::Derecha : H::Izquierda, 0, V::Arriba, 10};
    const secciones::AnclaAyuda barra{H::Medio, 0, V::Arriba, 5};
    switch (paso) {
        case 1:
            p.fijar(
                tel ? static_cast<QWidget*>(selectorNotasScroll_) : static_cast<QWidget*>(botonesNota_[3]),
                !busq && selectorNotasScroll_->isVisibleTo(const_cast<SeccionAcordesViewController*>(this)),
                abajo5, F::Arriba, {300, 220}, "Ayuda fundamental");
            break;
        case 2:
            p.fijar(botonSelectorBemolSostenido_, !busq, abajo5, F::Arriba, {250, 125},
                    "Ayuda bemol o sostenido");
            break;
        case 3:
            p.fijar(botonPentagrama_, tel && !busq, {H::Medio, 0, V::Abajo, -10}, F::Arriba, {250, 140},
                    "Ayuda boton pentagrama acorde");
            break;
        case 4:
            p.fijar(categoriasAcordeTableView_,
                    tel && !modoBasico_ && pentagramaOculto && !busq && !modoFiltroBusqueda_ &&
                        !modoFiltroCompatibles_,
                    {H::Medio, 0, V::Arriba, 20}, F::Arriba, {200, 130}, "Ayuda categoria acorde");
            break;
        case 5:
            p.fijar(tiposTableView_, tel && !modoBasico_ && pentagramaOculto && !busq && !modoFiltroBusqueda_,
                    {H::Medio, 0, V::Arriba, 20}, F::Arriba, {200, 130}, "Ayuda tipo acorde");
            break;
        case 6:
            p.fijar(pentagramaView_, !busq && !(tel && modoFiltroCompatibles_ && modoBasico_),
                    hor ? secciones::AnclaAyuda{H::Derecha, -25, V::Medio, 0} : abajo5,
                    hor ? F::Izquierda : F::Arriba, {300, 200}, "Ayuda pentagrama");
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
        case 11:
            p.fijar(mastilDudavura_, true, {H::Medio, 0, V::Arriba, 10}, F::Abajo, {300, 180},
                    busq ? "Ayuda diapason modo busqueda acorde" : "Ayuda diapason acorde");
            p.sinAtras = busq;
            break;
        case 12:
            p.fijar(tiposAcordeBusquedaTableView_, true, {H::Medio, 0, V::Arriba, 100}, F::Arriba, {300, 200},
                    "Ayuda seleccion resultado en modo busqueda");
            break;
        case 13:
            p.fijar(tiposAcordeBusquedaTableView_, busqueda_.contadorTiposAcordeEncontradosEnBusqueda >= 1,
                    {H::Derecha, -25, V::Arriba, 35}, F::Arriba, {300, 150},
                    "Ayuda flecha modo busqueda acordes");
            break;
        case 14:
            p.fijar(botonMastilNotas_, true, izquierda10, F::Cualquiera, {300, 140},
                    "Ayuda icono nota acorde");
            break;
        case 15:
            p.fijar(botonMastilIntervalos_, true, izquierda10, F::Cualquiera, {300, 150},
                    "Ayuda icono intervalo acorde");
            break;
        case 16:
            p.fijar(botonMastilMano_, true, izquierda10, F::Cualquiera, {300, 330}, "Ayuda icono dedos");
            break;
        case 17:
            p.fijar(botonConmutadorSonidoDudavura_, true, lado, F::Cualquiera, {300, 120},
                    "Ayuda icono sonido");
            break;
        case 18:
            p.fijar(botonBuscar_, true, lado, F::Cualquiera, {300, 120}, "Ayuda icono lupa acorde");
            break;
        case 19:
            p.fijar(botonSeccionAcordes_, true, barra, F::Abajo, {200, 120},
                    "Ayuda botón seccion acordes actual");
            break;
        case 20:
            p.fijar(botonSeccionArpegios_, true, barra, F::Abajo, {200, 120},
                    "Ayuda botón ir seccion arpegios");
            break;
        case 21:
            p.fijar(botonSeccionEscalas_, true, barra, F::Abajo, {200, 120},
                    "Ayuda botón ir seccion escalas");
            break;
        case 22:
            p.fijar(botonSeccionCompatibles_, true, barra, F::Abajo, {300, 170},
                    "Ayuda botón escalas compatibles");
            break;
        case 23:
            p.fijar(botonConfiguracion_, !tel, barra, F::Abajo, {250, 150}, "Ayuda botón configuración");
            break;
        default:
            break;
    }
    return p;
}

}  // namespace acordes
