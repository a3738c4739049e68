// The widget tree the three section screens share, built once by the base.
#include <QPalette>

#include <algorithm>

#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/ScrollView.h"
#include "plataforma/ui/TablaView.h"
#include "plataforma/ui/TextoAtribuido.h"
#include "secciones/AvisoSinSonido.h"
#include "secciones/BotonesSeccion.h"
#include "secciones/EstiloArbolSeccion.h"
#include "secciones/FilasTablaSeccion.h"
#include "secciones/PantallaSeccion.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/FondoSelectorView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/fondos/SombraView.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace secciones {

namespace {

// A titled button drawn in the screens' own style rather than the desktop's.
vistas::BotonConPanDelegate* titulo(QWidget* padre, const QString& nombre) {
    // The caller connects the click: a button from here does nothing until then. The parent given
    // here owns it.
    auto* b = new vistas::BotonConPanDelegate(padre);
    b->setObjectName(nombre);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

// Builds the two list tables, which construirTablaResultados later frames, so call this one first.
// In the other order enmarcar would see no table and silently leave the shadow without a target.
void PantallaSeccion::construirTablas(const char* nombreCategorias) {
    categoriasTableView_ = crearTablaSeccion(this, nombreCategorias, this, this);
    tiposTableView_ = crearTablaSeccion(this, "tiposTableView", this, this);
}

// The last building step. It needs the search button, fretboard and shadows from
// construirArbolComun and both tables from construirTablas, and adds the results table with the
// overlay around it.
void PantallaSeccion::construirTablaResultados(const char* nombreTabla, const char* nombreCerrar) {
    // The search button was created without a handler in construirArbolComun. It shares one toggle
    // with the overlay's close button below, so both ways in and out pass through
    // conmutarModoBusqueda.
    connect(botonBuscar_, &QAbstractButton::clicked, this, [this] { conmutarModoBusqueda(); });
    busquedaTableView_ = crearTablaSeccion(this, nombreTabla, this, this);
    busquedaTableView_->setColorFondo(estiloArbol::kFondoGrid);
    superposicionBusqueda_.construir(this, busquedaTableView_, nombreCerrar);
    connect(superposicionBusqueda_.cerrar(), &QAbstractButton::clicked, this,
            [this] { conmutarModoBusqueda(); });
    connect(superposicionBusqueda_.limpiar(), &QAbstractButton::clicked, this, [this] { limpiarDiapason(); });
    // The overlay's background gets the same pan delegate as the screen's own background, so the
    // fretboard is the delegate for both.
    superposicionBusqueda_.fondo()->setPanDelegate(mastilDudavura_);

    // These four shadows wait until now because their targets are built after construirArbolComun,
    // which frames the other three. A null target is skipped by enmarcar.
    enmarcar(kSombraCategorias, categoriasTableView_);
    enmarcar(kSombraTipos, tiposTableView_);
    enmarcar(kSombraPentagrama, vistaPentagrama());
    enmarcar(kSombraTablaBusqueda, busquedaTableView_);
}

// Fills in the texts for the overlay and the section bar. The four bar buttons are used without a
// null test, so the tree and the overlay must exist before this is called. The parameters are keys
// for texto, not finished wording.
void PantallaSeccion::fijarTextosBarraYBusqueda(const char* claveCompatibles, const char* claveTitulo,
                                                const char* claveTituloResultado,
                                                const char* claveSinResultados) {
    const double f = factorTamanoSeccion();
    superposicionBusqueda_.fijarTextos(texto(claveTitulo), texto(claveTituloResultado),
                                       texto(claveSinResultados), f);
    // The upper case is applied to the text that texto returns, not to the key, so the lookup
    // still sees the key as written.
    botonSeccionAcordes_->setText(texto("Acordes").toUpper());
    botonSeccionArpegios_->setText(texto("Arpegios").toUpper());
    botonSeccionEscalas_->setText(texto("Escalas").toUpper());
    botonSeccionCompatibles_->setText(texto(claveCompatibles).toUpper());
    fijarFuenteTitulosBarra();
}

void PantallaSeccion::fijarFuenteTitulosBarra() {
    // The base size is multiplied by the section factor, then cut by a fifth on a small screen.
    // With a factor of 1.5 on a small screen, the title gets 1.5 * 0.8 = 1.2 times
    // kTamanoTituloSeccion.
    const double tituloSeccion =
        estiloArbol::kTamanoTituloSeccion * factorTamanoSeccion() * (pantallaPequena() ? 0.8 : 1.0);
    // Buttons that are still null are skipped, so the font can be set again at any stage of the
    // building.
    for (vistas::BotonConPanDelegate* b :
         {botonSeccionAcordes_, botonSeccionArpegios_, botonSeccionEscalas_, botonSeccionCompatibles_})
        if (b)
            b->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Light"), tituloSeccion));
}

// Creates the shared widgets as children of the screen, which owns them. Qt stacks later siblings
// above earlier ones, so the order of creation is also the drawing order: moving a block can hide
// one widget behind another.
void PantallaSeccion::construirArbolComun(const OpcionesArbol& o) {
    // Created first so that it lies below its siblings.
    fondo_ = new vistas::FondoView(this);
    fondo_->setObjectName(QStringLiteral("fondo"));

    selectorNotasScroll_ = new ui::ScrollView(this);
    selectorNotasScroll_->setObjectName(QStringLiteral("selectorNotasScroll"));
    // The tonic buttons live in the scroller's content on a phone, or wherever the option asks for
    // it, and otherwise directly on the screen. colocarFondoSelectorNotas later tells the two
    // cases apart by looking at this parent.
    QWidget* padreNotas = o.notasSiempreEnScroll || esTelefono() ? selectorNotasScroll_->vistaContenido()
                                                                 : static_cast<QWidget*>(this);
    // The tonics cut at the row's end fade into the black panel: the row scrolls on.
    selectorNotasScroll_->setDesvanecerBordes(Qt::black, estiloArbol::kAnchoDesvanecido);
    // The notched panel lies behind the tonic buttons, in their coordinates; touches go through it.
    fondoSelectorNotas_ = new vistas::FondoSelectorView(padreNotas);
    fondoSelectorNotas_->setObjectName(QStringLiteral("fondoSelectorNotas"));
    fondoSelectorNotas_->setAttribute(Qt::WA_TransparentForMouseEvents);
    fondoSelectorNotas_->setFocusPolicy(Qt::NoFocus);
    // The index n serves as array slot, tag and argument of the click. It is captured by value, so
    // button 7 keeps calling seleccionarNota(7) after the loop has ended.
    for (int n = 0; n < 12; ++n) {
        auto* b = new vistas::BotonCircularView(padreNotas);
        b->setFocusPolicy(Qt::NoFocus);
        b->setObjectName(QStringLiteral("botonNota%1").arg(n));
        b->setProperty("tag", n);
        connect(b, &QAbstractButton::clicked, this, [this, n] { seleccionarNota(n); });
        botonesNota_[static_cast<std::size_t>(n)] = b;
    }
    botonSelectorBemolSostenido_ = titulo(this, QStringLiteral("botonSelectorBemolSostenido"));
    connect(botonSelectorBemolSostenido_, &QAbstractButton::clicked, this,
            [this] { seleccionarSostenidoOBemol(); });
    botonPentagrama_ = iconoSeccion(this, "botonPentagrama", "pentagrama");
    connect(botonPentagrama_, &QAbstractButton::clicked, this, [this] { conmutarMostrarPentagrama(); });

    gridPosiscionesView_ = new ui::GridView(this);
    gridPosiscionesView_->setObjectName(QStringLiteral("gridPosiscionesView"));
    gridPosiscionesView_->setColorFondo(estiloArbol::kFondoGrid);
    gridPosiscionesView_->setRadioCeldas(estiloArbol::kRadioCeldas);

    // Must exist before the setPanDelegate calls at the end of this method and in
    // construirTablaResultados, which all take this pointer.
    mastilDudavura_ = new vistas::MastilDudavuraView(this);
    mastilDudavura_->setObjectName(QStringLiteral("mastilDudavura"));
    botonMastilNotas_ = iconoSeccion(this, "botonMastilNotas", "notaMusical");
    connect(botonMastilNotas_, &QAbstractButton::clicked, this, [this] { mostrarNotasEnMastil(); });
    botonMastilIntervalos_ = iconoSeccion(this, "botonMastilIntervalos", "simboloNumerico");
    connect(botonMastilIntervalos_, &QAbstractButton::clicked, this, [this] { mostrarIntervalosMastil(); });
    // Its click is connected in construirTablaResultados, along with the results table it brings
    // up.
    botonBuscar_ = iconoSeccion(this, "botonBuscar", "lupa");
    botonConmutadorSonidoDudavura_ = iconoSeccion(this, "botonConmutadorSonidoDudavura", "speaker");
    connect(botonConmutadorSonidoDudavura_, &QAbstractButton::clicked, this,
            [this] { conmutarSonidoDudavura(); });
    avisoSinSonido_ = new AvisoSinSonido(this);

    // Without this option the filter panel is not created, and the loop below leaves its shadow
    // slot unfilled as well.
    if (o.conFiltroCompatibles) {
        panelFiltro_ = new vistas::PanelFiltroView(this);
        panelFiltro_->setObjectName(QStringLiteral("panelFiltro"));
        panelFiltro_->setFocusPolicy(Qt::NoFocus);
    }
    panelFiltroBusqueda_ = new vistas::PanelFiltroBusquedaView(this);
    panelFiltroBusqueda_->setObjectName(QStringLiteral("panelFiltroBusqueda"));
    panelFiltroBusqueda_->setFocusPolicy(Qt::NoFocus);
    connect(panelFiltroBusqueda_, &QAbstractButton::clicked, this, [this] { salirDeModoFiltroBusqueda(); });

    // The position of each name is its Sombra value, since the loop uses one index for both. A new
    // shadow in the enum needs its name at the same place here.
    const char* nombresSombras[kNumeroSombras] = {"sombraTablaCategoriasView",
                                                  "sombraTablaTiposView",
                                                  "sombraPentagramaView",
                                                  "sombraGridPosicionesView",
                                                  "sombraTablaTiposAcordeBusquedaView",
                                                  "sombraFiltro",
                                                  "sombraFiltroBusqueda"};
    for (int i = 0; i < kNumeroSombras; ++i) {
        if (i == kSombraFiltro && !o.conFiltroCompatibles)
            continue;
        auto* s = new vistas::SombraView(this);
        s->setObjectName(QString::fromLatin1(nombresSombras[i]));
        // Hidden explicitly, because Qt would otherwise show a child created now together with its
        // parent.
        s->hide();
        sombras_[static_cast<std::size_t>(i)] = s;
    }
    // Only the targets that already exist are framed here. The filter line does nothing on a
    // screen without that panel, because its shadow was skipped above.
    enmarcar(kSombraGrid, gridPosiscionesView_);
    enmarcar(kSombraFiltro, panelFiltro_);
    enmarcar(kSombraFiltroBusqueda, panelFiltroBusqueda_);

    botonHome_ = new vistas::BotonVectorColorView(this);
    botonHome_->setObjectName(QStringLiteral("botonHome"));
    botonHome_->setFocusPolicy(Qt::NoFocus);
    botonHome_->setColorVector(Qt::white);
    botonHome_->setImagenVector(QStringLiteral("homesmall"));
    botonHome_->inicializar();
    botonHome_->setOpacidad(estiloArbol::kOpacidadHome);
    connect(botonHome_, &QAbstractButton::clicked, this, [this] { irAHome(); });
    // The section on view has no action of its own; the compatible jump is the screen's.
    const std::pair<IndiceSeccion, vistas::BotonConPanDelegate**> secciones[] = {
        {IndiceSeccion::Acordes, &botonSeccionAcordes_},
        {IndiceSeccion::Arpegios, &botonSeccionArpegios_},
        {IndiceSeccion::Escalas, &botonSeccionEscalas_}};
    for (const auto& [indice, boton] : secciones) {
        const QString nombre = indice == IndiceSeccion::Acordes    ? QStringLiteral("botonSeccionAcordes")
                               : indice == IndiceSeccion::Arpegios ? QStringLiteral("botonSeccionArpegios")
                                                                   : QStringLiteral("botonSeccionEscalas");
        *boton = titulo(this, nombre);
        // A handler is connected only for the other two sections. The lambda copies indice because
        // the array is local and gone by the time of a click.
        if (indice != indiceSeccion())
            connect(*boton, &QAbstractButton::clicked, this, [this, indice] {
                // Tested at the moment of the click, not while building, so a tap before the view
                // is loaded is ignored.
                if (vistaCargada())
                    irASeccion(indice);
            });
    }
    // Its object name comes from the options, and no click is connected here.
    botonSeccionCompatibles_ = titulo(this, QString::fromLatin1(o.nombreBotonCompatibles));
    botonConfiguracion_ = new vistas::BotonConfiguracionView(this);
    botonConfiguracion_->setObjectName(QStringLiteral("botonConfiguracion"));
    botonConfiguracion_->setFocusPolicy(Qt::NoFocus);
    connect(botonConfiguracion_, &QAbstractButton::clicked, this, [this] { mostrarConfiguracion(); });
    botonAyuda_ = iconoSeccion(this, "botonAyuda", "ayuda");
    connect(botonAyuda_, &QAbstractButton::clicked, this, [this] { mostrarAyuda(); });

    // Set this late because the background is created before the fretboard it delegates to.
    fondo_->setPanDelegate(mastilDudavura_);
    fondo_->setModoPanDelegate(0);
    // The buttons are of different classes, so the list type is spelled out to convert each
    // pointer to the common base. A plain braced list would not compile.
    for (vistas::BotonDibujado* b : std::initializer_list<vistas::BotonDibujado*>{
             botonConfiguracion_, botonHome_, botonSeccionAcordes_, botonSeccionArpegios_,
             botonSeccionEscalas_, botonSeccionCompatibles_})
        b->setPanDelegate(mastilDudavura_);
}

// Composes the banner as one attributed text of up to three paragraphs and hands it over whole. A
// null banner is accepted, so screens without the filter panel can call this too.
void PantallaSeccion::actualizarBanner(vistas::PanelFiltroView* banner, const QString& encabezado,
                                       const QString& principal, const QString& secundaria) const {
    if (!banner)
        return;
    const double f = factorTamanoSeccion();
    ui::TextoAtribuido t;
    t.anadir(encabezado, ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Light"), 12 * f),
             estiloArbol::kEncabezadoBanner);
    // The blank line is put in front of each later paragraph, so the text never ends in empty
    // lines. With a factor of 1.5 the sizes are 18, 21 and 18.
    t.anadir(QStringLiteral("\n\n") + principal,
             ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Medium"), 14 * f), Qt::white);
    if (!secundaria.isEmpty())
        t.anadir(QStringLiteral("\n\n") + secundaria,
                 ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 12 * f), Qt::white);
    banner->actualizarPanel(t);
}

// Ties a shadow to the widget it surrounds. Either one may be missing, and then nothing happens,
// which lets callers frame optional views without testing them.
void PantallaSeccion::enmarcar(Sombra s, QWidget* objetivo) {
    if (vistas::SombraView* sombra = sombras_[static_cast<std::size_t>(s)]; sombra && objetivo)
        sombra->enmarcar(objetivo);
}

// Brings the decorations back in line with the views. It reads their current geometry, so run it
// after the layout has placed them; run earlier, it would follow the old positions.
void PantallaSeccion::ajustarDecoraciones() {
    for (vistas::SombraView* s : sombras_)
        if (s)
            s->seguirObjetivo();
    colocarFondoSelectorNotas();
    // The band follows the grid before the notice is placed, because the notice is positioned from
    // the band.
    bandaPosiciones_.seguir(gridPosiscionesView_);
    if (avisoSinSonido_)
        avisoSinSonido_->colocar(&bandaPosiciones_, factorTamanoSeccion_);
    colocarIndicadorEnBanda();
    // Kept last, after the steps above have placed and restacked their widgets.
    mantenerFondoBlurEncima();
}

void PantallaSeccion::colocarFondoSelectorNotas() {
    if (!fondoSelectorNotas_)
        return;
    QWidget* padre = fondoSelectorNotas_->parentWidget();
    // Starting from 0 means the top can only move up: buttons at y = 10 leave it at 0, while one
    // at y = -6 makes it -6.
    double arriba = 0, abajo = 0;
    vistas::BotonCircularView* elegido = nullptr;
    for (vistas::BotonCircularView* b : botonesNota_) {
        arriba = std::min(arriba, static_cast<double>(b->geometry().top()));
        // QRect::bottom() is one less than top plus height, hence the + 1: a button at 10 with
        // height 40 reports 49 and ends at 50.
        abajo = std::max(abajo, static_cast<double>(b->geometry().bottom() + 1));
        // If several buttons are marked the last one wins; if none is, moverSelector receives
        // null.
        if (b->property("seleccionado").toBool())
            elegido = b;
    }
    // In a scroller the panel fills its height, so that the notch shows inside it; on the screen it
    // reaches just below the buttons. A row whose buttons reach above their parent is covered from
    // their top.
    const bool enScroll = padre == selectorNotasScroll_->vistaContenido();
    // Replaces the lower edge found from the buttons. With a scroller 60 high and a top of -6, the
    // panel becomes 66 high.
    if (enScroll)
        abajo = selectorNotasScroll_->height();
    else
        abajo += estiloArbol::kMargenFondoSelector;
    const double alto = abajo - arriba;
    // Across the whole row, on a scroller its whole content, as wide as the screen on a tablet.
    const double ancho = enScroll ? std::max(selectorNotasScroll_->tamanoContenido().width(),
                                             static_cast<double>(selectorNotasScroll_->width()))
                                  : static_cast<double>(padre->width());
    fondoSelectorNotas_->setGeometry(0, static_cast<int>(arriba), static_cast<int>(ancho),
                                     static_cast<int>(alto));
    // Its shape keeps the size it is given here: a new layout gives it again.
    fondoSelectorNotas_->setAlto(alto);
    fondoSelectorNotas_->setAncho(ancho);
    // stackUnder works only between siblings, which holds because panel and buttons were given the
    // same parent. The first button was created before the other eleven, so going below it puts
    // the panel below them all.
    fondoSelectorNotas_->stackUnder(botonesNota_[0]);
    fondoSelectorNotas_->moverSelector(elegido);
    fondoSelectorNotas_->show();
}

}  // namespace secciones
