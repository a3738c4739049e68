/*
 * Runs the tuner screen: it builds the widgets once, lays them out for the device, and joins the
 * measuring engine, the judgement of its readings and the drawn neck. Engine readings arrive in
 * tunerDidMeasurePitch, pass through procesador_, and the display state it keeps is painted by
 * mostrarEstado, which layout and input changes also call to repaint. A separate timer copies the
 * latest microphone block into the waveform. estadoActivo_ says that the screen means to listen,
 * while the tuner's own active flag also drops for the short pause after a tapped string. A change
 * of reference or tuning has to refill the string targets, or readings would be matched against
 * the old ones.
 */
#include "afinador/pantalla/AfinadorViewController.h"

#include <QApplication>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "afinador/pantalla/EstiloAfinador.h"
#include "afinador/pantalla/EtiquetaNotaView.h"
#include "afinador/pantalla/FondoAfinadorView.h"
#include "afinador/pantalla/GraficaOndaView.h"
#include "afinador/pantalla/PanelAfinadorView.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "modelo/Notas.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/audio/PermisoMicrofonoConcedido.h"
#include "plataforma/audio/SesionAudio.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/EtiquetaElidida.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/PopoverView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/fondos/SombraPanelAfinadorView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/mastil/ModoMastil.h"

namespace afinador::pantalla {

namespace {

// Halves round away from zero, whatever the current rounding mode: a factor of 0.5 on a 25 point
// font gives 12.5 and so 13.
int redondear(double v) {
    return static_cast<int>(std::lround(v));
}

// Builds the style sheet shared by the flat buttons. The text, border and background colours take
// part with their alpha, and the border width and radius are expected already scaled.
QString hoja(const QColor& texto, const QColor& borde, double anchoBorde, double radio,
             const QColor& fondo = Qt::transparent) {
    // HexArgb keeps the alpha that the default colour name drops: Qt::transparent is written
    // #00000000, where the short form would give an opaque black.
    return QStringLiteral(
               "QPushButton { color: %1; border: %2px solid %3; border-radius: %4px; background: %5; }")
        .arg(texto.name(QColor::HexArgb))
        .arg(anchoBorde)
        .arg(borde.name(QColor::HexArgb))
        .arg(radio)
        .arg(fondo.name(QColor::HexArgb));
}

// Changes one role on a copy of the label's palette, so the other roles stay as they were.
// WindowText is the role a QLabel draws its text with.
void colorTexto(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

// The tuner records and plays at once (a tapped string sounds while it listens), mixed with other
// audio, out of the speaker or a Bluetooth headset.
void pedirGrabacionYReproduccion() {
    // Both results are dropped on purpose: a session that refuses the category or the activation
    // does not stop the screen from loading.
    audio::SesionAudio& sesion = audio::SesionAudio::compartida();
    (void)sesion.fijarCategoria(audio::CategoriaSesion::ReproduccionYGrabacion,
                                audio::opcionesSesion::kMezclarConOtros |
                                    audio::opcionesSesion::kAltavozPorDefecto |
                                    audio::opcionesSesion::kBluetoothA2dp);
    (void)sesion.activar(true);
}

}  // namespace

// Null arguments get a replacement here, so activar can use permiso_ without a check. An empty
// fabrica is allowed too: activar then makes a plain Tuner. No widget is made yet; that waits for
// the view to load.
AfinadorViewController::AfinadorViewController(secciones::ContextoSeccion contexto,
                                               std::shared_ptr<audio::PermisoMicrofono> permiso,
                                               FabricaTuner fabrica, despacho::Despachador* despachador,
                                               QWidget* parent)
    : ui::ViewController(parent),
      contexto_(std::move(contexto)),
      permiso_(permiso ? std::move(permiso) : std::make_shared<audio::PermisoMicrofonoConcedido>()),
      fabrica_(std::move(fabrica)),
      despachador_(despachador ? despachador : despacho::despachadorPrincipal()) {
    setObjectName(QStringLiteral("Afinador"));
    refresco_.setInterval(estilo::kRefrescoGrafica);
    // The timer is merely prepared here. activar starts it once an input is found, and desactivar
    // stops it.
    connect(&refresco_, &QTimer::timeout, this, [this] { refrescarGrafica(); });
}

// Undoes what could still call into this object: the pending resume captures this, the tuner holds
// it as its delegate, and the popover's buttons are connected to it.
AfinadorViewController::~AfinadorViewController() {
    if (despachador_ && pausa_) {
        despachador_->cancelar(pausa_);
    }
    if (tuner_) {
        // The delegate goes first, so the engine has no screen to report to while it is being
        // stopped.
        tuner_->setDelegate(nullptr);
        tuner_->stopMonitoring();
    }
    if (popover_) {
        popover_->cerrar(false);
    }
}

QString AfinadorViewController::texto(const char* clave) const {
    return idiomas::BundleLocalization::sharedInstance().texto(QString::fromUtf8(clave));
}

// ---------------------------------------------------------------------------------------------------
// Widgets, made once; a reload only styles them again.

void AfinadorViewController::construir() {
    // A reload passes through here again and must not make a second set of widgets. Other methods
    // read the same flag to know that the widget pointers can be used.
    if (construida_) {
        return;
    }
    construida_ = true;
    fondo_ = new FondoAfinadorView(this);
    fondo_->setObjectName(QStringLiteral("fondo"));
    fondo_->setColor(estilo::kFondoPantalla);

    // Labels let the mouse through, so a text lying over a button or the neck does not swallow the
    // taps meant for it.
    auto etiqueta = [this](const char* nombre) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(nombre));
        l->setAlignment(Qt::AlignCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        return l;
    };
    auto boton = [this](const char* nombre) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromUtf8(nombre));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };

    mastil_ = new vistas::MastilDudavuraView(this);
    mastil_->setObjectName(QStringLiteral("mastilDudavura"));
    grafica_ = new GraficaOndaView(this);
    grafica_->setObjectName(QStringLiteral("audioPlot"));
    botonHome_ = new vistas::BotonVectorColorView(this);
    botonHome_->setObjectName(QStringLiteral("botonHome"));
    connect(botonHome_, &QAbstractButton::clicked, this, [this] { volverAHome(); });
    // A tuning's name of any length: smaller, then ending in an ellipsis, never cut at both ends.
    labelNombreAfinacion_ = new ui::EtiquetaElidida(this);
    labelNombreAfinacion_->setObjectName(QStringLiteral("labelNombreAfinacion"));
    labelNombreAfinacion_->setAlignment(Qt::AlignCenter);
    labelNombreAfinacion_->setAttribute(Qt::WA_TransparentForMouseEvents);
    sombraPanel_ = new vistas::SombraPanelAfinadorView(this);
    sombraPanel_->setObjectName(QStringLiteral("sombraPanelAfinador"));
    panel_ = new PanelAfinadorView(this);
    panel_->setObjectName(QStringLiteral("panelAfinador"));
    labelMenos50_ = etiqueta("labelMenos50");
    labelMas50_ = etiqueta("labelMas50");
    botonFrecuencia_ = boton("botonFrecuencia");
    connect(botonFrecuencia_, &QPushButton::clicked, this, [this] { mostrarPopoverReferencia(); });
    labelCentsNegativo_ = etiqueta("labelCentsNegativo");
    labelCentsPositivo_ = etiqueta("labelCentsPositivo");
    labelDemasiado_ = etiqueta("labelDemasiado");
    labelNota_ = new EtiquetaNotaView(this);
    labelNota_->setObjectName(QStringLiteral("labelNota"));
    labelSinEntrada_ = etiqueta("labelSinEntrada");
    labelSinEntrada_->setWordWrap(true);
    // Hidden until actualizarAvisoEntrada has asked whether there is an input, so the warning does
    // not flash while the screen loads.
    labelSinEntrada_->hide();
    botonAuto_ = boton("botonAuto");
    connect(botonAuto_, &QPushButton::clicked, this, [this] { conmutarModo(); });
    botonAccesoMicrofono_ = boton("botonAccesoMicrofono");
    connect(botonAccesoMicrofono_, &QPushButton::clicked, this, [this] { irAAccesoMicrofono(); });
    labelCuerdaIncorrecta_ = etiqueta("labelCuerdaIncorrecta");
    labelCuerdaIncorrecta_->setWordWrap(true);
    // Without this the label would not paint the Window colour that estilizar puts in its palette,
    // and the warning would lie over the neck with no background.
    labelCuerdaIncorrecta_->setAutoFillBackground(true);
}

