/*
 * Runs the tuning editor screen, tying an editable copy of a tuning to a name field, a
 * string-count switch, a note strip and a neck that can sound. Loading builds the widgets once,
 * creates the edit and its instrument, lays everything out and selects a string. Note and count
 * changes go into the edit first, then as a fresh preview to the instrument and the neck. Strip
 * moves return through one page-changed handler, where a flag tells the code's own moves from the
 * user's. A failed save or delete keeps the screen open; otherwise a callback gets the result
 * before closing.
 */
#include "afinador/pantalla/EdicionAfinacionViewController.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "afinador/pantalla/EstiloEdicionAfinacion.h"
#include "afinador/pantalla/NombreAfinacion.h"
#include "modelo/Afinaciones.h"
#include "modelo/Notas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/PaginadorView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonVolverView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"

namespace afinador::pantalla {

namespace es = estiloEdicion;

namespace {

// Without autofill a plain child widget would not paint its palette's Window colour at all.
void pintarFondo(QWidget* w, const QColor& c) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// Labels draw with WindowText and input widgets with Text, so both roles are set and one helper
// serves either kind.
void colorTexto(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

QFont fuente(const char* nombre, double tamano) {
    return ui::Fuentes::fuente(QString::fromUtf8(nombre), tamano);
}

// A title too wide for its button is set smaller, down to a floor, rather than cut off.
QFont fuenteQueCabe(const char* nombre, double tamano, const QString& texto, double ancho) {
    // Sizes are tried one step at a time from the largest, and the first that fits is taken. The
    // floor is returned without being measured, so a very long title can still be wider than
    // `ancho`.
    for (double t = tamano; t > es::kTamanoBotonMinimo; --t) {
        const QFont f = fuente(nombre, t);
        if (QFontMetricsF(f).horizontalAdvance(texto) <= ancho)
            return f;
    }
    return fuente(nombre, es::kTamanoBotonMinimo);
}

// The note strip's rounded, bordered ground, drawn under the strip itself.
class FondoSelector final : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A pen is centred on its path: inset by half its width, the border stays whole inside the
        // widget. A border 2 wide moves in by 1.
        const double m = es::kBordeSelectorAncho / 2;
        p.setPen(QPen(es::kBordeSelector, es::kBordeSelectorAncho));
        p.setBrush(es::kFondoSelector);
        p.drawRoundedRect(QRectF(rect()).adjusted(m, m, -m, -m), es::kRadioSelector, es::kRadioSelector);
    }
};

}  // namespace

EdicionAfinacionViewController::EdicionAfinacionViewController(secciones::ContextoSeccion contexto,
                                                               guitarra::OpcionesDudavura opcionesGuitarra,
                                                               QWidget* parent)
    : ui::ViewController(parent),
      contexto_(std::move(contexto)),
      opcionesGuitarra_(std::move(opcionesGuitarra)),
      ahora_([] { return QDateTime::currentDateTime(); }),
      aleatorio_([] { return QRandomGenerator::global()->generate(); }) {
    // ahora_ and aleatorio_ are kept as functions and called at each save attempt, so a new
    // tuning's id carries the moment of saving and not that of opening the screen.
    setObjectName(QStringLiteral("EdicionAfinacion"));
    // Options that name no store take the section's one, so the instrument and the editor work on
    // the same data.
    if (!opcionesGuitarra_.contexto)
        opcionesGuitarra_.contexto = contexto_.contexto;
}

EdicionAfinacionViewController::~EdicionAfinacionViewController() {
    // The instrument is made in viewDidLoad(), so a screen destroyed before it loaded has none to
    // silence.
    if (guitarra_)
        guitarra_->pararSonidosEnProgreso();
}

QString EdicionAfinacionViewController::texto(const char* clave) const {
    // Several keys carry accents or signs, such as "Atrás" and "¿Desea continuar?", so they are
    // read as UTF-8.
    return idiomas::BundleLocalization::sharedInstance().texto(QString::fromUtf8(clave));
}

