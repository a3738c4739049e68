/*
 * Draws a guitar neck, shows chords, arpeggios, scales or tunings on it, and turns taps and drags
 * into notes, searches and scrolling. `initMastil` creates the neck's items and has to run before
 * content is shown. The items hang from one root item, whose transform carries the scroll
 * position, the playing hand and the neck's orientation. Drags and animations alike scroll through
 * `setBounds`, which refreshes that transform and turns a coasting neck back at its ends.
 * `modoMastil_` decides what a tap plays, which delegate hears of it and what the show methods
 * remember.
 */
#include "vistas/MastilDudavuraView.h"

#include <QEvent>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLinearGradient>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "modelo/Escalas.h"
#include "modelo/InterfazTipoAcorde.h"
#include "plataforma/animacion/AnimacionCurva.h"
#include "plataforma/animacion/AnimacionDecaimiento.h"
#include "plataforma/animacion/AnimacionMuelle.h"
#include "plataforma/animacion/Animador.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/GestoPan.h"
#include "plataforma/ui/GestoToque.h"
#include "plataforma/ui/Imagenes.h"
#include "vistas/ElementoCirculo.h"
#include "vistas/ElementoCuerda.h"
#include "vistas/ElementoTexto.h"

using guitarra::PatronCuerdasTrastes;
using guitarra::RegistroPosicionAcorde;