// Sets texts, fonts and colours, and can run any number of times. Sizes are multiplied by the
// layout's factor, so disposicion_ must have been calculated before.
void AfinadorViewController::estilizar() {
    const double f = disposicion_.factor;
    auto fuente = [f](const char* nombre, double tamano) {
        return ui::Fuentes::fuente(nombre, redondear(f * tamano));
    };

    botonHome_->setImagenVector(QStringLiteral("home"));
    botonHome_->setColorVector(QColor::fromRgbF(1, 1, 1, 0.6));
    botonHome_->inicializar();

    labelNombreAfinacion_->setFuentes(fuente(estilo::kFuenteNota, 25),
                                      redondear(f * estilo::kTamanoMinimoNombreAfinacion));
    colorTexto(labelNombreAfinacion_, estilo::kNaranja);
    for (QLabel* l : {labelMenos50_, labelMas50_}) {
        l->setFont(fuente(estilo::kFuenteLigera, 12));
        colorTexto(l, estilo::kTextoClaro);
    }
    labelMenos50_->setText(QStringLiteral("-50"));
    labelMas50_->setText(QStringLiteral("+50"));
    botonFrecuencia_->setFont(fuente(estilo::kFuenteLigera, 12));
    botonFrecuencia_->setStyleSheet(hoja(estilo::kTextoClaro, estilo::kTextoClaro, 0.5, 6));
    labelCentsNegativo_->setFont(fuente(estilo::kFuenteNormal, 15));
    colorTexto(labelCentsNegativo_, Qt::white);
    labelCentsPositivo_->setFont(fuente(estilo::kFuenteNormal, 25));
    colorTexto(labelCentsPositivo_, estilo::kTextoNota);
    labelDemasiado_->setFont(fuente(estilo::kFuenteMedia, 15));
    colorTexto(labelDemasiado_, estilo::kNaranja);
    botonAuto_->setText(texto("Auto"));
    botonAuto_->setFont(fuente(estilo::kFuenteMedia, 14));
    actualizarBotonModo();
    botonAccesoMicrofono_->setText(texto("Acceso a microfono"));
    botonAccesoMicrofono_->setFont(fuente(estilo::kFuenteMedia, 17));
    // The second rule has the same selector, so its padding is added to the first rule's
    // properties. The four values go top, right, bottom, left: with a factor of 2 they are 10, 10,
    // 20 and 20 pixels.
    botonAccesoMicrofono_->setStyleSheet(hoja(estilo::kNaranja, estilo::kNaranja, f, 6 * f) +
                                         QStringLiteral("QPushButton { padding: %1px %2px %3px %4px; }")
                                             .arg(5 * f)
                                             .arg(5 * f)
                                             .arg(10 * f)
                                             .arg(10 * f));
    labelSinEntrada_->setText(texto("No se encuentra microfono"));
    labelSinEntrada_->setFont(fuente(estilo::kFuenteMedia, 17));
    colorTexto(labelSinEntrada_, estilo::kNaranja);
    labelCuerdaIncorrecta_->setText(texto("Toca la cuerda correcta"));
    labelCuerdaIncorrecta_->setFont(fuente(estilo::kFuenteMedia, 17));
    QPalette pc = labelCuerdaIncorrecta_->palette();
    pc.setColor(QPalette::Window, estilo::kTextoNota);
    pc.setColor(QPalette::WindowText, estilo::kNaranja);
    labelCuerdaIncorrecta_->setPalette(pc);
    grafica_->setColorGrafica(estilo::kNaranja);
    grafica_->setColorFondo(estilo::kFondoPantalla);
    grafica_->setGanancia(estilo::kGananciaGrafica);
}

