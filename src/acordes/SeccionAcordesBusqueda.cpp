// Chord-type search mode, its take-over banner, and the compatible-chords filter.
#include <QLabel>

#include <algorithm>

#include "acordes/SeccionAcordesViewController.h"
#include "modelo/Acordes.h"
#include "modelo/Escalas.h"
#include "modelo/Notas.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/ScrollView.h"
#include "plataforma/ui/TextoAtribuido.h"
#include "secciones/FilasTablaSeccion.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonNotaMiniView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"
#include "vistas/notacion/PentagramaView.h"

namespace acordes {

// ---------------------------------------------------------------------------------------------------
// Search mode

void SeccionAcordesViewController::conmutadorModoBusquedaAcordes() {
    conmutarModoBusqueda();
}

bool SeccionAcordesViewController::hayNotasBusqueda() const {
    return busqueda_.contadorCuerdasUsadasParaModoBusquedaAcorde > 0;
}

int SeccionAcordesViewController::modoMastilPosiciones() const {
    return vistas::modoMastilPosicionAcorde;
}

bool SeccionAcordesViewController::sinPosiciones() const {
    return motor_->contadorPosicionesAcordes == 0;
}

void SeccionAcordesViewController::redeletrearResultadoElegido() {
    if (!busqueda_.tipoAcordeSeleccionadoEnModoBusqueda)
        return;
    auto& r = *busqueda_.tipoAcordeSeleccionadoEnModoBusqueda;
    r.obtenerNotasAcordeSegunPosicionAcorde(r.tonica(), nombresNotas_, busqueda_.posicionAcordeEnModoBusqueda,
                                            seleccionSostenidoOBemol_ ? 1 : 0);
    r.rellenarArraysIntervalos();
}

void SeccionAcordesViewController::alConmutarBusqueda(bool activa) {
    // The tonic buttons keep what the compatible filter made of them; the chord on view is spelled
    // again on its tonic once the search, which names other roots, is closed.
    if (!activa)
        deletrearTipoEnVista();
}

void SeccionAcordesViewController::limpiarDiapason() {
    if (!vistaCargada())
        return;
    mastilDudavura_->ocultarContenidoMastil();
    if (estadoConmutadorModoBusqueda_)
        reiniciarBusqueda();
}

void SeccionAcordesViewController::vaciarBusqueda() {
    busqueda_ = motorAcordes::BusquedaTiposAcorde();
    trastesBusqueda_.fill(-1);
    filaBusquedaSeleccionada_ = -1;
}

int SeccionAcordesViewController::modoMastilBusqueda() const {
    return vistas::modoMastilBusquedaAcorde;
}

void SeccionAcordesViewController::mostrarBusquedaSinNotas() {
    // With search off the overlay is hidden whole; it shows the prompt when it comes up again.
    if (estadoConmutadorModoBusqueda_)
        superposicionBusqueda_.actualizarTocadas(false);
}

void SeccionAcordesViewController::buscarTiposDeAcordeParaPosibles(const std::array<int, 7>* trastes) {
    if (!vistaCargada() || !trastes)
        return;
    trastesBusqueda_ = *trastes;
    std::int32_t t[7];
    for (int i = 0; i < 7; ++i)
        t[i] = (*trastes)[static_cast<std::size_t>(i)];
    sincronizarMotor();
    busqueda_.sostenidoOBemol = seleccionSostenidoOBemol_ ? 1 : 0;
    const auto estado = busqueda_.buscarTiposDeAcordeParaPosibles(t, *motor_);
    filaBusquedaSeleccionada_ = -1;
    recargarTablaBusqueda();
    if (estado == motorAcordes::EstadoBusqueda::SinNotas) {
        mostrarBusquedaSinNotas();
        mastilDudavura_->ocultarContenidoMastil();
        return;
    }
    if (busqueda_.contadorTiposAcordeEncontradosEnBusqueda > 0)
        seleccionarFilaBusqueda(0);
    if (estadoConmutadorModoBusqueda_)
        superposicionBusqueda_.actualizarTocadas(true);
}

void SeccionAcordesViewController::seleccionarFilaBusqueda(int fila) {
    if (!vistaCargada() || !busqueda_.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(fila))
        return;
    filaBusquedaSeleccionada_ = fila;
    seleccionarFilaResultado(fila);
    actualizarContenidoMastilDudavura(false, true, false);
}

void SeccionAcordesViewController::recargarTablaBusqueda() {
    busquedaTableView_->recargarDatos();
    if (filaBusquedaSeleccionada_ >= 0)
        busquedaTableView_->seleccionarFila({0, filaBusquedaSeleccionada_}, false,
                                            ui::PosicionDesplazamiento::Ninguna);
}

std::array<QString, 3> SeccionAcordesViewController::textosFilaBusqueda(int fila) const {
    const auto& lista = busqueda_.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    if (fila < 0 || fila >= static_cast<int>(lista.size()) || !lista[static_cast<std::size_t>(fila)])
        return {};
    const auto& r = lista[static_cast<std::size_t>(fila)];
    const int b = busqueda_.posicionAcordeEnModoBusqueda.notaBajoOAguda;
    const bool bajoValido = b >= 0 && b < 12;
    const auto& nombres = r->arrayNombresNotasEnTipoDeAcordeSegunSeleccion();
    const auto& signos = r->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion();
    const int t = std::clamp(r->tonica(), 0, 11);
    const QString raiz =
        QString::fromStdString(nombres[static_cast<std::size_t>(t)] + signos[static_cast<std::size_t>(t)]);
    if (r->numeroNotas() < 2)
        return {QStringLiteral("%1 %2").arg(texto("Nota"), raiz), QString(), QString()};
    // The bass after a slash, and named, when the root is not the lowest note.
    const bool conBajo = bajoValido && t != b;
    const QString bajo = conBajo ? QString::fromStdString(nombres[static_cast<std::size_t>(b)] +
                                                          signos[static_cast<std::size_t>(b)])
                                 : QString();
    const QString barra = conBajo ? QStringLiteral("/ %1").arg(bajo) : QString();
    auto simbolo = [&](const std::string& s) {
        QString x = QStringLiteral("%1 %2").arg(QString::fromStdString(s), barra);
        if (x.startsWith(QLatin1Char(' ')))
            x.remove(0, 1);
        return QStringLiteral("%1 %2").arg(raiz, x.trimmed());
    };
    QString nombre = QString::fromStdString(r->nombreAcorde()).toLower();
    if (conBajo)
        nombre += QStringLiteral(" %1 %2").arg(texto("con bajo en"), bajo);
    if (nombre.startsWith(QStringLiteral(", ")))
        nombre.remove(0, 2);
    return {simbolo(r->simbolo_largo_principal()), simbolo(r->simbolo_corto_principal()),
            QStringLiteral("%1 %2").arg(raiz, nombre)};
}

void SeccionAcordesViewController::seleccionarTipoAcordeDesdeBusqueda(int fila) {
    if (!vistaCargada())
        return;
    const auto& lista = busqueda_.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    if (fila < 0 || fila >= static_cast<int>(lista.size()) || !lista[static_cast<std::size_t>(fila)])
        return;
    auto r = lista[static_cast<std::size_t>(fila)];
    if (modoFiltroCompatibles_) {
        salirDeModoAcordesCompatibles();
        // The filter's exit selected the first type of the list; the take-over replaces it.
        tiposTableView_->deseleccionarFila(false);
        filaTipoSeleccionada_ = -1;
    }
    busqueda_.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(fila);
    filaBusquedaSeleccionada_ = fila;
    // The stored type with the same twelve slots lends its key, so its stored voicings are found.
    std::string id;
    if (fetchedResultsControllerTiposAcordesBusqueda_) {
        std::string formato;
        std::vector<almacen::Valor> valores;
        for (int i = 0; i < 12; ++i) {
            formato += (i ? " AND intervalo" : "intervalo") + std::to_string(i) + " = %@";
            valores.emplace_back(r->intervalo(i));
        }
        auto& c = *fetchedResultsControllerTiposAcordesBusqueda_;
        if (c.establecerPredicado(formato, valores) && c.ejecutar() && !c.objetos().empty())
            id = c.objetos().front()->id_acorde();
    }
    r->setId_acorde(id);
    if (estadoConmutadorModoBusqueda_)
        conmutadorModoBusquedaAcordes();
    // The screen's own copy: the search spells its results again on their own roots.
    tipoAcordeSeleccionado_ = r->copia();
    tiposTableView_->deseleccionarFila(false);
    filaTipoSeleccionada_ = -1;
    tonicaSeleccionadaInt_ = std::clamp(r->tonica(), 0, 11);
    actualizarSelectorNotas();
    modoFiltroBusqueda_ = true;
    actualizarPanelFiltroBusqueda();
    panelFiltroBusqueda_->show();
    panelFiltroBusqueda_->raise();
    if (esTelefono())
        mostrarNotaSeleccionadaCompletaEnScroll(true);
    procesar();
}

void SeccionAcordesViewController::actualizarPanelFiltroBusqueda() {
    if (!tipoAcordeSeleccionado_)
        return;
    const QString tonica = nombreNotaBoton(tonicaSeleccionadaInt_);
    const QString simbolo = secciones::sinPorcentaje(tipoAcordeSeleccionado_->simbolo_largo_principal());
    const QString nombre = secciones::sinPorcentaje(tipoAcordeSeleccionado_->nombreAcorde()).toLower();
    actualizarBanner(panelFiltroBusqueda_, texto("Mostrando acorde basado en seleccion busqueda:"),
                     QStringLiteral("%1 %2").arg(tonica, simbolo),
                     QStringLiteral("%1 %2").arg(tonica, nombre));
}

// ---------------------------------------------------------------------------------------------------
// Compatible-chords filter

void SeccionAcordesViewController::setModoFiltroCompatibles(bool modo) {
    modoFiltroCompatibles_ = modo;
}

void SeccionAcordesViewController::setTipoEscalaCompatibleSeleccionada(
    std::shared_ptr<modelo::Escalas> escala) {
    tipoEscalaCompatibleSeleccionada_ = escala ? escala->copia() : nullptr;
}

void SeccionAcordesViewController::setTonicaSeleccionada(std::shared_ptr<modelo::Notas> tonica) {
    // The pitch class follows the note, so the first request after the load uses the preset root.
    if (tonica && tonica->identificador() >= 0 && tonica->identificador() < 12) {
        tonicaPreset_ = tonica->identificador();
        tonicaSeleccionadaInt_ = tonicaPreset_;
    }
}

void SeccionAcordesViewController::aplicarPresetCompatible() {
    if (modoFiltroCompatibles_)
        mostrarAcordesCompatiblesConEscala(tipoEscalaCompatibleSeleccionada_, tonicaSeleccionadaInt_, true);
}

void SeccionAcordesViewController::mostrarAcordesCompatiblesConEscala(std::shared_ptr<modelo::Escalas> escala,
                                                                      int tonica, bool actualizarSelector) {
    if (!vistaCargada() || tonica < 0 || tonica > 11)
        return;
    // A copy of the scale as it is spelled now; the scales screen may spell it again on another root.
    if (escala) {
        tipoEscalaCompatibleSeleccionada_ = escala->copia();
        notasEscalaCompatible_ = escala->getArrayNotasEscala();
        nombreEscalaCompatible_ = QString::fromStdString(escala->nombreEscala());
        tonicaEscalaCompatible_ = std::clamp(escala->getArrayNotasEnOrdenEscala()[0], 0, 11);
    } else if (!tipoEscalaCompatibleSeleccionada_) {
        return;
    }
    // The chords are shown with the sign the scale was shown with: a scale on a black key spelled
    // with flats (B♭ Locrian) keeps its flats here, one spelled with sharps its sharps.
    if (escala) {
        const std::string& signo =
            escala->arraySimbolosNotasEnTipoDeEscalaSegunSeleccion()[static_cast<std::size_t>(
                tonicaEscalaCompatible_)];
        const bool sostenidos = signo == "\u266F";
        if ((sostenidos || signo == "\u266D") && sostenidos != seleccionSostenidoOBemol_)
            seleccionarSostenidoOBemol();
    }
    modoFiltroCompatibles_ = true;
    aplicarFiltroCompatibles(tonica, actualizarSelector);
}

void SeccionAcordesViewController::aplicarFiltroCompatibles(int tonica, bool actualizarSelector) {
    if (estadoConmutadorModoBusqueda_)
        conmutadorModoBusquedaAcordes();
    if (modoFiltroBusqueda_) {
        panelFiltroBusqueda_->hide();
        modoFiltroBusqueda_ = false;
    }
    // The root moves first, so an empty result still shows the tonic it was asked for.
    if (actualizarSelector)
        tonicaSeleccionadaInt_ = tonica;
    // A type qualifies when it has no note outside the scale, read as intervals above the root.
    std::string formato = "intervalo0 = 1";
    std::vector<almacen::Valor> valores;
    for (int pc = 0; pc < 12; ++pc) {
        if (notasEscalaCompatible_[static_cast<std::size_t>(pc)] != 0)
            continue;
        const int intervalo = (pc - tonica + 12) % 12;
        formato += " AND intervalo" + std::to_string(intervalo) + " = 0";
    }
    if (modoBasico_)
        formato += " AND categoria = 1";
    if (fetchedResultsControllerTiposAcordes_) {
        fetchedResultsControllerTiposAcordes_->establecerPredicado(formato, valores);
        fetchedResultsControllerTiposAcordes_->ejecutar();
    }
    recargarTablaTipos();
    ajustarInterfaz(orientacionActual());
    actualizarPanelFiltro();
    panelFiltro_->show();
    panelFiltro_->raise();
    for (int n = 0; n < 12; ++n) {
        auto* b = botonesNota_[static_cast<std::size_t>(n)];
        const bool enEscala = notasEscalaCompatible_[static_cast<std::size_t>(n)] != 0;
        b->setEnabled(enEscala);
        b->setProperty("opacidad", enEscala ? 1.0 : 0.2);
        b->setOpacidad(enEscala ? 1.0 : 0.2);
    }
    if (!tablaTipos_.vacia()) {
        actualizarSelectorNotas();
        seleccionarTipoAcorde(0);
    } else {
        // Nothing qualifies on this root: an empty grid, with the banner saying why, and nothing of
        // the chord on view before (placed on another root) left on the staff.
        tipoAcordeSeleccionado_.reset();
        pentagramaView_->initPentagrama(nullptr, tonicaSeleccionada(), arrayNotas_,
                                        seleccionSostenidoOBemol_ ? 1 : 0);
        actualizarSelectorNotas();
        OcultarSeccionNotaMasBajaOAguda();
        motor_->contadorPosicionesAcordes = 0;
        motor_->indicePosicionAcordeSeleccionadoEnGrid = -1;
        mostrarDiagramasPosicionesAcordeConScrollAInicio(false);
        superposicionBusqueda_.sinResultados()->show();
        mastilDudavura_->ocultarContenidoMastil();
    }
    if (esTelefono() && modoBasico_) {
        pentagramaView_->hide();
    }
    // The root the filter is on may lie past the row's edge on a phone.
    if (esTelefono())
        mostrarNotaSeleccionadaCompletaEnScroll(true);
}

void SeccionAcordesViewController::actualizarPanelFiltro() {
    // The scale's tonic is named with the signs chosen now: those of the jump until the switch moves.
    actualizarBanner(
        panelFiltro_, texto("Mostrando acordes compatibles con la escala:"),
        QStringLiteral("%1 %2").arg(nombreNotaBoton(tonicaEscalaCompatible_), nombreEscalaCompatible_));
}

void SeccionAcordesViewController::salirDeModoAcordesCompatibles() {
    if (!vistaCargada() || !modoFiltroCompatibles_)
        return;
    modoFiltroCompatibles_ = false;
    panelFiltro_->hide();
    for (auto* b : botonesNota_) {
        b->setEnabled(true);
        b->setProperty("opacidad", 1.0);
        b->setOpacidad(1.0);
    }
    if (esTelefono() && modoBasico_) {
        pentagramaView_->show();
    }
    tonicaSeleccionadaInt_ = 0;
    actualizarSelectorNotas();
    ajustarInterfaz(orientacionActual());
    if (esTelefono())
        mostrarNotaSeleccionadaCompletaEnScroll(true);
    seleccionarCategoriaAcorde(0);
}

}  // namespace acordes