namespace vistas {

using namespace estiloMastil;

namespace {

// The scroll animations are registered on the view under these keys, so that a touch or a new
// scroll can find and remove them. This one is the coasting after a finger lifts.
const QString kDecelerate = QStringLiteral("decelerate");
// The spring that brings the neck back inside its limits.
const QString kBounce = QStringLiteral("bounce");
// Programmatic scrolls (a show, a search tap, a reset), eased over 0.3 s.
const QString kDesplazamiento = QStringLiteral("contentOffset");

// The string the running strum sounded last, shared by every fretboard as the strum is one finger.
struct UltimoRasgueo {
    // Compared by address and never dereferenced. The view's destructor clears it, so a later view
    // at the same address does not inherit the string.
    const MastilDudavuraView* vista = nullptr;
    int cuerda = -1;
};
UltimoRasgueo botonCuerdaUltimoRasgueo;

// An item that only carries its children.
class ElementoRaiz : public QGraphicsItem {
  public:
    // The flag tells Qt not to paint the item, which is why an empty bounding rectangle is enough
    // although the children cover the whole neck.
    ElementoRaiz() { setFlag(ItemHasNoContents); }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

// A note is red unless a colour is given; `mostrarTuning` passes green for a string in tune.
ElementoCirculo::Aspecto aspectoNota(QColor relleno = kRojoNota) {
    return {relleno, kBlanco, kBordeNota, true};
}

// The ring laid just inside a note's circle, for a tonic or for the selected string of a tuning.
ElementoCirculo::Aspecto aspectoAnillo() {
    return {kBlanco, kRojoNota, kBordeNota, false};
}

QString texto(const std::string& s) {
    return QString::fromStdString(s);
}

bool enRango(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// A square of three times the font size, moved down from the centre `c`. For size 14 at (100, 50)
// the side is 42, the left edge 100 - 21 = 79 and the top 50 - 21 + 12 = 41.
QRectF marcoEtiqueta(QPointF c, int s) {
    return {c.x() - 1.5 * s, c.y() - 1.5 * s + std::floor(12.0 * s / 14.0), 3.0 * s, 3.0 * s};
}

}  // namespace

// Sets up an empty scene and its root only; the neck's items wait for `initMastil`.
MastilDudavuraView::MastilDudavuraView(QWidget* padre) : QGraphicsView(padre) {
    setObjectName(QStringLiteral("mastilDudavuraView"));
    escena_ = new QGraphicsScene(this);
    // Items move together with the scroll position; an index would be rebuilt on every frame.
    escena_->setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(escena_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Scrolling changes the root's transform and so moves every item at once, which leaves little
    // to gain from partial updates.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setOptimizationFlags(QGraphicsView::DontAdjustForAntialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Outside the neck the screen behind shows through.
    setBackgroundBrush(Qt::transparent);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, Qt::transparent);
    paleta.setColor(QPalette::Window, Qt::transparent);
    setPalette(paleta);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Scene items receive no mouse events. Touches go through the recognisers, and `cuerdaEnPunto`
    // finds the string.
    setInteractive(false);
    // The scene owns the root and the root owns the items created under it, so none of them is
    // deleted by hand.
    raiz_ = new ElementoRaiz;
    escena_->addItem(raiz_);
    // The filter sees presses and releases on the viewport, which is where Qt delivers mouse
    // events for a graphics view.
    viewport()->installEventFilter(this);
    // The default sink for notes. The guitar is looked up at each note and not captured, so one
    // set later is used and a missing one gives silence.
    reproductor_ = [this](int traste, int cuerda) {
        if (guitarra_)
            guitarra_->tocarNotaEnTraste(traste, cuerda);
    };
}

MastilDudavuraView::~MastilDudavuraView() {
    // The base widget hides itself as it goes, which cancels a pan in progress; the recognisers go
    // first so that no gesture reaches this half-destroyed view.
    delete pan_;
    delete toque_;
    if (botonCuerdaUltimoRasgueo.vista == this)
        botonCuerdaUltimoRasgueo = {};
}

// ---------------------------------------------------------------- geometry

float MastilDudavuraView::obtenerCoordenadaTraste(int t) const {
    return static_cast<float>(geo_.coordenadaTraste(t));
}
float MastilDudavuraView::obtenerCoordenadaCentroTraste(int t) const {
    return static_cast<float>(geo_.centroTraste(t));
}
float MastilDudavuraView::obtenerCoordenadaCapoEnTraste(int t) const {
    return static_cast<float>(geo_.capoEnTraste(t));
}
// Includes the neck's top edge, so the result changes when the neck is centred again for another
// height.
float MastilDudavuraView::obtenerCoordenadaCentroCuerda(int c) const {
    return static_cast<float>(geo_.centroCuerda(c, origenYMastil_));
}

QTransform MastilDudavuraView::transformacionVista() const {
    return GeometriaMastil::transformacionVista(modoZurdo_, esCuelloGrande());
}

QSizeF MastilDudavuraView::tamanoBounds() const {
    // The widget's own size: with no frame and no scroll bars it is the viewport's, and it is
    // already right before the widget is first shown.
    const QSizeF marco = size();
    // The large neck is drawn turned, so its bounds swap width and height: a 400 by 700 widget
    // shows 700 by 400 of the neck.
    return esCuelloGrande() ? marco.transposed() : marco;
}

void MastilDudavuraView::aplicarTransformacionRaiz() {
    // Bounds centre onto the widget centre, through the hand and neck transform.
    const QSizeF b = tamanoBounds();
    const QSizeF w = size();
    // Qt applies the leftmost factor first: move the middle of the bounds to zero, turn or mirror,
    // then move to the widget's middle. With origin (50, 0), bounds and widget of 400 by 200 and
    // no turn, the neck point (250, 100) goes to (0, 0) and then to (200, 100).
    const QTransform m =
        QTransform::fromTranslate(-origen_.x() - b.width() / 2, -origen_.y() - b.height() / 2) *
        transformacionVista() * QTransform::fromTranslate(w.width() / 2, w.height() / 2);
    raiz_->setTransform(m);
    // With the scene rectangle equal to the widget, scene and widget coordinates coincide and the
    // base view has nothing to scroll by itself.
    escena_->setSceneRect(QRectF(QPointF(0, 0), w));
}

// Inverts the transform last written, so the result is right only while
// `aplicarTransformacionRaiz` has run for the current scroll and size.
QPointF MastilDudavuraView::mapearDesdeWidget(QPointF p) const {
    return raiz_->transform().inverted().map(p);
}

// For translations and speeds, which have a direction but no place: just the linear part of the
// inverse is applied. Including its offset would add the scroll position to them.
QPointF MastilDudavuraView::mapearVectorDesdeWidget(QPointF v) const {
    const QTransform t = transformacionVista().inverted();
    return {t.m11() * v.x() + t.m21() * v.y(), t.m12() * v.x() + t.m22() * v.y()};
}

QPointF MastilDudavuraView::mapearAWidget(QPointF p) const {
    return raiz_->transform().map(p);
}

void MastilDudavuraView::resizeEvent(QResizeEvent* e) {
    QGraphicsView::resizeEvent(e);
    // Before `initMastil` there is no geometry to lay out, so only the transform follows the size.
    if (!iniciado_) {
        aplicarTransformacionRaiz();
        return;
    }
    aplicarGeometria();
    // A wider view leaves less to scroll: a neck at rest stays within its new limits.
    if (panEnCurso_ || animacion::Animador::buscar(this, kDecelerate) ||
        animacion::Animador::buscar(this, kBounce))
        return;
    // Reached only without a drag, a coast or a spring, since those write the origin themselves.
    // For content 1000 wide, growing the view from 400 to 700 lowers the limit from 600 to 300, so
    // an origin of 500 becomes 300.
    const QPointF lim = limiteOrigen();
    const QPointF dentro(std::clamp(origen_.x(), 0.0, lim.x()), std::clamp(origen_.y(), 0.0, lim.y()));
    if (dentro != origen_)
        setBounds(QRectF(dentro, tamanoBounds()));
}

// ---------------------------------------------------------------- picture

MastilDudavuraView* MastilDudavuraView::initMastil() {
    // Can be called again: the recognisers and items are created once, behind their null checks,
    // while the scroll directions and the geometry are set anew.
    scrollHorizontal_ = true;
    scrollVertical_ = false;
    // Zero stands for a ratio not set yet; a value chosen earlier is kept.
    if (ratioTrastes_ == 0)
        ratioTrastes_ = kRatioTrastesPorDefecto;
    if (!pan_) {
        pan_ = new ui::GestoPan(this);
        connect(pan_, &ui::GestoPan::accion, this, [this](ui::GestoPan* g) { handlePanGesture(*g); });
    }
    if (!toque_) {
        toque_ = new ui::GestoToque(this);
        connect(toque_, &ui::GestoToque::reconocido, this,
                [this](ui::GestoToque* g) { handleTapGesture(*g); });
    }
    // Siblings of equal z are painted in the order they are created, so the board comes first and
    // the capo last. The note families are created later, when first shown, and so lie above all
    // of these.
    if (!diapason_) {
        diapason_ = new QGraphicsPixmapItem(raiz_);
        for (int i = 0; i < 10; ++i) {
            circulosTrastes_[i] = new QGraphicsEllipseItem(raiz_);
            circulosTrastes_[i]->setPen(Qt::NoPen);
            circulosTrastes_[i]->setBrush(kColorMarca);
            numerosTrastes_[i] = new ElementoTexto(raiz_);
            numerosTrastes_[i]->fijarTexto(QString::number(kTrastesMarcados[i]),
                                           ui::Fuentes::fuente(kFuenteEtiquetas, kTamanoNumeroTraste),
                                           kColorNumeroTraste);
        }
        for (int i = 0; i < 25; ++i) {
            trastes_[i] = new QGraphicsPixmapItem(raiz_);
            // Fret 0 keeps an item so that the array index equals the fret number, but it is not
            // drawn.
            trastes_[i]->setVisible(i != 0);
        }
        for (int i = 0; i < 7; ++i) {
            guiasCuerdas_[i] = new QGraphicsRectItem(raiz_);
            guiasCuerdas_[i]->setPen(Qt::NoPen);
            // In units of the item's own box, running from the bottom edge to the middle. Above
            // the middle the gradient holds its last colour, so the upper half of the groove is
            // evenly light.
            QLinearGradient g(0.5, 1.0, 0.5, 0.5);
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            g.setColorAt(0, kRanuraOscuro);
            g.setColorAt(1, kRanuraClaro);
            guiasCuerdas_[i]->setBrush(g);
            cuerdas_[i] = new ElementoCuerda(raiz_);
        }
        capo_ = new QGraphicsPixmapItem(raiz_);
    }
    // From here on a resize lays the neck out again instead of just updating the transform.
    iniciado_ = true;
    aplicarGeometria();
    return this;
}

// Works the whole layout out again from the guitar, the fret ratio, the hand and the widget's
// size, then places the fixed items. Notes on view are moved only vertically here; their other
// coordinates come from the show methods.
void MastilDudavuraView::aplicarGeometria() {
    const bool grande = esCuelloGrande();
    std::array<float, GeometriaMastil::kTrastes> mm{};
    const int n = guitarra_ ? guitarra_->numeroCuerdas() : 0;
    // Negative fret coordinates are raised to 0. Without a guitar every coordinate is 0 and the
    // string count too, which hides the strings further down.
    for (int i = 0; i < GeometriaMastil::kTrastes; ++i)
        mm[i] = guitarra_ ? std::max(0.0f, guitarra_->obtenerCoordenadaTraste(i)) : 0.0f;
    geo_ = GeometriaMastil::calcular(mm, ratioTrastes_, grande, n);
    contentSize_ = geo_.contentSize();
    const QSizeF b = tamanoBounds();
    // The previous top edge is kept for comparison: if it goes from 20 to 35, the notes on view
    // move down by 15.
    const double origenYAnterior = origenYMastil_;
    origenYMastil_ = geo_.origenYMastil(b.height());
    // The neck is centred again when the height changes (a layout settling after the screen showed
    // its content): the notes shown go with their strings.
    if (origenYMastil_ != origenYAnterior)
        moverContenido(origenYMastil_ - origenYAnterior);
    const auto& m = geo_.medidas;
    // The large neck has its own pictures under the same names with this suffix, so "mastil"
    // becomes "mastilafinaciones".
    const QString suf = grande ? QStringLiteral("afinaciones") : QString();
    aplicarTransformacionRaiz();
    // The measurements and the transform are up to date by now; without items there is nothing
    // more to place.
    if (!diapason_)
        return;

    diapason_->setPixmap(ui::Imagenes::imagen(QStringLiteral("mastil") + suf));
    diapason_->setPos(geo_.margenVertical, origenYMastil_);

    const double rho = m.radioCirculoTraste;
    for (int i = 0; i < 10; ++i) {
        // Marks sit midway along their fret, and at a fraction of the neck's width, so they scale
        // with it.
        const double c = geo_.centroTraste(kTrastesMarcados[i]);
        const double y = origenYMastil_ + m.anchuraMastil * kFraccionMarca[i];
        circulosTrastes_[i]->setRect(c - rho, y - rho, 2 * rho, 2 * rho);
        numerosTrastes_[i]->fijarMarco(QRectF(c - kLadoNumeroTraste / 2,
                                              y - kLadoNumeroTraste / 2 + kBajadaNumeroTraste,
                                              kLadoNumeroTraste, kLadoNumeroTraste));
        // The root's transform would turn or mirror the digits along with the neck, so each number
        // gets a transform of its own about its centre.
        if (grande)
            numerosTrastes_[i]->fijarTransformacionCentro(
                GeometriaMastil::transformacionEtiquetaGirada(modoZurdo_),
                QPointF(kDesplazamientoNumeroGrande, -kDesplazamientoNumeroGrande));
        else
            numerosTrastes_[i]->fijarTransformacionCentro(
                GeometriaMastil::transformacionEtiquetaNota(modoZurdo_));
    }

    const QPixmap traste = ui::Imagenes::imagen(QStringLiteral("traste") + suf);
    // Sizes are taken in logical pixels, so a high-resolution picture is centred like an ordinary
    // one.
    const QSizeF tt = traste.deviceIndependentSize();
    for (int i = 0; i < 25; ++i) {
        trastes_[i]->setPixmap(traste);
        // Centred on the fret's line, and vertically in the bounds. The difference is floored
        // before it is halved, so an odd one still gives a half pixel: 101 becomes 50.5.
        trastes_[i]->setPos(geo_.coordenadaTraste(i) - tt.width() * 0.5,
                            std::floor(b.height() - tt.height()) * 0.5);
    }

    for (int i = 0; i < 7; ++i) {
        // Pictures are numbered from 1 and strings from 0, so string 0 uses "cuerda1".
        const QPixmap img = ui::Imagenes::imagen(QStringLiteral("cuerda%1%2").arg(i + 1).arg(suf));
        const double h = img.deviceIndependentSize().height();
        // A whole pixel row for the string; its groove and touch band are both set from it.
        const double y = std::trunc(obtenerCoordenadaCentroCuerda(i));
        // The groove stands one pixel out on either side of the string: for a picture 4 high at y
        // 60 it runs from 57 to 63.
        guiasCuerdas_[i]->setRect(geo_.margenVertical + m.anchuraTrasteCero, y - std::floor((h + 2) * 0.5),
                                  m.anchoRanura, h + 2);
        // The band is the string's touch area, tested by `cuerdaEnPunto`. Its height comes from
        // the string spacing and not from the thin picture, so a finger need not hit the string
        // itself.
        const QRectF banda(geo_.margenVertical, y - std::floor(geo_.anchoCuerdaView * 0.5),
                           img.deviceIndependentSize().width(), geo_.anchoCuerdaView);
        cuerdas_[i]->fijar(img, banda, i <= 2 ? kOpacidadSombraCuerdaAguda : kOpacidadSombraCuerdaGrave, h);
        // With fewer than two strings there is no spacing to draw them with.
        const bool visible = geo_.tieneCuerdas() && i < geo_.numeroCuerdas;
        guiasCuerdas_[i]->setVisible(visible);
        cuerdas_[i]->setVisible(visible);
    }

    const QPixmap capo = ui::Imagenes::imagen(QStringLiteral("capo"));
    capo_->setPixmap(capo);
    // Without a guitar the capo's fret is 0, which hides the picture below.
    const int traste_capo = guitarra_ ? guitarra_->capoEnTraste() : 0;
    capo_->setPos(geo_.capoEnTraste(traste_capo), std::floor(b.height() - m.anchuraCapo) * 0.5);
    const QPointF cc = capo_->boundingRect().center();
    // For a left-handed neck the picture is flipped about its own centre: centre to zero, flip,
    // and back. Flipping without the two moves would also shift it along the neck.
    capo_->setTransform(modoZurdo_
                            ? QTransform::fromTranslate(-cc.x(), -cc.y()) * QTransform::fromScale(-1, 1) *
                                  QTransform::fromTranslate(cc.x(), cc.y())
                            : QTransform());
    capo_->setVisible(traste_capo >= 1 && !grande);
}

// Shifts frames only, leaving opacity and text alone. Hidden notes move too, so the whole set
// stays aligned with the strings. Families not created yet are null and are skipped.
void MastilDudavuraView::moverContenido(double dy) {
    auto mover = [dy](auto* elemento) {
        if (!elemento)
            return;
        // A circle's frame is set together with its corner radius, a text's frame without one. The
        // choice has to be made at compile time because the other call would not compile for that
        // type.
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(elemento)>, ElementoCirculo>)
            elemento->fijarMarco(elemento->marco().translated(0, dy), elemento->radioEsquina());
        else
            elemento->fijarMarco(elemento->marco().translated(0, dy));
    };
    for (int s = 0; s < 7; ++s) {
        mover(circulosAcorde_[s]);
        mover(tonicasAcorde_[s]);
        mover(textosAcorde_[s]);
        mover(circulosAfinacion_[s]);
        mover(anillosAfinacion_[s]);
        mover(textosAfinacion_[s]);
        for (int f = 0; f < 25; ++f) {
            mover(circulosEscala_[s][f]);
            mover(tonicasEscala_[s][f]);
            mover(textosEscala_[s][f]);
        }
    }
}

// ---------------------------------------------------------------- accessors

QGraphicsPixmapItem* MastilDudavuraView::traste(int i) const {
    return enRango(i, 0, 24) ? trastes_[i] : nullptr;
}
QGraphicsEllipseItem* MastilDudavuraView::circuloTraste(int i) const {
    return enRango(i, 0, 9) ? circulosTrastes_[i] : nullptr;
}
ElementoTexto* MastilDudavuraView::numeroTraste(int i) const {
    return enRango(i, 0, 9) ? numerosTrastes_[i] : nullptr;
}
ElementoCuerda* MastilDudavuraView::cuerda(int i) const {
    return enRango(i, 0, 6) ? cuerdas_[i] : nullptr;
}
QGraphicsRectItem* MastilDudavuraView::guiaCuerda(int i) const {
    return enRango(i, 0, 6) ? guiasCuerdas_[i] : nullptr;
}
// Null for a string outside 0-6, and also until the first chord has been shown, when
// `crearFamiliaAcorde` builds these items.
ElementoCirculo* MastilDudavuraView::circuloAcorde(int s) const {
    return enRango(s, 0, 6) ? circulosAcorde_[s] : nullptr;
}
ElementoCirculo* MastilDudavuraView::tonicaAcorde(int s) const {
    return enRango(s, 0, 6) ? tonicasAcorde_[s] : nullptr;
}
ElementoTexto* MastilDudavuraView::textoAcorde(int s) const {
    return enRango(s, 0, 6) ? textosAcorde_[s] : nullptr;
}
// Null outside strings 0-6 and frets 0-24, and before the first arpeggio or scale has been shown.
ElementoCirculo* MastilDudavuraView::circuloArpegioOEscala(int s, int f) const {
    return enRango(s, 0, 6) && enRango(f, 0, 24) ? circulosEscala_[s][f] : nullptr;
}
ElementoCirculo* MastilDudavuraView::tonicaArpegioOEscala(int s, int f) const {
    return enRango(s, 0, 6) && enRango(f, 0, 24) ? tonicasEscala_[s][f] : nullptr;
}
ElementoTexto* MastilDudavuraView::textoArpegioOEscala(int s, int f) const {
    return enRango(s, 0, 6) && enRango(f, 0, 24) ? textosEscala_[s][f] : nullptr;
}
// The tuning items too are null until a tuning has been shown once.
ElementoCirculo* MastilDudavuraView::circuloAfinacion(int s) const {
    return enRango(s, 0, 6) ? circulosAfinacion_[s] : nullptr;
}
ElementoCirculo* MastilDudavuraView::anilloAfinacion(int s) const {
    return enRango(s, 0, 6) ? anillosAfinacion_[s] : nullptr;
}
ElementoTexto* MastilDudavuraView::textoAfinacion(int s) const {
    return enRango(s, 0, 6) ? textosAfinacion_[s] : nullptr;
}

// ---------------------------------------------------------------- content

int MastilDudavuraView::obtenerIntervaloDeNota(int nota, int tonica) {
    // The remainder of a negative number is negative in C++, hence the second step. For note 2
    // over tonic 9, -7 % 12 is -7, plus 12 is 5, so the interval is 5 semitones.
    return ((nota - tonica) % 12 + 12) % 12;
}

int MastilDudavuraView::tamanoEtiquetaAcorde(double radio, bool ingles) {
    // Rounds to the nearest size, while the arpeggio and scale version cuts the fraction off: 11.6
    // gives 12 here and 11 there.
    return static_cast<int>(std::lround((ingles ? kFactorEtiquetaIngles : kFactorEtiqueta) * radio / 12.0));
}

int MastilDudavuraView::tamanoEtiquetaArpegioOEscala(double radio, bool ingles) {
    return static_cast<int>((ingles ? kFactorEtiquetaIngles : kFactorEtiqueta) * radio / 12.0);
}

static double radioPorCuerdas(int n) {
    // Counts below seven, zero included, take the ordinary radius.
    return n >= 8 ? kRadioNota8Cuerdas : n == 7 ? kRadioNota7Cuerdas : kRadioNota;
}

// A note on the capo's own fret is moved to the left of the capo so that the two do not overlap.
// With the capo's left edge at 200 and a radius of 12, the centre lies at 188 less the gap.
// `radius_` must therefore be set before this is called.
QPointF MastilDudavuraView::puntoNota(int cuerda, int traste) const {
    const int capo = guitarra_ ? guitarra_->capoEnTraste() : 0;
    double x = geo_.centroTraste(traste);
    if (capo >= 1 && traste == capo && capo_)
        x = capo_->pos().x() - radius_ - kSeparacionCapoTraste;
    return {x, obtenerCoordenadaCentroCuerda(cuerda)};
}

// The items are created together, so testing the first one is enough. They start transparent, so
// nothing shows until a position places them.
void MastilDudavuraView::crearFamiliaAcorde() {
    if (circulosAcorde_[0])
        return;
    for (int s = 0; s < 7; ++s) {
        circulosAcorde_[s] = new ElementoCirculo(aspectoNota(), raiz_);
        tonicasAcorde_[s] = new ElementoCirculo(aspectoAnillo(), raiz_);
        textosAcorde_[s] = new ElementoTexto(raiz_);
        for (QGraphicsItem* it :
             {static_cast<QGraphicsItem*>(circulosAcorde_[s]), static_cast<QGraphicsItem*>(tonicasAcorde_[s]),
              static_cast<QGraphicsItem*>(textosAcorde_[s])})
            it->setOpacity(0);
    }
}

// Makes 7 x 25 x 3 = 525 items once and reuses them; later calls to show a pattern only change
// text, frame and opacity.
void MastilDudavuraView::crearFamiliaArpegioOEscala() {
    if (circulosEscala_[0][0])
        return;
    for (int s = 0; s < 7; ++s)
        for (int f = 0; f < 25; ++f) {
            circulosEscala_[s][f] = new ElementoCirculo(aspectoNota(), raiz_);
            tonicasEscala_[s][f] = new ElementoCirculo(aspectoAnillo(), raiz_);
            textosEscala_[s][f] = new ElementoTexto(raiz_);
            circulosEscala_[s][f]->setOpacity(0);
            tonicasEscala_[s][f]->setOpacity(0);
            textosEscala_[s][f]->setOpacity(0);
        }
}

// No starting opacity is needed, since `mostrarTuning` sets one for every slot right after this
// call.
void MastilDudavuraView::crearFamiliaAfinacion() {
    if (circulosAfinacion_[0])
        return;
    for (int s = 0; s < 7; ++s) {
        circulosAfinacion_[s] = new ElementoCirculo(aspectoNota(), raiz_);
        anillosAfinacion_[s] = new ElementoCirculo(aspectoAnillo(), raiz_);
        textosAfinacion_[s] = new ElementoTexto(raiz_);
    }
}

// The force flag wins over everything else. Search modes scroll only after a rotation, so that the
// neck does not move away under the finger that is picking notes; the three position modes scroll
// at each showing.
bool MastilDudavuraView::desplazaTrasMostrar(bool despuesRotacion, bool forzarNoDesplazamiento) const {
    if (forzarNoDesplazamiento)
        return false;
    return despuesRotacion || modoMastil_ == modoMastilPosicionAcorde ||
           modoMastil_ == modoMastilPosicionArpegio || modoMastil_ == modoMastilPosicionEscala;
}

void MastilDudavuraView::mostrarPosicionAcorde(const RegistroPosicionAcorde* posicion, int etiquetas,
                                               std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcorde,
                                               std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcordeBusqueda,
                                               const modelo::ListaNombresNotas& arrayNotas, bool conAnimacion,
                                               bool despuesRotacion, bool forzarNoDesplazamiento) {
    // A coast or spring still running would keep writing the origin against the scroll below. A
    // programmatic scroll is left alone, since `setContentOffset` replaces it when needed.
    detenerInercia();
    mostrarDedosNotasOIntervalos_ = etiquetas;
    arrayNotasEnUso_ = arrayNotas;
    // The position is kept as a plain pointer and read again by later taps, so the record must
    // live until another one replaces it or the content is hidden. Chord types are shared and have
    // no such limit.
    if (modoMastil_ == modoMastilPosicionAcorde) {
        posicionAcordeMostrandose_ = posicion;
        tipoAcordeSeleccionadoMostrandose_ = tipoAcorde;
    } else if (modoMastil_ == modoMastilBusquedaAcorde) {
        tipoAcordeSeleccionadoBusquedaMostrandose_ = tipoAcordeBusqueda;
    }
    const int n = geo_.numeroCuerdas;
    // With no position the notes vanish but the strings keep their opacity. The items may still be
    // null here, because only a real position creates them.
    if (!posicion) {
        for (int s = 0; s < n; ++s)
            for (QGraphicsItem* it : {static_cast<QGraphicsItem*>(circulosAcorde_[s]),
                                      static_cast<QGraphicsItem*>(tonicasAcorde_[s]),
                                      static_cast<QGraphicsItem*>(textosAcorde_[s])})
                if (it)
                    it->setOpacity(0);
    } else {
        const RegistroPosicionAcorde& p = *posicion;
        // Set before the scroll and before `puntoNota`, which both depend on the radius.
        radius_ = radioPorCuerdas(n);
        const double r = radius_;
        if (desplazaTrasMostrar(despuesRotacion, forzarNoDesplazamiento)) {
            const GeometriaMastil::Vista v{origen_.x(), tamanoBounds().width(), contentSize_.width(), r};
            // An empty result means the neck stays where it is.
            if (auto t = geo_.desplazamientoAcordeOArpegio(p.trasteInicio, p.trasteMasAltoUsado,
                                                           p.tieneNotaEnTrasteCero != 0, v))
                setContentOffset({*t, 0}, conAnimacion);
        }
        crearFamiliaAcorde();
        // Labels read from the chord type shown in chord mode, from the search result otherwise; a
        // missing one gives empty labels.
        const modelo::InterfazTipoAcorde* tipo =
            modoMastil_ == modoMastilPosicionAcorde ? tipoAcorde.get() : tipoAcordeBusqueda.get();
        const int tamano = tamanoEtiquetaAcorde(r, ui::Dispositivo::actual().idiomaPreferidoEsIngles());
        const QFont fuente = ui::Fuentes::fuente(kFuenteEtiquetas, tamano);
        const int tonica = p.tonica;
        for (int s = 0; s < 7; ++s) {
            const int f = p.arrayCuerdasTrastes[s];
            ElementoCirculo* circulo = circulosAcorde_[s];
            ElementoCirculo* anillo = tonicasAcorde_[s];
            ElementoTexto* etiqueta = textosAcorde_[s];
            // A fret outside 0-24, such as the -1 of an unplayed string, dims that string and
            // hides its note. Slots past the instrument's string count lose the note too, but
            // their string item is not touched.
            if (f < 0 || f > 24 || s >= n) {
                if (cuerdas_[s] && s < n)
                    cuerdas_[s]->setOpacity(kOpacidadAtenuada);
                circulo->setOpacity(0);
                anillo->setOpacity(0);
                etiqueta->setOpacity(0);
                continue;
            }
            if (cuerdas_[s])
                cuerdas_[s]->setOpacity(1);
            circulo->setOpacity(1);
            const int nota = p.arrayCuerdasNotas[s];
            const bool esTonica = nota == tonica;
            QString textoEtiqueta;
            double opacidadAnillo = 0;
            if (etiquetas == modoIntervalos || etiquetas == modoNotas) {
                // The note indexes arrays of twelve names, so anything outside 0-11 gets an empty
                // label.
                if (tipo && enRango(nota, 0, 11)) {
                    if (etiquetas == modoIntervalos)
                        textoEtiqueta =
                            texto(tipo->arraySimbolosIntervalosEnTipoDeAcorde()[obtenerIntervaloDeNota(
                                nota, tonica)]);
                    else
                        textoEtiqueta = texto(tipo->arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[nota]) +
                                        texto(tipo->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[nota]);
                }
                opacidadAnillo = esTonica ? 1 : 0;
            } else {
                // The finger and barre tables count frets from the position's first one: with
                // `trasteInicio` 5, a note at fret 7 is read from row 2.
                const int rel = f - p.trasteInicio;
                const int d = enRango(rel, 0, 24) ? p.arrayDedosEnUsoPorTrasteCuerda[rel][s] : -1;
                const bool cejilla = enRango(rel, 0, 24) && p.arrayCejillaSeUsaEnTrastesCuerdas[rel][s] != 0;
                // Finger 5 is the thumb, which has a localized symbol in place of a number.
                // Positions that are not valid show no finger at all, and -1 means none is
                // assigned.
                if (d == 5)
                    textoEtiqueta = (!cejilla && p.esValida)
                                        ? idiomas::localizado(QStringLiteral("SimboloPulgar"))
                                        : QString();
                else if (d != -1 && p.esValida)
                    textoEtiqueta = QString::number(d);
            }
            anillo->setOpacity(opacidadAnillo);
            etiqueta->setOpacity(1);
            // A tonic has the white ring under its text, so its label turns red to stay readable;
            // the other notes are white on red.
            const bool rojo = (etiquetas == modoNotas || etiquetas == modoIntervalos) && esTonica;
            etiqueta->fijarTexto(textoEtiqueta, fuente, rojo ? kRojoNota : kBlanco);
            const QPointF c = puntoNota(s, f);
            circulo->fijarMarco(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), r);
            // One pixel smaller all round, so the rim of the circle beneath stays visible.
            anillo->fijarMarco(QRectF(c.x() - r + 1, c.y() - r + 1, 2 * (r - 1), 2 * (r - 1)), r - 1);
            etiqueta->fijarMarco(marcoEtiqueta(c, tamano));
        }
        // Barres: one capsule over the barred strings, its finger number in the middle.
        for (int j = 0; j < 6; ++j) {
            if (!p.arrayCejillaEsPosibleEnTrastes[j])
                continue;
            // Finds the lowest and highest string of the barre. Strings between them that are not
            // part of it keep their own circles.
            int primera = -1, ultima = -1;
            for (int s = 0; s < n; ++s)
                if (p.arrayCejillaSeUsaEnTrastesCuerdas[j][s]) {
                    if (primera < 0)
                        primera = s;
                    ultima = s;
                }
            if (primera < 0)
                continue;
            // The first string's circle is about to be stretched over these strings, so their own
            // are hidden. Their labels go only in finger mode, where one number serves the barre;
            // note names and intervals differ by string and stay.
            for (int s = primera + 1; s <= ultima; ++s)
                if (p.arrayCejillaSeUsaEnTrastesCuerdas[j][s]) {
                    circulosAcorde_[s]->setOpacity(0);
                    if (etiquetas == modoDedos)
                        textosAcorde_[s]->setOpacity(0);
                }
            const int f = p.arrayCuerdasTrastes[primera];
            if (!enRango(f, 0, 24))
                continue;
            const QPointF c = puntoNota(primera, f);
            const double y1 = obtenerCoordenadaCentroCuerda(primera),
                         y2 = obtenerCoordenadaCentroCuerda(ultima);
            // From one radius above the first string to one below the last: with r 12 and strings
            // at y 40 and 120, the top is 28 and the height 80 + 24 = 104, so it ends at 132.
            circulosAcorde_[primera]->fijarMarco(QRectF(c.x() - r, y1 - r, 2 * r, y2 - y1 + 2 * r), r);
            if (etiquetas == modoDedos) {
                QRectF m = textosAcorde_[primera]->marco();
                // Centres the number between the outer strings, with the same downward shift as
                // `marcoEtiqueta`. For size 14 and strings at 40 and 120: 40 + (80 - 42) / 2 + 12
                // = 71.
                m.moveTop(y1 + (y2 - y1 - 3.0 * tamano) * 0.5 + std::floor(12.0 * tamano / 14.0));
                textosAcorde_[primera]->fijarMarco(m);
            }
        }
    }
    // Done even when no position is shown, so labels that exist follow a change of hand.
    for (ElementoTexto* t : textosAcorde_)
        if (t)
            t->fijarTransformacionCentro(GeometriaMastil::transformacionEtiquetaNota(modoZurdo_));
}

void MastilDudavuraView::mostrarPosicionArpegio(
    std::shared_ptr<const PatronCuerdasTrastes> arpegio, std::shared_ptr<const PatronCuerdasTrastes> posicion,
    int etiquetas, std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcorde,
    std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcordeBusqueda,
    const modelo::ListaNombresNotas& arrayNotas, int tonica, bool conAnimacion, bool despuesRotacion,
    bool forzarNoDesplazamiento) {
    detenerInercia();
    mostrarDedosNotasOIntervalos_ = etiquetas;
    arrayNotasEnUso_ = arrayNotas;
    // A search stores its pattern apart from the one shown in position mode, so going back to that
    // mode finds the earlier arpeggio untouched.
    const bool busqueda = modoMastil_ == modoMastilBusquedaArpegio;
    if (modoMastil_ == modoMastilPosicionArpegio) {
        arpegioMostrandose_ = arpegio;
        posicionArpegioMostrandose_ = posicion;
        tipoAcordeSeleccionadoMostrandose_ = tipoAcorde;
        tonicaArpegioSeleccionada_ = tonica;
    } else if (busqueda) {
        arpegioEnBusqueda_ = arpegio;
        tipoAcordeSeleccionadoBusquedaMostrandose_ = tipoAcordeBusqueda;
    }
    // A search has no position to single out, so null is passed on and every reachable note of the
    // arpeggio is drawn at full opacity.
    mostrarArpegioOEscala(arpegio.get(), busqueda ? nullptr : posicion.get(), etiquetas,
                          busqueda ? tipoAcordeBusqueda.get() : tipoAcorde.get(), nullptr, tonica, !busqueda,
                          false, conAnimacion, despuesRotacion, forzarNoDesplazamiento);
}

void MastilDudavuraView::mostrarPosicionEscala(std::shared_ptr<const PatronCuerdasTrastes> escala,
                                               std::shared_ptr<const PatronCuerdasTrastes> posicion,
                                               int etiquetas, std::shared_ptr<modelo::Escalas> tipoEscala,
                                               const modelo::ListaNombresNotas& arrayNotas, int tonica,
                                               bool conAnimacion, bool despuesRotacion,
                                               bool forzarNoDesplazamiento) {
    detenerInercia();
    mostrarDedosNotasOIntervalos_ = etiquetas;
    arrayNotasEnUso_ = arrayNotas;
    if (modoMastil_ == modoMastilPosicionEscala) {
        escalaMostrandose_ = escala;
        posicionEscalaMostrandose_ = posicion;
        tipoEscalaSeleccionadaMostrandose_ = tipoEscala;
        tonicaEscalaSeleccionada_ = tonica;
    } else if (modoMastil_ == modoMastilBusquedaEscala) {
        escalaEnBusqueda_ = escala;
        tipoEscalaSeleccionadaBusquedaMostrandose_ = tipoEscala;
    }
    // Just one of the two type arguments is used per kind: scales leave the chord type null,
    // arpeggios the scale type.
    mostrarArpegioOEscala(escala.get(), posicion.get(), etiquetas, nullptr, tipoEscala.get(), tonica, true,
                          true, conAnimacion, despuesRotacion, forzarNoDesplazamiento);
}

// Shared by arpeggios and scales. `todas` holds every note of the pattern and `posicion` the part
// to single out; either may be null. All 7 x 25 cells are rewritten on each call, so nothing of
// the previous pattern is left over.
void MastilDudavuraView::mostrarArpegioOEscala(const PatronCuerdasTrastes* todas,
                                               const PatronCuerdasTrastes* posicion, int etiquetas,
                                               const modelo::InterfazTipoAcorde* tipoAcorde,
                                               const modelo::Escalas* tipoEscala, int tonica,
                                               bool posicionResalta, bool esEscala, bool conAnimacion,
                                               bool despuesRotacion, bool forzarNoDesplazamiento) {
    // Finds the fret span of the position for the scroll. Notes at frets 5, 7 and 8 give `lo` 5,
    // `hi` 8 and no open string. The starting values lie at the opposite ends so that the first
    // note replaces both.
    int lo = 25, hi = 0;
    bool abierto = false;
    if (posicion) {
        for (int s = 0; s < 7; ++s)
            for (int f = 0; f < PatronCuerdasTrastes::kTrastes; ++f)
                if (posicion->nota(s, f) != -1) {
                    lo = std::min(lo, f);
                    hi = std::max(hi, f);
                    abierto = abierto || f == 0;
                }
    }
    if (!todas) {
        if (circulosEscala_[0][0])
            for (int s = 0; s < 7; ++s)
                for (int f = 0; f < 25; ++f) {
                    circulosEscala_[s][f]->setOpacity(0);
                    tonicasEscala_[s][f]->setOpacity(0);
                    textosEscala_[s][f]->setOpacity(0);
                }
    } else {
        radius_ = radioPorCuerdas(geo_.numeroCuerdas);
        const double r = radius_;
        if (desplazaTrasMostrar(despuesRotacion, forzarNoDesplazamiento)) {
            const GeometriaMastil::Vista v{origen_.x(), tamanoBounds().width(), contentSize_.width(), r};
            std::optional<double> t;
            // The whole neck is of interest without a position, so the view goes back to its
            // start.
            if (!posicion)
                t = 0.0;
            else if (esEscala)
                t = geo_.desplazamientoEscala(lo, hi, abierto, v);
            else
                t = geo_.desplazamientoAcordeOArpegio(lo, hi, abierto, v);
            if (t)
                setContentOffset({*t, 0}, conAnimacion);
        }
        crearFamiliaArpegioOEscala();
        const int capo = guitarra_ ? guitarra_->capoEnTraste() : 0;
        const int tamano =
            tamanoEtiquetaArpegioOEscala(r, ui::Dispositivo::actual().idiomaPreferidoEsIngles());
        const QFont fuente = ui::Fuentes::fuente(kFuenteEtiquetas, tamano);
        const bool conPosicion = posicion && posicionResalta;
        for (int s = 0; s < 7; ++s) {
            const double y = obtenerCoordenadaCentroCuerda(s);
            for (int f = 0; f < 25; ++f) {
                ElementoCirculo* circulo = circulosEscala_[s][f];
                ElementoCirculo* anillo = tonicasEscala_[s][f];
                ElementoTexto* etiqueta = textosEscala_[s][f];
                const int nota = todas->nota(s, f);
                const bool esTonica = nota != -1 && nota == tonica;
                QString textoEtiqueta;
                if (nota != -1) {
                    if (etiquetas == modoIntervalos) {
                        const int i = obtenerIntervaloDeNota(nota, tonica);
                        // With neither type given the label stays empty, though the circle is
                        // still drawn.
                        if (tipoEscala)
                            textoEtiqueta = texto(tipoEscala->arraySimbolosIntervalosEnTipoDeEscala()[i]);
                        else if (tipoAcorde)
                            textoEtiqueta = texto(tipoAcorde->arraySimbolosIntervalosEnTipoDeAcorde()[i]);
                    } else if (etiquetas == modoNotas) {
                        if (tipoEscala)
                            textoEtiqueta =
                                texto(tipoEscala->arrayNombresNotasEnTipoDeEscalaSegunSeleccion()[nota]) +
                                texto(tipoEscala->arraySimbolosNotasEnTipoDeEscalaSegunSeleccion()[nota]);
                        else if (tipoAcorde)
                            textoEtiqueta =
                                texto(tipoAcorde->arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[nota]) +
                                texto(tipoAcorde->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[nota]);
                    }
                }
                etiqueta->fijarTexto(textoEtiqueta, fuente, esTonica ? kRojoNota : kBlanco);
                const QPointF c(puntoNota(s, f).x(), y);
                circulo->fijarMarco(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), r);
                anillo->fijarMarco(QRectF(c.x() - r + 1, c.y() - r + 1, 2 * (r - 1), 2 * (r - 1)), r - 1);
                etiqueta->fijarMarco(marcoEtiqueta(c, tamano));
                // Frets behind the capo cannot sound: with a capo at 3, fret 2 is hidden and fret
                // 3 shows. Slots past the string count are hidden in the same way.
                const bool tocable = f >= capo && s < geo_.numeroCuerdas;
                double op = 0;
                // Notes of the position are solid, the pattern's other notes are dimmed and the
                // remaining cells are invisible. Without a position to single out, every note of
                // the pattern is solid.
                if (conPosicion) {
                    if (posicion->nota(s, f) != -1 && tocable)
                        op = 1;
                    else if (nota != -1 && tocable)
                        op = kOpacidadAtenuada;
                } else if (nota != -1 && tocable) {
                    op = 1;
                }
                circulo->setOpacity(op);
                etiqueta->setOpacity(op);
                // The ring follows its circle, so the tonic of a dimmed note is dimmed as well.
                anillo->setOpacity(esTonica ? op : 0);
            }
        }
    }
    if (circulosEscala_[0][0])
        for (auto& fila : textosEscala_)
            for (ElementoTexto* t : fila)
                t->fijarTransformacionCentro(GeometriaMastil::transformacionEtiquetaNota(modoZurdo_));
}

