#include "arpegios/pantalla/SeccionArpegiosViewController.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "arpegios/pantalla/EstiloSeccionArpegios.h"
#include "guitarra/Dudavura.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "modelo/CategoriasAcordes.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/Notas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/CeldaGrid.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/ScrollView.h"
#include "secciones/AplicadorMarcos.h"
#include "secciones/DesplazamientoSeleccion.h"
#include "vistas/MastilDudavuraView.h"
#include "vistas/ModoMastil.h"
#include "vistas/PentagramaView.h"
#include "vistas/TabArpegioView.h"

namespace arpegios::pantalla {

using modelo::Acordes;
using modelo::CategoriasAcordes;
using modelo::Notas;
using secciones::aplicarMarco;
namespace cl = preferencias::claves;

namespace {

QPushButton* boton(QWidget* padre, const char* nombre, bool conmutable = false) {
    auto* b = new QPushButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setCheckable(conmutable);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QListWidget* tabla(QWidget* padre, const char* nombre) {
    auto* t = new QListWidget(padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFocusPolicy(Qt::NoFocus);
    return t;
}

QFont fuente(const char* nombre, double tamano) {
    return ui::Fuentes::fuente(QString::fromLatin1(nombre), tamano);
}

void colorTexto(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

QString sinPorcentaje(const std::string& s) {
    return QString::fromStdString(s).remove(QLatin1Char('%'));
}

}  // namespace

SeccionArpegiosViewController::SeccionArpegiosViewController(secciones::ContextoSeccion contexto,
                                                             QWidget* parent)
    : secciones::PantallaSeccion(secciones::IndiceSeccion::Arpegios, parent), contexto_(std::move(contexto)) {
    setObjectName(QStringLiteral("SeccionArpegiosViewController"));
}

SeccionArpegiosViewController::~SeccionArpegiosViewController() = default;

QString SeccionArpegiosViewController::texto(const char* clave) const {
    return idiomas::BundleLocalization::sharedInstance().texto(QString::fromUtf8(clave));
}

// ---------------------------------------------------------------------------------------------------
// Building the widgets (once; a reload keeps them and their connections)

void SeccionArpegiosViewController::cargarVista() {
    construirArbol();
}

void SeccionArpegiosViewController::construirArbol() {
    fondo_ = new QWidget(this);
    fondo_->setObjectName(QStringLiteral("fondo"));
    fondo_->setAutoFillBackground(true);
    QPalette p = fondo_->palette();
    p.setColor(QPalette::Window, estilo::kFondoPantalla);
    fondo_->setPalette(p);

    selectorNotasScroll_ = new ui::ScrollView(this);
    selectorNotasScroll_->setObjectName(QStringLiteral("selectorNotasScroll"));
    QWidget* padreNotas = esTelefono() ? selectorNotasScroll_->vistaContenido() : static_cast<QWidget*>(this);
    for (int n = 0; n < 12; ++n) {
        auto* b = boton(padreNotas, "", true);
        b->setObjectName(QStringLiteral("botonNota%1").arg(n));
        b->setProperty("tag", n);
        connect(b, &QPushButton::clicked, this, [this, n] { seleccionarNota(n); });
        botonesNota_[static_cast<std::size_t>(n)] = b;
    }
    botonSelectorBemolSostenido_ = boton(this, "botonSelectorBemolSostenido");
    connect(botonSelectorBemolSostenido_, &QPushButton::clicked, this,
            [this] { seleccionarSostenidoOBemol(); });
    botonPentagrama_ = boton(this, "botonPentagrama", true);
    connect(botonPentagrama_, &QPushButton::clicked, this, [this] { conmutarMostrarPentagrama(); });

    categoriasAcordeTableView_ = tabla(this, "categoriasAcordeTableView");
    connect(categoriasAcordeTableView_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { seleccionarCategoriaAcorde(categoriasAcordeTableView_->row(it)); });
    tiposTableView_ = tabla(this, "tiposTableView");
    connect(tiposTableView_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { seleccionarTipoAcorde(tiposTableView_->row(it)); });

    pentagramaView_ = new vistas::PentagramaView(this);
    pentagramaView_->setObjectName(QStringLiteral("pentagramaView"));
    pentagramaView_->setAutoFillBackground(true);
    QPalette pp = pentagramaView_->palette();
    pp.setColor(QPalette::Window, estilo::kFondoPentagrama);
    pp.setColor(QPalette::Button, estilo::kFondoPentagrama);
    pentagramaView_->setPalette(pp);

    gridPosiscionesView_ = new ui::GridView(this);
    gridPosiscionesView_->setObjectName(QStringLiteral("gridPosiscionesView"));
    gridPosiscionesView_->setColorFondo(estilo::kFondoGrid);
    gridPosiscionesView_->setRadioCeldas(estilo::kRadioCeldas);
    gridPosiscionesView_->setCentrado(true);
    gridPosiscionesView_->setDataSource(this);
    gridPosiscionesView_->setActionDelegate(this);

    mastilDudavura_ = new vistas::MastilDudavuraView(this);
    mastilDudavura_->setObjectName(QStringLiteral("mastilDudavura"));
    mastilDudavura_->setBusquedaTiposAcordeDelegate(this);
    botonMastilNotas_ = boton(this, "botonMastilNotas", true);
    connect(botonMastilNotas_, &QPushButton::clicked, this, [this] { mostrarNotasEnMastil(); });
    botonMastilIntervalos_ = boton(this, "botonMastilIntervalos", true);
    connect(botonMastilIntervalos_, &QPushButton::clicked, this, [this] { mostrarIntervalosMastil(); });
    botonMastilPlay_ = boton(this, "botonMastilPlay");
    connect(botonMastilPlay_, &QPushButton::clicked, this, [this] { tocarPatron(); });
    seleccionGrid_.configurar(gridPosiscionesView_, botonMastilPlay_, &posiciones_.posiciones);
    botonBuscar_ = boton(this, "botonBuscar", true);
    connect(botonBuscar_, &QPushButton::clicked, this, [this] { conmutadorModoBusquedaArpegios(); });
    botonConmutadorSonidoDudavura_ = boton(this, "botonConmutadorSonidoDudavura", true);
    connect(botonConmutadorSonidoDudavura_, &QPushButton::clicked, this,
            [this] { conmutarSonidoDudavura(); });

    tiposAcordeBusquedaTableView_ = tabla(this, "tiposAcordeBusquedaTableView");
    connect(tiposAcordeBusquedaTableView_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { seleccionarFilaBusqueda(tiposAcordeBusquedaTableView_->row(it)); });
    connect(tiposAcordeBusquedaTableView_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) {
                seleccionarTipoAcordeDesdeBusqueda(tiposAcordeBusquedaTableView_->row(it));
            });
    superposicionBusqueda_.construir(this, tiposAcordeBusquedaTableView_, "botonCerrarBusquedaTiposAcorde",
                                     estilo::kFondoPantalla);
    connect(superposicionBusqueda_.cerrar(), &QPushButton::clicked, this,
            [this] { conmutadorModoBusquedaArpegios(); });
    connect(superposicionBusqueda_.limpiar(), &QPushButton::clicked, this, [this] { limpiarDiapason(); });

    panelFiltroBusqueda_ = boton(this, "panelFiltroBusqueda");
    connect(panelFiltroBusqueda_, &QPushButton::clicked, this, [this] { salirDeModoFiltroBusqueda(); });

    botonHome_ = boton(this, "botonHome");
    connect(botonHome_, &QPushButton::clicked, this, [this] { irAHome(); });
    botonSeccionAcordes_ = boton(this, "botonSeccionAcordes");
    connect(botonSeccionAcordes_, &QPushButton::clicked, this, [this] { irASeccionAcordes(); });
    // The section on view has no action of its own.
    botonSeccionArpegios_ = boton(this, "botonSeccionArpegios");
    botonSeccionEscalas_ = boton(this, "botonSeccionEscalas");
    connect(botonSeccionEscalas_, &QPushButton::clicked, this, [this] { irASeccionEscalas(); });
    botonSeccionEscalasCompatibles_ = boton(this, "botonSeccionEscalasCompatibles");
    connect(botonSeccionEscalasCompatibles_, &QPushButton::clicked, this,
            [this] { irASeccionEscalasCompatibles(); });
    botonConfiguracion_ = boton(this, "botonConfiguracion");
    botonAyuda_ = boton(this, "botonAyuda");
    connect(botonAyuda_, &QPushButton::clicked, this, [this] { mostrarAyuda(); });
}

// ---------------------------------------------------------------------------------------------------
// Initialisation (every load)

void SeccionArpegiosViewController::inicializar() {
    if (contexto_.guitarra) {
        afinacionSeleccionada_ = contexto_.guitarra->afinacion();
        numeroCuerdasDudavura_ = contexto_.guitarra->numeroCuerdas();
        modoZurdo_ = contexto_.guitarra->modoZurdo();
        capoEnTraste_ = contexto_.guitarra->capoEnTraste();
    }
    idiomaSeleccionado_ = contexto_.idiomaSeleccionado
                              ? QString::fromStdString(contexto_.idiomaSeleccionado())
                              : idiomas::BundleLocalization::sharedInstance().language();
    idiomaNotas_ = contexto_.idiomaNotas ? contexto_.idiomaNotas() : 0;

    seleccionSostenidoOBemol_ = true;
    estadoConmutadorPentagrama_ = false;
    estadoConmutadorModoBusqueda_ = false;
    modoFiltroBusqueda_ = false;
    mostrarDedosNotasOIntervalos_ = vistas::modoNotas;
    notasBusqueda_.fill(0);
    filaBusquedaSeleccionada_ = -1;
    busqueda_ = motorAcordes::BusquedaTiposAcorde();

    mastilDudavura_->setDudavura(contexto_.guitarra);
    mastilDudavura_->setModoZurdo(modoZurdo_);
    mastilDudavura_->setModoMastil(vistas::modoMastilPosicionArpegio);
    mastilDudavura_->setRatioTrastes(esTelefono() ? estilo::kRatioTrastesTelefono
                                                  : estilo::kRatioTrastesTableta);
    mastilDudavura_->initMastil();

    actualizarBotonSostenidoBemol();
    for (QWidget* w : std::initializer_list<QWidget*>{panelFiltroBusqueda_, botonMastilPlay_})
        w->hide();
    superposicionBusqueda_.ocultarTodo();
    fijarTextos();
    cargarDatos();
    conmutadorVisibilidadElementosModoBasico();
    ajustarInterfaz(orientacionActual());

    botonMastilNotas_->setText(QStringLiteral("♩"));
    botonMastilIntervalos_->setText(QStringLiteral("3"));
    botonMastilPlay_->setText(QStringLiteral("▶"));
    botonBuscar_->setText(QStringLiteral("⌕"));
    botonConmutadorSonidoDudavura_->setText(QStringLiteral("♫"));
    botonHome_->setText(QStringLiteral("⌂"));
    botonAyuda_->setText(QStringLiteral("?"));
    botonPentagrama_->setText(QStringLiteral("♬"));
    botonConfiguracion_->setText(QStringLiteral("⚙"));
    botonMastilNotas_->setChecked(true);
    botonMastilIntervalos_->setChecked(false);
    actualizarBotonSonido();
    botonBuscar_->setChecked(false);
    botonPentagrama_->setChecked(false);

    tonicaSeleccionadaInt_ = 0;
    tipoAcordeSeleccionado_.reset();
    actualizarSelectorNotas();
    recargarTablaCategorias();
    seleccionarCategoriaAcorde(0);
}

void SeccionArpegiosViewController::fijarTextos() {
    const double f = factorTamanoSeccion();
    superposicionBusqueda_.fijarTextos(texto("Busqueda de Arpegios"),
                                       texto("Resultado de la Busqueda de Arpegios"),
                                       texto("No se encontraron patrones de arpegio"), f);
    const double tituloSeccion = estilo::kTamanoTituloSeccion * f * (pantallaPequena() ? 0.8 : 1.0);
    botonSeccionAcordes_->setText(texto("Acordes").toUpper());
    botonSeccionArpegios_->setText(texto("Arpegios").toUpper());
    botonSeccionEscalas_->setText(texto("Escalas").toUpper());
    botonSeccionEscalasCompatibles_->setText(texto("Escalas compatibles").toUpper());
    for (QPushButton* b :
         {botonSeccionAcordes_, botonSeccionArpegios_, botonSeccionEscalas_, botonSeccionEscalasCompatibles_})
        b->setFont(fuente("HelveticaNeue-Light", tituloSeccion));
    colorTexto(botonSeccionArpegios_, estilo::kAmarillo);
}

void SeccionArpegiosViewController::cargarDatos() {
    arrayNotas_.assign(12, nullptr);
    arrayCategoriasAcordes_.clear();
    todosLosAcordes_.clear();
    if (!contexto_.contexto)
        return;
    for (const auto& o : contexto_.contexto->objetosEntidad("Notas"))
        if (auto n = std::dynamic_pointer_cast<Notas>(o);
            n && n->identificador() >= 0 && n->identificador() < 12)
            arrayNotas_[static_cast<std::size_t>(n->identificador())] = n;
    nombresNotas_ = modelo::NotaNatural::listaDeNotas(arrayNotas_);
    for (const auto& o : contexto_.contexto->objetosEntidad("CategoriasAcordes"))
        if (auto c = std::dynamic_pointer_cast<CategoriasAcordes>(o); c && c->identificador() >= 0)
            arrayCategoriasAcordes_.push_back(c);
    std::stable_sort(arrayCategoriasAcordes_.begin(), arrayCategoriasAcordes_.end(),
                     [](const auto& a, const auto& b) { return a->identificador() < b->identificador(); });
    for (const auto& o : contexto_.contexto->objetosEntidad("Acordes"))
        if (auto a = std::dynamic_pointer_cast<Acordes>(o))
            todosLosAcordes_.push_back(a);
    std::stable_sort(todosLosAcordes_.begin(), todosLosAcordes_.end(), [](const auto& a, const auto& b) {
        return std::pair{a->categoria(), a->identificador()} < std::pair{b->categoria(), b->identificador()};
    });
}

// ---------------------------------------------------------------------------------------------------
// Root, category, type

void SeccionArpegiosViewController::seleccionarNota(int tag) {
    if (!vistaCargada() || tag < 0 || tag > 11)
        return;
    if (esTelefono())
        selectorNotasScroll_->destellarIndicadores();
    if (estadoConmutadorModoBusqueda_)
        return;
    tonicaSeleccionadaInt_ = tag;
    if (tipoAcordeSeleccionado_)
        procesar();
    else
        actualizarSelectorNotas();
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
}

void SeccionArpegiosViewController::recargarTablaCategorias() {
    categoriasAcordeTableView_->clear();
    for (const auto& c : arrayCategoriasAcordes_) {
        auto* it = new QListWidgetItem(QString::fromStdString(c->nombreCategoriaAcorde()));
        it->setFont(fuente("HelveticaNeue", estilo::kTamanoFilaTabla));
        categoriasAcordeTableView_->addItem(it);
    }
}

void SeccionArpegiosViewController::seleccionarCategoriaAcorde(int fila) {
    if (fila < 0 || fila >= static_cast<int>(arrayCategoriasAcordes_.size()))
        return;
    const int id = arrayCategoriasAcordes_[static_cast<std::size_t>(fila)]->identificador();
    categoriaSeleccionadaId_ = id;
    categoriasAcordeTableView_->setCurrentRow(fila);
    if (fila == 0)
        categoriasAcordeTableView_->scrollToTop();
    // Advanced mode lists every type; otherwise only the basic ones. A category above 0 narrows it.
    filasTipos_.clear();
    tiposTableView_->clear();
    int categoriaAnterior = -1;
    const bool conCabeceras = id == 0;
    for (const auto& a : todosLosAcordes_) {
        if (id > 0 && a->categoria() != id)
            continue;
        if (!modoAvanzado_ && a->basico() != 1)
            continue;
        if (conCabeceras && a->categoria() != categoriaAnterior) {
            // The header names its category by identifier: categories need not be numbered 1..N.
            QString nombre;
            for (const auto& c : arrayCategoriasAcordes_)
                if (c->identificador() == a->categoria())
                    nombre = QString::fromStdString(c->nombreCategoriaAcorde());
            auto* cabecera = new QListWidgetItem(nombre);
            cabecera->setFlags(Qt::NoItemFlags);
            cabecera->setFont(fuente("HelveticaNeue-Medium", 14));
            tiposTableView_->addItem(cabecera);
            filasTipos_.push_back({nullptr, a->categoria()});
            categoriaAnterior = a->categoria();
        }
        QString corto = sinPorcentaje(a->simbolo_corto_principal());
        if (modoBasico_ && pantallaPequena())
            corto.clear();
        auto* it = new QListWidgetItem(
            QStringLiteral("%1   %2").arg(sinPorcentaje(a->simbolo_largo_principal()), corto).trimmed());
        it->setFont(fuente("HelveticaNeue", estilo::kTamanoFilaTabla));
        tiposTableView_->addItem(it);
        filasTipos_.push_back({a, -1});
    }
    for (int i = 0; i < static_cast<int>(filasTipos_.size()); ++i)
        if (filasTipos_[static_cast<std::size_t>(i)].tipo) {
            seleccionarTipoAcorde(i);
            // Row 0 goes to the top, unless a taken-over reading left the filter on past section 0.
            if (i <= 1 && (!modoFiltroCompatibles_ || id == 0))
                tiposTableView_->scrollToTop();
            break;
        }
}

void SeccionArpegiosViewController::seleccionarTipoAcorde(int filaPlana) {
    if (filaPlana < 0 || filaPlana >= static_cast<int>(filasTipos_.size()))
        return;
    const auto& fila = filasTipos_[static_cast<std::size_t>(filaPlana)];
    if (!fila.tipo)
        return;
    tipoAcordeSeleccionado_ = fila.tipo;
    tiposTableView_->setCurrentRow(filaPlana);
    if (modoFiltroBusqueda_) {
        modoFiltroBusqueda_ = false;
        panelFiltroBusqueda_->hide();
    }
    procesar();
}

std::vector<int> SeccionArpegiosViewController::idsTiposListados() const {
    std::vector<int> v;
    for (const auto& f : filasTipos_)
        if (f.tipo)
            v.push_back(f.tipo->identificador());
    return v;
}

// ---------------------------------------------------------------------------------------------------
// The request road

Mastil SeccionArpegiosViewController::mastilActual() const {
    Mastil m;
    m.capo = capoEnTraste_;
    if (!contexto_.guitarra)
        return m;
    m.numeroCuerdas = std::clamp(numeroCuerdasDudavura_, 0, Mastil::kMaximoCuerdas);
    for (int s = 0; s < m.numeroCuerdas; ++s)
        m.alAire[static_cast<std::size_t>(s)] = contexto_.guitarra->obtenerNotaEnTraste(0, s);
    return m;
}

void SeccionArpegiosViewController::deletrear(modelo::InterfazTipoAcorde& tipo, int tonica) {
    tipo.obtenerNotasAcorde(tonica, nombresNotas_, seleccionSostenidoOBemol_ ? 1 : 0);
    tipo.obtenerNotasNecesariasAcorde(tonica);
}

void SeccionArpegiosViewController::procesar() {
    // A request without a chord type has nothing to spell: the root alone changes.
    if (!vistaCargada() || !tipoAcordeSeleccionado_)
        return;
    QElapsedTimer cronometro;
    cronometro.start();
    const int t = tonicaSeleccionadaInt_;
    deletrear(*tipoAcordeSeleccionado_, t);
    notasArpegio_ =
        NotasArpegio::desdeIntervalos(tipoAcordeSeleccionado_->arrayIntervalosEnTipoDeAcorde(), t);
    seleccionGrid_.reiniciar();
    actualizarSelectorNotas();
    posiciones_ = generarPosicionesArpegios(mastilActual(), notasArpegio_);
    completoCompartido_ = std::make_shared<const PatronCuerdasTrastes>(posiciones_.completo);
    seleccionGrid_.recargar(true);
    mostrarDiagramasPosicionesArpegioTonica();
    superposicionBusqueda_.sinResultados()->setVisible(posiciones_.posiciones.empty() &&
                                                       !estadoConmutadorModoBusqueda_);
    actualizarPentagrama();
    const auto n = static_cast<int>(posiciones_.posiciones.size());
    mostrarAlerta(
        QStringLiteral("%1 - %2 - (%3/%4 posiciones) Tiempo transcurrido: %5 secs")
            .arg(QString::fromStdString(tipoAcordeSeleccionado_->nombreAcorde()), nombreNota(t, true))
            .arg(n)
            .arg(n)
            .arg(static_cast<double>(cronometro.nsecsElapsed()) / 1e9, 0, 'f', 6));
}

QString SeccionArpegiosViewController::nombreNota(int nota, bool sostenidos) const {
    if (nota < 0 || nota > 11)
        return {};
    const auto& n = arrayNotas_[static_cast<std::size_t>(nota)];
    if (!n)
        return {};
    if (n->simbolo().empty())
        return QString::fromStdString(n->nombreNota());
    if (sostenidos)
        return QString::fromStdString(n->nombreNota() + n->simbolo());
    return QString::fromStdString(n->nombreNotaAlt() + n->simbolo_alt());
}

void SeccionArpegiosViewController::actualizarSelectorNotas() {
    const int t = tonicaSeleccionadaInt_;
    const double tamano =
        idiomaSeleccionado_ == QLatin1String("en") ? estilo::kTamanoNotaIngles : estilo::kTamanoNota;
    for (int n = 0; n < 12; ++n) {
        QPushButton* b = botonesNota_[static_cast<std::size_t>(n)];
        b->setText(nombreNota(n, seleccionSostenidoOBemol_));
        b->setFont(fuente("HelveticaNeue", tamano));
        b->setProperty("intervalo", (n - t + 12) % 12);
        b->setChecked(n == t && !estadoConmutadorModoBusqueda_);
    }
}

void SeccionArpegiosViewController::actualizarPentagrama() {
    if (!tipoAcordeSeleccionado_)
        return;
    pentagramaView_->initPentagrama(tipoAcordeSeleccionado_,
                                    arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)],
                                    arrayNotas_, seleccionSostenidoOBemol_ ? 1 : 0);
}

void SeccionArpegiosViewController::actualizarContenidoMastilDudavura(bool despuesRotacion, bool conAnimacion,
                                                                      bool forzarNoDesplazamiento) {
    if (!vistaCargada())
        return;
    if (!estadoConmutadorModoBusqueda_) {
        if (!tipoAcordeSeleccionado_ || !completoCompartido_)
            return;
        mastilDudavura_->mostrarPosicionArpegio(completoCompartido_, seleccionGrid_.seleccionada(),
                                                mostrarDedosNotasOIntervalos_, tipoAcordeSeleccionado_,
                                                nullptr, nombresNotas_, tonicaSeleccionadaInt_, conAnimacion,
                                                despuesRotacion, forzarNoDesplazamiento);
        return;
    }
    auto r = busqueda_.tipoAcordeSeleccionadoEnModoBusqueda;
    if (std::count(notasBusqueda_.begin(), notasBusqueda_.end(), 1) == 0 || !r) {
        mastilDudavura_->ocultarContenidoMastil();
        return;
    }
    // The tapped notes, wherever the neck sounds them, named by the reading chosen.
    const Mastil m = mastilActual();
    auto tocadas = std::make_shared<PatronCuerdasTrastes>(PatronCuerdasTrastes::vacio());
    for (int s = 0; s < m.numeroCuerdas; ++s)
        for (int f = 0; f <= Mastil::kUltimoTraste; ++f) {
            const int nota = m.notaEn(s, f);
            if (nota >= 0 && notasBusqueda_[static_cast<std::size_t>(nota)] == 1)
                tocadas->fijar(s, f, nota);
        }
    mastilDudavura_->mostrarPosicionArpegio(tocadas, nullptr, mostrarDedosNotasOIntervalos_, nullptr, r,
                                            nombresNotas_, std::clamp(r->tonica(), 0, 11), true,
                                            despuesRotacion, forzarNoDesplazamiento);
}

void SeccionArpegiosViewController::refrescarMastil(bool despuesRotacion, bool animado,
                                                    bool forzarNoDesplazamiento) {
    actualizarContenidoMastilDudavura(despuesRotacion, animado, forzarNoDesplazamiento);
}

void SeccionArpegiosViewController::deletrearTipoEnVista() {
    if (tipoAcordeSeleccionado_)
        deletrear(*tipoAcordeSeleccionado_, tonicaSeleccionadaInt_);
}

// ---------------------------------------------------------------------------------------------------
// Grid and playback

int SeccionArpegiosViewController::numeroDeCeldasEnGrid() {
    return static_cast<int>(posiciones_.posiciones.size()) + 1;
}

QSizeF SeccionArpegiosViewController::tamanoDeCeldasDeGrid() {
    return {celdas_.ancho, celdas_.alto};
}

ui::CeldaGrid* SeccionArpegiosViewController::celdaDeGridEnIndice(int i) {
    vistas::TabArpegioView* tab = nullptr;
    if (i >= 1 && seleccionGrid_.esItem(i)) {
        tab = new vistas::TabArpegioView;
        tab->setObjectName(QStringLiteral("tabArpegio%1").arg(i));
        tab->initTabArpegio(
            tipoAcordeSeleccionado_, arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)],
            arrayNotas_, seleccionSostenidoOBemol_ ? 1 : 0, contexto_.guitarra, mostrarDedosNotasOIntervalos_,
            std::make_shared<const PatronCuerdasTrastes>(
                posiciones_.posiciones[static_cast<std::size_t>(i - 1)]),
            celdas_.ancho);
    }
    return seleccionGrid_.celda(i, tab, texto("Mostrar arpegio completo"), "celdaArpegioCompleto",
                                "labelArpegioCompleto", celdas_.ancho, celdas_.alto);
}

