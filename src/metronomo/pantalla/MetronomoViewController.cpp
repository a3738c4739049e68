/*
 * Runs the metronome screen: it builds the widgets, owns the engine and keeps the two in step.
 * cargarVista creates the widgets, then viewDidLoad calls inicializar, which sets their starting
 * state and makes the engine; layout does nothing until both exist. User actions change the engine
 * first and then refresh what is shown. In the other direction, the engine's ticks reach
 * metronomeTick, are queued on the dispatcher and end in destello, which flashes a beat button.
 * arrayDeTicks_ holds the beat accents for both the buttons and the engine, and vivo_ lets queued
 * work find out that its screen or engine has gone.
 */
#include "metronomo/pantalla/MetronomoViewController.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <optional>

#include "metronomo/AritmeticaPulso.h"
#include "metronomo/EstadoTick.h"
#include "metronomo/pantalla/BotonTick.h"
#include "metronomo/pantalla/DisposicionMetronomo.h"
#include "metronomo/pantalla/EstiloMetronomo.h"
#include "metronomo/pantalla/LogicaMetronomo.h"
#include "metronomo/pantalla/SombraKnobView.h"
#include "plataforma/animacion/AnimacionBasica.h"
#include "plataforma/animacion/Animador.h"
#include "plataforma/audio/SesionAudio.h"
#include "plataforma/despacho/RelojMonotono.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/ui/ControlKnob.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/SelectorRuedas.h"
#include "secciones/ContratoSeccion.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/fondos/FondoView.h"

namespace metronomo::pantalla {

namespace {

// Removing and adding the fade must use the same key, or a new flash would leave the previous fade
// running on the button.
const QString kClaveDestello = QStringLiteral("destello");

// The play button's ring: one point wide in the button's colour, round, over the button's edge;
// touches go through to the button.
class BordeCircular : public QWidget {
  public:
    BordeCircular(const QColor& color, QWidget* padre) : QWidget(padre), color_(color) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double a = estilo::kAnchoBordePlay;
        p.setPen(QPen(color_, a));
        p.setBrush(Qt::NoBrush);
        // A stroke is centred on its path, so the path is inset by half the pen, 0.5 on each side,
        // to keep the whole line inside the widget. A radius of half the height makes a square
        // widget's ring a circle.
        const QRectF r = QRectF(rect()).adjusted(a / 2, a / 2, -a / 2, -a / 2);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }

  private:
    QColor color_;
};

// The result is dropped on purpose with the cast: a failure here does not stop the screen from
// loading or appearing.
void fijarCategoriaSesion() {
    namespace o = audio::opcionesSesion;
    (void)audio::SesionAudio::compartida().fijarCategoria(
        audio::CategoriaSesion::Reproduccion,
        o::kMezclarConOtros | o::kAltavozPorDefecto | o::kBluetoothA2dp);
}

QFont fuente(const char* nombre, double tamano, double k) {
    // Sizes scale with the screen, to the nearest whole point.
    return ui::Fuentes::fuente(QString::fromLatin1(nombre), std::max(1.0, std::round(tamano * k)));
}

// Shrinks a text until it fits its box, never above its own size, as a field that adjusts its
// font to its width: sound names and time signatures such as 12/16 are wider than the box. Its ink,
// centred as the button centres its line, must fit the height too: the slash of "4/4" descends
// below the digits and was cut flat at the button's foot.
void ajustarAlMarco(QPushButton* b, const char* nombre, double tamano, double k) {
    const double margen = 8;
    const double ancho = b->width() - margen;
    const double alto = b->height();
    // Tests both directions. The line is centred by its full height and the baseline lies one
    // ascent below its top; the ink rectangle is relative to that baseline. In a box 40 high, a
    // line of height 30 and ascent 24 has its baseline at 29, so ink from -20 to 3 covers 9 to 32
    // and fits with the 1-point gap at each edge.
    const auto cabe = [&](const QFont& f) {
        const QFontMetricsF m(f);
        if (m.horizontalAdvance(b->text()) > ancho)
            return false;
        const QRectF tinta = m.tightBoundingRect(b->text());
        const double base = (alto - m.height()) / 2 + m.ascent();
        return base + tinta.top() >= 1 && base + tinta.bottom() <= alto - 1;
    };
    double t = std::max(1.0, std::round(tamano * k));
    QFont f = ui::Fuentes::fuente(QString::fromLatin1(nombre), t);
    // Goes down one point at a time and stops near 8 even if the text still does not fit, so the
    // loop always ends. A button no wider than the margin keeps the full size, since no font could
    // fit it.
    while (ancho > 0 && t > 8 && !cabe(f)) {
        t -= 1;
        f = ui::Fuentes::fuente(QString::fromLatin1(nombre), t);
    }
    b->setFont(f);
}

QRect redondear(const QRectF& r) {
    return r.toRect();
}

// The dot's colour for a beat's state; empty for a state that leaves it as it is.
std::optional<QColor> colorDeEstado(int estado) {
    switch (estado) {
        case EstadoTickSilencio:
            // A silent beat keeps its button but its dot becomes invisible, and its flash fades to
            // nothing.
            return QColor(Qt::transparent);
        case EstadoTickUpbeat:
            return estilo::kAzulTick;
        case EstadoTickDownbeat:
            return estilo::kAcento;
        default:
            return std::nullopt;
    }
}

}  // namespace

