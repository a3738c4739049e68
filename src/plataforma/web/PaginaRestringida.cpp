/*
 * A web page with reduced engine settings that puts each navigation request through the policy
 * function, then acts on the answer. It lets the engine continue, refuses, or refuses and passes
 * the address to a callback, and it reports the outcome by signal.
 */
#include "plataforma/web/PaginaRestringida.h"

#include <QWebEngineSettings>

#include "plataforma/web/PoliticaNavegacion.h"

namespace web {

PaginaRestringida::PaginaRestringida(QWebEngineProfile* perfil, QUrl reproductor,
                                     std::function<void(const QUrl&)> abrirFuera, QObject* padre)
    : QWebEnginePage(perfil, padre),
      reproductor_(std::move(reproductor)),
      abrirFuera_(std::move(abrirFuera)) {
    // These settings belong to this page alone and override the profile's.
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    s->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
}

bool PaginaRestringida::acceptNavigationRequest(const QUrl& url, NavigationType tipo, bool marcoPrincipal) {
    const bool porEnlace = tipo == NavigationTypeLinkClicked;
    const DecisionNavegacion d =
        decidirNavegacion(url, reproductor_, marcoPrincipal, porEnlace, cargaPropia_);
    // The permission lasts for one top-frame request, whatever its outcome. It is cleared after
    // the decision, which reads it; requests from inner frames leave it in place.
    if (marcoPrincipal)
        cargaPropia_ = false;
    // With no callback set, the link is just refused.
    if (d == DecisionNavegacion::AbrirFuera && abrirFuera_)
        abrirFuera_(url);
    const bool permitida = d == DecisionNavegacion::Permitir;
    emit navegacionDecidida(url, marcoPrincipal, permitida);
    return permitida;
}

}  // namespace web
