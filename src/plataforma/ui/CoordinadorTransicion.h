#pragma once

#include <QSizeF>

#include <functional>
#include <vector>

namespace ui {

// Carries a size change to the screens that take part in it. A screen told of the change asks for
// work to run alongside it and for work to run once it has finished (when the new size is in place).
// The one who changes the size calls completar() after applying it; blocks queued while completing
// (a screen forwarding the change to another) run in the same pass.
class CoordinadorTransicion {
  public:
    explicit CoordinadorTransicion(QSizeF tamanoDestino) : tamano_(tamanoDestino) {}

    QSizeF tamanoDestino() const { return tamano_; }
    bool completada() const { return completada_; }

    // Either block may be empty. After completion both run at once, so nothing is lost when a late
    // screen joins.
    void animarJuntoCon(std::function<void()> junto, std::function<void()> alTerminar);

    void completar();

  private:
    QSizeF tamano_;
    bool completada_ = false;
    std::vector<std::function<void()>> junto_, alTerminar_;
};

}  // namespace ui
