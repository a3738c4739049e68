#pragma once

#include <QUrl>

namespace servicios {

// Hands an address (a web page, a mailto: mail) to whatever the desktop opens it with.
class AbridorUrl {
  public:
    virtual ~AbridorUrl() = default;
    // False when nothing took the address (for a mailto:, no mail program).
    virtual bool abrir(const QUrl& url) = 0;
};

}  // namespace servicios