// ---------------------------------------------------------------------------------------------------
// Life cycle

void AfinadorViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // Asked for before inicializar, which may start the tuner at once: the session should already
    // allow recording when the input opens.
    pedirGrabacionYReproduccion();
    inicializar();
}

// Puts the screen in its starting state, on the first load and on a reload alike. The order
// counts: widgets, then layout, then styles that use its factor, then the neck and the string
// targets, and listening last, when a reading can be shown.
void AfinadorViewController::inicializar() {
    // Cleared first so that the activation at the end runs on a reload too. If the tuner was still
    // monitoring, its start replaces the running timer, so there are not two.
    estadoActivo_ = false;
    procesador_.fijarModoManual(false);
    procesador_.fijarCuerdaSeleccionada(-1);
    procesador_.reiniciarPantalla();
    referencia_ = estilo::kReferenciaInicial;
    // A reload starts the reference again: the engine kept from before measures against it too.
    if (tuner_) {
        tuner_->setFrecuenciaReferencia(referencia_);
        tuner_->actualizarFrecuenciaReferencia();
    }
    // The lookup is set on the Pitch class, not on one object, and can outlive this screen. It
    // captures nothing, so it stays valid after the screen is destroyed.
    Pitch::fijarBuscadorTextos([](const std::string& clave) {
        return idiomas::BundleLocalization::sharedInstance()
            .texto(QString::fromStdString(clave))
            .toStdString();
    });
    construir();
    cargarNotas();
    disposicion_ = DisposicionAfinador::calcular(ui::Dispositivo::actual());
    estilizar();
    if (contexto_.guitarra) {
        mastil_->setDudavura(contexto_.guitarra);
        mastil_->setModoZurdo(contexto_.guitarra->modoZurdo());
    }
    mastil_->setOrientacionVertical(true);
    mastil_->setRatioTrastes(estilo::kRatioTrastes);
    mastil_->setModoMastil(vistas::modoMastilAfinador);
    mastil_->setMastilDudavuraAfinadorDelegate(this);
    fondo_->setPanDelegate(mastil_);
    ajustarInterfaz();
    mastil_->initMastil();
    reconfigurar();
    actualizarBotonFrecuenciaReferencia();
    procesador_.reiniciarAfinadas();
    procesador_.reiniciarAnillos();
    procesador_.reiniciarNivel();
    inicializarArrayFrecuenciasAfinacion();
    // Paints the state reset above before any reading comes in, so a reload does not keep showing
    // the last note.
    mostrarEstado(procesador_.estado());
    if (!estadoActivo_) {
        activar();
    }
}

// Reads the twelve root notes and keeps their names for the neck. Without a data context the names
// stay as they were.
void AfinadorViewController::cargarNotas() {
    if (!contexto_.contexto) {
        return;
    }
    almacen::PeticionBusqueda peticion{"Notas",         {}, {{"identificador", true}},
                                       "identificador", 0,  "RootNotas"};
    almacen::ControladorResultados<modelo::Notas> notas(*contexto_.contexto, std::move(peticion));
    notas.ejecutar();
    // The slot is the note's identifier, 0 to 11, and not its place in the results. An identifier
    // outside that range is skipped, and one that is missing leaves a null in its slot.
    std::vector<std::shared_ptr<modelo::Notas>> lista(12);
    for (const auto& n : notas.objetos()) {
        if (n && n->identificador() >= 0 && n->identificador() < 12) {
            lista[static_cast<std::size_t>(n->identificador())] = n;
        }
    }
    nombresNotas_ = modelo::NotaNatural::listaDeNotas(lista);
}

