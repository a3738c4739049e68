#include "aplicacion/ConfiguracionViewController.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QUrl>

#include <algorithm>

#include "afinador/pantalla/EdicionAfinacionViewController.h"
#include "aplicacion/AppDelegate.h"
#include "aplicacion/ConfiguracionAplicacion.h"
#include "aplicacion/ControlSegmentado.h"
#include "aplicacion/DisposicionConfiguracion.h"
#include "aplicacion/EstiloConfiguracion.h"
#include "aplicacion/EtiquetaNotasAfinacion.h"
#include "aplicacion/Interruptor.h"
#include "guitarra/Dudavura.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/EtiquetaElidida.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/Iconos.h"
#include "plataforma/ui/RegistroPantallas.h"
#include "plataforma/ui/TextoConNegritas.h"
#include "secciones/FilasTablaSeccion.h"
#include "vistas/botones/BotonEditarView.h"
#include "vistas/botones/BotonFavoritoView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/botones/BotonVolverView.h"
#include "vistas/celdas/CeldaAfinacionView.h"

namespace aplicacion {

namespace ec = estilo_configuracion;
namespace pc = preferencias::claves;
using secciones::DiccionarioConfiguracion;

namespace {

std::optional<bool> DiccionarioConfiguracion::*const kOpciones[6] = {
    &DiccionarioConfiguracion::aperturaManoExtendida,
    &DiccionarioConfiguracion::cuerdasEnMedioSinUsar,
    &DiccionarioConfiguracion::sonoridadConNotasOmitidasORepetidas,
    &DiccionarioConfiguracion::numeroTrastesExtendido,
    &DiccionarioConfiguracion::sonoridadDisonante,
    &DiccionarioConfiguracion::usoPulgar};

constexpr const char* kClavesOpciones[6] = {
    "Apertura mano extendida",     "Cuerdas en medio sin usar", "Sonoridad con notas omitidas o repetidas",
    "Numero de trastes extendido", "Sonoridad disonante",       "Uso Pulgar"};
constexpr const char* kNombresOpciones[6] = {"SwitchAperturaManoExtendida",
                                             "SwitchCuerdasEnMedioSinUsar",
                                             "SwitchSonoridadConNotasOmitidasORepetidas",
                                             "SwitchNumeroTrastesExtendido",
                                             "SwitchSonoridadDisonante",
                                             "SwitchUsoPulgar"};
constexpr const char* kNombresEtiquetasOpciones[6] = {
    "aperturaManoExtendidaLabel",  "cuerdasEnMedioSinUsarLabel", "sonoridadConNotasOmitidasORepetidasLabel",
    "numeroTrastesExtendidoLabel", "sonoridadDisonanteLabel",    "usoPulgarLabel"};

QString texto(const char* clave) {
    return textoLocalizado(QString::fromUtf8(clave));
}

QFont fuente(const char* nombre, double tamano) {
    return ui::Fuentes::fuente(QString::fromLatin1(nombre), tamano);
}

QLabel* etiqueta(QWidget* padre, const char* nombre, double tamano = ec::kTamanoEtiqueta,
                 const char* familia = ec::kFuenteLigera) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFont(fuente(familia, tamano));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    l->setWordWrap(true);
    return l;
}

void fondo(QWidget* w, const QColor& color) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}

// The magnifier at the start of the search field, faint.
QIcon iconoLupa() {
    const double escala = ui::Dispositivo::actual().escala;
    QImage img = ui::Iconos::plantilla(QStringLiteral("lupa"), QSize(18, 18) * escala);
    if (img.isNull())
        return {};
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(img.rect(), QColor(0, 0, 0, qRound(255 * ec::kAlfaLupa)));
    p.end();
    img.setDevicePixelRatio(escala);
    return QIcon(QPixmap::fromImage(img));
}

// The magnifier shows only while the field is not being edited.
class LupaSegunFoco : public QObject {
  public:
    LupaSegunFoco(QAction* lupa, QObject* padre) : QObject(padre), lupa_(lupa) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            lupa_->setVisible(e->type() == QEvent::FocusOut);
        return QObject::eventFilter(o, e);
    }

  private:
    QAction* lupa_;
};

// The 2-point strip in a section header's colour that runs across the table at the header's top,
// from 1 point above it, over the separator line of the row above. It lies beside the header, in
// the table's content, and follows the header wherever the table places it.
class FranjaCabecera : public QWidget {
  public:
    explicit FranjaCabecera(QWidget* cabecera) : cabecera_(cabecera) {
        setObjectName(QStringLiteral("franjaCabecera"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        fondo(this, ec::kCabeceraTabla);
        cabecera->installEventFilter(this);
        connect(cabecera, &QObject::destroyed, this, &QObject::deleteLater);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == cabecera_) {
            switch (e->type()) {
                case QEvent::ParentChange:
                    setParent(cabecera_->parentWidget());
                    seguir();
                    break;
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                case QEvent::ZOrderChange:
                    seguir();
                    break;
                default:
                    break;
            }
        }
        return QWidget::eventFilter(o, e);
    }

  private:
    void seguir() {
        if (!cabecera_ || !parentWidget())
            return;
        const QRect c = cabecera_->geometry();
        setGeometry(c.x(), c.y() - 1, c.width(), 2);
        setVisible(cabecera_->isVisible());
        raise();
    }

    QPointer<QWidget> cabecera_;
};

// The mode help: a blue popover with the help text, bold runs applied.
class AyudaModo : public ui::ViewController {
  public:
    AyudaModo() {
        setObjectName(QStringLiteral("popoverAyuda"));
        fondo(this, ec::kFondoAyuda);
        texto_ = new QLabel(this);
        texto_->setObjectName(QStringLiteral("textoAyuda"));
        texto_->setWordWrap(true);
        texto_->setTextFormat(Qt::RichText);
        texto_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        texto_->setStyleSheet(QStringLiteral("color: white; background: transparent"));
        texto_->setFont(fuente(ec::kFuente, ec::kTamanoAyuda));
    }
    void viewDidLoad() override {
        ui::ViewController::viewDidLoad();
        texto_->setText(ui::TextoConNegritas::desdeMarcado(texto("Ayuda seleccion modo")).html());
    }

