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
                               false,
                               {},
                               {}};
        capo_ = CapaTexto{{}, ligera, Qt::white, kOpacidadCapo, {}, false, {}, {}};
        zurdo_ = CapaTexto{{}, ligera, Qt::white, kOpacidadCapo, {}, true, {}, {}};
    }
}

namespace {

// The ink of a text drawn from the origin, by the faces that draw each of its characters (Inter,
// DejaVu Sans's signs, Noto Sans CJK), which differ in height: a line box would not tell.
QRectF tinta(const QFont& fuente, const QString& texto) {
    return texto.isEmpty() ? QRectF() : QFontMetricsF(fuente).tightBoundingRect(texto);
}

// A text whose ink is no wider than `ancho`: the text itself, or its start with an ellipsis.
QString elidirATinta(const QFont& fuente, const QString& texto, double ancho) {
    const QFontMetricsF fm(fuente);
    QString r = texto;
    for (double a = ancho; a > 0 && tinta(fuente, r).width() > ancho; a -= 1)
        r = fm.elidedText(texto, Qt::ElideRight, a);
    return tinta(fuente, r).width() > ancho ? QString() : r;
}

QFont fuenteDe(const char* nombre, int tamano) {
    return ui::Fuentes::fuente(QLatin1String(nombre), tamano);
}

}  // namespace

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
    // The width the tuning asks for is its ink at the full size; the button may be given less.
    if (texto != textoMedido_) {
        textoMedido_ = texto;
        anchoMedido_ = tinta(fuenteDe(kFuenteAfinacion, static_cast<int>(kTamanoAfinacion)), texto).width();
    }
    if (afinacion_) {
        afinacion_->texto = texto;
        if (disponer())
            update();
    }
    return anchoMedido_;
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
        disponer();
    else
        engranaje_ = disposicion::engranajeAlCrear(size(), false);
}

void BotonConfiguracionView::actualizarCapoCapa(int trasteCapo) {
    if (!capo_)
        return;
    capo_->texto = textoCapo(trasteCapo);
    if (disponer())
        update();
}

void BotonConfiguracionView::actualizarModoZurdoCapa(bool zurdo) {
    if (!zurdo_)
        return;
    zurdo_->texto = idiomas::localizado(QStringLiteral("Modo Zurdo"));
    zurdo_->oculta = !zurdo;
    if (disponer())
        update();
}