void SeccionArpegiosViewController::celdaDeGridPulsadaEnIndice(int i) {
    if (!vistaCargada() || !seleccionGrid_.esItem(i))
        return;
    seleccionarPosicionArpegioEnGrid(seleccionGrid_.itemTrasToque(i));
    actualizarContenidoMastilDudavura(false, true, false);
}

void SeccionArpegiosViewController::seleccionarPosicionArpegioEnGrid(int k) {
    if (!vistaCargada() || !seleccionGrid_.seleccionar(k))
        return;
    if (k == 0)
        actualizarContenidoMastilDudavura(false, false, false);
}

void SeccionArpegiosViewController::mostrarDiagramasPosicionesArpegioTonica() {
    if (posiciones_.posiciones.empty()) {
        // The fretboard shows the chord now named, never the previous request's content. The play
        // button keeps its state: pressing it with nothing selected does nothing.
        actualizarContenidoMastilDudavura(false, false, false);
        return;
    }
    const int item =
        itemTonicaPreseleccionada(posiciones_.posiciones, tonicaSeleccionadaInt_, mastilActual());
    if (item == 0) {
        // No position starts on the root: the whole arpeggio, its pill at the top.
        seleccionarPosicionArpegioEnGrid(0);
        seleccionGrid_.desplazarArriba(0);
        return;
    }
    seleccionarPosicionArpegioEnGrid(item);
    actualizarContenidoMastilDudavura(false, true, false);
    seleccionGrid_.desplazarArriba(item);
}

