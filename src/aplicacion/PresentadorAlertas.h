#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace aplicacion {

// Shows a question with its buttons, in the given order, above the main window, and calls back
// once with the index of the chosen button. An alert put away without a button (Esc, the window's
// close box) answers `cancelar`, so every alert shown gets its answer. It never blocks: the
// answer comes later.
class PresentadorAlertas {
  public:
    virtual ~PresentadorAlertas() = default;
    virtual void mostrar(const QString& titulo, const QStringList& botones, int cancelar,
                         std::function<void(int)> alElegir) = 0;
};

}  // namespace aplicacion