MetronomoViewController::MetronomoViewController(secciones::ContextoSeccion contexto, QWidget* parent)
    : ui::ViewController(parent), contexto_(std::move(contexto)) {
    setObjectName(QStringLiteral("MetronomoViewController"));
}

// The order matters: the flag goes down first so that queued closures do nothing, pending flashes
// are cancelled, and the engine loses its delegate before it is destroyed, so no tick is delivered
// to a screen being torn down.
MetronomoViewController::~MetronomoViewController() {
    *vivo_ = false;
    // A handle of 0 means that the beat has no flash waiting.
    for (std::size_t i = 0; i < destellosPendientes_.size(); ++i)
        if (destellosPendientes_[i] && despachador())
            despachador()->cancelar(destellosPendientes_[i]);
    if (metronomo_)
        metronomo_->setDelegate(nullptr);
    metronomo_.reset();
}

// A dispatcher set on the object wins over the main one. The result can be null, so callers test
// it before use.
despacho::Despachador* MetronomoViewController::despachador() const {
    return despachador_ ? despachador_ : despacho::despachadorPrincipal();
}

preferencias::Preferencias& MetronomoViewController::preferencias() const {
    return preferencias_ ? *preferencias_ : preferencias::Preferencias::estandar();
}

// Gives null outside 0..31; actualizarColorBotonTick and destello both accept that.
BotonTick* MetronomoViewController::botonTick(int i) const {
    return i >= 0 && i < kNumBotonesTick ? botonesTicks_[static_cast<std::size_t>(i)] : nullptr;
}

