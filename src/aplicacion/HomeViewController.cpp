#include "aplicacion/HomeViewController.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <utility>

#include "aplicacion/AppDelegate.h"
#include "aplicacion/ConfiguracionAplicacion.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/DisposicionHome.h"
#include "aplicacion/EstiloHome.h"
#include "aplicacion/ImagenesAplicacion.h"
#include "aplicacion/PopoverTextoAyuda.h"
#include "guitarra/Dudavura.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/almacen/FalloFatal.h"
#include "plataforma/audio/SesionAudio.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/RegistroPantallas.h"
#include "plataforma/ui/TabBarController.h"
#include "secciones/ContratoSeccion.h"
#include "vistas/botones/BotonVectorColorView.h"

namespace aplicacion {

namespace pc = preferencias::claves;

namespace eh = estilo_home;

namespace {

// A tile whose address this build lacks stays in its cell, faded with its caption, and takes no taps.
void habilitarMosaico(QWidget* boton, QWidget* etiqueta, bool habilitado) {
    boton->setEnabled(habilitado);
    boton->setCursor(habilitado ? Qt::PointingHandCursor : Qt::ArrowCursor);
    for (QWidget* w : {boton, etiqueta}) {
        if (habilitado) {
            w->setGraphicsEffect(nullptr);
            continue;
        }
        auto* e = new QGraphicsOpacityEffect(w);
        e->setOpacity(eh::kAlfaMosaicoApagado);
        w->setGraphicsEffect(e);
    }
}

// The six chord-position options: home's copies, the user defaults and the dictionary's entries
// in one order.
constexpr const char* kClavesOpciones[6] = {pc::configPosicionAperturaManoExtendida,
                                            pc::configPosicionCuerdasEnMedioSinUsar,
                                            pc::configPosicionSonoridadConNotasOmitidasORepetidas,
                                            pc::configPosicionNumeroTrastesExtendido,
                                            pc::configPosicionSonoridadDisonante,
                                            pc::configPosicionUsoPulgar};

std::optional<bool> secciones::DiccionarioConfiguracion::*const kOpcionesDiccionario[6] = {
    &secciones::DiccionarioConfiguracion::aperturaManoExtendida,
    &secciones::DiccionarioConfiguracion::cuerdasEnMedioSinUsar,
    &secciones::DiccionarioConfiguracion::sonoridadConNotasOmitidasORepetidas,
    &secciones::DiccionarioConfiguracion::numeroTrastesExtendido,
    &secciones::DiccionarioConfiguracion::sonoridadDisonante,
    &secciones::DiccionarioConfiguracion::usoPulgar};

constexpr int kSangriaTitulo = 1;

// The title's vertical ink when its line is centred on the box's middle, as the label draws it.
std::pair<double, double> tintaTitulo(const QFont& f, const QRectF& caja) {
    const QFontMetricsF fm(f);
    const QRectF tinta = fm.tightBoundingRect(QString::fromLatin1(eh::kNombreProducto));
    const double linea = fm.ascent() + fm.descent();
    const double base = caja.center().y() - linea / 2 + fm.ascent();
    return {base + tinta.top(), base + tinta.bottom() + 1};
}

// The title's face at the rule's size, or the largest smaller one whose ink stays inside the logo's
// band (a header whose band is shorter than the type, as on a small phone sideways with a status bar).
QFont fuenteTitulo(int tamano, const QRectF& caja) {
    QFont f;
    for (int t = tamano; t >= 1; --t) {
        f = ui::Fuentes::fuente(QString::fromLatin1(eh::kFuenteTitulo), t);
        const auto [arriba, abajo] = tintaTitulo(f, caja);
        const double ancho =
            QFontMetricsF(f).horizontalAdvance(QString::fromLatin1(eh::kNombreProducto)) + kSangriaTitulo;
        if (arriba >= caja.top() && abajo <= caja.bottom() && ancho <= caja.width())
            break;
    }
    return f;
}

// The title's label: the band's box, grown about its middle to the type's whole line, so the label
// never clips a glyph whose line is taller than its ink.
QRectF cajaTitulo(const QFont& f, const QRectF& caja) {
    const QFontMetricsF fm(f);
    const double linea = std::ceil(fm.ascent() + fm.descent());
    if (linea <= caja.height())
        return caja;
    return QRectF(caja.left(), caja.center().y() - linea / 2, caja.width(), linea);
}

// The captions share one face: the rule's size, or the largest smaller one at which the widest fits
// its column.
QFont fuenteRotulos(const QStringList& rotulos, int tamano, double anchoColumna) {
    QFont f;
    for (int t = tamano; t >= 1; --t) {
        f = ui::Fuentes::fuente(QString::fromLatin1(eh::kFuenteEtiqueta), t);
        const QFontMetricsF fm(f);
        double ancho = 0;
        for (const QString& r : rotulos)
            ancho = std::max(ancho, fm.boundingRect(r).width());
        if (ancho + 2 <= anchoColumna)
            break;
    }
    return f;
}

// The room a caption's line keeps above it: an accent over a capital ("Ó") rises past the face's
// ascent, and would touch or leave the box's top edge.
int aireRotulos(const QStringList& rotulos, const QFont& f) {
    const QFontMetricsF fm(f);
    double encima = 0;
    for (const QString& r : rotulos)
        encima = std::max(encima, -(fm.ascent() + fm.tightBoundingRect(r).top()));
    return static_cast<int>(std::ceil(encima)) + 1;
}

// A caption's box is at least as high as its line and that room: a line drawn partly in another face
// (Japanese in the CJK face) is taller than the face's own.
double altoRotulos(const QStringList& rotulos, const QFont& f, int aire) {
    const QFontMetricsF fm(f);
    double alto = fm.ascent() + fm.descent();
    for (const QString& r : rotulos)
        alto = std::max(alto, fm.boundingRect(r).height());
    return std::ceil(alto) + aire + 1;
}

}  // namespace

HomeViewController::HomeViewController(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("Home"));
}

