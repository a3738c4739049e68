#pragma once

// Reaching the alerts drawn inside a window as a user does: the one on top, and the keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace prueba {

// The alert on top of the window's, or none.
inline QWidget* alertaVisible(const QWidget& ventana) {
    QWidget* ultima = nullptr;
    for (QWidget* w : ventana.findChildren<QWidget*>(QStringLiteral("alerta")))
        if (w->isVisible())
            ultima = w;
    return ultima;
}

// Keys go where the application sends them: to the widget with the focus.
inline void teclaAlFoco(Qt::Key k) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    // As the window system hands a key over: not yet accepted, so whoever leaves it unaccepted
    // passes it on to the widget's parents.
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(t, k, Qt::NoModifier);
        e.setAccepted(false);
        QApplication::sendEvent(foco, &e);
    }
}

}  // namespace prueba