// Starts listening if the microphone is granted; otherwise it empties the display, offers the
// access button and asks. The tuner is made on the first granted activation and reused by later
// ones.
void AfinadorViewController::activar() {
    if (permiso_->estado() == audio::EstadoPermiso::Concedido) {
        botonAccesoMicrofono_->hide();
        procesador_.reiniciarPulsacion();
        if (!tuner_) {
            tuner_ = fabrica_ ? fabrica_() : std::make_unique<Tuner>(despachador_);
            // The reference must be set before inicializar, which makes the engine's first Pitch,
            // and with it the shared frequency table, from that value.
            tuner_->setFrecuenciaReferencia(referencia_);
            tuner_->inicializar();
            tuner_->setDelegate(this);
            // The notice is held by the engine's source, so it reaches the screen through a
            // guarded pointer that turns null when the screen is destroyed.
            QPointer<AfinadorViewController> yo(this);
            // Has to follow inicializar: while the tuner has no source, setAlCambiarEntradas drops
            // the callback without a word.
            tuner_->setAlCambiarEntradas([yo] {
                if (yo) {
                    yo->entradasCambiadas();
                }
            });
        }
        inicializarArrayFrecuenciasAfinacion();
        tuner_->startMonitoring();
        // The waveform has nothing to show without an input.
        if (tuner_->hayEntrada())
            refresco_.start();
        // Set even when no input was found. The screen still means to listen, and
        // entradasCambiadas relies on this to start again when a device is plugged in.
        estadoActivo_ = true;
        actualizarAvisoEntrada();
        return;
    }
    // A copy is emptied and shown, so the processor's own state is left untouched.
    EstadoLectura vacio = procesador_.estado();
    vacio.textoNota = EstadoLectura::TextoNota::Vacio;
    vacio.textoCents.clear();
    vacio.claveDemasiado.clear();
    vacio.graficaVisible = false;
    vacio.circuloVisible = false;
    mostrarEstado(vacio);
    botonAccesoMicrofono_->show();
    botonAccesoMicrofono_->raise();
    QPointer<AfinadorViewController> yo(this);
    permiso_->solicitar([yo](bool concedido) {
        if (!concedido) {
            return;
        }
        // The answer may come on any thread: activate again on the main one.
        QMetaObject::invokeMethod(
            qApp,
            [yo] {
                // Both checks are needed. The screen may be gone by the time the answer arrives,
                // and two requests can be pending, one from loading and one from appearing: the
                // first answer activates, and the second then finds the screen active.
                if (yo && !yo->estadoActivo_) {
                    yo->activar();
                }
            },
            Qt::QueuedConnection);
    });
}

// Stops listening but keeps the tuner, its source and its delegate, so the next activation is just
// a new start.
void AfinadorViewController::desactivar() {
    if (tuner_) {
        tuner_->stopMonitoring();
    }
    refresco_.stop();
    estadoActivo_ = false;
    actualizarAvisoEntrada();
}

// Looks for the input again by stopping and starting, since the start is what opens one. During
// the pause after a tapped string the tuner is inactive and is left alone: the resume makes a
// start of its own.
void AfinadorViewController::entradasCambiadas() {
    if (estadoActivo_ && tuner_ && tuner_->estaActivo()) {
        tuner_->stopMonitoring();
        tuner_->startMonitoring();
        if (tuner_->hayEntrada()) {
            refresco_.start();
        } else {
            refresco_.stop();
        }
    }
    actualizarAvisoEntrada();
}

void AfinadorViewController::actualizarAvisoEntrada() {
    if (!construida_) {
        return;
    }
    labelSinEntrada_->setVisible(sinEntrada());
    // The waveform's visibility also depends on there being an input, so the state is painted
    // again even though no reading has changed it.
    mostrarEstado(procesador_.estado());
}

void AfinadorViewController::viewWillAppear(bool animado) {
    ui::ViewController::viewWillAppear(animado);
    ajustarInterfaz();
    pedirGrabacionYReproduccion();
    (void)audio::SesionAudio::compartida().forzarAltavoz(true);
    procesador_.reiniciarAfinadas();
    procesador_.reiniciarAnillos();
    procesador_.reiniciarNivel();
    procesador_.fijarCuerdaSeleccionada(-1);
    mostrarMastil(-1);
    // Records whether this visit found the metronome sounding and paused it, for volverAHome to
    // set it going again. Clearing it first forgets an earlier visit.
    metronomoPausado_ = false;
    if (metronomoSonando_ && metronomoSonando_()) {
        if (alternarMetronomo_) {
            alternarMetronomo_();
        }
        metronomoPausado_ = true;
    }
}

void AfinadorViewController::viewDidAppear(bool animado) {
    ui::ViewController::viewDidAppear(animado);
    // Loading the view may have activated the tuner already. This covers the later appearances,
    // after viewDidDisappear has stopped it.
    if (!estadoActivo_) {
        activar();
    }
}

