// The settings screen's widgets, built once.
#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

#include "aplicacion/AppDelegate.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/ControlSegmentado.h"
#include "aplicacion/DeslizadorCapo.h"
#include "aplicacion/EstiloConfiguracion.h"
#include "aplicacion/internal/PinturaConfiguracion.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Iconos.h"
#include "plataforma/ui/Interruptor.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/botones/BotonVolverView.h"

namespace aplicacion {

namespace ec = estilo_configuracion;
using internal::fondo;
using internal::fuente;

namespace {

// Index i here is the number cambiarOpcion receives, and it must match the order of kOpciones and
// kClavesOpciones in the controller. Moving one name alone would tie a switch to another option's
// value and text.
constexpr const char* kNombresOpciones[6] = {"SwitchAperturaManoExtendida",
                                             "SwitchCuerdasEnMedioSinUsar",
                                             "SwitchSonoridadConNotasOmitidasORepetidas",
                                             "SwitchNumeroTrastesExtendido",
                                             "SwitchSonoridadDisonante",
                                             "SwitchUsoPulgar"};
// Same order as the switch names above, so label i describes switch i.
constexpr const char* kNombresEtiquetasOpciones[6] = {
    "aperturaManoExtendidaLabel",  "cuerdasEnMedioSinUsarLabel", "sonoridadConNotasOmitidasORepetidasLabel",
    "numeroTrastesExtendidoLabel", "sonoridadDisonanteLabel",    "usoPulgarLabel"};

// Makes a label owned by `padre`, with white text and no ground of its own, so the colour behind
// it shows through. It wraps by default; the fret number turns that off. The text stays empty
// until aplicarTextos fills it in.
QLabel* etiqueta(QWidget* padre, const char* nombre, double tamano = ec::kTamanoEtiqueta,
                 const char* familia = ec::kFuenteLigera) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(fuente(familia, tamano));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    l->setWordWrap(true);
    return l;
}

// The magnifier at the start of the search field, faint.
QIcon iconoLupa() {
    const double escala = ui::Dispositivo::actual().escala;
    // The image is made in device pixels: at a scale of 2 it is 36 by 36, and the ratio set below
    // brings it back to 18 by 18 on screen without blurring.
    QImage img = ui::Iconos::plantilla(QStringLiteral("lupa"), QSize(18, 18) * escala);
    // A null image cannot be painted on, so the field then gets an empty icon.
    if (img.isNull())
        return {};
    QPainter p(&img);
    // SourceIn keeps the shape held in the image's alpha and replaces its colour. The fill's alpha
    // multiplies what is there, so the magnifier turns into faint black and its surroundings stay
    // transparent.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(img.rect(), QColor(0, 0, 0, qRound(255 * ec::kAlfaLupa)));
    // The painter has to let go of the image before its pixel ratio is changed and the pixmap is
    // made from it.
    p.end();
    img.setDevicePixelRatio(escala);
    return QIcon(QPixmap::fromImage(img));
}

// The magnifier shows only while the field is not being edited.
class LupaSegunFoco : public QObject {
  public:
    LupaSegunFoco(QAction* lupa, QObject* padre) : QObject(padre), lupa_(lupa) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // Focus coming in hides the icon and focus going out shows it. The event then goes on to
        // the base filter, which does not consume it, so the field still handles its own focus.
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            lupa_->setVisible(e->type() == QEvent::FocusOut);
        return QObject::eventFilter(o, e);
    }

  private:
    QAction* lupa_;
};