// Clears what the current mode drew, so it must run while `modoMastil_` still names the mode being
// left.
void MastilDudavuraView::ocultarContenidoMastil() {
    const int n = geo_.numeroCuerdas;
    switch (modoMastil_) {
        case modoMastilEdicionAfinacion:
        case modoMastilPosicionAcorde:
        case modoMastilBusquedaAcorde:
        case modoMastilAfinador:
            for (int s = 0; s < n; ++s) {
                // With no chord on view the strings look inactive, as an unplayed string does.
                if (cuerdas_[s])
                    cuerdas_[s]->setOpacity(kOpacidadAtenuada);
                if (circulosAcorde_[s]) {
                    circulosAcorde_[s]->setOpacity(0);
                    tonicasAcorde_[s]->setOpacity(0);
                    textosAcorde_[s]->setOpacity(0);
                }
            }
            // Taps read this pointer; with null, chord mode plays open strings instead of a
            // position no longer shown.
            posicionAcordeMostrandose_ = nullptr;
            break;
        case modoMastilPosicionArpegio:
        case modoMastilBusquedaArpegio:
        case modoMastilPosicionEscala:
        case modoMastilBusquedaEscala:
            if (circulosEscala_[0][0])
                for (int s = 0; s < n; ++s)
                    for (int f = 0; f < 25; ++f) {
                        circulosEscala_[s][f]->setOpacity(0);
                        tonicasEscala_[s][f]->setOpacity(0);
                        textosEscala_[s][f]->setOpacity(0);
                    }
            // Relies on the numeric order of the modes: the arpeggio ones come before the scale
            // ones. Renumbering them would reset the wrong pattern.
            if (modoMastil_ <= modoMastilBusquedaArpegio)
                arpegioEnBusqueda_.reset();
            else
                escalaEnBusqueda_.reset();
            break;
        default:
            break;
    }
}

