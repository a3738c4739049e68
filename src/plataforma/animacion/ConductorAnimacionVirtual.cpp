#include "ConductorAnimacionVirtual.h"

#include <QCoreApplication>
#include <QEvent>

namespace animacion {

ConductorAnimacionVirtual::ConductorAnimacionVirtual(QObject* padre) : QAnimationDriver(padre) {
    install();
}

ConductorAnimacionVirtual::~ConductorAnimacionVirtual() {
    uninstall();
}

void ConductorAnimacionVirtual::start() {
    QAnimationDriver::start();
}

void ConductorAnimacionVirtual::stop() {
    QAnimationDriver::stop();
}

void ConductorAnimacionVirtual::avanzar(int ms, int pasoMs) {
    if (pasoMs <= 0)
        pasoMs = 1;
    // Animations started since the last tick join the timer through a queued call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    for (int hecho = 0; hecho < ms;) {
        const int paso = std::min(pasoMs, ms - hecho);
        ahora_ += paso;
        hecho += paso;
        advance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
}

}  // namespace animacion
