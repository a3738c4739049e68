/*
 * Turns a tonic and a scale, picked by category, by typed name or from a note search, into
 * fretboard positions and shows them on the grid, the staff and the neck. Most choices end in
 * procesar(), which checks that the request is complete and passes it to the base class.
 * calcularPatron() then fills notasEscala_ and posiciones_, which the cell sizes and later drawing
 * depend on. cargarDatos() has to run before inicializar(), because the first selection reads the
 * loaded lists. A change of accidentals takes the shorter path through redeletrear(), which
 * renames notes without computing positions again.
 */
#include "escalas/pantalla/SeccionEscalasViewController.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "escalas/pantalla/CampoTextoBusqueda.h"
#include "escalas/pantalla/EstiloSeccionEscalas.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "modelo/CategoriasEscalas.h"
#include "modelo/Escalas.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/Notas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/ui/CeldaGrid.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/ScrollView.h"
#include "secciones/AplicadorMarcos.h"
#include "secciones/BotonesSeccion.h"
#include "secciones/DesplazamientoSeleccion.h"
#include "secciones/EstiloTablasSeccion.h"
#include "secciones/FilasTablaSeccion.h"
#include "secciones/VistaAyuda.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"
#include "vistas/notacion/PentagramaEscalaView.h"
#include "vistas/notacion/TabEscalaView.h"

namespace escalas::pantalla {

using modelo::CategoriasEscalas;
using modelo::Escalas;
using modelo::Notas;
using secciones::aplicarMarco;
namespace cl = preferencias::claves;

namespace {

// The parent owns the button, so callers keep plain pointers and never delete them. With NoFocus a
// tap does not take the keyboard focus away from the search field.
QPushButton* boton(QWidget* padre, const char* nombre, bool conmutable = false) {
    auto* b = new QPushButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setCheckable(conmutable);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QFont fuente(const char* nombre, double tamano) {
    return ui::Fuentes::fuente(QString::fromLatin1(nombre), tamano);
}

// Case and accents do not matter to a name search: "dórico" finds "DORICO".
QString plegar(const QString& s) {
    // Form D splits an accented letter into its base letter and a combining mark, and the loop
    // drops the mark. "DÓRICO" becomes "DORICO" and then "dorico" once the case is folded; "ñ"
    // turns into "n" in the same way.
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            r.append(c);
    return r.toCaseFolded();
}

}  // namespace

// The base receives this section's texts, object names and neck modes here. The widgets of this
// class are not made yet; they come in construirArbol(), so nothing may touch them before
// cargarVista() has run.
SeccionEscalasViewController::SeccionEscalasViewController(secciones::ContextoSeccion contexto,
                                                           QWidget* parent)
    : secciones::PantallaPatrones(secciones::IndiceSeccion::Escalas, std::move(contexto),
                                  {"Mostrar escala completa",
                                   "celdaEscalaCompleta",
                                   "labelEscalaCompleta",
                                   "tabEscala",
                                   vistas::modoMastilPosicionEscala,
                                   vistas::modoMastilBusquedaEscala,
                                   "categoriasEscalaTableView",
                                   "tiposEscalaBusquedaTableView",
                                   "botonCerrarBusquedaTiposEscala",
                                   estilo::kAltoCabeceraTipos,
                                   {5, 2},
                                   estilo::kTamanoCabeceraTipos},
                                  parent) {
    setObjectName(QStringLiteral("SeccionEscalasViewController"));
}

SeccionEscalasViewController::~SeccionEscalasViewController() = default;

// ---------------------------------------------------------------------------------------------------
// Building the widgets (once; a reload keeps them and their connections)

void SeccionEscalasViewController::cargarVista() {
    construirArbol();
}

// The order of the steps matters. mastilDudavura_ must exist by the time its delegate is set, and
// panelFiltro_ and botonSeccionCompatibles_ by the time they are connected. Sibling widgets also
// stack in the order they are created, so moving a step can change which one covers another.
void SeccionEscalasViewController::construirArbol() {
    construirArbolComun({false, true, "botonSeccionAcordesCompatibles"});

    campoTextoBusqueda_ = new CampoTextoBusqueda(this);
    campoTextoBusqueda_->setObjectName(QStringLiteral("campoTextoBusqueda"));
    // textEdited fires for typing but not for clear() or setText(). That lets
    // seleccionarCategoriaEscala() empty the field without starting buscarEscala() again, which
    // itself calls back into that method when the text is empty.
    connect(campoTextoBusqueda_, &QLineEdit::textEdited, this, [this](const QString& t) { buscarEscala(t); });
    // Return just gives up the focus: the list has already been filtered at each keystroke.
    connect(campoTextoBusqueda_, &QLineEdit::returnPressed, campoTextoBusqueda_, &QLineEdit::clearFocus);

    construirTablasPatrones();

    pentagramaView_ = new vistas::PentagramaEscalaView(this);
    pentagramaView_->setObjectName(QStringLiteral("pentagramaView"));
    darFondoPentagrama(pentagramaView_, estilo::kFondoPentagrama);

    notasPorCuerdaSegementedControl_ = new QWidget(this);
    notasPorCuerdaSegementedControl_->setObjectName(QStringLiteral("notasPorCuerdaSegementedControl"));
    auto* filaSegmentos = new QHBoxLayout(notasPorCuerdaSegementedControl_);
    filaSegmentos->setContentsMargins(0, 0, 0, 0);
    filaSegmentos->setSpacing(0);
    grupoSegmentos_ = new QButtonGroup(this);
    grupoSegmentos_->setExclusive(true);
    const char* nombresSegmentos[3] = {"segmentoCAGED", "segmentoTresNotas", "segmentoAdaptativo"};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = boton(notasPorCuerdaSegementedControl_, nombresSegmentos[i], true);
        filaSegmentos->addWidget(b);
        // Ids run from 1 to 3 because the click handler casts them straight to ModoPatron. The way
        // back is the mode minus 1: mode 3 checks segmentos_[2]. The order of the segments must
        // therefore follow the values of the enum.
        grupoSegmentos_->addButton(b, i + 1);
        segmentos_[static_cast<std::size_t>(i)] = b;
    }
    // idClicked answers clicks, not setChecked(). Restoring the stored mode during a load
    // therefore neither writes the preference again nor starts a request.
    connect(grupoSegmentos_, &QButtonGroup::idClicked, this,
            [this](int id) { conmutarModoPatronesEscala(static_cast<ModoPatron>(id)); });

