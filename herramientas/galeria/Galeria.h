#pragma once

// The gallery: each family of views registers a function that writes its pictures into a folder.
// Usage: galeria [output folder] [family...]   (default folder ./galeria, every family)

#include <QString>

#include <functional>

class QWidget;

namespace galeria {

// Writes the pictures of one family into `carpeta` and returns how many could not be written.
using Pintor = std::function<int(const QString& carpeta)>;

// A static Registro in a family's file adds it to the gallery.
struct Registro {
    Registro(const char* familia, Pintor pintor);
};

// Renders `w` at `escala` times its point size over `fondo` and saves it as PNG; false (with a message
// on stderr) when the file cannot be written.
bool guardar(QWidget& w, const QString& ruta, qreal escala = 2);

}  // namespace galeria
