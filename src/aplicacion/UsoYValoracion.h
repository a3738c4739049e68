#pragma once

#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>

#include "plataforma/despacho/Despachador.h"

namespace llavero {
class Llavero;
}

namespace aplicacion {

class PresentadorAlertas;

struct DependenciasUso {
    despacho::Despachador* despachador = nullptr;
    llavero::Llavero* llavero = nullptr;
    PresentadorAlertas* alertas = nullptr;
    // Hands an address to the desktop; false when nothing took it.
    std::function<bool(const QUrl&)> abrirUrl;
    // The text of a string-table key in the interface language.
    std::function<QString(const QString&)> texto;
    // The feedback mail, built when it is opened (the language may have changed); empty without
    // a recipient.
    std::function<QUrl()> urlCorreo;
    // The recipient as the user would type it, for when no mail program takes the mail.
    QString correoComentarios;
    QUrl paginaContacto;
    // Puts a text on the clipboard.
    std::function<void(const QString&)> copiar;
};

// Counts the minutes the application is in front, keeps them in the keychain and, from them, asks
// once whether the user likes it (after 40 minutes) and for notification permission (after 5).
// Time is measured on the dispatcher's monotonic clock, so a change of the wall clock adds nothing.
class UsoYValoracion {
  public:
    static constexpr std::int64_t kSegundosPregunta = 2400;
    static constexpr std::int64_t kSegundosNotificacion = 300;

    explicit UsoYValoracion(DependenciasUso dependencias);
    ~UsoYValoracion();
    UsoYValoracion(const UsoYValoracion&) = delete;
    UsoYValoracion& operator=(const UsoYValoracion&) = delete;

    // The stored minutes: a trimmed decimal within [0, INT32_MAX]; anything else (missing,
    // unreadable, not a number) is 0.
    static int minutosDeTexto(const std::optional<QString>& texto);
    // max(0, total − 60·m) seconds, formed in 64 bits.
    static std::int64_t retrasoSegundos(std::int64_t total, int minutos);
    // A started minute counts whole: 0 s → 0, 1..60 s → 1, 61 s → 2.
    static int minutosDeEstancia(std::int64_t nanosegundos);

    // A start while a measurement runs keeps its start time (no minutes are lost) and only
    // reschedules the timers.
    void startMeasuring();
    // Adds the minutes since the start; without a running measurement it adds nothing.
    void stopMeasuring();
    void actualizarMinutos(int minutos);
    int minutosGuardados() const;

    void preguntarSiLeGusta();
    void preguntarPorFeedback();
    void mostrarMensajeGraciasApoyo();
    // Hands the feedback mail to the desktop; when nothing takes it, opens the contact page; when
    // nothing opens that either, says so with the address to write to.
    void mosrtrarEmail();
    // Opens `url`; when nothing takes it, an alert says so and offers to copy `direccion`.
    bool abrirOAvisar(const QUrl& url, const QString& direccion);
    // A mail composer's end: only "sent" (2) marks the feedback as sent.
    void mailComposeController_didFinishWithResult(int resultado);
    void actualizarKeyDePreguntaLeGusta();
    void actualizarKeyDeFeedbackEnviado();
    // Nothing to register with on a desktop: the request is counted.
    void registerForRemoteNotification() { ++registrosNotificacion_; }

    bool mostrandoAlerta() const { return mostrandoAlerta_; }
    bool midiendo() const { return inicio_.has_value(); }
    despacho::IdTarea temporizador() const { return temporizador_; }
    int registrosNotificacion() const { return registrosNotificacion_; }

  private:
    std::optional<QString> leer(const char* clave) const;
    void guardar(const char* clave, const QString& valor);
    void mostrarAlerta(const char* titulo, std::initializer_list<const char*> botones,
                       std::function<void(int)> alElegir);
    bool hayComentarios() const;
    // Nothing on this machine opened `direccion`: the user is told, and may copy it.
    void avisarNoAbierta(const QString& direccion);

    DependenciasUso d_;
    std::optional<std::int64_t> inicio_;
    despacho::IdTarea temporizador_ = 0;
    bool mostrandoAlerta_ = false;
    int registrosNotificacion_ = 0;
};

}  // namespace aplicacion
