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

// Reading a FIFO blocks until someone writes to it and a device or folder is no settings file;
// a file holding a serialized value was not written by this application, and QSettings would
// rebuild that value from its binary stream as it reads the file. Either is renamed aside before
// QSettings opens the path.
QString apartarSiNoEsNuestro(const QString& ruta) {
    const QFileInfo info(ruta);
    if (!info.exists())
        return {};
    if (info.isFile()) {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::ReadOnly) || !contieneValorSerializado(archivo.readAll()))
            return {};
    }
    return moverAparte(ruta);
}

QString rutaPredeterminada() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/DudavuQuillfret/DudavuQuillfret.ini");
}

}  // namespace

PreferenciasQSettings::PreferenciasQSettings()
    : apartado_(apartarSiNoEsNuestro(rutaPredeterminada())),
      ajustes_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("DudavuQuillfret"),
               QStringLiteral("DudavuQuillfret")) {}

PreferenciasQSettings::PreferenciasQSettings(const QString& rutaArchivo)
    : apartado_(apartarSiNoEsNuestro(rutaArchivo)), ajustes_(rutaArchivo, QSettings::IniFormat) {}

bool PreferenciasQSettings::contiene(const QString& clave) const {
    return ajustes_.contains(clave);
}

void PreferenciasQSettings::eliminar(const QString& clave) {
    ajustes_.remove(clave);
}

bool PreferenciasQSettings::sincronizar() {
    ajustes_.sync();
    return ajustes_.status() == QSettings::NoError;
}

QVariant PreferenciasQSettings::valor(const QString& clave) const {
    return ajustes_.value(clave);
}

void PreferenciasQSettings::escribirValor(const QString& clave, const QVariant& valor) {
    ajustes_.setValue(clave, valor);
}

}  // namespace preferencias