// A drag on the content's own ground (its labels, the space between rows) scrolls it, as a finger
// does on a phone: the screen has no scroll bar, and the mouse or a touch screen without a wheel
// must still reach its end. A control under the press (a switch, a button, the slider, the list) takes
// the press itself and is left to it.
class ArrastreContenido : public QObject {
  public:
    ArrastreContenido(QScrollArea* area, QObject* padre) : QObject(padre), area_(area) {}
    // A press notes where the drag began, each move sets the scroll bar from that starting point,
    // and the release ends it. Handled events return true and stop here; the rest go to the base
    // filter.
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress: {
                auto* m = static_cast<QMouseEvent*>(e);
                if (m->button() != Qt::LeftButton)
                    break;
                arrastrando_ = true;
                // Global coordinates are needed because the content moves under the pointer as it
                // scrolls; a position relative to the content would shift with it and make the
                // drag jitter.
                inicioY_ = m->globalPosition().y();
                inicioValor_ = area_->verticalScrollBar()->value();
                return true;
            }
            case QEvent::MouseMove: {
                auto* m = static_cast<QMouseEvent*>(e);
                // A move counts when a left press was seen here first and the button is still
                // down, so a release that went elsewhere does not leave the content following the
                // pointer.
                if (!arrastrando_ || !(m->buttons() & Qt::LeftButton))
                    break;
                // Measured from the press and not from the last move, so rounding does not add up.
                // Pressed at y 500 with the bar at 100, a pointer at y 440 gives 100 - (-60) =
                // 160: dragging up shows what lies below. The bar limits the value to its range.
                area_->verticalScrollBar()->setValue(inicioValor_ -
                                                     qRound(m->globalPosition().y() - inicioY_));
                return true;
            }
            case QEvent::MouseButtonRelease:
                // A release that ends no drag is left to the normal handling.
                if (arrastrando_ && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
                    arrastrando_ = false;
                    return true;
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(o, e);
    }

  private:
    QScrollArea* area_;
    bool arrastrando_ = false;
    double inicioY_ = 0;
    int inicioValor_ = 0;
};

}  // namespace