    mastilDudavura_->setBusquedaTiposEscalaDelegate(this);
    // The address of the member vector is passed, not a copy. calcularPatron() assigns into
    // posiciones_ in place, so the pointer stays valid as long as the screen lives, although the
    // elements behind it change with each request.
    construirArbolPatrones(&posiciones_.posiciones);
    connect(panelFiltro_, &QAbstractButton::clicked, this, [this] { salirDeModoEscalasCompatibles(); });
    connect(botonSeccionCompatibles_, &QAbstractButton::clicked, this,
            [this] { irASeccionAcordesCompatibles(); });
}

// ---------------------------------------------------------------------------------------------------
// Initialisation (every load)

void SeccionEscalasViewController::inicializar() {
    // Two flags hold this setting: simbolosDoblesGuardados_ is the value last read from the store,
    // mostrarSimbolosDobles_ the one used for spelling. deletrearTipoEnVista() needs the first to
    // tell a change in the store from a change made on this screen.
    simbolosDoblesGuardados_ =
        preferencias().boolParaClave(QString::fromLatin1(cl::configMostrarSimbolosDobles));
    mostrarSimbolosDobles_ = simbolosDoblesGuardados_;
    pentagramaView_->setManagedObjectContext(contexto_.contexto);
    panelFiltro_->hide();
    inicializarPatrones(estilo::kRatioTrastesTelefono, estilo::kRatioTrastesTableta);
    // Without a guitar the sound switch starts as on.
    estadoConmutadorSonido_ = contexto_.guitarra ? contexto_.guitarra->estadoSonido() : true;
    botonConmutadorSonidoDudavura_->cambiarEstado(estadoConmutadorSonido_);

    // Has to come before the first category is selected, since that selection already generates
    // positions with modoNotasPorCuerda_.
    configurarControlPatron();

    actualizarSelectorNotas();
    // C, unless a compatible preset holds the tonic; the preset is applied after the load.
    tonicaSeleccionadaInt_ = 0;
    // Dropped before the lists are filled again: if no category or scale is loaded, the selection
    // below does nothing and the scale of an earlier load must not stay current.
    tipoEscalaSeleccionada_.reset();
    recargarTablaCategorias();
    // Selecting row 0 also selects its first scale, and that starts the first request. The tonic,
    // the pattern mode and the category table must be ready by this point.
    seleccionarCategoriaEscala(0);
    if (esTelefono())
        mostrarTonicaEnVista(selectorNotasScroll_, tonicaSeleccionadaInt_, false);
}

void SeccionEscalasViewController::fijarTextos() {
    fijarTextosBarraYBusqueda("Acordes compatibles", "Busqueda de Escalas",
                              "Resultado de la Busqueda de Escalas", "No se encontraron patrones de escala");
    const double f = factorTamanoSeccion();
    // The section on view is marked in its own colour; the others are faded white.
    botonSeccionEscalas_->setColorTitulo(estilo::kAmarillo);
    botonSeccionEscalas_->setOpacidad(1.0);
    for (vistas::BotonConPanDelegate* b :
         {botonSeccionAcordes_, botonSeccionArpegios_, botonSeccionCompatibles_}) {
        // Set again on every call, because the buttons stay alive between loads and keep their
        // earlier colours.
        b->setColorTitulo(Qt::white);
        b->setOpacidad(0.8);
    }
    campoTextoBusqueda_->setFont(fuente("HelveticaNeue-Light", 12 * f));
    segmentos_[0]->setText(texto("CAGED"));
    segmentos_[1]->setText(texto("3 notas por cuerda"));
    segmentos_[2]->setText(texto("adaptativo"));
    for (QPushButton* b : segmentos_)
        b->setFont(fuente("HelveticaNeue", estilo::kTamanoSegmento * f));
}

void SeccionEscalasViewController::cargarDatos() {
    cargarNotas();
    // Both lists are emptied before the context is checked, so a load without a context leaves
    // them empty instead of keeping the previous rows.
    arrayCategoriasEscalas_.clear();
    todasLasEscalas_.clear();
    if (!contexto_.contexto)
        return;
    // Objects of another type and categories whose identifier is 0 or less are left out.
    for (const auto& o : contexto_.contexto->objetosEntidad("CategoriasEscalas"))
        if (auto c = std::dynamic_pointer_cast<CategoriasEscalas>(o); c && c->identificador() > 0)
            arrayCategoriasEscalas_.push_back(c);
    // The sort is stable: categories with equal identifiers keep the order in which the store
    // returned them. Row numbers in the category table are indexes into this sorted list.
    std::stable_sort(arrayCategoriasEscalas_.begin(), arrayCategoriasEscalas_.end(),
                     [](const auto& a, const auto& b) { return a->identificador() < b->identificador(); });
    for (const auto& o : contexto_.contexto->objetosEntidad("Escalas"))
        if (auto e = std::dynamic_pointer_cast<Escalas>(o))
            todasLasEscalas_.push_back(e);
    // Pairs compare by category first and by identifier second, so (2, 9) comes before (3, 1). A
    // missing value counts as 0. The scales of one category end up side by side, which suits the
    // grouping in listarTipos().
    auto clave = [](const std::shared_ptr<Escalas>& e) {
        return std::pair{e->entero("categoria").value_or(0), e->entero("identificador").value_or(0)};
    };
    std::stable_sort(todasLasEscalas_.begin(), todasLasEscalas_.end(),
                     [&](const auto& a, const auto& b) { return clave(a) < clave(b); });
}

void SeccionEscalasViewController::configurarControlPatron() {
    const auto& a = afinacionSeleccionada_;
    // With no tuning selected, the question is asked for category 0 and the "standard" tuning. The
    // answer is kept in cagedOfrecido_, which the styling and conmutarModoPatronesEscala() read
    // later.
    cagedOfrecido_ = escalas::cagedOfrecido(a ? a->categoria().value_or(0) : 0,
                                            a ? a->id_afinacion_compatible() : std::string("standard"));
    // The stored mode is read once per load; a mode the tuning does not allow is used, not saved.
    const int guardado = preferencias().enteroParaClave(QString::fromLatin1(cl::configModoNotasPorCuerda));
    modoNotasPorCuerda_ = normalizarModoPatron(guardado, cagedOfrecido_);
    segmentos_[0]->setEnabled(cagedOfrecido_);
    segmentos_[0]->setVisible(cagedOfrecido_);
    // The mode is used as an index after subtracting 1, so normalizarModoPatron() must return a
    // value from 1 to 3. The group is exclusive, so checking this segment unchecks the others.
    segmentos_[static_cast<std::size_t>(static_cast<int>(modoNotasPorCuerda_) - 1)]->setChecked(true);
    estilizarControlPatron();
}

void SeccionEscalasViewController::estilizarControlPatron() {
    // Japanese titles differ most in length: CAGED, 3 per string and adaptive take 4, 9 and 5 of 18
    // parts; otherwise a third each. Without CAGED the other two halve the control.
    const bool japones = idiomaSeleccionado_ == QLatin1String("ja");
    const int partes[3] = {japones ? 4 : 6, japones ? 9 : 6, japones ? 5 : 6};
    auto* fila = static_cast<QBoxLayout*>(notasPorCuerdaSegementedControl_->layout());
    // Writes a colour as style sheet text with its alpha, which QColor::name() omits by default.
    const auto rgba = [](const QColor& c) {
        return QStringLiteral("rgba(%1, %2, %3, %4)")
            .arg(c.red())
            .arg(c.green())
            .arg(c.blue())
            .arg(c.alpha());
    };
    // Index of the first segment on view, 0 with CAGED and 1 without. It gets the rounded left
    // corners and the left border; the last one on view is index 2 in both cases.
    const int primero = cagedOfrecido_ ? 0 : 1;
    for (int i = 0; i < 3; ++i) {
        // A hidden widget takes no room in a box layout, so without CAGED its stretch of 1 has no
        // effect and the other two share the width equally.
        fila->setStretch(i, cagedOfrecido_ ? partes[i] : 1);
        const QString r = QString::number(estilo::kRadioSegmentos);
        const QString esquinas =
            QStringLiteral("border-top-left-radius: %1px; border-bottom-left-radius: %1px;")
                .arg(i == primero ? r : QStringLiteral("0")) +
            QStringLiteral("border-top-right-radius: %1px; border-bottom-right-radius: %1px;")
                .arg(i == 2 ? r : QStringLiteral("0"));
        // Just the first visible segment draws a left border. The others have a width of 0 there,
        // so the edge between two neighbours is drawn once and not twice. The arg() call with four
        // texts replaces the markers in a single pass, so the inserted texts are not searched for
        // markers again.
        segmentos_[static_cast<std::size_t>(i)]->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; background: transparent; border: 1px solid %2; %3"
                           " border-left-width: %4px; padding: 0; }"
                           "QPushButton:checked { color: black; background: %2; }")
                .arg(rgba(estilo::kTituloSegmento), rgba(estilo::kSegmento), esquinas,
                     i == primero ? QStringLiteral("1") : QStringLiteral("0")));
    }
}

