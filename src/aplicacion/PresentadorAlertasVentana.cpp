/*
 * Draws an alert as a child widget covering its window and turns a click or a key into one call of
 * the caller's callback. Each cover lays out its card, puts itself in a shared list of open
 * covers, and installs event filters on the window and on the application. The list decides which
 * cover of a window gets the keys and in what order covers are stacked. Every answer goes through
 * responder, which takes the cover out of service before it runs the callback, so the callback may
 * open another alert.
 */
#include "aplicacion/PresentadorAlertasVentana.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "aplicacion/EstiloAplicacion.h"
#include "plataforma/ui/Fuentes.h"

namespace aplicacion {

namespace {

constexpr int kAnchoTarjeta = 270;
constexpr int kMargenVentana = 20;
constexpr int kMargenTexto = 16;
constexpr int kAltoBoton = 44;
constexpr int kRadio = 13;
const QColor kCubierta{0, 0, 0, 120};
const QColor kTarjeta{38, 38, 43};
const QColor kSeparador{255, 255, 255, 45};
const QColor kTextoMensaje{205, 205, 210};
const QColor kPulsado{255, 255, 255, 28};

// One answer of the card: its text in the accent colour, the default one in the heavier face.
class BotonAlerta : public QAbstractButton {
  public:
    BotonAlerta(const QString& texto, bool porDefecto, QWidget* padre) : QAbstractButton(padre) {
        setText(texto);
        // A click leaves the focus where it was; Enter and Esc are handled by the cover's filter,
        // not by the buttons.
        setFocusPolicy(Qt::NoFocus);
        setFont(ui::Fuentes::fuente(
            porDefecto ? QStringLiteral("HelveticaNeue-Medium") : QStringLiteral("HelveticaNeue"), 17));
    }
    int anchoTexto() const { return QFontMetrics(font()).horizontalAdvance(text()); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (isDown())
            p.fillRect(rect(), kPulsado);
        p.setPen(estilo::kAcento);
        p.setFont(font());
        // Keeps 4 pixels free on each side; a longer text ends in an ellipsis.
        const QString texto = QFontMetrics(font()).elidedText(text(), Qt::ElideRight, width() - 8);
        p.drawText(rect(), Qt::AlignCenter, texto);
    }
};

// The dimmed cover over the whole window with the card in its middle. It blocks the window's input
// through an application-wide filter while it is up, since a key reaches the focused widget
// wherever the cover lies.
class CubiertaAlerta : public QWidget {
  public:
    CubiertaAlerta(QWidget* ventana, const QString& titulo, const QString& mensaje,
                   const QStringList& botones, int cancelar, std::function<void(int)> alElegir)
        : QWidget(ventana), ventana_(ventana), cancelar_(cancelar), alElegir_(std::move(alElegir)) {
        setObjectName(QStringLiteral("alerta"));
        setFocusPolicy(Qt::StrongFocus);
        titulo_ = etiqueta(titulo, QStringLiteral("tituloAlerta"), QStringLiteral("HelveticaNeue-Medium"), 17,
                           Qt::white);
        if (!mensaje.isEmpty()) {
            mensaje_ = etiqueta(mensaje, QStringLiteral("mensajeAlerta"), QStringLiteral("HelveticaNeue"), 13,
                                kTextoMensaje);
            mensaje_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        }
        for (int i = 0; i < botones.size(); ++i) {
            auto* b = new BotonAlerta(botones[i], i == botones.size() - 1, this);
            b->setObjectName(QStringLiteral("botonAlerta%1").arg(i));
            QObject::connect(b, &QAbstractButton::clicked, this, [this, i] { responder(i); });
            botones_.push_back(b);
        }
        abiertas().push_back(this);
        // Noted before setFocus below moves it, so that responder can give it back. With another
        // alert already up, this can be that alert's cover.
        foco_ = QApplication::focusWidget();
        ventana_->installEventFilter(this);
        qApp->installEventFilter(this);
        // Laid out before show, so the first frame already has the card in place; raised after it,
        // to lie over whatever the window holds.
        recolocar();
        show();
        elevarTodas(ventana_);
        setFocus(Qt::OtherFocusReason);
    }
    // A cover destroyed unanswered, as when its window goes, leaves the list and the filters
    // without calling the callback.
    ~CubiertaAlerta() override { retirar(); }

