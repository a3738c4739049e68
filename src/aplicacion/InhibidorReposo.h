#pragma once

#include <QObject>

namespace aplicacion {

// Keeps the screen from dimming or locking while the application is in front, through the
// desktop's screen-saver service on the session bus; does nothing where there is no session bus.
// The request ends when the object goes.
class InhibidorReposo : public QObject {
    Q_OBJECT
  public:
    explicit InhibidorReposo(QObject* parent = nullptr);
    ~InhibidorReposo() override;

    // False when no session bus is there to ask; the answer, when it comes, is kept for the release.
    bool inhibir();
    bool concedido() const { return cookie_ != 0; }

  private:
    unsigned cookie_ = 0;
    bool pedido_ = false;
};

}  // namespace aplicacion
