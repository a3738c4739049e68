/*
 * Races a GET against a single-shot timer and reports whichever ends first. comprobar clears the
 * previous probe and stores the callback; a finished reply, a timeout and a refused address then
 * all meet in terminar, which empties the shared state through cancelar before it calls back. The
 * order inside terminar and cancelar matters, because aborting a reply sends signals back into
 * this object.
 */
#include "plataforma/web/SondaConexionRed.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace web {

SondaConexionRed::SondaConexionRed(std::chrono::milliseconds tiempoLimite, QObject* padre)
    : QObject(padre),
      tiempoLimite_(tiempoLimite),
      red_(new QNetworkAccessManager(this)),
      limite_(new QTimer(this)) {
    limite_->setSingleShot(true);
    connect(limite_, &QTimer::timeout, this, [this] { terminar(false); });
}

SondaConexionRed::~SondaConexionRed() {
    cancelar();
}

void SondaConexionRed::comprobar(const QUrl& direccion, Respuesta respuesta) {
    cancelar();
    respuesta_ = std::move(respuesta);
    const unsigned generacion = ++generacion_;
    const QString esquema = direccion.scheme();
    if (!direccion.isValid() || direccion.host().isEmpty() ||
        (esquema != QLatin1String("https") && esquema != QLatin1String("http"))) {
        QTimer::singleShot(0, this, [this, generacion] {
            if (generacion == generacion_)
                terminar(false);
        });
        return;
    }
    QNetworkRequest peticion(direccion);
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::NoLessSafeRedirectPolicy);
    peticion.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* r = red_->get(peticion);
    respuestaRed_ = r;
    connect(r, &QIODevice::readyRead, r, [r] { r->readAll(); });
    connect(r, &QNetworkReply::finished, this, [this, r] {
        // Ignores a reply that has been cancelled or replaced.
        if (r != respuestaRed_)
            return;
        const int estado = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        terminar(r->error() == QNetworkReply::NoError && estado >= 200 && estado < 400);
    });
    limite_->start(tiempoLimite_);
}

void SondaConexionRed::cancelar() {
    ++generacion_;
    limite_->stop();
    respuesta_ = nullptr;
    if (QNetworkReply* r = respuestaRed_.data()) {
        // Cleared before abort(), which emits finished at once: the handler then sees another
        // reply and leaves.
        respuestaRed_ = nullptr;
        r->abort();
        r->deleteLater();
    }
}

void SondaConexionRed::terminar(bool alcanzable) {
    // Taken out first because cancelar empties respuesta_. By the time the callback runs nothing
    // is pending, so it may start a new probe.
    Respuesta respuesta = std::move(respuesta_);
    cancelar();
    if (respuesta)
        respuesta(alcanzable);
}

}  // namespace web