std::shared_ptr<modelo::Afinaciones> EdicionAfinacionViewController::afinacionEnEdicion() const {
    // Null before the first load, and also for a new tuning that has not been saved.
    return edicion_ ? edicion_->afinacionEnEdicion() : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Widgets, made once; a repeated load only sets their texts again.

void EdicionAfinacionViewController::construir() {
    if (construida_)
        return;
    construida_ = true;
    pintarFondo(this, es::kFondo);

    // Siblings stack in the order they are made, so the ground comes first and the bar, scroll
    // area and buttons lie above it.
    fondo_ = new vistas::FondoView(this);
    fondo_->setObjectName(QStringLiteral("fondo"));
    fondoArribaView_ = new QWidget(this);
    fondoArribaView_->setObjectName(QStringLiteral("fondoArribaView"));
    pintarFondo(fondoArribaView_, es::kBarraArriba);

    scrollContenedor_ = new QScrollArea(this);
    scrollContenedor_->setObjectName(QStringLiteral("scrollContenedor"));
    scrollContenedor_->setFrameShape(QFrame::NoFrame);
    scrollContenedor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // ajustarInterfaz() sizes the content itself; a resizable widget would be fitted to the
    // viewport by the scroll area instead.
    scrollContenedor_->setWidgetResizable(false);
    pintarFondo(scrollContenedor_->viewport(), es::kFondo);
    // Made without a parent because setWidget() hands it over to the scroll area, which then owns
    // it.
    contenido_ = new QWidget;
    contenido_->setObjectName(QStringLiteral("contenidoScroll"));
    pintarFondo(contenido_, es::kFondo);
    scrollContenedor_->setWidget(contenido_);

    botonVolver_ = new vistas::BotonVolverView(this);
    botonVolver_->setObjectName(QStringLiteral("botonVolver"));
    botonGuardar_ = new vistas::BotonConPanDelegate(this);
    botonGuardar_->setObjectName(QStringLiteral("botonGuardar"));
    botonBorrar_ = new vistas::BotonConPanDelegate(this);
    botonBorrar_->setObjectName(QStringLiteral("botonBorrar"));
    connect(botonVolver_, &QAbstractButton::clicked, this, [this] { volverAConfiguracion(); });
    connect(botonGuardar_, &QAbstractButton::clicked, this, [this] { guardarAfinacion(); });
    connect(botonBorrar_, &QAbstractButton::clicked, this, [this] { borrarAfinacion(); });

    nombreAfinacionLabel_ = new QLabel(contenido_);
    nombreAfinacionLabel_->setObjectName(QStringLiteral("nombreAfinacionLabel"));
    nombreAfinacionLabel_->setTextFormat(Qt::PlainText);
    campoTextoNombreAfinacion_ = new QLineEdit(contenido_);
    campoTextoNombreAfinacion_->setObjectName(QStringLiteral("campoTextoNombreAfinacion"));
    campoTextoNombreAfinacion_->setClearButtonEnabled(true);
    // Return only puts the keyboard away.
    connect(campoTextoNombreAfinacion_, &QLineEdit::returnPressed, campoTextoNombreAfinacion_,
            [this] { campoTextoNombreAfinacion_->clearFocus(); });
    // textChanged also fires for setText(), so the name put in by the first load is cleaned in the
    // same way as typed text.
    connect(campoTextoNombreAfinacion_, &QLineEdit::textChanged, this, [this] { limpiarNombre(); });

    controlSegmentadoNumeroCuerdas_ = new QWidget(contenido_);
    controlSegmentadoNumeroCuerdas_->setObjectName(QStringLiteral("controlSegmentadoNumeroCuerdas"));
    grupoSegmentos_ = new QButtonGroup(this);
    grupoSegmentos_->setExclusive(true);
    // The button ids are the segment numbers: 0 stands for six strings and 1 for seven, as
    // seleccionarNumeroCuerdas() expects.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(controlSegmentadoNumeroCuerdas_);
        b->setObjectName(QStringLiteral("controlSegmentadoNumeroCuerdas_%1").arg(i));
        b->setCheckable(true);
        // A tap on a segment leaves the keyboard focus where it was, for instance in the name
        // field.
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        grupoSegmentos_->addButton(b, i);
        segmentos_[static_cast<std::size_t>(i)] = b;
    }
    connect(grupoSegmentos_, &QButtonGroup::idClicked, this, [this](int i) { seleccionarNumeroCuerdas(i); });

    // Made before the strip so that it lies beneath it. No member keeps it: ajustarInterfaz()
    // finds it again by its object name, so the two strings must stay equal.
    auto* fondoSelector = new FondoSelector(contenido_);
    fondoSelector->setObjectName(QStringLiteral("fondoSelectorNotas"));
    selector_ = new ui::PaginadorView(contenido_);
    selector_->setObjectName(QStringLiteral("selectorNotas"));
    selector_->setCentrarPaginas(true);
    selector_->setNumeroPaginas(EdicionAfinacion::kElementosSelector);
    for (int i = 0; i < EdicionAfinacion::kElementosSelector; ++i) {
        auto* l = new QLabel(selector_->vistaContenido());
        l->setObjectName(QStringLiteral("elementoSelector%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        // The labels cover the strip's content; presses have to pass through them for the strip to
        // notice taps and drags.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        elementos_.push_back(l);
    }
    connect(selector_, &ui::PaginadorView::paginaCambiada, this,
            [this](int i) { elegirElementoSelector(i); });
    // A tap sets no note by itself. It starts an animated move, and the choice is made when
    // paginaCambiada reports the new page.
    connect(selector_, &ui::PaginadorView::paginaPulsada, this,
            [this](int i) { selector_->irAPagina(i, true); });

    mastil_ = new vistas::MastilDudavuraView(contenido_);
    mastil_->setObjectName(QStringLiteral("mastilDudavura"));
    mastil_->setBackgroundBrush(Qt::white);
    fondo_->setPanDelegate(mastil_);
    fondo_->setModoPanDelegate(1);

    // A child of the screen and not of the scrolled content, so it keeps its place while the
    // controls scroll. Word wrap below lets ajustarAltoMensaje() gain height at a fixed width.
    mensaje_ = new QLabel(this);
    mensaje_->setObjectName(QStringLiteral("mensajeEdicion"));
    mensaje_->setTextFormat(Qt::PlainText);
    mensaje_->setAlignment(Qt::AlignCenter);
    mensaje_->setWordWrap(true);
    mensaje_->setMargin(6);
    pintarFondo(mensaje_, es::kFondoMensaje);
    colorTexto(mensaje_, es::kTextoMensaje);
    mensaje_->hide();

    // The delete confirmation: a question over a veil, answered by one of its two buttons.
    alertaBorrado_ = new QWidget(this);
    alertaBorrado_->setObjectName(QStringLiteral("alertaBorrado"));
    pintarFondo(alertaBorrado_, es::kVeloAlerta);
    auto* caja = new QFrame(alertaBorrado_);
    caja->setObjectName(QStringLiteral("cajaAlerta"));
    caja->setFixedWidth(static_cast<int>(es::kAnchoAlerta));
    // QLabel is itself a QFrame, so the rule names the box; a bare QFrame selector would give the
    // labels inside the same ground and corners.
    caja->setStyleSheet(QStringLiteral("QFrame#cajaAlerta { background: %1; border-radius: %2px; }")
                            .arg(es::kFondoAlerta.name())
                            .arg(es::kRadioAlerta));
    auto* capaCaja = new QVBoxLayout(caja);
    capaCaja->setContentsMargins(16, 18, 16, 8);
    capaCaja->setSpacing(6);
    tituloAlerta_ = new QLabel(caja);
    tituloAlerta_->setObjectName(QStringLiteral("tituloAlerta"));
    textoAlerta_ = new QLabel(caja);
    textoAlerta_->setObjectName(QStringLiteral("mensajeAlerta"));
    for (QLabel* l : {tituloAlerta_, textoAlerta_}) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        colorTexto(l, es::kTextoAlerta);
        capaCaja->addWidget(l);
    }
    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(0, 10, 0, 0);
    botonCancelarBorrado_ = new QPushButton(caja);
    botonCancelarBorrado_->setObjectName(QStringLiteral("botonCancelarBorrado"));
    botonConfirmarBorrado_ = new QPushButton(caja);
    botonConfirmarBorrado_->setObjectName(QStringLiteral("botonConfirmarBorrado"));
    for (QPushButton* b : {botonCancelarBorrado_, botonConfirmarBorrado_}) {
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumHeight(36);
        b->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; background: transparent; }")
                             .arg(es::kBotonAlerta.name()));
        fila->addWidget(b);
    }
    capaCaja->addLayout(fila);
    // Equal stretches above and below keep the box in the middle, so resizing the veil is enough
    // to centre the question again.
    auto* capaVelo = new QVBoxLayout(alertaBorrado_);
    capaVelo->addStretch();
    capaVelo->addWidget(caja, 0, Qt::AlignHCenter);
    capaVelo->addStretch();
    connect(botonCancelarBorrado_, &QPushButton::clicked, this, [this] { cancelarBorrado(); });
    connect(botonConfirmarBorrado_, &QPushButton::clicked, this, [this] { procederConBorrado(); });
    alertaBorrado_->hide();
}

