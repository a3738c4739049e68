/*
 * Adds up the minutes in front and leads the user from a first question to thanks or a feedback
 * offer. startMeasuring turns the stored total into the delays still to wait, and stopMeasuring
 * adds the elapsed time to that total. The prompts refuse to open while mostrandoAlerta_ is set,
 * so an answer's callback has to clear it before it calls the next step.
 */
#include "aplicacion/UsoYValoracion.h"

#include <QStringList>

#include <algorithm>
#include <limits>

#include "aplicacion/PresentadorAlertas.h"
#include "plataforma/llavero/Llavero.h"

namespace aplicacion {

namespace {

// These names are the keychain entries themselves: after renaming one, the value stored under the
// old name is no longer found.
constexpr char kMinutos[] = "tiempoUsoEnMinutos";
constexpr char kLeGusta[] = "leGusta";
constexpr char kPreguntaRealizada[] = "preguntaLeGustaRealizada";
constexpr char kFeedbackEnviado[] = "feedbackTiendaEnviado";
constexpr std::int64_t kNsPorSegundo = 1'000'000'000;
constexpr std::int64_t kNsPorMinuto = 60 * kNsPorSegundo;
// Caps the minutes at what a 32-bit int holds, so the casts to int below lose nothing.
constexpr std::int64_t kMaximo = std::numeric_limits<std::int32_t>::max();

}  // namespace

// The pointers are not owned and must stay valid as long as this object uses them. Of the
// callbacks, only copiar is tested before it is called.
UsoYValoracion::UsoYValoracion(DependenciasUso dependencias) : d_(std::move(dependencias)) {}

UsoYValoracion::~UsoYValoracion() {
    if (temporizador_)
        d_.despachador->cancelar(temporizador_);
}

int UsoYValoracion::minutosDeTexto(const std::optional<QString>& texto) {
    if (!texto)
        return 0;
    const QString t = texto->trimmed();
    // all_of is true for an empty range, hence the separate test. A sign or a decimal point fails
    // it, so "-3" and "4.5" give 0 while " 42 " gives 42.
    if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    bool ok = false;
    const qulonglong n = t.toULongLong(&ok);
    // Digits only: a failed conversion can only be an overflow.
    return ok ? int(std::min<qulonglong>(n, kMaximo)) : int(kMaximo);
}

// With 15 minutes stored, the question's 2400 seconds leave 1500 to wait; with 50 stored the
// result is 0, not negative.
std::int64_t UsoYValoracion::retrasoSegundos(std::int64_t total, int minutos) {
    return std::max<std::int64_t>(0, total - 60 * std::int64_t(minutos));
}

int UsoYValoracion::minutosDeEstancia(std::int64_t ns) {
    if (ns <= 0)
        return 0;
    // Rounds up without adding before the division, which could overflow for a huge input. Exactly
    // 60 s gives 1, and one nanosecond more gives 2.
    return int(std::min<std::int64_t>((ns - 1) / kNsPorMinuto + 1, kMaximo));
}

std::optional<QString> UsoYValoracion::leer(const char* clave) const {
    return d_.llavero->texto(QString::fromLatin1(clave));
}

void UsoYValoracion::guardar(const char* clave, const QString& valor) {
    d_.llavero->guardarTexto(QString::fromLatin1(clave), valor);
}

int UsoYValoracion::minutosGuardados() const {
    return minutosDeTexto(leer(kMinutos));
}

void UsoYValoracion::startMeasuring() {
    if (!inicio_)
        inicio_ = d_.despachador->ahoraNs();
    const int m = minutosGuardados();
    // A missing entry differs from "SI" too, so the question is scheduled until an answer has been
    // recorded.
    if (leer(kPreguntaRealizada) != QStringLiteral("SI")) {
        d_.despachador->cancelar(temporizador_);
        temporizador_ =
            d_.despachador->enPrincipalTras(retrasoSegundos(kSegundosPregunta, m) * kNsPorSegundo, [this] {
                // The task is running, so its id no longer names anything to cancel.
                temporizador_ = 0;
                preguntarSiLeGusta();
            });
    }
    // Registration is idempotent, so a pending request of an earlier start is left to run.
    d_.despachador->enPrincipalTras(retrasoSegundos(kSegundosNotificacion, m) * kNsPorSegundo,
                                    [this] { registerForRemoteNotification(); });
}

void UsoYValoracion::stopMeasuring() {
    if (inicio_) {
        // Each stretch is rounded up on its own: two stays of 61 s add 4 minutes, not 3.
        actualizarMinutos(minutosDeEstancia(d_.despachador->ahoraNs() - *inicio_));
        inicio_.reset();
    }
    d_.despachador->cancelar(temporizador_);
    temporizador_ = 0;
}

void UsoYValoracion::actualizarMinutos(int minutos) {
    // The sum is formed in 64 bits and then clamped, so a total at the cap stays there and a
    // negative argument cannot take it below 0.
    const std::int64_t total =
        std::clamp<std::int64_t>(std::int64_t(minutosGuardados()) + minutos, 0, kMaximo);
    guardar(kMinutos, QString::number(total));
}

void UsoYValoracion::mostrarAlerta(const char* titulo, std::initializer_list<const char*> botones,
                                   std::function<void(int)> alElegir) {
    QStringList textos;
    for (const char* b : botones)
        textos << d_.texto(QString::fromLatin1(b));
    // Set before the alert is shown: if the choice came back during the call, setting it
    // afterwards would undo the clearing done by alElegir.
    mostrandoAlerta_ = true;
    // Each alert's first button is its "no": an alert put away without a button says that.
    d_.alertas->mostrar(d_.texto(QString::fromLatin1(titulo)), textos, 0, std::move(alElegir));
}

// Returning because another alert is up records nothing, so the next startMeasuring schedules the
// question again.
void UsoYValoracion::preguntarSiLeGusta() {
    const auto leGusta = leer(kLeGusta);
    if (mostrandoAlerta_ || leGusta == QStringLiteral("SI") || leGusta == QStringLiteral("NO"))
        return;
    mostrarAlerta("Te gusta Dudavu Quillfret?", {"Respuesta No Gusta", "Respuesta Si Gusta"}, [this](int i) {
        const bool gusta = i == 1;
        guardar(kLeGusta, gusta ? QStringLiteral("SI") : QStringLiteral("NO"));
        actualizarKeyDePreguntaLeGusta();
        // Both follow-ups return at once while this is set, so it is cleared before either is
        // called.
        mostrandoAlerta_ = false;
        if (gusta)
            mostrarMensajeGraciasApoyo();
        else
            preguntarPorFeedback();
    });
}

void UsoYValoracion::preguntarPorFeedback() {
    // A build without a feedback address has nowhere to send the answer: the offer is not made.
    if (mostrandoAlerta_ || !hayComentarios())
        return;
    mostrarAlerta("Como mejorar experiencia?", {"Respuesta No FeedBack", "Respuesta Si FeedBack"},
                  [this](int i) {
                      mostrandoAlerta_ = false;
                      if (i == 1)
                          mosrtrarEmail();
                  });
}

void UsoYValoracion::mostrarMensajeGraciasApoyo() {
    if (mostrandoAlerta_)
        return;
    mostrarAlerta("Gracias por apoyo", {"Aceptar"}, [this](int) { mostrandoAlerta_ = false; });
}

bool UsoYValoracion::hayComentarios() const {
    return !d_.correoComentarios.isEmpty() || !d_.paginaContacto.isEmpty();
}

void UsoYValoracion::mosrtrarEmail() {
    // The desktop takes the mail over at once and never tells whether it was sent, so the flow
    // is over as soon as it is handed on.
    mostrandoAlerta_ = false;
    // The mail is built only when there is a recipient; an empty address falls through to the
    // contact page.
    const QUrl correo = d_.correoComentarios.isEmpty() ? QUrl() : d_.urlCorreo();
    if (!correo.isEmpty() && d_.abrirUrl(correo))
        return;
    // Without a contact page the alert can still show the mail address. With neither there is
    // nothing to show, and the flow ends silently.
    if (d_.paginaContacto.isEmpty()) {
        if (!d_.correoComentarios.isEmpty())
            avisarNoAbierta(d_.correoComentarios);
        return;
    }
    // The address to write to says more than the contact page, when there is one.
    abrirOAvisar(d_.paginaContacto,
                 d_.correoComentarios.isEmpty() ? d_.paginaContacto.toString() : d_.correoComentarios);
}

// An empty address returns false without an alert; the alert is for an address that was tried and
// not taken.
bool UsoYValoracion::abrirOAvisar(const QUrl& url, const QString& direccion) {
    if (url.isEmpty())
        return false;
    if (d_.abrirUrl(url))
        return true;
    avisarNoAbierta(direccion);
    return false;
}

void UsoYValoracion::avisarNoAbierta(const QString& direccion) {
    mostrandoAlerta_ = true;
    // The address is the alert's message, text the user can select; Esc and Enter are "Aceptar",
    // which copies nothing.
    d_.alertas->mostrarConMensaje(
        d_.texto(QStringLiteral("No se pudo abrir direccion")), direccion,
        {d_.texto(QStringLiteral("Copiar direccion")), d_.texto(QStringLiteral("Aceptar"))}, 1,
        [this, direccion](int i) {
            mostrandoAlerta_ = false;
            if (i == 0 && d_.copiar)
                d_.copiar(direccion);
        });
}

void UsoYValoracion::mailComposeController_didFinishWithResult(int resultado) {
    if (resultado == 2)
        actualizarKeyDeFeedbackEnviado();
    mostrandoAlerta_ = false;
}

// Written for a yes and a no alike; it stops startMeasuring from scheduling the question again.
void UsoYValoracion::actualizarKeyDePreguntaLeGusta() {
    guardar(kPreguntaRealizada, QStringLiteral("SI"));
}

void UsoYValoracion::actualizarKeyDeFeedbackEnviado() {
    guardar(kFeedbackEnviado, QStringLiteral("SI"));
}

}  // namespace aplicacion
