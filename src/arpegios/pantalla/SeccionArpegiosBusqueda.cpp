// The arpeggios screen's chord search from tapped notes, the take-over of a reading, the jump to
// compatible scales, navigation and the settings other screens pass on.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "arpegios/pantalla/EstiloSeccionArpegios.h"
#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "modelo/Afinaciones.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/Notas.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/MastilDudavuraView.h"
#include "vistas/ModoMastil.h"

namespace arpegios::pantalla {

namespace {

QString sinPorcentaje(const std::string& s) {
    return QString::fromStdString(s).remove(QLatin1Char('%'));
}

}  // namespace

void SeccionArpegiosViewController::conmutadorModoBusquedaArpegios() {
    if (!vistaCargada())
        return;
    estadoConmutadorModoBusqueda_ = !estadoConmutadorModoBusqueda_;
    botonBuscar_->setChecked(estadoConmutadorModoBusqueda_);
    const bool hayTocadas = std::count(notasBusqueda_.begin(), notasBusqueda_.end(), 1) > 0;
    if (estadoConmutadorModoBusqueda_) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{panelAtrasTablaBusqueda_, tiposAcordeBusquedaTableView_,
                                             labelBusqueda_, botonCerrarBusquedaTiposAcorde_})
            w->show();
        labelSinResultados_->hide();
        mastilDudavura_->SeleccionarModo(vistas::modoMastilBusquedaArpegio);
        // Notes tapped before: the chosen reading spells itself again.
        if (hayTocadas && busqueda_.tipoAcordeSeleccionadoEnModoBusqueda)
            buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(&notasBusqueda_);
        actualizarContenidoMastilDudavura(false, true, false);
        botonLimpiarDiapason_->setVisible(hayTocadas);
        labelBusqueda_->setText(
            texto(hayTocadas ? "Resultado de la Busqueda de Arpegios" : "Busqueda de Arpegios"));
        labelSeleccionaNotasEnDiapason_->setVisible(!hayTocadas);
        imagenManoYDiapason_->setVisible(!hayTocadas);
        actualizarSelectorNotasParaModoBusqueda();
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{panelAtrasTablaBusqueda_, tiposAcordeBusquedaTableView_,
                                                      labelBusqueda_, botonCerrarBusquedaTiposAcorde_,
                                                      botonLimpiarDiapason_, labelSeleccionaNotasEnDiapason_,
                                                      imagenManoYDiapason_})
        w->hide();
    labelSinResultados_->setVisible(posiciones_.posiciones.empty());
    mastilDudavura_->SeleccionarModo(vistas::modoMastilPosicionArpegio);
    for (QPushButton* b : botonesNota_) {
        b->setEnabled(true);
        b->setProperty("opacidad", 1.0);
    }
    actualizarSelectorNotas();
    deletrearTipoEnVista();
    actualizarContenidoMastilDudavura(false, true, false);
}

void SeccionArpegiosViewController::actualizarSelectorNotasParaModoBusqueda() {
    for (int n = 0; n < 12; ++n) {
        QPushButton* b = botonesNota_[static_cast<std::size_t>(n)];
        const bool tocada = notasBusqueda_[static_cast<std::size_t>(n)] == 1;
        b->setEnabled(tocada);
        b->setProperty("opacidad", tocada ? 1.0 : estilo::kOpacidadSinTocar);
    }
    actualizarSelectorNotas();
}

void SeccionArpegiosViewController::buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(
    const std::array<int, 12>* notas) {
    if (!vistaCargada() || !notas)
        return;
    notasBusqueda_ = *notas;
    std::int32_t seleccion[12];
    for (int i = 0; i < 12; ++i)
        seleccion[i] = notasBusqueda_[static_cast<std::size_t>(i)] == 1 ? 1 : 0;
    const auto estado =
        busqueda_.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(seleccion, nombresNotas_);
    const bool hayTocadas = std::count(notasBusqueda_.begin(), notasBusqueda_.end(), 1) > 0;
    filaBusquedaSeleccionada_ = -1;
    if (estado == motorAcordes::EstadoBusqueda::ConResultados) {
        filaBusquedaSeleccionada_ = 0;
        busqueda_.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(0);
    }
    recargarTablaBusqueda();
    botonLimpiarDiapason_->setVisible(hayTocadas);
    labelBusqueda_->setText(
        texto(hayTocadas ? "Resultado de la Busqueda de Arpegios" : "Busqueda de Arpegios"));
    labelSeleccionaNotasEnDiapason_->setVisible(!hayTocadas);
    imagenManoYDiapason_->setVisible(!hayTocadas);
    actualizarSelectorNotasParaModoBusqueda();
    actualizarContenidoMastilDudavura(false, true, true);
}