// Sets texts and fonts again at each load but leaves the name field's content alone, since that
// may hold typing not yet saved.
void EdicionAfinacionViewController::estilizar() {
    const QFont boton = fuente(es::kFuenteNormal, es::kTamanoBoton);
    botonVolver_->setTitulo(QStringLiteral("<"), fuente(es::kFuenteFlecha, es::kTamanoFlecha),
                            QStringLiteral(" ") + texto("Atrás"), boton, es::kSubidaTextoVolver);
    botonGuardar_->setText(texto("Guardar"));
    // Full size at first. ajustarInterfaz() measures the title against the button and may choose a
    // smaller font, so it has to run after this.
    botonGuardar_->setFont(boton);
    botonBorrar_->setText(texto("Borrar"));
    botonBorrar_->setFont(boton);

    nombreAfinacionLabel_->setText(texto("Nombre de afinación"));
    nombreAfinacionLabel_->setFont(fuente(es::kFuenteLigera, es::kTamanoEtiqueta));
    colorTexto(nombreAfinacionLabel_, Qt::white);

    campoTextoNombreAfinacion_->setFont(fuente(es::kFuenteLigera, es::kTamanoCampo));
    campoTextoNombreAfinacion_->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: none; border-radius: 5px;"
                       " padding: 0 6px; }")
            .arg(es::kFondoCampo.name(), es::kTextoCampo.name()));

    const QStringList titulos{texto("6 cuerdas"), texto("7 cuerdas")};
    for (int i = 0; i < 2; ++i) {
        QToolButton* b = segmentos_[static_cast<std::size_t>(i)];
        b->setText(titulos[i]);
        b->setFont(fuente(es::kFuenteLigera, es::kTamanoSegmento));
        // %2 rounds the left corners and %3 the right ones. Segment 0 gets the radius on the left
        // and 0 on the right, segment 1 the reverse, so the pair reads as one rounded bar.
        b->setStyleSheet(
            QStringLiteral("QToolButton { color: white; background: transparent; border: 1px solid %1;"
                           " border-top-left-radius: %2px; border-bottom-left-radius: %2px;"
                           " border-top-right-radius: %3px; border-bottom-right-radius: %3px; }"
                           " QToolButton:checked { background: %1; }")
                .arg(es::kTinte.name())
                .arg(i == 0 ? es::kRadioSegmento : 0)
                .arg(i == 1 ? es::kRadioSegmento : 0));
    }

    mensaje_->setFont(fuente(es::kFuenteMedia, es::kTamanoMensaje));
    tituloAlerta_->setFont(fuente(es::kFuenteMedia, es::kTamanoTituloAlerta));
    textoAlerta_->setFont(fuente(es::kFuenteNormal, es::kTamanoTextoAlerta));
    tituloAlerta_->setText(texto("Borrar afinación"));
    textoAlerta_->setText(texto("¿Desea continuar?"));
    botonCancelarBorrado_->setText(texto("Cancelar"));
    botonCancelarBorrado_->setFont(fuente(es::kFuenteNormal, es::kTamanoTituloAlerta));
    botonConfirmarBorrado_->setText(texto("Borrar"));
    botonConfirmarBorrado_->setFont(fuente(es::kFuenteMedia, es::kTamanoTituloAlerta));
}