    void responder(int i) {
        if (!alElegir_)
            return;
        // Emptying alElegir_ first makes this the only answer: a second click returns above, and
        // superior() no longer counts this cover. The callback lives on in a local.
        auto f = std::move(alElegir_);
        alElegir_ = nullptr;
        retirar();
        hide();
        // Not a plain delete, because this runs inside a button's clicked signal or this object's
        // own eventFilter.
        deleteLater();
        // The focus goes back before the callback runs, so an alert opened by the callback notes
        // the right widget and then keeps the focus it takes.
        if (foco_ && foco_->isVisible())
            foco_->setFocus(Qt::OtherFocusReason);
        f(i);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kCubierta);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath contorno;
        contorno.addRoundedRect(QRectF(tarjeta_), kRadio, kRadio);
        p.fillPath(contorno, kTarjeta);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(kSeparador);
        for (const BotonAlerta* b : botones_) {
            const QRect g = b->geometry();
            p.drawLine(g.left(), g.top(), g.right(), g.top());
            // Only a button that starts right of the card's edge gets a vertical line: the second
            // one of a row, none in a stack.
            if (g.left() > tarjeta_.left())
                p.drawLine(g.left(), g.top(), g.left(), g.bottom());
        }
    }
    // Accepted mouse and wheel events stop here; ignored ones would travel on to the parent, the
    // window's content. A press outside the card doesn't dismiss the alert.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }

    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (objeto == ventana_ && e->type() == QEvent::Resize) {
            recolocar();
            // False lets the window handle its own resize as well.
            return false;
        }
        auto* w = qobject_cast<QWidget*>(objeto);
        // The application filter sees the events of every object, so those of other windows and of
        // non-widgets are let through here.
        if (!w || !ventana_ || w->window() != ventana_)
            return false;
        switch (e->type()) {
            case QEvent::Show:
            case QEvent::ZOrderChange:
                // A popover or sheet opened under the alert's feet stays beneath it.
                if (w->parentWidget() == ventana_ && !dynamic_cast<CubiertaAlerta*>(w))
                    elevarTodas(ventana_);
                return false;
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
                break;
            default:
                return false;
        }
        // Keys are the newest alert's; the window beneath hears none of them, shortcuts included.
        if (superior(ventana_) != this)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const bool respuesta =
            k->key() == Qt::Key_Escape || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Keys meant for the card itself pass, so text selected in the message can be copied from
        // the keyboard.
        const bool dentro = w == this || isAncestorOf(w);
        if (e->type() == QEvent::ShortcutOverride) {
            if (respuesta || !dentro) {
                // Accepting a ShortcutOverride tells Qt to deliver the key as an ordinary press
                // instead of firing a shortcut; that press then comes through this filter and is
                // dealt with below.
                e->accept();
                return true;
            }
            return false;
        }
        // A key taken here is accepted as well: one left unaccepted goes on to the widget's parents,
        // where an alert the answer has just opened would take it too.
        if (respuesta) {
            e->accept();
            // Only a fresh press answers. Releases and repeats are swallowed, so a key held down
            // since the previous alert doesn't answer this one. With three buttons, Enter gives 2
            // and Esc gives cancelar_.
            if (e->type() == QEvent::KeyPress && !k->isAutoRepeat())
                responder(k->key() == Qt::Key_Escape ? cancelar_ : int(botones_.size()) - 1);
            return true;
        }
        if (!dentro)
            e->accept();
        return !dentro;
    }

  private:
    // Shared by the covers of all windows, oldest first; an entry turns null if its cover is
    // destroyed.
    static std::vector<QPointer<CubiertaAlerta>>& abiertas() {
        static std::vector<QPointer<CubiertaAlerta>> lista;
        return lista;
    }
    // Searches from the newest back. A cover whose alElegir_ is empty, as it is once answered, is
    // passed over even though its deletion is still pending.
    static CubiertaAlerta* superior(QWidget* ventana) {
        auto& l = abiertas();
        for (auto it = l.rbegin(); it != l.rend(); ++it)
            if (*it && (*it)->ventana_ == ventana && (*it)->alElegir_)
                return *it;
        return nullptr;
    }
    // Raising from oldest to newest leaves the newest on top.
    static void elevarTodas(QWidget* ventana) {
        for (auto& c : abiertas())
            if (c && c->ventana_ == ventana)
                c->raise();
    }

