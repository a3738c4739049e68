#include "aplicacion/InstanciaUnica.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

#include <unistd.h>

namespace aplicacion {

namespace {

constexpr char kPeticion[] = "activar\n";

QString carpetaPredeterminada() {
    // The runtime folder is the user's own; without one, a folder named after the user in the
    // temporary folder keeps two users' instances apart.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
    return QDir::tempPath() + QStringLiteral("/DudavuQuillfret-") + QString::number(getuid());
}

}  // namespace

InstanciaUnica::InstanciaUnica(QString carpeta, QObject* padre)
    : QObject(padre), carpeta_(carpeta.isEmpty() ? carpetaPredeterminada() : std::move(carpeta)) {
    QDir().mkpath(carpeta_);
    bloqueo_ = std::make_unique<QLockFile>(rutaBloqueo());
    // Held for the whole run, so only a lock whose process is gone is stale, however old it is.
    bloqueo_->setStaleLockTime(0);
    // Only a lock a live process holds keeps this start out: a folder where no lock can be made
    // must not stop the application from running at all.
    principal_ = bloqueo_->tryLock(0) || bloqueo_->error() != QLockFile::LockFailedError;
    if (!principal_ || !bloqueo_->isLocked())
        return;
    // Holding the lock, any socket at the path is a crashed run's: it is replaced.
    QLocalServer::removeServer(rutaSocket());
    servidor_ = new QLocalServer(this);
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(servidor_, &QLocalServer::newConnection, this, &InstanciaUnica::atender);
    servidor_->listen(rutaSocket());  // unreachable if this fails, but still the only instance
}

InstanciaUnica::~InstanciaUnica() {
    if (servidor_)
        servidor_->close();
}

QString InstanciaUnica::rutaBloqueo() const {
    return carpeta_ + QStringLiteral("/DudavuQuillfret.lock");
}

QString InstanciaUnica::rutaSocket() const {
    return carpeta_ + QStringLiteral("/DudavuQuillfret.socket");
}

bool InstanciaUnica::avisarPrincipal(int esperaMs) const {
    // The running one takes the lock before it listens: retry until it does or the time is up.
    const QDeadlineTimer plazo(esperaMs);
    QLocalSocket socket;
    do {
        socket.connectToServer(rutaSocket());
        if (socket.waitForConnected(static_cast<int>(std::min<qint64>(100, plazo.remainingTime())))) {
            socket.write(kPeticion);
            const bool escrito = socket.waitForBytesWritten(static_cast<int>(plazo.remainingTime()));
            socket.disconnectFromServer();
            return escrito;
        }
        socket.abort();
        if (!plazo.hasExpired())
            QThread::msleep(50);  // this start is about to exit; nothing else waits on it
    } while (!plazo.hasExpired());
    return false;
}

void InstanciaUnica::atender() {
    while (QLocalSocket* socket = servidor_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Only the one request is understood; anything longer is not from this application.
            if (socket->bytesAvailable() > 64) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kPeticion)
                emit activacionPedida();
            socket->disconnectFromServer();
        });
    }
}

}  // namespace aplicacion