// ---------------------------------------------------------------------------------------------------
// Tonic, category, scale

void SeccionEscalasViewController::seleccionarNota(int tag) {
    // Tags are pitch indexes from 0 to 11 and are used directly as positions in arrayNotas_, so
    // anything else is ignored here.
    if (!vistaCargada() || tag < 0 || tag > 11)
        return;
    if (esTelefono())
        selectorNotasScroll_->destellarIndicadores();
    // In search mode a tap changes the tonic of the search and leaves tonicaSeleccionadaInt_
    // alone, so the scale chosen before is still there on leaving the mode. The search runs again
    // only if at least one note is marked with 1; otherwise just the buttons change.
    if (estadoConmutadorModoBusqueda_) {
        tonicaBusquedaInt_ = tag;
        if (std::count(notasBusqueda_.begin(), notasBusqueda_.end(), 1) > 0)
            buscarTiposDeEscalaParaNotasSeleccionadas(&notasBusqueda_);
        actualizarSelectorNotas();
        return;
    }
    seleccionarTonica(tag);
}

void SeccionEscalasViewController::seleccionarTonica(int nota) {
    // Stored first, because the calls below work with the new tonic. With the compatible filter
    // on, the list itself depends on the tonic and has to be filtered again; without it the
    // current scale is simply requested on the new tonic. If there is no scale either, the tonic
    // just waits for the next selection.
    tonicaSeleccionadaInt_ = nota;
    if (modoFiltroCompatibles_)
        mostrarEscalasCompatiblesConAcorde(nullptr, nota, false);
    else if (tipoEscalaSeleccionada_)
        procesar();
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
    // The buttons mark the new tonic also when the filter finds no scale on it.
    actualizarSelectorNotas();
}