QWidget* SeccionArpegiosViewController::celdaVisible(int i) const {
    auto* c = gridPosiscionesView_ ? gridPosiscionesView_->celdaEnIndice(i) : nullptr;
    return c ? c->vistaContenido() : nullptr;
}

void SeccionArpegiosViewController::tocarPatron() {
    if (!vistaCargada() || !seleccionGrid_.seleccionada() || !contexto_.guitarra)
        return;
    contexto_.guitarra->tocarPatron(seleccionGrid_.seleccionada().get());
}

// ---------------------------------------------------------------------------------------------------
// Display toggles

void SeccionArpegiosViewController::actualizarBotonSostenidoBemol() {
    botonSelectorBemolSostenido_->setText(QStringLiteral("♭/♯"));
    botonSelectorBemolSostenido_->setProperty("signoActivo", seleccionSostenidoOBemol_ ? 2 : 0);
}

void SeccionArpegiosViewController::seleccionarSostenidoOBemol() {
    if (!vistaCargada())
        return;
    // A re-spelling: the positions stay, only their names change.
    seleccionSostenidoOBemol_ = !seleccionSostenidoOBemol_;
    actualizarBotonSostenidoBemol();
    deletrearTipoEnVista();
    actualizarSelectorNotas();
    actualizarPentagrama();
    seleccionGrid_.recargarConservando();
    actualizarContenidoMastilDudavura(false, true, true);
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
}

