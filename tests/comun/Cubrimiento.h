#pragma once

// What a finger reaches where two widgets of a screen overlap: the one drawn on top takes the tap.
#include <QWidget>

#include <initializer_list>
#include <sstream>
#include <string>

namespace comun {

// Where any shown widget of `encima` overlaps `debajo`, a point of the overlap (on a grid of `paso`
// points) reaches `debajo` or a child of it. Answers what reached it, empty when nothing does.
inline std::string alcanzaDebajo(QWidget* debajo, std::initializer_list<QWidget*> encima, int paso = 3) {
    if (!debajo || !debajo->isVisible())
        return {};
    QWidget* ventana = debajo->window();
    const QRect abajo(debajo->mapTo(ventana, QPoint(0, 0)), debajo->size());
    std::ostringstream f;
    for (QWidget* w : encima) {
        if (!w || !w->isVisible())
            continue;
        const QRect arriba(w->mapTo(ventana, QPoint(0, 0)), w->size());
        const QRect comun = arriba.intersected(abajo);
        int tocados = 0;
        QPoint primero;
        for (int y = comun.top(); y <= comun.bottom(); y += paso)
            for (int x = comun.left(); x <= comun.right(); x += paso) {
                QWidget* d = ventana->childAt(x, y);
                if (d && (d == debajo || debajo->isAncestorOf(d)) && tocados++ == 0)
                    primero = {x, y};
            }
        if (tocados > 0)
            f << debajo->objectName().toStdString() << " takes taps over " << w->objectName().toStdString()
              << " (first at " << primero.x() << "," << primero.y() << "); ";
    }
    return f.str();
}

}  // namespace comun
