// The drawn buttons, backgrounds and shadows, in their states, at phone and tablet sizes.

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <cmath>
#include <functional>
#include <vector>

#include "Galeria.h"
#include "comun/FixturaMastil.h"
#include "comun/NotasIngles.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/Iconos.h"
#include "vistas/botones/Boton3NotasPorCuerdaView.h"
#include "vistas/botones/BotonCircularMiniView.h"
#include "vistas/botones/BotonCircularOld.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonEditarView.h"
#include "vistas/botones/BotonFavoritoView.h"
#include "vistas/botones/BotonFlechaView.h"
#include "vistas/botones/BotonNotasMasBajasView.h"
#include "vistas/botones/BotonSugerenciasView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/botones/BotonView.h"
#include "vistas/botones/EstiloBotones.h"
#include "vistas/botones/GradientAnimationView.h"
#include "vistas/celdas/CeldaAfinacionView.h"
#include "vistas/celdas/CeldaBusquedaView.h"
#include "vistas/celdas/CeldaCategoriaAcordeView.h"
#include "vistas/celdas/CeldaTipoAcordeView.h"
#include "vistas/celdas/FondoSelectorView.h"
#include "vistas/celdas/LineaSeparadoraView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/fondos/SombraCeldaView.h"
#include "vistas/fondos/SombraExteriorView.h"
#include "vistas/fondos/SombraPanelAfinadorView.h"
#include "vistas/fondos/SombraView.h"
#include "vistas/fondos/testFondo.h"

namespace {

using namespace vistas;

// Lays items out in rows on a sheet, each with a small caption under it.
class Hoja {
  public:
    // The cursor starts at the margin on both axes. The sheet keeps only a reference to `raiz`, so
    // the root must outlive it; the paint functions declare the root first for that.
    Hoja(QWidget& raiz, double margen = 12) : raiz_(raiz), x_(margen), y_(margen), margen_(margen) {}

    // Places `w` at the cursor, captions it and moves the cursor right, returning the same pointer
    // so the caller can go on to configure it. A 30 by 30 item on a fresh sheet lands at (12, 12),
    // and the next one starts at x = 12 + 44 + 16 = 72.
    template <class W>
    W* poner(W* w, QSizeF tamano, const QString& pie) {
        // The root takes ownership here, so callers pass a bare `new` and never delete it.
        // Reparenting also leaves a widget hidden until its parent is shown, which is why the
        // paint functions fill the sheet first and call `show()` afterwards.
        w->setParent(&raiz_);
        w->setGeometry(QRectF(QPointF(x_, y_), tamano).toRect());
        auto* l = new QLabel(pie, &raiz_);
        l->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 8));
        l->setStyleSheet(QStringLiteral("color: #8a8a90"));
        // The caption overhangs the item by 6 on each side and is at least 56 wide, so that a
        // small icon still has a readable label.
        l->setGeometry(
            QRectF(x_ - 6, y_ + tamano.height() + 2, std::max(tamano.width() + 12, 56.0), 12).toRect());
        // The floor of 44 matches the caption's floor of 56: a 30 wide item at x = 12 has its
        // caption from 6 to 62, and the next caption starts at 66. Lowering one without the other
        // makes captions overlap.
        x_ += std::max(tamano.width(), 44.0) + 16;
        ancho_ = std::max(ancho_, x_);
        alto_ = std::max(alto_, tamano.height());
        return w;
    }
    // Closes the row: back to the left margin and down by the tallest item plus 24, which covers
    // the caption (2 of gap, 12 of text) and leaves 10 before the next row. With 30 high items y
    // goes from 12 to 66. On an empty row it only adds the 24.
    void fila() {
        x_ = margen_;
        y_ += alto_ + 24;
        alto_ = 0;
    }
    // The size the root needs for what has been placed so far, so it is asked for after the last
    // item. A row still open counts through `alto_`; after `fila()` that is 0 and `y_` already
    // includes it.
    QSize tamano() const { return QSizeF(ancho_ + margen_, y_ + alto_ + 24).toSize(); }

  private:
    QWidget& raiz_;
    // `x_` and `y_` are the next item's corner. `alto_` belongs to the current row and is cleared
    // by `fila()`, while `ancho_` is the furthest right any row has reached and is never cleared.
    double x_, y_, margen_, alto_ = 0, ancho_ = 0;
};