void SeccionArpegiosViewController::mostrarNotasEnMastil() {
    if (!vistaCargada())
        return;
    mostrarDedosNotasOIntervalos_ = vistas::modoNotas;
    seleccionGrid_.recargarConservando();
    actualizarContenidoMastilDudavura(false, true, true);
    botonMastilNotas_->setChecked(true);
    botonMastilIntervalos_->setChecked(false);
}

void SeccionArpegiosViewController::mostrarIntervalosMastil() {
    if (!vistaCargada())
        return;
    mostrarDedosNotasOIntervalos_ = vistas::modoIntervalos;
    seleccionGrid_.recargarConservando();
    actualizarContenidoMastilDudavura(false, true, true);
    botonMastilNotas_->setChecked(false);
    botonMastilIntervalos_->setChecked(true);
}

void SeccionArpegiosViewController::conmutarSonidoDudavura() {
    if (!vistaCargada())
        return;
    estadoConmutadorSonido_ = !estadoConmutadorSonido_;
    botonConmutadorSonidoDudavura_->setChecked(estadoConmutadorSonido_);
    if (contexto_.guitarra)
        contexto_.guitarra->conmutarSonido(estadoConmutadorSonido_);
}

void SeccionArpegiosViewController::actualizarBotonSonido() {
    estadoConmutadorSonido_ = contexto_.guitarra ? contexto_.guitarra->estadoSonido() : true;
    botonConmutadorSonidoDudavura_->setChecked(estadoConmutadorSonido_);
}

