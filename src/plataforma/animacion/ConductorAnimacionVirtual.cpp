/*
 * Puts a hand-moved clock in place of Qt's own. The counter shared with AnimacionPropiedad makes
 * running animations choose a frame clock over a pause for as long as a driver exists.
 */
#include "plataforma/animacion/ConductorAnimacionVirtual.h"

#include <algorithm>

#include "plataforma/animacion/AnimacionPropiedad.h"

namespace animacion {

ConductorAnimacionVirtual::ConductorAnimacionVirtual(QObject* padre) : QAnimationDriver(padre) {
    install();
    // Counted before the clocks are chosen again, since elegirReloj reads the count.
    ++AnimacionPropiedad::relojesVirtuales();
    recolocarRelojes();
}

ConductorAnimacionVirtual::~ConductorAnimacionVirtual() {
    --AnimacionPropiedad::relojesVirtuales();
    uninstall();
    recolocarRelojes();
}

void ConductorAnimacionVirtual::recolocarRelojes() {
    for (const QPointer<AnimacionPropiedad>& a : AnimacionPropiedad::enMarcha())
        if (a)
            a->elegirReloj();
}

// The last step is cut to fit: 10 ms in steps of 4 gives 4, 4 and 2. A step of 0 would never
// finish, so it becomes 1.
void ConductorAnimacionVirtual::avanzar(int ms, int pasoMs) {
    if (pasoMs <= 0)
        pasoMs = 1;
    for (int hecho = 0; hecho < ms;) {
        const int paso = std::min(pasoMs, ms - hecho);
        ahora_ += paso;
        hecho += paso;
        // A snapshot: a step may start, stop or delete animations (a decay handing over to a spring).
        for (const QPointer<AnimacionPropiedad>& a : AnimacionPropiedad::enMarcha())
            if (a && a->state() == QAbstractAnimation::Running)
                a->setCurrentTime(a->currentTime() + paso);
    }
}

}  // namespace animacion
