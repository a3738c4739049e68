/*
 * Fills the lesson list and opens a lesson's page from it. cargarVista makes the widgets,
 * inicializar gives them texts, fonts and row identifiers, and ajustarInterfaz places them from
 * the device's current measures at load, on each appearance and during a size change. The table
 * pulls its rows back from this object, its data source and delegate, so lecciones_ has to be
 * filled before the table is reloaded. Play buttons and row taps both end in irALeccion, which
 * also runs the list's own disappear and appear steps around the full-screen page.
 */
#include "lecciones/LeccionesViewController.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "lecciones/CeldaLeccion.h"
#include "lecciones/DisposicionLecciones.h"
#include "lecciones/EstiloLecciones.h"
#include "lecciones/LeccionViewController.h"
#include "lecciones/TablaLecciones.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "secciones/ContratoSeccion.h"
#include "vistas/botones/BotonVectorColorView.h"

namespace lecciones {

namespace el = estilo_lecciones;

namespace {

void fondo(QWidget* w, const QColor& c) {
    // A plain child widget does not paint its palette's window colour by default; without this
    // flag the parent would show through and the colour set below would have no effect.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

QFont fuente(const char* nombre, double tamano) {
    return ui::Fuentes::fuente(QString::fromLatin1(nombre), tamano);
}

QLabel* etiqueta(QWidget* padre, const char* nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color: white; background: transparent"));
    // Labels take no touches: whatever lies under them gets them.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// The table's rounded border, drawn over its edge; touches go through to the table.
class BordeTabla : public QWidget {
  public:
    explicit BordeTabla(QWidget* padre) : QWidget(padre) {
        setObjectName(QStringLiteral("bordeTabla"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double a = el::kBordeAnchoTabla;
        // Outside the rounded corners the screen's colour shows, as a clipped layer would.
        QPainterPath fuera;
        fuera.addRect(rect());
        QPainterPath dentro;
        dentro.addRoundedRect(QRectF(rect()), el::kRadioTabla, el::kRadioTabla);
        p.fillPath(fuera.subtracted(dentro), el::kFondo);
        p.setPen(QPen(el::kBordeTabla, a));
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the rectangle is drawn in by half the pen's width on
        // each side: with a width of 2 it moves in by 1, and the whole stroke stays inside the
        // widget instead of losing its outer half to clipping.
        p.drawRoundedRect(QRectF(rect()).adjusted(a / 2, a / 2, -a / 2, -a / 2), el::kRadioTabla,
                          el::kRadioTabla);
    }
};

}  // namespace

LeccionesViewController::LeccionesViewController(ServiciosLeccion servicios, QWidget* parent)
    : ui::ViewController(parent), servicios_(std::move(servicios)) {
    setObjectName(QStringLiteral("Lecciones"));
}

LeccionesViewController::~LeccionesViewController() {
    // The table is a child widget, so it is deleted by the base class after this object's own
    // members are gone. Clearing both pointers first keeps it from calling back into a
    // half-destroyed controller. The pointer is null if cargarVista never ran.
    if (leccionesTableView_) {
        leccionesTableView_->setDataSource(nullptr);
        leccionesTableView_->setDelegate(nullptr);
    }
}

void LeccionesViewController::cargarVista() {
    fondo(this, el::kFondo);
    fondoArribaView_ = new QWidget(this);
    fondoArribaView_->setObjectName(QStringLiteral("fondoArribaView"));
    fondo(fondoArribaView_, el::kBanner);

    // The title spans the banner, over the home button's place: made first, so the button lies
    // over it, and it lets touches through as a label does.
    leccionesLabel_ = etiqueta(this, "leccionesLabel");
    leccionesLabel_->setAlignment(Qt::AlignCenter);
    botonAtras_ = new vistas::BotonVectorColorView(this);
    botonAtras_->setObjectName(QStringLiteral("botonAtras"));
    botonAtras_->setCursor(Qt::PointingHandCursor);
    connect(botonAtras_, &QAbstractButton::clicked, this, &LeccionesViewController::volverDeLecciones);
    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("logo"));
    quillfretLabel_ = etiqueta(this, "quillfretLabel");
    quillfretLabel_->setText(QString::fromLatin1(el::kNombreProducto));
    mejoraLabel_ = etiqueta(this, "mejoraLabel");

    leccionesTableView_ = new ui::TablaView(this);
    leccionesTableView_->setObjectName(QStringLiteral("leccionesTableView"));
    leccionesTableView_->setDataSource(this);
    leccionesTableView_->setDelegate(this);
    bordeTabla_ = new BordeTabla(this);
}

void LeccionesViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    inicializar();
}

void LeccionesViewController::inicializar() {
    const ui::Dispositivo& d = ui::Dispositivo::actual();
    // Once set, the flag stays: the rows keep their height for the life of the screen.
    if (esPantallaPequena(d))
        pantallaPequena_ = true;

    botonAtras_->setColorVector(el::kBlanco);
    botonAtras_->setImagenVector(QStringLiteral("home"));
    botonAtras_->inicializar();

    const DisposicionLecciones r = calcularDisposicionLecciones(d);
    // The picture is requested at the width the layout gives the logo and at the screen's scale,
    // which is why the layout is computed here as well as in ajustarInterfaz. With no supplier
    // set, the label holds an empty pixmap.
    logo_->setPixmap(imagenLogo_ ? imagenLogo_(r.logo.width(), d.escala) : QPixmap());
    quillfretLabel_->setFont(fuente(el::kFuenteQuillfret, el::kTamanoQuillfret));
    // Beside the small logo on a phone; across the screen, centred, on a tablet.
    const Qt::Alignment alineacion = (d.esTableta() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    quillfretLabel_->setAlignment(alineacion);
    mejoraLabel_->setAlignment(alineacion);
    leccionesLabel_->setText(servicios_.texto(QStringLiteral("lecciones")));
    leccionesLabel_->setFont(fuente(el::kFuenteLecciones, el::kTamanoLecciones));
    mejoraLabel_->setText(servicios_.texto(QStringLiteral("mejora tu nivel")));
    mejoraLabel_->setFont(
        fuente(el::kFuenteMejora, d.esTableta() ? el::kTamanoMejoraTableta : el::kTamanoMejoraTelefono));

    // This step can run again, and appending to the old list would show every lesson twice.
    lecciones_.clear();
    // The length is passed explicitly, so an identifier need not end in a null character.
    for (const FilaLeccion& f : tablaLecciones())
        lecciones_.push_back(QString::fromUtf8(f.id.data(), qsizetype(f.id.size())));

    leccionesTableView_->setColorSeparador(el::kSeparador);
    leccionesTableView_->setColorFondo(el::kFondo);
    ajustarInterfaz();
    // Comes last: the reload asks this object for row count, heights and cells, which depend on
    // the list and the small-screen flag set above.
    leccionesTableView_->recargarDatos();
}

void LeccionesViewController::ajustarInterfaz() {
    // This method is public and can be called before cargarVista has made the widgets.
    // fondoArribaView_ is the first one created there, so a null here means there is nothing to
    // place yet.
    if (!fondoArribaView_)
        return;
    const DisposicionLecciones r = calcularDisposicionLecciones(ui::Dispositivo::actual());
    fondoArribaView_->setGeometry(r.fondoArriba.toRect());
    botonAtras_->setGeometry(r.botonAtras.toRect());
    botonAtras_->autoAjustar();
    leccionesLabel_->setGeometry(r.leccionesLabel.toRect());
    logo_->setGeometry(r.logo.toRect());
    quillfretLabel_->setGeometry(r.quillfretLabel.toRect());
    mejoraLabel_->setGeometry(r.mejoraLabel.toRect());
    leccionesTableView_->setGeometry(r.tabla.toRect());
    bordeTabla_->setGeometry(r.tabla.toRect());
    // The border has the same rectangle as the table, so it must be the upper sibling or the table
    // would hide it.
    bordeTabla_->raise();
}

int LeccionesViewController::tableViewNumberOfRowsInSection(ui::TablaView&, int) {
    return static_cast<int>(lecciones_.size());
}

double LeccionesViewController::tableViewHeightForRowAtIndexPath(ui::TablaView&, ui::RutaIndice) {
    return alturaFilaLeccion(ui::Dispositivo::actual(), pantallaPequena_);
}

// Loads each picture at most once. An empty result is kept too, so a missing file is not looked up
// again each time its row comes into view. The returned reference stays valid because a std::map
// does not move its elements on insertion and nothing in this class erases them.
const QPixmap& LeccionesViewController::imagenLeccion(const QString& id) {
    auto it = imagenes_.find(id);
    if (it == imagenes_.end()) {
        // A missing or unreadable picture leaves the row's picture empty.
        const auto ruta = recursos::rutaRecurso(id.toStdString(), "jpeg");
        QPixmap p;
        if (!ruta.empty())
            p.load(QString::fromStdString(ruta.string()));
        it = imagenes_.emplace(id, p).first;
    }
    return it->second;
}

ui::CeldaTabla* LeccionesViewController::tableViewCellForRowAtIndexPath(ui::TablaView& tabla,
                                                                        ui::RutaIndice ruta) {
    // The cast is unchecked: it holds only while CeldaLeccion is the one cell type this table
    // recycles under this identifier.
    auto* celda = static_cast<CeldaLeccion*>(
        tabla.celdaReutilizable(QString::fromLatin1(CeldaLeccion::kIdentificador)));
    if (!celda) {
        celda = new CeldaLeccion;
        vistas::BotonVectorColorView* play = celda->botonPlay();
        // Connected when the cell is created, not on each reuse, since repeated connections would
        // open several pages for one click. The button's identifier is read at the click; a
        // captured row number would go stale once the cell is recycled for another row.
        connect(play, &QAbstractButton::clicked, this,
                [this, play] { irALeccion(play->identificadorBoton()); });
    }
    const int fila = ruta.fila;
    if (fila < 0 || fila >= static_cast<int>(lecciones_.size()))
        return celda;
    const QString& id = lecciones_[static_cast<std::size_t>(fila)];
    // Everything shown derives from the identifier: "abc" would look up the texts "abc-titulo" and
    // "abc-descripcion" and the picture abc.jpeg. The last argument is true only when both video
    // addresses are set.
    celda->configurar(
        fila, servicios_.texto(id + QStringLiteral("-titulo")),
        servicios_.texto(id + QStringLiteral("-descripcion")), imagenLeccion(id),
        ui::Dispositivo::actual().esTableta(),
        !servicios_.direccionServicioVideo.isEmpty() && !servicios_.direccionReproductorVideo.isEmpty());
    return celda;
}

void LeccionesViewController::tableViewDidSelectRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice ruta) {
    // The row shows no selection of its own: it only opens its lesson.
    tabla.deseleccionarFila(false);
    irALeccion(ruta.fila);
}

void LeccionesViewController::irALeccion(int fila) {
    if (fila < 0 || fila >= static_cast<int>(lecciones_.size()))
        return;
    auto* vc = new LeccionViewController(servicios_);
    vc->setLeccionId(lecciones_[static_cast<std::size_t>(fila)]);
    vc->setEstiloPresentacion(ui::EstiloPresentacion::PantallaCompleta);
    // The page covers the list: the list leaves, and comes back when the page goes.
    connect(vc, &LeccionViewController::cerrada, this, [this] {
        viewWillAppear(true);
        viewDidAppear(true);
    });
    // These calls are made by hand around presentar, in the order leaving, presented, left. The
    // handler connected above makes the matching pair when the page closes, and both of its calls
    // redo the layout, so a size change that happened under the page is picked up.
    viewWillDisappear(true);
    presentar(vc, true);
    viewDidDisappear(true);
}

LeccionViewController* LeccionesViewController::leccionPresentada() const {
    // qobject_cast answers null both for a null pointer and for a controller of another type, so
    // callers must check the result.
    return qobject_cast<LeccionViewController*>(presentado());
}

void LeccionesViewController::volverDeLecciones() {
    // The navigator is asked for at each use rather than stored, so it may be created after this
    // screen. An unset function and a null answer both leave the button without effect.
    if (secciones::NavegadorSecciones* n = navegador_ ? navegador_() : nullptr)
        n->seleccionarSeccion(secciones::IndiceSeccion::Home);
}

void LeccionesViewController::viewWillAppear(bool animado) {
    ui::ViewController::viewWillAppear(animado);
    ajustarInterfaz();
}

void LeccionesViewController::viewDidAppear(bool animado) {
    ui::ViewController::viewDidAppear(animado);
    ajustarInterfaz();
}

void LeccionesViewController::viewWillTransitionToSize(QSizeF tamano,
                                                       ui::CoordinadorTransicion& coordinador) {
    ui::ViewController::viewWillTransitionToSize(tamano, coordinador);
    // The layout reads the current device and not tamano, so its result depends on the measures in
    // force when the coordinator runs this block.
    coordinador.animarJuntoCon({}, [this] {
        ajustarInterfaz();
        if (secciones::NavegadorSecciones* n = navegador_ ? navegador_() : nullptr)
            n->ocultarMoreNavigationController();
    });
}

}  // namespace lecciones
