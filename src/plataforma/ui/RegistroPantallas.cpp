/*
 * Maps each storyboard and identifier pair to a factory and runs that factory on every request, so
 * the registry keeps no screen it has built. One shared instance serves the application, and a
 * replaceable handler decides what a missing pair leads to.
 */
#include "plataforma/ui/RegistroPantallas.h"

#include <QtGlobal>

namespace ui {

RegistroPantallas& RegistroPantallas::global() {
    static RegistroPantallas r;
    return r;
}

void RegistroPantallas::registrar(const QString& storyboard, const QString& identificador, Fabrica fabrica) {
    // Registering a pair again replaces its factory.
    fabricas_[{storyboard, identificador}] = std::move(fabrica);
}

bool RegistroPantallas::contiene(const QString& storyboard, const QString& identificador) const {
    return fabricas_.count({storyboard, identificador}) > 0;
}

ViewController* RegistroPantallas::instanciar(const QString& storyboard, const QString& identificador) const {
    auto it = fabricas_.find({storyboard, identificador});
    // A pair registered with an empty function is treated as missing here, although contiene()
    // answers true for it.
    if (it != fabricas_.end() && it->second)
        return it->second();
    if (falta_)
        falta_(storyboard, identificador);
    else
        qFatal("No screen \"%s\" in storyboard \"%s\"", qPrintable(identificador), qPrintable(storyboard));
    return nullptr;
}

RegistroPantallas::ManejadorFalta RegistroPantallas::establecerManejadorFalta(ManejadorFalta manejador) {
    return std::exchange(falta_, std::move(manejador));
}

QString RegistroPantallas::storyboardDispositivo(bool tableta) {
    return tableta ? QStringLiteral("MainStoryboard2") : QStringLiteral("MainStoryboardIphone2");
}

}  // namespace ui
