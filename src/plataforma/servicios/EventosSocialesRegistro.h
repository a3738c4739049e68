#pragma once

#include <QList>

#include "plataforma/servicios/EventosSociales.h"

namespace servicios {

// Records the launches and addresses it is told of, sends nothing and handles no address.
class EventosSocialesRegistro final : public EventosSociales {
  public:
    void aplicacionLanzada() override { ++lanzamientos; }
    bool abrirUrl(const QUrl& url, const QString& aplicacionOrigen, const QVariant& anotacion) override;

    int lanzamientos = 0;
    QList<QUrl> direcciones;
};

}  // namespace servicios
