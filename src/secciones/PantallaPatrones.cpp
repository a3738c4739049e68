#include "secciones/PantallaPatrones.h"

#include <QElapsedTimer>
#include <QLabel>

#include "plataforma/ui/CeldaGrid.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/ScrollView.h"
#include "secciones/AplicadorMarcos.h"
#include "secciones/BotonesSeccion.h"
#include "secciones/DisposicionSeccion.h"
#include "secciones/EstiloArbolSeccion.h"
#include "secciones/FilasTablaSeccion.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace secciones {

namespace {

// The bar's section titles, before the section's size factor (and 0.8 of it on a small screen).
constexpr double kTamanoTituloSeccion = 12;

}  // namespace

PantallaPatrones::PantallaPatrones(IndiceSeccion indice, ContextoSeccion contexto, Rasgos rasgos,
                                   QWidget* parent)
    : PantallaSeccion(indice, std::move(contexto), parent), rasgos_(rasgos) {}

// ---------------------------------------------------------------------------------------------------
// Building the widgets

void PantallaPatrones::construirTablasPatrones() {
    categoriasTableView_ = crearTablaSeccion(this, rasgos_.nombreTablaCategorias, this, this);
    tiposTableView_ = crearTablaSeccion(this, "tiposTableView", this, this);
}

void PantallaPatrones::construirArbolPatrones(const std::vector<guitarra::PatronCuerdasTrastes>* posiciones) {
    gridPosiscionesView_->setCentrado(true);
    gridPosiscionesView_->setDataSource(this);
    gridPosiscionesView_->setActionDelegate(this);

    botonMastilPlay_ = iconoSeccion(this, "botonMastilPlay", "play");
    connect(botonMastilPlay_, &QAbstractButton::clicked, this, [this] { tocarPatron(); });
    seleccionGrid_.configurar(gridPosiscionesView_, botonMastilPlay_, posiciones);
    connect(botonBuscar_, &QAbstractButton::clicked, this, [this] { conmutarModoBusqueda(); });

    busquedaTableView_ = crearTablaSeccion(this, rasgos_.nombreTablaBusqueda, this, this);
    busquedaTableView_->setColorFondo(estiloArbol::kFondoGrid);
    superposicionBusqueda_.construir(this, busquedaTableView_, rasgos_.nombreCerrarBusqueda);
    connect(superposicionBusqueda_.cerrar(), &QAbstractButton::clicked, this,
            [this] { conmutarModoBusqueda(); });
    connect(superposicionBusqueda_.limpiar(), &QAbstractButton::clicked, this, [this] { limpiarDiapason(); });
    superposicionBusqueda_.fondo()->setPanDelegate(mastilDudavura_);

    enmarcar(kSombraCategorias, categoriasTableView_);
    enmarcar(kSombraTipos, tiposTableView_);
    enmarcar(kSombraPentagrama, vistaPentagrama());
    enmarcar(kSombraTablaBusqueda, busquedaTableView_);
}

void PantallaPatrones::fijarTextosPatrones(const char* claveCompatibles, const char* claveTitulo,
                                           const char* claveTituloResultado, const char* claveSinResultados) {
    const double f = factorTamanoSeccion();
    superposicionBusqueda_.fijarTextos(texto(claveTitulo), texto(claveTituloResultado),
                                       texto(claveSinResultados), f);
    const double tituloSeccion = kTamanoTituloSeccion * f * (pantallaPequena() ? 0.8 : 1.0);
    botonSeccionAcordes_->setText(texto("Acordes").toUpper());
    botonSeccionArpegios_->setText(texto("Arpegios").toUpper());
    botonSeccionEscalas_->setText(texto("Escalas").toUpper());
    botonSeccionCompatibles_->setText(texto(claveCompatibles).toUpper());
    for (vistas::BotonConPanDelegate* b :
         {botonSeccionAcordes_, botonSeccionArpegios_, botonSeccionEscalas_, botonSeccionCompatibles_})
        b->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Light"), tituloSeccion));
}

// ---------------------------------------------------------------------------------------------------
// Layout