  protected:
    void resizeEvent(QResizeEvent* e) override {
        ui::ViewController::resizeEvent(e);
        texto_->setGeometry(10, 5, width() - 20, height() - 10);
    }

  private:
    QLabel* texto_;
};

}  // namespace

ConfiguracionViewController::ConfiguracionViewController(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("configuracion"));
}

ConfiguracionViewController::~ConfiguracionViewController() = default;

AppDelegate* ConfiguracionViewController::app() const {
    return AppDelegate::compartido();
}

QString ConfiguracionViewController::nombreIdiomaPropio(const QString& codigo) {
    static const std::pair<const char*, const char*> nombres[] = {
        {"en", "English"}, {"es", "Español"},       {"fr", "Français"},
        {"de", "Deutsch"}, {"it", "Italiano"},      {"ja", "日本語"},
        {"ko", "한국어"},  {"zh-Hans", "简体中文"}, {"zh-Hant", "繁體中文"}};
    for (const auto& [c, n] : nombres)
        if (codigo == QLatin1String(c))
            return QString::fromUtf8(n);
    return codigo;
}

void ConfiguracionViewController::establecerValores(const DiccionarioConfiguracion& v) {
    afinacionSeleccionada_ = v.afinacion;
    trasteSeleccionadoParaCapo_ = std::clamp(v.capo(), 0, AppDelegate::kTrasteCapoMaximo);
    modoZurdo_ = DiccionarioConfiguracion::si(v.modoZurdo);
    mostrarSimbolosDobles_ = DiccionarioConfiguracion::si(v.mostrarSimbolosDobles);
    modoAvanzado_ = DiccionarioConfiguracion::si(v.modoAvanzado);
    modo_ = DiccionarioConfiguracion::si(v.modo);
    idiomaNotas_ = DiccionarioConfiguracion::si(v.idiomaNotas);
    conOpcionesPosicion_ = false;
    for (std::size_t i = 0; i < opciones_.size(); ++i) {
        opciones_[i] = DiccionarioConfiguracion::si(v.*kOpciones[i]);
        conOpcionesPosicion_ = conOpcionesPosicion_ || (v.*kOpciones[i]).has_value();
    }
}

DiccionarioConfiguracion ConfiguracionViewController::diccionarioConfiguracion() const {
    DiccionarioConfiguracion d;
    // A tuning the editor deleted is no tuning to hand over.
    if (afinacionSeleccionada_ && !afinacionSeleccionada_->eliminado())
        d.afinacion = afinacionSeleccionada_;
    d.trasteCapo = trasteSeleccionadoParaCapo_;
    d.modoZurdo = modoZurdo_;
    d.mostrarSimbolosDobles = mostrarSimbolosDobles_;
    d.modoAvanzado = modoAvanzado_;
    d.modo = modo_;
    d.afinacionUsuarioSeleccionadaModificada = afinacionUsuarioSeleccionadaModificada_;
    d.idiomaNotas = idiomaNotas_;
    if (conOpcionesPosicion_)
        for (std::size_t i = 0; i < opciones_.size(); ++i)
            d.*kOpciones[i] = opciones_[i];
    return d;
}

void ConfiguracionViewController::actualizarConfiguracionDelegado() {
    if (delegado_)
        delegado_->ActualizarConfiguracion(diccionarioConfiguracion());
}

// ---- Building ----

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
    scrollContenedor_->setWidget(contenido_);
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
    afinacionesTableView_->setDataSource(this);
    afinacionesTableView_->setDelegate(this);
    afinacionesTableView_->setColorFondo(ec::kFondoTabla);
    afinacionesTableView_->setColorSeparador(ec::kSeparadorTabla);
    afinacionesTableView_->setAlturaFila(ui::Dispositivo::actual().esTableta() ? ec::kAltoFilaTableta
                                                                               : ec::kAltoFilaTelefono);
    afinacionesTableView_->setAttribute(Qt::WA_StyledBackground);
    afinacionesTableView_->setStyleSheet(QStringLiteral("#afinacionesTableView { border: 1px solid %1;"
                                                        " border-radius: 4px; }")
                                             .arg(ec::kBordeTabla.name()));

    capoEnTrasteLabel_ = etiqueta(c, "capoEnTrasteLabel");
    capoEnTrasteSlider_ = new QSlider(Qt::Horizontal, c);
    capoEnTrasteSlider_->setObjectName(QStringLiteral("capoEnTrasteSlider"));
    capoEnTrasteSlider_->setRange(0, AppDelegate::kTrasteCapoMaximo);
    capoEnTrasteSlider_->setPageStep(1);
    connect(capoEnTrasteSlider_, &QSlider::valueChanged, this,
            &ConfiguracionViewController::configurarCapoEntraste);
    numeroTrasteLabel_ = etiqueta(c, "numeroTrasteLabel", ec::kTamanoTraste, ec::kFuente);
    numeroTrasteLabel_->setAlignment(Qt::AlignCenter);
    numeroTrasteLabel_->setWordWrap(false);
    numeroTrasteLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto interruptor = [&](const char* nombre, void (ConfiguracionViewController::*accion)(bool)) {
        auto* s = new Interruptor(c);
        s->setObjectName(QString::fromLatin1(nombre));
        connect(s, &QAbstractButton::clicked, this, accion);
        return s;
    };
    modoZurdoLabel_ = etiqueta(c, "modoZurdoLabel");
    modoZurdoSwitch_ = interruptor("modoZurdoSwitch", &ConfiguracionViewController::cambiarModoZurdo);
    mostrarSimbolosDoblesLabel_ = etiqueta(c, "mostrarSimbolosDoblesLabel");
    mostrarSimbolosDoblesSwitch_ = interruptor("mostrarSimbolosDoblesSwitch",
                                               &ConfiguracionViewController::cambiarMostrarSimbolosDobles);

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
    connect(controlSegmentadoIdiomaAcordesEscalas_, &ControlSegmentado::segmentoElegido, this,
            [this](int s) { cambiarIdiomaAcordesEscalas(s, false); });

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
    QFont subrayada = opcionesAdicionalesAcordesLabel_->font();
    subrayada.setUnderline(true);
    opcionesAdicionalesAcordesLabel_->setFont(subrayada);
    mostrarPosicionesAcordeQueLabel_ = etiqueta(c, "mostrarPosicionesAcordeQueLabel");
    for (int i = 0; i < 6; ++i) {
        const auto u = static_cast<std::size_t>(i);
        etiquetasOpciones_[u] = etiqueta(c, kNombresEtiquetasOpciones[i], ec::kTamanoOpcion);
        auto* s = new Interruptor(c);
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
        apagado.setAlphaF(0.35f);
        b->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %1; border-radius: %2px;"
                                        " background: transparent; }"
                                        " QPushButton:disabled { color: %3; border-color: %3; }")
                             .arg(ec::kBotonesTienda.name())
                             .arg(ec::kRadioBotonesTienda)
                             .arg(apagado.name(QColor::HexArgb)));
        connect(b, &QPushButton::clicked, this, accion);
        return b;
    };
    rateUsBoton_ = botonTienda("rateUsBoton", &ConfiguracionViewController::irARateUs);
    feedbackBoton_ = botonTienda("feedbackBoton", &ConfiguracionViewController::mosrtrarEmail);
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

