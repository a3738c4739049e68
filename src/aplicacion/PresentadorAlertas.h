#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace aplicacion {

// Shows a question with its buttons, in the given order, over the main window's content, and calls
// back once with the index of the chosen button. Esc answers `cancelar` and Enter the last button
// (the default, on the right), so every alert shown gets its answer. It never blocks: the answer
// comes later.
class PresentadorAlertas {
  public:
    virtual ~PresentadorAlertas() = default;
    virtual void mostrar(const QString& titulo, const QStringList& botones, int cancelar,
                         std::function<void(int)> alElegir) = 0;
    // The same with a message under the title, plain text the user can select and copy (an address
    // that could not be opened). A presenter without a place for it shows it in the title.
    virtual void mostrarConMensaje(const QString& titulo, const QString& mensaje, const QStringList& botones,
                                   int cancelar, std::function<void(int)> alElegir) {
        mostrar(mensaje.isEmpty() ? titulo : titulo + QStringLiteral("\n\n") + mensaje, botones, cancelar,
                std::move(alElegir));
    }
};

}  // namespace aplicacion