void SeccionArpegiosViewController::conmutarMostrarPentagrama() {
    if (!vistaCargada() || modoBasico_)
        return;
    estadoConmutadorPentagrama_ = !estadoConmutadorPentagrama_;
    pentagramaView_->setVisible(estadoConmutadorPentagrama_);
    if (estadoConmutadorPentagrama_)
        pentagramaView_->raise();
    botonPentagrama_->setChecked(estadoConmutadorPentagrama_);
}

void SeccionArpegiosViewController::conmutadorVisibilidadElementosModoBasico() {
    categoriasAcordeTableView_->setVisible(!modoBasico_);
    if (esTelefono()) {
        pentagramaView_->setVisible(modoBasico_);
        botonPentagrama_->setVisible(!modoBasico_);
    } else {
        pentagramaView_->show();
        botonPentagrama_->hide();
    }
    botonConfiguracion_->setVisible(!esTelefono());
}

// ---------------------------------------------------------------------------------------------------
// Layout and rotation

void SeccionArpegiosViewController::ajustarInterfaz(int orientacion) {
    EntradaDisposicionArpegios e;
    leerDispositivo(e, orientacion,
                    afinacionSeleccionada_
                        ? QString::fromStdString(afinacionSeleccionada_->obtenerNombresNotas(arrayNotas_))
                        : QString());
    disposicion_ = calcularDisposicionArpegios(e);
    celdas_ = calcularTamanoCeldasArpegio(e.telefono, disposicion_.metricas.Gw, disposicion_.metricas.Gh,
                                          disposicion_.metricas.dv);
    aplicarDisposicion();
}

