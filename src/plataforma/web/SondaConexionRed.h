#pragma once

#include <QObject>
#include <QPointer>

#include <chrono>

#include "plataforma/web/SondaConexion.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace web {

// The probe over Qt Network: a GET of the address that succeeds when the reply finishes without a
// network error and with a 2xx or 3xx status, within `tiempoLimite` from the start. What the page
// says is read and dropped. Only http and https addresses are tried; anything else (an empty
// address, file:) answers no at once.
class SondaConexionRed : public QObject, public SondaConexion {
    Q_OBJECT
  public:
    explicit SondaConexionRed(std::chrono::milliseconds tiempoLimite, QObject* padre = nullptr);
    ~SondaConexionRed() override;

    void comprobar(const QUrl& direccion, Respuesta respuesta) override;
    void cancelar() override;

  private:
    void terminar(bool alcanzable);

    std::chrono::milliseconds tiempoLimite_;
    QNetworkAccessManager* red_;
    QTimer* limite_;
    QPointer<QNetworkReply> respuestaRed_;
    Respuesta respuesta_;
    unsigned generacion_ = 0;
};

}  // namespace web
