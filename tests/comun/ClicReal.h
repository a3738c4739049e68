#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace comun {

// A click as a finger gives it: at the centre of `objetivo`, delivered to whatever widget of the
// shown window lies under that point (a label over a button takes the click, as it would on screen).
// Answers the widget that took it, so a test can tell a covered button from a reachable one.
inline QWidget* clicEnCentro(QWidget* objetivo, Qt::MouseButton boton = Qt::LeftButton) {
    if (!objetivo)
        return nullptr;
    QWidget* ventana = objetivo->window();
    if (!ventana->isVisible()) {
        ventana->show();
        QApplication::processEvents();
    }
    const QPoint punto = objetivo->mapTo(ventana, objetivo->rect().center());
    QWidget* debajo = ventana->childAt(punto);
    if (!debajo)
        debajo = ventana;
    QTest::mouseClick(debajo, boton, Qt::NoModifier, debajo->mapFrom(ventana, punto));
    return debajo;
}

// Whether the widget that takes a click at the centre of `objetivo` is `objetivo` or lies inside it.
inline bool alcanzable(QWidget* objetivo) {
    if (!objetivo || !objetivo->isVisible())
        return false;
    QWidget* ventana = objetivo->window();
    QWidget* debajo = ventana->childAt(objetivo->mapTo(ventana, objetivo->rect().center()));
    return debajo && (debajo == objetivo || objetivo->isAncestorOf(debajo));
}

}  // namespace comun