bool BotonConfiguracionView::disponer() {
    Dispuesto ahora{afinacion_->texto, capo_->texto, zurdo_->texto, zurdo_->oculta, size()};
    if (dispuesto_ == ahora)
        return false;
    dispuesto_ = std::move(ahora);
    ++vecesDispuesto_;
    const double m = margenVertical_, ancho = width(), alto = height();
    // Each size is tried from the full one down: first the tuning, whose line has the gear above it,
    // then the top line, until the lines keep apart and each fits the width.
    int tamAfinacion = static_cast<int>(kTamanoAfinacion), tamArriba = static_cast<int>(kTamanoCapo);
    QFont fa, fc;
    QRectF ta, tc, tz;
    QRectF gear;
    bool cabe = false;
    for (;;) {
        fa = fuenteDe(kFuenteAfinacion, tamAfinacion);
        fc = fuenteDe(kFuenteCapo, tamArriba);
        ta = tinta(fa, afinacion_->texto);
        tc = tinta(fc, capo_->texto);
        tz = tinta(fc, zurdo_->texto);
        const QRectF finAfinacion(0, 0, std::min(ta.width(), ancho), 0);
        gear = disposicion::engranaje(finAfinacion, m);
        gear.moveLeft(std::clamp(gear.x(), 0.0, std::max(0.0, ancho - kLadoEngranaje)));
        // The top line's texts share one baseline, so its ink spans the highest and lowest of them.
        double sube = 0, baja = 0;
        for (const QRectF& t : {tc, tz})
            if (!t.isEmpty()) {
                sube = std::max(sube, -t.top());
                baja = std::max(baja, t.bottom());
            }
        const double sueloArriba = std::max(m + sube + baja, gear.bottom());
        const double techoAfinacion = alto - m - ta.height();
        const bool separadas = ta.isEmpty() || techoAfinacion - sueloArriba >= kSeparacionLineas;
        const bool afinacionCabe = ta.width() <= ancho;
        const double usadoArriba =
            tc.width() + kSeparacionLineas + (zurdo_->oculta ? 0 : tz.width() + kSeparacionLineas);
        const bool arribaCabe = usadoArriba <= gear.x();
        cabe = separadas && afinacionCabe && arribaCabe;
        if (cabe)
            break;
        const bool arribaManda = m + sube + baja > gear.bottom();
        if ((!afinacionCabe || (!separadas && !arribaManda)) && tamAfinacion > kTamanoMinimoAfinacion)
            --tamAfinacion;
        else if ((!arribaCabe || !separadas) && tamArriba > kTamanoMinimoCapo)
            --tamArriba;
        else if (!separadas && tamAfinacion > kTamanoMinimoAfinacion)
            --tamAfinacion;
        else
            break;
    }
    afinacion_->fuente = fa;
    capo_->fuente = fc;
    zurdo_->fuente = fc;
    // At the smallest sizes what still runs past its room is elided.
    afinacion_->visible = elidirATinta(fa, afinacion_->texto, ancho);
    capo_->visible = elidirATinta(fc, capo_->texto, std::max(0.0, gear.x() - kSeparacionLineas));
    ta = tinta(fa, afinacion_->visible);
    tc = tinta(fc, capo_->visible);
    const double derechaCapo = tc.width();
    zurdo_->visible =
        elidirATinta(fc, zurdo_->texto, std::max(0.0, gear.x() - derechaCapo - 2 * kSeparacionLineas));
    tz = tinta(fc, zurdo_->visible);

    afinacion_->marco = disposicion::afinacion(size(), ta.size(), m);
    afinacion_->lineaBase = afinacion_->marco.topLeft() - ta.topLeft();
    engranaje_ = gear;
    const double sube = std::max(tc.isEmpty() ? 0.0 : -tc.top(), tz.isEmpty() ? 0.0 : -tz.top());
    capo_->marco = disposicion::capo(afinacion_->marco, tc.size(), m);
    capo_->marco.moveTop(m + sube + tc.top());
    capo_->lineaBase = QPointF(capo_->marco.x() - tc.x(), m + sube);
    QRectF z = disposicion::zurdo(capo_->marco, gear, tz.size(), m);
    // Centred in the gap, but never over the capo's ink or past the gear.
    z.moveLeft(std::clamp(
        z.x(), capo_->marco.right() + kSeparacionLineas,
        std::max(capo_->marco.right() + kSeparacionLineas, gear.x() - kSeparacionLineas - z.width())));
    z.moveTop(m + sube + tz.top());
    zurdo_->marco = z;
    zurdo_->lineaBase = QPointF(z.x() - tz.x(), m + sube);
    return true;
}

void BotonConfiguracionView::resizeEvent(QResizeEvent* e) {
    BotonConPanDelegate::resizeEvent(e);
    // The screens measure the tuning text before they give the button its frame, since its width
    // comes from that text; the texts are fitted again to the frame it gets.
    if (afinacion_)
        disponer();
    else if (engranajeColocado_)
        colocarEngranaje();
}

void BotonConfiguracionView::pintarContenido(QPainter& p) const {
    const double base = p.opacity();
    for (const auto* capa : {&afinacion_, &capo_, &zurdo_}) {
        if (!*capa || (*capa)->oculta || (*capa)->visible.isEmpty())
            continue;
        p.setOpacity(base * (*capa)->opacidad);
        p.setFont((*capa)->fuente);
        p.setPen((*capa)->color);
        p.drawText((*capa)->lineaBase, (*capa)->visible);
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
