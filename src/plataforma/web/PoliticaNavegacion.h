#pragma once

#include <QUrl>

namespace web {

enum class DecisionNavegacion { Permitir, AbrirFuera, Rechazar };

// What a navigation of the lesson view may do. `reproductor` is the player's address: only https
// pages of its host load inside the view, in the top frame or in a frame of the page. The page's
// own text (a data: address) loads once, when `cargaPropia` says it was just handed over. A top-frame
// move to another http(s) page that the engine reports as a followed link (a click; a script's move
// is reported so too) goes to the system's browser; every other navigation (file:, other schemes,
// a frame sending itself elsewhere) is refused, so the view never becomes a general browser nor
// reads local files.
DecisionNavegacion decidirNavegacion(const QUrl& destino, const QUrl& reproductor, bool marcoPrincipal,
                                     bool porEnlace, bool cargaPropia);

}  // namespace web