    QLabel* etiqueta(const QString& texto, const QString& nombre, const QString& fuente, double tamano,
                     const QColor& color) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(nombre);
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setFont(ui::Fuentes::fuente(fuente, tamano));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, color);
        l->setPalette(pal);
        return l;
    }

    // Runs on the answer and again in the destructor; the second run finds nothing left to remove.
    // Null entries are cleared out along the way.
    void retirar() {
        auto& l = abiertas();
        l.erase(std::remove_if(l.begin(), l.end(), [this](const auto& c) { return !c || c == this; }),
                l.end());
        qApp->removeEventFilter(this);
        if (ventana_)
            ventana_->removeEventFilter(this);
    }

    void recolocar() {
        if (!ventana_)
            return;
        setGeometry(ventana_->rect());
        // A window 800 wide gives a card of 270, one of 300 gives 260, and the card never gets
        // narrower than 120.
        const int ancho = std::max(120, std::min(kAnchoTarjeta, width() - 2 * kMargenVentana));
        const int anchoTexto = ancho - 2 * kMargenTexto;
        const int altoTitulo = titulo_->heightForWidth(anchoTexto);
        const int altoMensaje = mensaje_ ? mensaje_->heightForWidth(anchoTexto) : 0;
        const int n = int(botones_.size());
        // Two short answers sit side by side; more, or a long one, go one under the other.
        bool enFila = n == 2;
        // On a card of 270 each text may take up to 123 pixels; one wider text is enough to stack
        // both buttons.
        for (const BotonAlerta* b : botones_)
            enFila = enFila && b->anchoTexto() <= ancho / 2 - 12;
        const int altoBotones = enFila ? kAltoBoton : kAltoBoton * n;
        // A title 21 high with no message makes 16 + 4 + 21 + 16 + 4 = 61, and a row of buttons
        // brings the card to 105. A message adds its own height and a gap of 6.
        const int altoTextos =
            kMargenTexto + 4 + altoTitulo + (mensaje_ ? 6 + altoMensaje : 0) + kMargenTexto + 4;
        const int alto = altoTextos + altoBotones;
        // Centred, but the top stays at least 10 below the window's edge: a card too tall for the
        // window runs off the bottom and keeps its title in view.
        tarjeta_ =
            QRect((width() - ancho) / 2, std::max(kMargenVentana / 2, (height() - alto) / 2), ancho, alto);
        int y = tarjeta_.top() + kMargenTexto + 4;
        titulo_->setGeometry(tarjeta_.left() + kMargenTexto, y, anchoTexto, altoTitulo);
        y += altoTitulo + 6;
        if (mensaje_)
            mensaje_->setGeometry(tarjeta_.left() + kMargenTexto, y, anchoTexto, altoMensaje);
        const int yBotones = tarjeta_.top() + altoTextos;
        for (int i = 0; i < n; ++i) {
            // An odd width gives its spare pixel to the second button: 261 splits into 130 and
            // 131, leaving no gap at the right edge.
            if (enFila)
                botones_[i]->setGeometry(tarjeta_.left() + i * ancho / 2, yBotones,
                                         ancho / 2 + (i == 0 ? 0 : ancho % 2), kAltoBoton);
            else
                botones_[i]->setGeometry(tarjeta_.left(), yBotones + i * kAltoBoton, ancho, kAltoBoton);
        }
        update();
    }

    // Guarded pointers, as either widget may be destroyed while the alert is up.
    QPointer<QWidget> ventana_;
    QPointer<QWidget> foco_;
    int cancelar_;
    std::function<void(int)> alElegir_;
    QLabel* titulo_ = nullptr;
    QLabel* mensaje_ = nullptr;
    std::vector<BotonAlerta*> botones_;
    QRect tarjeta_;
};

}  // namespace

void PresentadorAlertasVentana::mostrar(const QString& titulo, const QStringList& botones, int cancelar,
                                        std::function<void(int)> alElegir) {
    mostrarConMensaje(titulo, QString(), botones, cancelar, std::move(alElegir));
}

void PresentadorAlertasVentana::mostrarConMensaje(const QString& titulo, const QString& mensaje,
                                                  const QStringList& botones, int cancelar,
                                                  std::function<void(int)> alElegir) {
    QWidget* ventana = ventana_ ? ventana_() : nullptr;
    if (!ventana)
        ventana = QApplication::activeWindow();
    if (!ventana || botones.isEmpty()) {
        // Nowhere to ask, or nothing to answer with: the alert is put away at once, as Esc would.
        QTimer::singleShot(0, [f = std::move(alElegir), cancelar] {
            if (f)
                f(cancelar);
        });
        return;
    }
    // The cover belongs to its parent window and deletes itself once answered. window() climbs to
    // the top-level widget, which is what the key filter compares against.
    new CubiertaAlerta(ventana->window(), titulo, mensaje, botones, cancelar, std::move(alElegir));
}

}  // namespace aplicacion
