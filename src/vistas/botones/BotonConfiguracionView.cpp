#include "vistas/botones/BotonConfiguracionView.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include "modelo/Afinaciones.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/botones/DisposicionBotonConfiguracion.h"
#include "vistas/botones/EstiloBotones.h"
#include "vistas/botones/internal/IconoTintado.h"
#include "vistas/internal/CacheImagenes.h"

namespace vistas {

using namespace estiloBotones;
namespace disposicion = disposicionBotonConfiguracion;

namespace {

internal::CacheImagenes& cache() {
    static internal::CacheImagenes c(16);
    return c;
}

}  // namespace

BotonConfiguracionView::BotonConfiguracionView(QWidget* padre)
    : BotonConPanDelegate(padre),
      tableta_(ui::Dispositivo::actual().esTableta()),
      margenVertical_(tableta_ ? kMargenVerticalTableta : 0) {
    if (tableta_) {
        const QFont ligera = ui::Fuentes::fuente(QLatin1String(kFuenteCapo), kTamanoCapo);
        afinacion_ = CapaTexto{{},
                               ui::Fuentes::fuente(QLatin1String(kFuenteAfinacion), kTamanoAfinacion),
                               kColorAfinacion,
                               kOpacidadAfinacion,
                               {},
                               false};
        capo_ = CapaTexto{{}, ligera, Qt::white, kOpacidadCapo, {}, false};
        zurdo_ = CapaTexto{{}, ligera, Qt::white, kOpacidadCapo, {}, true};
    }
}

QSizeF BotonConfiguracionView::medir(const QString& texto, const QFont& fuente, QSizeF dentro) {
    if (texto.isEmpty())
        return {};
    return QFontMetricsF(fuente).boundingRect(QRectF(QPointF(0, 0), dentro), Qt::TextWordWrap, texto).size();
}

QString BotonConfiguracionView::textoCapo(int trasteCapo) {
    if (trasteCapo < 1)
        return idiomas::localizado(QStringLiteral("Sin Capo"));
    return idiomas::localizado(QStringLiteral("Capo")) + QLatin1Char(' ') + QString::number(trasteCapo);
}

double BotonConfiguracionView::actualizarNotasAfinacionCapa(const modelo::Afinaciones* afinacion,
                                                            const modelo::ListaNombresNotas& notas) {
    const QString nombres =
        afinacion ? QString::fromStdString(afinacion->obtenerNombresNotas(notas)) : QString();
    const QString texto =
        tableta_ ? idiomas::localizado(QStringLiteral("Afinacion")) + QStringLiteral(" :: ") + nombres
                 : nombres;
    const QFont fuente = afinacion_ ? afinacion_->fuente
                                    : ui::Fuentes::fuente(QLatin1String(kFuenteAfinacion), kTamanoAfinacion);
    const QSizeF medido = medir(texto, fuente, {kLadoMedicionAfinacion, kLadoMedicionAfinacion});
    if (afinacion_) {
        afinacion_->texto = texto;
        afinacion_->marco = disposicion::afinacion(size(), medido, margenVertical_);
        update();
    }
    return medido.width();
}

QRectF BotonConfiguracionView::configCapa() const {
    return engranajeColocado_ ? engranaje_ : disposicion::engranajeAlCrear(size(), tableta_);
}

void BotonConfiguracionView::actualizarConfigCapa() {
    engranajeColocado_ = true;
    colocarEngranaje();
    update();
}

void BotonConfiguracionView::colocarEngranaje() {
    if (afinacion_)
        engranaje_ = disposicion::engranaje(afinacion_->marco, margenVertical_);
    else
        engranaje_ = disposicion::engranajeAlCrear(size(), false);
}

void BotonConfiguracionView::actualizarCapoCapa(int trasteCapo) {
    if (!capo_)
        return;
    capo_->texto = textoCapo(trasteCapo);
    colocarCapo();
    update();
}

void BotonConfiguracionView::colocarCapo() {
    const QRectF afin = afinacion_ ? afinacion_->marco : QRectF();
    capo_->marco = disposicion::capo(afin, medir(capo_->texto, capo_->fuente, size()), margenVertical_);
}

void BotonConfiguracionView::actualizarModoZurdoCapa(bool zurdo) {
    if (!zurdo_)
        return;
    zurdo_->texto = idiomas::localizado(QStringLiteral("Modo Zurdo"));
    colocarZurdo();
    zurdo_->oculta = !zurdo;
    update();
}

void BotonConfiguracionView::colocarZurdo() {
    const QRectF capo = capo_ ? capo_->marco : QRectF();
    zurdo_->marco =
        disposicion::zurdo(capo, configCapa(), medir(zurdo_->texto, zurdo_->fuente, size()), margenVertical_);
}

void BotonConfiguracionView::resizeEvent(QResizeEvent* e) {
    BotonConPanDelegate::resizeEvent(e);
    // The screens measure the tuning text before they give the button its frame, since its width
    // comes from that text; texts laid out for the bounds the button had then move with the bounds
    // it gets, or the tuning would stay high, under the capo and the gear.
    if (afinacion_ && !afinacion_->texto.isEmpty())
        afinacion_->marco = disposicion::afinacion(size(), afinacion_->marco.size(), margenVertical_);
    if (engranajeColocado_)
        colocarEngranaje();
    if (capo_ && !capo_->texto.isEmpty())
        colocarCapo();
    if (zurdo_ && !zurdo_->texto.isEmpty())
        colocarZurdo();
}

void BotonConfiguracionView::pintarContenido(QPainter& p) const {
    const double base = p.opacity();
    for (const auto* capa : {&afinacion_, &capo_, &zurdo_}) {
        if (!*capa || (*capa)->oculta || (*capa)->texto.isEmpty())
            continue;
        p.setOpacity(base * (*capa)->opacidad);
        p.setFont((*capa)->fuente);
        p.setPen((*capa)->color);
        p.drawText((*capa)->marco, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::AlignAbsolute,
                   (*capa)->texto);
    }
    // The gear stays inside the button even before the tuning text has placed it.
    QRectF gear = configCapa();
    gear.moveLeft(std::clamp(gear.x(), 0.0, std::max(0.0, width() - gear.width())));
    gear.moveTop(std::clamp(gear.y(), 0.0, std::max(0.0, height() - gear.height())));
    p.setOpacity(base * kOpacidadEngranaje);
    internal::dibujarIconoTintado(p, cache(), QStringLiteral("config"), gear, Qt::white);
    p.setOpacity(base);
}

}  // namespace vistas