void AfinadorViewController::viewDidDisappear(bool animado) {
    ui::ViewController::viewDidDisappear(animado);
    (void)audio::SesionAudio::compartida().forzarAltavoz(false);
    // When the user left through the home button, volverAHome has already deactivated the tuner.
    if (estadoActivo_) {
        desactivar();
    }
}

// The names are read before reconfigurar because it redraws the neck with them.
void AfinadorViewController::ActualizarConfiguracionDesdeOtroControlador(
    const secciones::DiccionarioConfiguracion& d) {
    // The strings' names are read from the notes once; a new note naming reads them again.
    if (d.idiomaNotas && vistaCargada())
        cargarNotas();
    reconfigurar();
}

// Takes the instrument's current hand, strings and tuning into the screen. The neck is rebuilt
// first, then the targets are refilled, and the layout runs after the rebuild because it trims the
// neck by its fret wires and markers.
void AfinadorViewController::reconfigurar() {
    // A tab never shown has no neck yet; its first load reads the instrument anyway.
    if (!vistaCargada())
        return;
    if (contexto_.guitarra) {
        // The hand turns the neck and the string count spaces it: both are its geometry, which only
        // a rebuild lays out again.
        mastil_->setModoZurdo(contexto_.guitarra->modoZurdo());
        mastil_->initMastil();
        const auto& afinacion = contexto_.guitarra->afinacion();
        QString nombre;
        if (afinacion) {
            // Category 1 shows the name the user gave and the others the tuning's own name; a
            // tuning without a category counts as 0. With no tuning at all the label is left
            // empty.
            nombre = QString::fromStdString(afinacion->categoria().value_or(0) == 1
                                                ? afinacion->nombre_usuario()
                                                : afinacion->nombreAfinacion());
        }
        labelNombreAfinacion_->setText(nombre);
    }
    inicializarArrayFrecuenciasAfinacion();
    ajustarInterfaz();
    mostrarMastil(procesador_.modoManual() ? procesador_.cuerdaSeleccionada() : 0);
}

// Turns the instrument's strings into the processor's targets. Without an instrument the list is
// empty, and with more than seven strings the processor refuses it; in both cases notes are still
// named but no string is matched.
void AfinadorViewController::inicializarArrayFrecuenciasAfinacion() {
    std::vector<ProcesadorLecturas::Cuerda> cuerdas;
    if (contexto_.guitarra) {
        const int n = contexto_.guitarra->numeroCuerdas();
        const auto& notas = contexto_.guitarra->arrayCuerdasNotas();
        const auto& octavas = contexto_.guitarra->arrayCuerdasOctavas();
        for (int i = 0; i < n && i < static_cast<int>(notas.size()); ++i) {
            cuerdas.push_back({notas[static_cast<std::size_t>(i)], octavas[static_cast<std::size_t>(i)]});
        }
    }
    // The targets come from the shared table, which follows the reference of the Pitch made last.
    const Pitch referencia(referencia_);
    procesador_.fijarCuerdas(cuerdas, referencia);
}

// Draws the tuning on the neck with the tuned marks held by the processor. A selection of -1 means
// no string. Without an instrument or a tuning the neck keeps what it showed.
void AfinadorViewController::mostrarMastil(int seleccionada) {
    if (!mastil_ || !contexto_.guitarra || !contexto_.guitarra->afinacion()) {
        return;
    }
    mastil_->mostrarAfinacionEnAfinador(*contexto_.guitarra->afinacion(), seleccionada, nombresNotas_,
                                        &procesador_.afinadas());
}

// ---------------------------------------------------------------------------------------------------
// Layout

void AfinadorViewController::viewWillTransitionToSize(QSizeF tamano, ui::CoordinadorTransicion& coordinador) {
    ui::ViewController::viewWillTransitionToSize(tamano, coordinador);
    // A hidden screen hears of its new size only when it is shown again: the layout runs here.
    coordinador.animarJuntoCon({}, [this] { ajustarInterfaz(); });
}

void AfinadorViewController::resizeEvent(QResizeEvent* e) {
    ui::ViewController::resizeEvent(e);
    if (construida_) {
        ajustarInterfaz();
    }
}

