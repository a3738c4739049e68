/*
 * Shows a chord type in two stages. initPentagrama makes the pictures that do not depend on the
 * widget's size (lines, title and note texts) and keeps them in imagenes_, with the steps in
 * pasos_. It then calls dibujarDiagrama, which places those pictures and the shared clef, heads
 * and ledger lines for the current size. A resize repeats only the second stage, so the texts are
 * not rendered again.
 */
#include "vistas/notacion/PentagramaView.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

#include "modelo/Acordes.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/Notas.h"
#include "plataforma/ui/Dispositivo.h"
#include "vistas/notacion/EstiloPentagrama.h"
#include "vistas/notacion/ImagenesPentagrama.h"
#include "vistas/notacion/ReglasPentagrama.h"
#include "vistas/notacion/TextosPentagrama.h"

namespace vistas {

using namespace estiloPentagrama;

// The pictures of one redraw, kept by the view so a resize can lay them out again.
struct PentagramaView::Imagenes {
    QPixmap lineas, simbolo, nombre;
    QString textoSimbolo, textoNombre;
    Notas notas;
    bool almacenado = false;
};

PentagramaView::PentagramaView(QWidget* padre)
    : PentagramaBase(padre), imagenes_(std::make_unique<Imagenes>()) {
    setObjectName(QStringLiteral("pentagrama"));
}

// Imagenes is complete only in this file, and unique_ptr needs that to delete it.
PentagramaView::~PentagramaView() = default;

PentagramaView* PentagramaView::initPentagrama(
    std::shared_ptr<modelo::InterfazTipoAcorde> acorde, std::shared_ptr<modelo::Notas> tonica,
    const std::vector<std::shared_ptr<modelo::Notas>>& /*arrayNotas*/, int sostenidoOBemol) {
    const bool tableta = ui::Dispositivo::actual().esTableta();
    k_ = tableta ? kKTableta : kKTelefono;
    d_ = tableta ? kDTableta : kDTelefono;
    acorde_ = std::move(acorde);
    tonica_ = std::move(tonica);
    sostenidoOBemol_ = sostenidoOBemol;

    Imagenes& im = *imagenes_;
    // Starting from an empty set keeps the previous chord's texts and title off the staff when the
    // new type or tonic is null.
    im = Imagenes{};
    pasos_.clear();
    const modelo::InterfazTipoAcorde* a = acorde_.get();
    // The count comes from the type alone and sets the lines' width, so a type without a tonic
    // still gets lines of its usual length. The notes' own count needs both, and is 0 in that
    // case.
    const int n = a ? std::clamp(a->numeroNotas(), 0, 12) : 0;
    im.notas.numeroNotas = a && tonica_ ? n : 0;
    im.notas.tonica = tonica_ ? tonica_->identificador() : 0;

    // The lines grow with the number of notes up to the maximum, and the double bar moves with
    // their end because its two offsets are added to w.
    const double w = std::min(kAnchoNotaLineas * n, kAnchoMaximoLineas);
    im.lineas = ImagenesPentagrama::lineas(kAnchoClave, w + kMargenDobleBarra, w + kDobleBarra1,
                                           w + kDobleBarra2, k_);
    if (a && tonica_) {
        // Any other implementation of the interface gets its title texts and pictures too, but the
        // layout adds no title layers for it.
        im.almacenado = dynamic_cast<const modelo::Acordes*>(a) != nullptr;
        const auto t = TextosPentagrama::etiquetaTonica(*tonica_, sostenidoOBemol);
        im.textoSimbolo =
            TextosPentagrama::simboloAcorde(t, QString::fromStdString(a->simbolo_largo_principal()));
        im.textoNombre = TextosPentagrama::nombreAcorde(t, QString::fromStdString(a->nombreAcorde()));
        im.simbolo = ImagenesPentagrama::texto(
            kAnchoSimboloAcorde, kAltoSimboloAcorde, QRectF(1, 1, kAnchoSimboloAcorde, kAltoSimboloAcorde),
            im.textoSimbolo, kFuenteMedia, kTamanoSimboloAcorde * k_, Qt::AlignLeft, 1);
        im.nombre = ImagenesPentagrama::texto(
            kAnchoNombreAcorde, kAltoNombreAcorde, QRectF(1, 1, kAnchoTextoNombreAcorde, kAltoNombreAcorde),
            im.textoNombre, kFuente, kTamanoNombreAcorde * k_, Qt::AlignLeft, 1);
        pasos_ =
            im.notas.deletrear(a->arrayNombresNotasEnTipoDeAcordeSegunSeleccion(),
                               a->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion(),
                               a->arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama(),
                               a->arraySimbolosIntervalosEnTipoDeAcorde(), a->getArrayNotasEnOrdenAcorde(),
                               a->getArrayNotasNaturalesDeNotasEnTipoDeAcorde());
        // An interval the chord may leave out is written in brackets.
        const auto& omision = a->arrayIntervalosOmisionAceptadaEnTipoDeAcorde();
        // Has to run between deletrear, which overwrites these texts, and dibujar, which renders
        // them. The index is the interval, not the note's position: if entry 7 is nonzero and its
        // text is "5", it becomes "(5)".
        for (std::size_t i = 0; i < 12; ++i)
            if (omision[i] != 0)
                im.notas.textosIntervalos[i] =
                    QLatin1Char('(') + im.notas.textosIntervalos[i] + QLatin1Char(')');
        im.notas.dibujar(k_);
    }
    dibujarDiagrama();
    return this;
}

void PentagramaView::dibujarDiagrama() {
    capas_.vaciar();
    static Fijas fijas;  // this class's own, apart from the scale staff's
    const Imagenes& im = *imagenes_;
    const Fijas& f = fijas.para(k_);
    const double k = k_;
    const double W = width(), H = height();
    // Centres a block of fixed size, whatever the number of notes, so the clef stays put from one
    // chord to the next. In a widget smaller than the block the origin is held at 0.
    const int ox = static_cast<int>(std::max((W - kAnchoCentrado * k) / 2, 0.0));
    const int oy = static_cast<int>(std::max((H - kAltoCentrado * k) / 2, 0.0));
    const int s = ReglasPentagrama::espaciado(k, im.notas.numeroNotas);
    const double base = oy + static_cast<int>(kBase * k);

    // The title is placed from the widget's corner rather than from ox and oy, so it does not move
    // when the staff is centred again.
    if (im.almacenado) {
        capas_.anadir(QStringLiteral("simboloAcorde"), im.simbolo, QPointF(kTituloX, kTituloY)).texto =
            im.textoSimbolo;
        capas_.anadir(QStringLiteral("nombreAcorde"), im.nombre, QPointF(kTituloX, kNombreAcordeY * k))
            .texto = im.textoNombre;
    }
    // d_ raises the clef and lines only; base leaves it out, so it also sets how the heads sit
    // against the lines.
    const QPointF origenPentagrama(ox, oy + kBajadaLineas * k - d_);
    capas_.anadir(QStringLiteral("clave"), f.clave, origenPentagrama + QPointF(kClaveX, 0));
    capas_.anadir(QStringLiteral("lineas"), im.lineas, origenPentagrama + QPointF(kLineasX, 0));
    // The chord's columns are whole steps from the centred origin.
    anadirNotas(im.notas, f, base, k, [&](int i, double y) {
        // ox and s are whole numbers, so each column has the same fractional offset and its pieces
        // line up the same way.
        return Lugar{QPointF(ox + kNotaX * k + i * s, y),
                     QPointF(ox + kCentroNotaX * k - kAnchoNombre / 2 * k + i * s, base + kBajadaNombre * k),
                     QPointF(ox + kIntervaloX * k + i * s, base + kBajadaIntervalo * k),
                     QRectF(ox + kAlteracionX * k + i * s, y - kSubidaAlteracion * k, kLadoCabeza * k,
                            kLadoCabeza * k)};
    });
}

}  // namespace vistas
