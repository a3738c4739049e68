#include "vistas/botones/RotuloNota.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "plataforma/animacion/AnimacionBasica.h"
#include "plataforma/animacion/Animador.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/botones/PaletaIntervalos.h"

namespace vistas {

namespace {

constexpr int kDuracionColorMs = 300;
constexpr int kDuracionPulsoMs = 500;
// A half-second fade of a one-pixel dashed line to white and back: five equal steps of colour each
// way (each written when the eased fade reaches it, ten a second) read there as the same pulse as
// the display's rate, which would repaint the line six times as often.
constexpr int kPasosPulso = 5;
// The room a name keeps from each side of its button, and the smallest size it shrinks to.
constexpr double kMargenTexto = 1;
constexpr double kTamanoMinimo = 6;

}  // namespace

RotuloNota::RotuloNota(QAbstractButton* boton, const PaletaIntervalos& paleta, QString fuente)
    : boton_(boton), paleta_(paleta), fuente_(std::move(fuente)) {
    colorModelo_ = colorPresentado_ = paleta_.color(0);
}

void RotuloNota::cambiarEstilo(int indice, bool seleccionado, const QString& texto, double tamano) {
    const int previo = estilo_;
    indice = PaletaIntervalos::indiceValido(indice);
    texto_ = texto;
    tamano_ = tamano;
    subrayado_ = seleccionado;
    colocar();

    animacion::Animador::quitar(boton_, QString::fromLatin1(kClaveColor));
    animacion::Animador::quitar(boton_, QString::fromLatin1(kClaveSubrayado));
    const QColor desde = paleta_.color(previo), hasta = paleta_.color(indice);
    estilo_ = indice;
    colorModelo_ = hasta;
    colorPresentado_ = desde;
    QPointer<QAbstractButton> b(boton_);
    auto* color =
        animacion::AnimacionBasica::colores(boton_, desde, hasta, {kDuracionColorMs}, [this, b](QColor c) {
            colorPresentado_ = c;
            if (b)
                b->update(rectanguloTexto());
        });
    animacion::Animador::anadir(boton_, QString::fromLatin1(kClaveColor), color);

    if (seleccionado) {
        colorSubrayado_ = hasta;
        animacion::AnimacionBasica::Opciones pulso{
            kDuracionPulsoMs, animacion::AnimacionBasica::Curva::EntradaSalida, true, true};
        auto* latido =
            animacion::AnimacionBasica::colores(boton_, hasta, Qt::white, pulso, [this, b](QColor c) {
                colorSubrayado_ = c;
                if (b)
                    b->update(rectanguloSubrayado());
            });
        latido->setPasosEscritura(kPasosPulso);
        animacion::Animador::anadir(boton_, QString::fromLatin1(kClaveSubrayado), latido);
    }
    boton_->update();
}

void RotuloNota::recolocar() {
    colocar();
    boton_->update();
}

void RotuloNota::colocar() {
    const double W = boton_->width(), H = boton_->height();
    // A name is one line: one too wide for the button (ファ♯, Sol♯ on a phone) takes a smaller size
    // rather than a second line the button cannot hold. Measured as the line is laid out, with the
    // faces that draw its signs.
    const auto medir = [&](const QFont& f) {
        return texto_.isEmpty()
                   ? QSizeF(0, 0)
                   : QFontMetricsF(f).boundingRect(QRectF(0, 0, W, H), Qt::TextSingleLine, texto_).size();
    };
    QFont f = ui::Fuentes::fuente(fuente_, tamano_);
    QSizeF t = medir(f);
    const double ancho = W - 2 * kMargenTexto;
    for (double s = tamano_; ancho > 0 && t.width() > ancho && s > kTamanoMinimo;) {
        s = std::max(kTamanoMinimo, std::min(s - 0.5, std::floor(2 * s * ancho / t.width()) / 2));
        f = ui::Fuentes::fuente(fuente_, s);
        t = medir(f);
    }
    fuenteTexto_ = f;
    marco_ = QRectF(std::floor((W - t.width()) / 2), std::floor((H - t.height()) / 2), t.width(), t.height());
    textoColocado_ = QStaticText(texto_);
    textoColocado_.setTextFormat(Qt::PlainText);
    QTextOption opcion(Qt::AlignLeft);
    opcion.setWrapMode(QTextOption::NoWrap);
    textoColocado_.setTextOption(opcion);
    textoColocado_.prepare(QTransform(), f);
    if (subrayado_) {
        const double y = std::ceil(H / 2 + t.height() / 2);
        linea_ = QLineF(std::floor(W / 2 - t.width() / 2), y, std::ceil(W / 2 + t.width() / 2), y);
    }
}

// The pixels each animation changes, with a point around them for antialiasing.
QRect RotuloNota::rectanguloTexto() const {
    return marco_.toAlignedRect().adjusted(-1, -1, 1, 1);
}

QRect RotuloNota::rectanguloSubrayado() const {
    return subrayado_ ? QRectF(linea_.p1(), linea_.p2()).normalized().toAlignedRect().adjusted(-1, -1, 1, 1)
                      : QRect();
}

animacion::AnimacionBasica* RotuloNota::animacionColor() const {
    return qobject_cast<animacion::AnimacionBasica*>(
        animacion::Animador::buscar(boton_, QString::fromLatin1(kClaveColor)));
}

animacion::AnimacionBasica* RotuloNota::animacionSubrayado() const {
    return qobject_cast<animacion::AnimacionBasica*>(
        animacion::Animador::buscar(boton_, QString::fromLatin1(kClaveSubrayado)));
}

void RotuloNota::pintar(QPainter& p, const QRect& zona) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!texto_.isEmpty() && zona.intersects(rectanguloTexto())) {
        p.setFont(fuenteTexto_);
        p.setPen(colorPresentado_);
        p.drawStaticText(marco_.topLeft(), textoColocado_);
    }
    if (subrayado_ && zona.intersects(rectanguloSubrayado())) {
        QPen pluma(colorSubrayado_, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
        pluma.setDashPattern({1, 1});
        p.setPen(pluma);
        p.drawLine(linea_);
    }
    p.restore();
}

}  // namespace vistas
