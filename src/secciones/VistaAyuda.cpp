#include "secciones/VistaAyuda.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

#include "plataforma/animacion/AnimacionBasica.h"
#include "plataforma/animacion/Animador.h"

#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/TextoConNegritas.h"
#include "secciones/EstiloVistaAyuda.h"

namespace secciones {

namespace {

// A label whose text fades by the alpha of its text colour. While the text is translucent it is
// drawn from a picture of itself taken opaque (once for its size, text and scale) at the colour's
// opacity: each step of a fade copies pixels instead of laying the rich text out and drawing it
// again, and looks the same.
class EtiquetaDesvanecida : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* e) override {
        const QColor color = palette().color(QPalette::WindowText);
        if (color.alpha() == 255) {
            QLabel::paintEvent(e);
            return;
        }
        QPainter p(this);
        // The scale it is drawn at (a picture at twice the screen's, say), from the painter.
        const QTransform t = p.deviceTransform();
        const qreal escala = std::max<qreal>(1, std::hypot(t.m11(), t.m12()));
        if (escala != escala_ || size() != tamano_ || text() != texto_ || color.rgb() != rgb_)
            retratar(escala, color.rgb());
        p.setOpacity(color.alphaF());
        p.drawImage(QPointF(0, 0), imagen_);
    }

  private:
    void retratar(qreal escala, QRgb rgb) {
        QLabel gemelo;
        gemelo.setTextFormat(textFormat());
        gemelo.setWordWrap(wordWrap());
        gemelo.setAlignment(alignment());
        gemelo.setMargin(margin());
        gemelo.setIndent(indent());
        gemelo.setContentsMargins(contentsMargins());
        gemelo.setFont(font());
        QPalette opaca = palette();
        opaca.setColor(QPalette::WindowText, QColor(rgb));
        gemelo.setPalette(opaca);
        gemelo.setText(text());
        gemelo.resize(size());
        imagen_ = QImage((QSizeF(size()) * escala).toSize(), QImage::Format_ARGB32_Premultiplied);
        imagen_.setDevicePixelRatio(escala);
        imagen_.fill(Qt::transparent);
        gemelo.render(&imagen_, QPoint(), QRegion(), QWidget::RenderFlags());
        escala_ = escala;
        tamano_ = size();
        texto_ = text();
        rgb_ = rgb;
    }

    QImage imagen_;
    qreal escala_ = 0;
    QSize tamano_;
    QString texto_;
    QRgb rgb_ = 0;
};

}  // namespace

VistaAyuda::VistaAyuda(const QString& textoMarcado, Forma forma, QWidget* parent)
    : ui::ViewController(parent), marcado_(textoMarcado), forma_(forma) {
    setObjectName(QStringLiteral("popoverAyuda"));
}

void VistaAyuda::cargarVista() {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, estilo::kAyuda);
    setPalette(p);
    etiqueta_ = new EtiquetaDesvanecida(this);
    etiqueta_->setObjectName(QStringLiteral("textoAyuda"));
    etiqueta_->setWordWrap(true);
    etiqueta_->setTextFormat(Qt::RichText);
    etiqueta_->setText(ui::TextoConNegritas::desdeMarcado(marcado_).html());
    etiqueta_->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), estilo::kTamanoAyuda));
    // White through the palette rather than a style sheet, so the hints' pulse can fade it.
    fijarOpacidadTexto(1);
    etiqueta_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Filled with the popover's own colour, the label is opaque to Qt: each step of the hints'
    // pulse repaints the label alone, not everything under the popover's transparent overlay.
    etiqueta_->setAutoFillBackground(true);
    atras_ = new QPushButton(QStringLiteral("⇦"), this);
    atras_->setObjectName(QStringLiteral("flechaAtrasAyuda"));
    adelante_ = new QPushButton(QStringLiteral("⇨"), this);
    adelante_->setObjectName(QStringLiteral("flechaAdelanteAyuda"));
    for (QPushButton* b : {atras_, adelante_}) {
        b->setFlat(true);
        b->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), estilo::kTamanoFlechaAyuda));
        b->setStyleSheet(QStringLiteral("color: white"));
        b->hide();
    }
    if (forma_ != Forma::Paso) {
        // The hint fades in and out until its popover closes (the animation dies with the label).
        // The text's own colour fades, so each step repaints the label's pixels and nothing is
        // rendered aside; the step rate is what a 0.6 s fade needs.
        fijarOpacidadTexto(0);
        auto* pulso = animacion::AnimacionBasica::numeros(
            etiqueta_, 0.0, 1.0,
            {estilo::kDuracionPulsoAyudaMs, animacion::AnimacionBasica::Curva::EntradaCuadratica, true, true},
            [this](double o) { fijarOpacidadTexto(o); });
        pulso->setPasosEscritura(estilo::kPasosPulsoAyuda);
        animacion::Animador::anadir(etiqueta_, QString::fromLatin1(kClavePulso), pulso);
    }
}

