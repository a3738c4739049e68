#pragma once

namespace servicios {

// The platform's review prompt: asked for, and the platform decides whether anything shows.
class SolicitudResena {
  public:
    virtual ~SolicitudResena() = default;
    virtual void pedirResena() = 0;
};

}  // namespace servicios
