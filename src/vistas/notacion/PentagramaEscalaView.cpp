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
#include "vistas/notacion/ReglasPentagrama.h"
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

struct FijasEscala {
    double k = -1, escala = -1;
    QPixmap clave, cabeza, lineaCorta;
};

const FijasEscala& fijas(double k) {
    static FijasEscala f;  // this class's own, apart from the chord staff's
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

struct PentagramaEscalaView::Imagenes {
    QPixmap lineas, titulo, otros;
    QString textoTitulo;
    std::array<QPixmap, 12> nombres, alteraciones, intervalos;
    std::array<QString, 12> textosNombres, textosAlteraciones, textosIntervalos;
    std::array<int, 12> orden{};
    int numeroNotas = 0;
    int tonica = 0;
};

PentagramaEscalaView::PentagramaEscalaView(QWidget* padre)
    : QAbstractButton(padre), imagenes_(std::make_unique<Imagenes>()) {
    setObjectName(QStringLiteral("pentagramaEscala"));
}

PentagramaEscalaView::~PentagramaEscalaView() = default;

QStringList PentagramaEscalaView::nombresMismosIntervalos(almacen::ContextoObjetos& contexto,
                                                          const modelo::Escalas& escala) {
    almacen::ControladorResultados<modelo::Escalas> controlador(
        contexto, {"Escalas", {}, {{"categoria", true}, {"identificador", true}}, "categoria", 100, ""});
    std::string formato = "identificador != %i";
    std::vector<almacen::Valor> valores{
        static_cast<std::int64_t>(escala.entero("identificador").value_or(-1))};
    for (int i = 0; i < 12; ++i) {
        formato += " AND intervalo" + std::to_string(i) + " = %i";
        valores.emplace_back(
            static_cast<std::int64_t>(escala.entero("intervalo" + std::to_string(i)).value_or(0)));
    }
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
    if (it == g.porEscala.end())
        it = g.porEscala.emplace(id, nombresMismosIntervalos(*contexto_, escala)).first;
    return it->second;
}

PentagramaEscalaView* PentagramaEscalaView::initPentagrama(
    std::shared_ptr<modelo::Escalas> escala, std::shared_ptr<modelo::Notas> tonica,
    const std::vector<std::shared_ptr<modelo::Notas>>& /*arrayNotas*/, int sostenidoOBemol, int modoBasico) {
    const ui::Dispositivo& dispositivo = ui::Dispositivo::actual();
    basico_ = modoBasico != 0;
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
    otrosNombres_.clear();
    pasos_.clear();
    Imagenes& im = *imagenes_;
    im = Imagenes{};
    const modelo::Escalas* e = escala_.get();
    if (e && tonica_) {
        im.numeroNotas = std::clamp(e->numeroNotas(), 0, 12);
        im.tonica = tonica_->identificador();
        if (contexto_)
            otrosNombres_ = TextosPentagrama::otrosNombres(
                otrosNombresGuardados(*e), QString::fromStdString(e->nombreEscala()),
                QString::fromStdString(modelo::localizado("Tambien llamada")),
                QString::fromStdString(modelo::localizado("y")));
        const auto t = TextosPentagrama::etiquetaTonica(*tonica_, sostenidoOBemol);
        QString origen;
        if (!e->origen().empty())
            origen = QStringLiteral(" (%1)").arg(QString::fromStdString(modelo::localizado(e->origen())));
        im.textoTitulo =
            t.nombre + t.simbolo + QLatin1Char(' ') + QString::fromStdString(e->nombreEscalaAlt()) + origen;
        const auto& nombres = e->arrayNombresNotasEnTipoDeEscalaSegunSeleccion();
        const auto& textos = e->arraySimbolosNotasEnTipoDeEscalaSegunSeleccion();
        const auto& pentagrama = e->arraySimbolosNotasEnTipoDeEscalaSegunSeleccionParaPentagrama();
        const auto& simbolos = e->arraySimbolosIntervalosEnTipoDeEscala();
        for (std::size_t i = 0; i < 12; ++i) {
            im.textosNombres[i] = QString::fromStdString(nombres[i] + textos[i]);
            im.textosAlteraciones[i] = QString::fromStdString(pentagrama[i]);
            im.textosIntervalos[i] = QString::fromStdString(simbolos[i]);
        }
        im.orden = e->getArrayNotasEnOrdenEscala();
        pasos_ = ReglasPentagrama::pasos(im.orden, e->getArrayNotasNaturalesDeNotasEnTipoDeEscala(),
                                         im.numeroNotas);
    }
    dibujarDiagrama();
    return this;
}

void PentagramaEscalaView::dibujarDiagrama() {
    capas_.vaciar();
    Imagenes& im = *imagenes_;
    const bool tableta = ui::Dispositivo::actual().esTableta();
    const double k = tableta ? 1.0 : k_;  // the tablet's layout is in plain points
    const int n = im.numeroNotas;
    const double W = width(), H = height();
    ws_ = tableta ? std::min(kPasoTableta * n, kMaximoNotasTableta) + kMargenLineasTableta
                  : std::min((W - 20) / k_, (kAnchoNotaLineas * n + 105) / k_);
    const int w = static_cast<int>(ws_);

    // The per-redraw pictures, drawn for this size.
    im.lineas = w > 0 ? ImagenesPentagrama::lineas(w, w - 0.5, w - 5, w - 1, k) : QPixmap();
    im.titulo =
        ImagenesPentagrama::texto(kAnchoTitulo, kAltoTitulo, QRectF(1, 1, kAnchoTitulo, kAltoTitulo),
                                  im.textoTitulo, kFuenteMedia, kTamanoTituloEscala * k_, Qt::AlignLeft, 1);
    QSizeF tamanoOtros = tableta ? QSizeF((W - 10 - ws_) * 0.8, H * 0.6)
                                 : QSizeF(W - kMargenOtrosNombresTelefono, kAltoOtrosNombresTelefono);
    im.otros = QPixmap();
    if (!basico_ && !otrosNombres_.isEmpty() && tamanoOtros.width() > 0 && tamanoOtros.height() > 0)
        im.otros = ImagenesPentagrama::texto(
            tamanoOtros.width(), tamanoOtros.height(), QRectF(QPointF(1, 1), tamanoOtros), otrosNombres_,
            kFuenteLigera, kTamanoOtrosNombres * k_, tableta ? Qt::AlignLeft : Qt::AlignHCenter, 1);
    for (std::size_t i = 0; i < 12; ++i) {
        im.nombres[i] =
            ImagenesPentagrama::texto(kAnchoNombre, kAltoNombre, QRectF(1, 1, kAnchoNombre, kAltoNombre),
                                      im.textosNombres[i], kFuente, kTamanoNombre, Qt::AlignHCenter, k);
        im.alteraciones[i] = ImagenesPentagrama::texto(kAnchoAlteracion, kAltoAlteracion,
                                                       QRectF(1, 1, kAnchoAlteracion, kAltoAlteracion),
                                                       im.textosAlteraciones[i], kFuente, kTamanoAlteracion,
                                                       Qt::AlignRight, k, ui::Fuentes::Signos::Pentagrama);
        im.intervalos[i] = ImagenesPentagrama::texto(
            kAnchoIntervalo, kAltoIntervalo, QRectF(1, 1, kAnchoIntervalo, kAltoIntervalo),
            im.textosIntervalos[i], kFuente, kTamanoIntervalo, Qt::AlignHCenter, k);
    }
    const FijasEscala& f = fijas(k);

    // Where the pieces go: origin of the clef and lines, the notes' first column, spacing and base.
    QPointF origenClave, origenLineas, titulo, otros;
    double primeraNota, base, paso, bajadaNombre, subidaAlteracion, bajadaIntervalo;
    if (tableta) {
        const double c = basico_ ? kBajadaTabletaBasico : kBajadaTableta;
        titulo = QPointF(kTituloX, kTituloY);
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
        const int oy = static_cast<int>(std::max(H / 7, 0.0) + (basico_ ? 15 : 0));
        const int ox = static_cast<int>(std::max((W - ws_) / 2, 0.0));
        titulo = QPointF(5, 5);
        otros = QPointF((W - im.otros.deviceIndependentSize().width()) / 2, H * 0.6);
        origenClave = QPointF(ox + kClaveX, oy + kBajadaLineas * k - d_);
        origenLineas = QPointF(ox + kLineasX, oy + kBajadaLineas * k - d_);
        primeraNota = ox + kNotaX * k;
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

    // Each note exactly as on the chord staff: the name and the interval centred under the head, the
    // accidental stretched to the head's size just left of it.
    for (int i = 0; i < n && i < static_cast<int>(pasos_.size()); ++i) {
        const int p = im.orden[static_cast<std::size_t>(i)];
        if (p < 0 || p > 11)
            continue;
        const auto u = static_cast<std::size_t>(p);
        const int t = pasos_[static_cast<std::size_t>(i)];
        const int v = modelo::NotaNatural::intervalo(p, im.tonica);
        const double x = primeraNota + i * paso;
        const double y = base - kMedioPaso * t * k;
        const double centro = x + (kCentroNotaX - kNotaX) * k;
        capas_.anadir(QStringLiteral("cabeza"), f.cabeza, QPointF(x, y), i);
        capas_
            .anadir(QStringLiteral("nombre"), im.nombres[u],
                    QPointF(centro - kAnchoNombre / 2 * k, base + bajadaNombre), p)
            .texto = im.textosNombres[u];
        capas_
            .anadir(QStringLiteral("alteracion"), im.alteraciones[u],
                    QRectF(x - (kNotaX - kAlteracionX) * k, y - subidaAlteracion, kLadoCabeza * k,
                           kLadoCabeza * k),
                    p)
            .texto = im.textosAlteraciones[u];
        capas_
            .anadir(QStringLiteral("intervalo"), im.intervalos[static_cast<std::size_t>(v)],
                    QPointF(centro - kAnchoIntervalo / 2 * k, base + bajadaIntervalo), v)
            .texto = im.textosIntervalos[static_cast<std::size_t>(v)];
        for (int j : ReglasPentagrama::lineasAdicionales(t))
            capas_.anadir(QStringLiteral("lineaCorta"), f.lineaCorta,
                          QPointF(x, base + kMedioPaso * k - kMedioPaso * j * k), j);
    }
    update();
}

void PentagramaEscalaView::resizeEvent(QResizeEvent* e) {
    QAbstractButton::resizeEvent(e);
    dibujarDiagrama();
}

void PentagramaEscalaView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    capas_.pintar(p);
}

}  // namespace vistas
