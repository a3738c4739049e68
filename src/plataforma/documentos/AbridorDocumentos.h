#pragma once

#include <filesystem>
#include <functional>

class QWidget;

namespace documentos {

// Shows a document over a screen until the user closes it.
class AbridorDocumentos {
  public:
    virtual ~AbridorDocumentos() = default;
    // Opens the PDF at `ruta` over the window of `sobre`; `alTerminar` runs once it is closed. False,
    // with nothing shown and `alTerminar` never run, when the file cannot be read as a PDF.
    virtual bool abrir(const std::filesystem::path& ruta, QWidget* sobre,
                       std::function<void()> alTerminar) = 0;
};

}  // namespace documentos
