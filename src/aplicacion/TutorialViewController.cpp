/*
 * Builds a guide of four pages in one stack and turns them. cargarVista creates the widgets and
 * viewDidLoad then gives them text, fonts and colours, so it relies on them existing. Arrow
 * buttons, keys, drags, swipes and dots all end in mostrarPagina, which checks the range and
 * recolours the dots. The mode choice and the way into the application go through AppDelegate and
 * do nothing when there is none.
 */
#include "aplicacion/TutorialViewController.h"

#include <QGestureEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QSwipeGesture>

#include "aplicacion/AppDelegate.h"
#include "aplicacion/BaseContentViewController.h"
#include "aplicacion/ControlSegmentado.h"
#include "aplicacion/EstiloAplicacion.h"
#include "aplicacion/PaginasGuia.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/Preferencias.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"

namespace aplicacion {

namespace pc = preferencias::claves;

namespace {

// Horizontal travel, in widget coordinates, from which a release counts as a drag: 40 turns the
// page, 39 does not.
constexpr int kArrastreMinimo = 40;
const QColor kBotonIrAApp{46, 104, 143};
constexpr double kTamanoFlecha = 26;
const QString kEstiloFlecha = QStringLiteral(
    "QPushButton { color: rgb(250,172,68); background: transparent; border: none; }"
    " QPushButton:pressed { color: white; }");

// Pages are indexed from 0 but their text keys count from 1: page 0 uses "Tutorial pag1 cabecera".
QString cabecera(int i) {
    return QStringLiteral("Tutorial pag%1 cabecera").arg(i + 1);
}
QString texto(int i) {
    return QStringLiteral("Tutorial pag%1 texto").arg(i + 1);
}

}  // namespace

TutorialViewController::TutorialViewController(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("TutorialViewController"));
    // Lets the view take keyboard focus by Tab or click, which the arrow keys in keyPressEvent
    // depend on.
    setFocusPolicy(Qt::StrongFocus);
    // Without this subscription Qt delivers no swipe to event().
    grabGesture(Qt::SwipeGesture);
}

