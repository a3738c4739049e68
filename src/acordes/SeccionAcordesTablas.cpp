// The categories and types tables, the layout applied to the widgets and the restore after a rotation.
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "acordes/SeccionAcordesViewController.h"
#include "guitarra/Dudavura.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "modelo/CategoriasAcordes.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/Iconos.h"
#include "plataforma/ui/ScrollView.h"
#include "secciones/AplicadorMarcos.h"
#include "vistas/BotonVectorView.h"
#include "vistas/MastilDudavuraView.h"
#include "vistas/PanelFiltroBusquedaView.h"
#include "vistas/PanelFiltroView.h"
#include "vistas/PentagramaView.h"

namespace acordes {

using secciones::aplicarMarco;

namespace {

QString sinPorcentaje(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.remove(QLatin1Char('%'));
    return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Tables

void SeccionAcordesViewController::recargarTablaCategorias() {
    categoriasAcordeTableView_->clear();
    for (const auto& c : arrayCategoriasAcordes_) {
        auto* it = new QListWidgetItem(c ? QString::fromStdString(c->nombreCategoriaAcorde()) : QString());
        it->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 15));
        categoriasAcordeTableView_->addItem(it);
    }
}

void SeccionAcordesViewController::configurarPredicadoTipos(int categoria) {
    auto& c = *fetchedResultsControllerTiposAcordes_;
    // Basic mode lists the first category only, the advanced list every type, the middle one the
    // basic types. Values are bound, never written into the predicate.
    switch (modo()) {
        case secciones::ModoSeccion::Basico:
            c.establecerPredicado("categoria = %@ AND basico = 1", {almacen::Valor(categoria)});
            break;
        case secciones::ModoSeccion::Avanzado:
            c.establecerPredicado("categoria = %@", {almacen::Valor(categoria)});
            break;
        case secciones::ModoSeccion::Intermedio:
            c.establecerPredicado("categoria = %@ AND basico = 1", {almacen::Valor(categoria)});
            break;
    }
}

void SeccionAcordesViewController::recargarTablaTipos() {
    tiposTableView_->clear();
    filasTipos_.clear();
    if (!fetchedResultsControllerTiposAcordes_)
        return;
    const auto& ctl = *fetchedResultsControllerTiposAcordes_;
    // Headers only with the compatible filter outside basic mode, where several categories list.
    const bool cabeceras = modoFiltroCompatibles_ && !modoBasico_;
    const bool telefono = esTelefono();
    for (std::size_t s = 0; s < ctl.secciones().size(); ++s) {
        const auto& sec = ctl.secciones()[s];
        if (cabeceras) {
            // The header names its category by identifier; a category that is missing shows no name.
            const int id = QString::fromStdString(sec.nombre).toInt();
            QString nombre;
            for (const auto& c : arrayCategoriasAcordes_)
                if (c && c->identificador() == id)
                    nombre = QString::fromStdString(c->nombreCategoriaAcorde());
            auto* it = new QListWidgetItem(nombre);
            it->setFlags(Qt::NoItemFlags);
            it->setData(Qt::UserRole + 1, true);
            it->setSizeHint(QSize(0, 20));
            it->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Medium"), 11));
            it->setBackground(QColor(85, 85, 90));
            it->setForeground(QColor(220, 220, 220));
            tiposTableView_->addItem(it);
            filasTipos_.push_back({nullptr, id});
        }
        for (std::size_t r = 0; r < sec.numeroObjetos; ++r) {
            auto tipo = ctl.objetoEn(s, r);
            auto* it =
                new QListWidgetItem(sinPorcentaje(tipo->simbolo_largo_principal()) + QStringLiteral("  ") +
                                    sinPorcentaje(tipo->simbolo_corto_principal()));
            it->setData(Qt::UserRole + 2, sinPorcentaje(tipo->simbolo_largo_principal()));
            it->setData(Qt::UserRole + 3, sinPorcentaje(tipo->simbolo_corto_principal()));
            it->setData(Qt::UserRole + 4, tipo->identificador());
            it->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), telefono ? 13 : 15));
            tiposTableView_->addItem(it);
            filasTipos_.push_back({tipo, -1});
        }
    }
}