void SeccionEscalasViewController::listarTipos(const std::vector<std::shared_ptr<Escalas>>& tipos,
                                               bool conCabeceras) {
    // A row number belongs to the list it was taken from, so it becomes invalid as soon as the
    // list changes. The current scale is not touched here: the caller decides whether to select a
    // row of the new list.
    filaTipoSeleccionada_ = -1;
    tablaTipos_.vaciar(conCabeceras);
    for (const auto& e : tipos)
        tablaTipos_.anadirAgrupando(static_cast<int>(e->entero("categoria").value_or(0)), e);
    tiposTableView_->recargarDatos();
}

// Lists the scales of a category and then, unless sinTipoEscalaPorDefecto is true, selects the
// first one, which starts a request. A caller that passes true has to choose a scale itself; until
// then the previous scale stays current although its row may be gone.
void SeccionEscalasViewController::seleccionarCategoriaEscala(int fila, bool sinTipoEscalaPorDefecto) {
    if (fila < 0 || fila >= static_cast<int>(arrayCategoriasEscalas_.size()))
        return;
    campoTextoBusqueda_->clear();
    const int id = arrayCategoriasEscalas_[static_cast<std::size_t>(fila)]->identificador();
    categoriaSeleccionadaId_ = id;
    filaCategoriaSeleccionada_ = fila;
    // Row 0 goes to the top; another (a taken-over result's category) is brought into view.
    categoriasTableView_->seleccionarFila(
        {0, fila}, false,
        fila == 0 ? ui::PosicionDesplazamiento::Arriba : ui::PosicionDesplazamiento::Ninguna);
    if (fila != 0)
        categoriasTableView_->desplazarAFila({0, fila}, ui::PosicionDesplazamiento::Ninguna, false);
    std::vector<std::shared_ptr<Escalas>> tipos;
    for (const auto& e : todasLasEscalas_)
        if (id <= 0 || e->entero("categoria").value_or(0) == id)
            tipos.push_back(e);
    listarTipos(tipos, !modoBasico_ && id <= 0);
    if (!sinTipoEscalaPorDefecto && !tablaTipos_.vacia())
        seleccionarTipoEscala(0);
}

void SeccionEscalasViewController::seleccionarTipoEscala(int fila) {
    const auto* f = tablaTipos_.fila(fila);
    if (!f)
        return;
    // A copy is kept because deletrear() modifies the scale it is given. The spelling for the
    // current tonic goes into this copy, while the object shared with todasLasEscalas_ is not the
    // one passed to it.
    tipoEscalaSeleccionada_ = f->tipo->copia();
    filaTipoSeleccionada_ = fila;
    // Row 0 goes to the top, its header with it; any other is brought whole into view.
    tiposTableView_->seleccionarFila(f->ruta, false, ui::PosicionDesplazamiento::Ninguna);
    if (fila == 0)
        tiposTableView_->setOffsetContenido(QPointF(0, 0), false);
    else
        tiposTableView_->desplazarAFila(f->ruta, ui::PosicionDesplazamiento::Ninguna, false);
    procesar();
}

// ---------------------------------------------------------------------------------------------------
// The tables' rows

int SeccionEscalasViewController::idCategoria(int fila) const {
    // fila must be an index of a loaded category, from 0 to the size of the list minus 1. This
    // method and nombreCategoria() index the list directly.
    return arrayCategoriasEscalas_[static_cast<std::size_t>(fila)]->identificador();
}

QString SeccionEscalasViewController::nombreCategoria(int fila) const {
    return QString::fromStdString(
        arrayCategoriasEscalas_[static_cast<std::size_t>(fila)]->nombreCategoriaEscala());
}

ui::CeldaTabla* SeccionEscalasViewController::celdaTipo(ui::TablaView& tabla, ui::RutaIndice ruta) {
    const auto& e = tablaTipos_.tipoEn(ruta);
    // The secciones:: prefix is needed: without it the lookup would stop at this member function,
    // which has the same name.
    auto* c = secciones::celdaTipo(tabla, QString::fromStdString(e->nombreEscala()));
    c->setProperty("identificador", static_cast<int>(e->entero("identificador").value_or(0)));
    return c;
}

