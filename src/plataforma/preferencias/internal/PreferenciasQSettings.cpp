#include "plataforma/preferencias/internal/PreferenciasQSettings.h"

#include "plataforma/preferencias/internal/ValoresSerializados.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

QString rutaPredeterminada() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/DudavuQuillfret/DudavuQuillfret.ini");
}

}  // namespace

PreferenciasQSettings::PreferenciasQSettings()
    : apartado_(prepararRuta(rutaPredeterminada())), ajustes_(crearAjustes()) {}

PreferenciasQSettings::PreferenciasQSettings(const QString& rutaArchivo)
    : ruta_(rutaArchivo), apartado_(prepararRuta(rutaArchivo)), ajustes_(crearAjustes()) {}

std::unique_ptr<QSettings> PreferenciasQSettings::crearAjustes() const {
    if (ruta_.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           QStringLiteral("DudavuQuillfret"),
                                           QStringLiteral("DudavuQuillfret"));
    return std::make_unique<QSettings>(ruta_, QSettings::IniFormat);
}

bool PreferenciasQSettings::contiene(const QString& clave) const {
    return ajustes_->contains(clave);
}

void PreferenciasQSettings::eliminar(const QString& clave) {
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
    return ajustes_->status() != QSettings::AccessError;
}

QString PreferenciasQSettings::motivoFallo() const {
    return QStringLiteral("the file cannot be written");
}

QVariant PreferenciasQSettings::valor(const QString& clave) const {
    return ajustes_->value(clave);
}

void PreferenciasQSettings::escribirValor(const QString& clave, const QVariant& valor) {
    ajustes_->setValue(clave, valor);
}

}  // namespace preferencias
