#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <array>
#include <functional>

#include "plataforma/ui/ControladorPresentacionPopover.h"
#include "plataforma/ui/DisposicionPopover.h"

namespace ui {

// A bubble of content pointing with an arrow at a spot of a source view, over the whole window: an
// overlay that catches every press outside the bubble and closes it. It stays a popover on every
// device. Its view (vista()) is the content area; fill it after presenting, when its size is known.
// Until presented its creator owns it; presented, the window does, and once closed it deletes
// itself: hold it in a QPointer.
class PopoverView : public QWidget {
    Q_OBJECT
  public:
    using AlPresentar =
        std::function<void(PopoverView& popover, double ancho, double alto, double altoFlecha)>;

    PopoverView();
    ~PopoverView() override;

    void setColorFondo(const QColor& c);
    QColor colorFondo() const { return fondo_; }
    QWidget* vista() const { return vista_; }
    // The spot in the source view's own coordinates (a zero-size rectangle points at a point).
    void setVistaOrigen(QWidget* vista, QRectF rectangulo);
    QWidget* vistaOrigen() const { return origen_; }
    void setTamanoContenido(QSizeF t);
    QSizeF tamanoContenido() const { return tamano_; }
    void setDireccionesPermitidas(DireccionesFlecha d);
    // A widget that fills the view, resized with it (a presented screen).
    void setContenido(QWidget* w);

    // Shows the popover over the window of `desde`, then runs `alPresentar` with the size of the
    // content area as placed (smaller than asked when the window has no room).
    void presentar(QWidget* desde, bool animado, AlPresentar alPresentar = {});
    // Hides and deletes the popover; nothing when it is not on view. `cerrado` is emitted first.
    void cerrar(bool animado);
    // What a press outside the bubble does; closing by default.
    void setAlTocarFuera(std::function<void()> f) { alTocarFuera_ = std::move(f); }
    // A hint: a press anywhere else in the window closes it and still reaches the widget it lands
    // on, and a press on the bubble closes it, reaching also any of `libres` that lies beneath.
    // Without it the overlay takes every press.
    void setDejaPasarToques(bool d, QList<QPointer<QWidget>> libres = {});
    bool dejaPasarToques() const { return dejaPasar_; }

    bool presentado() const { return presentado_; }
    const DisposicionPopover& disposicion() const { return disposicion_; }
    // Places the bubble again (after the window or the source view moved).
    void recolocar();

  signals:
    void cerrado();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    QPainterPath contorno() const;
    // The bubble, its arrow and its shadow, drawn once for their place, colour and scale.
    void dibujarBurbuja(qreal escala);
    void colocarEsquinas();
    void tocado();

    QColor fondo_ = Qt::white;
    QWidget* vista_;
    std::array<QWidget*, 4> esquinas_{};
    QPointer<QWidget> contenido_;
    QPointer<QWidget> origen_;
    QRectF rectanguloOrigen_;
    QSizeF tamano_{320, 240};
    DireccionesFlecha permitidas_ = kCualquierDireccion;
    DisposicionPopover disposicion_;
    bool presentado_ = false;
    bool cerrando_ = false;
    bool dejaPasar_ = false;
    QList<QPointer<QWidget>> libres_;
    std::function<void()> alTocarFuera_;
    QPixmap burbuja_;
    QRect marcoBurbuja_;
    qreal escalaBurbuja_ = 0;  // 0 once the bubble's place or colour has changed
};

}  // namespace ui
