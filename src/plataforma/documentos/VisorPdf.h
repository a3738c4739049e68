#pragma once

#include "plataforma/documentos/AbridorDocumentos.h"

namespace documentos {

// The preview over Qt PDF: a full-window cover with a bar holding a close button over the pages,
// fitted to the width. The document stays loaded as long as the cover is up.
class VisorPdf : public AbridorDocumentos {
  public:
    bool abrir(const std::filesystem::path& ruta, QWidget* sobre, std::function<void()> alTerminar) override;
};

}  // namespace documentos
