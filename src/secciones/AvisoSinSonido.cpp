#include "secciones/AvisoSinSonido.h"

#include <algorithm>
#include <cmath>

#include "guitarra/Dudavura.h"
#include "plataforma/ui/Fuentes.h"

namespace secciones {

namespace {

constexpr char kFuente[] = "HelveticaNeue-Medium";
constexpr double kTamano = 15;
constexpr int kMargen = 10;   // from the zone's sides and bottom
constexpr int kRelleno = 12;  // around the text

}  // namespace

AvisoSinSonido::AvisoSinSonido(QWidget* padre) : QLabel(padre) {
    setObjectName(QStringLiteral("avisoSinSonido"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Dark ink on the grid's light ground would be lost among the diagrams: a dark plate, as the
    // application's alerts have.
    setStyleSheet(QStringLiteral("color: white; background: rgba(37, 37, 41, 230); border-radius: 8px;"
                                 " padding: %1px;")
                      .arg(kRelleno / 2));
    temporizador_ = new QTimer(this);
    temporizador_->setObjectName(QStringLiteral("temporizadorAvisoSinSonido"));
    temporizador_->setSingleShot(true);
    temporizador_->setInterval(kMilisegundosVisible);
    connect(temporizador_, &QTimer::timeout, this, [this] {
        leido_ = true;
        refrescar();
    });
    hide();
}

AvisoSinSonido::~AvisoSinSonido() {
    dejarDeSeguir();
}

void AvisoSinSonido::seguir(const std::shared_ptr<guitarra::Dudavura>& guitarra) {
    if (guitarra == guitarra_.lock() && (observacion_ != 0 || !guitarra)) {
        refrescar();
        return;
    }
    dejarDeSeguir();
    guitarra_ = guitarra;
    if (guitarra)
        observacion_ = guitarra->observarSalidaSonido([this] { refrescar(); });
    refrescar();
}

void AvisoSinSonido::dejarDeSeguir() {
    if (auto g = guitarra_.lock(); g && observacion_ != 0)
        g->dejarDeObservarSalidaSonido(observacion_);
    observacion_ = 0;
    guitarra_.reset();
}

void AvisoSinSonido::actualizar(bool sonidoActivado) {
    if (sonidoActivado && !sonidoActivado_)
        leido_ = false;
    sonidoActivado_ = sonidoActivado;
    refrescar();
}

void AvisoSinSonido::avisar() {
    leido_ = false;
    refrescar();
    if (isVisible())
        temporizador_->start(kMilisegundosVisible);
}

void AvisoSinSonido::showEvent(QShowEvent* e) {
    QLabel::showEvent(e);
    temporizador_->start(kMilisegundosVisible);
}

void AvisoSinSonido::hideEvent(QHideEvent* e) {
    QLabel::hideEvent(e);
    // Hidden with its screen before it was read, it has its whole time again when it shows.
    temporizador_->stop();
}

void AvisoSinSonido::colocar(const QRect& zona, double factor) {
    zona_ = zona;
    setFont(ui::Fuentes::fuente(QString::fromLatin1(kFuente), std::round(kTamano * factor)));
    refrescar();
    // Over the positions, below what a layout stacks on top afterwards (the settings blur).
    raise();
}

void AvisoSinSonido::refrescar() {
    const auto g = guitarra_.lock();
    const bool haySalida = !g || g->salidaSonidoDisponible();
    if (habiaSalida_ && !haySalida)
        leido_ = false;
    habiaSalida_ = haySalida;
    const bool mostrar = sonidoActivado_ && !haySalida && !leido_ && !text().isEmpty();
    if (mostrar && zona_.isValid()) {
        const int maximo = std::max(zona_.width() - 2 * kMargen, 1);
        const int ancho = std::min(maximo, fontMetrics().horizontalAdvance(text()) + 2 * kRelleno);
        const int alto = heightForWidth(ancho);
        setGeometry(zona_.center().x() - ancho / 2, zona_.bottom() - kMargen - alto, ancho, alto);
    }
    setVisible(mostrar);
}

}  // namespace secciones