// ---- Loading ----

void ConfiguracionViewController::viewDidLoad() {
    const bool primera = !vistaCargada();
    ui::ViewController::viewDidLoad();
    inicializar();
    // A reload after a language change keeps a saved edit's flag, so the next sending still
    // re-tunes the receivers.
    if (primera)
        afinacionUsuarioSeleccionadaModificada_ = false;
}

void ConfiguracionViewController::inicializar() {
    aplicarEstilo();
    ajustarInterfaz();
    AppDelegate* d = app();
    if (!lista_)
        lista_ = std::make_unique<ListaAfinaciones>(d->managedObjectContext(),
                                                    [d] { return d->guardarContexto(); });
    if (arrayNotas_.empty()) {
        // A presenter that gave no notes: the rows still name theirs.
        almacen::ControladorResultados<modelo::Notas> notas(
            d->managedObjectContext(),
            almacen::PeticionBusqueda{"Notas", {}, {{"identificador"}}, "identificador", 0, ""});
        if (notas.ejecutar())
            arrayNotas_ = notas.objetos();
    }
    lista_->cargar(modo_);
    recargarTabla();
    if (!afinacionSeleccionada_ || afinacionSeleccionada_->eliminado() ||
        afinacionSeleccionada_->id_afinacion().empty())
        afinacionSeleccionada_ = lista_->afinacion({0, 0});
    seleccionarAfinacion();

    aplicarTextos();
    ajustarTextosEtiquetas();
    controlSegmentadoModo_->setSelectedSegmentIndex(modo_ ? 0 : 1);
    controlSegmentadoIdioma_->setSelectedSegmentIndex(d->idiomaSeleccionado() == "en" ? 1 : 0);
    controlSegmentadoIdiomaAcordesEscalas_->setSelectedSegmentIndex(
        d->idiomaNombresAcordesEscalasSeleccionado() == "en" ? 1 : 0);
    controlSegmentadoIdiomaNotas_->setSelectedSegmentIndex(idiomaNotas_ ? 1 : 0);
    modoZurdoSwitch_->setChecked(modoZurdo_);
    mostrarSimbolosDoblesSwitch_->setChecked(mostrarSimbolosDobles_);
    switchModoAvanzado_->setChecked(modoAvanzado_);
    for (std::size_t i = 0; i < opciones_.size(); ++i)
        switchesOpciones_[i]->setChecked(opciones_[i]);
    ajustarSliderCapo();
    // At load the number sits over the thumb; once the slider has moved it stays at its right.
    capoMovido_ = false;
    ajustarPosicionLabelCapoNumeroTraste(true);
    aplicarVisibilidad();
    conmutarVisibilidadElementosSegunModo();
    ajustarInterfaz();
}

void ConfiguracionViewController::aplicarEstilo() {
    fondo(this, ec::kFondo);
    fondo(fondoArribaView_, ec::kBarra);
}

