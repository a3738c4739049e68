// The fretboard view: its construction, geometry, picture and item accessors. Content, the tuning
// display, input and scrolling live in MastilDudavuraView<Section>.cpp beside it.
#include "vistas/mastil/MastilDudavuraView.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "guitarra/Dudavura.h"
#include "modelo/Rango.h"
#include "plataforma/animacion/AnimacionCurva.h"
#include "plataforma/animacion/Animador.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/GestoPan.h"
#include "plataforma/ui/GestoToque.h"
#include "plataforma/ui/Imagenes.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/ElementoCuerda.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/internal/PiezasMastil.h"

namespace vistas {

using namespace estiloMastil;
using namespace piezasMastil;
using modelo::enRango;

namespace {

// The pictures the neck is built from; the tuner's larger neck has larger ones.
QString imagenDiapason(bool grande) {
    return grande ? QStringLiteral("mastilafinaciones") : QStringLiteral("mastil");
}
QString imagenTraste(bool grande) {
    return grande ? QStringLiteral("trasteafinaciones") : QStringLiteral("traste");
}
// Picture names count strings from 1, so string 0 is "cuerda1", or "cuerda1afinaciones" on the
// large neck.
QString imagenCuerda(int cuerda, bool grande) {
    return QStringLiteral("cuerda%1%2")
        .arg(cuerda + 1)
        .arg(grande ? QStringLiteral("afinaciones") : QString());
}
const QString kImagenCapo = QStringLiteral("capo");
constexpr double kPasoLargoImagenes = 50;

// An item that only carries its children.
class ElementoRaiz : public QGraphicsItem {
  public:
    // The flag tells Qt to skip painting this item, so the empty bounding rectangle does no harm;
    // the children are drawn by their own rectangles.
    ElementoRaiz() { setFlag(ItemHasNoContents); }
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

}  // namespace

// Sets up only the scene, the root item and the default note player. The neck's items and the
// gesture recognisers do not exist until initMastil.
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
    // Scene items get no mouse events; gestures are handled by the view as a whole.
    setInteractive(false);
    raiz_ = new ElementoRaiz;
    // The scene now owns the root and, through it, each item parented to it, and the scene is a
    // child of this view. That is why the destructor deletes no items.
    escena_->addItem(raiz_);
    // Mouse events of a scroll area go to its viewport, so they are watched there.
    viewport()->installEventFilter(this);
    // guitarra_ is looked up when a note is played, not here, so the player follows a later change
    // of instrument and stays silent without one.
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
    // This record may name another view, so it is cleared only when it names this one; left alone
    // it would keep a pointer to a destroyed view.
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
float MastilDudavuraView::obtenerCoordenadaCentroCuerda(int c) const {
    // Depends on origenYMastil_, which aplicarGeometria updates, so the result is current only
    // after that has run for the present height.
    return static_cast<float>(geo_.centroCuerda(c, origenYMastil_));
}

QTransform MastilDudavuraView::transformacionVista() const {
    return GeometriaMastil::transformacionVista(modoZurdo_, esCuelloGrande());
}

void MastilDudavuraView::setEscalaDibujo(double escala) {
    // Written as !(escala > 0) so that NaN is refused along with zero and negatives. The scale is
    // later a divisor in tamanoBounds and must stay positive and finite.
    if (!(escala > 0) || !std::isfinite(escala) || escala == escalaDibujo_)
        return;
    escalaDibujo_ = escala;
    // Pixmaps drawn at another size than their own need filtering to keep strings and frets even.
    setRenderHint(QPainter::SmoothPixmapTransform, escalaDibujo_ != 1);
    if (!iniciado_) {
        aplicarTransformacionRaiz();
        return;
    }
    // The geometry comes first because the scale changes the bounds and may change the content's
    // length, and the origin has to be clamped to limits that match them.
    aplicarGeometria();
    const QPointF lim = limiteOrigen();
    const QPointF dentro(std::clamp(origen_.x(), 0.0, lim.x()), std::clamp(origen_.y(), 0.0, lim.y()));
    setBounds(QRectF(dentro, tamanoBounds()));
}

QSizeF MastilDudavuraView::tamanoBounds() const {
    // The widget's own size: with no frame and no scroll bars it is the viewport's, and it is
    // already right before the widget is first shown. At a drawing scale the neck has the room
    // the widget would have unscaled.
    const QSizeF marco = QSizeF(size()) / escalaDibujo_;
    // Bounds are measured along the neck first. The large neck is drawn turned, so a 320 by 500
    // widget at scale 1 gives bounds of 500 by 320.
    return esCuelloGrande() ? marco.transposed() : marco;
}

void MastilDudavuraView::aplicarTransformacionRaiz() {
    // Bounds centre onto the widget centre, through the hand and neck transform.
    const QSizeF b = tamanoBounds();
    const QSizeF w = size();
    // Scrolling is part of this transform, so it must be set again whenever origen_ changes. For a
    // left-handed standard neck in a 400 by 200 widget at scale 1 and origin 0, the point (0, 0)
    // goes to (-200, -100), is mirrored to (200, -100) and ends at (400, 0): the nut side is on
    // the right.
    const QTransform m =
        QTransform::fromTranslate(-origen_.x() - b.width() / 2, -origen_.y() - b.height() / 2) *
        transformacionVista() * QTransform::fromScale(escalaDibujo_, escalaDibujo_) *
        QTransform::fromTranslate(w.width() / 2, w.height() / 2);
    raiz_->setTransform(m);
    // The scene is exactly as large as the widget, so the graphics view has nothing to scroll
    // itself; origen_ alone holds the position.
    escena_->setSceneRect(QRectF(QPointF(0, 0), w));
}

QPointF MastilDudavuraView::mapearDesdeWidget(QPointF p) const {
    // Undoes the scroll, the hand, the turn and the scale together, so the result is in the same
    // points as geo_.
    return raiz_->transform().inverted().map(p);
}

QPointF MastilDudavuraView::mapearVectorDesdeWidget(QPointF v) const {
    // A movement has no position, so only the linear part applies and the scroll offset stays out
    // of it. On a right-handed large neck at scale 1, a drag of (0, 10) down the screen becomes
    // (10, 0) along the neck.
    const QTransform t = transformacionVista().inverted();
    const QPointF u = v / escalaDibujo_;
    return {t.m11() * u.x() + t.m21() * u.y(), t.m12() * u.x() + t.m22() * u.y()};
}

QPointF MastilDudavuraView::mapearAWidget(QPointF p) const {
    return raiz_->transform().map(p);
}

void MastilDudavuraView::resizeEvent(QResizeEvent* e) {
    QGraphicsView::resizeEvent(e);
    // Resizes can arrive before initMastil, when there are no items to lay out and only the root
    // needs placing.
    if (!iniciado_) {
        aplicarTransformacionRaiz();
        return;
    }
    aplicarGeometria();
    // A wider view leaves less to scroll: a neck at rest stays within its new limits.
    if (panEnCurso_ || animacion::Animador::buscar(this, kDecelerate) ||
        animacion::Animador::buscar(this, kBounce))
        return;
    // A drag, a deceleration or a bounce controls the position itself, so the origin is clamped
    // only when none of them is active.
    const QPointF lim = limiteOrigen();
    const QPointF dentro(std::clamp(origen_.x(), 0.0, lim.x()), std::clamp(origen_.y(), 0.0, lim.y()));
    if (dentro != origen_)
        setBounds(QRectF(dentro, tamanoBounds()));
}

// ---------------------------------------------------------------- picture

MastilDudavuraView* MastilDudavuraView::initMastil() {
    scrollHorizontal_ = true;
    scrollVertical_ = false;
    // The default must be stored here although calcular would also supply it: aplicarGeometria
    // compares the ratio used with ratioTrastes_, and against 0 a neck of ordinary length would
    // count as stretched.
    if (ratioTrastes_ == 0)
        ratioTrastes_ = kRatioTrastesPorDefecto;
    // The guards here and below let initMastil be called again: recognisers and items are created
    // once, while the geometry is applied on each call.
    if (!pan_) {
        pan_ = new ui::GestoPan(this);
        connect(pan_, &ui::GestoPan::accion, this, [this](ui::GestoPan* g) { handlePanGesture(*g); });
    }
    if (!toque_) {
        toque_ = new ui::GestoToque(this);
        connect(toque_, &ui::GestoToque::reconocido, this,
                [this](ui::GestoToque* g) { handleTapGesture(*g); });
    }
    // Siblings with equal z values are painted in the order they are created, so this order is the
    // stacking: board, markers with their numbers, wires, strings over their grooves, and the capo
    // on top.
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
            // Index 0 is the middle of the open zone, not a real wire, so its item exists only to
            // keep indices equal to fret numbers.
            trastes_[i]->setVisible(i != 0);
        }
        for (int i = 0; i < 7; ++i) {
            guiasCuerdas_[i] = new QGraphicsRectItem(raiz_);
            guiasCuerdas_[i]->setPen(Qt::NoPen);
            // Coordinates are fractions of the groove's own rectangle, so one gradient suits any
            // string thickness. It runs from dark at the bottom to light at mid-height, and the
            // upper half stays light.
            QLinearGradient g(0.5, 1.0, 0.5, 0.5);
            g.setCoordinateMode(QGradient::ObjectBoundingMode);
            g.setColorAt(0, kRanuraOscuro);
            g.setColorAt(1, kRanuraClaro);
            guiasCuerdas_[i]->setBrush(g);
            cuerdas_[i] = new ElementoCuerda(raiz_);
        }
        capo_ = new QGraphicsPixmapItem(raiz_);
    }
    iniciado_ = true;
    aplicarGeometria();
    return this;
}

