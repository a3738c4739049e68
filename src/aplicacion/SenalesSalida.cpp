/*
 * Carries a signal out of its handler and into the Qt event loop, where ordinary code may run. The
 * socket pair and the previous handlers are globals because a signal handler is given no object to
 * work on.
 */
#include "aplicacion/SenalesSalida.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace aplicacion {

namespace {

int tuberia[2] = {-1, -1};
struct sigaction previaTerm {};
struct sigaction previaInt {};

extern "C" void alRecibirSenal(int) {
    // Only async-signal-safe calls here: one byte into the pipe, errno left as it was.
    const int guardado = errno;
    const char byte = 1;
    [[maybe_unused]] const auto escrito = ::write(tuberia[1], &byte, 1);
    errno = guardado;
}

}  // namespace

SenalesSalida::SenalesSalida(std::function<void()> alSalir, QObject* padre)
    : QObject(padre), alSalir_(std::move(alSalir)) {
    if (!alSalir_)
        alSalir_ = [] { QCoreApplication::exit(0); };
    // A pair already in use, or a failed socketpair, leaves notificador_ null: instalada() is then
    // false and the destructor touches none of the globals.
    if (tuberia[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tuberia) != 0)
        return;
    // A full pipe must never block the handler: one pending byte is enough to quit.
    ::fcntl(tuberia[1], F_SETFL, ::fcntl(tuberia[1], F_GETFL) | O_NONBLOCK);
    ::fcntl(tuberia[0], F_SETFL, ::fcntl(tuberia[0], F_GETFL) | O_NONBLOCK);
    notificador_ = new QSocketNotifier(tuberia[0], QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, [this] { leer(); });
    struct sigaction accion {};
    accion.sa_handler = alRecibirSenal;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &accion, &previaTerm);
    ::sigaction(SIGINT, &accion, &previaInt);
}

SenalesSalida::~SenalesSalida() {
    if (!notificador_)
        return;
    ::sigaction(SIGTERM, &previaTerm, nullptr);
    ::sigaction(SIGINT, &previaInt, nullptr);
    // The old handlers are back by now, so no signal writes to a closed descriptor, and the
    // notifier goes before the descriptor it watches.
    delete notificador_;
    ::close(tuberia[0]);
    ::close(tuberia[1]);
    tuberia[0] = tuberia[1] = -1;
}

void SenalesSalida::leer() {
    char bytes[16];
    bool recibida = false;
    // Empties the non-blocking socket, so several signals waiting together cause one quit.
    while (::read(tuberia[0], bytes, sizeof bytes) > 0)
        recibida = true;
    if (recibida) {
        // Set before the callback, which may already ask pedida().
        pedida_ = true;
        alSalir_();
    }
}

}  // namespace aplicacion
