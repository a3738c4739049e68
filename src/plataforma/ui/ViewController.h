#pragma once

#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <functional>

#include "plataforma/ui/ControladorPresentacionPopover.h"
#include "plataforma/ui/CoordinadorTransicion.h"

namespace ui {

enum class EstiloPresentacion { PantallaCompleta, Popover };

// The base of every screen: a widget with a load step, appear and disappear steps, size
// transitions, and the presentation of another screen over it (a full-screen sheet or a popover).
//
// The load step can run more than once (a language change sends it again to every screen, loaded or
// not). The base runs cargarVista() on the first run only: a screen builds its widgets and
// connections there, and re-reads its settings and texts in viewDidLoad, so a repeated load leaves
// one set of widgets and connections. Screens call the base's step first in every override.
//
// Whoever shows a screen (the tab controller, a presenter) makes the appear and disappear calls;
// showing or hiding the widget alone makes none.
class ViewController : public QWidget {
    Q_OBJECT
  public:
    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    virtual void viewDidLoad();
    virtual void viewWillAppear(bool animado);
    virtual void viewDidAppear(bool animado);
    virtual void viewWillDisappear(bool animado);
    virtual void viewDidDisappear(bool animado);
    // Called before the size changes; work that needs the new layout goes into the coordinator's
    // completion. Screens call the base first.
    virtual void viewWillTransitionToSize(QSizeF tamano, CoordinadorTransicion& coordinador);

    // True once the first load step has run; never reset.
    bool vistaCargada() const { return cargada_; }
    // Runs the load step unless it has already run.
    void cargarVistaSiHaceFalta();

    // Changes this screen's size as a rotation does: tells it (and the screen it presents), resizes,
    // then completes the transition.
    void transicionarATamano(QSizeF tamano);

    // Presentation. The presented screen is loaded if needed, gets its appear calls, and is owned by
    // this screen until it is dismissed, then destroyed; hold a QPointer to it, not a plain pointer.
    // A screen presents one at a time: presenting while another is up dismisses that one first.
    void setEstiloPresentacion(EstiloPresentacion e) { estilo_ = e; }
    EstiloPresentacion estiloPresentacion() const { return estilo_; }
    void setTamanoContenidoPreferido(QSizeF t) { tamanoPreferido_ = t; }
    QSizeF tamanoContenidoPreferido() const { return tamanoPreferido_; }
    ControladorPresentacionPopover& controladorPopover() { return popover_; }
    const ControladorPresentacionPopover& controladorPopover() const { return popover_; }

    void presentar(ViewController* vc, bool animado, std::function<void()> alTerminar = {});
    // Dismisses the screen this one presents; called on a presented screen, its presenter dismisses
    // it. Nothing happens (but the completion runs) when nothing is presented.
    void cerrarPresentado(bool animado, std::function<void()> alTerminar = {});
    ViewController* presentado() const { return presentado_; }
    ViewController* presentador() const { return presentador_; }
    // The widget that holds a presented screen over the window (popover frame or full cover).
    QWidget* contenedorPresentacion() const { return contenedor_; }

  protected:
    // Builds the widgets and connections; runs once, from the first load step.
    virtual void cargarVista() {}

  private:
    void colocarPresentado();
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    bool cargada_ = false;
    bool cargando_ = false;
    EstiloPresentacion estilo_ = EstiloPresentacion::PantallaCompleta;
    QSizeF tamanoPreferido_;
    ControladorPresentacionPopover popover_;

    QPointer<ViewController> presentado_;
    QPointer<ViewController> presentador_;
    QPointer<QWidget> contenedor_;
};

}  // namespace ui