std::vector<int> SeccionAcordesViewController::idsTiposListados() const {
    std::vector<int> ids;
    for (const auto& f : filasTipos_)
        if (f.tipo)
            ids.push_back(f.tipo->identificador());
    return ids;
}

void SeccionAcordesViewController::seleccionarCategoriaAcorde(int fila) {
    if (!vistaCargada() || fila < 0 || fila >= static_cast<int>(arrayCategoriasAcordes_.size()) ||
        !fetchedResultsControllerTiposAcordes_)
        return;
    categoriaSeleccionada_ = fila;
    categoriasAcordeTableView_->setCurrentRow(fila);
    configurarPredicadoTipos(arrayCategoriasAcordes_[static_cast<std::size_t>(fila)]->identificador());
    fetchedResultsControllerTiposAcordes_->ejecutar();
    recargarTablaTipos();
    // A category without types keeps the type on view: the grid still shows its voicings.
    for (int i = 0; i < static_cast<int>(filasTipos_.size()); ++i)
        if (filasTipos_[static_cast<std::size_t>(i)].tipo) {
            seleccionarTipoAcorde(i);
            tiposTableView_->scrollToTop();
            break;
        }
}

void SeccionAcordesViewController::seleccionarTipoAcorde(int filaPlana) {
    if (!vistaCargada() || filaPlana < 0 || filaPlana >= static_cast<int>(filasTipos_.size()))
        return;
    const auto& f = filasTipos_[static_cast<std::size_t>(filaPlana)];
    if (!f.tipo)
        return;
    filaTipoSeleccionada_ = filaPlana;
    tiposTableView_->setCurrentRow(filaPlana);
    tipoAcordeSeleccionado_ = f.tipo;
    procesar();
}

// ---------------------------------------------------------------------------------------------------
// Layout

void SeccionAcordesViewController::ajustarInterfaz(int orientacion) {
    if (!vistaCargada())
        return;
    const auto& dis = ui::Dispositivo::actual();
    EntradaDisposicion e;
    e.telefono = esTelefono();
    e.orientacion = orientacion;
    e.ladoCorto = std::min(dis.limitesPantalla.width(), dis.limitesPantalla.height());
    e.ladoLargo = std::max(dis.limitesPantalla.width(), dis.limitesPantalla.height());
    if (tieneMargenSeguroInferior()) {
        e.margenSuperior = dis.margenesSeguros.top();
        e.margenIzquierdo = dis.margenesSeguros.left();
        e.margenInferior = dis.margenesSeguros.bottom();
    }
    e.alturaBarraEstado = dis.alturaBarraEstado;
    e.modoBasico = modoBasico_;
    e.filtroCompatibles = modoFiltroCompatibles_;
    e.pantallaPequena = pantallaPequena();
    e.factor = factorTamanoSeccion();
    e.anchoTextoNotaMasBaja =
        QFontMetricsF(botonNotasMasBajas_->font()).horizontalAdvance(botonNotasMasBajas_->text());
    e.anchoTextoSugerencias =
        QFontMetricsF(botonSugerencias_->font()).horizontalAdvance(botonSugerencias_->text());
    ajustarBotonConfiguracion();
    e.anchoBotonConfiguracion = botonConfiguracion_->property("anchoMedido").toDouble();
    e.numeroNotas = tipoAcordeSeleccionado_ ? tipoAcordeSeleccionado_->numeroNotas() : 0;
    const CeldasGrid celdasAnteriores = disposicion_.celdas;
    disposicion_ = calcularDisposicion(e);
    aplicarDisposicion();
    const auto& c = disposicion_.celdas;
    if (c.porLinea != celdasAnteriores.porLinea || c.ancho != celdasAnteriores.ancho ||
        c.alto != celdasAnteriores.alto)
        gridPosiscionesView_->recargarDatos();
}

