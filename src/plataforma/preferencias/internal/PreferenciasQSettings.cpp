#include "plataforma/preferencias/internal/PreferenciasQSettings.h"

#include "plataforma/preferencias/internal/ValoresSerializados.h"
#include "plataforma/recursos/LecturaArchivo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

namespace preferencias {

namespace {

QString moverAparte(const QString& ruta) {
    QString destino = ruta + QStringLiteral(".corrupto-") +
                      QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmss"));
    for (int n = 2; QFileInfo(destino).exists() || QFileInfo(destino).isSymLink(); ++n)
        destino = ruta + QStringLiteral(".corrupto-") +
                  QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmss")) +
                  QLatin1Char('-') + QString::number(n);
    if (std::rename(QFile::encodeName(ruta).constData(), QFile::encodeName(destino).constData()) != 0)
        return {};
    return destino;
}

// Settings are a few short values; a file far larger was not written here, and reading it would
// hold the start (and its copy in memory) for seconds.
constexpr qint64 kTamanoMaximo = 1 << 20;

// Reading a FIFO blocks until someone writes to it and a device or folder is no settings file;
// a file holding a serialized value was not written by this application, and QSettings would
// rebuild that value from its binary stream as it reads the file; a file over the size cap is not
// ours either. Each is renamed aside before QSettings opens the path. A file the disk failed to
// read is none of these: nothing can be told of it from the bytes, and it stays where it is.
QString apartarSiNoEsNuestro(const QString& ruta, recursos::LecturaArchivo& lectura) {
    const QFileInfo info(ruta);
    if (!info.exists())
        return {};
    if (info.isFile() && info.size() <= kTamanoMaximo) {
        lectura = recursos::leerArchivo(QFile::encodeName(ruta).toStdString(), kTamanoMaximo + 1);
        if (!lectura.leido() || !contieneValorSerializado(QByteArray::fromStdString(lectura.bytes)))
            return {};
    }
    return moverAparte(ruta);
}

// QSettings takes a lock file beside the settings (".lock") on every write and reads it when
// another run seems to hold it: a FIFO there would block that read for ever. Anything there that
// is not a regular file is moved aside unopened; it holds no settings, so nothing is said.
void apartarBloqueoSiNoEsArchivo(const QString& ruta) {
    const QFileInfo bloqueo(ruta + QStringLiteral(".lock"));
    if ((bloqueo.exists() || bloqueo.isSymLink()) && !bloqueo.isFile())
        moverAparte(bloqueo.filePath());
}

// The string-table key of why an errno refused a write.
QString causaDeError(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("Causa sin espacio");
        case EFBIG:
            return QStringLiteral("Causa limite tamano");
        case EACCES:
        case EROFS:
        case ENOTDIR:
        case ENOENT:
        case EISDIR:
        case EPERM:
            return QStringLiteral("Causa solo lectura");
        default:
            return QStringLiteral("Causa error escritura");
    }
}

// Why the settings file cannot be written, as the string-table key of the cause; QSettings does
// not keep the disk's own answer. The file itself first: one marked unchangeable (immutable or
// append-only) refuses even its owner, in a folder that takes any other file. Then the folder: a
// file made there and grown by a block tells the disk's answer.
QString causaDeEscritura(const QString& archivo) {
    const QByteArray ruta = QFile::encodeName(archivo);
    if (const int fd = ::open(ruta.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK); fd >= 0) {
        ::close(fd);
    } else if (errno == EPERM) {
        return QStringLiteral("Causa archivo protegido");
    } else if (errno != ENOENT) {
        return causaDeError(errno);
    }
    QByteArray plantilla =
        QFile::encodeName(QFileInfo(archivo).absolutePath()) + "/.DudavuQuillfret-prueba-XXXXXX";
    int error = 0;
    const int fd = ::mkstemp(plantilla.data());
    if (fd < 0) {
        error = errno;
    } else {
        static const char bloque[4096] = {};
        if (::write(fd, bloque, sizeof bloque) < 0 || ::fsync(fd) != 0)
            error = errno;
        ::close(fd);
        ::unlink(plantilla.constData());
    }
    return causaDeError(error);
}

// Runs of this application that write one settings file take turns over the whole write (the
// merge, and the defaults put in only where still missing after it), so no run's change falls
// between another's look at the file and its write. A run that does not give the turn back within
// a few seconds is not waited for: QSettings' own lock still keeps each merge whole.
class TurnoEscritura {
  public:
    explicit TurnoEscritura(const QString& archivo)
        : fd_(::open(QFile::encodeName(QFileInfo(archivo).absolutePath()).constData(),
                     O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        for (int intento = 0; fd_ >= 0 && intento < 300; ++intento) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~TurnoEscritura() {
        if (fd_ >= 0)
            ::close(fd_);  // gives the turn back
    }
    TurnoEscritura(const TurnoEscritura&) = delete;
    TurnoEscritura& operator=(const TurnoEscritura&) = delete;

  private:
    int fd_;
};

}  // namespace

PreferenciasQSettings::PreferenciasQSettings()
    : PreferenciasQSettings(std::make_unique<CarpetaUsuario>(CarpetaUsuario::configuracion()), {}) {}

PreferenciasQSettings::PreferenciasQSettings(const QString& rutaArchivo)
    : PreferenciasQSettings(nullptr, rutaArchivo) {}

PreferenciasQSettings::PreferenciasQSettings(std::unique_ptr<CarpetaUsuario> carpeta,
                                             const QString& rutaArchivo)
    : carpeta_(std::move(carpeta)),
      ruta_(carpeta_ ? carpeta_->ruta() + QStringLiteral("/DudavuQuillfret.ini") : rutaArchivo) {
    apartarBloqueoSiNoEsArchivo(ruta_);
    recursos::LecturaArchivo lectura;
    apartado_ = apartarSiNoEsNuestro(ruta_, lectura);
    if (carpeta_)
        apartado_ = carpeta_->ubicacionDe(apartado_);
    if (lectura.errorDisco()) {
        // What QSettings read now would be what the disk gave, and its first write would put
        // only that back over the user's settings.
        noLeido_ = ubicacion();
        return;
    }
    ajustes_ = crearAjustes();
}

PreferenciasQSettings::~PreferenciasQSettings() {
    if (!pendientes_.isEmpty())
        escribirPendientes();
}

std::unique_ptr<QSettings> PreferenciasQSettings::crearAjustes() const {
    return std::make_unique<QSettings>(ruta_, QSettings::IniFormat);
}

QString PreferenciasQSettings::ubicacion() const {
    return carpeta_ ? carpeta_->ubicacionDe(ruta_) : ruta_;
}

bool PreferenciasQSettings::contiene(const QString& clave) const {
    return valor(clave).isValid();
}

QVariant PreferenciasQSettings::valor(const QString& clave) const {
    if (!ajustes_)
        return memoria_.value(clave);
    if (const auto p = pendientes_.constFind(clave); p != pendientes_.cend()) {
        if (!p->siFalta || !ajustes_->contains(clave))
            return p->valor;
    }
    return ajustes_->value(clave);
}

void PreferenciasQSettings::escribirValor(const QString& clave, const QVariant& valor) {
    if (!ajustes_)
        memoria_.insert(clave, valor);
    else
        pendientes_.insert(clave, {valor, false});
}

void PreferenciasQSettings::eliminarValor(const QString& clave) {
    if (!ajustes_)
        memoria_.remove(clave);
    else
        pendientes_.insert(clave, {QVariant(), false});
}

void PreferenciasQSettings::rellenarValor(const QString& clave, const QVariant& valor) {
    if (!ajustes_) {
        if (!memoria_.contains(clave))
            memoria_.insert(clave, valor);
    } else if (!pendientes_.contains(clave) || pendientes_[clave].siFalta) {
        pendientes_.insert(clave, {valor, true});
    }
}

bool PreferenciasQSettings::escribirPendientes() {
    // A file that could not be read is never written over; the user was told at start.
    if (!ajustes_)
        return true;
    TurnoEscritura turno(ruta_);
    // QSettings reads the file again as it merges, and would write back only what it got from a
    // disk that fails now: the file is read first through our own reader, and such a read stops
    // the write. The changes stay here for the next one.
    if (const QFileInfo info(ruta_); info.isFile()) {
        const auto lectura = recursos::leerArchivo(QFile::encodeName(ruta_).toStdString(), kTamanoMaximo + 1);
        if (lectura.errorDisco()) {
            causa_ = QStringLiteral("Causa error lectura");
            return false;
        }
    }
    // QSettings keeps the first error it met for good, so after one the status says nothing of
    // the next write: a fresh QSettings on the same file shares its pending changes (the file is
    // held once per process) and starts with a clean status.
    if (ajustes_->status() != QSettings::NoError)
        ajustes_ = crearAjustes();
    bool rellenos = false;
    for (auto it = pendientes_.cbegin(); it != pendientes_.cend(); ++it) {
        if (it->siFalta)
            rellenos = true;
        else if (it->valor.isValid())
            ajustes_->setValue(it.key(), it->valor);
        else
            ajustes_->remove(it.key());
    }
    if (!volcar())
        return false;
    // The merge has read what other runs stored: a default goes in only where none of them did.
    if (rellenos) {
        for (auto it = pendientes_.cbegin(); it != pendientes_.cend(); ++it)
            if (it->siFalta && !ajustes_->contains(it.key()))
                ajustes_->setValue(it.key(), it->valor);
        if (!volcar())
            return false;
    }
    pendientes_.clear();
    return true;
}

bool PreferenciasQSettings::volcar() {
    ajustes_->sync();
    // A line the reader could not parse is the file's, not a failed write.
    if (ajustes_->status() != QSettings::AccessError)
        return true;
    causa_ = causaDeEscritura(ruta_);
    return false;
}

QString PreferenciasQSettings::motivoFallo() const {
    return causa_;
}

}  // namespace preferencias