void VistaAyuda::fijarOpacidadTexto(double opacidad) {
    QPalette p = etiqueta_->palette();
    QColor c(Qt::white);
    c.setAlphaF(static_cast<float>(std::clamp(opacidad, 0.0, 1.0)));
    p.setColor(QPalette::WindowText, c);
    etiqueta_->setPalette(p);
}

animacion::AnimacionPropiedad* VistaAyuda::pulso() const {
    return etiqueta_ ? animacion::Animador::buscar(etiqueta_, QString::fromLatin1(kClavePulso)) : nullptr;
}

bool VistaAyuda::pulsando() const {
    const animacion::AnimacionPropiedad* a = pulso();
    return a && a->state() == QAbstractAnimation::Running;
}

double VistaAyuda::opacidadTexto() const {
    return etiqueta_ ? etiqueta_->palette().color(QPalette::WindowText).alphaF() : 0;
}

void VistaAyuda::setFlechas(bool atras, bool adelante, std::function<void()> alAtras,
                            std::function<void()> alAdelante) {
    cargarVistaSiHaceFalta();
    atras_->setVisible(atras);
    adelante_->setVisible(adelante);
    disconnect(atras_, nullptr, this, nullptr);
    disconnect(adelante_, nullptr, this, nullptr);
    // The arrows replace this popover with another: run the step once the click has finished.
    connect(atras_, &QPushButton::clicked, this, [f = std::move(alAtras)] {
        if (f)
            f();
    });
    connect(adelante_, &QPushButton::clicked, this, [f = std::move(alAdelante)] {
        if (f)
            f();
    });
}

QSize VistaAyuda::tamanoParaTexto(const QString& textoMarcado, Forma forma, QSize propuesto) {
    const QMargins m = margenes(forma);
    const int lados = m.left() + m.right(), arribaYAbajo = m.top() + m.bottom();
    QLabel medida;
    medida.setWordWrap(true);
    medida.setTextFormat(Qt::RichText);
    medida.setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), estilo::kTamanoAyuda));
    medida.setText(ui::TextoConNegritas::desdeMarcado(textoMarcado).html());
    int ancho = propuesto.width();
    if (forma != Forma::Paso) {
        // A short hint takes the width of its one line.
        QLabel linea;
        linea.setTextFormat(Qt::RichText);
        linea.setFont(medida.font());
        linea.setText(medida.text());
        ancho = std::min(ancho, linea.sizeHint().width() + lados);
    }
    const int alto = medida.heightForWidth(std::max(1, ancho - lados)) + arribaYAbajo;
    return {ancho, alto};
}

QMargins VistaAyuda::margenes(Forma forma) {
    switch (forma) {
        case Forma::IndicadorAyuda:
            return {10, 5, 10, 5};
        case Forma::IndicadorBuscador:
            return {15, 5, 15, 5};
        case Forma::Paso:
            break;
    }
    // Room under the text for the arrows, which stand 10 above the bottom.
    return {10, 5, 10, 32};
}

void VistaAyuda::resizeEvent(QResizeEvent* e) {
    ui::ViewController::resizeEvent(e);
    colocar();
}

void VistaAyuda::colocar() {
    if (!etiqueta_)
        return;
    const int W = width(), H = height();
    etiqueta_->setGeometry(QRect(0, 0, W, H) - margenes(forma_));
    adelante_->setGeometry(W - 60, H - 30, 50, 20);
    atras_->setGeometry(10, H - 30, 50, 20);
}

}  // namespace secciones
