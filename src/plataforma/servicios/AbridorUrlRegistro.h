#pragma once

#include <QList>

#include <functional>

#include "plataforma/servicios/AbridorUrl.h"

namespace servicios {

// Records every address it is given and opens nothing; for tests. `acepta` decides the answer
// (every address taken when empty).
class AbridorUrlRegistro final : public AbridorUrl {
  public:
    bool abrir(const QUrl& url) override;

    std::function<bool(const QUrl&)> acepta{};
    QList<QUrl> abiertas;
};

}  // namespace servicios