// Creates and connects the widgets, with this view as their parent. Frames, scaled fonts and most
// translated texts are left to inicializar, which can run again without creating widgets twice.
void MetronomoViewController::cargarVista() {
    fondo_ = new vistas::FondoView(this);
    fondo_->setObjectName(QStringLiteral("fondo"));

    knob_ = new ui::ControlKnob(this);
    knob_->setObjectName(QStringLiteral("knobControl"));
    connect(knob_, &ui::ControlKnob::valorCambiado, this, &MetronomoViewController::knobPositionChanged);
    sombraKnob_ = new SombraKnobView(this);

    labelNombreTempo_ = new QLabel(this);
    labelNombreTempo_->setObjectName(QStringLiteral("labelNombreTempo"));
    labelTempo_ = new QLabel(this);
    labelTempo_->setObjectName(QStringLiteral("labelTempo"));
    for (QLabel* l : {labelNombreTempo_, labelTempo_}) {
        l->setAlignment(Qt::AlignCenter);
        // The labels are raised over the knob, so without this they would take the touches meant
        // for what lies under them.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // The tap, plus and minus buttons share this set-up and differ only in their object name and
    // the method a click calls.
    const auto botonPan = [this](const char* nombre, void (MetronomoViewController::*accion)()) {
        auto* b = new vistas::BotonConPanDelegate(this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setColorTitulo(estilo::kGrisSecundario);
        // A vertical pan that starts on the button turns the knob as if it started there.
        b->setPanDelegate(knob_);
        connect(b, &QAbstractButton::clicked, this, accion);
        return b;
    };
    tapButton_ = botonPan("tapButton", &MetronomoViewController::tapTempo);
    botonMas_ = botonPan("botonMas", &MetronomoViewController::incrementarTempo);
    botonMenos_ = botonPan("botonMenos", &MetronomoViewController::reducirTempo);
    botonMas_->setText(QStringLiteral("+"));
    botonMenos_->setText(QStringLiteral("-"));

    textoMeter_ = new QPushButton(this);
    textoMeter_->setObjectName(QStringLiteral("textoMeter"));
    textoMeter_->setFlat(true);
    textoMeter_->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: transparent; border: none; padding: 0; }"));
    connect(textoMeter_, &QPushButton::clicked, this, &MetronomoViewController::mostrarSelectorMeter);
    textoSonido_ = new QPushButton(this);
    textoSonido_->setObjectName(QStringLiteral("textoSonido"));
    textoSonido_->setFlat(true);
    // The placeholders become a 0.5px border with a 6px radius.
    textoSonido_->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: transparent;"
                       " border: %1px solid white; border-radius: %2px; padding: 0; }")
            .arg(estilo::kBordeSonido)
            .arg(estilo::kRadioSonido));
    connect(textoSonido_, &QPushButton::clicked, this, &MetronomoViewController::mostrarSelectorSonido);

    playButton_ = new vistas::BotonVectorColorView(this);
    playButton_->setObjectName(QStringLiteral("playButton"));
    playButton_->setColorVector(estilo::kAcento);
    playButton_->setImagenVector(QStringLiteral("playbig"));
    playButton_->inicializar();
    connect(playButton_, &QAbstractButton::clicked, this, &MetronomoViewController::cambiarEstadoMetronomo);
    bordePlay_ = new BordeCircular(estilo::kAcento, this);
    bordePlay_->setObjectName(QStringLiteral("bordePlay"));
    avisoSinSonido_ = new QLabel(this);
    avisoSinSonido_->setObjectName(QStringLiteral("avisoSinSonido"));
    avisoSinSonido_->setWordWrap(true);
    avisoSinSonido_->setAlignment(Qt::AlignCenter);
    avisoSinSonido_->setTextFormat(Qt::PlainText);
    avisoSinSonido_->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    avisoSinSonido_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Stays hidden until an attempt to start the engine fails.
    avisoSinSonido_->hide();
    botonHome_ = new vistas::BotonVectorColorView(this);
    botonHome_->setObjectName(QStringLiteral("botonHome"));
    botonHome_->setColorVector(estilo::kBlancoHome);
    botonHome_->setImagenVector(QStringLiteral("home"));
    botonHome_->inicializar();
    connect(botonHome_, &QAbstractButton::clicked, this, &MetronomoViewController::volverDeMetronomo);

    // All 32 buttons are made once and hidden; a change of meter then only places, shows or hides
    // them. Each click handler copies its own i, because the loop variable is gone by the time of
    // the click.
    for (int i = 0; i < kNumBotonesTick; ++i) {
        auto* b = new BotonTick(i, this);
        b->hide();
        connect(b, &QAbstractButton::clicked, this, [this, i] { cambiarEstadoTick(i); });
        botonesTicks_[static_cast<std::size_t>(i)] = b;
    }

    selectorMeter_ = new ui::SelectorRuedas(this);
    selectorMeter_->setObjectName(QStringLiteral("meterPicker"));
    // The middle wheel holds only the slash, so the beat unit is column 2, not 1. inicializar and
    // actualizarCompas depend on these positions.
    selectorMeter_->setColumnas({{textosMeter(), estilo::kAnchoColumnaMeter},
                                 {QStringList{QStringLiteral("/")}, estilo::kAnchoColumnaBarra},
                                 {textosUnidad(), estilo::kAnchoColumnaUnidad}});
    connect(selectorMeter_, &ui::SelectorRuedas::aceptado, this, &MetronomoViewController::actualizarCompas);
    selectorSonido_ = new ui::SelectorRuedas(this);
    selectorSonido_->setObjectName(QStringLiteral("sonidosPicker"));
    // Turning the sound wheel is heard at once; it is kept only on "Aceptar".
    connect(selectorSonido_, &ui::SelectorRuedas::filaElegida, this, [this](int, int fila) {
        // The row number is passed on as the sound's index, so the wheel's rows must keep the
        // engine's order.
        if (metronomo_)
            metronomo_->cargarAudio(fila);
    });
    connect(selectorSonido_, &ui::SelectorRuedas::aceptado, this, &MetronomoViewController::actualizarSonido);
    for (ui::SelectorRuedas* s : {selectorMeter_, selectorSonido_}) {
        s->setColorBarra(estilo::kAcento);
        s->setFuenteBoton(
            ui::Fuentes::fuente(QString::fromLatin1(estilo::kFuenteAceptar), estilo::kTamanoAceptar));
        s->setFuenteFilas(
            ui::Fuentes::fuente(QString::fromLatin1(estilo::kFuenteFilas), estilo::kTamanoFilas));
    }
}

void MetronomoViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    fijarCategoriaSesion();
    inicializar();
}

// Several steps depend on earlier ones: k_ is needed by the fonts, the accents and the engine by
// the layout, and the selected picker rows by the two calls at the end, which read them back.
void MetronomoViewController::inicializar() {
    // A reload comes back as a first load does: stopped, at 100 bpm in 4/4 with the stored sound.
    if (metronomo_ && metronomo_->isRunning())
        cambiarEstadoMetronomo();
    // Repeats what stopping already did, because on a first load, or with a stopped engine, the
    // branch above is skipped.
    estadoMetronomo_ = false;
    fijarImagenPlay(false);
    avisoSinSonido_->hide();

    // A 414 x 736 screen gives min(1.104, 1.103), about 1.103, so the 70-point tempo is drawn at
    // 77.
    k_ = factorTamanoMetronomo(ui::Dispositivo::actual());

    knob_->setRadioRelativo(estilo::kRadioKnob);
    knob_->setColorKnob(Qt::white);
    knob_->setColorPunto(estilo::kAcento);
    // The knob starts over at 0, and so does the position its next turn is measured from.
    knob_->setPosicion(0.0f);
    previousKnobPosition_ = knob_->posicion();
    tap_.olvidar();

    tapButton_->setText(idiomas::localizado(QStringLiteral("TAP")));
    aplicarFuentes();

    // One entry per button. Later code only overwrites entries or adds to the list, so indexing it
    // with any button number stays in range.
    arrayDeTicks_.assign(kNumBotonesTick, EstadoTickUpbeat);
    for (BotonTick* b : botonesTicks_)
        actualizarColorBotonTick(b, EstadoTickUpbeat);

    const QString aceptar = idiomas::localizado(QStringLiteral("Aceptar"));
    selectorMeter_->setTituloBoton(aceptar);
    selectorSonido_->setTituloBoton(aceptar);
    // Row 2 of the meters is "4" and row 2 of the units is "4", which makes 4/4; the slash column
    // has only row 0.
    selectorMeter_->seleccionarFila(0, 2);
    selectorMeter_->seleccionarFila(1, 0);
    selectorMeter_->seleccionarFila(2, 2);
    sonidosPickerDatos_.clear();
    // Row n names sound n, which lets the row serve directly as the stored index.
    for (int n = 0; n < Metronome::kNumSonidos; ++n)
        sonidosPickerDatos_ << idiomas::localizado(QStringLiteral("Sonido metronomo %1").arg(n));
    selectorSonido_->setColumnas({{sonidosPickerDatos_, estilo::kAnchoColumnaSonido}});
    selectorSonido_->setFuenteFilas(
        ui::Fuentes::fuente(QString::fromLatin1(estilo::kFuenteFilas), estilo::kTamanoFilas));
    // A stored index outside the sets (an older or edited settings file) reads as the nearest set.
    const int guardado =
        std::clamp(preferencias().enteroParaClave(QString::fromLatin1(Metronome::kClaveIndiceSonido)), 0,
                   Metronome::kNumSonidos - 1);
    selectorSonido_->seleccionarFila(0, guardado);

    // The old engine goes (stopped above) and a new one comes with the stored sound.
    if (metronomo_)
        metronomo_->setDelegate(nullptr);
    metronomo_.reset();
    *vivo_ = false;
    // A new flag for the new engine: ticks queued by the old one hold a weak reference to the old
    // flag and are dropped, while later ticks pick up this one.
    vivo_ = std::make_shared<bool>(true);
    // Works on a copy, because the options are moved into the engine below and a reload needs the
    // originals again.
    OpcionesMetronome opciones = opcionesMotor_;
    // A reader supplied from outside is kept. The default one captures this, which holds because
    // the controller owns the engine and destroys it in its own destructor.
    if (!opciones.leerEntero)
        opciones.leerEntero = [this](const std::string& clave) -> std::optional<std::int64_t> {
            return preferencias().enteroParaClave(QString::fromStdString(clave));
        };
    metronomo_ = std::make_unique<Metronome>(std::move(opciones));
    metronomo_->setDelegate(this);
    metronomo_->setTempo(kTempoInicialPantalla);
    actualizarLabels();

    // This first layout uses the new engine's own meter; actualizarCompas then applies the
    // picker's 4/4 and lays out the beat buttons again.
    ajustarInterfaz();
    actualizarCompas();
    // Also writes the selected index back to the preferences, so an out-of-range stored value is
    // replaced by a valid one on load.
    actualizarSonido();
}