AppDelegate* HomeViewController::delegado() const {
    return AppDelegate::compartido();
}

void HomeViewController::cargarVista() {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, eh::kFondo);
    setPalette(p);

    fondoCabecera_ = new QWidget(this);
    fondoCabecera_->setObjectName(QStringLiteral("fondoCabecera"));
    fondoCabecera_->setAutoFillBackground(true);
    QPalette pc = fondoCabecera_->palette();
    pc.setColor(QPalette::Window, eh::kFondoCabecera);
    fondoCabecera_->setPalette(pc);

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("logo"));
    logo_->setScaledContents(true);
    labelDudavuQuillfret_ = new QLabel(QString::fromLatin1(eh::kNombreProducto), this);
    labelDudavuQuillfret_->setObjectName(QStringLiteral("labelDudavuQuillfret"));
    labelDudavuQuillfret_->setStyleSheet(QStringLiteral("color: white"));
    // A letter whose stem starts the line would otherwise touch the label's edge.
    labelDudavuQuillfret_->setIndent(kSangriaTitulo);

    using Accion = void (HomeViewController::*)();
    static constexpr Accion acciones[9] = {&HomeViewController::irASeccionAcordes,
                                           &HomeViewController::irASeccionEscalas,
                                           &HomeViewController::irASeccionArpegios,
                                           &HomeViewController::irALecciones,
                                           &HomeViewController::irAAfinador,
                                           &HomeViewController::irAMetronomo,
                                           &HomeViewController::irASeccionConfiguracion,
                                           &HomeViewController::mosrtrarEmail,
                                           &HomeViewController::irARateUs};
    for (std::size_t i = 0; i < botones_.size(); ++i) {
        const auto& m = eh::kMosaicos[i];
        auto* b = new vistas::BotonVectorColorView(this);
        b->setObjectName(QString::fromLatin1(m.nombre));
        b->setColorVector(m.color);
        b->setImagenVector(QString::fromLatin1(m.imagen));
        b->setIdentificadorBoton(static_cast<int>(i));
        b->setCursor(Qt::PointingHandCursor);
        b->inicializar();
        connect(b, &QAbstractButton::clicked, this, acciones[i]);
        botones_[i] = b;
        auto* e = new QLabel(this);
        e->setObjectName(QStringLiteral("label") + QString::fromLatin1(m.nombre).mid(5));
        e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        e->setStyleSheet(QStringLiteral("color: %1").arg(m.color.name()));
        etiquetas_[i] = e;
    }
}

void HomeViewController::leerCopias() {
    auto& prefs = delegado()->preferencias();
    modoAvanzado_ = prefs.boolParaClave(pc::configModoAvanzado);
    for (std::size_t i = 0; i < opciones_.size(); ++i)
        opciones_[i] = prefs.boolParaClave(kClavesOpciones[i]);
    modoBasico_ = prefs.boolParaClave(pc::configModo);
    idiomaNotas_ = prefs.boolParaClave(pc::configIdiomaNotas);
    mostrarSimbolosDobles_ = prefs.boolParaClave(pc::configMostrarSimbolosDobles);
    if (guitarra::Dudavura* g = delegado()->guitarra()) {
        afinacionSeleccionada_ = g->afinacion();
        modoZurdo_ = g->modoZurdo();
        capoEnTraste_ = g->capoEnTraste();
    }
}

void HomeViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    leerCopias();
    inicializar();
}

void HomeViewController::inicializar() {
    AppDelegate* d = delegado();
    almacen::ControladorResultados<modelo::Notas> notas(
        d->managedObjectContext(),
        almacen::PeticionBusqueda{"Notas", {}, {{"identificador"}}, "identificador", 0, "RootNotas"});
    if (!notas.ejecutar())
        almacen::FalloFatal::terminar("The notes cannot be read: " + notas.error());
    arrayNotas_ = notas.objetos();

    const ui::Dispositivo& dispositivo = ui::Dispositivo::actual();
    logo_->setPixmap(ImagenesAplicacion::tenida(QStringLiteral("logo"), 64, dispositivo.escala, Qt::white));
    const QLocale locale(d->bundle().language());
    for (std::size_t i = 0; i < etiquetas_.size(); ++i) {
        QString t = textoLocalizado(QString::fromUtf8(eh::kMosaicos[i].clave));
        t.replace(QStringLiteral("%@"), QString::fromLatin1(eh::kNombreProducto));
        etiquetas_[i]->setText(locale.toUpper(t));
        botones_[i]->setAccessibleName(t);
    }
    const DireccionesAplicacion& direcciones = d->direcciones();
    habilitarMosaico(botones_[eh::kMosaicoFeedback], etiquetas_[eh::kMosaicoFeedback],
                     direcciones.hayComentarios());
    habilitarMosaico(botones_[eh::kMosaicoRateUs], etiquetas_[eh::kMosaicoRateUs],
                     !direcciones.resena.isEmpty());
    ajustarInterfaz();
}

void HomeViewController::ajustarInterfaz() {
    if (!fondoCabecera_)
        return;
    const ui::Dispositivo& dispositivo = ui::Dispositivo::actual();
    const DisposicionHome h = calcularDisposicionHome(dispositivo);
    fondoCabecera_->setGeometry(h.fondoCabecera.toRect());
    logo_->setGeometry(h.logo.toRect());
    // The type follows the size being laid out (a window resized keeps no type of the old size), and
    // is made smaller only where its text would not fit its box.
    const QFont titulo = fuenteTitulo(tamanoFuenteTituloHome(dispositivo), h.titulo);
    labelDudavuQuillfret_->setFont(titulo);
    labelDudavuQuillfret_->setGeometry(cajaTitulo(titulo, h.titulo).toRect());
    QStringList rotulos;
    for (QLabel* e : etiquetas_)
        rotulos << e->text();
    const QFont rotulo = fuenteRotulos(rotulos, tamanoFuenteEtiquetaHome(dispositivo), h.anchoColumna);
    const int aire = aireRotulos(rotulos, rotulo);
    const double alto = altoRotulos(rotulos, rotulo, aire);
    for (std::size_t i = 0; i < botones_.size(); ++i) {
        botones_[i]->setGeometry(h.botones[i].toRect());
        botones_[i]->autoAjustar();
        etiquetas_[i]->setFont(rotulo);
        etiquetas_[i]->setContentsMargins(0, aire, 0, 0);
        QRectF e = h.etiquetas[i];
        e.setHeight(std::max(e.height(), alto));
        etiquetas_[i]->setGeometry(e.toRect());
    }
}

void HomeViewController::viewWillAppear(bool animado) {
    ui::ViewController::viewWillAppear(animado);
    ajustarInterfaz();
}

void HomeViewController::viewDidAppear(bool animado) {
    ui::ViewController::viewDidAppear(animado);
    auto& prefs = delegado()->preferencias();
    prefs.escribirEntero(pc::configSeccion, static_cast<int>(secciones::IndiceSeccion::Home));
    prefs.sincronizar();
    if (modoBasico_ && !prefs.boolParaClave(pc::indicadorModoMostrado)) {
        mostrarIndicadorModo();
        prefs.escribirBool(pc::indicadorModoMostrado, true);
        prefs.sincronizar();
    }
}

void HomeViewController::viewWillTransitionToSize(QSizeF tamano, ui::CoordinadorTransicion& coordinador) {
    ui::ViewController::viewWillTransitionToSize(tamano, coordinador);
    coordinador.animarJuntoCon({}, [this] { ajustarInterfaz(); });
}

