/*
 * Loads one compiled translation file into a translator of its own and looks keys up in it as
 * source texts, handing back null when loading fails.
 */
#include "plataforma/idiomas/internal/TablaTraductor.h"

#include "plataforma/idiomas/fuentes/CodigosIdioma.h"

namespace idiomas {

std::unique_ptr<TablaTraductor> TablaTraductor::cargar(const QString& ruta) {
    std::unique_ptr<TablaTraductor> tabla(new TablaTraductor);
    if (!tabla->traductor_.load(ruta)) {
        return nullptr;
    }
    return tabla;
}

QString TablaTraductor::buscar(const QString& clave) const {
    // Kept in a local so the pointer passed to translate() stays valid.
    const QByteArray fuente = clave.toUtf8();
    QString texto = traductor_.translate(contextoTablas, fuente.constData());
    // QTranslator answers an empty string for a key it lacks.
    return texto.isEmpty() ? QString() : texto;
}

}  // namespace idiomas