void MastilDudavuraView::SeleccionarModo(int modo) {
    ocultarContenidoMastil();
    // The assignment sits between hiding and showing, since the former reads the old mode and the
    // latter the new one.
    modoMastil_ = modo;
    // Position modes are drawn again from what was remembered. Arpeggio and scale positions
    // survive leaving their mode, while leaving a chord mode drops the chord, so nothing shows
    // until a new one is given. For the other modes the caller shows the content.
    if (modo == modoMastilPosicionAcorde)
        mostrarPosicionAcorde(posicionAcordeMostrandose_, mostrarDedosNotasOIntervalos_,
                              tipoAcordeSeleccionadoMostrandose_, nullptr, arrayNotasEnUso_, true, false,
                              false);
    else if (modo == modoMastilPosicionArpegio)
        mostrarPosicionArpegio(arpegioMostrandose_, posicionArpegioMostrandose_,
                               mostrarDedosNotasOIntervalos_, tipoAcordeSeleccionadoMostrandose_, nullptr,
                               arrayNotasEnUso_, tonicaArpegioSeleccionada_, true, false, false);
    else if (modo == modoMastilPosicionEscala)
        mostrarPosicionEscala(escalaMostrandose_, posicionEscalaMostrandose_, mostrarDedosNotasOIntervalos_,
                              tipoEscalaSeleccionadaMostrandose_, arrayNotasEnUso_, tonicaEscalaSeleccionada_,
                              true, false, false);
}

