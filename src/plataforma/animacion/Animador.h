#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace animacion {

class AnimacionPropiedad;

// Animations attached to an object under a key, as a view keeps "decelerate" and "bounce". Adding
// under a key replaces the animation there; a finished or removed animation is gone from its key
// at once and deleted later, so an animation may be removed (or another added) from inside the
// writer it is calling.
class Animador {
  public:
    // Takes ownership (the animation becomes a child of `objeto`) and starts it. One that repeats
    // for ever on a widget runs only while the widget is visible (SoloVisible).
    static void anadir(QObject* objeto, const QString& clave, AnimacionPropiedad* animacion);
    // The running animation under the key, or nullptr.
    static AnimacionPropiedad* buscar(const QObject* objeto, const QString& clave);
    // Stops and forgets the animation under the key; nothing when there is none.
    static void quitar(QObject* objeto, const QString& clave);
    static QStringList claves(const QObject* objeto);
};

}  // namespace animacion
