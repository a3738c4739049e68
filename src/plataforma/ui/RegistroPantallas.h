#pragma once

#include <QString>

#include <functional>
#include <map>
#include <utility>

namespace ui {

class ViewController;

// Screens by (storyboard, identifier), as a storyboard would instantiate them, so callers keep
// naming the screens they open. Asking for a pair nobody registered is a fatal platform error:
// there is no fallback screen.
class RegistroPantallas {
  public:
    using Fabrica = std::function<ViewController*()>;
    using ManejadorFalta = std::function<void(const QString& storyboard, const QString& identificador)>;

    // The application's registry.
    static RegistroPantallas& global();

    void registrar(const QString& storyboard, const QString& identificador, Fabrica fabrica);
    bool contiene(const QString& storyboard, const QString& identificador) const;
    // A new screen owned by the caller; a missing pair calls the handler (qFatal unless a test
    // installed its own) and gives nullptr when the handler returns.
    ViewController* instanciar(const QString& storyboard, const QString& identificador) const;

    // Returns the previous handler; an empty handler restores qFatal.
    ManejadorFalta establecerManejadorFalta(ManejadorFalta manejador);

    // The device's storyboard: the tablet one unless the device is a phone.
    static QString storyboardDispositivo(bool tableta);

  private:
    std::map<std::pair<QString, QString>, Fabrica> fabricas_;
    ManejadorFalta falta_;
};

}  // namespace ui
