#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace llavero {

// A small key/value store of short texts kept apart from the user defaults (minutes of use, the
// answer to the rating question). A missing or unreadable item reads as nothing. Used from the
// main thread.
class Llavero {
  public:
    virtual ~Llavero() = default;

    // The application's store (a file in its data folder) unless a replacement was installed;
    // tests install a LlaveroMemoria.
    static Llavero& compartido();
    // Replaces the shared store; null brings the application's file back.
    static void instalarCompartido(std::unique_ptr<Llavero> llavero);

    virtual std::optional<QString> texto(const QString& clave) const = 0;
    // False when the value could not be kept; the store then holds what it held before.
    virtual bool guardarTexto(const QString& clave, const QString& texto) = 0;
    virtual bool borrar(const QString& clave) = 0;

    // Where something found at the store's path that was not a file (a FIFO, a device, a folder)
    // was moved when the store was opened, for the user to be told; empty when nothing was moved.
    virtual QString archivoApartado() const { return {}; }
    // The store's file, as the user is told of it, when it could not be read because the disk
    // reported an error: the store then starts empty, keeps this run's changes in memory and never
    // writes over that file. Empty when the file was read.
    virtual QString archivoNoLeido() const { return {}; }
};

}  // namespace llavero