void MetronomoViewController::aplicarFuentes() {
    avisoSinSonido_->setFont(fuente(estilo::kFuenteAviso, estilo::kTamanoAviso, k_));
    labelTempo_->setFont(fuente(estilo::kFuenteTempo, estilo::kTamanoTempo, k_));
    labelNombreTempo_->setFont(fuente(estilo::kFuenteNombreTempo, estilo::kTamanoNombreTempo, k_));
    // One palette serves both labels: each setPalette call takes the text colour set just before
    // it, so these lines cannot be regrouped freely.
    QPalette p = labelTempo_->palette();
    p.setColor(QPalette::WindowText, estilo::kGrisTempo);
    labelTempo_->setPalette(p);
    p.setColor(QPalette::WindowText, estilo::kGrisSecundario);
    labelNombreTempo_->setPalette(p);
    tapButton_->setFont(fuente(estilo::kFuenteTap, estilo::kTamanoTap, k_));
    botonMas_->setFont(fuente(estilo::kFuenteMasMenos, estilo::kTamanoMasMenos, k_));
    botonMenos_->setFont(fuente(estilo::kFuenteMasMenos, estilo::kTamanoMasMenos, k_));
    // These two fits use the buttons' current frames; ajustarInterfaz repeats them once it has set
    // the new ones.
    ajustarAlMarco(textoMeter_, estilo::kFuenteMeter, estilo::kTamanoMeter, k_);
    ajustarAlMarco(textoSonido_, estilo::kFuenteSonido, estilo::kTamanoSonido, k_);
}

void MetronomoViewController::viewWillAppear(bool animado) {
    ui::ViewController::viewWillAppear(animado);
    fijarCategoriaSesion();
    ajustarInterfaz();
}

void MetronomoViewController::viewWillTransitionToSize(QSizeF tamano,
                                                       ui::CoordinadorTransicion& coordinador) {
    ui::ViewController::viewWillTransitionToSize(tamano, coordinador);
    // The layout is run together with the transition. k_ is not computed again: it comes from the
    // short and long sides, which a rotation does not alter.
    coordinador.animarJuntoCon({}, [this] {
        ajustarInterfaz();
        // Both an unset navigator function and one that returns null are accepted, and the call is
        // then skipped.
        if (secciones::NavegadorSecciones* n = navegador_ ? navegador_() : nullptr)
            n->ocultarMoreNavigationController();
    });
}

// A resize can arrive before cargarVista has created the widgets, hence the pointer tests. The
// pickers follow the view's size only while they are presented.
void MetronomoViewController::resizeEvent(QResizeEvent* e) {
    ui::ViewController::resizeEvent(e);
    if (fondo_)
        fondo_->setGeometry(rect());
    if (selectorMeter_ && selectorMeter_->presentado())
        selectorMeter_->setGeometry(rect());
    if (selectorSonido_ && selectorSonido_->presentado())
        selectorSonido_->setGeometry(rect());
}