// The strip's 84 labels: note names by the chosen note naming, then the octave.
void EdicionAfinacionViewController::construirEtiquetas() {
    // Every black key as a sharp, in the sign the notes themselves are written with: the strip
    // reads as one spelling, and a note picked there reads the same on the neck.
    const std::string sostenido(EdicionAfinacion::kSostenido);
    std::array<std::string, 12> nombres;
    // Without a naming setting the letters C to B are used, the same as for value 1.
    const int idiomaNotas = contexto_.idiomaNotas ? contexto_.idiomaNotas() : 1;
    if (idiomaNotas == 1) {
        nombres = {"C", "C" + sostenido, "D", "D" + sostenido, "E", "F", "F" + sostenido,
                   "G", "G" + sostenido, "A", "A" + sostenido, "B"};
    } else {
        // The seven natural names are looked up in the string table and the sharp is appended
        // afterwards, so no translation has to spell a black key.
        const auto n = [this](const char* clave) { return texto(clave).toStdString(); };
        nombres = {n("Do"),
                   n("Do") + sostenido,
                   n("Re"),
                   n("Re") + sostenido,
                   n("Mi"),
                   n("Fa"),
                   n("Fa") + sostenido,
                   n("Sol"),
                   n("Sol") + sostenido,
                   n("La"),
                   n("La") + sostenido,
                   n("Si")};
    }
    etiquetas_.clear();
    for (const std::string& e : EdicionAfinacion::etiquetasSelector(nombres))
        etiquetas_.push_back(QString::fromStdString(e));

    // Every item as wide as the widest label plus the room between two items, so no two touch.
    const QFontMetricsF m(fuente(es::kFuenteMedia, es::kTamanoElemento));
    // Widths are measured in the medium font that marks the chosen item, so a label's page is wide
    // enough for it when it becomes the chosen one.
    double ancho = 0;
    for (std::size_t i = 0; i < etiquetas_.size(); ++i) {
        elementos_[i]->setText(etiquetas_[i]);
        ancho = std::max(ancho, m.horizontalAdvance(etiquetas_[i]));
    }
    selector_->setAnchoPagina(std::ceil(ancho) + es::kEspacioElementos);
    // Forgetting the marked item makes the next call restyle the whole strip. If the old number
    // stayed, an unchanged page would return early and the labels would keep their former style.
    elementoMarcado_ = -1;
    marcarElementoSelector(selector_->paginaActual());
}