std::array<QString, 3> SeccionArpegiosViewController::textosFilaBusqueda(int fila) const {
    const auto& lista = busqueda_.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    if (fila < 0 || fila >= static_cast<int>(lista.size()) || !lista[static_cast<std::size_t>(fila)])
        return {};
    const auto& r = lista[static_cast<std::size_t>(fila)];
    const auto& nombres = r->arrayNombresNotasEnTipoDeAcordeSegunSeleccion();
    const auto& signos = r->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion();
    const auto t = static_cast<std::size_t>(std::clamp(r->tonica(), 0, 11));
    const QString raiz = QString::fromStdString(nombres[t] + signos[t]);
    if (r->numeroNotas() < 2)
        return {QStringLiteral("%1 %2").arg(texto("Nota"), raiz), QString(), QString()};
    QString largo = sinPorcentaje(r->simbolo_largo_principal());
    if (largo.startsWith(QLatin1Char(' ')))
        largo.remove(0, 1);
    QString nombre = QString::fromStdString(r->nombreAcorde()).toLower();
    if (nombre.startsWith(QStringLiteral(", ")))
        nombre.remove(0, 2);
    return {QStringLiteral("%1 %2").arg(raiz, largo).trimmed(),
            QStringLiteral("%1 %2").arg(raiz, sinPorcentaje(r->simbolo_corto_principal())).trimmed(),
            QStringLiteral("%1 %2").arg(raiz, nombre).trimmed()};
}

void SeccionArpegiosViewController::recargarTablaBusqueda() {
    tiposAcordeBusquedaTableView_->clear();
    const auto& lista = busqueda_.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
        const auto t = textosFilaBusqueda(i);
        QStringList partes;
        for (const QString& s : t)
            if (!s.isEmpty())
                partes << s;
        auto* it = new QListWidgetItem(partes.join(QStringLiteral("\n")));
        it->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Medium"), 15 * factorTamanoSeccion()));
        // A chord reading can be taken over (its arrow); a single note cannot.
        it->setData(Qt::UserRole, lista[static_cast<std::size_t>(i)]->numeroNotas() >= 2);
        tiposAcordeBusquedaTableView_->addItem(it);
    }
    if (filaBusquedaSeleccionada_ >= 0)
        tiposAcordeBusquedaTableView_->setCurrentRow(filaBusquedaSeleccionada_);
}

void SeccionArpegiosViewController::seleccionarFilaBusqueda(int fila) {
    if (!vistaCargada() || !busqueda_.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(fila))
        return;
    filaBusquedaSeleccionada_ = fila;
    tiposAcordeBusquedaTableView_->setCurrentRow(fila);
    actualizarContenidoMastilDudavura(false, true, true);
}

void SeccionArpegiosViewController::seleccionarTipoAcordeDesdeBusqueda(int fila) {
    if (!vistaCargada())
        return;
    const auto& lista = busqueda_.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    if (fila < 0 || fila >= static_cast<int>(lista.size()) || !lista[static_cast<std::size_t>(fila)] ||
        lista[static_cast<std::size_t>(fila)]->numeroNotas() < 2)
        return;
    auto r = lista[static_cast<std::size_t>(fila)];
    modoFiltroCompatibles_ = false;
    modoFiltroBusqueda_ = true;
    busqueda_.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(fila);
    filaBusquedaSeleccionada_ = fila;
    tiposAcordeBusquedaTableView_->setCurrentRow(fila);
    if (estadoConmutadorModoBusqueda_)
        conmutadorModoBusquedaArpegios();
    // The reading itself becomes the type shown, on its own root; no stored type is looked up.
    tipoAcordeSeleccionado_ = r;
    tiposTableView_->clearSelection();
    tonicaSeleccionadaInt_ = std::clamp(r->tonica(), 0, 11);
    actualizarSelectorNotas();
    actualizarPanelFiltroBusqueda();
    panelFiltroBusqueda_->show();
    panelFiltroBusqueda_->raise();
    // Once a reading was taken over the flag stays: the type row no longer scrolls to the top.
    modoFiltroCompatibles_ = true;
    procesar();
}

std::array<QString, 3> SeccionArpegiosViewController::textosPanelFiltroBusqueda() const {
    if (!tipoAcordeSeleccionado_)
        return {};
    const auto t = static_cast<std::size_t>(tonicaSeleccionadaInt_);
    const auto& nombres = tipoAcordeSeleccionado_->arrayNombresNotasEnTipoDeAcordeSegunSeleccion();
    const auto& signos = tipoAcordeSeleccionado_->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion();
    const QString raiz = QString::fromStdString(nombres[t] + signos[t]);
    return {texto("Mostrando arpegio basado en seleccion busqueda:"),
            QStringLiteral("\n\n%1 %2")
                .arg(raiz, sinPorcentaje(tipoAcordeSeleccionado_->simbolo_largo_principal())),
            QStringLiteral("\n\n%1 %2")
                .arg(raiz, sinPorcentaje(tipoAcordeSeleccionado_->nombreAcorde()).toLower())};
}