// Places every widget for the current device and meter. It returns early without a loaded view or
// an engine, since the frames depend on the engine's meter.
void MetronomoViewController::ajustarInterfaz() {
    if (!vistaCargada() || !metronomo_)
        return;
    const DisposicionMetronomo d =
        disponerMetronomo(ui::Dispositivo::actual(), k_, static_cast<int>(metronomo_->meter()));
    fondo_->setGeometry(rect());
    // The beat buttons have their own method so that a change of meter can move them without
    // touching the rest.
    ajustarInterfazBotonesTick();
    knob_->setGeometry(redondear(d.knob));
    sombraKnob_->setGeometry(redondear(d.sombra));
    labelNombreTempo_->setGeometry(redondear(d.nombreTempo));
    labelTempo_->setGeometry(redondear(d.tempo));
    tapButton_->setGeometry(redondear(d.tap));
    botonMenos_->setGeometry(redondear(d.menos));
    botonMas_->setGeometry(redondear(d.mas));
    textoMeter_->setGeometry(redondear(d.textoMeter));
    textoSonido_->setGeometry(redondear(d.textoSonido));
    playButton_->setGeometry(redondear(d.play));
    // The ring shares the play button's frame and must stay above it to be seen.
    bordePlay_->setGeometry(redondear(d.play));
    bordePlay_->raise();
    avisoSinSonido_->setGeometry(redondear(d.avisoSinSonido));
    // The play icon is a disc as large as the button, so its round border in the same colour is
    // the disc's own edge.
    playButton_->autoAjustar();
    // Must come after setGeometry, because the fit reads the button's width and height.
    ajustarAlMarco(textoMeter_, estilo::kFuenteMeter, estilo::kTamanoMeter, k_);
    ajustarAlMarco(textoSonido_, estilo::kFuenteSonido, estilo::kTamanoSonido, k_);
    botonHome_->setGeometry(redondear(d.home));
    botonHome_->autoAjustar();
    // The knob and its texts sit above the shadow, which sits above the knob's face.
    knob_->raise();
    sombraKnob_->raise();
    for (QWidget* w :
         std::initializer_list<QWidget*>{labelNombreTempo_, labelTempo_, tapButton_, botonMenos_, botonMas_})
        w->raise();
}

// With a meter of 4 there are four frames: buttons 0 to 3 are placed, coloured and shown, and 4 to
// 31 are hidden.
void MetronomoViewController::ajustarInterfazBotonesTick() {
    if (!vistaCargada() || !metronomo_)
        return;
    const std::vector<QRectF> marcos =
        disponerBotonesTick(ui::Dispositivo::actual(), k_, static_cast<int>(metronomo_->meter()));
    for (int i = 0; i < kNumBotonesTick; ++i) {
        BotonTick* b = botonesTicks_[static_cast<std::size_t>(i)];
        if (static_cast<std::size_t>(i) < marcos.size()) {
            b->setGeometry(redondear(marcos[static_cast<std::size_t>(i)]));
            // The colour is set again here because a new meter may also have changed the accents.
            actualizarColorBotonTick(b, arrayDeTicks_[static_cast<std::size_t>(i)]);
            b->show();
        } else {
            b->hide();
        }
    }
}

// Needs an engine: it does not test for one, and its callers do. The texts come from the engine's
// tempo, not from the value requested, so they show what the engine actually holds.
void MetronomoViewController::actualizarLabels() {
    labelTempo_->setText(QString::number(metronomo_->tempo()));
    labelNombreTempo_->setText(nombreTempo(metronomo_->tempo()));
}

void MetronomoViewController::knobPositionChanged(float posicion) {
    if (!metronomo_)
        return;
    // At 100, a turn of 0.1 rad is about 5.7 degrees, or 0.36 of a step; pasoKnob rounds it up to
    // 1 and asks for 101.
    metronomo_->setTempo(metronomo_->tempo() + pasoKnob(posicion, previousKnobPosition_));
    actualizarLabels();
    // Without this the next event would measure from the old position and count the same turn
    // twice.
    previousKnobPosition_ = posicion;
}

void MetronomoViewController::incrementarTempo() {
    if (!metronomo_)
        return;
    metronomo_->incrementTempo(1);
    actualizarLabels();
}

void MetronomoViewController::reducirTempo() {
    if (!metronomo_)
        return;
    metronomo_->incrementTempo(-1);
    actualizarLabels();
}

void MetronomoViewController::tapTempo() {
    if (!metronomo_)
        return;
    // Uses the dispatcher's clock when there is one and the shared monotonic clock otherwise; both
    // readings are in nanoseconds.
    const despacho::Despachador* d = despachador();
    const std::int64_t ahora = d ? d->ahoraNs() : despacho::RelojMonotono::compartido().ahoraNs();
    // An empty result means that this tap gives no tempo, and the current one stays.
    if (const auto tempo = tap_.tocar(ahora)) {
        metronomo_->setTempo(*tempo);
        actualizarLabels();
    }
}

// The icon shows what the next press will do: pause while running, play while stopped.
void MetronomoViewController::fijarImagenPlay(bool pausa) {
    playButton_->setImagenVector(pausa ? QStringLiteral("pausebig") : QStringLiteral("playbig"));
    playButton_->autoAjustar();
}

