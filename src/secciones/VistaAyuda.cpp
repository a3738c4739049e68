#include "secciones/VistaAyuda.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSequentialAnimationGroup>

#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/TextoConNegritas.h"
#include "secciones/EstiloVistaAyuda.h"

namespace secciones {

VistaAyuda::VistaAyuda(const QString& textoMarcado, Forma forma, QWidget* parent)
    : ui::ViewController(parent), marcado_(textoMarcado), forma_(forma) {
    setObjectName(QStringLiteral("popoverAyuda"));
}

void VistaAyuda::cargarVista() {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, estilo::kAyuda);
    setPalette(p);
    etiqueta_ = new QLabel(this);
    etiqueta_->setObjectName(QStringLiteral("textoAyuda"));
    etiqueta_->setWordWrap(true);
    etiqueta_->setTextFormat(Qt::RichText);
    etiqueta_->setText(ui::TextoConNegritas::desdeMarcado(marcado_).html());
    etiqueta_->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), estilo::kTamanoAyuda));
    etiqueta_->setStyleSheet(QStringLiteral("color: white"));
    etiqueta_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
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
        auto* efecto = new QGraphicsOpacityEffect(etiqueta_);
        efecto->setOpacity(0);
        etiqueta_->setGraphicsEffect(efecto);
        auto* grupo = new QSequentialAnimationGroup(etiqueta_);
        auto* entra = new QPropertyAnimation(efecto, "opacity", grupo);
        entra->setDuration(600);
        entra->setStartValue(0.0);
        entra->setEndValue(1.0);
        entra->setEasingCurve(QEasingCurve::InQuad);
        auto* sale = new QPropertyAnimation(efecto, "opacity", grupo);
        sale->setDuration(600);
        sale->setStartValue(1.0);
        sale->setEndValue(0.0);
        sale->setEasingCurve(QEasingCurve::OutQuad);
        grupo->addAnimation(entra);
        grupo->addAnimation(sale);
        grupo->setLoopCount(-1);
        grupo->start();
        pulso_ = grupo;
    }
}

bool VistaAyuda::pulsando() const {
    return pulso_ && pulso_->state() == QAbstractAnimation::Running;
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

void VistaAyuda::resizeEvent(QResizeEvent* e) {
    ui::ViewController::resizeEvent(e);
    colocar();
}

void VistaAyuda::colocar() {
    if (!etiqueta_)
        return;
    const int W = width(), H = height();
    switch (forma_) {
        case Forma::IndicadorAyuda:
            etiqueta_->setGeometry(10, 5, W - 20, H - 10);
            break;
        case Forma::IndicadorBuscador:
            etiqueta_->setGeometry(15, 5, W - 30, H - 10);
            break;
        case Forma::Paso:
            etiqueta_->setGeometry(10, 5, W - 20, H - 25);
            break;
    }
    adelante_->setGeometry(W - 60, H - 30, 50, 20);
    atras_->setGeometry(10, H - 30, 50, 20);
}

}  // namespace secciones
