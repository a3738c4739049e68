/*
 * Decides what happens to a navigation from its address, frame and origin alone, keeping no state.
 * The exceptions are tried in turn, and whatever matches none is refused.
 */
#include "plataforma/web/PoliticaNavegacion.h"

namespace web {

namespace {

// Requires https on both sides and the same host and port. A missing port counts as 443, so an
// address with ":443" matches one without; an empty or invalid player address matches nothing.
bool esDelReproductor(const QUrl& destino, const QUrl& reproductor) {
    return reproductor.isValid() && !reproductor.host().isEmpty() &&
           destino.scheme() == QLatin1String("https") && reproductor.scheme() == QLatin1String("https") &&
           destino.host().compare(reproductor.host(), Qt::CaseInsensitive) == 0 &&
           destino.port(443) == reproductor.port(443);
}

}  // namespace

DecisionNavegacion decidirNavegacion(const QUrl& destino, const QUrl& reproductor, bool marcoPrincipal,
                                     bool porEnlace, bool cargaPropia) {
    const QString esquema = destino.scheme();
    if (esDelReproductor(destino, reproductor))
        return DecisionNavegacion::Permitir;
    if (marcoPrincipal && cargaPropia && esquema == QLatin1String("data"))
        return DecisionNavegacion::Permitir;
    // An empty frame a page makes for itself holds nothing from outside.
    if (!marcoPrincipal && destino.toString() == QLatin1String("about:blank"))
        return DecisionNavegacion::Permitir;
    // Only a clicked web link in the top frame goes outside; a redirect or a script's navigation
    // to the same address is refused.
    if (marcoPrincipal && porEnlace &&
        (esquema == QLatin1String("https") || esquema == QLatin1String("http")) && !destino.host().isEmpty())
        return DecisionNavegacion::AbrirFuera;
    return DecisionNavegacion::Rechazar;
}

}  // namespace web