void SeccionEscalasViewController::seleccionarTipoEscalaConTonica(const std::shared_ptr<Escalas>& escala,
                                                                  int tonica) {
    if (!vistaCargada() || !escala || tonica < 0 || tonica > 11)
        return;
    // The tonic goes in before any selection, because seleccionarTipoEscala() starts the request
    // with whatever tonic is stored at that moment.
    tonicaSeleccionadaInt_ = tonica;
    actualizarSelectorNotas();
    // By identifier: the scale becomes current even when its row is not listed.
    const int categoria = static_cast<int>(escala->entero("categoria").value_or(0));
    for (int i = 0; i < static_cast<int>(arrayCategoriasEscalas_.size()); ++i)
        if (arrayCategoriasEscalas_[static_cast<std::size_t>(i)]->identificador() == categoria) {
            // With true the category's first scale is not selected. Otherwise a full request for
            // that scale would run just before the one for the scale wanted.
            seleccionarCategoriaEscala(i, true);
            break;
        }
    const auto id = escala->entero("identificador");
    // The row is looked up in the list just filled, by identifier and not by pointer, since the
    // scale received may be a copy of the listed one.
    for (int i = 0; i < static_cast<int>(tablaTipos_.filas().size()); ++i) {
        const auto& t = tablaTipos_.filas()[static_cast<std::size_t>(i)].tipo;
        if (t && t->entero("identificador") == id) {
            seleccionarTipoEscala(i);
            return;
        }
    }
    // Reached when no listed row matches, for example when the scale's category is not loaded. The
    // scale becomes current with row -1, and the table is deselected so that it does not mark a
    // different scale.
    tipoEscalaSeleccionada_ = escala->copia();
    filaTipoSeleccionada_ = -1;
    tiposTableView_->deseleccionarFila(false);
    procesar();
}

std::vector<int> SeccionEscalasViewController::idsTiposListados() const {
    // Rows that hold no scale are skipped, so a position in the result need not equal a row number
    // of the table. A scale without an identifier is reported as 0.
    std::vector<int> v;
    for (const auto& f : tablaTipos_.filas())
        if (f.tipo)
            v.push_back(static_cast<int>(f.tipo->entero("identificador").value_or(0)));
    return v;
}

void SeccionEscalasViewController::buscarEscala(const QString& t) {
    if (!vistaCargada())
        return;
    // Emptying the field ends the search and returns to the first category with its first scale.
    if (t.isEmpty()) {
        seleccionarCategoriaEscala(0);
        return;
    }
    // A filter over the loaded names: the typed text is only ever compared, never run.
    const QString buscado = plegar(t);
    std::vector<std::shared_ptr<Escalas>> tipos;
    // The search covers the scales of every category and matches anywhere in the name, so "dor"
    // also finds a name that has it in the middle. Both sides go through plegar(), since folding
    // one alone would miss accented names.
    for (const auto& e : todasLasEscalas_)
        if (plegar(QString::fromStdString(e->nombreEscala())).contains(buscado))
            tipos.push_back(e);
    listarTipos(tipos, false);
    // With no match the types table stays empty, but the scale chosen before remains current and
    // on view.
    if (!tablaTipos_.vacia())
        seleccionarTipoEscala(0);
    // The results can come from several categories, so none is marked. The -1 also keeps
    // restaurarDesplazamientoTablas() from selecting the old category again after a rotation.
    filaCategoriaSeleccionada_ = -1;
    categoriasTableView_->deseleccionarFila(true);
}

// ---------------------------------------------------------------------------------------------------
// The request road

void SeccionEscalasViewController::procesar() {
    // The common gate for requests. The code behind it dereferences both the scale and the note
    // object of the tonic, so a request lacking either is dropped without a message.
    if (!vistaCargada() || !tipoEscalaSeleccionada_ ||
        !arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)])
        return;
    procesarPatron();
}

// Spells the current scale, derives its notes from the intervals and the tonic, and generates the
// positions from those notes. The reference returned points into posiciones_, so its contents
// change with the next call; a caller that needs the pattern for longer must copy it.
const PatronCuerdasTrastes& SeccionEscalasViewController::calcularPatron() {
    const int t = tonicaSeleccionadaInt_;
    deletrear(*tipoEscalaSeleccionada_, t);
    notasEscala_ = NotasEscala::desdeIntervalos(tipoEscalaSeleccionada_->arrayIntervalosEnTipoDeEscala(), t);
    // Depends on the notes computed just above and on the pattern mode, which is why a change of
    // mode needs a whole new request. The cell sizes read both notasEscala_ and posiciones_, so
    // they are updated after this.
    posiciones_ = generarPosicionesEscalas(mastilPatrones<Mastil>(), notasEscala_, t, modoNotasPorCuerda_);
    // A phone's boxes take one strip or two by the positions' strips.
    if (esTelefono())
        actualizarTamanoCeldas();
    return posiciones_.completo;
}

std::pair<QString, QString> SeccionEscalasViewController::nombrePeticion() const {
    // Expects a current scale and a loaded note for the tonic, which procesar() has already
    // checked.
    return {
        QString::fromStdString(tipoEscalaSeleccionada_->nombreEscala()),
        QString::fromStdString(arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)]->nombreNota())};
}

void SeccionEscalasViewController::actualizarSelectorNotas() {
    // In search mode the buttons follow the search tonic; with none, all take the neutral colour.
    estilizarBotonesNota(estadoConmutadorModoBusqueda_ ? tonicaBusquedaInt_ : tonicaSeleccionadaInt_, true);
}

void SeccionEscalasViewController::actualizarPentagrama() {
    // redeletrear() calls this even when no scale is current, for example after a filter that
    // found none.
    if (!tipoEscalaSeleccionada_)
        return;
    pentagramaView_->initPentagrama(tipoEscalaSeleccionada_,
                                    arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)],
                                    arrayNotas_, seleccionSostenidoOBemol_ ? 1 : 0, modoBasico_ ? 1 : 0);
}

