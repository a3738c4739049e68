#include "plataforma/preferencias/internal/PreferenciasQSettings.h"

#include "plataforma/preferencias/internal/ValoresSerializados.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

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
// ours either. Each is renamed aside before QSettings opens the path.
QString apartarSiNoEsNuestro(const QString& ruta) {
    const QFileInfo info(ruta);
    if (!info.exists())
        return {};
    if (info.isFile() && info.size() <= kTamanoMaximo) {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::ReadOnly) || !contieneValorSerializado(archivo.read(kTamanoMaximo + 1)))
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

QString prepararRuta(const QString& ruta) {
    apartarBloqueoSiNoEsArchivo(ruta);
    return apartarSiNoEsNuestro(ruta);
}

// The user's configuration folder as the system names it, byte for byte: $XDG_CONFIG_HOME, else
// .config in the home folder.
QByteArray carpetaConfiguracion() {
    if (const QByteArray xdg = qgetenv("XDG_CONFIG_HOME"); !xdg.isEmpty())
        return xdg;
    QByteArray casa = qgetenv("HOME");
    if (casa.isEmpty())
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
            casa = pw->pw_dir;
    return casa + "/.config";
}

// mkdir -p on the bytes of a path; what already exists is fine.
void crearCarpetas(const QByteArray& carpeta) {
    for (qsizetype i = 1; i <= carpeta.size(); ++i)
        if (i == carpeta.size() || carpeta[i] == '/')
            ::mkdir(carpeta.left(i).constData(), 0700);
}

// Why nothing can be written in `carpeta`, as the string-table key of the cause: a file made there
// and grown by a block tells the disk's own answer, which QSettings does not keep.
QString causaDeEscritura(const QString& carpeta) {
    QByteArray plantilla = QFile::encodeName(carpeta) + "/.DudavuQuillfret-prueba-XXXXXX";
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
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("Causa sin espacio");
        case EFBIG:
            return QStringLiteral("Causa limite tamano");
        case EACCES:
        case EPERM:
        case EROFS:
        case ENOTDIR:
        case ENOENT:
        case EISDIR:
            return QStringLiteral("Causa solo lectura");
        default:
            return QStringLiteral("Causa error escritura");
    }
}

}  // namespace

PreferenciasQSettings::Carpeta PreferenciasQSettings::carpetaPredeterminada() {
    const QByteArray carpeta = carpetaConfiguracion() + "/DudavuQuillfret";
    const QString archivo = QStringLiteral("/DudavuQuillfret.ini");
    const QString nombre = QFile::decodeName(carpeta);
    if (QFile::encodeName(nombre) == carpeta)
        return {-1, nombre + archivo, {}};
    // The name would come back as other bytes (U+FFFD in place of what is not UTF-8), naming another
    // folder: the user's own one is opened by its bytes and reached through its handle.
    crearCarpetas(carpeta);
    const int fd = ::open(carpeta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {-1, nombre + archivo, {}};
    return {fd, QStringLiteral("/proc/self/fd/%1").arg(fd) + archivo, nombre + archivo};
}

PreferenciasQSettings::PreferenciasQSettings() : PreferenciasQSettings(carpetaPredeterminada()) {}

PreferenciasQSettings::PreferenciasQSettings(Carpeta c)
    : carpetaAbierta_(c.descriptor),
      ruta_(c.ruta),
      ubicacion_(c.ubicacion),
      apartado_(prepararRuta(ruta_)),
      ajustes_(crearAjustes()) {
    if (!ubicacion_.isEmpty() && apartado_.startsWith(ruta_))
        apartado_.replace(0, ruta_.size(), ubicacion_);
}

PreferenciasQSettings::PreferenciasQSettings(const QString& rutaArchivo)
    : ruta_(rutaArchivo), apartado_(prepararRuta(rutaArchivo)), ajustes_(crearAjustes()) {}

PreferenciasQSettings::~PreferenciasQSettings() {
    // QSettings writes what is pending as it goes, through the folder's handle.
    ajustes_.reset();
    if (carpetaAbierta_ >= 0)
        ::close(carpetaAbierta_);
}

std::unique_ptr<QSettings> PreferenciasQSettings::crearAjustes() const {
    return std::make_unique<QSettings>(ruta_, QSettings::IniFormat);
}

bool PreferenciasQSettings::contiene(const QString& clave) const {
    return ajustes_->contains(clave);
}

void PreferenciasQSettings::eliminarValor(const QString& clave) {
    ajustes_->remove(clave);
}

bool PreferenciasQSettings::escribirPendientes() {
    // QSettings keeps the first error it met for good, so after one the status says nothing of
    // the next write: a fresh QSettings on the same file shares its pending changes (the file is
    // held once per process) and starts with a clean status.
    if (ajustes_->status() != QSettings::NoError) {
        auto nuevos = crearAjustes();
        ajustes_ = std::move(nuevos);
    }
    ajustes_->sync();
    // A line the reader could not parse is the file's, not a failed write.
    if (ajustes_->status() != QSettings::AccessError)
        return true;
    causa_ = causaDeEscritura(QFileInfo(ruta_).absolutePath());
    return false;
}

QString PreferenciasQSettings::motivoFallo() const {
    return causa_;
}

QVariant PreferenciasQSettings::valor(const QString& clave) const {
    return ajustes_->value(clave);
}

void PreferenciasQSettings::escribirValor(const QString& clave, const QVariant& valor) {
    ajustes_->setValue(clave, valor);
}

}  // namespace preferencias