// The frames come from the strip, so this has to run again whenever its geometry or page width
// changes.
void EdicionAfinacionViewController::colocarEtiquetasSelector() {
    for (int i = 0; i < static_cast<int>(elementos_.size()); ++i)
        elementos_[static_cast<std::size_t>(i)]->setGeometry(selector_->marcoPagina(i).toRect());
}

void EdicionAfinacionViewController::marcarElementoSelector(int i) {
    if (i == elementoMarcado_ && i >= 0)
        return;
    // Normally two labels change: going from item 28 to 33 lightens 28 and marks 33, and the other
    // 82 are left alone. An index of -1 is skipped.
    for (int k : {elementoMarcado_, i}) {
        if (k < 0 || k >= static_cast<int>(elementos_.size()))
            continue;
        QLabel* l = elementos_[static_cast<std::size_t>(k)];
        const bool elegido = k == i;
        l->setFont(fuente(elegido ? es::kFuenteMedia : es::kFuenteLigera, es::kTamanoElemento));
        colorTexto(l, elegido ? es::kElementoElegido : es::kElementoSelector);
    }
    // With no earlier mark the state of the others is unknown, as after new labels are built, so
    // each one but the chosen gets the plain style.
    if (elementoMarcado_ < 0) {
        for (std::size_t k = 0; k < elementos_.size(); ++k) {
            if (static_cast<int>(k) == i)
                continue;
            elementos_[k]->setFont(fuente(es::kFuenteLigera, es::kTamanoElemento));
            colorTexto(elementos_[k], es::kElementoSelector);
        }
    }
    elementoMarcado_ = i;
}

void EdicionAfinacionViewController::cargarNotas() {
    // Twelve notes already supplied are used as they are, and without a store there is nowhere
    // else to look, so whatever is there goes through.
    if (arrayNotas_.size() == 12 || !contexto_.contexto) {
        nombresNotas_ = modelo::NotaNatural::listaDeNotas(arrayNotas_);
        return;
    }
    almacen::PeticionBusqueda peticion{"Notas",         {}, {{"identificador", true}},
                                       "identificador", 0,  "RootNotas"};
    almacen::ControladorResultados<modelo::Notas> notas(*contexto_.contexto, std::move(peticion));
    notas.ejecutar();
    // Each note goes to the slot of its own identifier, so a missing row leaves a null in its
    // place instead of shifting the notes after it. Identifiers outside 0..11 are dropped, and of
    // two equal ones the later stays.
    std::vector<std::shared_ptr<modelo::Notas>> lista(12);
    for (const auto& n : notas.objetos())
        if (n && n->identificador() >= 0 && n->identificador() < 12)
            lista[static_cast<std::size_t>(n->identificador())] = n;
    nombresNotas_ = modelo::NotaNatural::listaDeNotas(lista);
}

// ---------------------------------------------------------------------------------------------------
// Life cycle

void EdicionAfinacionViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // Everything below uses the widgets, so they must exist before the edit is shown in them.
    construir();
    // A repeated load keeps the edit under way; only the first one takes the tuning received.
    const bool primera = !edicion_;
    if (primera) {
        edicion_.emplace(afinacionRecibida_);
        accionRealizada_ = false;
        // The editor tunes an instrument of its own, so trying out notes does not retune the one
        // in contexto_, from which only the left-handed setting is taken.
        guitarra_ = std::make_shared<guitarra::Dudavura>(opcionesGuitarra_);
        guitarra_->setModoZurdo(contexto_.guitarra && contexto_.guitarra->modoZurdo());
        guitarra_->afinar(edicion_->vistaPrevia());
    }
    cargarNotas();
    mastil_->setDudavura(guitarra_);
    mastil_->setOrientacionVertical(true);
    mastil_->setRatioTrastes(es::kRatioTrastes);
    mastil_->setModoMastil(vistas::modoMastilEdicionAfinacion);
    mastil_->setModoZurdo(guitarra_->modoZurdo());
    mastil_->setEdicionAfinacionDelegate(this);

    estilizar();
    // The field is ahead of the edit until a save copies the name over, so filling it again on a
    // repeated load would discard what was typed.
    if (primera)
        campoTextoNombreAfinacion_->setText(QString::fromStdString(edicion_->nombre()));
    marcarSegmento();
    construirEtiquetas();
    ajustarInterfaz();
    // Comes after ajustarInterfaz(), so the neck is built with its frame already set.
    mastil_->initMastil();
    actualizarVistaPrevia();
    // Last, because it moves the strip, and the handler that answers needs the labels, the
    // instrument and the neck ready. It makes no sound.
    seleccionarCuerda(edicion_->cuerdaSeleccionada());
}

void EdicionAfinacionViewController::viewWillDisappear(bool animado) {
    ui::ViewController::viewWillDisappear(animado);
    // The edit is a copy: leaving without a button leaves the store as it was.
    if (guitarra_)
        guitarra_->pararSonidosEnProgreso();
}

