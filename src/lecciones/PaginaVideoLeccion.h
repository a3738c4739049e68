#pragma once

#include <QString>

namespace lecciones {

// The page the lesson's web view loads: the video service's embedded player for `video` in a frame
// of `ancho` x `alto` points (written with six decimals), starting one second in on a tablet. The
// page is put together from its pieces, and the player's address and the video identifier go in as
// attribute text with &, <, >, " and ' escaped, so no value can close the attribute or add markup.
QString paginaVideoLeccion(const QString& direccionReproductor, const QString& video, bool tableta,
                           double ancho, double alto);

// Text made safe inside a double- or single-quoted HTML attribute.
QString escaparAtributo(const QString& texto);

}  // namespace lecciones