// Lays out the whole screen from the device's current size and paints the state again. It is safe
// to call before the widgets exist, as an early resize does.
void AfinadorViewController::ajustarInterfaz() {
    if (!construida_) {
        return;
    }
    ui::Dispositivo d = ui::Dispositivo::actual();
    disposicion_ = DisposicionAfinador::calcular(d);
    const DisposicionAfinador& r = disposicion_;
    // Rounds outwards to whole pixels, so nothing is cut off: a widget from 10.4 to 30.6 takes 10
    // to 31.
    auto colocar = [](QWidget* w, const QRectF& m) { w->setGeometry(m.toAlignedRect()); };
    fondo_->setGeometry(rect());
    colocar(botonHome_, r.home);
    botonHome_->autoAjustar();
    colocar(labelNombreAfinacion_, r.nombre);
    colocar(panel_, r.panel);
    colocar(sombraPanel_, r.panel);
    panel_->colocar(r.bemol, r.sostenido, r.anillo, r.circulo, r.factor);
    colocar(botonFrecuencia_, r.frecuencia);
    colocar(labelNota_, r.nota);
    colocar(botonAccesoMicrofono_, r.accesoMicrofono);
    colocar(grafica_, r.grafica);
    colocar(labelCentsPositivo_, r.cents);
    colocar(labelDemasiado_, r.demasiado);
    colocar(labelSinEntrada_, r.nota);
    // The neck is laid out at phone size and drawn at the layout's scale, as its frame is.
    mastil_->setEscalaDibujo(r.escalaMastil);
    colocar(mastil_, r.mastil);
    // Must come right after the neck gets its full frame, because it measures that height and can
    // just shorten it.
    terminarMastilEnUnTraste();
    colocar(botonAuto_, r.botonAuto);
    colocar(labelCuerdaIncorrecta_, r.cuerdaIncorrecta);
    colocar(labelMenos50_, r.menos50);
    colocar(labelMas50_, r.mas50);
    // The plot lies under every text, just above the background; the neck under the controls.
    grafica_->lower();
    // Lowered after the plot, so it ends up beneath it; the other way round the background would
    // cover the waveform.
    fondo_->lower();
    mastil_->raise();
    botonAuto_->raise();
    botonAccesoMicrofono_->raise();
    labelSinEntrada_->raise();
    labelCuerdaIncorrecta_->raise();
    // The disc's place and the note's font sizes come from the layout just calculated, so the same
    // state has to be drawn again.
    mostrarEstado(procesador_.estado());
}

// Looks for visible markers crossed by the bottom edge and moves the edge up to the nearest wire
// above. With a neck 600 high, a marker from 580 to 620 and wires ending at 480 and 560, the neck
// ends at 560.
void AfinadorViewController::terminarMastilEnUnTraste() {
    // A frame cut to the window can end through a fret's marker and leave half of it; it ends then
    // on the last fret wire above that marker, so every fret shown is whole.
    auto enElMastil = [this](const QGraphicsItem* item) {
        // The items live in scene units while the widget's height is in view pixels, so both are
        // compared in the view's coordinates, with its scale and rotation applied.
        return mastil_->mapFromScene(item->sceneBoundingRect()).boundingRect();
    };
    double fin = mastil_->height();
    for (int i = 0; i < 10; ++i) {
        const QGraphicsEllipseItem* marca = mastil_->circuloTraste(i);
        if (!marca || !marca->isVisible()) {
            continue;
        }
        const QRectF m = enElMastil(marca);
        // A marker wholly below the edge is not seen and one wholly above it is complete: neither
        // needs a cut.
        if (m.top() >= fin || m.bottom() <= fin) {
            continue;
        }
        double alambre = 0;
        for (int t = 1; t < 25; ++t) {
            const QGraphicsPixmapItem* traste = mastil_->traste(t);
            if (traste && traste->isVisible()) {
                const QRectF a = enElMastil(traste);
                if (a.bottom() <= m.top()) {
                    alambre = std::max(alambre, a.bottom());
                }
            }
        }
        // With no visible wire above the marker, the neck ends where the marker begins. Later
        // markers are then tested against this new, higher edge.
        fin = alambre > 0 ? alambre : m.top();
    }
    if (fin < mastil_->height()) {
        mastil_->resize(mastil_->width(), static_cast<int>(std::ceil(fin)));
    }
}

// ---------------------------------------------------------------------------------------------------
// Readings

void AfinadorViewController::tunerDidMeasurePitch(const std::shared_ptr<Pitch>& pitch, double,
                                                  double amplitud) {
    // The processor updates its state inside procesar, so the state must be read after it and not
    // before.
    const ProcesadorLecturas::Resultado r = procesador_.procesar(pitch, amplitud);
    mostrarEstado(procesador_.estado());
    // This tests whether a redraw was asked for, not which string: a value of -1 is present and
    // redraws the neck with none selected.
    if (r.redibujarMastil) {
        mostrarMastil(*r.redibujarMastil);
    }
}

// Paints one display state on the widgets. It keeps nothing of its own, so it can be repeated
// freely with the same state, or given a modified copy as activar does.
void AfinadorViewController::mostrarEstado(const EstadoLectura& e) {
    if (!construida_) {
        return;
    }
    const double f = disposicion_.factor;
    // isHidden asks about the button itself. The opposite of isVisible would also be true while
    // the screen around the button is not shown.
    grafica_->setVisible(e.graficaVisible && botonAccesoMicrofono_->isHidden() && !sinEntrada());
    panel_->setCirculoVisible(e.circuloVisible);
    panel_->setFondoCirculo(estilo::color(e.fondoCirculo));
    panel_->setBordeAnillo(estilo::color(e.bordeExterior));
    const QRectF circulo = panel_->circulo();
    // The panel's left edge is given as 0 because the disc is placed in the panel's own
    // coordinates.
    panel_->setXCirculo(
        ProcesadorLecturas::xCirculo(0, disposicion_.panel.width(), circulo.width(), e.pasoAguja));
    const QColor colorNota = estilo::color(e.colorNota);
    switch (e.textoNota) {
        case EstadoLectura::TextoNota::Vacio:
            labelNota_->limpiar();
            break;
        case EstadoLectura::TextoNota::Sugerencia:
            labelNota_->mostrarTexto(texto(e.claveSugerencia.c_str()),
                                     ui::Fuentes::fuente(estilo::kFuenteSugerencia, redondear(f * 20)),
                                     colorNota);
            break;
        case EstadoLectura::TextoNota::Nota:
            labelNota_->mostrarNota(QString::fromStdString(e.nombreNota),
                                    ui::Fuentes::fuente(estilo::kFuenteNota, redondear(f * 160)), e.octava,
                                    ui::Fuentes::fuente(estilo::kFuenteNota, redondear(f * 50)),
                                    f * estilo::kBajadaOctava, colorNota);
            break;
    }
    labelCentsPositivo_->setText(QString::fromStdString(e.textoCents));
    // An empty key means there is nothing to say, and it is not looked up among the translations.
    labelDemasiado_->setText(e.claveDemasiado.empty() ? QString() : texto(e.claveDemasiado.c_str()));
    labelCuerdaIncorrecta_->setVisible(e.cuerdaIncorrectaVisible);
}

