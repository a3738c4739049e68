/*
 * Logs each requested path, refused ones included, and holds the completion callback, whose
 * presence marks a document as open.
 */
#include "plataforma/documentos/AbridorDocumentosRegistro.h"

namespace documentos {

bool AbridorDocumentosRegistro::abrir(const std::filesystem::path& ruta, QWidget*,
                                      std::function<void()> alTerminar) {
    abiertos_.push_back(ruta);
    if (!abre)
        return false;
    // An empty callback becomes a no-op, so abierto() still answers true.
    alTerminar_ = alTerminar ? std::move(alTerminar) : [] {};
    return true;
}

bool AbridorDocumentosRegistro::cerrar() {
    auto f = std::move(alTerminar_);
    // Cleared before the call, so the callback may open another document.
    alTerminar_ = nullptr;
    if (!f)
        return false;
    f();
    return true;
}

}  // namespace documentos