// Rebuilds what depends on the instrument, the size, the hand or the neck kind. The order matters:
// geo_ and contentSize_ first, then the neck's top edge and the notes on it, then the items, and
// finally the marker covering and the scroll check, which read the results.
void MastilDudavuraView::aplicarGeometria() {
    const bool grande = esCuelloGrande();
    std::array<float, GeometriaMastil::kTrastes> mm{};
    const int n = guitarra_ ? guitarra_->numeroCuerdas() : 0;
    // Without an instrument the wires are all 0 and there are no strings; calcular still spreads
    // the frets, so a bare neck can be drawn. Negative coordinates are raised to 0.
    for (int i = 0; i < GeometriaMastil::kTrastes; ++i)
        mm[i] = guitarra_ ? std::max(0.0f, guitarra_->obtenerCoordenadaTraste(i)) : 0.0f;
    const QSizeF b = tamanoBounds();
    // Kept so that actualizarGeometriaAlTamano can tell whether the size has changed since.
    tamanoGeometria_ = b;
    // Only a standard neck is stretched to its frame; the large one keeps the ratio it was given.
    const double ratio = llenarMarco_ && !grande
                             ? GeometriaMastil::ratioQueLlena(mm, ratioTrastes_, grande, n, b.width())
                             : ratioTrastes_;
    geo_ = GeometriaMastil::calcular(mm, ratio, grande, n);
    contentSize_ = geo_.contentSize();
    // A stretched neck's board and strings run to the frame's end; lengths are rounded up so that
    // nearby frame sizes share their pictures.
    const double largo =
        ratio > ratioTrastes_ ? std::ceil(b.width() / kPasoLargoImagenes) * kPasoLargoImagenes : 0;
    const double origenYAnterior = origenYMastil_;
    origenYMastil_ = geo_.origenYMastil(b.height());
    // The neck is centred again when the height changes (a layout settling after the screen showed
    // its content): the notes shown go with their strings.
    if (origenYMastil_ != origenYAnterior)
        moverContenido(origenYMastil_ - origenYAnterior);
    const auto& m = geo_.medidas;
    aplicarTransformacionRaiz();
    // Without items there is nothing to place, but the geometry, the content size and the root
    // transform above are already up to date.
    if (!diapason_)
        return;

    diapason_->setPixmap(ui::Imagenes::imagen(imagenDiapason(grande), 0, largo));
    diapason_->setPos(geo_.margenVertical, origenYMastil_);

    const double rho = m.radioCirculoTraste;
    const int traste_capo = guitarra_ ? guitarra_->capoEnTraste() : 0;
    // The bar belongs to the standard neck alone, so on the large neck the markers also ignore the
    // capo and keep their usual centres.
    const bool conCapo = traste_capo >= 1 && !grande;
    for (int i = 0; i < 10; ++i) {
        const auto centro = geo_.centroMarcaTraste(kTrastesMarcados[i], conCapo ? traste_capo : 0, rho);
        // No centre means the bar leaves no room for the marker. cubrirMarcas reads this flag and
        // hides it; the fallback centre below only gives the hidden items a valid place.
        bajoCapo_[static_cast<std::size_t>(i)] = !centro;
        const double c = centro.value_or(geo_.centroTraste(kTrastesMarcados[i]));
        const double y = geo_.centroMarca(kFraccionMarca[i], origenYMastil_);
        circulosTrastes_[i]->setRect(c - rho, y - rho, 2 * rho, 2 * rho);
        numerosTrastes_[i]->fijarMarco(QRectF(c - kLadoNumeroTraste / 2,
                                              y - kLadoNumeroTraste / 2 + kBajadaNumeroTraste,
                                              kLadoNumeroTraste, kLadoNumeroTraste));
        // The numbers undo the view's turn or mirroring so that they read upright; on the large
        // neck they need a quarter turn as well.
        if (grande)
            numerosTrastes_[i]->fijarTransformacionCentro(
                GeometriaMastil::transformacionEtiquetaGirada(modoZurdo_),
                QPointF(kDesplazamientoNumeroGrande, -kDesplazamientoNumeroGrande));
        else
            numerosTrastes_[i]->fijarTransformacionCentro(
                GeometriaMastil::transformacionEtiquetaNota(modoZurdo_));
    }

    const QPixmap traste = ui::Imagenes::imagen(imagenTraste(grande));
    const QSizeF tt = traste.deviceIndependentSize();
    for (int i = 0; i < 25; ++i) {
        trastes_[i]->setPixmap(traste);
        // Centred on its coordinate along the neck, and across it by the picture's own height,
        // which may differ from the board's.
        trastes_[i]->setPos(geo_.coordenadaTraste(i) - tt.width() * 0.5,
                            std::floor(b.height() - tt.height()) * 0.5);
    }

    for (int i = 0; i < 7; ++i) {
        const QPixmap img = ui::Imagenes::imagen(imagenCuerda(i, grande), 0, largo);
        const double h = img.deviceIndependentSize().height();
        const double y = std::trunc(obtenerCoordenadaCentroCuerda(i));
        // The groove is 2 points taller than the string, one on each side: for a 4-point string it
        // spans y - 3 to y + 3. It starts where the open zone ends, at the nut.
        guiasCuerdas_[i]->setRect(geo_.margenVertical + m.anchuraTrasteCero, y - std::floor((h + 2) * 0.5),
                                  m.anchoRanura, h + 2);
        // Each string's band is an equal share of the neck's width, 33 points on a standard neck
        // with six strings, centred on the string rather than fitted to the picture.
        const QRectF banda(geo_.margenVertical, y - std::floor(geo_.anchoCuerdaView * 0.5),
                           img.deviceIndependentSize().width(), geo_.anchoCuerdaView);
        cuerdas_[i]->fijar(img, banda, i <= 2 ? kOpacidadSombraCuerdaAguda : kOpacidadSombraCuerdaGrave, h);
        // With fewer than two strings there is no spacing to draw them with.
        const bool visible = geo_.tieneCuerdas() && i < geo_.numeroCuerdas;
        guiasCuerdas_[i]->setVisible(visible);
        cuerdas_[i]->setVisible(visible);
    }

    const QPixmap capo = ui::Imagenes::imagen(kImagenCapo);
    capo_->setPixmap(capo);
    // Without a capo this is the middle of the open zone, which does not matter because the bar is
    // then hidden.
    capo_->setPos(geo_.capoEnTraste(traste_capo), std::floor(b.height() - m.anchuraCapo) * 0.5);
    const QPointF cc = capo_->boundingRect().center();
    // Mirrors the picture about its own centre, which cancels the left-handed mirroring of the
    // root: the bar stays in place and its picture is not reversed.
    capo_->setTransform(modoZurdo_
                            ? QTransform::fromTranslate(-cc.x(), -cc.y()) * QTransform::fromScale(-1, 1) *
                                  QTransform::fromTranslate(cc.x(), cc.y())
                            : QTransform());
    capo_->setVisible(conCapo);
    // Has to follow the marker loop and moverContenido, since it compares the markers' new
    // rectangles with the notes' new frames.
    cubrirMarcas();

    // A scroll on its way to a place the new geometry no longer reaches ends where it can.
    if (dynamic_cast<animacion::AnimacionCurva*>(animacion::Animador::buscar(this, kDesplazamiento))) {
        // Only an animated scroll to a set target is checked; one whose target is still within the
        // limits carries on untouched.
        const QPointF destino = origenFinal(), lim = limiteOrigen();
        if (destino.x() > lim.x() || destino.y() > lim.y())
            setContentOffset(destino, true);
    }
}

