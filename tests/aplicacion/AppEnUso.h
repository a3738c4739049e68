#pragma once

// The application as it runs, with a handle on each screen a setting reaches and the checks that
// every loaded screen agrees with the settings and keeps what is chosen in view.
#include <QGraphicsItem>
#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

#include "AppEnPantalla.h"
#include "acordes/SeccionAcordesViewController.h"
#include "afinador/pantalla/AfinadorViewController.h"
#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "comun/PaseoSeccion.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "guitarra/Dudavura.h"
#include "plataforma/ui/TabBarController.h"
#include "secciones/EstiloArbolSeccion.h"
#include "vistas/mastil/GeometriaMastil.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace prueba {

struct AppEnUso : AppEnPantalla {
    using I = secciones::IndiceSeccion;

    explicit AppEnUso(const ui::Dispositivo& d = ui::Dispositivo::telefono(), bool basico = false,
                      const QString& idioma = QStringLiteral("en"))
        : AppEnPantalla(d, basico, idioma) {}

    template <class T>
    T* pantalla(I i) const {
        return dynamic_cast<T*>(tabs->viewControllerAtIndex(static_cast<int>(i)));
    }
    void ir(I i) {
        tabs->setSelectedIndex(static_cast<int>(i));
        QApplication::processEvents();
    }
    afinador::pantalla::AfinadorViewController* afinador() const {
        return pantalla<afinador::pantalla::AfinadorViewController>(I::Afinador);
    }
    acordes::SeccionAcordesViewController* acordes() const {
        return pantalla<acordes::SeccionAcordesViewController>(I::Acordes);
    }
    escalas::pantalla::SeccionEscalasViewController* escalas() const {
        return pantalla<escalas::pantalla::SeccionEscalasViewController>(I::Escalas);
    }
    arpegios::pantalla::SeccionArpegiosViewController* arpegios() const {
        return pantalla<arpegios::pantalla::SeccionArpegiosViewController>(I::Arpegios);
    }
    secciones::PantallaSeccion* seccion(I i) const { return pantalla<secciones::PantallaSeccion>(i); }
    guitarra::Dudavura& guitarra() const { return *e.delegado->guitarra(); }
    std::shared_ptr<modelo::Afinaciones> afinacion(const char* id) const {
        return e.delegado->afinacionGuardada(id);
    }
    // Every running animation of the window reaches its end, as the eye sees the screens settle.
    void asentar() const { comun::terminarAnimaciones(e.delegado->window()); }

    // ---- Agreement with the settings ----

    // A neck drawn for the instrument's hand: its picture is mirrored exactly when the hand's transform
    // mirrors, and it is laid out for the instrument's strings.
    std::string mastilDesacorde(const vistas::MastilDudavuraView* m, const char* quien) const {
        std::string f;
        const auto& g = guitarra();
        if (m->modoZurdo() != g.modoZurdo())
            f += std::string(quien) + " neck's hand differs from the instrument's; ";
        const bool espejo = m->raiz()->transform().determinant() < 0;
        if (espejo !=
            (vistas::GeometriaMastil::transformacionVista(g.modoZurdo(), m->esCuelloGrande()).determinant() <
             0))
            f += std::string(quien) + " neck drawn for the other hand; ";
        if (m->geometria().numeroCuerdas != g.numeroCuerdas())
            f += std::string(quien) + " neck laid out for " + std::to_string(m->geometria().numeroCuerdas) +
                 " strings, the instrument has " + std::to_string(g.numeroCuerdas()) + "; ";
        return f;
    }

    // The tuner, once loaded, names the instrument's tuning over a neck for its hand and strings.
    std::string afinadorDesacorde() const {
        auto* a = afinador();
        if (!a || !a->vistaCargada())
            return {};
        std::string f;
        const auto& g = guitarra();
        const auto& t = g.afinacion();
        const std::string debe = t->categoria().value_or(0) == 1 ? t->nombre_usuario() : t->nombreAfinacion();
        const QString nombre = a->findChild<QLabel*>("labelNombreAfinacion")->text();
        if (nombre.toStdString() != debe)
            f += "tuner reads " + nombre.toStdString() + ", the instrument " + debe + "; ";
        f += mastilDesacorde(a->mastil(), "tuner");
        if (a->tuner() && a->tuner()->frecuenciaReferencia() != a->frecuenciaReferencia())
            f += "tuner engine measures against " + std::to_string(a->tuner()->frecuenciaReferencia()) +
                 " Hz, its button says " + std::to_string(a->frecuenciaReferencia()) + "; ";
        return f;
    }

