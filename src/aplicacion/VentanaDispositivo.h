#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "plataforma/ui/Dispositivo.h"

namespace aplicacion {

// The main window is the device: its size is the device's bounds. A resize (a drag of the frame,
// maximise, full screen) restarts a short wait; once the size has settled the device takes the
// window's size, upright when it is at least as tall as wide and sideways otherwise, keeping the
// idiom chosen at start, and every loaded screen goes through its size transition as a rotation
// would take it. The window's minimum size follows the orientation it is in, so no layout is
// squeezed below what it can show without cutting its content.
class VentanaDispositivo : public QObject {
    Q_OBJECT
  public:
    // `raiz` answers what the window shows now: the tab controller or a lone screen (the guide).
    VentanaDispositivo(QWidget& ventana, std::function<QWidget*()> raiz, QObject* padre = nullptr);

    // The smallest window whose layout cuts nothing, for this idiom held this way.
    static QSize tamanoMinimo(bool tableta, bool horizontal);
    // The device for a window of `tamano`, from the device `d` it was before.
    static ui::Dispositivo dispositivoParaTamano(const ui::Dispositivo& d, QSize tamano);

    // How long a size must hold before the screens are laid out for it.
    static constexpr int kEsperaMs = 120;
    // A resize waits to settle.
    bool pendiente() const { return espera_.isActive(); }
    // Applies the window's size now (what the end of the wait does).
    void asentar();
    // The number of settled sizes applied so far.
    int transiciones() const { return transiciones_; }

  signals:
    // After every loaded screen went through its transition to `tamano`.
    void tamanoAsentado(QSize tamano);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void fijarMinimo();

    QPointer<QWidget> ventana_;
    std::function<QWidget*()> raiz_;
    QTimer espera_;
    QSize arranqueVertical_;
    int transiciones_ = 0;
};

}  // namespace aplicacion
