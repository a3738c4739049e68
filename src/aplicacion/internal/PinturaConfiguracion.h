#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "aplicacion/AppDelegate.h"
#include "plataforma/ui/Fuentes.h"

// Small helpers the settings screen's pieces share.
namespace aplicacion::internal {

inline QString texto(const char* clave) {
    return textoLocalizado(QString::fromUtf8(clave));
}

inline QFont fuente(const char* nombre, double tamano) {
    return ui::Fuentes::fuente(QString::fromLatin1(nombre), tamano);
}

// A plain background of its own.
inline void fondo(QWidget* w, const QColor& color) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}

}  // namespace aplicacion::internal