void ConfiguracionViewController::aplicarTextos() {
    configuracionLabel_->setText(texto("Configuración"));
    botonVolver_->setTitulo(QStringLiteral("<"), fuente(ec::kFuenteFlecha, ec::kTamanoFlecha),
                            QStringLiteral(" ") + texto("Atrás"), fuente(ec::kFuente, ec::kTamanoTitulo),
                            ec::kSubidaTextoVolver);
    QString resena = texto("Reseña");
    resena.replace(QStringLiteral("%@"), QStringLiteral("Dudavu Quillfret"));
    rateUsBoton_->setText(resena);
    feedbackBoton_->setText(texto("Comentarios"));
    const DireccionesAplicacion& direcciones = app()->direcciones();
    rateUsBoton_->setEnabled(!direcciones.resena.isEmpty());
    feedbackBoton_->setEnabled(direcciones.hayComentarios());
    dudavuQuillfretBoton_->setEnabled(!direcciones.sitioWeb.isEmpty());
    modoLabel_->setText(texto("Modo"));
    controlSegmentadoModo_->setTitulos({texto("Básico"), texto("Avanzado")});
    versionLabel_->setText(QStringLiteral("v") + AppDelegate::versionAplicacion());
    modoZurdoLabel_->setText(texto("Modo Zurdo"));
    capoEnTrasteLabel_->setText(texto("Capo en traste"));
    afinacionLabel_->setText(texto("Afinacion"));
    mostrarSimbolosDoblesLabel_->setText(texto("Mostrar notas ♭♭ ♯♯"));
    opcionesAdicionalesAcordesLabel_->setText(texto("Opciones adicionales acordes"));
    modoAvanzadoAcordesLabel_->setText(texto("Modo Avanzado Acordes"));
    nombreNotasLabel_->setText(texto("nombre notas"));
    controlSegmentadoIdiomaNotas_->setTitulos({texto("nombre notas original"), texto("nombre notas inglés")});
    const QString propio = nombreIdiomaPropio(QString::fromStdString(app()->idiomaSistema()));
    idiomaLabel_->setText(texto("Idioma"));
    controlSegmentadoIdioma_->setTitulos({propio, texto("Inglés")});
    idiomaAcordesEscalasLabel_->setText(texto("Nombre acordes, escalas, ..."));
    controlSegmentadoIdiomaAcordesEscalas_->setTitulos({propio, texto("Inglés")});
    mostrarPosicionesAcordeQueLabel_->setText(texto("Mostrar posiciones de acorde que"));
    for (std::size_t i = 0; i < etiquetasOpciones_.size(); ++i)
        etiquetasOpciones_[i]->setText(texto(kClavesOpciones[i]));
}

void ConfiguracionViewController::aplicarVisibilidad() {
    AppDelegate* d = app();
    if (d->idiomaSistema() == "en") {
        idiomaLabel_->hide();
        controlSegmentadoIdioma_->hide();
    }
    if (d->idiomaSeleccionado() == "en") {
        idiomaAcordesEscalasLabel_->hide();
        controlSegmentadoIdiomaAcordesEscalas_->hide();
    }
    if (texto("nombre notas inglés") == texto("nombre notas original")) {
        nombreNotasLabel_->hide();
        controlSegmentadoIdiomaNotas_->hide();
    }
    if (modo_)
        botonNuevaAfinacion_->hide();
    aplicarReglaOpcionesAdicionales();
}

void ConfiguracionViewController::aplicarReglaOpcionesAdicionales() {
    opcionesAdicionalesAcordesLabel_->setVisible(!modo_ && conOpcionesPosicion_ &&
                                                 app()->idiomaSeleccionado() == "en");
}

void ConfiguracionViewController::conmutarVisibilidadElementosSegunModo() {
    const bool avanzado = !modo_;
    for (QWidget* w : std::initializer_list<QWidget*>{modoAvanzadoAcordesLabel_, switchModoAvanzado_,
                                                      fondoOpcionesAcorde_})
        w->setVisible(avanzado);
    const bool opciones = avanzado && conOpcionesPosicion_;
    mostrarPosicionesAcordeQueLabel_->setVisible(opciones);
    for (std::size_t i = 0; i < etiquetasOpciones_.size(); ++i) {
        etiquetasOpciones_[i]->setVisible(opciones);
        switchesOpciones_[i]->setVisible(opciones);
    }
}

void ConfiguracionViewController::ajustarInterfaz() {
    FilasConfiguracion filas;
    filas.nombreNotas = !controlSegmentadoIdiomaNotas_->isHidden();
    filas.idioma = !controlSegmentadoIdioma_->isHidden();
    filas.idiomaNombres = !controlSegmentadoIdiomaAcordesEscalas_->isHidden();
    filas.opcionesAvanzadas = !modo_;
    filas.opcionesAdicionales = !opcionesAdicionalesAcordesLabel_->isHidden();
    filas.opcionesPosicion = conOpcionesPosicion_;
    // In a popover only part of the screen-wide content shows: the controls keep to that part.
    const double visible = estiloPresentacion() == ui::EstiloPresentacion::Popover ? width() : 0;
    const DisposicionConfiguracion r =
        calcularDisposicionConfiguracion(ui::Dispositivo::actual(), filas, visible);
    fondoArribaView_->setGeometry(r.fondoArribaView.toRect());
    // In a popover the container also ends at the popover's bottom edge: the part below would be
    // cut off, and with it the end of the scroll range.
    QRectF contenedor = r.scrollContenedor;
    if (visible > 0 && height() > contenedor.y())
        contenedor.setHeight(std::min(contenedor.height(), height() - contenedor.y()));
    scrollContenedor_->setGeometry(contenedor.toRect());
    contenido_->resize(r.contenido.toSize());
    configuracionLabel_->setGeometry(r.configuracionLabel.toRect());
    botonVolver_->setGeometry(r.botonVolver.toRect());
    configuracionLabel_->raise();
    botonVolver_->raise();
    afinacionLabel_->setGeometry(r.afinacionLabel.toRect());
    campoTextoBusqueda_->setGeometry(r.campoTextoBusqueda.toRect());
    botonNuevaAfinacion_->setGeometry(r.botonNuevaAfinacion.toRect());
    botonNuevaAfinacion_->autoAjustar();
    afinacionesTableView_->setGeometry(r.afinacionesTableView.toRect());
    // The rows place their pencil and star for the width they were made at; a popover gives the list
    // its width only once it has laid the screen out.
    if (anchoFilas_ >= 0 && anchoFilas_ != afinacionesTableView_->width()) {
        recargarTabla();
        seleccionarAfinacion();
    }
    capoEnTrasteLabel_->setGeometry(r.capoEnTrasteLabel.toRect());
    capoEnTrasteSlider_->setGeometry(r.capoEnTrasteSlider.toRect());
    modoZurdoLabel_->setGeometry(r.modoZurdoLabel.toRect());
    modoZurdoSwitch_->setGeometry(r.modoZurdoSwitch.toRect());
    mostrarSimbolosDoblesLabel_->setGeometry(r.mostrarSimbolosDoblesLabel.toRect());
    mostrarSimbolosDoblesSwitch_->setGeometry(r.mostrarSimbolosDoblesSwitch.toRect());
    modoLabel_->setGeometry(r.modoLabel.toRect());
    controlSegmentadoModo_->setGeometry(r.controlSegmentadoModo.toRect());
    botonAyuda_->setGeometry(r.botonAyuda.toRect());
    botonAyuda_->autoAjustar();
    nombreNotasLabel_->setGeometry(r.nombreNotasLabel.toRect());
    controlSegmentadoIdiomaNotas_->setGeometry(r.controlSegmentadoIdiomaNotas.toRect());
    idiomaLabel_->setGeometry(r.idiomaLabel.toRect());
    controlSegmentadoIdioma_->setGeometry(r.controlSegmentadoIdioma.toRect());
    idiomaAcordesEscalasLabel_->setGeometry(r.idiomaAcordesEscalasLabel.toRect());
    controlSegmentadoIdiomaAcordesEscalas_->setGeometry(r.controlSegmentadoIdiomaAcordesEscalas.toRect());
    fondoOpcionesAcorde_->setGeometry(r.fondoOpcionesAcorde.toRect());
    fondoOpcionesAcorde_->lower();
    modoAvanzadoAcordesLabel_->setGeometry(r.modoAvanzadoAcordesLabel.toRect());
    switchModoAvanzado_->setGeometry(r.switchModoAvanzado.toRect());
    opcionesAdicionalesAcordesLabel_->setGeometry(r.opcionesAdicionalesAcordesLabel.toRect());
    mostrarPosicionesAcordeQueLabel_->setGeometry(r.mostrarPosicionesAcordeQueLabel.toRect());
    for (std::size_t i = 0; i < 6; ++i) {
        etiquetasOpciones_[i]->setGeometry(r.etiquetasOpciones[i].toRect());
        switchesOpciones_[i]->setGeometry(r.switchesOpciones[i].toRect());
    }
    rateUsBoton_->setGeometry(r.rateUsBoton.toRect());
    feedbackBoton_->setGeometry(r.feedbackBoton.toRect());
    dudavuQuillfretBoton_->setGeometry(r.dudavuQuillfretBoton.toRect());
    versionLabel_->setGeometry(r.versionLabel.toRect());
    ajustarPosicionLabelCapoNumeroTraste(!capoMovido_);
    ajustarTextosEtiquetas();
}