void TutorialViewController::cargarVista() {
    // A child widget does not paint its palette's window colour by itself, so the background set
    // below needs this.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, estilo::kFondoPantalla);
    setPalette(p);
    paginas_ = new QStackedWidget(this);
    paginas_->setObjectName(QStringLiteral("pageViewController"));
    for (int i = 0; i < presentationCount(); ++i) {
        auto* pagina = new BaseContentViewController(this);
        pagina->setObjectName(QString::fromLatin1(contentPageRestorationIDs[static_cast<std::size_t>(i)]));
        pagina->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        // Both labels carry the same object names on every page, so a search by name has to start
        // from the page wanted.
        auto* c = new QLabel(pagina);
        c->setObjectName(QStringLiteral("cabeceraLabel"));
        auto* t = new QLabel(pagina);
        t->setObjectName(QStringLiteral("textoLabel"));
        for (QLabel* l : {c, t}) {
            l->setWordWrap(true);
            l->setTextFormat(Qt::RichText);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            // A drag that starts on the text turns the page like any other.
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        // Makes an arrow on the current page and ties its click to a step. The step asks for the
        // page on view at that moment, so the button need not know its own index.
        auto flecha = [&](const char* nombre, const char* simbolo, void (TutorialViewController::*paso)()) {
            auto* b = new QPushButton(QString::fromLatin1(simbolo), pagina);
            b->setObjectName(QString::fromLatin1(nombre));
            b->setFlat(true);
            b->setCursor(Qt::PointingHandCursor);
            connect(b, &QPushButton::clicked, this, paso);
            return b;
        };
        // Where a page has no neighbour the array slot stays null, which is why viewDidLoad and
        // colocar test each arrow before using it.
        if (PaginasGuia::tieneAnterior(i))
            anteriores_[static_cast<std::size_t>(i)] =
                flecha("botonAnterior", "<", &TutorialViewController::goToPreviousContentViewController);
        if (PaginasGuia::tieneSiguiente(i))
            siguientes_[static_cast<std::size_t>(i)] =
                flecha("botonSiguiente", ">", &TutorialViewController::goToNextContentViewController);
        cabeceras_[static_cast<std::size_t>(i)] = c;
        textos_[static_cast<std::size_t>(i)] = t;
        paginas_->addWidget(pagina);
    }
    // As a child of the second page (index 1) the control appears and disappears with it. The loop
    // above must have added that page first.
    controlSegmentadoModo_ = new ControlSegmentado(paginas_->widget(1));
    controlSegmentadoModo_->setObjectName(QStringLiteral("controlSegmentadoModo"));
    controlSegmentadoModo_->setTinte(estilo::kBanner);
    connect(controlSegmentadoModo_, &ControlSegmentado::segmentoElegido, this,
            &TutorialViewController::seleccionarModo);
    // Belongs to the fourth page, index 3, in the same way.
    botonIrAApp_ = new QPushButton(paginas_->widget(3));
    botonIrAApp_->setObjectName(QStringLiteral("botonIrAApp"));
    connect(botonIrAApp_, &QPushButton::clicked, this, &TutorialViewController::irAApp);
    // The dots are children of the controller, not of a page, so they stay on view while pages
    // change. Being created after the stack, which fills the whole view, they lie above it and
    // receive their clicks.
    for (int i = 0; i < presentationCount(); ++i) {
        auto* punto = new QPushButton(this);
        punto->setObjectName(QStringLiteral("punto%1").arg(i));
        punto->setFlat(true);
        connect(punto, &QPushButton::clicked, this, [this, i] { mostrarPagina(i); });
        puntos_[static_cast<std::size_t>(i)] = punto;
    }
}

void TutorialViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    const ui::Dispositivo& d = ui::Dispositivo::actual();
    for (int i = 0; i < presentationCount(); ++i) {
        const auto u = static_cast<std::size_t>(i);
        // Sizes depend on both page and device. The same header or text size goes to the font and
        // to convertText, so the two agree.
        const auto tam = PaginasGuia::tamanos(i, d);
        // Every page, the first included, takes the dark-appearance colours: Qt offers no light or
        // dark scheme to follow, and the light ones are unreadable on this background.
        cabeceras_[u]->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Bold"), tam.cabecera));
        cabeceras_[u]->setStyleSheet(QStringLiteral("color: %1").arg(estilo::kAcento.name()));
        cabeceras_[u]->setText(
            BaseContentViewController::convertText(textoLocalizado(cabecera(i)), tam.cabecera));
        textos_[u]->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), tam.texto));
        textos_[u]->setStyleSheet(QStringLiteral("color: white"));
        textos_[u]->setText(BaseContentViewController::convertText(textoLocalizado(texto(i)), tam.texto));
    }
    // Sizes for the mode control come from its own page, index 1, as those of the button further
    // down come from index 3.
    const int t2 = PaginasGuia::tamanos(1, d).texto;
    controlSegmentadoModo_->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Light"), t2));
    controlSegmentadoModo_->setTitulos(
        {textoLocalizado(QStringLiteral("Básico")), textoLocalizado(QStringLiteral("Avanzado"))});
    controlSegmentadoModo_->setFuente(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Light"), t2));
    // A missing value selects advanced.
    auto* app = AppDelegate::compartido();
    // Having no delegate counts the same as a missing value: basico is false and segment 1 is
    // selected.
    const bool basico = app && app->preferencias().boolParaClave(pc::configModo);
    controlSegmentadoModo_->setSelectedSegmentIndex(basico ? 0 : 1);
    const int t4 = PaginasGuia::tamanos(3, d).texto;
    botonIrAApp_->setText(textoLocalizado(QStringLiteral("boton ir a app")));
    botonIrAApp_->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), t4));
    botonIrAApp_->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: %1; border-radius: 6px; }")
            .arg(kBotonIrAApp.name()));
    // The list copies the two arrays, but their elements are pointers, so the real buttons are
    // styled.
    for (const auto& fila : {anteriores_, siguientes_})
        for (QPushButton* f : fila)
            if (f) {
                f->setFont(ui::Fuentes::fuente(QStringLiteral("EuphemiaUCAS"), kTamanoFlecha));
                f->setStyleSheet(kEstiloFlecha);
            }
    // Places everything for the size the view has now; later sizes come through resizeEvent.
    colocar();
    actualizarPuntos();
}

// Before the stack exists this answers 0, the first page.
int TutorialViewController::paginaActual() const {
    return paginas_ ? paginas_->currentIndex() : 0;
}

// A position outside 0 to 3, or a call before the view is loaded, is ignored and leaves the page
// as it is. The dots do not follow the stack by themselves, so a page change made elsewhere would
// leave the wrong one lit.
void TutorialViewController::mostrarPagina(int posicion) {
    if (!paginas_ || posicion < 0 || posicion >= presentationCount())
        return;
    paginas_->setCurrentIndex(posicion);
    actualizarPuntos();
}

// When PaginasGuia gives no next page the current one stays. The previous step works the same way.
void TutorialViewController::goToNextContentViewController() {
    if (auto p = PaginasGuia::siguiente(paginaActual()))
        mostrarPagina(*p);
}

void TutorialViewController::goToPreviousContentViewController() {
    if (auto p = PaginasGuia::anterior(paginaActual()))
        mostrarPagina(*p);
}