void SeccionEscalasViewController::actualizarContenidoMastilDudavura(bool despuesRotacion, bool conAnimacion,
                                                                     bool forzarNoDesplazamiento) {
    if (!vistaCargada())
        return;
    if (!estadoConmutadorModoBusqueda_) {
        // No scale left for the tonic (a compatible filter): nothing shown is chosen any more, and
        // the neck, which shows its last scale again on a change of mode, must not bring it back.
        if (!tipoEscalaSeleccionada_) {
            mastilDudavura_->ocultarContenidoMastil();
            return;
        }
        // No whole pattern has been stored yet, so the neck is left as it is.
        if (!completoCompartido_)
            return;
        mastilDudavura_->mostrarPosicionEscala(completoCompartido_, seleccionGrid_.seleccionada(),
                                               mostrarDedosNotasOIntervalos_, tipoEscalaSeleccionada_,
                                               nombresNotas_, tonicaSeleccionadaInt_, conAnimacion,
                                               despuesRotacion, forzarNoDesplazamiento);
        if (!forzarNoDesplazamiento)
            mostrarPosicionEntera(seleccionGrid_.seleccionada().get(), conAnimacion);
        return;
    }
    // A result can be drawn only with at least one note marked and a result row selected. The row
    // test also protects the index used just below, as -1 means that no row is selected.
    if (std::count(notasBusqueda_.begin(), notasBusqueda_.end(), 1) == 0 || filaBusquedaSeleccionada_ < 0) {
        mastilDudavura_->ocultarContenidoMastil();
        return;
    }
    const auto& r = resultadoBusqueda_.resultados[static_cast<std::size_t>(filaBusquedaSeleccionada_)];
    const auto e = escalaResultadoDeletreada(filaBusquedaSeleccionada_);
    // The result brings its own tonic, so neither tonicaSeleccionadaInt_ nor notasEscala_ is used
    // here; the scale chosen outside the search keeps its state.
    const auto notas = NotasEscala::desdeIntervalos(e->arrayIntervalosEnTipoDeEscala(), r.tonica);
    const Mastil m = mastilPatrones<Mastil>();
    // The whole scale of the result under the notes tapped.
    auto completo = std::make_shared<PatronCuerdasTrastes>(PatronCuerdasTrastes::vacio());
    // Visits each string from the open note, fret 0, up to and including kUltimoTraste, and sets
    // the places whose note belongs to the scale. The pattern starts empty, so places outside the
    // scale stay unset.
    for (int s = 0; s < m.numeroCuerdas; ++s)
        for (int f = 0; f <= Mastil::kUltimoTraste; ++f)
            if (const int nota = m.notaEn(s, f); notas.contiene(nota))
                completo->fijar(s, f, nota);
    const auto tocadas = tocadasEnMastil(m);
    // In search mode the animation and no-scroll arguments are fixed to true, whatever the caller
    // passed. Just despuesRotacion is handed on.
    mastilDudavura_->mostrarPosicionEscala(completo, tocadas, mostrarDedosNotasOIntervalos_, e, nombresNotas_,
                                           r.tonica, true, despuesRotacion, true);
}

void SeccionEscalasViewController::refrescarMastil(bool despuesRotacion, bool animado,
                                                   bool forzarNoDesplazamiento) {
    actualizarContenidoMastilDudavura(despuesRotacion, animado, forzarNoDesplazamiento);
}

void SeccionEscalasViewController::deletrear(Escalas& escala, int tonica) const {
    // The range is tested before the array is read, so a tonic of -1 is harmless. With a tonic out
    // of range or a note not loaded, the scale keeps the spelling it had.
    if (tonica >= 0 && tonica < 12 && arrayNotas_[static_cast<std::size_t>(tonica)])
        escala.obtenerNotasEscala(*arrayNotas_[static_cast<std::size_t>(tonica)], arrayNotas_,
                                  seleccionSostenidoOBemol_ ? 1 : 0, mostrarSimbolosDobles_);
}

void SeccionEscalasViewController::deletrearTipoEnVista() {
    // Home writes the double-sign setting without always passing it on: a stored value that changed
    // since it was last read is taken now.
    const bool guardados = preferencias().boolParaClave(QString::fromLatin1(cl::configMostrarSimbolosDobles));
    // The stored value is compared with the one last read, not with the one in use. If the store
    // went from false to true while false is in use, the flag changes and everything is spelled
    // again. If true was already in use, the new reading is just noted and the scale is spelled as
    // usual.
    if (vistaCargada() && guardados != simbolosDoblesGuardados_) {
        simbolosDoblesGuardados_ = guardados;
        if (guardados != mostrarSimbolosDobles_) {
            mostrarSimbolosDobles_ = guardados;
            redeletrear();
            return;
        }
    }
    if (tipoEscalaSeleccionada_)
        deletrear(*tipoEscalaSeleccionada_, tonicaSeleccionadaInt_);
}

// ---------------------------------------------------------------------------------------------------
// Grid and playback

