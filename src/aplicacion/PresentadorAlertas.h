#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace aplicacion {

// Shows a question with its buttons, in the given order, above the main window, and calls back
// with the index of the chosen button. It never blocks: the answer comes later.
class PresentadorAlertas {
  public:
    virtual ~PresentadorAlertas() = default;
    virtual void mostrar(const QString& titulo, const QStringList& botones,
                         std::function<void(int)> alElegir) = 0;
};

}  // namespace aplicacion
