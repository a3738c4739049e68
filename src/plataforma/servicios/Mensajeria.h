#pragma once

#include <QString>

#include <functional>

namespace servicios {

// The push-messaging client: configured once at launch, it hands its registration token to the
// receiver it was given whenever it gets one.
class Mensajeria {
  public:
    using ReceptorToken = std::function<void(const QString& token)>;

    virtual ~Mensajeria() = default;
    virtual void configurar() = 0;
    virtual void establecerReceptorToken(ReceptorToken receptor) = 0;
};

// The name under which a new messaging token is announced, with the token under "token".
inline constexpr char kNotificacionTokenMensajeria[] = "FCMToken";

}  // namespace servicios
