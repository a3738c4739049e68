#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "plataforma/documentos/AbridorDocumentos.h"

namespace documentos {

// Records the documents it is asked to open and keeps the last one "open" until cerrar() (tests,
// pictures). `abre` says whether it takes them.
class AbridorDocumentosRegistro : public AbridorDocumentos {
  public:
    bool abrir(const std::filesystem::path& ruta, QWidget* sobre, std::function<void()> alTerminar) override;

    // Closes the open document, running its completion; false when none is open.
    bool cerrar();

    bool abre = true;
    const std::vector<std::filesystem::path>& abiertos() const { return abiertos_; }
    bool abierto() const { return static_cast<bool>(alTerminar_); }

  private:
    std::vector<std::filesystem::path> abiertos_;
    std::function<void()> alTerminar_;
};

}  // namespace documentos