// Copies the newest microphone block, up to 4096 samples, into the plot. A source other than the
// microphone chain has no block to offer, and when nothing is read the last waveform stays on
// screen.
void AfinadorViewController::refrescarGrafica() {
    if (!tuner_ || !tuner_->microphone()) {
        return;
    }
    std::array<float, 4096> bloque{};
    const int n = tuner_->microphone()->ultimoBloque().leer(bloque.data(), static_cast<int>(bloque.size()));
    if (n > 0) {
        grafica_->cargar(bloque.data(), n);
    }
}

// ---------------------------------------------------------------------------------------------------
// Controls

void AfinadorViewController::aplicarReferencia() {
    // Stopping and starting again also empties the engine's history of note keys, which were named
    // against the old reference.
    if (tuner_ && tuner_->estaActivo()) {
        tuner_->stopMonitoring();
    }
    if (tuner_) {
        tuner_->setFrecuenciaReferencia(referencia_);
        // Makes a new Pitch with the new reference. This refills the shared frequency table and
        // drops the note still held from before.
        tuner_->actualizarFrecuenciaReferencia();
    }
    inicializarArrayFrecuenciasAfinacion();
    // A string marked as tuned was judged against the old targets, so the marks and the agreeing
    // readings start from nothing.
    procesador_.reiniciarAfinadas();
    procesador_.reiniciarAnillos();
    // Also starts a tuner that was waiting out the pause after a tapped string. The resume then
    // finds it active and does not start it a second time.
    if (tuner_ && !tuner_->estaActivo()) {
        tuner_->startMonitoring();
    }
    actualizarBotonFrecuenciaReferencia();
    mostrarMastil(procesador_.modoManual() ? procesador_.cuerdaSeleccionada() : -1);
}

void AfinadorViewController::aumentarReferencia() {
    // At the limit the tap changes nothing, so the engine is not restarted and the tuned marks
    // survive. Below it, each tap adds 1 Hz.
    if (referencia_ < estilo::kReferenciaMaxima) {
        ++referencia_;
        aplicarReferencia();
    }
    actualizarBotonFrecuenciaReferencia();
}

void AfinadorViewController::disminuirReferencia() {
    if (referencia_ > estilo::kReferenciaMinima) {
        --referencia_;
        aplicarReferencia();
    }
    actualizarBotonFrecuenciaReferencia();
}

void AfinadorViewController::restaurarReferencia() {
    referencia_ = estilo::kReferenciaInicial;
    // A reload starts the reference again: the engine kept from before measures against it too.
    if (tuner_) {
        tuner_->setFrecuenciaReferencia(referencia_);
        tuner_->actualizarFrecuenciaReferencia();
    }
    aplicarReferencia();
}

void AfinadorViewController::actualizarBotonFrecuenciaReferencia() {
    if (!construida_) {
        return;
    }
    botonFrecuencia_->setText(QStringLiteral("%1 %2 Hz").arg(texto("La")).arg(referencia_));
    if (popover_) {
        // The reset button belongs to the popover's contents, so it is found by its object name,
        // which must match the one given in mostrarPopoverReferencia. It shows while the reference
        // differs from the initial one.
        if (auto* reset = popover_->findChild<QPushButton*>(QStringLiteral("botonRestaurarReferencia"))) {
            reset->setVisible(referencia_ != estilo::kReferenciaInicial);
        }
    }
}