// ---------------------------------------------------------------- tuning display

void MastilDudavuraView::mostrarAfinacion(const modelo::Afinaciones& afinacion, int seleccionada,
                                          const modelo::ListaNombresNotas& notas) {
    mostrarTuning(afinacion, seleccionada, notas, nullptr, false);
}

void MastilDudavuraView::mostrarAfinacionEnAfinador(const modelo::Afinaciones& afinacion, int seleccionada,
                                                    const modelo::ListaNombresNotas& notas,
                                                    const std::array<int, 7>* afinadas) {
    mostrarTuning(afinacion, seleccionada, notas, afinadas, true);
}

// Both tuning displays end here; the tuner one can also colour strings that are in tune. Every
// note sits at fret 0, one per string.
void MastilDudavuraView::mostrarTuning(const modelo::Afinaciones& afinacion, int seleccionada,
                                       const modelo::ListaNombresNotas& notas,
                                       const std::array<int, 7>* afinadas, bool afinador) {
    detenerInercia();
    const int n = geo_.numeroCuerdas;
    radius_ = n >= 8 ? kRadioAfinacion8Cuerdas : kRadioAfinacion;
    const double r = radius_;
    const bool ingles = ui::Dispositivo::actual().idiomaPreferidoEsIngles();
    const int tamano =
        static_cast<int>((ingles ? kFactorEtiquetaAfinacionIngles : kFactorEtiquetaAfinacion) * r / 12.0);
    // The octave number is two thirds of the note's size, rounded down: 13 gives 8.
    const int tamanoOctava = static_cast<int>(std::floor(2.0 * tamano / 3.0));
    const QFont fuente = ui::Fuentes::fuente(kFuenteEtiquetas, tamano);
    const QFont fuenteOctava = ui::Fuentes::fuente(kFuenteEtiquetas, tamanoOctava);
    crearFamiliaAfinacion();
    const double x = geo_.centroTraste(0);
    for (int s = 0; s < 7; ++s) {
        const double y = obtenerCoordenadaCentroCuerda(s);
        ElementoCirculo* circulo = circulosAfinacion_[s];
        ElementoCirculo* anillo = anillosAfinacion_[s];
        ElementoTexto* etiqueta = textosAfinacion_[s];
        // Outside the tuner, or without flags from it, no string counts as tuned and the circles
        // stay red.
        const bool afinada = afinador && afinadas && (*afinadas)[s] != 0;
        circulo->fijarAspecto(aspectoNota(afinada ? kVerdeAfinada : kRojoNota));
        circulo->fijarMarco(QRectF(x - r, y - r, 2 * r, 2 * r), r);
        anillo->fijarMarco(QRectF(x - r + 1, y - r + 1, 2 * (r - 1), 2 * (r - 1)), r - 1);
        // A slot the instrument does not have is hidden whatever the tuning stores there.
        const int nota = s < n ? afinacion.arrayCuerdasNotas()[s] : -1;
        // An unused slot loses its string and groove as well as its note. Opacity is used, not
        // visibility, which `aplicarGeometria` controls; the lines after this block restore it
        // when the slot is used again.
        if (nota == -1) {
            for (QGraphicsItem* it :
                 {static_cast<QGraphicsItem*>(cuerdas_[s]), static_cast<QGraphicsItem*>(circulo),
                  static_cast<QGraphicsItem*>(anillo), static_cast<QGraphicsItem*>(etiqueta),
                  static_cast<QGraphicsItem*>(guiasCuerdas_[s])})
                if (it)
                    it->setOpacity(0);
            continue;
        }
        if (cuerdas_[s])
            cuerdas_[s]->setOpacity(1);
        if (guiasCuerdas_[s])
            guiasCuerdas_[s]->setOpacity(1);
        circulo->setOpacity(1);
        etiqueta->setOpacity(1);
        const QColor color = s == seleccionada ? kRojoNota : kBlanco;
        std::vector<ElementoTexto::Tramo> tramos{
            {texto(afinacion.nombreNotaAfinacionUsuarioEnCuerda(s, notas)), fuente, color, 0},
            {QString::number(afinacion.octavaCuerda(s)), fuenteOctava, color, -kBajadaOctava}};
        // Measured before the runs are moved into the label, as they are empty afterwards. The
        // width has an upper limit, so a long name cannot enlarge the frame without end.
        const QSizeF medida = ElementoTexto::medir(tramos);
        const double tw = std::min(medida.width(), kAnchoMedidaAfinacion), th = medida.height();
        etiqueta->fijarTramos(std::move(tramos));
        // The label is turned, so half the text's height is taken from x and half its width from
        // y. For a text 30 wide and 20 high at (100, 60), the left edge is 90 and the top 45 less
        // the small lift.
        etiqueta->fijarMarco(QRectF(x - th * 0.5, y - tw * 0.5 - kSubidaEtiquetaAfinacion,
                                    tw + kHolguraEtiquetaAfinacion, tw + kHolguraEtiquetaAfinacion));
        etiqueta->fijarTransformacionCentro(GeometriaMastil::transformacionEtiquetaGirada(modoZurdo_));
        anillo->setOpacity(s == seleccionada ? 1 : 0);
    }
}

