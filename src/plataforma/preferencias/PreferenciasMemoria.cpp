/*
 * Holds raw values in one hash that each change reaches at once, so a write reported as failed
 * still leaves its values readable.
 */
#include "plataforma/preferencias/PreferenciasMemoria.h"

namespace preferencias {

PreferenciasMemoria::PreferenciasMemoria(QHash<QString, QVariant> valores) : valores_(std::move(valores)) {}

bool PreferenciasMemoria::contiene(const QString& clave) const {
    return valores_.contains(clave);
}

void PreferenciasMemoria::eliminarValor(const QString& clave) {
    valores_.remove(clave);
}

bool PreferenciasMemoria::escribirPendientes() {
    ++sincronizaciones_;
    return !fallarEscritura;
}

QVariant PreferenciasMemoria::valor(const QString& clave) const {
    return valores_.value(clave);
}

void PreferenciasMemoria::escribirValor(const QString& clave, const QVariant& valor) {
    valores_.insert(clave, valor);
}

void PreferenciasMemoria::rellenarValor(const QString& clave, const QVariant& valor) {
    // Nothing is queued here, so the key is looked up now; one already present keeps its value.
    if (!valores_.contains(clave))
        valores_.insert(clave, valor);
}

}  // namespace preferencias
