/*
 * Shows a state by animating the colour and opacity of a text. cambiarEstado copies the text to be
 * drawn, has colocarTexto fit it, then replaces the running animations; their callbacks write the
 * colour and pulse that painting reads. A new text waits for the next cambiarEstado, while a new
 * size or alignment is also picked up by a resize.
 */
#include "vistas/botones/BotonTextoConmutable.h"

#include <QFontMetricsF>
#include <QPainter>

#include "plataforma/animacion/AnimacionBasica.h"
#include "plataforma/animacion/Animador.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/botones/EstiloBotones.h"

namespace vistas {

using namespace estiloBotones;
using animacion::AnimacionBasica;
using animacion::Animador;

BotonTextoConmutable::BotonTextoConmutable(QColor encendido, QColor apagado, bool pulsa, QWidget* padre)
    : BotonConPanDelegate(padre),
      encendido_(encendido),
      apagado_(apagado),
      pulsa_(pulsa),
      colorTexto_(apagado) {
    setOpacidad(kOpacidadApagado);
}

void BotonTextoConmutable::cambiarEstado(bool encendido) {
    estado_ = encendido;
    textoDibujado_ = texto_;
    setAccessibleName(texto_);
    colocarTexto();

    // Earlier animations go first, or an old fade or pulse would keep writing over the new state.
    for (const QString& clave : Animador::claves(this))
        Animador::quitar(this, clave);
    // A pulse stopped midway leaves its last value behind: at 0.8, the off opacity of 0.6 would
    // show as 0.48.
    pulso_ = 1;
    setOpacidad(encendido ? kOpacidadEncendido : kOpacidadApagado);

    // The fade starts from the opposite state's colour, so repeating the same state plays it
    // again.
    const QColor desde = encendido ? apagado_ : encendido_;
    const QColor hasta = encendido ? encendido_ : apagado_;
    colorTexto_ = desde;
    Animador::anadir(
        this, kClaveColor,
        AnimacionBasica::colores(this, desde, hasta, {kDuracionColorMs, AnimacionBasica::Curva::Lineal},
                                 [this](QColor c) {
                                     colorTexto_ = c;
                                     update();
                                 }));
    if (pulsa_ && encendido) {
        auto* pulso = AnimacionBasica::numeros(
            this, 1.0, kOpacidadPulso, {kDuracionPulsoMs, AnimacionBasica::Curva::EntradaSalida, true, true},
            [this](double o) {
                pulso_ = o;
                update();
            });
        pulso->setPasosEscritura(kPasosPulso);
        Animador::anadir(this, kClavePulso, pulso);
    }
    update();
}

void BotonTextoConmutable::colocarTexto() {
    // Each fit restarts from the requested size, so a button that widens gets its larger text
    // back.
    sizeDibujado_ = sizeTexto_;
    if (textoDibujado_.isEmpty()) {
        marcoTexto_ =
            QRectF(origenTextoConmutador(size(), {}, alineacionDesdeTexto(alineacionTexto_)), QSizeF());
        return;
    }
    auto medir = [this](double tamano) {
        const QFont f = ui::Fuentes::fuente(QLatin1String(kFuenteConmutador), tamano);
        // The box is far larger than a title, so the result is the text's own size, not the
        // button's.
        return QFontMetricsF(f).boundingRect(QRectF(0, 0, 1e4, 1e4), Qt::AlignLeft, textoDibujado_).size();
    };
    QSizeF medido = medir(sizeDibujado_);
    // A title that wrapped would lose its last word below the button: it shrinks instead.
    while (medido.width() > width() && sizeDibujado_ > sizeTexto_ * kEncogimientoMinimoConmutador) {
        // The floor is tested before the step, so the final size can end just under half a point
        // below it.
        sizeDibujado_ -= 0.5;
        medido = medir(sizeDibujado_);
    }
    marcoTexto_ =
        QRectF(origenTextoConmutador(size(), medido, alineacionDesdeTexto(alineacionTexto_)), medido);
}

void BotonTextoConmutable::resizeEvent(QResizeEvent* e) {
    BotonConPanDelegate::resizeEvent(e);
    colocarTexto();
}

void BotonTextoConmutable::pintarContenido(QPainter& p) const {
    if (textoDibujado_.isEmpty())
        return;
    // Must be the font and size colocarTexto measured with, or the text would not match its frame.
    p.setFont(ui::Fuentes::fuente(QLatin1String(kFuenteConmutador), sizeDibujado_));
    p.setPen(colorTexto_);
    p.drawText(marcoTexto_, Qt::AlignLeft | Qt::AlignTop, textoDibujado_);
}

}  // namespace vistas