// ---------------------------------------------------------------- input

int MastilDudavuraView::cuerdaEnPunto(QPointF p) const {
    if (!geo_.tieneCuerdas())
        return -1;
    for (int s = 0; s < geo_.numeroCuerdas; ++s)
        if (cuerdas_[s] && cuerdas_[s]->banda().contains(p))
            return s;
    return -1;
}

void MastilDudavuraView::sonar(int traste, int cuerda) {
    // The instrument ignores frets outside 0-24 and strings above 6; so does the sink.
    if (!enRango(traste, 0, 24) || !enRango(cuerda, 0, 6) || !reproductor_)
        return;
    reproductor_(traste, cuerda);
}

// Works out which fret to sound from the mode. `f` counts only in the modes that fall to the
// default case; the others ignore it, which is why callers may pass -1. In the default case -1 is
// out of range and stays silent.
void MastilDudavuraView::tocarCuerda(int s, int f) {
    switch (modoMastil_) {
        case modoMastilEdicionAfinacion:
            sonar(0, s);
            break;
        case modoMastilPosicionAcorde:
            // Without a chord the open string sounds. With one, a string the chord leaves out is
            // silent.
            if (!posicionAcordeMostrandose_)
                sonar(0, s);
            else if (enRango(s, 0, 6) && posicionAcordeMostrandose_->arrayCuerdasTrastes[s] != -1)
                sonar(posicionAcordeMostrandose_->arrayCuerdasTrastes[s], s);
            break;
        case modoMastilBusquedaAcorde:
            if (enRango(s, 0, 6) && trastesBusquedaAcorde[s] != -1)
                sonar(trastesBusquedaAcorde[s], s);
            break;
        case modoMastilAfinador:
            // The tuner's delegate decides what is heard, so nothing is sounded here. It learns of
            // the touch first and of the selection second.
            if (mastilDudavuraAfinadorDelegate_) {
                mastilDudavuraAfinadorDelegate_->cuerdaTocadaEnMastil(s);
                mastilDudavuraAfinadorDelegate_->seleccionarCuerda(s);
            }
            break;
        default:
            sonar(f, s);
            break;
    }
}

