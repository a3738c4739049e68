#pragma once

#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

class QScroller;

namespace ui {

// Where scrolling to an item leaves it: Ninguna moves the least that shows it whole.
enum class PosicionDesplazamiento { Ninguna, Arriba, Centro, Abajo };

// A scrolling view: widgets placed in vistaContenido() at content coordinates, a content size, and
// a content offset (the content point at the view's top-left corner). A finger or the mouse drags it
// with momentum and a bounce at the edges (QScroller, fed from the mouse events of the view and of
// every widget in it); a step size makes it come to rest on multiples of that step (pages, picker
// items). A tap that did not scroll is reported in content coordinates unless a widget in the
// content (a button) takes it; a drag that starts on such a widget scrolls and cancels its press.
class ScrollView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kDuracionAnimacionMs = 300;
    // A line of text, as a mouse wheel counts them: a notch moves the system's lines a notch (three
    // unless the desktop says otherwise) of this many points.
    static constexpr double kAltoLineaRueda = 20;

    explicit ScrollView(QWidget* parent = nullptr);
    ~ScrollView() override;

    QWidget* vistaContenido() const { return contenido_; }

    void setTamanoContenido(QSizeF t);
    QSizeF tamanoContenido() const { return tamanoContenido_; }

    QPointF offsetContenido() const { return offset_; }
    // Where the offset comes to rest: the end of an animated change on its way, else the offset.
    // A scroll decided while another runs starts from there.
    QPointF offsetFinal() const;
    // A plain change of the offset, not held within the edges (a caller may step past an edge and
    // back); animated, it eases there in kDuracionAnimacionMs. Any drag, momentum or earlier
    // animation stops first.
    void setOffsetContenido(QPointF offset, bool animado = false);
    // The largest offset that still shows content: content size minus view size, at least 0.
    QPointF offsetMaximo() const;
    // Brings a content rectangle into view with the least movement.
    void mostrarRectangulo(const QRectF& r, bool animado);

    void setDesplazamientoHabilitado(bool si) { habilitado_ = si; }
    bool desplazamientoHabilitado() const { return habilitado_; }
    // Rest positions every `paso` points along each axis (0 = anywhere).
    void setPaso(QSizeF paso);
    QSizeF paso() const { return paso_; }

    // True while a drag, its momentum or an animated change is moving the content.
    bool desplazando() const;
    void detenerDesplazamiento();

    // An opaque background lets a scroll move the pixels already drawn and repaint only the strip
    // it uncovers; without one (the default) the view is transparent and repaints what it shows.
    void setColorFondoOpaco(const QColor& c);
    QColor colorFondoOpaco() const { return fondoOpaco_; }

    // Fades the content out into `fondo` over `ancho` points at a side where more of it lies beyond
    // the view (horizontally): a row cut at its edge reads as one that scrolls on. A transparent
    // colour turns it off.
    void setDesvanecerBordes(const QColor& fondo, double ancho);
    // The fade now drawn at the left and right edges.
    bool desvanecidoIzquierdo() const;
    bool desvanecidoDerecho() const;

    // Shows the position indicators for a moment, telling the user the row scrolls.
    void destellarIndicadores();
    bool indicadoresVisibles() const;

  signals:
    void offsetCambiado(QPointF offset);
    // The content came to rest after a drag, its momentum or an animated change.
    void desplazamientoTerminado();
    void toque(QPointF enContenido);

  protected:
    // Called after every change of the offset or the view's size; subclasses place their cells.
    virtual void contenidoVisibleCambiado() {}

    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // A mouse wheel or a touchpad on a desktop: the content moves at once, held within the edges,
    // and comes to rest there. A wheel moves it by notches, a touchpad by the pixels its fingers
    // travel.
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    void aplicarOffset(QPointF offset);
    void actualizarPasos();
    void vigilar(QObject* objeto);
    // Feeds one mouse event to the scroller, once however many widgets it passes through; true when
    // the widget it is going to must not get it (it belongs to a drag).
    bool procesarRaton(QMouseEvent* e, QObject* receptor);

    QWidget* contenido_;
    QWidget* indicadores_;
    QWidget* desvanecido_ = nullptr;
    QScroller* scroller_;
    QSizeF tamanoContenido_;
    QPointF offset_;
    QSizeF paso_;
    QColor fondoOpaco_;
    bool habilitado_ = true;
    bool toquePosible_ = false;
    bool esToque_ = false;
    bool arrastrando_ = false;
    bool cancelando_ = false;
    QPointF inicioToque_;
    QPointer<QWidget> receptorPulsacion_;
    struct ClaveEvento {
        int tipo = 0;
        quint64 instante = 0;
        QPointF posicion;
        bool operator==(const ClaveEvento&) const = default;
    } ultimo_;
};

}  // namespace ui