void HomeViewController::mostrarIndicadorModo() {
    if (popoverIndicador_)
        cerrarPresentado(false);
    auto* indicador =
        new PopoverTextoAyuda({"indicadorModo", "textoIndicadorModo", Qt::white, Qt::black, Qt::white,
                               Qt::AlignCenter, eh::kFuenteIndicador, eh::kTamanoIndicador},
                              QStringLiteral("App en modo básico"));
    indicador->setEstiloPresentacion(ui::EstiloPresentacion::Popover);
    // As tall as its text in the language on view, with room above and below: a fixed height left a
    // bubble mostly blank over the home tiles.
    indicador->setTamanoContenidoPreferido(
        QSizeF(eh::kAnchoIndicador,
               indicador->heightForWidth(static_cast<int>(eh::kAnchoIndicador)) + eh::kAireIndicador));
    auto& popover = indicador->controladorPopover();
    QWidget* config = botones_[6];
    popover.vistaOrigen = config;
    popover.rectanguloOrigen = QRectF(config->width() / 2.0, 0, 0, 0);
    popover.direccionesPermitidas = ui::DireccionFlecha::Abajo;
    popover.colorFondo = Qt::white;
    // It comes unasked: the tiles keep their taps, and a tap on it puts it away.
    popover.dejaPasarToques = true;
    popoverIndicador_ = indicador;
    presentar(indicador, true);
}

void HomeViewController::seleccionarPestana(secciones::IndiceSeccion indice) {
    if (ui::TabBarController* tabs = delegado()->tabBarController())
        tabs->setSelectedIndex(static_cast<int>(indice));
}

void HomeViewController::irASeccionAcordes() {
    seleccionarPestana(secciones::IndiceSeccion::Acordes);
}
void HomeViewController::irASeccionEscalas() {
    seleccionarPestana(secciones::IndiceSeccion::Escalas);
}
void HomeViewController::irASeccionArpegios() {
    seleccionarPestana(secciones::IndiceSeccion::Arpegios);
}
void HomeViewController::irALecciones() {
    seleccionarPestana(secciones::IndiceSeccion::Lecciones);
}
void HomeViewController::irAMetronomo() {
    seleccionarPestana(secciones::IndiceSeccion::Metronomo);
}

void HomeViewController::irAAfinador() {
    // Errors are ignored: the tuner opens in any case.
    auto& sesion = audio::SesionAudio::compartida();
    sesion.fijarCategoria(audio::CategoriaSesion::Reproduccion, guitarra::Dudavura::kOpcionesSesion);
    sesion.activar(true);
    seleccionarPestana(secciones::IndiceSeccion::Afinador);
}

void HomeViewController::irASeccionConfiguracion() {
    // Fresh copies first: every settings change reaches home along the path, but handing over (then
    // writing back) stale ones would undo one made since its last load.
    leerCopias();
    auto* vc = delegado()->pantallas().instanciar(ui::RegistroPantallas::storyboardDispositivo(false),
                                                  QStringLiteral("configuracion"));
    auto* config = dynamic_cast<ConfiguracionViewController*>(vc);
    if (!config) {
        delete vc;
        return;
    }
    secciones::DiccionarioConfiguracion valores;
    valores.afinacion = afinacionSeleccionada_;
    valores.trasteCapo = capoEnTraste_;
    valores.modoZurdo = modoZurdo_;
    valores.modoAvanzado = modoAvanzado_;
    valores.modo = modoBasico_;
    valores.idiomaNotas = idiomaNotas_;
    valores.mostrarSimbolosDobles = mostrarSimbolosDobles_;
    for (std::size_t i = 0; i < opciones_.size(); ++i)
        valores.*kOpcionesDiccionario[i] = opciones_[i];
    config->setDelegado(this);
    config->setArrayNotas(arrayNotas_);
    config->establecerValores(valores);
    config->setEstiloPresentacion(ui::EstiloPresentacion::PantallaCompleta);
    // A full-screen sheet covers home: home leaves, and comes back when the sheet goes.
    connect(config, &ConfiguracionViewController::cerrada, this, [this] {
        if (delegado()->terminando())
            return;
        viewWillAppear(true);
        viewDidAppear(true);
    });
    viewWillDisappear(true);
    presentar(config, true);
    viewDidDisappear(true);
}

void HomeViewController::mosrtrarEmail() {
    delegado()->mosrtrarEmail();
}

void HomeViewController::irARateUs() {
    delegado()->abrirDireccion(delegado()->direcciones().resena);
}

void HomeViewController::ActualizarConfiguracion(const secciones::DiccionarioConfiguracion& d) {
    if (secciones::CaminoConfiguracion* camino = delegado()->caminoConfiguracion())
        camino->aplicar(d);
}

void HomeViewController::ActualizarConfiguracionDesdeOtroControlador(
    const secciones::DiccionarioConfiguracion&) {
    // The path wrote the defaults and set the instrument: home's copies are read from them again.
    leerCopias();
}

}  // namespace aplicacion
