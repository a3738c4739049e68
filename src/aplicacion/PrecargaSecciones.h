#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

#include <cstdint>
#include <functional>
#include <vector>

#include "plataforma/despacho/Despachador.h"

namespace ui {
class TabBarController;
}

namespace aplicacion {

// Builds tab screens ahead of their first visit, in idle time: nothing before the screen the tabs
// opened on has painted its first frame, then one step per turn of the main queue, a frame apart,
// while home is on view. The shared preparations come first, a step each; then each screen is
// loaded at the size of the page on view (without its appear calls, as a language change loads a
// screen never shown) and, a step later, painted once off screen, so the pictures, shadows and
// fonts its first frame needs are made. A tab the user opened first is passed over. Settings
// forwarded to a screen before its load are applied by the load, as on a first visit; those
// forwarded after reach a loaded screen.
//
// A child of the tab controller: it goes with it, and its pending step with it.
class PrecargaSecciones : public QObject {
    Q_OBJECT
  public:
    // A frame at 60 Hz: what the queue waits between steps, so input and paint come in between.
    static constexpr std::int64_t kPausaNs = 16'000'000;

    // `preparativos`: process-wide work the screens share (pictures, say), one step each, before
    // the screens.
    PrecargaSecciones(ui::TabBarController& tabs, std::vector<int> indices, despacho::Despachador& cola,
                      std::vector<std::function<void()>> preparativos = {});
    ~PrecargaSecciones() override;

    // Every screen named is loaded and has been painted once (by this or by its visit).
    bool terminada() const { return siguiente_ >= indices_.size(); }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void programar();
    void paso();

    ui::TabBarController& tabs_;
    std::vector<int> indices_;
    std::vector<std::function<void()>> preparativos_;  // the ones still to run, last first
    despacho::Despachador& cola_;
    // The screen whose first frame starts the work; a plain object, as it is still asked about while
    // it is being destroyed.
    QPointer<QObject> vigilada_;
    despacho::IdTarea tarea_ = 0;
    std::size_t siguiente_ = 0;  // index into indices_ of the screen being built
    bool primerCuadro_ = false;
    QSet<int> visitadas_;  // tabs the user opened: built by their visit
};

}  // namespace aplicacion