void SeccionArpegiosViewController::actualizarPanelFiltroBusqueda() {
    const auto t = textosPanelFiltroBusqueda();
    panelFiltroBusqueda_->setText(t[0] + t[1] + t[2]);
}

void SeccionArpegiosViewController::salirDeModoFiltroBusqueda() {
    if (!vistaCargada())
        return;
    panelFiltroBusqueda_->hide();
    modoFiltroBusqueda_ = false;
    tonicaSeleccionadaInt_ = 0;
    actualizarSelectorNotas();
    seleccionarCategoriaAcorde(0);
}

void SeccionArpegiosViewController::limpiarDiapason() {
    if (!vistaCargada())
        return;
    mastilDudavura_->reinicilizarModoBusqueda(vistas::modoMastilBusquedaArpegio);
    mastilDudavura_->ocultarContenidoMastil();
    notasBusqueda_.fill(0);
    busqueda_ = motorAcordes::BusquedaTiposAcorde();
    filaBusquedaSeleccionada_ = -1;
    tiposAcordeBusquedaTableView_->clear();
    if (!estadoConmutadorModoBusqueda_)
        return;
    botonLimpiarDiapason_->hide();
    labelBusqueda_->setText(texto("Busqueda de Arpegios"));
    labelSeleccionaNotasEnDiapason_->show();
    imagenManoYDiapason_->show();
    actualizarSelectorNotasParaModoBusqueda();
}

// ---------------------------------------------------------------------------------------------------
// Compatible scales and navigation

void SeccionArpegiosViewController::irASeccionEscalasCompatibles() {
    // Without a chord type there is nothing to filter on: the jump does not happen.
    if (!vistaCargada() || !tipoAcordeSeleccionado_ || !navegador())
        return;
    // The target spells the type on its tonic; the shared object carries a search reading as well.
    secciones::saltoCompatible(navegador(), secciones::IndiceSeccion::Escalas,
                               navegador()->receptorEscalasCompatibles(), tipoAcordeSeleccionado_,
                               tonicaSeleccionadaInt_,
                               arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)]);
}

void SeccionArpegiosViewController::irAHome() {
    irASeccion(secciones::IndiceSeccion::Home);
}
void SeccionArpegiosViewController::irASeccionAcordes() {
    irASeccion(secciones::IndiceSeccion::Acordes);
}
void SeccionArpegiosViewController::irASeccionEscalas() {
    irASeccion(secciones::IndiceSeccion::Escalas);
}

// ---------------------------------------------------------------------------------------------------
// Settings passed on by another screen

void SeccionArpegiosViewController::ActualizarConfiguracionDesdeOtroControlador(
    const secciones::DiccionarioConfiguracion& d) {
    bool reinicializar = false, reconstruir = false, reejecutar = false;
    if (d.modo && *d.modo != modoBasico_) {
        modoBasico_ = *d.modo;
        reinicializar = true;
    }
    // A new tuning keeps the request: the arpeggio is generated again on the new strings.
    if (d.afinacionCambiada(afinacionSeleccionada_.get())) {
        afinacionSeleccionada_ = d.afinacion;
        numeroCuerdasDudavura_ = d.afinacion->numero_cuerdas().value_or(numeroCuerdasDudavura_);
        reconstruir = true;
        reejecutar = tipoAcordeSeleccionado_ != nullptr;
    }
    if (d.trasteCapo && *d.trasteCapo != capoEnTraste_) {
        capoEnTraste_ = *d.trasteCapo;
        reconstruir = true;
        reejecutar = tipoAcordeSeleccionado_ != nullptr;
    }
    if (d.modoZurdo && *d.modoZurdo != modoZurdo_) {
        modoZurdo_ = *d.modoZurdo;
        mastilDudavura_->setModoZurdo(modoZurdo_);
        reconstruir = true;
        reejecutar = tipoAcordeSeleccionado_ != nullptr;
    }
    if (d.modoAvanzado && *d.modoAvanzado != modoAvanzado_) {
        modoAvanzado_ = *d.modoAvanzado;
        reinicializar = true;
    }
    mostrarAlerta(modoAvanzado_ ? QStringLiteral("modo avanzado activado")
                                : QStringLiteral("modo avanzado desactivado"));
    if (d.idiomaNotas && *d.idiomaNotas != (idiomaNotas_ != 0))
        reinicializar = true;
    if (!vistaCargada())
        return;
    if (reinicializar) {
        inicializar();
        return;
    }
    if (reconstruir) {
        mastilDudavura_->initMastil();
        ajustarInterfaz(orientacionActual());
        mastilDudavura_->reinicilizarModoBusqueda(vistas::modoMastilBusquedaArpegio);
        notasBusqueda_.fill(0);
    }
    if (reejecutar)
        procesar();
    if ((reconstruir || reejecutar) && estadoConmutadorModoBusqueda_)
        limpiarDiapason();
}

}  // namespace arpegios::pantalla