// Toggles the engine. When starting, the result of startClock decides the state, the icon and the
// notice together. The stopping branch leaves the notice alone, because a successful start has
// already hidden it.
void MetronomoViewController::cambiarEstadoMetronomo() {
    if (!metronomo_)
        return;
    if (metronomo_->isRunning()) {
        fijarImagenPlay(false);
        estadoMetronomo_ = false;
        metronomo_->stopClock();
        return;
    }
    // Without an audio device nothing sounds, so the button stays on "play", the screen says why,
    // and the next press tries again.
    const bool enMarcha = metronomo_->startClock();
    estadoMetronomo_ = enMarcha;
    fijarImagenPlay(enMarcha);
    // The text is set on every start but is seen only when the start fails.
    avisoSinSonido_->setText(idiomas::localizado(QStringLiteral("sin salida de sonido")));
    avisoSinSonido_->setVisible(!enMarcha);
}

void MetronomoViewController::mostrarSelectorSonido() {
    // Closing the other picker first keeps the two from being open together.
    selectorMeter_->cerrar();
    selectorSonido_->presentar(this);
}

void MetronomoViewController::mostrarSelectorMeter() {
    selectorSonido_->cerrar();
    selectorMeter_->presentar(this);
}

// Keeps the selected sound: it updates the button and stores the index. It does not load the sound
// into the engine, which turning the wheel has already done.
void MetronomoViewController::actualizarSonido() {
    // Keeps a missing or out-of-range selection from reaching the name list or the preferences.
    const int fila = std::clamp(selectorSonido_->filaSeleccionada(0), 0, Metronome::kNumSonidos - 1);
    selectorSonido_->cerrar();
    textoSonido_->setText(sonidosPickerDatos_.value(fila));
    ajustarAlMarco(textoSonido_, estilo::kFuenteSonido, estilo::kTamanoSonido, k_);
    preferencias::Preferencias& p = preferencias();
    p.escribirEntero(QString::fromLatin1(Metronome::kClaveIndiceSonido), fila);
    p.sincronizar();
}

// Applies the picker's choice everywhere. Row 10, "7 (3+4)", with unit row 3, "8", shows "7/8",
// accents beats 0 and 3, sets the meter to 7 and the division index to 3. Accents the user had set
// by hand within the new meter are overwritten.
void MetronomoViewController::actualizarCompas() {
    selectorMeter_->cerrar();
    if (!metronomo_)
        return;
    // A negative row, when nothing is selected, is read as the first one.
    const int filaMeter = std::max(0, selectorMeter_->filaSeleccionada(0));
    const int filaUnidad = std::max(0, selectorMeter_->filaSeleccionada(2));
    const QString texto = textosMeter().value(filaMeter);
    const QString unidad = textosUnidad().value(filaUnidad);
    textoMeter_->setText(textoCompas(texto, unidad));
    ajustarAlMarco(textoMeter_, estilo::kFuenteMeter, estilo::kTamanoMeter, k_);
    aplicarAcentos(texto, arrayDeTicks_);
    // The accents go in before the meter, so the engine already has a state for each beat when the
    // bar grows.
    metronomo_->setArrayDeTicks(arrayDeTicks_);
    metronomo_->setMeter(meterDeTexto(texto));
    metronomo_->updateDivisionIndex(filaUnidad);
    ajustarInterfazBotonesTick();
}

// Moves one beat to its next state in the shared list, hands the whole list to the engine, and
// recolours only that button.
void MetronomoViewController::cambiarEstadoTick(int indice) {
    if (!metronomo_ || indice < 0 || static_cast<std::size_t>(indice) >= arrayDeTicks_.size())
        return;
    const int nuevo = siguienteEstado(arrayDeTicks_[static_cast<std::size_t>(indice)]);
    arrayDeTicks_[static_cast<std::size_t>(indice)] = nuevo;
    metronomo_->setArrayDeTicks(arrayDeTicks_);
    actualizarColorBotonTick(botonTick(indice), nuevo);
}

void MetronomoViewController::actualizarColorBotonTick(BotonTick* boton, int estado) {
    if (!boton)
        return;
    // A state without a colour of its own leaves the button as it was.
    if (const auto c = colorDeEstado(estado))
        boton->setColorEstado(*c);
}