void SeccionEscalasViewController::actualizarTamanoCeldas() {
    const auto& m = disposicion_.metricas;
    // The tallest box needed by any position. One size serves the whole grid, so needed heights of
    // 40, 62 and 55 give 62. It stays 0 on a tablet or without a scale.
    double mayor = 0;
    if (esTelefono() && tipoEscalaSeleccionada_) {
        const auto tonica = arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)];
        // The sizes are computed twice on a phone. The height a box needs depends on its width, so
        // this first call gets the width, and the final call below receives the greatest height
        // found with it.
        const double ancho = calcularTamanoCeldasEscala(true, m.Gw, m.Gh, m.dv, notasEscala_.numeroNotas(),
                                                        numeroCuerdasDudavura_)
                                 .ancho;
        for (const auto& p : posiciones_.posiciones)
            mayor = std::max(
                mayor, vistas::TabEscalaView::altoNecesario(
                           tipoEscalaSeleccionada_, tonica, contexto_.guitarra, mostrarDedosNotasOIntervalos_,
                           std::make_shared<const PatronCuerdasTrastes>(p), ancho));
    }
    celdas_ = calcularTamanoCeldasEscala(esTelefono(), m.Gw, m.Gh, m.dv, notasEscala_.numeroNotas(),
                                         numeroCuerdasDudavura_, mayor);
}

void SeccionEscalasViewController::etiquetasCambiadas() {
    // Comes before the base call because the label mode is an input of altoNecesario(): the boxes
    // can need another height once the labels change.
    actualizarTamanoCeldas();
    PantallaPatrones::etiquetasCambiadas();
}

QWidget* SeccionEscalasViewController::cajaPosicion(std::shared_ptr<const PatronCuerdasTrastes> patron) {
    // Created without a parent, so the caller takes charge of the widget. The width comes from
    // celdas_, which must already match the current positions.
    auto* tab = new vistas::TabEscalaView;
    tab->initTabEscala(tipoEscalaSeleccionada_, arrayNotas_[static_cast<std::size_t>(tonicaSeleccionadaInt_)],
                       arrayNotas_, seleccionSostenidoOBemol_ ? 1 : 0, contexto_.guitarra,
                       mostrarDedosNotasOIntervalos_, std::move(patron), celdas_.ancho);
    return tab;
}

void SeccionEscalasViewController::seleccionarPosicionEscalaEnGrid(int k) {
    seleccionarPatron(k);
}

void SeccionEscalasViewController::mostrarPosicionInicial() {
    // A scale can yield no positions, and then there is no item to select. The neck is still
    // refreshed and the play button hidden.
    if (posiciones_.posiciones.empty()) {
        // The fretboard shows the scale now named, never the previous request's content.
        botonMastilPlay_->hide();
        actualizarContenidoMastilDudavura(false, false, false);
        return;
    }
    const int item = itemTonicaPreseleccionada(posiciones_.posiciones, tonicaSeleccionadaInt_);
    if (item == 0) {
        seleccionarPosicionEscalaEnGrid(0);
        return;
    }
    // The selection comes first because the neck is drawn from seleccionGrid_.seleccionada(). An
    // item other than 0 may lie further down the grid, so it is also scrolled to the top; item 0
    // needs no such step.
    seleccionarPosicionEscalaEnGrid(item);
    actualizarContenidoMastilDudavura(false, true, false);
    seleccionGrid_.desplazarArriba(item);
}

// ---------------------------------------------------------------------------------------------------
// Display toggles

void SeccionEscalasViewController::seleccionarSostenidoOBemol() {
    if (!vistaCargada())
        return;
    seleccionSostenidoOBemol_ = !seleccionSostenidoOBemol_;
    actualizarBotonSostenidoBemol();
    redeletrear();
}

void SeccionEscalasViewController::redeletrear() {
    // Accidentals change the names of the notes and not the notes themselves, so posiciones_ is
    // kept and no request is made. The spelling has to come first, because the staff and the grid
    // boxes are given this same scale object.
    if (tipoEscalaSeleccionada_)
        deletrear(*tipoEscalaSeleccionada_, tonicaSeleccionadaInt_);
    actualizarSelectorNotas();
    actualizarPentagrama();
    // Before the grid is reloaded: new names can change the height needed, and cajaPosicion()
    // takes its width from these sizes.
    actualizarTamanoCeldas();
    seleccionGrid_.recargarConservando();
    // The results on view name their notes the same way.
    if (estadoConmutadorModoBusqueda_ && !resultadoBusqueda_.resultados.empty()) {
        recargarTablaBusqueda();
        // Marks the same result again once the table has been reloaded, since redrawing the names
        // does not change the choice.
        busquedaTableView_->seleccionarFila({0, filaBusquedaSeleccionada_}, false,
                                            ui::PosicionDesplazamiento::Ninguna);
    }
    actualizarContenidoMastilDudavura(false, true, true);
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
    // The chord the filter came from is named with the signs now chosen.
    if (modoFiltroCompatibles_)
        actualizarPanelFiltro();
}

void SeccionEscalasViewController::conmutarModoPatronesEscala(ModoPatron modo) {
    if (!vistaCargada())
        return;
    // CAGED shapes only where the tuning offers them.
    if (modo == ModoPatron::CAGED && !cagedOfrecido_)
        modo = ModoPatron::Adaptativo;
    modoNotasPorCuerda_ = modo;
    // Needed although a click has already checked a segment: when CAGED was replaced by the
    // adaptive mode, the check has to move to the segment really in use.
    segmentos_[static_cast<std::size_t>(static_cast<int>(modo) - 1)]->setChecked(true);
    auto& p = preferencias();
    // Stores the mode in use after the replacement above, not the one asked for. This differs from
    // a load, where a mode replaced for the tuning is not written.
    p.escribirEntero(QString::fromLatin1(cl::configModoNotasPorCuerda), static_cast<int>(modo));
    p.sincronizar();
    procesar();
}

void SeccionEscalasViewController::conmutadorVisibilidadElementosModoBasico() {
    // The name search is hidden in basic mode; the base class handles the elements common to the
    // pattern screens.
    campoTextoBusqueda_->setVisible(!modoBasico_);
    PantallaPatrones::conmutadorVisibilidadElementosModoBasico();
}