// Returned without a parent, for `poner` to adopt. A child widget doesn't paint its palette's
// background unless auto-fill is on, so without that call the panel would let the root show
// through.
QWidget* panelClaro() {
    auto* w = new QWidget;
    w->setAutoFillBackground(true);
    w->setPalette(QPalette(QColor(220, 220, 225)));
    return w;
}

// Returns 0 when the picture was saved and 1 when not, so callers can add results up. It leaves
// the chosen device set; `pintar` puts the earlier one back.
int pintarBotones(const QString& carpeta, bool tableta) {
    // Declared before the root so that it is destroyed after it: the buttons never outlive the
    // clock.
    animacion::ConductorAnimacionVirtual reloj;
    // Set before any widget is built, so that construction already sees the right device.
    ui::Dispositivo::establecer(tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
    const double f = tableta ? 1.4 : 1.0;  // the screens size their buttons by device
    FondoView raiz;
    Hoja h(raiz);

    // Two-state icon buttons, as the section screens use them, off then on.
    const QStringList estado = {"ayuda",
                                "pentagrama",
                                "lupa",
                                "speaker",
                                "simboloNumerico",
                                "mano",
                                "notaMusical",
                                "opcionesPosicionesAcordes",
                                "play"};
    for (bool on : {false, true}) {
        for (const QString& n : estado) {
            // The name is cut to nine letters to fit the narrow caption:
            // "opcionesPosicionesAcordes" off reads "opcionesP off".
            auto* b = h.poner(new BotonVectorView, {30 * f, 30 * f}, n.left(9) + (on ? " on" : " off"));
            b->setImagenVector(n);
            b->cambiarEstado(on);
        }
        h.fila();
    }
    // The settings screen's buttons and the light-background scheme.
    for (const QString& n : {QStringLiteral("ayudaconfig"), QStringLiteral("mas2")}) {
        auto* b = h.poner(new BotonVectorView, {30 * f, 30 * f}, n);
        b->setImagenVector(n);
        b->cambiarEstado(false);
        b->setOpacidad(n == "mas2" ? 0.9 : 0.7);
    }
    auto* claro = h.poner(panelClaro(), {150 * f, 40 * f}, "light background: off, on");
    // Both buttons are children of the panel, so their positions are relative to it and a single
    // caption serves the pair. They sit at x = 10 and 60 on the phone, 14 and 84 on the tablet.
    for (int i = 0; i < 2; ++i) {
        auto* b = new BotonVectorView(claro);
        b->setGeometry(QRectF(10 * f + i * 50 * f, 5 * f, 30 * f, 30 * f).toRect());
        b->setModoFondoClaro(true);
        b->setImagenVector("lupa");
        b->cambiarEstado(i == 1);
    }
    // This strip ignores `f` and keeps the same pixels on both devices. Its four icons step by 30
    // from x = 8, the last ending at 120 of the 130.
    auto* fav = h.poner(panelClaro(), {130, 40}, "favourite off/on, edit, arrow");
    for (int i = 0; i < 2; ++i) {
        auto* s = new BotonFavoritoView(fav);
        s->setGeometry(8 + 30 * i, 9, 22, 22);
        s->setImagenVector("estrella");
        s->cambiarEstado(i == 1);
    }
    (new BotonEditarView(fav))->setGeometry(68, 9, 22, 22);
    (new BotonFlechaView(fav))->setGeometry(98, 9, 22, 22);
    h.fila();

    // Colour-tinted icons: home buttons and tiles, the lessons' play, the tuner's plus and minus.
    struct Color {
        const char* icono;
        QColor color;
        // 1 stands for no ratio: the caption then omits it and `setTieneRatio` gets false.
        double ratio;
        // The side before the device factor: 60 becomes 84 on the tablet.
        double lado;
    } colores[] = {
        {"homesmall", Qt::white, 1, 30},
        {"home", Qt::white, 1, 30},
        {"playbig", QColor(0, 122, 255), 1, 44},
        {"mas", estiloBotones::kBlancoAfinador, 1, 40},
        {"menos", estiloBotones::kBlancoAfinador, 1, 40},
        {"backarrow", Qt::white, 1, 30},
        {"document", QColor(200, 200, 200), 1, 30},
        {"homeacordes", Qt::white, 0.6, 60},
        {"homeescalas", Qt::white, 0.6, 60},
    };
    for (const Color& c : colores) {
        auto* b = h.poner(new BotonVectorColorView, {c.lado * f, c.lado * f},
                          QString::fromUtf8(c.icono) + (c.ratio != 1 ? " 0.6" : ""));
        b->setImagenVector(c.icono);
        b->setColorVector(c.color);
        b->setTieneRatio(c.ratio != 1);
        b->setRatio(c.ratio);
        // Called last, once the icon, colour and ratio are all in place; the loop of tiles below
        // keeps the same order.
        b->inicializar();
    }
    h.fila();
    const QStringList tiles = {"homearpegios", "homeafinador", "homemetronomo", "homelecciones",
                               "homeconfig",   "homefeedback", "homerateus",    "manoydiapason"};
    for (const QString& n : tiles) {
        // `mid(4)` drops the "home" prefix from the caption, so "homearpegios" reads "arpegios".
        auto* b = h.poner(new BotonVectorColorView, {50 * f, 50 * f}, n.mid(4));
        b->setImagenVector(n);
        b->setColorVector(Qt::white);
        b->setTieneRatio(true);
        b->setRatio(0.7);
        b->inicializar();
    }
    h.fila();

    // Text toggles and the plain pan-forwarding buttons of the section switch.
    auto conmutador = [&](BotonTextoConmutable* b, const QString& texto, bool on, const QString& alin) {
        // Taking the base class lets one lambda serve the three kinds of toggle. `alin` is both
        // the alignment passed to the button and the end of its caption, as in "sugerencias off
        // derecha".
        h.poner(b, {110 * f, 30 * f}, texto.toLower() + (on ? " on " : " off ") + alin);
        b->setSizeTexto(12 * f);
        b->setAlineacionTexto(alin);
        b->setTexto(texto);
        b->cambiarEstado(on);
    };
    conmutador(new BotonNotasMasBajasView, "NOTA MAS BAJA", true, "centro");
    conmutador(new BotonNotasMasBajasView, "NOTA MAS BAJA", false, "centro");
    conmutador(new BotonSugerenciasView, "SUGERENCIAS", true, "izquierda");
    conmutador(new BotonSugerenciasView, "SUGERENCIAS", false, "derecha");
    h.fila();
    conmutador(new Boton3NotasPorCuerdaView, "3 NOTAS POR CUERDA", true, "centro");
    for (const char* s : {"ACORDES", "ARPEGIOS", "ESCALAS"}) {
        auto* b = h.poner(new BotonConPanDelegate, {80 * f, 30 * f}, QString::fromUtf8(s).toLower());
        b->setText(s);
        b->setFont(ui::Fuentes::fuente("HelveticaNeue-Light", 12 * f));
        // The first label is drawn in the highlight colour, the others in white at 204/255, that
        // is 80% opacity.
        b->setColorTitulo(QString(s) == "ACORDES" ? estiloBotones::kAmarilloSugerencia
                                                  : QColor(255, 255, 255, 204));
    }
    h.fila();

    // Round gradient buttons: the twelve palette entries, then the ringed kind, held and selected.
    for (int i = 0; i < 12; ++i) {
        auto* b = h.poner(new BotonCircularMiniView, {30 * f, 30 * f}, QString::number(i));
        // `i` picks both the note name and the style, counting semitones from C, so style 7 goes
        // with G. The list must keep twelve names to match the loop.
        b->setTexto(QStringList{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}[i]);
        b->setSizeTexto(14 * f);
        b->cambiarEstilo(i);
    }
    h.fila();
    for (int i = 0; i < 3; ++i) {
        auto* b =
            h.poner(new BotonCircularOld, {44 * f, 44 * f}, QStringList{"normal", "held", "selected"}[i]);
        b->setTexto("G");
        b->setSizeTexto(16 * f);
        // The same entry that G has in the row above, so the two kinds of round button can be
        // compared.
        b->cambiarEstilo(7);
        // The pressed and selected looks are forced by code, as no pointer ever touches the sheet.
        if (i == 1)
            b->setDown(true);
        if (i == 2)
            b->setSelected(true);
    }
    auto* debug = h.poner(new BotonView, {70 * f, 30 * f}, "touch area");
    debug->setText("AREA");
    h.poner(new GradientAnimationView, {60 * f, 40 * f}, "gradient");
    h.fila();

    // Time on the virtual clock passes only when it is told to. It is moved after the states are
    // set and before the picture is taken, so that a transition begun by those calls isn't caught
    // at its first frame.
    reloj.avanzar(400, 16);
    raiz.resize(h.tamano());
    raiz.show();
    // The device is part of the file name; otherwise the second call would overwrite the first
    // one's picture.
    return galeria::guardar(raiz, carpeta + (tableta ? "/botones_tableta.png" : "/botones_telefono.png")) ? 0
                                                                                                          : 1;
}

// Sets no device of its own and uses fixed pixel sizes throughout. Shadows are laid over a panel
// by making them its child with the panel's full size.
int pintarFondos(const QString& carpeta) {
    FondoView raiz;
    Hoja h(raiz);
    h.poner(new SombraView, {160, 90}, "inner shadow, radius 4");
    h.poner(new SombraView, {40, 220}, "narrow");
    auto* claro = h.poner(panelClaro(), {160, 90}, "on a light panel");
    (new SombraView(claro))->setGeometry(0, 0, 160, 90);
    auto* capsula = h.poner(panelClaro(), {200, 40}, "tuner panel: capsule");
    (new SombraPanelAfinadorView(capsula))->setGeometry(0, 0, 200, 40);
    h.fila();
    auto* tabla = h.poner(panelClaro(), {220, 132}, "rows: separator, selected row");
    // Three rows of 44 fill the table's 132. The table's own inner shadow is created after them,
    // because later siblings are painted on top.
    for (int i = 0; i < 3; ++i) {
        auto* fila = new QWidget(tabla);
        fila->setGeometry(0, i * 44, 220, 44);
        if (i == 1) {
            auto* s = new SombraCeldaView(QSizeF(220, 44), fila);
            s->move(0, 0);
        }
        auto* linea = new LineaSeparadoraView(fila);
        linea->setColor(QColor(190, 190, 195));
        linea->setGeometry(10, 43, 210, 1);
        // The selected middle row goes without its separator. A child hidden explicitly stays
        // hidden when the root is shown, so this survives the `show()` below.
        linea->setVisible(i != 1);
    }
    (new SombraView(tabla))->setGeometry(0, 0, 220, 132);
    auto* blanco = h.poner(panelClaro(), {150, 110}, "drop shadow");
    auto* ext = new SombraExteriorView(blanco);
    ext->setAutoFillBackground(true);
    ext->setPalette(QPalette(Qt::white));
    // Centred in the 150 by 110 panel, with 30 free at the sides and 25 above and below, so the
    // shadow has room outside the white box.
    ext->setGeometry(30, 25, 90, 60);
    auto* rejilla = h.poner(panelClaro(), {100, 80}, "test grid");
    (new testFondo(rejilla))->setGeometry(0, 0, 100, 80);
    h.fila();
    raiz.resize(h.tamano());
    raiz.show();
    return galeria::guardar(raiz, carpeta + "/fondos.png") ? 0 : 1;
}

// A row of each class, as its prototype lays it out: a label or two, a separator, a cell shadow.
template <class C>
C* fila(const QString& principal, const QString& secundaria, bool seleccionada) {
    // The cell has no parent until the caller hands it to `poner`, which must be given the same
    // 220 by 40: the children below are placed by fixed coordinates and don't follow a resize.
    auto* c = new C;
    c->resize(220, 40);
    QWidget* contenido = c->contentView();
    auto* sombra = new SombraCeldaView(QSizeF(220, 6), contenido);  // a band under the row above
    sombra->move(0, 0);
    auto* l1 = new QLabel(principal, contenido);
    // The main label is tagged 1 and the secondary one 2. Cells given an empty `secundaria` have
    // no label tagged 2.
    l1->setProperty(CeldaColoreada::kPropiedadTag, 1);
    l1->setFont(ui::Fuentes::fuente("HelveticaNeue", 14));
    // Alone, the label is centred: 10 above and 10 below its 20 in a height of 40. With a second
    // line it moves up to 3 and the other starts at 21.
    l1->setGeometry(12, secundaria.isEmpty() ? 10 : 3, 200, 20);
    if (!secundaria.isEmpty()) {
        auto* l2 = new QLabel(secundaria, contenido);
        l2->setProperty(CeldaColoreada::kPropiedadTag, 2);
        l2->setFont(ui::Fuentes::fuente("HelveticaNeue-Light", 11));
        l2->setGeometry(12, 21, 200, 16);
    }
    auto* linea = new LineaSeparadoraView(contenido);
    linea->setColor(QColor(190, 190, 195));
    linea->setGeometry(12, 39, 208, 1);
    // Selection comes last, when the tagged labels already exist.
    c->setSelected(seleccionada, false);
    return c;
}

int pintarCeldas(const QString& carpeta) {
    FondoView raiz;
    Hoja h(raiz);
    // Each pass draws two rows of two cells, so the selected versions appear below the normal ones
    // in the same order.
    for (bool sel : {false, true}) {
        const QString estado = sel ? " selected" : "";
        h.poner(fila<CeldaCategoriaAcordeView>("Major", "", sel), {220, 40}, "category" + estado);
        h.poner(fila<CeldaTipoAcordeView>("maj7", "", sel), {220, 40}, "type" + estado);
        h.fila();
        h.poner(fila<CeldaBusquedaView>("C maj7", "C E G B", sel), {220, 40}, "search result" + estado);
        h.poner(fila<CeldaAfinacionView>("Standard", "E A D G B E", sel), {220, 40}, "tuning" + estado);
        h.fila();
    }
    // The text is built from runs, each with its own font and colour; the leading "\n\n" leaves a
    // blank line between them.
    ui::TextoAtribuido t;
    t.anadir("Showing chords based on the search selection:", ui::Fuentes::fuente("HelveticaNeue-Light", 12),
             QColor(240, 240, 245));
    t.anadir("\n\nC maj7", ui::Fuentes::fuente("HelveticaNeue-Medium", 14), Qt::white);
    t.anadir("\n\nC major seventh", ui::Fuentes::fuente("HelveticaNeue", 12), Qt::white);
    auto* banner = h.poner(new PanelFiltroBusquedaView, {300, 120}, "search banner");
    banner->actualizarPanel(t);
    (new SombraView(banner))->setGeometry(0, 0, 300, 120);
    ui::TextoAtribuido compat;
    compat.anadir("Scales compatible with ", ui::Fuentes::fuente("HelveticaNeue-Light", 12),
                  QColor(240, 240, 245));
    compat.anadir("C maj7", ui::Fuentes::fuente("HelveticaNeue-Medium", 14), Qt::white);
    auto* estrecho = h.poner(new PanelFiltroView, {150, 70}, "compatible banner, narrow");
    estrecho->actualizarPanel(compat);
    h.fila();
    // The note selector's panel with its notch under the selected note.
    auto* zona = h.poner(new QWidget, {420, 60}, "note selector panel: notch under E");
    // Created before the note buttons so that they are stacked above it. Both are children of
    // `zona` and share its coordinates.
    auto* selector = new FondoSelectorView(zona);
    selector->setGeometry(10, 10, 400, 40);
    const char* notas[] = {"C", "D", "E", "F", "G", "A", "B"};
    for (int i = 0; i < 7; ++i) {
        auto* n = new BotonCircularMiniView(zona);
        n->setGeometry(20 + 55 * i, 13, 30, 30);
        n->setTexto(notas[i]);
        n->setSizeTexto(15);
        // Turns the position among the natural notes into semitones from C: two per step, less one
        // from F on, since E to F is a single semitone. E gives 4, F gives 6 - 1 = 5 and B gives
        // 12 - 1 = 11, the same numbering as the twelve round buttons.
        n->cambiarEstilo((2 * i + (i > 2 ? -1 : 0) + 12) % 12);
        // The selector is moved once E has its geometry, since it takes its place from the button.
        if (i == 2)
            selector->moverSelector(n);
    }
    h.fila();
    raiz.resize(h.tamano());
    raiz.show();
    return galeria::guardar(raiz, carpeta + "/celdas_paneles.png") ? 0 : 1;
}

// The settings button on a tablet (capo, tunings, hand) and on a phone.
int pintarConfiguracion(const QString& carpeta) {
    int fallos = 0;
    const auto notas = comun::notasIngles();
    struct Caso {
        const char* nombre;
        // A `capo` of 0 is the case without one.
        int cuerdas, capo;
        bool zurdo;
    } casos[] = {
        {"sin_capo", 6, 0, false}, {"capo3_zurdo", 6, 3, true}, {"siete_cuerdas_capo12", 7, 12, true}};
    ui::Dispositivo::establecer(ui::Dispositivo::tableta());
    FondoView raiz;
    Hoja h(raiz);
    for (const Caso& c : casos) {
        auto* b = h.poner(new BotonConfiguracionView, {200, 40}, QString::fromUtf8(c.nombre));
        auto afinacion = comun::afinacionEstandar(c.cuerdas);
        // The width depends on the tuning, so the 200 given to `poner` is provisional and the
        // button is resized to what this call returns. Each case has a row to itself because the
        // sheet has already advanced and wouldn't push a neighbour aside.
        const double ancho = b->actualizarNotasAfinacionCapa(afinacion.get(), notas);
        // Rounded up so that a fractional width doesn't lose its last pixel: 210.2 becomes 211.
        b->resize(static_cast<int>(std::ceil(ancho)), 40);
        b->actualizarConfigCapa();
        b->actualizarCapoCapa(c.capo);
        b->actualizarModoZurdoCapa(c.zurdo);
        h.fila();
    }
    // Switched before the last button is built. The phone one gets no tuning, capo or hand, only
    // `actualizarConfigCapa`.
    ui::Dispositivo::establecer(ui::Dispositivo::telefono());
    h.poner(new BotonConfiguracionView, {30, 30}, "phone")->actualizarConfigCapa();
    h.fila();
    raiz.resize(h.tamano());
    raiz.show();
    fallos += galeria::guardar(raiz, carpeta + "/configuracion.png") ? 0 : 1;
    return fallos;
}

// Returns how many of the five pictures failed to save, from 0 to 5. The sum doesn't stop at a
// failure, so the other sheets are still drawn.
int pintar(const QString& carpeta) {
    const ui::Dispositivo antes = ui::Dispositivo::actual();
    int fallos = pintarBotones(carpeta, false) + pintarBotones(carpeta, true) + pintarFondos(carpeta) +
                 pintarCeldas(carpeta) + pintarConfiguracion(carpeta);
    // The sheets change the global device; restoring it keeps them from affecting whatever is
    // drawn next in the same process.
    ui::Dispositivo::establecer(antes);
    return fallos;
}

// Constructed during static initialisation, which is how `pintar`, private to this namespace,
// becomes reachable under the name "widgets".
const galeria::Registro registro("widgets", pintar);

}  // namespace