void SeccionAcordesViewController::ajustarBotonConfiguracion() {
    // On a tablet the button shows the tuning's notes, so its width follows them.
    QString notas;
    if (afinacionSeleccionada_)
        notas = QString::fromStdString(afinacionSeleccionada_->obtenerNombresNotas(nombresNotas_));
    if (capoEnTraste_ > 0)
        notas += QStringLiteral("  ·%1").arg(capoEnTraste_);
    botonConfiguracion_->setText(esTelefono() ? QStringLiteral("⚙") : notas);
    botonConfiguracion_->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 14));
    const double ancho = QFontMetricsF(botonConfiguracion_->font()).horizontalAdvance(notas) + 40;
    botonConfiguracion_->setProperty("anchoMedido", ancho);
}

void SeccionAcordesViewController::aplicarDisposicion() {
    const Disposicion& d = disposicion_;
    const bool telefono = esTelefono();
    aplicarMarco(fondo_, {0, 0, d.metricas.W, d.metricas.H});
    aplicarMarco(selectorNotasScroll_, d.selectorNotasScroll);
    selectorNotasScroll_->setTamanoContenido(QSizeF(d.anchoContenidoSelectorNotas, 1));
    for (int n = 0; n < 12; ++n)
        aplicarMarco(botonesNota_[static_cast<std::size_t>(n)], d.botonesNota[static_cast<std::size_t>(n)]);
    aplicarMarco(botonSelectorBemolSostenido_, d.botonSelectorBemolSostenido);
    aplicarMarco(botonPentagrama_, d.botonPentagrama);
    aplicarMarco(botonConfiguracion_, d.botonConfiguracion);
    aplicarMarco(categoriasAcordeTableView_, d.categorias, sombras_[0]);
    aplicarMarco(tiposTableView_, d.tipos, sombras_[1]);
    aplicarMarco(pentagramaView_, d.pentagrama, sombras_[2]);
    aplicarMarco(gridPosiscionesView_, d.grid, sombras_[3]);
    gridPosiscionesView_->setEspaciado(d.metricas.distanciaHorizontal, d.metricas.distanciaVertical);
    gridPosiscionesView_->setMargenes(QMarginsF(0, d.metricas.distanciaVertical, 0, 0));
    aplicarMarco(panelFiltro_, d.panelFiltro, sombras_[5]);
    aplicarMarco(panelFiltroBusqueda_, d.panelFiltroBusqueda, sombras_[6]);
    if (!modoBasico_) {
        aplicarMarco(botonNotasMasBajas_, d.botonNotasMasBajas);
        aplicarMarco(botonSugerencias_, d.botonSugerencias);
        // The note buttons sit in their scroller on a phone and beside the toggle on a tablet.
        QWidget* padre =
            telefono ? selectorNotasMasBajasScroll_->vistaContenido() : static_cast<QWidget*>(this);
        for (int k = 0; k < 12; ++k) {
            QPushButton* b = botonesNotaMasBaja_[static_cast<std::size_t>(k)];
            if (b->parentWidget() != padre) {
                const bool visible = !b->isHidden();
                b->setParent(padre);
                b->setVisible(visible);
            }
            if (k < d.botonesNotaMasBajaVisibles)
                aplicarMarco(b, d.botonesNotaMasBaja[static_cast<std::size_t>(k)]);
        }
        if (botonOpcionesPosicionesAcorde_->parentWidget() != padre) {
            botonOpcionesPosicionesAcorde_->setParent(padre);
            botonOpcionesPosicionesAcorde_->setVisible(!modoBasico_);
        }
        if (d.botonOpcionesColocado)
            aplicarMarco(botonOpcionesPosicionesAcorde_, d.botonOpciones);
        if (telefono) {
            aplicarMarco(selectorNotasMasBajasScroll_, d.selectorNotasMasBajasScroll);
            selectorNotasMasBajasScroll_->setTamanoContenido(QSizeF(d.anchoContenidoNotasMasBajas, 1));
        }
    }
    aplicarMarco(mastilDudavura_, d.mastil);
    aplicarMarco(botonMastilNotas_, d.botonMastilNotas);
    aplicarMarco(botonMastilIntervalos_, d.botonMastilIntervalos);
    aplicarMarco(botonMastilMano_, d.botonMastilMano);
    aplicarMarco(botonBuscar_, d.botonBuscar);
    aplicarMarco(botonConmutadorSonidoDudavura_, d.botonSonido);
    aplicarMarco(panelAtrasTablaBusqueda_, d.panelAtrasTablaBusqueda);
    aplicarMarco(tiposAcordeBusquedaTableView_, d.tablaBusqueda, sombras_[4]);
    aplicarMarco(labelBusqueda_, d.labelBusqueda);
    aplicarMarco(botonCerrarBusquedaTiposAcorde_, d.botonCerrarBusqueda);
    aplicarMarco(botonLimpiarDiapason_, d.botonLimpiarDiapason);
    aplicarMarco(labelSinResultados_, d.labelSinResultados);
    aplicarMarco(labelSeleccionaNotasEnDiapason_, d.labelSeleccionaNotas);
    aplicarMarco(imagenManoYDiapason_, d.imagenManoYDiapason);
    {
        // The hand-on-fretboard picture, white at 0.6 over the search panel.
        const QSize lado = imagenManoYDiapason_->size();
        QImage img = ui::Iconos::plantilla(QStringLiteral("manoydiapason"), lado * 2);
        if (!img.isNull()) {
            QPainter p(&img);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(img.rect(), QColor(255, 255, 255, 153));
            p.end();
            QPixmap pix = QPixmap::fromImage(img);
            pix.setDevicePixelRatio(2);
            imagenManoYDiapason_->setPixmap(pix);
        }
    }
    aplicarMarco(botonHome_, d.barra.home);
    aplicarMarco(botonSeccionAcordes_, d.barra.acordes);
    aplicarMarco(botonSeccionArpegios_, d.barra.arpegios);
    aplicarMarco(botonSeccionEscalas_, d.barra.escalas);
    aplicarMarco(botonSeccionEscalasCompatibles_, d.barra.escalasCompatibles);
    aplicarMarco(botonAyuda_, d.barra.ayuda);
    // The bar's frames overlap; the buttons that act lie above the one of the section on view.
    botonSeccionArpegios_->raise();
    botonAyuda_->raise();
    // The search widgets cover the tables and the grid while search mode is on.
    for (QWidget* w : std::initializer_list<QWidget*>{panelAtrasTablaBusqueda_, sombras_[4],
                                                      tiposAcordeBusquedaTableView_, labelBusqueda_,
                                                      botonCerrarBusquedaTiposAcorde_, botonLimpiarDiapason_,
                                                      labelSeleccionaNotasEnDiapason_, imagenManoYDiapason_})
        w->raise();
    if (fondoBlur_)
        botonConfiguracion_->raise();
}

void SeccionAcordesViewController::restaurarTrasRotacion() {
    if (indicePosicionAcordeSeleccionadoEnGrid() != -1)
        mostrarCeldaSeleccionadaCompletaEnGrid(true);
    actualizarContenidoMastilDudavura(true, false, false);
    actualizarPentagrama();
    if (esTelefono()) {
        mostrarNotaSeleccionadaCompletaEnScroll(true);
        mostrarNotaMasBajaSeleccionadaCompletaEnScroll(true);
    }
    if (filaTipoSeleccionada_ >= 0 && filaTipoSeleccionada_ < tiposTableView_->count())
        tiposTableView_->scrollToItem(tiposTableView_->item(filaTipoSeleccionada_),
                                      filaTipoSeleccionada_ == 0 ? QAbstractItemView::PositionAtTop
                                                                 : QAbstractItemView::PositionAtCenter);
    if (modoFiltroCompatibles_)
        actualizarPanelFiltro();
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
}

}  // namespace acordes
