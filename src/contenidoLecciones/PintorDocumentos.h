#pragma once

#include <QString>

#include "contenidoLecciones/FuenteLecciones.h"
#include "contenidoLecciones/PintorFiguras.h"

// A lesson document as an A4 PDF through Qt's PDF writer: a banner with the title on the first page,
// headings, paragraphs, list items and the figures drawn by the application's views, a page number
// on every page. Pages break where the source says ("---"); a page whose content does not fit is an
// error, so the document never gains a page nobody wrote.
namespace contenidoLecciones {

// The pages the source asks for: one more than its page breaks.
int paginasEsperadas(const Documento& documento);

bool escribirDocumento(const Documento& documento, PintorFiguras& pintor, const QString& ruta,
                       QString& error);

}  // namespace contenidoLecciones