void EdicionAfinacionViewController::viewWillTransitionToSize(QSizeF tamano,
                                                              ui::CoordinadorTransicion& coordinador) {
    ui::ViewController::viewWillTransitionToSize(tamano, coordinador);
    // `tamano` is only passed on to the base class: the layout reads the current device metrics
    // when the coordinator runs this callback.
    coordinador.animarJuntoCon({}, [this] { ajustarInterfaz(); });
}

void EdicionAfinacionViewController::resizeEvent(QResizeEvent* e) {
    ui::ViewController::resizeEvent(e);
    // A resize can arrive before the widgets are built. Just the two layers that cover the whole
    // screen follow it here; the other frames come from ajustarInterfaz().
    if (construida_) {
        fondo_->setGeometry(rect());
        alertaBorrado_->setGeometry(rect());
    }
}

void EdicionAfinacionViewController::ajustarInterfaz() {
    if (!construida_)
        return;
    const DisposicionEdicionAfinacion& r = disposicion_ =
        DisposicionEdicionAfinacion::calcular(ui::Dispositivo::actual());
    fondo_->setGeometry(rect());
    fondoArribaView_->setGeometry(r.fondoArriba.toRect());
    scrollContenedor_->setGeometry(r.scroll.toRect());
    botonVolver_->setGeometry(r.botonVolver.toRect());
    botonBorrar_->setGeometry(r.botonBorrar.toRect());
    botonGuardar_->setGeometry(r.botonGuardar.toRect());
    // The fit depends on the button's width, so this follows the geometry set above. It starts
    // again from the full size each time, and a title regains its size when there is room.
    for (vistas::BotonConPanDelegate* b : {botonGuardar_, botonBorrar_})
        b->setFont(
            fuenteQueCabe(es::kFuenteNormal, es::kTamanoBoton, b->text(), b->width() - es::kHolguraTitulo));

    // Controls may reach past the content's size (a tall tablet's lowered neck): the content
    // widget is at least as large as the view, and scrolls only where the content is larger.
    const bool barra = r.contenido.height() > r.scroll.height();
    const double anchoVista =
        r.scroll.width() - (barra ? scrollContenedor_->verticalScrollBar()->sizeHint().width() : 0);
    contenido_->resize(QSizeF(std::max(r.contenido.width(), anchoVista),
                              std::max({r.contenido.height(), r.scroll.height(), r.mastil.bottom()}))
                           .toSize());
    nombreAfinacionLabel_->setGeometry(r.nombreLabel.toRect());
    campoTextoNombreAfinacion_->setGeometry(r.campoNombre.toRect());
    controlSegmentadoNumeroCuerdas_->setGeometry(r.numeroCuerdas.toRect());
    // The second segment takes what is left of the width, so an odd width leaves no gap at the
    // right edge.
    const int mitad = controlSegmentadoNumeroCuerdas_->width() / 2;
    segmentos_[0]->setGeometry(0, 0, mitad, controlSegmentadoNumeroCuerdas_->height());
    segmentos_[1]->setGeometry(mitad, 0, controlSegmentadoNumeroCuerdas_->width() - mitad,
                               controlSegmentadoNumeroCuerdas_->height());
    if (auto* f = contenido_->findChild<QWidget*>(QStringLiteral("fondoSelectorNotas")))
        f->setGeometry(r.selectorNotas.toRect());
    selector_->setGeometry(r.selectorNotas.toRect());
    selector_->setAnchoPagina(selector_->anchoPagina());
    // Placed after the strip's geometry and page width are set, since the page frames are read
    // from it.
    colocarEtiquetasSelector();
    mastil_->setGeometry(r.mastil.toRect());
    // The mask is in the neck's own coordinates, hence the origin at 0,0. It cuts the corners off
    // for painting and for the mouse alike.
    QPainterPath esquinas;
    esquinas.addRoundedRect(QRectF(QPointF(0, 0), r.mastil.size()), es::kRadioMastil, es::kRadioMastil);
    mastil_->setMask(QRegion(esquinas.toFillPolygon().toPolygon()));

    // At the foot of the screen, over the neck's higher frets, where it hides nothing being edited.
    mensaje_->setGeometry(
        QRectF(r.scroll.x(), r.scroll.bottom() - es::kAltoMensaje, r.scroll.width(), es::kAltoMensaje)
            .toRect());
    // The frame above has the basic height; a longer message that is already showing needs its
    // extra lines back after each layout.
    ajustarAltoMensaje();
    alertaBorrado_->setGeometry(rect());
    // The order matters: the question is raised last so that its veil also covers a message.
    mensaje_->raise();
    alertaBorrado_->raise();
}

// ---------------------------------------------------------------------------------------------------
// The edit

