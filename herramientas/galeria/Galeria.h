#pragma once

// The gallery: each family of views registers a function that writes its pictures into a folder.
// Usage: galeria [output folder] [family...]   (default folder ./galeria, every family)
//        galeria --comprobar <known findings> [family...]   checks each picture's widgets instead of
//        writing it (Cobertura.h): every finding the table does not tolerate is printed and fails.
//        galeria --familias <family...>   fails unless the families named are all the gallery has.

#include <QString>

#include <functional>

#include "plataforma/animacion/ConductorAnimacionVirtual.h"

class QWidget;

namespace preferencias {
class Preferencias;
}
namespace ui {
class ViewController;
}

namespace galeria {

// Writes the pictures of one family into `carpeta` and returns how many could not be written.
using Pintor = std::function<int(const QString& carpeta)>;

// A static Registro in a family's file adds it to the gallery.
struct Registro {
    Registro(const char* familia, Pintor pintor);
};

// Renders `w` at `escala` times its point size over `fondo` and saves it as PNG; false (with a message
// on stderr) when the file cannot be written. In a check, searches `w` instead and writes nothing.
bool guardar(QWidget& w, const QString& ruta, qreal escala = 2);
// The same picture, written outside a check and skipped in one: for the windows the check itself is
// tried on.
bool guardarSinComprobar(QWidget& w, const QString& ruta, qreal escala = 2);

// A screen's picture as a user who has been there before sees it. Made before the screen loads, it
// holds Qt's animation clock and marks the one-time hints as seen; aparecer() shows the screen and
// tells it that it appears and has appeared; terminar() runs every animation started so far to its
// end (the tonic buttons' colours, the neck's scroll to the highlighted position).
class ComoUnUsuario {
  public:
    explicit ComoUnUsuario(preferencias::Preferencias& prefs);
    void aparecer(ui::ViewController& pantalla);
    void terminar();

  private:
    animacion::ConductorAnimacionVirtual reloj_;
};

}  // namespace galeria
