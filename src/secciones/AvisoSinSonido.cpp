#include "secciones/AvisoSinSonido.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

#include "guitarra/Dudavura.h"
#include "plataforma/ui/Fuentes.h"
#include "secciones/BandaPosiciones.h"

namespace secciones {

namespace {

constexpr char kFuente[] = "HelveticaNeue-Medium";
constexpr double kTamano = 15;
constexpr int kMargen = 10;   // from the zone's sides
constexpr int kHueco = 6;     // between the positions, or what stands above it, and the notice
constexpr int kRelleno = 12;  // around the text

// Where a text of two sentences or clauses may go on a second line: after the mark, before the
// space that follows it where there is one.
constexpr const char16_t* kCortes[] = {u"：", u"。", u": ", u". ", u"; "};

int altoTexto(const QFontMetrics& m, int ancho, const QString& t) {
    return m.boundingRect(QRect(0, 0, std::max(ancho, 1), 100000), Qt::TextWordWrap, t).height();
}

}  // namespace

AvisoSinSonido::AvisoSinSonido(QWidget* padre) : QLabel(padre) {
    setObjectName(QStringLiteral("avisoSinSonido"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setMargin(kRelleno / 2);
    // A dark plate, as the application's alerts have.
    setStyleSheet(QStringLiteral("color: white; background: rgba(37, 37, 41, 230); border-radius: 8px;"));
    temporizador_ = new QTimer(this);
    temporizador_->setObjectName(QStringLiteral("temporizadorAvisoSinSonido"));
    temporizador_->setSingleShot(true);
    temporizador_->setInterval(kMilisegundosVisible);
    connect(temporizador_, &QTimer::timeout, this, [this] {
        dicho_ = true;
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
    sonidoActivado_ = sonidoActivado;
    refrescar();
}

void AvisoSinSonido::fijarTexto(const QString& texto) {
    texto_ = texto;
    setText(texto);
    refrescar();
}

void AvisoSinSonido::nuevaVisita() {
    dicho_ = false;
    refrescar();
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

void AvisoSinSonido::colocar(BandaPosiciones* banda, double factor) {
    banda_ = banda;
    setFont(ui::Fuentes::fuente(QString::fromLatin1(kFuente), std::round(kTamano * factor)));
    refrescar();
    // Over what a layout stacks late (a banner), below what it stacks on top (the settings blur).
    raise();
}

QString AvisoSinSonido::repartir(int ancho, int* anchoLineas) const {
    const QFontMetrics m = fontMetrics();
    const QString t = texto_;
    *anchoLineas = m.horizontalAdvance(t);
    if (*anchoLineas <= ancho)
        return t;
    // Two sentences or clauses, one a line, where each fits.
    for (const char16_t* corte : kCortes) {
        const QString c = QString::fromUtf16(corte);
        const qsizetype i = t.indexOf(c);
        if (i <= 0 || i + c.size() >= t.size())
            continue;
        const QString primera = t.left(i + c.size()), segunda = t.mid(i + c.size());
        const int a = m.horizontalAdvance(primera.trimmed()), b = m.horizontalAdvance(segunda);
        if (a <= ancho && b <= ancho) {
            *anchoLineas = std::max(a, b);
            return primera + QLatin1Char('\n') + segunda;
        }
    }
    // Otherwise lines of even length: the narrowest width that needs no more lines than the widest.
    const int alto = altoTexto(m, ancho, t);
    int lo = 1, hi = ancho;
    while (lo < hi) {
        const int medio = (lo + hi) / 2;
        if (altoTexto(m, medio, t) <= alto)
            hi = medio;
        else
            lo = medio + 1;
    }
    *anchoLineas = lo;
    return t;
}

void AvisoSinSonido::refrescar() {
    const auto g = guitarra_.lock();
    const bool haySalida = !g || g->salidaSonidoDisponible();
    const QRect zona = banda_ ? banda_->marcoCompleto() : QRect();
    const bool mostrar = sonidoActivado_ && !haySalida && !dicho_ && !texto_.isEmpty() && zona.isValid();
    if (mostrar) {
        const int maximo = std::max(zona.width() - 2 * kMargen, 2 * kRelleno + 1);
        int anchoLineas = 0;
        const QString lineas = repartir(maximo - 2 * kRelleno, &anchoLineas);
        if (text() != lineas)
            setText(lineas);
        const int ancho = std::min(maximo, anchoLineas + 2 * kRelleno);
        const int alto = heightForWidth(ancho);
        const QRect lugar = banda_->reservar(this, alto + kHueco);
        setGeometry(lugar.center().x() - ancho / 2, lugar.bottom() + 1 - alto, ancho, alto);
    } else if (banda_) {
        banda_->reservar(this, 0);
    }
    setVisible(mostrar);
}

}  // namespace secciones
