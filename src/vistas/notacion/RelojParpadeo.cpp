/*
 * Runs an endless two-phase clock: valorEn gives 0 in the first half of each cycle and 1 in the
 * second, and cambiarFase calls back only when the phase differs from the last one.
 */
#include "vistas/notacion/RelojParpadeo.h"

#include <algorithm>
#include <cmath>

namespace vistas {

RelojParpadeo::RelojParpadeo(int cicloMs, std::function<void()> alCambiarFase, QObject* padre)
    : animacion::AnimacionPropiedad(
          padre,
          {QStringLiteral("fase"), nullptr,
           [this](QObject*, QPointF v) { cambiarFase(static_cast<int>(v.x())); }, 0.5},
          padre),
      ciclo_(cicloMs > 1 ? cicloMs : 2),
      alCambiar_(std::move(alCambiarFase)) {
    setLoopCount(-1);
    setIntervaloEscritura(ciclo_ / 2);
}

QPointF RelojParpadeo::valorEn(double ms) const {
    // With an 800 ms cycle, 1300 ms wraps to 500 and gives phase 1; negative times count as 0.
    const double t = std::fmod(std::max(0.0, ms), ciclo_);
    return {t < ciclo_ / 2.0 ? 0.0 : 1.0, 0};
}

void RelojParpadeo::cambiarFase(int f) {
    if (f == fase_)
        return;
    fase_ = f;
    if (alCambiar_)
        alCambiar_();
}

}  // namespace vistas
