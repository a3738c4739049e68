#pragma once

#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <vector>

#include "modelo/Acordes.h"
#include "modelo/Escalas.h"
#include "modelo/Notas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"

// The application's own chord types, scale types and notes, read from the built base store, so a
// lesson figure is named, spelled and drawn as the screens draw it.
namespace contenidoLecciones {

class CatalogoMusica {
  public:
    // Opens the base store read-only (the user store it needs lives in a temporary folder).
    bool abrir(const std::filesystem::path& rutaBase, QString& error);

    almacen::ContextoObjetos& contexto() { return *contexto_; }
    // The twelve stored notes in pitch-class order.
    const std::vector<std::shared_ptr<modelo::Notas>>& notas() const { return notas_; }
    // The stored type whose intervals are exactly these (semitones above the root), or null.
    std::shared_ptr<modelo::Escalas> escala(const std::vector<int>& intervalos) const;
    std::shared_ptr<modelo::Acordes> acorde(const std::vector<int>& intervalos) const;

  private:
    QTemporaryDir temporal_;
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
    std::vector<std::shared_ptr<modelo::Notas>> notas_;
};

}  // namespace contenidoLecciones