void MastilDudavuraView::handleTapGesture(ui::GestoToque& gesto) {
    const QPointF p = gesto.ubicacionEn(this);
    const int s = cuerdaEnPunto(p);
    if (s < 0)
        return;
    // The shown chord fixes the fret, so it does not matter where along the string the tap lands.
    if (modoMastil_ == modoMastilPosicionAcorde) {
        tocarCuerda(s, -1);
        botonCuerdaUltimoRasgueo = {this, s};
        return;
    }
    const int n = trasteEnPunto(p);
    const int capo = guitarra_ ? guitarra_->capoEnTraste() : 0;
    switch (modoMastil_) {
        case modoMastilBusquedaAcorde: {
            // Frets behind the capo cannot be chosen for a chord.
            if (capo >= 1 && n < capo)
                return;
            // A string holds one fret at most. From fret 3, a tap on 3 clears it to -1, while a
            // tap on 5 replaces it with 5.
            if (trastesBusquedaAcorde[s] == n) {
                trastesBusquedaAcorde[s] = -1;
            } else {
                trastesBusquedaAcorde[s] = n;
                const GeometriaMastil::Vista v{origen_.x(), tamanoBounds().width(), contentSize_.width(),
                                               radius_};
                if (auto t = geo_.desplazamientoBusqueda(n, v))
                    setContentOffset({*t, 0}, true);
            }
            // Comes after the update because the sound is read from the array just changed, so
            // clearing a note makes no sound. The delegate then gets the address of the view's own
            // array, not a copy.
            tocarCuerda(s, -1);
            if (busquedaTiposAcordeDelegate_)
                busquedaTiposAcordeDelegate_->buscarTiposDeAcordeParaPosibles(&trastesBusquedaAcorde);
            break;
        }
        case modoMastilBusquedaArpegio:
        case modoMastilBusquedaEscala: {
            // What is toggled is the note and not the place: choosing a note on one string and
            // tapping the same note on another switches it off. Without a guitar nothing is
            // toggled, but the search is still asked for.
            const int pc = guitarra_ ? guitarra_->obtenerNotaEnTraste(n, s) : -1;
            auto& notas =
                modoMastil_ == modoMastilBusquedaArpegio ? notasBusquedaArpegio : notasBusquedaEscala;
            if (enRango(pc, 0, 11))
                notas[pc] = notas[pc] == 1 ? 0 : 1;
            tocarCuerda(s, n);
            if (modoMastil_ == modoMastilBusquedaArpegio) {
                if (busquedaTiposAcordeDelegate_)
                    busquedaTiposAcordeDelegate_->buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(
                        &notas);
            } else if (busquedaTiposEscalaDelegate_) {
                busquedaTiposEscalaDelegate_->buscarTiposDeEscalaParaNotasSeleccionadas(&notas);
            }
            break;
        }
        default:
            // Covers the arpeggio and scale positions, tuning editing and the tuner. The editing
            // delegate is told of the string in any of these modes, if there is one.
            tocarCuerda(s, n);
            if (edicionAfinacionDelegate_)
                edicionAfinacionDelegate_->seleccionarCuerda(s);
            break;
    }
}

void MastilDudavuraView::procesarPanGesture(ui::GestoPan& gesto) {
    handlePanGesture(gesto);
}