template <class F>
void MastilDudavuraView::recorrerNotas(F f) const {
    // Visits every chord, tuning and scale slot, 7 * (6 + 25 * 3) = 567 in all, empty ones
    // included, so f must cope with null. It must also accept both discs and texts, hence the
    // generic lambdas of the callers.
    for (int s = 0; s < 7; ++s) {
        f(circulosAcorde_[s]);
        f(tonicasAcorde_[s]);
        f(textosAcorde_[s]);
        f(circulosAfinacion_[s]);
        f(anillosAfinacion_[s]);
        f(textosAfinacion_[s]);
        for (int t = 0; t < 25; ++t) {
            f(circulosEscala_[s][t]);
            f(tonicasEscala_[s][t]);
            f(textosEscala_[s][t]);
        }
    }
}

void MastilDudavuraView::cubrirMarcas() {
    std::vector<const ElementoCirculo*> notas;
    // Only discs count as cover, and only those that can be seen: a hidden or fully transparent
    // one leaves the marker showing.
    recorrerNotas([&notas](auto* elemento) {
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(elemento)>, ElementoCirculo>) {
            if (elemento && elemento->isVisible() && elemento->opacity() > 0)
                notas.push_back(elemento);
        }
    });
    for (int i = 0; i < 10; ++i) {
        // The markers do not exist before initMastil.
        if (!circulosTrastes_[i])
            continue;
        const QRectF marca = circulosTrastes_[i]->rect();
        const bool cubierta = bajoCapo_[static_cast<std::size_t>(i)] ||
                              std::any_of(notas.begin(), notas.end(), [&](const ElementoCirculo* c) {
                                  // Compares rectangles, not circles, so a disc near a marker's
                                  // corner hides it too. Rectangles that merely touch do not
                                  // count: a marker spanning 89 to 111 stays beside a note that
                                  // starts at 111.
                                  return c->marco().intersects(marca);
                              });
        // The dot and its number change together and are shown again once nothing covers them, so
        // this has to run whenever the visible notes change.
        circulosTrastes_[i]->setVisible(!cubierta);
        numerosTrastes_[i]->setVisible(!cubierta);
    }
}

