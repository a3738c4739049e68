#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

namespace servicios {

// The social network's app-events client: told of the launch and of every address the application
// is asked to open.
class EventosSociales {
  public:
    virtual ~EventosSociales() = default;
    virtual void aplicacionLanzada() = 0;
    // True when the client handled the address.
    virtual bool abrirUrl(const QUrl& url, const QString& aplicacionOrigen, const QVariant& anotacion) = 0;
};

}  // namespace servicios