void PantallaPatrones::aplicarMarcosPatrones(const MarcosSeccion& d, const MetricasSeccion& x) {
    aplicarMarco(fondo_, {0, 0, x.W, x.H});
    if (esTelefono()) {
        aplicarMarco(selectorNotasScroll_, d.selectorNotasScroll);
        selectorNotasScroll_->setTamanoContenido(QSizeF(d.anchoContenidoSelectorNotas, 1));
    } else {
        selectorNotasScroll_->hide();
    }
    for (int n = 0; n < 12; ++n)
        aplicarMarco(botonesNota_[static_cast<std::size_t>(n)], d.botonesNota[static_cast<std::size_t>(n)]);
    aplicarMarco(botonSelectorBemolSostenido_, d.botonSelectorBemolSostenido);
    aplicarMarco(botonPentagrama_, d.botonPentagrama);
    aplicarMarco(categoriasTableView_, d.categorias);
    aplicarMarco(tiposTableView_, d.tipos);
    aplicarMarco(vistaPentagrama(), d.pentagrama);
    aplicarMarco(panelFiltroBusqueda_, d.panelFiltroBusqueda);
    aplicarMarco(gridPosiscionesView_, d.grid);
    gridPosiscionesView_->setEspaciado(0, x.dv);
    gridPosiscionesView_->setMargenes(QMarginsF(0, x.dv, 0, 0));
    // The phone's strip is the neck's height at the layout's scale; the fretboard draws at that scale.
    mastilDudavura_->setEscalaDibujo(x.k);
    aplicarMarco(mastilDudavura_, d.mastil);
    aplicarMarco(botonMastilNotas_, d.botonMastilNotas);
    aplicarMarco(botonMastilIntervalos_, d.botonMastilIntervalos);
    aplicarMarco(botonMastilPlay_, d.botonMastilPlay);
    aplicarMarco(botonBuscar_, d.botonBuscar);
    aplicarMarco(botonConmutadorSonidoDudavura_, d.botonSonido);
    superposicionBusqueda_.aplicarMarcos(d);
    for (ui::TablaView* t : {categoriasTableView_, tiposTableView_, busquedaTableView_})
        ajustarFilasAlAncho(t);
    aplicarMarco(botonHome_, d.barra.home);
    aplicarMarco(botonSeccionAcordes_, d.barra.acordes);
    aplicarMarco(botonSeccionArpegios_, d.barra.arpegios);
    aplicarMarco(botonSeccionEscalas_, d.barra.escalas);
    aplicarMarco(botonSeccionCompatibles_, d.barra.escalasCompatibles);
    if (!esTelefono())
        aplicarMarco(botonConfiguracion_, d.barra.configuracion);
}

void PantallaPatrones::terminarMarcosPatrones(const MarcosSeccion& d, QWidget* botonSobreInerte,
                                              std::initializer_list<QWidget*> banners) {
    aplicarMarco(botonAyuda_, d.barra.ayuda);
    // The bar's frames overlap on a tablet; the buttons that act lie above the inert one.
    botonSobreInerte->raise();
    botonAyuda_->raise();
    // The search overlay covers the upper part while it is on; the banners lie over it, and each
    // shadow keeps itself over what it frames.
    superposicionBusqueda_.elevar();
    for (QWidget* b : banners)
        b->raise();
    ajustarDecoraciones();
}

// ---------------------------------------------------------------------------------------------------
// The request road

void PantallaPatrones::procesarPatron() {
    QElapsedTimer cronometro;
    cronometro.start();
    completoCompartido_ = std::make_shared<const guitarra::PatronCuerdasTrastes>(calcularPatron());
    seleccionGrid_.reiniciar();
    marcarTonicaSeleccionada();
    seleccionGrid_.recargar(true);
    mostrarPosicionInicial();
    superposicionBusqueda_.sinResultados()->setVisible(sinPosiciones() && !estadoConmutadorModoBusqueda_);
    actualizarPentagrama();
    const auto n = seleccionGrid_.numeroPosiciones();
    const auto [tipo, tonica] = nombrePeticion();
    mostrarAlerta(QStringLiteral("%1 - %2 - (%3/%4 posiciones) Tiempo transcurrido: %5 secs")
                      .arg(tipo, tonica)
                      .arg(n)
                      .arg(n)
                      .arg(static_cast<double>(cronometro.nsecsElapsed()) / 1e9, 0, 'f', 6));
}

// ---------------------------------------------------------------------------------------------------
// The grid

int PantallaPatrones::numeroDeCeldasEnGrid() {
    return seleccionGrid_.numeroPosiciones() + 1;
}

QSizeF PantallaPatrones::tamanoDeCeldasDeGrid() {
    return tamanoCeldaPatron();
}

ui::CeldaGrid* PantallaPatrones::celdaDeGridEnIndice(int i) {
    QWidget* caja = nullptr;
    if (i >= 1 && seleccionGrid_.esItem(i)) {
        caja =
            cajaPosicion(std::make_shared<const guitarra::PatronCuerdasTrastes>(*seleccionGrid_.posicion(i)));
        caja->setObjectName(QString::fromLatin1(rasgos_.prefijoCaja) + QString::number(i));
    }
    const QSizeF t = tamanoCeldaPatron();
    return seleccionGrid_.celda(i, caja, texto(rasgos_.textoCompleto), rasgos_.nombreCeldaCompleta,
                                rasgos_.nombreEtiquetaCompleta, t.width(), t.height());
}

void PantallaPatrones::celdaDeGridPulsadaEnIndice(int i) {
    pulsarCeldaPatron(i);
}

void PantallaPatrones::etiquetasCambiadas() {
    seleccionGrid_.recargarConservando();
    refrescarMastil(false, true, true);
}

void PantallaPatrones::mostrarBusquedaSinNotas() {
    if (!estadoConmutadorModoBusqueda_)
        return;
    superposicionBusqueda_.actualizarTocadas(false);
    marcarNotasElegidas();
}

}  // namespace secciones