void TutorialViewController::seleccionarModo(int segmento) {
    auto* app = AppDelegate::compartido();
    if (!app)
        return;
    // Only segment 0 means basic; any other value is stored as advanced and leaves the instrument
    // alone. Choosing basic again restarts the instrument again.
    if (segmento == 0) {
        // The instrument starts over in standard tuning; the saved tuning is left as it was.
        app->inicializarDudavura("standard");
        app->preferencias().escribirBool(pc::configModo, true);
    } else {
        app->preferencias().escribirBool(pc::configModo, false);
    }
    app->preferencias().sincronizar();
}

void TutorialViewController::irAApp() {
    auto* app = AppDelegate::compartido();
    if (!app)
        return;
    // The mark is written and synchronised before mostrarApp, because that call replaces the guide
    // and this object is not touched after it.
    app->preferencias().escribirBool(pc::tutorialInicialMostrado, true);
    app->preferencias().sincronizar();
    app->mostrarApp();
}

void TutorialViewController::colocar() {
    // A resize can arrive before the view is loaded, when there is nothing to place yet.
    if (!paginas_)
        return;
    paginas_->setGeometry(rect());
    // The stack covers the whole controller, so one set of frames computed from its size serves
    // all four pages and the dots.
    const auto m = PaginasGuia::marcos(size(), ui::Dispositivo::actual());
    for (std::size_t i = 0; i < cabeceras_.size(); ++i) {
        cabeceras_[i]->setGeometry(m.cabecera.toRect());
        textos_[i]->setGeometry(m.texto.toRect());
    }
    for (std::size_t i = 0; i < anteriores_.size(); ++i) {
        if (anteriores_[i])
            anteriores_[i]->setGeometry(m.anterior.toRect());
        if (siguientes_[i])
            siguientes_[i]->setGeometry(m.siguiente.toRect());
    }
    controlSegmentadoModo_->setGeometry(m.controlModo.toRect());
    botonIrAApp_->setGeometry(m.botonIrAApp.toRect());
    const int n = presentationCount();
    const int lado = 12, paso = 22;
    // Centres the row without the gap after the last dot. Four dots take 4 * 22 - 10 = 78, so with
    // the centre at 160 the first starts at 121 and the last ends at 199.
    const int x0 = int(m.puntos.center().x()) - (n * paso - (paso - lado)) / 2;
    for (int i = 0; i < n; ++i)
        puntos_[static_cast<std::size_t>(i)]->setGeometry(x0 + i * paso, int(m.puntos.y()), lado, lado);
}

// The radius of 6 is half the side that colocar gives the dots, which makes them round; change
// both together.
void TutorialViewController::actualizarPuntos() {
    for (int i = 0; i < presentationCount(); ++i)
        puntos_[static_cast<std::size_t>(i)]->setStyleSheet(
            QStringLiteral("QPushButton { border: none; border-radius: 6px; background: %1; }")
                .arg(i == paginaActual() ? QStringLiteral("white") : QStringLiteral("rgb(110,110,115)")));
}

void TutorialViewController::resizeEvent(QResizeEvent* e) {
    ui::ViewController::resizeEvent(e);
    colocar();
}

// Keys other than left and right go to the base class, so they keep their usual handling.
void TutorialViewController::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Right)
        goToNextContentViewController();
    else if (e->key() == Qt::Key_Left)
        goToPreviousContentViewController();
    else
        ui::ViewController::keyPressEvent(e);
}

void TutorialViewController::mousePressEvent(QMouseEvent* e) {
    inicioArrastre_ = e->position().toPoint();
    ui::ViewController::mousePressEvent(e);
}

void TutorialViewController::mouseReleaseEvent(QMouseEvent* e) {
    // Only the horizontal travel since the press counts. From x 300 to 250 gives -50 and the next
    // page; from 100 to 130 gives 30 and no change.
    const int dx = e->position().toPoint().x() - inicioArrastre_.x();
    // Dragging the page left brings the next one, as a swipe does.
    if (dx <= -kArrastreMinimo)
        goToNextContentViewController();
    else if (dx >= kArrastreMinimo)
        goToPreviousContentViewController();
    ui::ViewController::mouseReleaseEvent(e);
}

bool TutorialViewController::event(QEvent* e) {
    if (e->type() == QEvent::Gesture) {
        auto* g = static_cast<QGestureEvent*>(e);
        // gesture() returns null when the event holds no swipe. Acting only on the finished state
        // turns one page per swipe, not one for each update on the way.
        if (auto* s = static_cast<QSwipeGesture*>(g->gesture(Qt::SwipeGesture));
            s && s->state() == Qt::GestureFinished) {
            if (s->horizontalDirection() == QSwipeGesture::Left)
                goToNextContentViewController();
            else if (s->horizontalDirection() == QSwipeGesture::Right)
                goToPreviousContentViewController();
            // A finished vertical swipe is also consumed here, without turning a page.
            return true;
        }
    }
    return ui::ViewController::event(e);
}

}  // namespace aplicacion
