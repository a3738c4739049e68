/*
 * Keeps the texts in a hash and counts write attempts, so a test can see both the contents and the
 * calls.
 */
#include "plataforma/llavero/LlaveroMemoria.h"

namespace llavero {

LlaveroMemoria::LlaveroMemoria(QHash<QString, QString> textos) : textos_(std::move(textos)) {}

std::optional<QString> LlaveroMemoria::texto(const QString& clave) const {
    const auto it = textos_.constFind(clave);
    return it == textos_.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

bool LlaveroMemoria::guardarTexto(const QString& clave, const QString& texto) {
    // Counted before the failure check: refused writes count too.
    ++escrituras_;
    if (fallarEscrituras) {
        return false;
    }
    textos_.insert(clave, texto);
    return true;
}

// Removing an absent key still counts and succeeds.
bool LlaveroMemoria::borrar(const QString& clave) {
    ++escrituras_;
    if (fallarEscrituras) {
        return false;
    }
    textos_.remove(clave);
    return true;
}

}  // namespace llavero