void ConfiguracionViewController::ajustarTextosEtiquetas() {
    const QFont normal = fuente(ec::kFuenteLigera, ec::kTamanoEtiqueta);
    for (QLabel* l : {afinacionLabel_, capoEnTrasteLabel_, modoZurdoLabel_, mostrarSimbolosDoblesLabel_,
                      modoLabel_, nombreNotasLabel_, idiomaLabel_, idiomaAcordesEscalasLabel_,
                      modoAvanzadoAcordesLabel_, mostrarPosicionesAcordeQueLabel_})
        secciones::ajustarTextoLegible(l, normal, ec::kTamanoMinimoEtiqueta);
    QFont subrayada = normal;
    subrayada.setUnderline(true);
    secciones::ajustarTextoLegible(opcionesAdicionalesAcordesLabel_, subrayada, ec::kTamanoMinimoEtiqueta);
    for (QLabel* l : etiquetasOpciones_)
        secciones::ajustarTextoLegible(l, fuente(ec::kFuenteLigera, ec::kTamanoOpcion),
                                       ec::kTamanoMinimoOpcion);
}

void ConfiguracionViewController::resizeEvent(QResizeEvent* e) {
    ui::ViewController::resizeEvent(e);
    // A popover sizes the screen after it has loaded.
    if (vistaCargada() && estiloPresentacion() == ui::EstiloPresentacion::Popover)
        ajustarInterfaz();
}

void ConfiguracionViewController::viewWillAppear(bool animado) {
    ui::ViewController::viewWillAppear(animado);
    desaparecida_ = false;
}

void ConfiguracionViewController::viewDidAppear(bool animado) {
    ui::ViewController::viewDidAppear(animado);
    ajustarInterfaz();
}

void ConfiguracionViewController::viewWillDisappear(bool animado) {
    ui::ViewController::viewWillDisappear(animado);
    // A hide and a close can both arrive; the settings go out once.
    if (desaparecida_)
        return;
    desaparecida_ = true;
    actualizarConfiguracionDelegado();
    if (auto* blur = dynamic_cast<secciones::FondoBlurDelegate*>(delegado_))
        blur->borrarFondoBlur();
}

void ConfiguracionViewController::viewDidDisappear(bool animado) {
    ui::ViewController::viewDidDisappear(animado);
    emit cerrada();
}

void ConfiguracionViewController::viewWillTransitionToSize(QSizeF tamano,
                                                           ui::CoordinadorTransicion& coordinador) {
    ui::ViewController::viewWillTransitionToSize(tamano, coordinador);
    coordinador.animarJuntoCon({}, [this] {
        ajustarInterfaz();
        recargarTabla();
        seleccionarAfinacion();
    });
}

// ---- Tuning list ----

void ConfiguracionViewController::recargarTabla() {
    anchoFilas_ = afinacionesTableView_->width();
    afinacionesTableView_->recargarDatos();
}

void ConfiguracionViewController::seleccionarAfinacion() {
    filaSeleccionada_ = lista_ ? lista_->buscarIndexPath(afinacionSeleccionada_.get()) : std::nullopt;
    if (!filaSeleccionada_) {
        afinacionesTableView_->deseleccionarFila(false);
        return;
    }
    const ui::RutaIndice ruta{filaSeleccionada_->seccion, filaSeleccionada_->fila};
    afinacionesTableView_->seleccionarFila(
        ruta, false,
        ruta.fila == 0 ? ui::PosicionDesplazamiento::Arriba : ui::PosicionDesplazamiento::Ninguna);
    afinacionesTableView_->desplazarAFila(ruta, ui::PosicionDesplazamiento::Centro, false);
}