    // A loaded section screen holds the instrument's tuning, capo and hand, and its neck follows them.
    std::string seccionDesacorde(I i, const char* quien) const {
        auto* s = seccion(i);
        if (!s || !s->vistaCargada())
            return {};
        std::string f;
        const auto& g = guitarra();
        if (s->capoEnTraste() != g.capoEnTraste())
            f += std::string(quien) + " holds capo " + std::to_string(s->capoEnTraste()) +
                 ", the instrument " + std::to_string(g.capoEnTraste()) + "; ";
        if (auto* m = s->findChild<vistas::MastilDudavuraView*>("mastilDudavura"))
            f += mastilDesacorde(m, quien);
        return f;
    }

    // ---- What is chosen is in view ----

    // The frets (absolute, fretted ones only) of what a section screen has chosen on its neck: the
    // selected voicing, or the selected position of a pattern.
    std::vector<int> trastesElegidos(I i) const {
        std::vector<int> t;
        if (i == I::Acordes) {
            auto* a = acordes();
            if (const auto* p = a ? a->posicionAcordeSeleccionado() : nullptr)
                for (int c = 0; c < guitarra().numeroCuerdas() && c < 7; ++c)
                    if (p->arrayCuerdasTrastes[c] > 0)
                        t.push_back(p->arrayCuerdasTrastes[c]);
            return t;
        }
        auto* pp = pantalla<secciones::PantallaPatrones>(i);
        if (const auto& p = pp ? pp->posicionPatronSeleccionada() : nullptr)
            for (int c = 0; c < guitarra::PatronCuerdasTrastes::kCuerdas; ++c)
                for (int f = 1; f < guitarra::PatronCuerdasTrastes::kTrastes; ++f)
                    if (p->nota(c, f) >= 0)
                        t.push_back(f);
        return t;
    }
    // What a section screen chose lies within the frets its neck shows (outside search mode, where the
    // neck shows the request).
    std::string elegidoFueraDeVista(I i, const char* quien) const {
        auto* s = seccion(i);
        if (!s || !s->vistaCargada() || s->estadoConmutadorModoBusqueda())
            return {};
        auto* m = s->findChild<vistas::MastilDudavuraView*>("mastilDudavura");
        const QRectF b = m->bounds();
        const std::vector<int> trastes = trastesElegidos(i);
        if (trastes.empty())
            return {};
        const auto [lo, hi] = std::minmax_element(trastes.begin(), trastes.end());
        const double r = m->radius();
        const double xLo = m->obtenerCoordenadaCentroTraste(*lo);
        const auto fuera = [&](int traste, double x) {
            return std::string(quien) + " shows frets " + std::to_string(b.left()) + ".." +
                   std::to_string(b.right()) + " but its choice uses fret " + std::to_string(traste) +
                   " (at " + std::to_string(x) + "); ";
        };
        // A choice wider than any view (a position climbing the neck string by string) is read from its
        // lowest fretted note on: that note whole at the view's left edge, the rest a scroll away.
        if (m->obtenerCoordenadaCentroTraste(*hi) - xLo + 2 * r > b.width()) {
            if (xLo - r < b.left() - 0.5 || xLo + r > b.right() + 0.5)
                return fuera(*lo, xLo);
            const double margen = r + secciones::estiloArbol::kMargenNotaEnVista;
            if (b.left() < xLo - margen - 0.5 && b.left() < m->limiteOrigen().x() - 0.5)
                return std::string(quien) + " shows frets from " + std::to_string(b.left()) +
                       " on, well before its wide choice's lowest fretted note at " + std::to_string(xLo) +
                       "; ";
            return {};
        }
        for (int traste : trastes) {
            const double x = m->obtenerCoordenadaCentroTraste(traste);
            if (x < b.left() - 0.5 || x > b.right() + 0.5)
                return fuera(traste, x);
        }
        return {};
    }
};

}  // namespace prueba