// ---------------------------------------------------------------------------------------------------
// Layout and rotation

void SeccionEscalasViewController::ajustarInterfaz(int orientacion) {
    EntradaDisposicionEscalas e;
    leerEntradaPatrones(e, orientacion);
    e.filtroCompatibles = modoFiltroCompatibles_;
    e.factor = factorTamanoSeccion();
    // The order is fixed: actualizarTamanoCeldas() reads the metrics computed here, and
    // aplicarDisposicion() then places the widgets from the same result.
    disposicion_ = calcularDisposicionEscalas(e);
    actualizarTamanoCeldas();
    aplicarDisposicion();
    // Its layers sit inside the frame just given.
    if (!e.telefono)
        ajustarBotonConfiguracion();
}

void SeccionEscalasViewController::aplicarDisposicion() {
    const DisposicionEscalas& d = disposicion_;
    aplicarMarcosPatrones(d, d.metricas);
    aplicarMarco(campoTextoBusqueda_, d.campoTextoBusqueda);
    // The filter panel is moved only when the layout gives it a place; otherwise it keeps the
    // frame it had.
    if (d.panelFiltroColocado)
        aplicarMarco(panelFiltro_, d.panelFiltro);
    // A banner lays its texts out for the size it has when they are set.
    if (panelFiltro_->isVisibleTo(this))
        actualizarPanelFiltro();
    if (panelFiltroBusqueda_->isVisibleTo(this))
        actualizarPanelFiltroBusqueda();
    aplicarMarco(notasPorCuerdaSegementedControl_, d.notasPorCuerda);
    terminarMarcosPatrones(d, botonSeccionArpegios_, {panelFiltro_, panelFiltroBusqueda_});
    // Last, because it compares the rectangles of two widgets and needs their new frames, not
    // those from before the layout.
    cubrirControlPatronConBusqueda();
}

void SeccionEscalasViewController::alConmutarBusqueda(bool activa) {
    // The base call goes first so that the check below sees the search overlay in its new state.
    PantallaPatrones::alConmutarBusqueda(activa);
    cubrirControlPatronConBusqueda();
}

void SeccionEscalasViewController::cubrirControlPatronConBusqueda() {
    const QWidget* fondo = superposicionBusqueda_.fondo();
    // The control is hidden as soon as the overlay touches it, even in part, and shown again when
    // the overlay is missing, hidden or elsewhere. isVisibleTo(this) is used because isVisible()
    // would be false while the screen itself is not shown. Comparing the two geometries makes
    // sense only while both widgets share the same parent.
    const bool cubierto = fondo && fondo->isVisibleTo(this) &&
                          fondo->geometry().intersects(notasPorCuerdaSegementedControl_->geometry());
    notasPorCuerdaSegementedControl_->setVisible(!cubierto);
}

void SeccionEscalasViewController::restaurarTrasRotacion() {
    // The shared restoration runs first; the banners, the table offsets and the grid's minimum
    // scroll are then adjusted on top of it.
    restaurarPatronesTrasRotacion();
    if (esTelefono())
        mostrarTonicaEnVista(selectorNotasScroll_, tonicaSeleccionadaInt_, true);
    if (modoFiltroCompatibles_)
        actualizarPanelFiltro();
    if (modoFiltroBusqueda_)
        actualizarPanelFiltroBusqueda();
    restaurarDesplazamientoTablas();
    ajustarScrollMinimoGrid();
}

void SeccionEscalasViewController::restaurarDesplazamientoTablas() {
    // A first row goes to the top (its header with it, in the types table); any other to the middle.
    const auto traer = [](ui::TablaView* t, ui::RutaIndice r) {
        // Rows remembered earlier may be -1 or may no longer exist in the table, and both cases
        // are skipped without scrolling.
        if (r.seccion < 0 || r.seccion >= t->numeroSecciones() || r.fila < 0 ||
            r.fila >= t->numeroFilas(r.seccion))
            return;
        t->seleccionarFila(r, false, ui::PosicionDesplazamiento::Ninguna);
        if (r.fila == 0)
            t->desplazarASeccion(r.seccion, false);
        else
            t->desplazarAFila(r, ui::PosicionDesplazamiento::Centro, false);
    };
    if (filaCategoriaSeleccionada_ >= 0)
        traer(categoriasTableView_, {0, filaCategoriaSeleccionada_});
    // fila() gives null for the -1 that stands for no listed row, so the types table then keeps
    // its position.
    if (const auto* f = tablaTipos_.fila(filaTipoSeleccionada_))
        traer(tiposTableView_, f->ruta);
    if (!resultadoBusqueda_.resultados.empty())
        traer(busquedaTableView_, {0, filaBusquedaSeleccionada_});
}

void SeccionEscalasViewController::ajustarScrollMinimoGrid() {
    // With no positions there is nothing below the whole-scale item to show.
    const double alto = celdas_.alto;
    // Keeps the grid scrolled down by at least one cell height. With a height of 120, an offset of
    // 30 is moved to 120, while one of 300 stays as it is.
    if (!posiciones_.posiciones.empty() && gridPosiscionesView_->offsetContenido().y() < alto)
        gridPosiscionesView_->setOffsetContenido(QPointF(0, alto), false);
}

QWidget* SeccionEscalasViewController::vistaPentagrama() const {
    return pentagramaView_;
}

}  // namespace escalas::pantalla