void MastilDudavuraView::actualizarGeometriaAlTamano() {
    // Qt delays the resize event of a hidden widget until it is shown, so the size can be newer
    // than the geometry. A stretched neck's fret positions depend on the width and would then be
    // out of date.
    if (iniciado_ && llenarMarco_ && tamanoBounds() != tamanoGeometria_)
        aplicarGeometria();
}

void MastilDudavuraView::prepararImagenes(bool grande) {
    // Asks for the pictures without a length, so the lengthened ones of a stretched neck are not
    // among them.
    ui::Imagenes::imagen(imagenDiapason(grande));
    ui::Imagenes::imagen(imagenTraste(grande));
    for (int i = 0; i < 7; ++i)
        ui::Imagenes::imagen(imagenCuerda(i, grande));
    ui::Imagenes::imagen(kImagenCapo);
}

void MastilDudavuraView::moverContenido(double dy) {
    // Shifts the notes rather than laying them out again: when standard bounds grow from 300 to
    // 340 high, the neck's top edge goes from 50 to 70 and dy is 20. Slots without an item are
    // skipped.
    recorrerNotas([dy](auto* elemento) {
        if (!elemento)
            return;
        // A disc's frame is set together with its corner radius, so the current radius is handed
        // back to keep its shape.
        if constexpr (std::is_same_v<std::remove_pointer_t<decltype(elemento)>, ElementoCirculo>)
            elemento->fijarMarco(elemento->marco().translated(0, dy), elemento->radioEsquina());
        else
            elemento->fijarMarco(elemento->marco().translated(0, dy));
    });
}