// Creates the widgets and connects them, with no positions and almost no texts: inicializar gives
// them their state, and ajustarInterfaz their frames. Both use these pointers without checking
// them, so a new control must be created here before either runs. Widgets are owned by their Qt
// parents, and the object names also serve the style sheets that select by name.
void ConfiguracionViewController::cargarVista() {
    fondo(this, ec::kFondo);
    fondoArribaView_ = new QWidget(this);
    fondoArribaView_->setObjectName(QStringLiteral("fondoArribaView"));
    fondo(fondoArribaView_, ec::kBarra);
    configuracionLabel_ = etiqueta(this, "configuracionLabel", ec::kTamanoTitulo, ec::kFuente);
    configuracionLabel_->setAlignment(Qt::AlignCenter);
    // The arrow in its own face, the word a little above its baseline, the two centred in the
    // button's frame, as the tuning editor's back button is.
    botonVolver_ = new vistas::BotonVolverView(this);
    botonVolver_->setObjectName(QStringLiteral("botonVolver"));
    connect(botonVolver_, &QAbstractButton::clicked, this,
            &ConfiguracionViewController::volverDeConfiguracion);

    scrollContenedor_ = new QScrollArea(this);
    scrollContenedor_->setObjectName(QStringLiteral("scrollContenedor"));
    scrollContenedor_->setFrameShape(QFrame::NoFrame);
    scrollContenedor_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scrollContenedor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The screen scrolls by wheel and drag as every list of the application does: a desktop's scroll
    // bar with its arrows has no place on it (and a popover's container reaches its right edge or
    // beyond, where one would be cut off or narrow the part the content is centred in).
    scrollContenedor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fondo(scrollContenedor_->viewport(), ec::kFondo);
    contenido_ = new QWidget;
    contenido_->setObjectName(QStringLiteral("contenidoConfiguracion"));
    fondo(contenido_, ec::kFondo);
    // The scroll area takes ownership of the content. Automatic resizing stays off, its default,
    // so the size ajustarInterfaz gives the content is what sets the scroll range.
    scrollContenedor_->setWidget(contenido_);
    // The filter is a child of the content it watches and goes away with it.
    contenido_->installEventFilter(new ArrastreContenido(scrollContenedor_, contenido_));
    QWidget* c = contenido_;

    afinacionLabel_ = etiqueta(c, "afinacionLabel");
    campoTextoBusqueda_ = new QLineEdit(c);
    campoTextoBusqueda_->setObjectName(QStringLiteral("campoTextoBusqueda"));
    campoTextoBusqueda_->setClearButtonEnabled(true);
    campoTextoBusqueda_->setFont(fuente(ec::kFuenteLigera, ec::kTamanoEtiqueta));
    campoTextoBusqueda_->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: black; border-radius: 6px;"
                       " padding-left: 4px; }")
            .arg(ec::kFondoBusqueda.name()));
    // textChanged also fires when code changes the field, which is why seleccionarModo blocks
    // signals while it clears it.
    connect(campoTextoBusqueda_, &QLineEdit::textChanged, this,
            &ConfiguracionViewController::buscarAfinacion);
    lupa_ = campoTextoBusqueda_->addAction(iconoLupa(), QLineEdit::LeadingPosition);
    lupa_->setObjectName(QStringLiteral("lupa"));
    campoTextoBusqueda_->installEventFilter(new LupaSegunFoco(lupa_, campoTextoBusqueda_));
    // Return only puts the keyboard away.
    connect(campoTextoBusqueda_, &QLineEdit::returnPressed, campoTextoBusqueda_,
            [this] { campoTextoBusqueda_->clearFocus(); });
    botonNuevaAfinacion_ = new vistas::BotonVectorView(c);
    botonNuevaAfinacion_->setObjectName(QStringLiteral("botonNuevaAfinacion"));
    botonNuevaAfinacion_->setImagenVector(QStringLiteral("mas2"));
    botonNuevaAfinacion_->setModoFondoClaro(false);
    botonNuevaAfinacion_->cambiarEstado(false);
    botonNuevaAfinacion_->setOpacidad(ec::kAlfaNuevaAfinacion);
    connect(botonNuevaAfinacion_, &QAbstractButton::clicked, this,
            &ConfiguracionViewController::mostrarCrearNuevaAfinacion);
    afinacionesTableView_ = new ui::TablaView(c);
    afinacionesTableView_->setObjectName(QStringLiteral("afinacionesTableView"));
    // The rows' source is a member of the controller and not a child of the table. The
    // controller's destructor therefore detaches it before the table goes.
    afinacionesTableView_->setDataSource(&filas_);
    afinacionesTableView_->setDelegate(this);
    afinacionesTableView_->setColorFondo(ec::kFondoTabla);
    afinacionesTableView_->setColorSeparador(ec::kSeparadorTabla);
    afinacionesTableView_->setAlturaFila(ui::Dispositivo::actual().esTableta() ? ec::kAltoFilaTableta
                                                                               : ec::kAltoFilaTelefono);
    // A QWidget subclass does not paint a style sheet's background and border by itself; this
    // attribute makes it do so. The selector names the table, so the border is not repeated on the
    // widgets inside it.
    afinacionesTableView_->setAttribute(Qt::WA_StyledBackground);
    afinacionesTableView_->setStyleSheet(QStringLiteral("#afinacionesTableView { border: 1px solid %1;"
                                                        " border-radius: 4px; }")
                                             .arg(ec::kBordeTabla.name()));

    capoEnTrasteLabel_ = etiqueta(c, "capoEnTrasteLabel");
    capoEnTrasteSlider_ = new QSlider(Qt::Horizontal, c);
    capoEnTrasteSlider_->setObjectName(QStringLiteral("capoEnTrasteSlider"));
    // The range is set before the signal is connected, so setting it up does not count as the user
    // moving the capo.
    capoEnTrasteSlider_->setRange(0, AppDelegate::kTrasteCapoMaximo);
    // A click on the groove or a page key moves one fret; Qt's default step of 10 would jump over
    // most of the neck.
    capoEnTrasteSlider_->setPageStep(1);
    connect(capoEnTrasteSlider_, &QSlider::valueChanged, this,
            &ConfiguracionViewController::configurarCapoEntraste);
    numeroTrasteLabel_ = etiqueta(c, "numeroTrasteLabel", ec::kTamanoTraste, ec::kFuente);
    numeroTrasteLabel_->setAlignment(Qt::AlignCenter);
    numeroTrasteLabel_->setWordWrap(false);
    // The number can lie over the slider's thumb. Letting the mouse through keeps the thumb
    // draggable under it.
    numeroTrasteLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Made last because it works on the slider and the label, which must both exist by now.
    capo_ = std::make_unique<DeslizadorCapo>(capoEnTrasteSlider_, numeroTrasteLabel_);

    // Listens to clicked and not to toggled: setChecked emits no clicked, so inicializar can put
    // the stored values on the switches without running the handlers as if the user had changed
    // them.
    auto interruptor = [&](const char* nombre, void (ConfiguracionViewController::*accion)(bool)) {
        auto* s = new ui::Interruptor(c);
        s->setObjectName(QString::fromLatin1(nombre));
        connect(s, &QAbstractButton::clicked, this, accion);
        return s;
    };
    modoZurdoLabel_ = etiqueta(c, "modoZurdoLabel");
    modoZurdoSwitch_ = interruptor("modoZurdoSwitch", &ConfiguracionViewController::cambiarModoZurdo);
    mostrarSimbolosDoblesLabel_ = etiqueta(c, "mostrarSimbolosDoblesLabel");
    mostrarSimbolosDoblesSwitch_ = interruptor("mostrarSimbolosDoblesSwitch",
                                               &ConfiguracionViewController::cambiarMostrarSimbolosDobles);

    // The segments have no titles yet; aplicarTextos sets them, as they depend on the language.
    auto segmentado = [&](const char* nombre) {
        auto* s = new ControlSegmentado(c);
        s->setObjectName(QString::fromLatin1(nombre));
        s->setFont(fuente(ec::kFuenteLigera, ec::kTamanoEtiqueta));
        s->setTinte(ec::kTinteSegmentos);
        return s;
    };
    modoLabel_ = etiqueta(c, "modoLabel");
    controlSegmentadoModo_ = segmentado("controlSegmentadoModo");
    connect(controlSegmentadoModo_, &ControlSegmentado::segmentoElegido, this,
            &ConfiguracionViewController::seleccionarModo);
    botonAyuda_ = new vistas::BotonVectorView(c);
    botonAyuda_->setObjectName(QStringLiteral("botonAyuda"));
    botonAyuda_->setImagenVector(QStringLiteral("ayudaconfig"));
    botonAyuda_->setModoFondoClaro(false);
    botonAyuda_->cambiarEstado(false);
    botonAyuda_->setOpacidad(ec::kAlfaAyuda);
    connect(botonAyuda_, &QAbstractButton::clicked, this, &ConfiguracionViewController::mostrarAyuda);
    nombreNotasLabel_ = etiqueta(c, "nombreNotasLabel");
    controlSegmentadoIdiomaNotas_ = segmentado("controlSegmentadoIdiomaNotas");
    connect(controlSegmentadoIdiomaNotas_, &ControlSegmentado::segmentoElegido, this,
            &ConfiguracionViewController::seleccionarIdiomaNotas);
    idiomaLabel_ = etiqueta(c, "idiomaLabel");
    controlSegmentadoIdioma_ = segmentado("controlSegmentadoIdioma");
    connect(controlSegmentadoIdioma_, &ControlSegmentado::segmentoElegido, this,
            &ConfiguracionViewController::cambiarIdioma);
    idiomaAcordesEscalasLabel_ = etiqueta(c, "idiomaAcordesEscalasLabel");
    controlSegmentadoIdiomaAcordesEscalas_ = segmentado("controlSegmentadoIdiomaAcordesEscalas");
    // A choice made by the user reloads the screen at once, hence the false. cambiarIdioma passes
    // true because it reloads by itself when it has finished.
    connect(controlSegmentadoIdiomaAcordesEscalas_, &ControlSegmentado::segmentoElegido, this,
            [this](int s) { cambiarIdiomaAcordesEscalas(s, false); });

    // The panel is a sibling of the controls drawn over it and not their parent, so hiding it does
    // not hide them and ajustarInterfaz has to send it to the back.
    fondoOpcionesAcorde_ = new QWidget(c);
    fondoOpcionesAcorde_->setObjectName(QStringLiteral("fondoOpcionesAcorde"));
    fondoOpcionesAcorde_->setAttribute(Qt::WA_StyledBackground);
    fondoOpcionesAcorde_->setStyleSheet(
        QStringLiteral("#fondoOpcionesAcorde { background: %1; border: 1px solid %2;"
                       " border-radius: %3px; }")
            .arg(ec::kFondoOpciones.name(), ec::kBordeOpciones.name())
            .arg(ec::kRadioOpciones));
    modoAvanzadoAcordesLabel_ = etiqueta(c, "modoAvanzadoAcordesLabel");
    switchModoAvanzado_ =
        interruptor("SwitchModoAvanzado", &ConfiguracionViewController::cambiarModoAvanzadoAcodes);
    opcionesAdicionalesAcordesLabel_ = etiqueta(c, "opcionesAdicionalesAcordesLabel");
    mostrarPosicionesAcordeQueLabel_ = etiqueta(c, "mostrarPosicionesAcordeQueLabel");
    // The six options share one handler. Each connection copies its own i, so the switch at
    // position 3 calls cambiarOpcion(3, value).
    for (int i = 0; i < 6; ++i) {
        const auto u = static_cast<std::size_t>(i);
        etiquetasOpciones_[u] = etiqueta(c, kNombresEtiquetasOpciones[i], ec::kTamanoOpcion);
        auto* s = new ui::Interruptor(c);
        s->setObjectName(QString::fromLatin1(kNombresOpciones[i]));
        connect(s, &QAbstractButton::clicked, this, [this, i](bool v) { cambiarOpcion(i, v); });
        switchesOpciones_[u] = s;
    }

    auto botonTienda = [&](const char* nombre, void (ConfiguracionViewController::*accion)()) {
        auto* b = new QPushButton(c);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setFont(fuente(ec::kFuente, ec::kTamanoBotonesTienda));
        // Without its address in this build the button stays, faded, and takes no clicks.
        QColor apagado = ec::kBotonesTienda;
        // The faded colour has to be written with its alpha: HexArgb gives "#59" followed by the
        // colour for 0.35, while plain name() would drop the alpha and leave the disabled button
        // looking enabled.
        apagado.setAlphaF(0.35f);
        b->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: %2px;"
                                        " background: transparent; }"
                                        " QPushButton:disabled { color: %3; border-color: %3; }")
                             .arg(ec::kBotonesTienda.name())
                             .arg(ec::kRadioBotonesTienda)
                             .arg(apagado.name(QColor::HexArgb)));
        // The connection is made whether or not there is an address. aplicarTextos disables the
        // button when there is none, and a disabled button emits no clicked.
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    rateUsBoton_ = botonTienda("rateUsBoton", &ConfiguracionViewController::irARateUs);
    feedbackBoton_ = botonTienda("feedbackBoton", &ConfiguracionViewController::mosrtrarEmail);
    // The product name is the same in each language, so it is set here once and is not among the
    // texts aplicarTextos renews.
    dudavuQuillfretBoton_ = new QPushButton(QStringLiteral("Dudavu Quillfret"), c);
    dudavuQuillfretBoton_->setObjectName(QStringLiteral("dudavuQuillfretBoton"));
    dudavuQuillfretBoton_->setFlat(true);
    dudavuQuillfretBoton_->setFont(fuente(ec::kFuente, ec::kTamanoEtiqueta));
    dudavuQuillfretBoton_->setStyleSheet(
        QStringLiteral("color: white; border: none; background: transparent"));
    connect(dudavuQuillfretBoton_, &QPushButton::clicked, this, &ConfiguracionViewController::irASitioWeb);
    versionLabel_ = etiqueta(c, "versionLabel", ec::kTamanoOpcion, ec::kFuente);
    versionLabel_->setAlignment(Qt::AlignCenter);
}

}  // namespace aplicacion
