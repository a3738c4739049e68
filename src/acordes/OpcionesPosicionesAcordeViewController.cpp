#include "acordes/OpcionesPosicionesAcordeViewController.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <algorithm>

#include "acordes/EstiloSeccionAcordes.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/Interruptor.h"
#include "plataforma/ui/ScrollView.h"

namespace acordes {

namespace {

using Campo = bool motorAcordes::OpcionesPosicionesAcorde::*;

struct Fila {
    const char* clave;        // text key
    const char* interruptor;  // objectName
    Campo campo;
};

// Rows in the order the sheet shows them.
constexpr std::array<Fila, 6> kFilas{{
    {"Apertura mano extendida", "SwitchAperturaManoExtendida",
     &motorAcordes::OpcionesPosicionesAcorde::configPosicionAperturaManoExtendida},
    {"Cuerdas en medio sin usar", "SwitchCuerdasEnMedioSinUsar",
     &motorAcordes::OpcionesPosicionesAcorde::configPosicionCuerdasEnMedioSinUsar},
    {"Sonoridad con notas omitidas o repetidas", "SwitchSonoridadConNotasOmitidasORepetidas",
     &motorAcordes::OpcionesPosicionesAcorde::configPosicionSonoridadConNotasOmitidasORepetidas},
    {"Numero de trastes extendido", "SwitchNumeroTrastesExtendido",
     &motorAcordes::OpcionesPosicionesAcorde::configPosicionNumeroTrastesExtendido},
    {"Sonoridad disonante", "SwitchSonoridadDisonante",
     &motorAcordes::OpcionesPosicionesAcorde::configPosicionSonoridadDisonante},
    {"Uso Pulgar", "SwitchUsoPulgar", &motorAcordes::OpcionesPosicionesAcorde::configPosicionUsoPulgar},
}};

constexpr int kAltoFila = 40;
constexpr int kAltoBanda = 40;
constexpr QSize kTamanoInterruptor{51, 31};
constexpr int kMargen = 10;
constexpr int kTamanoEtiqueta = 15;
constexpr int kTamanoMinimoEtiqueta = 11;
constexpr int kAnchoTitulo = 300;
constexpr int kTamanoTitulo = 14;
constexpr int kTamanoMinimoTitulo = 10;
constexpr double kGrosorBorde = 3;
constexpr double kRadioEsquinas = 12;

QPainterPath contornoHoja(QSizeF tamano) {
    QPainterPath c;
    c.addRoundedRect(QRectF(QPointF(), tamano), kRadioEsquinas, kRadioEsquinas);
    return c;
}

// The sheet's red border, drawn over the rows and the title band so they never hide it.
class BordeHoja : public QWidget {
  public:
    explicit BordeHoja(QWidget* padre) : QWidget(padre) {
        setObjectName(QStringLiteral("bordeHoja"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(estilo::kPopover, kGrosorBorde));
        p.setBrush(Qt::NoBrush);
        const double m = kGrosorBorde / 2;
        p.drawRoundedRect(QRectF(rect()).adjusted(m, m, -m, -m), kRadioEsquinas - m, kRadioEsquinas - m);
    }
};

// The title's face: its size, or the largest smaller one down to a readable size at which it fits the
// band's width on one line.
QFont fuenteTitulo(const QString& texto, int ancho) {
    QFont f;
    for (int t = kTamanoTitulo; t >= kTamanoMinimoTitulo; --t) {
        f = ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), t);
        if (QFontMetricsF(f).horizontalAdvance(texto) <= ancho)
            break;
    }
    return f;
}

// An option's face: its size, or the largest smaller one down to a readable size at which its text
// fits its row on at most two lines (a phone's narrow sheet, a long Spanish option).
QFont fuenteEtiqueta(const QString& texto, int ancho) {
    QFont f;
    for (int t = kTamanoEtiqueta; t >= kTamanoMinimoEtiqueta; --t) {
        f = ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Light"), t);
        const QFontMetricsF fm(f);
        const QRectF r = fm.boundingRect(QRectF(0, 0, ancho, 1000), Qt::TextWordWrap, texto);
        if (r.width() <= ancho && r.height() <= kAltoFila && r.height() <= 2 * fm.lineSpacing() + 1)
            break;
    }
    return f;
}

}  // namespace

OpcionesPosicionesAcordeViewController::OpcionesPosicionesAcordeViewController(QWidget* parent)
    : ui::ViewController(parent) {
    setObjectName(QStringLiteral("opcionesPosicionesAcordes"));
}

