#include "plataforma/preferencias/internal/PreferenciasQSettings.h"

namespace preferencias {

PreferenciasQSettings::PreferenciasQSettings()
    : ajustes_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("DudavuQuillfret"),
               QStringLiteral("DudavuQuillfret")) {}

PreferenciasQSettings::PreferenciasQSettings(const QString& rutaArchivo)
    : ajustes_(rutaArchivo, QSettings::IniFormat) {}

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
