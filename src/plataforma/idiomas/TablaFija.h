#pragma once

#include "plataforma/idiomas/TablaTextos.h"

#include <QHash>

#include <initializer_list>
#include <utility>

namespace idiomas {

// A table held in memory: small fixture tables, or texts built by code.
class TablaFija : public TablaTextos {
  public:
    explicit TablaFija(QHash<QString, QString> textos);
    TablaFija(std::initializer_list<std::pair<QString, QString>> textos);

    QString buscar(const QString& clave) const override;

  private:
    const QHash<QString, QString> textos_;
};

}  // namespace idiomas