int ConfiguracionViewController::numberOfSectionsInTableView(ui::TablaView&) {
    return lista_ ? lista_->numeroSecciones() : 0;
}

int ConfiguracionViewController::tableViewNumberOfRowsInSection(ui::TablaView&, int seccion) {
    return lista_ ? lista_->numeroFilas(seccion) : 0;
}

double ConfiguracionViewController::tableViewHeightForHeaderInSection(ui::TablaView&, int seccion) {
    return lista_ ? lista_->alturaCabecera(seccion) : 0;
}

QWidget* ConfiguracionViewController::tableViewViewForHeaderInSection(ui::TablaView& tabla, int seccion) {
    if (!lista_ || lista_->alturaCabecera(seccion) <= 0)
        return nullptr;
    auto* cabecera = new QWidget;
    cabecera->setObjectName(QStringLiteral("cabeceraSeccion%1").arg(seccion));
    fondo(cabecera, ec::kCabeceraTabla);
    cabecera->resize(tabla.width(), 20);
    auto* l = new QLabel(cabecera);
    l->setObjectName(QStringLiteral("textoCabecera"));
    l->setTextFormat(Qt::PlainText);
    l->setText(lista_->textoCabecera(seccion));
    l->setFont(fuente(ec::kFuente, 14));
    l->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    l->setGeometry(5, 5, tabla.width(), 20);
    new FranjaCabecera(cabecera);
    return cabecera;
}

std::vector<EtiquetaNotasAfinacion::Cuerda> ConfiguracionViewController::cuerdasFila(
    const modelo::Afinaciones& a) const {
    std::vector<EtiquetaNotasAfinacion::Cuerda> r;
    const int cuerdas = a.numero_cuerdas().value_or(0);
    for (int cuerda = cuerdas - 1; cuerda >= 0; --cuerda)
        r.push_back({QString::fromStdString(a.nombreNotaAfinacionUsuarioEnCuerda(cuerda, arrayNotas_)),
                     a.octavaCuerda(cuerda)});
    return r;
}

ui::CeldaTabla* ConfiguracionViewController::tableViewCellForRowAtIndexPath(ui::TablaView& tabla,
                                                                            ui::RutaIndice ruta) {
    auto afinacion = lista_ ? lista_->afinacion({ruta.seccion, ruta.fila}) : nullptr;
    auto* celda = new vistas::CeldaAfinacionView;
    celda->setObjectName(QStringLiteral("fila_%1_%2").arg(ruta.seccion).arg(ruta.fila));
    if (!afinacion)
        return celda;
    const bool tableta = ui::Dispositivo::actual().esTableta();
    const double ancho = tabla.width();
    const double alto = tabla.alturaFila();
    const double medio = alto / 2;
    QWidget* contenido = celda->contentView();
    // The separator under the row and the shadow the chosen row casts on the next one.
    celda->decorar(QSizeF(ancho, alto), 10);

    const bool deUsuario = afinacion->categoria().value_or(-1) == 1;
    // The user names their tunings: shown as typed, never as markup, on one line that shrinks to a
    // readable size and then ends in an ellipsis, short of the pencil and the star.
    auto* nombre = new ui::EtiquetaElidida(contenido);
    nombre->setObjectName(QStringLiteral("nombreAfinacion"));
    nombre->setProperty(vistas::CeldaColoreada::kPropiedadTag, 1);
    const std::string& propio = afinacion->nombre_usuario();
    nombre->setText(QString::fromStdString(propio.empty() ? afinacion->nombreAfinacion() : propio));
    const double finNombre = ancho - (deUsuario ? 65 : 35) - 5;
    nombre->setGeometry(10, qRound(tableta ? medio - 5 : 5),
                        int(std::clamp(finNombre - 10, 0.0, ec::kAnchoNombreFila)), 21);
    nombre->setFuentes(fuente(ec::kFuenteLigera, ec::kTamanoNombreFila), int(ec::kTamanoMinimoNombreFila));

    if (afinacion->numero_cuerdas().value_or(0) > 0) {
        auto* notas = new EtiquetaNotasAfinacion(contenido);
        notas->setObjectName(QStringLiteral("notasAfinacion"));
        notas->setProperty(vistas::CeldaColoreada::kPropiedadTag, 2);
        notas->setCuerdas(cuerdasFila(*afinacion), fuente(ec::kFuenteLigera, ec::kTamanoNotasFila),
                          fuente(ec::kFuenteLigera, ec::kTamanoOctavaFila), ec::kBajadaOctavaFila);
        if (tableta) {
            notas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            notas->setGeometry(deUsuario ? 223 : 250, qRound(medio - 5), 200, 21);
        } else {
            notas->setGeometry(10, 25, 200, 21);
        }
    }
    const int yBoton = qRound(medio - (tableta ? 7 : 11));
    if (deUsuario) {
        auto* lapiz = new vistas::BotonEditarView(contenido);
        lapiz->setObjectName(QStringLiteral("botonEditar"));
        lapiz->setGeometry(qRound(ancho - 65), yBoton, 22, 22);
        connect(lapiz, &QAbstractButton::clicked, this,
                [this, afinacion] { mostrarEditarAfinacion(afinacion); });
    }
    auto* estrella = new vistas::BotonFavoritoView(contenido);
    estrella->setObjectName(QStringLiteral("botonFavorito"));
    estrella->setImagenVector(QStringLiteral("estrella"));
    estrella->cambiarEstado(lista_->esFavorita(*afinacion));
    estrella->setGeometry(qRound(ancho - 35), yBoton, 22, 22);
    // Each star knows its own tuning, so no lookup by position can pick a neighbouring row.
    QPointer<vistas::BotonFavoritoView> guardada(estrella);
    connect(estrella, &QAbstractButton::clicked, this, [this, afinacion, guardada] {
        const bool ahora = conmutarFavorito(afinacion);
        if (guardada)
            guardada->cambiarEstado(ahora);
    });
    return celda;
}