// Opens the reference popover under its button, closing one that is still open so there are not
// two. The plus and minus buttons leave it open, so the reference can be stepped several times.
void AfinadorViewController::mostrarPopoverReferencia() {
    if (popover_) {
        popover_->cerrar(false);
        popover_ = nullptr;
    }
    auto* p = new ui::PopoverView;
    p->setObjectName(QStringLiteral("popoverReferencia"));
    p->setColorFondo(estilo::kFondoPopover);
    p->setTamanoContenido({estilo::kAnchoPopover, estilo::kAltoPopover});
    p->setDireccionesPermitidas(ui::DireccionesFlecha(ui::DireccionFlecha::Arriba));
    // The anchor is a point, a rectangle without size at the middle of the button's lower edge.
    p->setVistaOrigen(botonFrecuencia_,
                      QRectF(botonFrecuencia_->width() / 2.0, botonFrecuencia_->height(), 0, 0));
    popover_ = p;
    p->presentar(this, true, [this](ui::PopoverView& pv, double w, double h, double) {
        QWidget* v = pv.vista();
        auto icono = [v](const char* imagen, const QRectF& marco) {
            auto* b = new vistas::BotonVectorColorView(v);
            b->setObjectName(QString::fromUtf8(imagen));
            b->setColorVector(estilo::kBotonPopover);
            b->setImagenVector(QString::fromUtf8(imagen));
            b->inicializar();
            b->setGeometry(marco.toAlignedRect());
            b->autoAjustar();
            b->setFocusPolicy(Qt::NoFocus);
            b->show();
            return b;
        };
        // Both icons sit 15 from their side and are centred in height: with a width of 300 the
        // plus goes from 245 to 285, which leaves the same 15 on the right.
        auto* menos = icono("menos", QRectF(15, h / 2 - 20, 40, 40));
        auto* mas = icono("mas", QRectF(w - 55, h / 2 - 20, 40, 40));
        connect(menos, &QAbstractButton::clicked, this, [this] { disminuirReferencia(); });
        connect(mas, &QAbstractButton::clicked, this, [this] { aumentarReferencia(); });
        auto* reset = new QPushButton(texto("Restaurar frecuencia referencia"), v);
        reset->setObjectName(QStringLiteral("botonRestaurarReferencia"));
        reset->setGeometry(QRectF(w / 2 - 55, h / 2 - 15, 110, 30).toAlignedRect());
        reset->setFont(ui::Fuentes::fuente(estilo::kFuenteNormal, 15));
        reset->setStyleSheet(hoja(estilo::kFondoPopover, Qt::transparent, 0, 6, estilo::kBotonPopover));
        reset->setFocusPolicy(Qt::NoFocus);
        connect(reset, &QPushButton::clicked, this, [this] { restaurarReferencia(); });
        reset->setVisible(referencia_ != estilo::kReferenciaInicial);
    });
}

void AfinadorViewController::irAAccesoMicrofono() {
    if (alIrAAccesoMicrofono_) {
        alIrAAccesoMicrofono_();
    }
}

// The button's colour tells the mode. It must run again when the mode or the layout's factor
// changes, since both are written into the style sheet.
void AfinadorViewController::actualizarBotonModo() {
    const QColor c =
        procesador_.modoManual() ? estilo::kModoManual : estilo::color(ProcesadorLecturas::kColorAfinado);
    botonAuto_->setStyleSheet(hoja(c, c, disposicion_.factor, 6 * disposicion_.factor));
}

void AfinadorViewController::conmutarModo() {
    if (procesador_.modoManual()) {
        procesador_.fijarModoManual(false);
        // Going back to automatic drops the chosen string along with the mode, so the processor is
        // not left with a selection.
        procesador_.fijarCuerdaSeleccionada(-1);
    } else {
        procesador_.fijarModoManual(true);
    }
    actualizarBotonModo();
}

// Plays the tapped open string with the tuner stopped, so the instrument's own sound is not read
// as a note, and schedules the resume.
void AfinadorViewController::cuerdaTocadaEnMastil(int cuerda) {
    if (tuner_ && tuner_->estaActivo()) {
        tuner_->stopMonitoring();
    }
    if (contexto_.guitarra) {
        contexto_.guitarra->tocarNotaEnTraste(0, cuerda);
    }
    // The first pause wins: a second tap within it leaves one resume.
    if (!pausa_ && despachador_) {
        // The factor takes milliseconds to nanoseconds. The constant is widened first because the
        // product soon leaves 32 bits: 3000 ms are 3,000,000,000 ns.
        pausa_ = despachador_->enPrincipalTras(std::int64_t{estilo::kPausaToque} * 1'000'000, [this] {
            // Cleared before anything else, so the next tap can schedule a new pause and the
            // destructor does not cancel a task that has already run.
            pausa_ = 0;
            reanudarTrasToque();
        });
    }
}

void AfinadorViewController::reanudarTrasToque() {
    if (contexto_.guitarra) {
        contexto_.guitarra->pararSonidosEnProgreso();
    }
    // Leaving the screen during the pause clears estadoActivo_, and the tuner then stays stopped.
    // A tuner already started again by a change of reference is left running.
    if (tuner_ && !tuner_->estaActivo() && estadoActivo_) {
        tuner_->startMonitoring();
    }
}

void AfinadorViewController::seleccionarCuerda(int cuerda) {
    // In automatic mode the string is found from the reading, so a selection made on the neck is
    // ignored.
    if (!procesador_.modoManual()) {
        return;
    }
    procesador_.fijarCuerdaSeleccionada(cuerda);
    mostrarMastil(cuerda);
}

// The tuner is stopped before the callback, which may hide this screen, and the metronome this
// visit paused is set going last, when nothing is listening any more.
void AfinadorViewController::volverAHome() {
    if (estadoActivo_) {
        desactivar();
    }
    if (alVolverAHome_) {
        alVolverAHome_();
    }
    if (metronomoPausado_ && alternarMetronomo_) {
        alternarMetronomo_();
        metronomoPausado_ = false;
    }
}

}  // namespace afinador::pantalla
