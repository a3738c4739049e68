/*
 * Builds and paints the note layers that the chord and scale staffs have in common. A subclass has
 * Notas spell its texts, keeps the returned steps in pasos_, and has the pictures drawn at its
 * layout factor. Then anadirNotas pairs the i-th step with the i-th pitch class and appends the
 * pieces to capas_. Painting only replays that list, so whatever should be visible must be laid
 * out beforehand.
 */
#include "vistas/notacion/PentagramaBase.h"

#include <QPainter>

#include "plataforma/ui/Dispositivo.h"
#include "vistas/notacion/EstiloPentagrama.h"
#include "vistas/notacion/ImagenesPentagrama.h"
#include "vistas/notacion/ReglasPentagrama.h"

namespace vistas {

using namespace estiloPentagrama;

PentagramaBase::PentagramaBase(QWidget* padre) : QAbstractButton(padre) {}

const PentagramaBase::Fijas& PentagramaBase::Fijas::para(double factor) {
    const double e = ui::Dispositivo::actual().escala;
    // The initial -1 values match no positive factor or scale, so the first call draws the
    // pictures.
    if (k != factor || escala != e) {
        k = factor;
        escala = e;
        clave = ImagenesPentagrama::clave(factor);
        cabeza = ImagenesPentagrama::cabeza(factor);
        lineaCorta = ImagenesPentagrama::lineaCorta(factor);
    }
    return *this;
}

std::vector<int> PentagramaBase::Notas::deletrear(const modelo::TextosNotas& nombresNotas,
                                                  const modelo::TextosNotas& signos,
                                                  const modelo::TextosNotas& signosPentagrama,
                                                  const modelo::TextosNotas& simbolos,
                                                  const std::array<int, 12>& enOrden,
                                                  const std::array<int, 12>& letras) {
    for (std::size_t i = 0; i < 12; ++i) {
        textosNombres[i] = QString::fromStdString(nombresNotas[i] + signos[i]);
        textosAlteraciones[i] = QString::fromStdString(signosPentagrama[i]);
        textosIntervalos[i] = QString::fromStdString(simbolos[i]);
    }
    orden = enOrden;
    // Only reads numeroNotas, so the caller must set it first; with 0 notes the result is empty.
    return ReglasPentagrama::pasos(orden, letras, numeroNotas);
}

void PentagramaBase::Notas::dibujar(double k) {
    // Draws all twelve entries, used by the type or not, so the texts must be final by now.
    for (std::size_t i = 0; i < 12; ++i) {
        nombres[i] =
            ImagenesPentagrama::texto(kAnchoNombre, kAltoNombre, QRectF(1, 1, kAnchoNombre, kAltoNombre),
                                      textosNombres[i], kFuente, kTamanoNombre, Qt::AlignHCenter, k);
        alteraciones[i] = ImagenesPentagrama::texto(kAnchoAlteracion, kAltoAlteracion,
                                                    QRectF(1, 1, kAnchoAlteracion, kAltoAlteracion),
                                                    textosAlteraciones[i], kFuente, kTamanoAlteracion,
                                                    Qt::AlignRight, k, ui::Fuentes::Signos::Pentagrama);
        intervalos[i] = ImagenesPentagrama::texto(
            kAnchoIntervalo, kAltoIntervalo, QRectF(1, 1, kAnchoIntervalo, kAltoIntervalo),
            textosIntervalos[i], kFuente, kTamanoIntervalo, Qt::AlignHCenter, k);
    }
}

void PentagramaBase::anadirNotas(const Notas& notas, const Fijas& f, double base, double k,
                                 const std::function<Lugar(int i, double y)>& lugar) {
    for (int i = 0; i < notas.numeroNotas && i < static_cast<int>(pasos_.size()); ++i) {
        const int p = notas.orden[static_cast<std::size_t>(i)];
        // A skipped entry leaves its column empty rather than closing the gap, because lugar
        // receives i and not a count of heads drawn.
        if (p < 0 || p > 11)
            continue;
        const auto u = static_cast<std::size_t>(p);
        const int t = pasos_[static_cast<std::size_t>(i)];
        const int v = modelo::NotaNatural::intervalo(p, notas.tonica);
        // Screen y grows downwards, so higher steps are subtracted: step 0 lies at base, step 4
        // four half spaces above it.
        const Lugar l = lugar(i, base - kMedioPaso * t * k);
        // The last argument differs by layer: position in the type for heads, pitch class for
        // names and accidentals, interval for symbols, staff step for ledger lines.
        capas_.anadir(QStringLiteral("cabeza"), f.cabeza, l.cabeza, i);
        capas_.anadir(QStringLiteral("nombre"), notas.nombres[u], l.nombre, p).texto = notas.textosNombres[u];
        capas_.anadir(QStringLiteral("alteracion"), notas.alteraciones[u], l.alteracion, p).texto =
            notas.textosAlteraciones[u];
        capas_
            .anadir(QStringLiteral("intervalo"), notas.intervalos[static_cast<std::size_t>(v)], l.intervalo,
                    v)
            .texto = notas.textosIntervalos[static_cast<std::size_t>(v)];
        for (int j : ReglasPentagrama::lineasAdicionales(t))
            capas_.anadir(QStringLiteral("lineaCorta"), f.lineaCorta,
                          QPointF(l.cabeza.x(), base + kMedioPaso * k - kMedioPaso * j * k), j);
    }
    update();
}

// Layer positions are computed from the widget's size, so they go stale on a resize.
void PentagramaBase::resizeEvent(QResizeEvent* e) {
    QAbstractButton::resizeEvent(e);
    dibujarDiagrama();
}

void PentagramaBase::paintEvent(QPaintEvent*) {
    QPainter p(this);
    capas_.pintar(p);
}

}  // namespace vistas