void OpcionesPosicionesAcordeViewController::cargarVista() {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(240, 240, 245));
    setPalette(p);
    fondoArribaView_ = new QWidget(this);
    fondoArribaView_->setObjectName(QStringLiteral("fondoArribaView"));
    fondoArribaView_->setAutoFillBackground(true);
    QPalette pb = fondoArribaView_->palette();
    pb.setColor(QPalette::Window, estilo::kPopover);
    fondoArribaView_->setPalette(pb);
    mostrarPosicionesAcordeQueLabel_ = new QLabel(this);
    mostrarPosicionesAcordeQueLabel_->setObjectName(QStringLiteral("mostrarPosicionesAcordeQueLabel"));
    mostrarPosicionesAcordeQueLabel_->setAlignment(Qt::AlignCenter);
    mostrarPosicionesAcordeQueLabel_->setStyleSheet(QStringLiteral("color: white"));
    // The rows scroll as every list of the application does, by wheel and by a drag anywhere on
    // them; a press that stays put still reaches the switch under it.
    filas_ = new ui::ScrollView(this);
    filas_->setObjectName(QStringLiteral("filasOpciones"));
    QWidget* contenido = filas_->vistaContenido();
    for (int i = 0; i < 6; ++i) {
        const auto& f = kFilas[static_cast<std::size_t>(i)];
        auto* l = new QLabel(contenido);
        l->setObjectName(QString::fromLatin1(f.interruptor).replace(QStringLiteral("Switch"), QString()) +
                         QStringLiteral("Label"));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* s = new ui::Interruptor(contenido);
        s->setObjectName(QString::fromLatin1(f.interruptor));
        const Campo campo = f.campo;
        connect(s, &QAbstractButton::toggled, this, [this, campo](bool on) { opciones_.*campo = on; });
        etiquetas_[static_cast<std::size_t>(i)] = l;
        interruptores_[static_cast<std::size_t>(i)] = s;
    }
    borde_ = new BordeHoja(this);
}

QAbstractButton* OpcionesPosicionesAcordeViewController::interruptor(int i) const {
    return interruptores_[static_cast<std::size_t>(i)];
}

void OpcionesPosicionesAcordeViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    auto& b = idiomas::BundleLocalization::sharedInstance();
    mostrarPosicionesAcordeQueLabel_->setText(b.texto(QStringLiteral("Mostrar posiciones de acorde que")));
    for (int i = 0; i < 6; ++i) {
        auto* l = etiquetas_[static_cast<std::size_t>(i)];
        l->setText(b.texto(QString::fromUtf8(kFilas[static_cast<std::size_t>(i)].clave)));
        l->setStyleSheet(QStringLiteral("color: rgb(40, 40, 45)"));
    }
    setOpciones(opciones_);
    colocar();
}

void OpcionesPosicionesAcordeViewController::setOpciones(const motorAcordes::OpcionesPosicionesAcorde& o) {
    opciones_ = o;
    for (int i = 0; i < 6; ++i)
        if (auto* s = interruptores_[static_cast<std::size_t>(i)]) {
            const QSignalBlocker bloqueo(s);
            s->setChecked(opciones_.*kFilas[static_cast<std::size_t>(i)].campo);
        }
}

void OpcionesPosicionesAcordeViewController::viewWillDisappear(bool animado) {
    ui::ViewController::viewWillDisappear(animado);
    // Every way out reports, even with nothing changed: the screen writes the defaults each time.
    if (delegado_)
        delegado_->ActualizarOpcionesPosicionesAcorde(opciones_);
}

void OpcionesPosicionesAcordeViewController::resizeEvent(QResizeEvent* e) {
    ui::ViewController::resizeEvent(e);
    // Rounded corners of radius 12: nothing of the sheet shows outside them, its band included.
    setMask(QRegion(contornoHoja(size()).toFillPolygon().toPolygon()));
    colocar();
    if (borde_) {
        borde_->setGeometry(rect());
        borde_->raise();
    }
}

void OpcionesPosicionesAcordeViewController::colocar() {
    if (!fondoArribaView_)
        return;
    const int w = width();
    fondoArribaView_->setGeometry(0, 0, w, kAltoBanda);
    // The title keeps to the band: a phone's sheet is narrower than its box, and a long title's type
    // is made smaller to fit.
    const int anchoTitulo = std::max(0, std::min(kAnchoTitulo, w - 2 * kMargen));
    mostrarPosicionesAcordeQueLabel_->setGeometry((w - anchoTitulo) / 2, 5, anchoTitulo, 30);
    mostrarPosicionesAcordeQueLabel_->setFont(
        fuenteTitulo(mostrarPosicionesAcordeQueLabel_->text(), anchoTitulo));
    filas_->setGeometry(0, kAltoBanda, w, std::max(0, height() - kAltoBanda));
    filas_->setTamanoContenido(QSizeF(w, 6 * kAltoFila));
    const int xInterruptor = w - kMargen - kTamanoInterruptor.width();
    const int anchoEtiqueta = std::max(0, xInterruptor - 2 * kMargen);
    for (int i = 0; i < 6; ++i) {
        auto* l = etiquetas_[static_cast<std::size_t>(i)];
        l->setFont(fuenteEtiqueta(l->text(), anchoEtiqueta));
        l->setGeometry(kMargen, i * kAltoFila, anchoEtiqueta, kAltoFila);
        interruptores_[static_cast<std::size_t>(i)]->setGeometry(
            QRect(QPoint(xInterruptor, i * kAltoFila + (kAltoFila - kTamanoInterruptor.height()) / 2),
                  kTamanoInterruptor));
    }
}

}  // namespace acordes