void EdicionAfinacionViewController::actualizarVistaPrevia() {
    if (!edicion_)
        return;
    const auto previa = edicion_->vistaPrevia();
    if (!previa)
        return;
    // Instrument and neck get the same preview object, so what is heard and what is drawn cannot
    // differ.
    guitarra_->afinar(previa);
    mastil_->mostrarAfinacion(*previa, edicion_->cuerdaSeleccionada(), nombresNotas_);
}

void EdicionAfinacionViewController::seleccionarCuerda(int cuerda) {
    if (!edicion_)
        return;
    // The edit changes its selection first and answers with the strip item of that string's note.
    // Moving the strip there then runs elegirElementoSelector(), which redraws the neck.
    const int i = edicion_->seleccionarCuerda(cuerda);
    if (i < 0) {
        // A string the tuning lacks: the strip stays where it is.
        actualizarVistaPrevia();
        return;
    }
    // The flag is up for this call alone. An animated move could report its page after the flag
    // was down again, and the string would sound as if the user had picked a note.
    moviendoSelector_ = true;
    selector_->irAPagina(i, false);  // reported: the note choice runs for this string's own note
    moviendoSelector_ = false;
}

void EdicionAfinacionViewController::elegirElementoSelector(int i) {
    if (!edicion_ || i < 0 || i >= EdicionAfinacion::kElementosSelector)
        return;
    // Read before the edit is overwritten; taken afterwards it would equal `i` and no picked note
    // would be heard.
    const int antes = edicion_->indiceSelector(edicion_->cuerdaSeleccionada());
    edicion_->elegirElemento(i);
    marcarElementoSelector(i);
    actualizarVistaPrevia();
    // A new note the user picked is heard on its string. Moving to a tapped string's note is not
    // (the tap has sounded it), nor is the strip settling again on the note it shows.
    if (!moviendoSelector_ && i != antes)
        mastil_->tocarCuerda(edicion_->cuerdaSeleccionada(), 0);
}

void EdicionAfinacionViewController::marcarSegmento() {
    if (!edicion_)
        return;
    // Checking the button here just mirrors the edit, so the group's signals are held back and
    // nothing connected to it reacts.
    const QSignalBlocker b(grupoSegmentos_);
    segmentos_[edicion_->numeroCuerdas() == 7 ? 1 : 0]->setChecked(true);
}

void EdicionAfinacionViewController::seleccionarNumeroCuerdas(int segmento) {
    if (!edicion_ || (segmento != 0 && segmento != 1))
        return;
    // Done while the edit still has seven strings, so the strip moves to the sixth string's note.
    // fijarNumeroCuerdas() would correct the selection by itself, but the strip would stay on the
    // removed string's note.
    if (segmento == 0 && edicion_->cuerdaSeleccionada() == 6)
        seleccionarCuerda(5);
    edicion_->fijarNumeroCuerdas(segmento == 1 ? 7 : 6);
    marcarSegmento();
    const auto previa = edicion_->vistaPrevia();
    // actualizarVistaPrevia() is not used because the neck has to be rebuilt between the retuning
    // and the showing: it needs the new string count from the instrument first.
    guitarra_->afinar(previa);
    // The neck is built again for the new number of strings.
    mastil_->initMastil();
    mastil_->mostrarAfinacion(*previa, edicion_->cuerdaSeleccionada(), nombresNotas_);
}

// ---------------------------------------------------------------------------------------------------
// Save, delete, back

void EdicionAfinacionViewController::guardarAfinacion() {
    if (!edicion_)
        return;
    // A message from an earlier attempt would otherwise stay in view while this one is judged.
    ocultarMensaje();
    // A tuning is listed and shown by its name: one that shows nothing (blanks, zero-width or filler
    // characters) would leave a blank row and title.
    const QString nombre = NombreAfinacion::limpiar(campoTextoNombreAfinacion_->text()).texto;
    // The test runs on the cleaned name, the same text that is stored, so characters that cleaning
    // removes cannot make a name count as visible.
    if (!NombreAfinacion::tieneAlgoVisible(nombre)) {
        mostrarMensaje("La afinación necesita un nombre");
        return;
    }
    // The name enters the edit at this point, not while typing; previews made earlier carry the
    // name the edit held before.
    edicion_->fijarNombre(nombre.toStdString());
    std::string error;
    // A missing store fails like a refused save. The moment and the random number matter for a new
    // tuning's id alone; a stored one keeps its id.
    if (!contexto_.contexto || !edicion_->guardar(*contexto_.contexto, error, ahora_(), aleatorio_())) {
        // The edit stays on screen for another try, with what stopped it where that is known: a
        // full disk is not cured by trying again at once.
        if (const std::string& causa = edicion_->causaFallo(); !causa.empty()) {
            // The translated sentence marks with %@ where the cause goes, so each language can put
            // it where its grammar needs it.
            QString t = texto("No se pudo guardar la afinación por");
            t.replace(QStringLiteral("%@"), texto(causa.c_str()));
            mostrarTexto(t);
        } else {
            mostrarMensaje("No se pudo guardar la afinación");
        }
        return;
    }
    accionRealizada_ = true;
    salir();
}

