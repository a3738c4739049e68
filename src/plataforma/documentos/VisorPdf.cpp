/*
 * Loads the PDF first and builds the cover only when it has at least one page, so a refusal leaves
 * nothing on screen.
 */
#include "plataforma/documentos/VisorPdf.h"

#include <QFileInfo>
#include <QPdfDocument>
#include <QWidget>

#include "plataforma/documentos/internal/PresentacionPdf.h"

namespace documentos {

bool VisorPdf::abrir(const std::filesystem::path& ruta, QWidget* sobre, std::function<void()> alTerminar) {
    if (ruta.empty() || !sobre)
        return false;
    auto* documento = new QPdfDocument;
    const QString archivo = QString::fromStdString(ruta.string());
    if (documento->load(archivo) != QPdfDocument::Error::None || documento->pageCount() < 1) {
        delete documento;
        return false;
    }
    // No pointer is kept: the cover shows itself, adopts the document as its child and deletes
    // itself once closed.
    new PresentacionPdf(documento, QFileInfo(archivo).completeBaseName(), sobre->window(),
                        std::move(alTerminar));
    return true;
}

}  // namespace documentos