void ConfiguracionViewController::tableViewDidSelectRowAtIndexPath(ui::TablaView&, ui::RutaIndice ruta) {
    seleccionarFila({ruta.seccion, ruta.fila});
}

void ConfiguracionViewController::seleccionarFila(ListaAfinaciones::IndexPath ip) {
    auto a = lista_ ? lista_->afinacion(ip) : nullptr;
    if (!a)
        return;
    afinacionSeleccionada_ = std::move(a);
    filaSeleccionada_ = ip;
    if (afinacionesTableView_->filaSeleccionada() != ui::RutaIndice{ip.seccion, ip.fila})
        afinacionesTableView_->seleccionarFila({ip.seccion, ip.fila}, false,
                                               ui::PosicionDesplazamiento::Ninguna);
    actualizarConfiguracionDelegado();
}

void ConfiguracionViewController::buscarAfinacion(const QString& t) {
    if (!lista_ || t == lista_->textoBusqueda())
        return;
    lista_->buscar(t);
    recargarTabla();
    seleccionarAfinacion();
}

bool ConfiguracionViewController::conmutarFavorito(const std::shared_ptr<modelo::Afinaciones>& a) {
    return lista_ && a ? lista_->conmutarFavorito(*a) : false;
}

void ConfiguracionViewController::mostrarEditarAfinacion(const std::shared_ptr<modelo::Afinaciones>& a) {
    afinacionSeleccionadaParaEditar_ = a;
    afinacionUsuarioSeleccionadaModificada_ = false;
    actualizarConfiguracionDelegado();
    // The editor belongs to the tuner; it takes part once it is registered.
    auto& registro = app()->pantallas();
    const QString storyboard = ui::RegistroPantallas::storyboardDispositivo(false);
    if (!registro.contiene(storyboard, QStringLiteral("editarAfinacion")))
        return;
    ui::ViewController* vc = registro.instanciar(storyboard, QStringLiteral("editarAfinacion"));
    if (auto* editor = qobject_cast<afinador::pantalla::EdicionAfinacionViewController*>(vc)) {
        editor->setAfinacionRecibida(a);
        editor->setArrayNotas(arrayNotas_);
        editor->setDelegado(this);
        editor->setTamanoContenidoPreferido(tamanoContenidoPreferido());
        // All the editor tells: the tuning it edited and whether it saved it.
        QPointer<ConfiguracionViewController> yo(this);
        editor->setAlVolver([yo](const std::shared_ptr<modelo::Afinaciones>& enEdicion, bool guardado) {
            if (yo)
                yo->volverDeEdicion(enEdicion, guardado);
        });
    }
    presentar(vc, true);
}

void ConfiguracionViewController::mostrarCrearNuevaAfinacion() {
    mostrarEditarAfinacion(nullptr);
}

void ConfiguracionViewController::volverDeEdicion(const std::shared_ptr<modelo::Afinaciones>& enEdicion,
                                                  bool guardado) {
    afinacionUsuarioSeleccionadaModificada_ = false;
    if (enEdicion && guardado) {
        afinacionSeleccionada_ = enEdicion;
        actualizarConfiguracionDelegado();
        afinacionUsuarioSeleccionadaModificada_ = true;
    }
    inicializar();
}

// ---- Controls ----

void ConfiguracionViewController::volverDeConfiguracion() {
    cerrarPresentado(true);
}

void ConfiguracionViewController::ajustarSliderCapo() {
    const QSignalBlocker b(capoEnTrasteSlider_);
    capoEnTrasteSlider_->setValue(trasteSeleccionadoParaCapo_);
}

void ConfiguracionViewController::configurarCapoEntraste(int valor) {
    trasteSeleccionadoParaCapo_ = std::clamp(valor, 0, AppDelegate::kTrasteCapoMaximo);
    if (capoEnTrasteSlider_->value() != trasteSeleccionadoParaCapo_)
        ajustarSliderCapo();
    capoMovido_ = true;
    ajustarPosicionLabelCapoNumeroTraste(false);
}

void ConfiguracionViewController::ajustarPosicionLabelCapoNumeroTraste(bool sobrePulgar) {
    if (!capoEnTrasteSlider_)
        return;
    QStyleOptionSlider o;
    o.initFrom(capoEnTrasteSlider_);
    o.orientation = Qt::Horizontal;
    o.minimum = capoEnTrasteSlider_->minimum();
    o.maximum = capoEnTrasteSlider_->maximum();
    o.sliderPosition = capoEnTrasteSlider_->value();
    o.sliderValue = capoEnTrasteSlider_->value();
    const QRect pulgar = capoEnTrasteSlider_->style()->subControlRect(
        QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, capoEnTrasteSlider_);
    numeroTrasteLabel_->setGeometry(
        DisposicionConfiguracion::numeroTrasteLabel(capoEnTrasteSlider_->geometry(), pulgar, sobrePulgar)
            .toRect());
    numeroTrasteLabel_->setFont(fuente(ec::kFuente, ec::kTamanoTraste));
    numeroTrasteLabel_->raise();
    actualizarNumeroTrasteLabel(trasteSeleccionadoParaCapo_);
    ajustarColorThumbSlider();
}

void ConfiguracionViewController::actualizarNumeroTrasteLabel(int traste) {
    numeroTrasteLabel_->setText(traste > 0 ? QString::number(traste) : QString());
}

void ConfiguracionViewController::ajustarColorThumbSlider() {
    const QString verde = ec::kPulgarCapo.name();
    QString hoja = QStringLiteral(
                       "QSlider::sub-page:horizontal { background: %1; border-radius: 2px; }"
                       " QSlider::groove:horizontal { height: 4px; background: rgb(120,120,128);"
                       " border-radius: 2px; }")
                       .arg(verde);
    const QString pulgar = trasteSeleccionadoParaCapo_ != 0 ? verde : QStringLiteral("white");
    hoja += QStringLiteral(
                " QSlider::handle:horizontal { background: %1; width: 26px; margin: -11px 0;"
                " border-radius: 13px; }")
                .arg(pulgar);
    if (capoEnTrasteSlider_->styleSheet() != hoja)
        capoEnTrasteSlider_->setStyleSheet(hoja);
    capoEnTrasteSlider_->setProperty("pulgarVerde", trasteSeleccionadoParaCapo_ != 0);
}

