#pragma once

#include <QUrl>

namespace web {

enum class DecisionNavegacion { Permitir, AbrirFuera, Rechazar };

// What a navigation of the lesson view may do. `reproductor` is the player's address: only https
// pages of its host load inside the view, in the top frame or in a frame of the page. The page's
// own text (a data: address) loads once, when `cargaPropia` says it was just handed over. A link
// the user follows in the top frame to another http(s) page goes to the system's browser; every
// other navigation (file:, other schemes, pages the player's frame tries to send the view to) is
// refused, so the view never becomes a general browser nor reads local files.
DecisionNavegacion decidirNavegacion(const QUrl& destino, const QUrl& reproductor, bool marcoPrincipal,
                                     bool porEnlace, bool cargaPropia);

}  // namespace web
