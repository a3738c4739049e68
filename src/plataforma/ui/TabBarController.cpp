/*
 * Keeps a stack of screens and one selected index, and drives each screen's loading and its appear
 * and disappear calls when the selection changes. seleccionado_ is kept apart from the stack's
 * currentIndex, because a QStackedWidget makes the first page added current by itself while no tab
 * has been selected.
 */
#include "plataforma/ui/TabBarController.h"

#include "plataforma/ui/ViewController.h"

namespace ui {

TabBarController::TabBarController(QWidget* parent) : QStackedWidget(parent) {
    setObjectName(QStringLiteral("tabBarController"));
}

// The pages become children of the stack and are deleted on the next call. Null entries are
// skipped without using up a tag: {A, null, B} gives B tag and index 1.
void TabBarController::setViewControllers(const std::vector<ViewController*>& pantallas) {
    while (count() > 0) {
        QWidget* w = widget(0);
        removeWidget(w);
        delete w;
    }
    seleccionado_ = -1;
    int tag = 0;
    for (ViewController* vc : pantallas) {
        if (!vc)
            continue;
        vc->setProperty("tag", tag++);
        addWidget(vc);
        vc->resize(size());
    }
}

ViewController* TabBarController::viewControllerAtIndex(int indice) const {
    if (indice < 0 || indice >= count())
        return nullptr;
    return static_cast<ViewController*>(widget(indice));
}

void TabBarController::setSelectedIndex(int indice) {
    ViewController* entrante = viewControllerAtIndex(indice);
    if (!entrante || indice == seleccionado_)
        return;
    ViewController* saliente = viewControllerAtIndex(seleccionado_);
    // Widgets a screen builds while it is on view stay hidden until shown one by one; built while
    // the page is hidden, they appear with it.
    const bool aLaVista = entrante->isVisible() && !entrante->vistaCargada();
    if (aLaVista)
        entrante->hide();
    entrante->cargarVistaSiHaceFalta();
    // On the first selection there is no outgoing screen. The will calls still see the old
    // selectedIndex, the did calls the new one.
    if (saliente)
        saliente->viewWillDisappear(false);
    entrante->viewWillAppear(false);
    seleccionado_ = indice;
    setCurrentIndex(indice);
    if (aLaVista)
        entrante->show();
    if (saliente)
        saliente->viewDidDisappear(false);
    entrante->viewDidAppear(false);
    emit pestanaSeleccionada(indice);
}

void TabBarController::resizeEvent(QResizeEvent* e) {
    QStackedWidget::resizeEvent(e);
    for (int i = 0; i < count(); ++i)
        widget(i)->resize(size());
}

void TabBarController::aparecer() {
    if (ViewController* vc = selectedViewController()) {
        vc->viewWillAppear(false);
        vc->viewDidAppear(false);
    }
}

void TabBarController::desaparecer() {
    if (ViewController* vc = selectedViewController()) {
        vc->viewWillDisappear(false);
        vc->viewDidDisappear(false);
    }
}

}  // namespace ui
