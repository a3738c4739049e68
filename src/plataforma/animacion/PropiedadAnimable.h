#pragma once

#include <QPointF>
#include <QString>

#include <functional>

class QObject;

namespace animacion {

// A value of an object that animations drive without knowing what it is: a name, how to read it,
// how to write it, and the change below which two values count as equal.
struct PropiedadAnimable {
    QString nombre;
    std::function<QPointF(const QObject*)> leer;
    std::function<void(QObject*, QPointF)> escribir;
    double umbral = 0.01;
};

}  // namespace animacion
