/*
 * Works through a queue of preparations and then a list of tab screens, one small step per delayed
 * task. The first paint of the selected screen opens the gate; from then on programar queues a
 * step and paso runs it and calls programar again. Leaving home makes the chain stop by itself,
 * and selecting home restarts it.
 */
#include "aplicacion/PrecargaSecciones.h"

#include <QEvent>
#include <QImage>

#include "plataforma/ui/TabBarController.h"
#include "plataforma/ui/ViewController.h"
#include "secciones/IndiceSeccion.h"

namespace aplicacion {

namespace {

constexpr int kHome = static_cast<int>(secciones::IndiceSeccion::Home);

}  // namespace

PrecargaSecciones::PrecargaSecciones(ui::TabBarController& tabs, std::vector<int> indices,
                                     despacho::Despachador& cola,
                                     std::vector<std::function<void()>> preparativos)
    : QObject(&tabs),
      tabs_(tabs),
      indices_(std::move(indices)),
      preparativos_(preparativos.rbegin(), preparativos.rend()),
      cola_(cola) {
    // The tab already selected builds itself, so it counts as visited from the start.
    visitadas_.insert(tabs_.selectedIndex());
    vigilada_ = tabs_.selectedViewController();
    if (vigilada_)
        vigilada_->installEventFilter(this);
    connect(&tabs_, &ui::TabBarController::pestanaSeleccionada, this, [this](int indice) {
        visitadas_.insert(indice);
        // Back on home, the work goes on where it stopped.
        if (indice == kHome)
            programar();
    });
}

PrecargaSecciones::~PrecargaSecciones() {
    // The queued lambda holds this, so it must not outlive the object.
    cola_.cancelar(tarea_);
}

bool PrecargaSecciones::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == vigilada_ && evento->type() == QEvent::Paint) {
        // One paint is enough: the filter comes off and later frames pass unwatched.
        vigilada_->removeEventFilter(this);
        vigilada_ = nullptr;
        primerCuadro_ = true;
        programar();
    }
    return QObject::eventFilter(objeto, evento);
}

void PrecargaSecciones::programar() {
    // A nonzero tarea_ means a step is already queued, so repeated calls never queue two.
    if (tarea_ || terminada() || !primerCuadro_ || tabs_.selectedIndex() != kHome)
        return;
    tarea_ = cola_.enPrincipalTras(kPausaNs, [this] {
        // Cleared before paso, whose own call to programar would otherwise return without queuing
        // the next step.
        tarea_ = 0;
        paso();
    });
}

void PrecargaSecciones::paso() {
    // Another tab on view: its own work comes first; the rest waits for home.
    if (tabs_.selectedIndex() != kHome)
        return;
    if (!preparativos_.empty()) {
        const std::function<void()> preparar = std::move(preparativos_.back());
        preparativos_.pop_back();
        if (preparar)
            preparar();
        programar();
        return;
    }
    QWidget* pagina = tabs_.currentWidget();
    while (!terminada()) {
        const int indice = indices_[siguiente_];
        ui::ViewController* vc = tabs_.viewControllerAtIndex(indice);
        // Passed over within the same step, since skipping costs no time worth a pause.
        if (!vc || !pagina || visitadas_.contains(indice)) {
            ++siguiente_;
            continue;
        }
        // At the size its page will have, so what it builds and draws now is what it shows.
        if (vc->geometry() != pagina->geometry())
            vc->setGeometry(pagina->geometry());
        // A screen takes two steps: loading leaves siguiente_ where it is, so the next step finds
        // the same screen loaded, paints it and moves on.
        if (!vc->vistaCargada()) {
            vc->cargarVistaSiHaceFalta();
        } else {
            const qreal escala = tabs_.devicePixelRatioF();
            // The image is sized in device pixels: a 400 by 300 screen at scale 2 needs 800 by
            // 600.
            QImage lienzo(vc->size() * escala, QImage::Format_ARGB32_Premultiplied);
            lienzo.setDevicePixelRatio(escala);
            vc->render(&lienzo);
            ++siguiente_;
        }
        programar();
        return;
    }
}

}  // namespace aplicacion
