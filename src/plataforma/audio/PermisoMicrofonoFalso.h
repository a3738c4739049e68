#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "plataforma/audio/PermisoMicrofono.h"

namespace audio {

// Test double: denied by default; records requests and answers them when the test says so
// (responder), or at once when a fixed answer is set.
class PermisoMicrofonoFalso final : public PermisoMicrofono {
  public:
    explicit PermisoMicrofonoFalso(EstadoPermiso estado = EstadoPermiso::Denegado) : estado_(estado) {}

    EstadoPermiso estado() const override { return estado_; }
    void fijarEstado(EstadoPermiso estado) { estado_ = estado; }
    // When set, solicitar answers at once with the current state (Concedido → true).
    void fijarResponderAlMomento(bool alMomento) { alMomento_ = alMomento; }

    void solicitar(std::function<void(bool)> respuesta) override {
        ++solicitudes_;
        if (alMomento_) {
            if (respuesta)
                respuesta(estado_ == EstadoPermiso::Concedido);
            return;
        }
        pendientes_.push_back(std::move(respuesta));
    }
    // Answers every pending request and records the outcome as the new state.
    void responder(bool concedido) {
        estado_ = concedido ? EstadoPermiso::Concedido : EstadoPermiso::Denegado;
        auto pendientes = std::move(pendientes_);
        pendientes_.clear();
        for (auto& r : pendientes)
            if (r)
                r(concedido);
    }
    int solicitudes() const { return solicitudes_; }
    std::size_t pendientes() const { return pendientes_.size(); }

  private:
    EstadoPermiso estado_;
    bool alMomento_ = false;
    int solicitudes_ = 0;
    std::vector<std::function<void(bool)>> pendientes_;
};

}  // namespace audio
