/*
 * Keeps the texts in a constant hash; the list constructor builds that hash first and delegates to
 * the other.
 */
#include "plataforma/idiomas/TablaFija.h"

namespace idiomas {

TablaFija::TablaFija(QHash<QString, QString> textos) : textos_(std::move(textos)) {}

TablaFija::TablaFija(std::initializer_list<std::pair<QString, QString>> textos)
    : TablaFija([&] {
          QHash<QString, QString> mapa;
          for (const auto& [clave, texto] : textos) {
              // insert overwrites, so of two pairs with the same key the last one counts.
              mapa.insert(clave, texto);
          }
          return mapa;
      }()) {}

QString TablaFija::buscar(const QString& clave) const {
    const auto it = textos_.constFind(clave);
    return it == textos_.constEnd() ? QString() : *it;
}

}  // namespace idiomas
