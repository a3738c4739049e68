#include "aplicacion/InstanciaUnica.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace aplicacion {

namespace {

constexpr char kPeticion[] = "activar\n";

QString rutaApartada(const QString& ruta) {
    return ruta + QStringLiteral(".corrupto-") +
           QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzz"));
}

}  // namespace

bool InstanciaUnica::carpetaPropia(const QString& carpeta) {
    // As Qt checks the runtime folder: a folder (not a link to one) of this user that no one else
    // can write to. Anyone who could write there could hold a lock naming a live process, or a
    // socket, in this user's name.
    struct stat estado {};
    return !carpeta.isEmpty() && ::lstat(QFile::encodeName(carpeta).constData(), &estado) == 0 &&
           S_ISDIR(estado.st_mode) && estado.st_uid == ::geteuid() &&
           (estado.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString InstanciaUnica::carpetaPredeterminada() {
    QString carpeta;
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    } else {
        // No runtime folder: one of this application in the temporary folder, which every user
        // shares, made for this user alone when missing.
        carpeta = QDir::tempPath() + QStringLiteral("/DudavuQuillfret-") + QString::number(::geteuid());
        ::mkdir(QFile::encodeName(carpeta).constData(), 0700);
    }
    return carpetaPropia(carpeta) ? carpeta : QString();
}

InstanciaUnica::InstanciaUnica(QString carpeta, QObject* padre)
    : QObject(padre), carpeta_(carpeta.isEmpty() ? carpetaPredeterminada() : std::move(carpeta)) {
    if (carpeta_.isEmpty()) {
        // No folder that is this user's alone: run as if no lock could be made anywhere.
        principal_ = true;
        return;
    }
    QDir().mkpath(carpeta_);
    // QLockFile reads a lock it finds to see whether its process lives: a FIFO there would block
    // that read for ever. Whatever is not a regular file is moved aside unopened.
    const QFileInfo encontrado(rutaBloqueo());
    if ((encontrado.exists() || encontrado.isSymLink()) && !encontrado.isFile() &&
        std::rename(QFile::encodeName(rutaBloqueo()).constData(),
                    QFile::encodeName(rutaApartada(rutaBloqueo())).constData()) != 0) {
        principal_ = true;
        return;
    }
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