void MastilDudavuraView::handlePanGesture(ui::GestoPan& gesto) {
    const ui::EstadoGesto e = gesto.estado();
    // A pan can reach this view already under way, without its beginning. It then starts from
    // here: the translation made so far becomes the base, so that if 40 had passed and 55 is
    // reported next, the neck moves 15 and does not jump.
    const bool tomada = e == ui::EstadoGesto::Cambiado && !panEnCurso_;
    if (e == ui::EstadoGesto::Comenzado || tomada) {
        // Stopped before the bounds are saved, or an animation would go on moving the origin that
        // the drag measures from.
        detenerAnimaciones();
        startBounds_ = bounds();
        traslacionBase_ = tomada ? gesto.traslacionEn(this) : QPointF();
        panEnCurso_ = true;
    }
    if (e == ui::EstadoGesto::Comenzado || e == ui::EstadoGesto::Cambiado) {
        const QPointF v = gesto.velocidadEn(this);
        // Decided again at each event: faster across the strings than along them is a strum. The
        // large neck is never dragged, so there every pan strums.
        const bool rasgueo = esCuelloGrande() || std::abs(v.y()) > std::abs(v.x());
        if (rasgueo) {
            // Stays off until the pan ends, so a strum that drifts sideways cannot scroll the
            // neck.
            scrollHorizontal_ = false;
            const QPointF p = gesto.ubicacionEn(this);
            for (int s = 0; s < geo_.numeroCuerdas && geo_.tieneCuerdas(); ++s) {
                if (!cuerdas_[s] || !cuerdas_[s]->banda().contains(p))
                    continue;
                // A finger resting on or moving within a string sounds it once. It sounds again
                // after another string has been touched in between, or in a new pan.
                if (botonCuerdaUltimoRasgueo.vista == this && botonCuerdaUltimoRasgueo.cuerda == s)
                    continue;
                tocarCuerda(s, -1);
                botonCuerdaUltimoRasgueo = {this, s};
            }
        } else {
            const QPointF t = gesto.traslacionEn(this) - traslacionBase_;
            const QPointF lim = limiteOrigen();
            const double x1 = scrollHorizontal_ ? startBounds_.x() - t.x() : startBounds_.x();
            const double x2 = std::clamp(x1, 0.0, lim.x());
            const double y1 = scrollVertical_ ? startBounds_.y() - t.y() : startBounds_.y();
            const double y2 = std::clamp(y1, 0.0, lim.y());
            // Past an edge the neck follows only by a fraction of the drag. With a limit of 300
            // and a wanted x of 320, it goes to 300 plus 20 times `kResistenciaBorde`.
            setBounds(QRectF(QPointF(x2 + (x1 - x2) * kResistenciaBorde, y2 + (y1 - y2) * kResistenciaBorde),
                             startBounds_.size()));
        }
    } else if (e == ui::EstadoGesto::Terminado || e == ui::EstadoGesto::Cancelado) {
        const QPointF v = gesto.velocidadEn(this);
        // The neck's origin moves against the finger, hence the minus signs. After a strum
        // `scrollHorizontal_` is still off, so the speed is zero and the neck does not coast; this
        // must be read before the flag is restored below.
        const QPointF vel(scrollHorizontal_ ? -v.x() : 0, scrollVertical_ ? -v.y() : 0);
        // A cancelled pan ends like a lifted finger: the strum is over and the neck settles.
        botonCuerdaUltimoRasgueo = {};
        panEnCurso_ = false;
        // Started even at zero speed: its writes go through `setBounds`, which replaces the coast
        // with a spring when the neck was let go past an edge.
        animacion::Animador::anadir(this, kDecelerate,
                                    new animacion::AnimacionDecaimiento(this, boundsOriginProperty(), vel));
        scrollHorizontal_ = true;
    }
}

// Empties the notes chosen in one search mode: -1 is a string without a fret, 0 a note not chosen.
// Any other mode returns before the scroll. Circles on view and delegates are left to the caller.
void MastilDudavuraView::reinicilizarModoBusqueda(int modo) {
    if (modo == modoMastilBusquedaAcorde)
        trastesBusquedaAcorde.fill(-1);
    else if (modo == modoMastilBusquedaArpegio)
        notasBusquedaArpegio.fill(0);
    else if (modo == modoMastilBusquedaEscala)
        notasBusquedaEscala.fill(0);
    else
        return;
    setContentOffset({0, 0}, true);
}

// Only watches: the event goes on to the base class, so the press can still become a tap or a pan.
// The check on release serves a touch that stopped the neck past an edge, where no pan follows to
// bring it back.
bool MastilDudavuraView::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == viewport()) {
        // A finger that lands on a moving neck stops it where it is.
        if (evento->type() == QEvent::MouseButtonPress)
            detenerAnimaciones();
        else if (evento->type() == QEvent::MouseButtonRelease)
            volverALimitesSiHaceFalta();
    }
    return QGraphicsView::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- scrolling

QPointF MastilDudavuraView::limiteOrigen() const {
    // The furthest origin that still fills the view: content 1000 wide in a view of 400 gives 600.
    // Content smaller than the view gives 0, which also keeps the clamps' bounds in order.
    const QSizeF b = tamanoBounds();
    return {std::max(0.0, contentSize_.width() - b.width()),
            std::max(0.0, contentSize_.height() - b.height())};
}

// The handle through which the coast, the spring and the eased scroll read and write the origin.
// Writing through `setBounds` means that each step of an animation is checked against the edges.
// The casts require the animated object to be this view.
animacion::PropiedadAnimable MastilDudavuraView::boundsOriginProperty() const {
    return {QStringLiteral("origenbounds"),
            [](const QObject* o) { return static_cast<const MastilDudavuraView*>(o)->bounds().topLeft(); },
            [](QObject* o, QPointF v) {
                auto* m = static_cast<MastilDudavuraView*>(o);
                m->setBounds(QRectF(v, m->tamanoBounds()));
            },
            kUmbralOrigen};
}

// The one place where scrolling changes the origin. Only the top left corner of `b` is used; the
// size always follows the widget.
void MastilDudavuraView::setBounds(const QRectF& b) {
    origen_ = b.topLeft();
    aplicarTransformacionRaiz();
    const QPointF lim = limiteOrigen();
    // Only the axis being scrolled is checked for having run past an end.
    const double o = scrollHorizontal_ ? origen_.x() : origen_.y();
    const bool pasado = o > (scrollHorizontal_ ? lim.x() : lim.y());
    if (o >= 0 && !pasado)
        return;
    // Being past an edge matters only while coasting. Drags and springs pass through here too and
    // are allowed to overshoot.
    auto* decae = animacion::Animador::buscar(this, kDecelerate);
    if (!decae)
        return;
    const QPointF destino = o < 0 ? QPointF(0, 0)
                                  : QPointF(scrollHorizontal_ ? lim.x() + geo_.margenVertical : 0,
                                            scrollVertical_ ? lim.y() + geo_.margenVertical : 0);
    // Read before the coast is removed, so the spring takes over at the same speed and the
    // movement has no visible break.
    const QPointF v = decae->velocidadActual();
    // The decay goes before the spring starts: the spring's first write comes back here.
    animacion::Animador::quitar(this, kDecelerate);
    animacion::Animador::anadir(this, kBounce,
                                new animacion::AnimacionMuelle(this, boundsOriginProperty(), v, destino,
                                                               kReboteMuelle, kRapidezMuelle));
}

// Scrolls to an offset held inside the limits: asking for 900 where the limit is 600 goes to 600.
void MastilDudavuraView::setContentOffset(QPointF offset, bool animado) {
    const QPointF lim = limiteOrigen();
    const QPointF destino(std::clamp(offset.x(), 0.0, lim.x()), std::clamp(offset.y(), 0.0, lim.y()));
    // Removed even for an immediate jump, or the earlier scroll would carry on and overwrite the
    // new origin.
    animacion::Animador::quitar(this, kDesplazamiento);
    // When the neck is already there no animation is started.
    if (!animado || destino == origen_) {
        setBounds(QRectF(destino, tamanoBounds()));
        return;
    }
    animacion::Animador::anadir(
        this, kDesplazamiento,
        new animacion::AnimacionCurva(this, boundsOriginProperty(), destino, kDuracionDesplazamientoMs));
}

// Stops the movements a finger leaves behind, but not an eased scroll, which the show methods may
// want to keep.
void MastilDudavuraView::detenerInercia() {
    animacion::Animador::quitar(this, kBounce);
    animacion::Animador::quitar(this, kDecelerate);
}

void MastilDudavuraView::detenerAnimaciones() {
    detenerInercia();
    animacion::Animador::quitar(this, kDesplazamiento);
}

// A coast or spring under way will settle the neck by itself. Otherwise a neck resting past an
// edge springs back from standstill, and one inside its limits stays put.
void MastilDudavuraView::volverALimitesSiHaceFalta() {
    if (animacion::Animador::buscar(this, kDecelerate) || animacion::Animador::buscar(this, kBounce))
        return;
    const QPointF lim = limiteOrigen();
    const QPointF dentro(std::clamp(origen_.x(), 0.0, lim.x()), std::clamp(origen_.y(), 0.0, lim.y()));
    if (dentro == origen_)
        return;
    animacion::Animador::anadir(this, kBounce,
                                new animacion::AnimacionMuelle(this, boundsOriginProperty(), {0, 0}, dentro,
                                                               kReboteMuelle, kRapidezMuelle));
}

}  // namespace vistas
