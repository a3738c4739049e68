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

namespace {

// The clef, head and ledger pictures every chord staff shares, drawn again only for another layout
// factor or screen scale.
struct FijasPentagrama {
    double k = -1, escala = -1;
    QPixmap clave, cabeza, lineaCorta;
};

const FijasPentagrama& fijas(double k) {
    static FijasPentagrama f;
    const double escala = ui::Dispositivo::actual().escala;
    if (f.k != k || f.escala != escala) {
        f.k = k;
        f.escala = escala;
        f.clave = ImagenesPentagrama::clave(k);
        f.cabeza = ImagenesPentagrama::cabeza(k);
        f.lineaCorta = ImagenesPentagrama::lineaCorta(k);
    }
    return f;
}

}  // namespace

// The pictures of one redraw, kept by the view so a resize can lay them out again.
struct PentagramaView::Imagenes {
    QPixmap lineas, simbolo, nombre;
    std::array<QPixmap, 12> nombres, alteraciones, intervalos;
    std::array<QString, 12> textosNombres, textosAlteraciones, textosIntervalos;
    QString textoSimbolo, textoNombre;
    std::array<int, 12> orden{};
    int numeroNotas = 0;
    int tonica = 0;
    bool almacenado = false;
};

PentagramaView::PentagramaView(QWidget* padre)
    : QAbstractButton(padre), imagenes_(std::make_unique<Imagenes>()) {
    setObjectName(QStringLiteral("pentagrama"));
}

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
    im = Imagenes{};
    pasos_.clear();
    const modelo::InterfazTipoAcorde* a = acorde_.get();
    const int n = a ? std::clamp(a->numeroNotas(), 0, 12) : 0;
    im.numeroNotas = a && tonica_ ? n : 0;
    im.tonica = tonica_ ? tonica_->identificador() : 0;

    const double w = std::min(kAnchoNotaLineas * n, kAnchoMaximoLineas);
    im.lineas = ImagenesPentagrama::lineas(kAnchoClave, w + kMargenDobleBarra, w + kDobleBarra1,
                                           w + kDobleBarra2, k_);
    if (a && tonica_) {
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
        const auto& simbolos = a->arraySimbolosIntervalosEnTipoDeAcorde();
        const auto& omision = a->arrayIntervalosOmisionAceptadaEnTipoDeAcorde();
        const auto& nombres = a->arrayNombresNotasEnTipoDeAcordeSegunSeleccion();
        const auto& textos = a->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion();
        const auto& pentagrama = a->arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama();
        for (int i = 0; i < 12; ++i) {
            QString intervalo = QString::fromStdString(simbolos[i]);
            if (omision[i] != 0)
                intervalo = QLatin1Char('(') + intervalo + QLatin1Char(')');
            im.textosIntervalos[i] = intervalo;
            im.textosNombres[i] = QString::fromStdString(nombres[i] + textos[i]);
            im.textosAlteraciones[i] = QString::fromStdString(pentagrama[i]);
            im.intervalos[i] = ImagenesPentagrama::texto(
                kAnchoIntervalo, kAltoIntervalo, QRectF(1, 1, kAnchoIntervalo, kAltoIntervalo), intervalo,
                kFuente, kTamanoIntervalo, Qt::AlignHCenter, k_);
            im.nombres[i] =
                ImagenesPentagrama::texto(kAnchoNombre, kAltoNombre, QRectF(1, 1, kAnchoNombre, kAltoNombre),
                                          im.textosNombres[i], kFuente, kTamanoNombre, Qt::AlignHCenter, k_);
            im.alteraciones[i] = ImagenesPentagrama::texto(
                kAnchoAlteracion, kAltoAlteracion, QRectF(1, 1, kAnchoAlteracion, kAltoAlteracion),
                im.textosAlteraciones[i], kFuente, kTamanoAlteracion, Qt::AlignRight, k_,
                ui::Fuentes::Signos::Pentagrama);
        }
        im.orden = a->getArrayNotasEnOrdenAcorde();
        pasos_ = ReglasPentagrama::pasos(im.orden, a->getArrayNotasNaturalesDeNotasEnTipoDeAcorde(),
                                         im.numeroNotas);
    }
    dibujarDiagrama();
    return this;
}

void PentagramaView::dibujarDiagrama() {
    capas_.vaciar();
    const Imagenes& im = *imagenes_;
    const FijasPentagrama& f = fijas(k_);
    const double k = k_;
    const double W = width(), H = height();
    const int ox = static_cast<int>(std::max((W - kAnchoCentrado * k) / 2, 0.0));
    const int oy = static_cast<int>(std::max((H - kAltoCentrado * k) / 2, 0.0));
    const int n = im.numeroNotas;
    const int s = ReglasPentagrama::espaciado(k, n);
    const double base = oy + static_cast<int>(kBase * k);

    if (im.almacenado) {
        capas_.anadir(QStringLiteral("simboloAcorde"), im.simbolo, QPointF(kTituloX, kTituloY)).texto =
            im.textoSimbolo;
        capas_.anadir(QStringLiteral("nombreAcorde"), im.nombre, QPointF(kTituloX, kNombreAcordeY * k))
            .texto = im.textoNombre;
    }
    const QPointF origenPentagrama(ox, oy + kBajadaLineas * k - d_);
    capas_.anadir(QStringLiteral("clave"), f.clave, origenPentagrama + QPointF(kClaveX, 0));
    capas_.anadir(QStringLiteral("lineas"), im.lineas, origenPentagrama + QPointF(kLineasX, 0));

    for (int i = 0; i < n && i < static_cast<int>(pasos_.size()); ++i) {
        const int p = im.orden[static_cast<std::size_t>(i)];
        if (p < 0 || p > 11)
            continue;
        const int t = pasos_[static_cast<std::size_t>(i)];
        const int v = modelo::InterfazTipoAcorde::obtenerIntervaloDeNota(p, im.tonica);
        const double x = ox + kNotaX * k + i * s;
        const double y = base - kMedioPaso * t * k;
        capas_.anadir(QStringLiteral("cabeza"), f.cabeza, QPointF(x, y), i);
        capas_
            .anadir(QStringLiteral("nombre"), im.nombres[p],
                    QPointF(ox + kCentroNotaX * k - kAnchoNombre / 2 * k + i * s, base + kBajadaNombre * k),
                    p)
            .texto = im.textosNombres[p];
        capas_
            .anadir(QStringLiteral("alteracion"), im.alteraciones[p],
                    QRectF(ox + kAlteracionX * k + i * s, y - kSubidaAlteracion * k, kLadoCabeza * k,
                           kLadoCabeza * k),
                    p)
            .texto = im.textosAlteraciones[p];
        if (v >= 0 && v < 12)
            capas_
                .anadir(QStringLiteral("intervalo"), im.intervalos[v],
                        QPointF(ox + kIntervaloX * k + i * s, base + kBajadaIntervalo * k), v)
                .texto = im.textosIntervalos[v];
        for (int j : ReglasPentagrama::lineasAdicionales(t))
            capas_.anadir(QStringLiteral("lineaCorta"), f.lineaCorta,
                          QPointF(x, base + kMedioPaso * k - kMedioPaso * j * k), j);
    }
    update();
}

void PentagramaView::resizeEvent(QResizeEvent* e) {
    QAbstractButton::resizeEvent(e);
    dibujarDiagrama();
}

void PentagramaView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    capas_.pintar(p);
}

}  // namespace vistas
