#include "plataforma/preferencias/internal/PreferenciasQSettings.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace preferencias {

namespace {

// Reading a FIFO blocks until someone writes to it and a device or folder is no settings file:
// anything at the path that is not a regular file is renamed aside before QSettings opens it.
QString apartarSiNoEsArchivo(const QString& ruta) {
    const QFileInfo info(ruta);
    if (!info.exists() || info.isFile())
        return {};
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

QString rutaPredeterminada() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/DudavuQuillfret/DudavuQuillfret.ini");
}

}  // namespace

PreferenciasQSettings::PreferenciasQSettings()
    : apartado_(apartarSiNoEsArchivo(rutaPredeterminada())),
      ajustes_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("DudavuQuillfret"),
               QStringLiteral("DudavuQuillfret")) {}

PreferenciasQSettings::PreferenciasQSettings(const QString& rutaArchivo)
    : apartado_(apartarSiNoEsArchivo(rutaArchivo)), ajustes_(rutaArchivo, QSettings::IniFormat) {}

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
