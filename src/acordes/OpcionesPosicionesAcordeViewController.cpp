#include "acordes/OpcionesPosicionesAcordeViewController.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QScrollArea>

#include "acordes/EstiloSeccionAcordes.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Fuentes.h"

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
    filas_ = new QScrollArea(this);
    filas_->setObjectName(QStringLiteral("filasOpciones"));
    filas_->setFrameShape(QFrame::NoFrame);
    filas_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contenido = new QWidget;
    contenido->setFixedHeight(6 * kAltoFila);
    for (int i = 0; i < 6; ++i) {
        const auto& f = kFilas[static_cast<std::size_t>(i)];
        auto* l = new QLabel(contenido);
        l->setObjectName(QString::fromLatin1(f.interruptor).replace(QStringLiteral("Switch"), QString()) +
                         QStringLiteral("Label"));
        auto* s = new QCheckBox(contenido);
        s->setObjectName(QString::fromLatin1(f.interruptor));
        const Campo campo = f.campo;
        connect(s, &QCheckBox::toggled, this, [this, campo](bool on) { opciones_.*campo = on; });
        etiquetas_[static_cast<std::size_t>(i)] = l;
        interruptores_[static_cast<std::size_t>(i)] = s;
    }
    borde_ = new BordeHoja(this);
    filas_->setWidget(contenido);
}

void OpcionesPosicionesAcordeViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    auto& b = idiomas::BundleLocalization::sharedInstance();
    mostrarPosicionesAcordeQueLabel_->setText(b.texto(QStringLiteral("Mostrar posiciones de acorde que")));
    mostrarPosicionesAcordeQueLabel_->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 14));
    for (int i = 0; i < 6; ++i) {
        auto* l = etiquetas_[static_cast<std::size_t>(i)];
        l->setText(b.texto(QString::fromUtf8(kFilas[static_cast<std::size_t>(i)].clave)));
        l->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Light"), 15));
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
    mostrarPosicionesAcordeQueLabel_->setGeometry((w - 300) / 2, 5, 300, 30);
    filas_->setGeometry(0, kAltoBanda, w, std::max(0, height() - kAltoBanda));
    filas_->widget()->setFixedWidth(std::max(0, w - 2));
    for (int i = 0; i < 6; ++i) {
        etiquetas_[static_cast<std::size_t>(i)]->setGeometry(10, i * kAltoFila, std::max(0, w - 80),
                                                             kAltoFila);
        interruptores_[static_cast<std::size_t>(i)]->setGeometry(w - 50, i * kAltoFila + 10, 30, 20);
    }
}

}  // namespace acordes