void ConfiguracionViewController::cambiarModoZurdo(bool zurdo) {
    modoZurdo_ = zurdo;
    if (guitarra::Dudavura* g = app()->guitarra())
        g->setModoZurdo(zurdo);
}

void ConfiguracionViewController::cambiarMostrarSimbolosDobles(bool mostrar) {
    mostrarSimbolosDobles_ = mostrar;
}

void ConfiguracionViewController::cambiarModoAvanzadoAcodes(bool avanzado) {
    modoAvanzado_ = avanzado;
}

void ConfiguracionViewController::cambiarOpcion(int opcion, bool valor) {
    if (opcion >= 0 && opcion < 6)
        opciones_[static_cast<std::size_t>(opcion)] = valor;
}

void ConfiguracionViewController::seleccionarModo(int segmento) {
    {
        const QSignalBlocker b(campoTextoBusqueda_);
        campoTextoBusqueda_->clear();
    }
    modo_ = segmento == 0;
    botonNuevaAfinacion_->setVisible(!modo_);
    conmutarVisibilidadElementosSegunModo();
    lista_->cambiarModo(modo_);
    recargarTabla();
    afinacionSeleccionada_ = lista_->afinacion({0, 0});
    seleccionarAfinacion();
    aplicarReglaOpcionesAdicionales();
    ajustarInterfaz();
}

void ConfiguracionViewController::seleccionarIdiomaNotas(int segmento) {
    idiomaNotas_ = segmento != 0;
    app()->setIdiomaNotas(idiomaNotas_ ? AppDelegate::idiomaNotasIngles : AppDelegate::idiomaNotasOriginal);
    recargarTabla();
    seleccionarAfinacion();
}

void ConfiguracionViewController::cambiarIdiomaAcordesEscalas(int segmento, bool sinReload) {
    AppDelegate* d = app();
    const bool ingles = segmento != 0;
    d->preferencias().escribirBool(pc::configIdiomaNombresAcordesEscalas, ingles);
    d->actualizarIdiomaNombresAcordesEscalasSeleccionado(ingles ? "en" : d->idiomaSistema());
    d->preferencias().sincronizar();
    if (!sinReload)
        recargarTrasCambioDeIdioma();
}

void ConfiguracionViewController::cambiarIdioma(int segmento) {
    AppDelegate* d = app();
    auto& prefs = d->preferencias();
    if (segmento == 1) {
        d->bundle().setLanguage(QStringLiteral("en"));
        controlSegmentadoIdiomaNotas_->setSelectedSegmentIndex(1);
        seleccionarIdiomaNotas(1);
        nombreNotasLabel_->hide();
        controlSegmentadoIdiomaNotas_->hide();
        controlSegmentadoIdiomaAcordesEscalas_->setSelectedSegmentIndex(1);
        cambiarIdiomaAcordesEscalas(1, true);
        idiomaAcordesEscalasLabel_->hide();
        controlSegmentadoIdiomaAcordesEscalas_->hide();
        prefs.escribirBool(pc::configIdioma, true);
        d->actualizarIdiomaSeleccionado("en");
    } else {
        const std::string sistema = d->idiomaSistema();
        d->bundle().setLanguage(QString::fromStdString(sistema));
        controlSegmentadoIdiomaNotas_->setSelectedSegmentIndex(0);
        seleccionarIdiomaNotas(0);
        nombreNotasLabel_->show();
        controlSegmentadoIdiomaNotas_->show();
        idiomaAcordesEscalasLabel_->show();
        controlSegmentadoIdiomaAcordesEscalas_->show();
        prefs.escribirBool(pc::configIdioma, false);
        if (!AppDelegate::idiomasConInglesPorDefectoEnNombresAcordesEscalas().contains(
                QString::fromStdString(sistema))) {
            controlSegmentadoIdiomaAcordesEscalas_->setSelectedSegmentIndex(0);
            cambiarIdiomaAcordesEscalas(0, true);
        }
        d->actualizarIdiomaSeleccionado(sistema);
    }
    prefs.sincronizar();
    recargarTrasCambioDeIdioma();
}

void ConfiguracionViewController::recargarTrasCambioDeIdioma() {
    app()->reloadViews();
    viewDidLoad();
    ajustarInterfaz();
}

void ConfiguracionViewController::mostrarAyuda() {
    if (popoverAyuda_)
        cerrarPresentado(false);
    auto* ayuda = new AyudaModo;
    ayuda->setEstiloPresentacion(ui::EstiloPresentacion::Popover);
    ayuda->setTamanoContenidoPreferido(tamanoAyudaConfiguracion(ui::Dispositivo::actual()));
    auto& p = ayuda->controladorPopover();
    p.vistaOrigen = controlSegmentadoModo_;
    p.rectanguloOrigen =
        QRectF(controlSegmentadoModo_->width() / 2.0, controlSegmentadoModo_->height() - 5, 0, 0);
    p.direccionesPermitidas = ui::DireccionFlecha::Arriba;
    p.colorFondo = ec::kFondoAyuda;
    popoverAyuda_ = ayuda;
    presentar(ayuda, true);
}

void ConfiguracionViewController::irARateUs() {
    app()->abrirDireccion(app()->direcciones().resena);
}

void ConfiguracionViewController::mosrtrarEmail() {
    app()->mosrtrarEmail();
}

void ConfiguracionViewController::irASitioWeb() {
    app()->abrirDireccion(app()->direcciones().sitioWeb);
}

}  // namespace aplicacion