// What is typed or pasted loses its control characters at once, and a name cut to the longest
// kept says so, so that the field always shows what will be saved.
void EdicionAfinacionViewController::limpiarNombre() {
    QLineEdit* campo = campoTextoNombreAfinacion_;
    const NombreAfinacion::Limpio limpio = NombreAfinacion::limpiar(campo->text(), campo->cursorPosition());
    if (limpio.texto != campo->text()) {
        // setText() would fire textChanged and enter this method again, so the field's signals are
        // blocked. It also sends the cursor to the end, hence the position worked out by the
        // cleaning is set afterwards.
        const QSignalBlocker bloqueo(campo);
        campo->setText(limpio.texto);
        campo->setCursorPosition(limpio.cursor);
    }
    if (limpio.cortado)
        mostrarMensaje("Nombre de afinación recortado");
}

void EdicionAfinacionViewController::borrarAfinacion() {
    if (!edicion_)
        return;
    // Nothing is deleted yet: this shows the question, and procederConBorrado() does the work if
    // it is confirmed.
    alertaBorrado_->setGeometry(rect());
    alertaBorrado_->show();
    alertaBorrado_->raise();
}

void EdicionAfinacionViewController::cancelarBorrado() {
    if (alertaBorrado_)
        alertaBorrado_->hide();
}

void EdicionAfinacionViewController::procederConBorrado() {
    if (!edicion_)
        return;
    alertaBorrado_->hide();
    ocultarMensaje();
    std::string error;
    // A tuning that was never saved has no row, so the store is skipped and the screen closes as
    // after a delete. For a stored one, a missing store or a failed delete keeps the screen open
    // with a message.
    if (!edicion_->esNueva() && (!contexto_.contexto || !edicion_->borrar(*contexto_.contexto, error))) {
        mostrarMensaje("No se pudo borrar la afinación");
        return;
    }
    accionRealizada_ = true;
    salir();
}

void EdicionAfinacionViewController::volverAConfiguracion() {
    if (!edicion_)
        return;
    // Going back writes nothing: the notes chosen and the name typed go away with the edit.
    accionRealizada_ = true;
    salir();
}

void EdicionAfinacionViewController::salir() {
    // Sounds end first, then the callback runs, and the screen closes last, so the receiver is
    // told while this controller is still presented. The tuning handed over is the written one
    // after a save, and null after a delete or for a new tuning left unsaved.
    guitarra_->pararSonidosEnProgreso();
    if (alVolver_)
        alVolver_(afinacionEnEdicion(), guardado());
    cerrarPresentado(true);
}

void EdicionAfinacionViewController::mostrarMensaje(const char* clave) {
    // Takes a key of the string table; text that is already translated or composed goes straight
    // to mostrarTexto().
    mostrarTexto(texto(clave));
}

// A message that names its cause may need more lines than the foot's height holds in some
// languages: it grows upwards from the foot, never cut.
void EdicionAfinacionViewController::ajustarAltoMensaje() {
    const QRect g = mensaje_->geometry();
    // The foot stays fixed. A frame at y 600 and 40 high whose text needs 64 moves up to y 576 and
    // still ends at 640. With a shorter text the height comes back down to kAltoMensaje.
    const int alto = std::max(static_cast<int>(es::kAltoMensaje), mensaje_->heightForWidth(g.width()));
    mensaje_->setGeometry(g.x(), g.y() + g.height() - alto, g.width(), alto);
}

void EdicionAfinacionViewController::mostrarTexto(const QString& mensaje) {
    // The text goes in before the height is worked out, because the number of wrapped lines
    // decides it.
    mensaje_->setText(mensaje);
    ajustarAltoMensaje();
    mensaje_->show();
    mensaje_->raise();
}

void EdicionAfinacionViewController::ocultarMensaje() {
    mensaje_->clear();
    mensaje_->hide();
}

QString EdicionAfinacionViewController::mensaje() const {
    // isHidden() looks at the label's own state; isVisible() would also be false while the screen
    // around it is not shown. Before the widgets exist the answer is an empty string.
    return mensaje_ && !mensaje_->isHidden() ? mensaje_->text() : QString();
}

bool EdicionAfinacionViewController::alertaBorradoVisible() const {
    // Tells whether the question was opened, even if the screen itself is not on display, and is
    // false before the widgets are built.
    return alertaBorrado_ && !alertaBorrado_->isHidden();
}

}  // namespace afinador::pantalla
