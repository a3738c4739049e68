/*
 * Shows a scale in two stages. initPentagrama picks the device factors and derives the title,
 * other names, note texts and steps; it ends in dibujarDiagrama, which turns them into pictures
 * and layers for the current size. A resize enters at the second stage, so what that needs stays
 * in imagenes_, pasos_ and otrosNombres_. The other names come from a store query cached by scale,
 * and the context must be set before initPentagrama for them to appear.
 */
#include "vistas/notacion/PentagramaEscalaView.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "modelo/Escalas.h"
#include "modelo/Localizador.h"
#include "modelo/NotaNatural.h"
#include "modelo/Notas.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/almacen/FalloFatal.h"
#include "plataforma/ui/Dispositivo.h"
#include "vistas/notacion/EstiloPentagrama.h"
#include "vistas/notacion/ImagenesPentagrama.h"
#include "vistas/notacion/TextosPentagrama.h"

namespace vistas {

using namespace estiloPentagrama;

namespace {

// Factors by device: a small phone (short side under 375 points) shrinks the staff more.
inline constexpr double kKTelefonoPequeno = 0.75, kDTelefonoPequeno = 0.5;
inline constexpr double kKTelefonoGrande = 0.9, kDTelefonoGrande = 0;
inline constexpr double kLadoCortoPequeno = 375;

// Tablet layout (points, no factor): notes 35 apart from x 50; basic mode lowers everything by 15.
inline constexpr double kPasoTableta = 35, kMaximoNotasTableta = 450, kMargenLineasTableta = 50;
inline constexpr double kBajadaTableta = 15, kBajadaTabletaBasico = 30;
inline constexpr double kAnchoTitulo = 300, kAltoTitulo = 40;
inline constexpr double kAltoOtrosNombresTelefono = 70, kMargenOtrosNombresTelefono = 50;

}  // namespace

// The texts and notes last until the next initPentagrama, while the three pictures here are
// replaced on every layout.
struct PentagramaEscalaView::Imagenes {
    QPixmap lineas, titulo, otros;
    QString textoTitulo;
    Notas notas;
};

PentagramaEscalaView::PentagramaEscalaView(QWidget* padre)
    : PentagramaBase(padre), imagenes_(std::make_unique<Imagenes>()) {
    setObjectName(QStringLiteral("pentagramaEscala"));
}

// Defaulted here because the header only declares Imagenes, and unique_ptr needs the complete type
// to delete it.
PentagramaEscalaView::~PentagramaEscalaView() = default;

QStringList PentagramaEscalaView::nombresMismosIntervalos(almacen::ContextoObjetos& contexto,
                                                          const modelo::Escalas& escala) {
    almacen::ControladorResultados<modelo::Escalas> controlador(
        contexto, {"Escalas", {}, {{"categoria", true}, {"identificador", true}}, "categoria", 100, ""});
    // Each %i must have its value at the same place in the list. The finished predicate reads
    // "identificador != %i AND intervalo0 = %i" and so on up to intervalo11, with 13 values: the
    // identifier and twelve intervals. An interval without a value is compared as 0.
    std::string formato = "identificador != %i";
    std::vector<almacen::Valor> valores{
        static_cast<std::int64_t>(escala.entero("identificador").value_or(-1))};
    for (int i = 0; i < 12; ++i) {
        formato += " AND intervalo" + std::to_string(i) + " = %i";
        valores.emplace_back(
            static_cast<std::int64_t>(escala.entero("intervalo" + std::to_string(i)).value_or(0)));
    }
    // The short circuit keeps a rejected predicate from being run; both failures report the
    // controller's error.
    if (!controlador.establecerPredicado(formato, valores) || !controlador.ejecutar()) {
        almacen::FalloFatal::terminar("cannot fetch the scales of the same intervals: " +
                                      controlador.error());
        return {};
    }
    QStringList nombres;
    for (const auto& e : controlador.objetos())
        nombres << QString::fromStdString(e->nombreEscala());
    return nombres;
}

// Needs a non-null contexto_, since a miss dereferences it; initPentagrama checks that before
// calling. The returned reference points into the map: adding other scales leaves it valid, but a
// change of context or language clears the map and ends it.
const QStringList& PentagramaEscalaView::otrosNombresGuardados(const modelo::Escalas& escala) {
    auto& g = otrosNombresGuardados_;
    const std::string& idioma = modelo::seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado;
    if (g.contexto != contexto_ || g.idioma != idioma) {
        g.porEscala.clear();
        g.contexto = contexto_;
        g.idioma = idioma;
    }
    const std::int64_t id = escala.entero("identificador").value_or(-1);
    auto it = g.porEscala.find(id);
    // Looking up first keeps the query to real misses, as emplace would evaluate its arguments
    // even for a key already there. An empty list is stored too, so a scale with no other names is
    // not queried again.
    if (it == g.porEscala.end())
        it = g.porEscala.emplace(id, nombresMismosIntervalos(*contexto_, escala)).first;
    return it->second;
}

PentagramaEscalaView* PentagramaEscalaView::initPentagrama(
    std::shared_ptr<modelo::Escalas> escala, std::shared_ptr<modelo::Notas> tonica,
    const std::vector<std::shared_ptr<modelo::Notas>>& /*arrayNotas*/, int sostenidoOBemol, int modoBasico) {
    const ui::Dispositivo& dispositivo = ui::Dispositivo::actual();
    basico_ = modoBasico != 0;
    // The shorter side decides, so turning the phone does not change the factor. A 320 by 568
    // screen gets the small factors; 375 by 667 gets the large ones, because 375 is not below the
    // limit.
    if (dispositivo.esTableta()) {
        k_ = kKTableta;
        d_ = kDTableta;
    } else if (std::min(dispositivo.limitesPantalla.width(), dispositivo.limitesPantalla.height()) <
               kLadoCortoPequeno) {
        k_ = kKTelefonoPequeno;
        d_ = kDTelefonoPequeno;
    } else {
        k_ = kKTelefonoGrande;
        d_ = kDTelefonoGrande;
    }
    escala_ = std::move(escala);
    tonica_ = std::move(tonica);
    // Everything derived from the previous scale is dropped before the new one is examined. With a
    // null scale or tonic the count stays 0 and the title empty, and the layout below still draws
    // the clef and lines.
    otrosNombres_.clear();
    pasos_.clear();
    Imagenes& im = *imagenes_;
    im = Imagenes{};
    const modelo::Escalas* e = escala_.get();
    if (e && tonica_) {
        // The note arrays have twelve slots, hence the clamp. The count has to be set before
        // deletrear, which uses it to decide how many steps to return.
        im.notas.numeroNotas = std::clamp(e->numeroNotas(), 0, 12);
        im.notas.tonica = tonica_->identificador();
        if (contexto_)
            otrosNombres_ = TextosPentagrama::otrosNombres(
                otrosNombresGuardados(*e), QString::fromStdString(e->nombreEscala()),
                QString::fromStdString(modelo::localizado("Tambien llamada")),
                QString::fromStdString(modelo::localizado("y")));
        const auto t = TextosPentagrama::etiquetaTonica(*tonica_, sostenidoOBemol);
        QString origen;
        if (!e->origen().empty())
            origen = QStringLiteral(" (%1)").arg(QString::fromStdString(modelo::localizado(e->origen())));
        // The title is the tonic with its sign, a space, the scale's alternative name and, if
        // there is an origin, that origin localized in brackets.
        im.textoTitulo =
            t.nombre + t.simbolo + QLatin1Char(' ') + QString::fromStdString(e->nombreEscalaAlt()) + origen;
        pasos_ =
            im.notas.deletrear(e->arrayNombresNotasEnTipoDeEscalaSegunSeleccion(),
                               e->arraySimbolosNotasEnTipoDeEscalaSegunSeleccion(),
                               e->arraySimbolosNotasEnTipoDeEscalaSegunSeleccionParaPentagrama(),
                               e->arraySimbolosIntervalosEnTipoDeEscala(), e->getArrayNotasEnOrdenEscala(),
                               e->getArrayNotasNaturalesDeNotasEnTipoDeEscala());
    }
    // Called directly because new contents do not imply a resize event.
    dibujarDiagrama();
    return this;
}

void PentagramaEscalaView::dibujarDiagrama() {
    capas_.vaciar();
    Imagenes& im = *imagenes_;
    const bool tableta = ui::Dispositivo::actual().esTableta();
    const double k = tableta ? 1.0 : k_;  // the tablet's layout is in plain points
    const int n = im.notas.numeroNotas;
    const double W = width(), H = height();
    // On a phone this is the width before the factor, so both limits are divided by k_. In a
    // widget 375 wide at factor 0.9, lines that reach the limit take 355 points on screen and ws_
    // is 394.4. On a tablet, seven notes give 245 + 50 = 295.
    ws_ = tableta ? std::min(kPasoTableta * n, kMaximoNotasTableta) + kMargenLineasTableta
                  : std::min((W - 20) / k_, (kAnchoNotaLineas * n + 105) / k_);
    // On a phone a widget no wider than 20 points gives zero or less here, and the lines' picture
    // is then left null.
    const int w = static_cast<int>(ws_);

    // The per-redraw pictures, drawn for this size.
    im.lineas = w > 0 ? ImagenesPentagrama::lineas(w, w - 0.5, w - 5, w - 1, k) : QPixmap();
    // The title and the other names scale their font by k_ and are drawn at factor 1. On a tablet
    // they therefore still follow k_, although the staff itself is laid out with k = 1.
    im.titulo =
        ImagenesPentagrama::texto(kAnchoTitulo, kAltoTitulo, QRectF(1, 1, kAnchoTitulo, kAltoTitulo),
                                  im.textoTitulo, kFuenteMedia, kTamanoTituloEscala * k_, Qt::AlignLeft, 1);
    QSizeF tamanoOtros = tableta ? QSizeF((W - 10 - ws_) * 0.8, H * 0.6)
                                 : QSizeF(W - kMargenOtrosNombresTelefono, kAltoOtrosNombresTelefono);
    // A null picture marks that the other names are left out: its size of zero goes through the
    // position sums below, and the layer is skipped at the end.
    im.otros = QPixmap();
    if (!basico_ && !otrosNombres_.isEmpty() && tamanoOtros.width() > 0 && tamanoOtros.height() > 0)
        im.otros = ImagenesPentagrama::texto(
            tamanoOtros.width(), tamanoOtros.height(), QRectF(QPointF(1, 1), tamanoOtros), otrosNombres_,
            kFuenteLigera, kTamanoOtrosNombres * k_, tableta ? Qt::AlignLeft : Qt::AlignHCenter, 1);
    im.notas.dibujar(k);
    // Two staffs at different factors sharing one cache would redraw these pictures each time they
    // took turns.
    static Fijas fijas;  // this class's own, apart from the chord staff's
    const Fijas& f = fijas.para(k);

    // Where the pieces go: origin of the clef and lines, the notes' first column, spacing and base.
    QPointF origenClave, origenLineas, titulo, otros;
    double primeraNota, base, paso, bajadaNombre, subidaAlteracion, bajadaIntervalo;
    if (tableta) {
        // The drop moves clef, lines and notes together: lines at 27 and base at 81, or 42 and 96
        // in basic mode, so base stays 54 below the lines' origin.
        const double c = basico_ ? kBajadaTabletaBasico : kBajadaTableta;
        titulo = QPointF(kTituloX, kTituloY);
        // An eighth of the picture's width centres it in the space right of the staff, as the
        // picture is asked to fill 0.8 of that space. With W = 800 and ws_ = 295 the space is 495,
        // the picture 396 and the margin 49.5.
        otros = QPointF(ws_ + 10 + im.otros.deviceIndependentSize().width() / 8,
                        (H - im.otros.deviceIndependentSize().height()) / 2);
        origenClave = origenLineas = QPointF(kLineasX, c + 12);
        primeraNota = 50;
        paso = kPasoTableta;
        base = c + 66;
        bajadaNombre = 9;
        subidaAlteracion = 8;
        bajadaIntervalo = 21;
    } else {
        // The staff starts a seventh of the way down: a height of 210 gives 30, or 45 in basic
        // mode.
        const int oy = static_cast<int>(std::max(H / 7, 0.0) + (basico_ ? 15 : 0));
        const int ox = static_cast<int>(std::max((W - ws_) / 2, 0.0));
        titulo = QPointF(5, 5);
        otros = QPointF((W - im.otros.deviceIndependentSize().width()) / 2, H * 0.6);
        origenClave = QPointF(ox + kClaveX, oy + kBajadaLineas * k - d_);
        origenLineas = QPointF(ox + kLineasX, oy + kBajadaLineas * k - d_);
        primeraNota = ox + kNotaX * k;
        // The spacing is rounded down to whole points, and the test avoids dividing by zero notes.
        // With k = 0.9, ws_ = 394.4 and 7 notes, 319 / 7 = 45.6 becomes 45.
        paso = n > 0 ? std::floor(k * (ws_ - 40) / n) : 0;
        base = oy + static_cast<int>(kBase * k);
        bajadaNombre = kBajadaNombre * k;
        subidaAlteracion = kSubidaAlteracion * k;
        bajadaIntervalo = kBajadaIntervalo * k;
    }

    if (!im.textoTitulo.isEmpty())
        capas_.anadir(QStringLiteral("titulo"), im.titulo, titulo).texto = im.textoTitulo;
    if (!im.otros.isNull())
        capas_.anadir(QStringLiteral("otrosNombres"), im.otros, otros).texto = otrosNombres_;
    capas_.anadir(QStringLiteral("clave"), f.clave, origenClave);
    capas_.anadir(QStringLiteral("lineas"), im.lineas, origenLineas);

    // The scale's columns follow from the head: the name and the interval centred under it, the
    // accidental just left of it.
    anadirNotas(im.notas, f, base, k, [&](int i, double y) {
        const double x = primeraNota + i * paso;
        // x already includes the head's own offset, so kNotaX is taken off again to leave just the
        // distance from the head's left edge to its centre.
        const double centro = x + (kCentroNotaX - kNotaX) * k;
        // Names and intervals take their height from base and so form level rows, whereas the
        // accidental follows its head's y.
        return Lugar{
            QPointF(x, y), QPointF(centro - kAnchoNombre / 2 * k, base + bajadaNombre),
            QPointF(centro - kAnchoIntervalo / 2 * k, base + bajadaIntervalo),
            QRectF(x - (kNotaX - kAlteracionX) * k, y - subidaAlteracion, kLadoCabeza * k, kLadoCabeza * k)};
    });
}

}  // namespace vistas