void SeccionArpegiosViewController::aplicarDisposicion() {
    const DisposicionArpegios& d = disposicion_;
    aplicarMarco(fondo_, {0, 0, d.metricas.W, d.metricas.H});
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
    aplicarMarco(categoriasAcordeTableView_, d.categorias);
    aplicarMarco(tiposTableView_, d.tipos);
    aplicarMarco(pentagramaView_, d.pentagrama);
    aplicarMarco(panelFiltroBusqueda_, d.panelFiltroBusqueda);
    aplicarMarco(gridPosiscionesView_, d.grid);
    gridPosiscionesView_->setEspaciado(0, d.metricas.dv);
    gridPosiscionesView_->setMargenes(QMarginsF(0, d.metricas.dv, 0, 0));
    // The phone's strip is the neck's height at the layout's scale; the fretboard draws at that scale.
    mastilDudavura_->setEscalaDibujo(d.metricas.k);
    aplicarMarco(mastilDudavura_, d.mastil);
    aplicarMarco(botonMastilNotas_, d.botonMastilNotas);
    aplicarMarco(botonMastilIntervalos_, d.botonMastilIntervalos);
    aplicarMarco(botonMastilPlay_, d.botonMastilPlay);
    aplicarMarco(botonBuscar_, d.botonBuscar);
    aplicarMarco(botonConmutadorSonidoDudavura_, d.botonSonido);
    superposicionBusqueda_.aplicarMarcos(d);
    aplicarMarco(botonHome_, d.barra.home);
    aplicarMarco(botonSeccionAcordes_, d.barra.acordes);
    aplicarMarco(botonSeccionArpegios_, d.barra.arpegios);
    aplicarMarco(botonSeccionEscalas_, d.barra.escalas);
    aplicarMarco(botonSeccionEscalasCompatibles_, d.barra.escalasCompatibles);
    if (!esTelefono())
        aplicarMarco(botonConfiguracion_, d.barra.configuracion);
    aplicarMarco(botonAyuda_, d.barra.ayuda);
    // The bar's frames overlap on a tablet; the buttons that act lie above the inert one.
    botonSeccionAcordes_->raise();
    botonAyuda_->raise();
    superposicionBusqueda_.elevar();
    panelFiltroBusqueda_->raise();
}

void SeccionArpegiosViewController::restaurarTrasRotacion() {
    seleccionGrid_.recargarConservando();
    actualizarContenidoMastilDudavura(true, false, false);
    actualizarPentagrama();
    if (esTelefono()) {
        const auto objetivo = secciones::objetivoScrollTonica(tonicaSeleccionadaInt_,
                                                              selectorNotasScroll_->offsetContenido().x(),
                                                              selectorNotasScroll_->width());
        if (objetivo)
            selectorNotasScroll_->setOffsetContenido(QPointF(*objetivo, 0), true);
    }
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
}

std::vector<secciones::IndicadorPrimeraVisita> SeccionArpegiosViewController::indicadoresPrimeraVisita() {
    return {{QString::fromLatin1(cl::indicadorAyudaMostrado),
             [this] { mostrarIndicadorAyudaSobre(botonAyuda_); }}};
}

}  // namespace arpegios::pantalla