void MetronomoViewController::incrementarMeter() {
    if (!metronomo_)
        return;
    // The current meter is also the zero-based index of the beat being added: going from 4 to 5
    // sets entry 4. It is reset to plain because it may still hold an accent from an earlier,
    // longer bar.
    const auto m = static_cast<std::size_t>(metronomo_->meter());
    if (arrayDeTicks_.size() > m)
        arrayDeTicks_[m] = EstadoTickUpbeat;
    else if (arrayDeTicks_.size() < static_cast<std::size_t>(kMeterMaximoPaso))
        arrayDeTicks_.push_back(EstadoTickUpbeat);
    metronomo_->setArrayDeTicks(arrayDeTicks_);
    metronomo_->incrementMeter(1);
    ajustarInterfazBotonesTick();
}

// The removed beat's entry stays in the list; incrementarMeter resets it if the beat comes back.
void MetronomoViewController::reducirMeter() {
    if (!metronomo_)
        return;
    metronomo_->incrementMeter(-1);
    ajustarInterfazBotonesTick();
}

void MetronomoViewController::incrementarDivision() {
    if (metronomo_)
        metronomo_->incrementDivisionIndex(1);
}

void MetronomoViewController::reducirDivision() {
    if (metronomo_)
        metronomo_->incrementDivisionIndex(-1);
}

void MetronomoViewController::volverDeMetronomo() {
    if (secciones::NavegadorSecciones* n = navegador_ ? navegador_() : nullptr)
        n->seleccionarSeccion(secciones::IndiceSeccion::Home);
}

void MetronomoViewController::metronomeTick(std::int64_t tick) {
    // Handed on once more, so the flash never runs inside the engine's own delivery.
    despacho::Despachador* d = despachador();
    // With no dispatcher to queue on, the flash runs directly in the engine's call.
    if (!d) {
        destello(tick);
        return;
    }
    // The weak reference does not keep the flag alive, so the closure can tell both cases apart
    // from a live screen: a flag that has expired and one set to false.
    std::weak_ptr<bool> vivo = vivo_;
    d->enPrincipal([this, vivo, tick] {
        if (const auto v = vivo.lock(); v && *v)
            destello(tick);
    });
}

// Shows one beat: white at once, held for 50 ms, then a 50 ms fade to the beat's colour, about 100
// ms in all. Ticks count beats from 0, and one outside the 32 buttons is ignored.
void MetronomoViewController::destello(std::int64_t tick) {
    BotonTick* b = tick >= 0 && tick < kNumBotonesTick ? botonTick(static_cast<int>(tick)) : nullptr;
    if (!b)
        return;
    const auto i = static_cast<std::size_t>(tick);
    // A beat that flashes again before its last flash has faded starts over from white, and each
    // fade ends on the beat's own colour, never on a colour caught half-way through a flash.
    animacion::Animador::quitar(b, kClaveDestello);
    despacho::Despachador* d = despachador();
    // Otherwise the earlier flash's delayed fade would start in the middle of this one.
    if (d && destellosPendientes_[i])
        d->cancelar(destellosPendientes_[i]);
    destellosPendientes_[i] = 0;
    b->setColorPunto(estilo::kBlancoDestello);
    // Captures by value because it runs after this method has returned. The beat's colour is read
    // when the fade starts, so an accent changed during the white hold is the one the fade ends
    // on.
    const auto apagar = [this, b, i] {
        destellosPendientes_[i] = 0;
        animacion::AnimacionBasica::Opciones o;
        o.duracionMs = estilo::kDuracionDestelloMs;
        o.curva = animacion::AnimacionBasica::Curva::Entrada;
        animacion::Animador::anadir(
            b, kClaveDestello,
            animacion::AnimacionBasica::colores(b, estilo::kBlancoDestello, b->colorEstado(), o,
                                                [b](QColor c) { b->setColorPunto(c); }));
    };
    // Nothing can delay the fade without a dispatcher, so it starts immediately.
    if (!d) {
        apagar();
        return;
    }
    std::weak_ptr<bool> vivo = vivo_;
    // The delay is in nanoseconds: 50 ms is 50,000,000. The handle is kept so that the next flash
    // of this beat, or the destructor, can cancel it; apagar sets it back to 0 when it runs.
    destellosPendientes_[i] =
        d->enPrincipalTras(static_cast<std::int64_t>(estilo::kRetrasoDestelloMs) * 1'000'000, [vivo, apagar] {
            if (const auto v = vivo.lock(); v && *v)
                apagar();
        });
}

}  // namespace metronomo::pantalla