// ---------------------------------------------------------------- accessors

QGraphicsPixmapItem* MastilDudavuraView::traste(int i) const {
    // These accessors give nullptr for an index out of range, and callers must also expect it for
    // a valid index whose item has not been created. The items stay owned by the scene.
    return enRango(i, 25) ? trastes_[i] : nullptr;
}
QGraphicsEllipseItem* MastilDudavuraView::circuloTraste(int i) const {
    return enRango(i, 10) ? circulosTrastes_[i] : nullptr;
}
ElementoTexto* MastilDudavuraView::numeroTraste(int i) const {
    return enRango(i, 10) ? numerosTrastes_[i] : nullptr;
}
ElementoCuerda* MastilDudavuraView::cuerda(int i) const {
    return enRango(i, 7) ? cuerdas_[i] : nullptr;
}
QGraphicsRectItem* MastilDudavuraView::guiaCuerda(int i) const {
    return enRango(i, 7) ? guiasCuerdas_[i] : nullptr;
}
ElementoCirculo* MastilDudavuraView::circuloAcorde(int s) const {
    // A chord has one slot per string, whatever the fret, so the string alone is the key.
    return enRango(s, 7) ? circulosAcorde_[s] : nullptr;
}
ElementoCirculo* MastilDudavuraView::tonicaAcorde(int s) const {
    return enRango(s, 7) ? tonicasAcorde_[s] : nullptr;
}
ElementoTexto* MastilDudavuraView::textoAcorde(int s) const {
    return enRango(s, 7) ? textosAcorde_[s] : nullptr;
}
ElementoCirculo* MastilDudavuraView::circuloArpegioOEscala(int s, int f) const {
    // Arpeggios and scales share one table with a slot for each string and fret, 0 to 24, so both
    // indices are checked before it is read.
    return enRango(s, 7) && enRango(f, 25) ? circulosEscala_[s][f] : nullptr;
}
ElementoCirculo* MastilDudavuraView::tonicaArpegioOEscala(int s, int f) const {
    return enRango(s, 7) && enRango(f, 25) ? tonicasEscala_[s][f] : nullptr;
}
ElementoTexto* MastilDudavuraView::textoArpegioOEscala(int s, int f) const {
    return enRango(s, 7) && enRango(f, 25) ? textosEscala_[s][f] : nullptr;
}
ElementoCirculo* MastilDudavuraView::circuloAfinacion(int s) const {
    // The tuning display keeps its own slots, one per string, apart from the chord's.
    return enRango(s, 7) ? circulosAfinacion_[s] : nullptr;
}
ElementoCirculo* MastilDudavuraView::anilloAfinacion(int s) const {
    return enRango(s, 7) ? anillosAfinacion_[s] : nullptr;
}
ElementoTexto* MastilDudavuraView::textoAfinacion(int s) const {
    return enRango(s, 7) ? textosAfinacion_[s] : nullptr;
}

}  // namespace vistas
