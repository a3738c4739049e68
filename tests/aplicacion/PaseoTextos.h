#pragma once

// Every text the window shows after a step, as a user reads it: each shown label, button, field and
// drawn button's text (table rows and banners are labels), each fretboard's labels by where they
// stand, and the names drawn as pictures on the staves, diagrams and tablatures. Two builds walked with the
// same seed and DQ_PASEO_TEXTOS=<file> write the same file exactly when no step leaves anything on view
// reading otherwise, which tells a fault the walk does not catch from one nobody can see.
#include <QAbstractButton>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "afinador/pantalla/EtiquetaNotaView.h"
#include "vistas/botones/BotonCircularMiniView.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonNotaMiniView.h"
#include "vistas/botones/BotonTextoConmutable.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"
#include "vistas/notacion/PentagramaBase.h"
#include "vistas/notacion/TabPosicionView.h"

namespace prueba::textosPaseo {

inline std::string nombre(const QWidget* w) {
    std::string n;
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty()) {
            n = w->objectName().toStdString();
            break;
        }
    return n;
}

template <class Vista>
void capas(QWidget* ventana, std::vector<std::string>& l) {
    for (auto* v : ventana->findChildren<Vista*>()) {
        if (!v->isVisibleTo(ventana))
            continue;
        for (const auto& c : v->capas().todas())
            if (!c.texto.isEmpty() && !c.oculta)
                l.push_back(nombre(v) + " " + c.rol.toStdString() + " " + std::to_string(c.indice) + ": " +
                            c.texto.toStdString());
    }
}

inline std::vector<std::string> enVista(QWidget* ventana) {
    std::vector<std::string> l;
    for (auto* w : ventana->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(ventana))
            continue;
        QString t;
        if (auto* l = qobject_cast<QLabel*>(w))
            t = l->text();
        else if (auto* c = qobject_cast<QLineEdit*>(w))
            t = c->text();
        else if (auto* b = dynamic_cast<vistas::BotonNotaMiniView*>(w))
            t = b->texto();
        else if (auto* b = dynamic_cast<vistas::BotonCircularView*>(w))
            t = b->texto();
        else if (auto* b = dynamic_cast<vistas::BotonCircularMiniView*>(w))
            t = b->texto();
        else if (auto* b = dynamic_cast<vistas::BotonTextoConmutable*>(w))
            t = b->texto();
        else if (auto* e = dynamic_cast<afinador::pantalla::EtiquetaNotaView*>(w))
            t = e->texto();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            t = b->text();
        if (!t.isEmpty())
            l.push_back(nombre(w) + ": " + t.toStdString());
    }
    for (auto* m : ventana->findChildren<vistas::MastilDudavuraView*>()) {
        if (!m->isVisibleTo(ventana) || !m->scene())
            continue;
        for (QGraphicsItem* it : m->scene()->items(Qt::AscendingOrder))
            if (auto* e = dynamic_cast<vistas::ElementoTexto*>(it);
                e && e->isVisible() && e->effectiveOpacity() > 0 && !e->texto().isEmpty()) {
                const QPointF c = e->sceneBoundingRect().center();
                l.push_back(nombre(m) + " neck @" + std::to_string(qRound(c.x())) + "," +
                            std::to_string(qRound(c.y())) + " " + std::to_string(e->effectiveOpacity()) +
                            ": " + e->texto().toStdString());
            }
    }
    capas<vistas::PentagramaBase>(ventana, l);
    capas<vistas::DiagramaPosicionAcordeView>(ventana, l);
    capas<vistas::TabPosicionView>(ventana, l);
    return l;
}

// With DQ_PASEO_TEXTOS set, the step's texts are added to that file under the step's number.
inline void anotar(QWidget* ventana, int paso) {
    const char* archivo = std::getenv("DQ_PASEO_TEXTOS");
    if (!archivo || !*archivo)
        return;
    std::ofstream f(archivo, std::ios::app);
    f << "== step " << paso << "\n";
    // The order of a screen's children is not the order they were drawn in, and may change.
    auto textos = enVista(ventana);
    std::sort(textos.begin(), textos.end());
    for (const auto& t : textos)
        f << t << "\n";
}

}  // namespace prueba::textosPaseo
