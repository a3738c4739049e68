#pragma once

namespace servicios {

// The usage-analytics client, configured once at launch.
class Analitica {
  public:
    virtual ~Analitica() = default;
    virtual void configurar() = 0;
};

}  // namespace servicios
