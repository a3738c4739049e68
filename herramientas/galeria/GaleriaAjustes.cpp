// Settings as they reach every screen: each section screen after a capo change made while it is on
// view, its chosen chord or position up the neck still in view; and the tuner, shown once before,
// after Left-handed and a seven-string tuning were chosen at home. On phone and tablet.

#include <QAbstractAnimation>

#include <algorithm>

#include "AppGaleria.h"
#include "Galeria.h"
#include "acordes/SeccionAcordesViewController.h"
#include "guitarra/Dudavura.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/ui/GridView.h"
#include "secciones/PantallaPatrones.h"
#include "secciones/PantallaSeccion.h"

namespace {

using I = secciones::IndiceSeccion;

// Every animation of the window at its end, as the eye sees the screen once it settles.
void asentar(QWidget* ventana) {
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        QCoreApplication::processEvents();
        for (QAbstractAnimation* a : ventana->findChildren<QAbstractAnimation*>())
            if (a->state() == QAbstractAnimation::Running &&
                !qobject_cast<QAbstractAnimation*>(a->parent())) {
                if (a->totalDuration() > 0)
                    a->setCurrentTime(a->totalDuration());
                else
                    a->stop();
            }
    }
    QCoreApplication::processEvents();
}

// The lowest fret of what the screen has chosen on its neck; 0 for none or an open shape.
int trasteMasBajoElegido(secciones::PantallaSeccion* s, I i, int cuerdas) {
    int menor = 99;
    if (i == I::Acordes) {
        auto* a = dynamic_cast<acordes::SeccionAcordesViewController*>(s);
        if (const auto* p = a ? a->posicionAcordeSeleccionado() : nullptr)
            for (int c = 0; c < cuerdas && c < 7; ++c)
                if (p->arrayCuerdasTrastes[c] > 0)
                    menor = std::min(menor, p->arrayCuerdasTrastes[c]);
    } else if (auto* pp = dynamic_cast<secciones::PantallaPatrones*>(s)) {
        if (const auto& p = pp->posicionPatronSeleccionada())
            for (int c = 0; c < guitarra::PatronCuerdasTrastes::kCuerdas; ++c)
                for (int f = 1; f < guitarra::PatronCuerdasTrastes::kTrastes; ++f)
                    if (p->nota(c, f) >= 0)
                        menor = std::min(menor, f);
    }
    return menor == 99 ? 0 : menor;
}

// A user who has been there before: the one-time hints were seen.
void verPistas(galeria::App& app) {
    namespace pc = preferencias::claves;
    for (const char* k :
         {pc::indicadorAyudaMostrado, pc::indicadorBuscadorAcordesMostrado, pc::indicadorModoMostrado})
        app.prefs.escribirBool(k, true);
}

int pintarAjustes(const QString& carpeta) {
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    // The tuner polls on the main run loop; here, one that never moves.
    despacho::DespachadorVirtual reloj;
    despacho::instalarDespachadorPrincipal(&reloj);
    int fallos = 0;
    auto ruta = [&](const QString& nombre) {
        return carpeta + QLatin1Char('/') + nombre + QStringLiteral(".png");
    };
    using galeria::kDispositivos;
    for (const galeria::Dispositivo& v : {kDispositivos[0], kDispositivos[1], kDispositivos[2]}) {
        const QString n = QString::fromLatin1(v.nombre);
        for (auto [i, nombre] : {std::pair{I::Acordes, "acordes"}, std::pair{I::Arpegios, "arpegios"},
                                 std::pair{I::Escalas, "escalas"}}) {
            galeria::App app(galeria::dispositivo(v), false);
            verPistas(app);
            auto* tabs = app.delegado->tabBarController();
            tabs->setSelectedIndex(static_cast<int>(i));
            auto* s =
                dynamic_cast<secciones::PantallaSeccion*>(tabs->viewControllerAtIndex(static_cast<int>(i)));
            auto* grid = dynamic_cast<ui::GridViewDataSource*>(s);
            auto* accion = dynamic_cast<ui::GridViewActionDelegate*>(s);
            if (!s || !grid || !accion)
                continue;
            // A chord or position up the neck, then the capo from the screen's settings.
            const int cuerdas = app.delegado->guitarra()->numeroCuerdas();
            for (int c = i == I::Acordes ? 0 : 1; c < grid->numeroDeCeldasEnGrid(); ++c) {
                accion->celdaDeGridPulsadaEnIndice(c);
                if (trasteMasBajoElegido(s, i, cuerdas) >= 5)
                    break;
            }
            asentar(app.delegado->window());
            auto d = s->diccionarioActual();
            // High enough that the first chord or position lies up the neck, past the frets at the nut.
            d.trasteCapo = 7;
            s->ActualizarConfiguracion(d);
            asentar(app.delegado->window());
            fallos += !app.guardar(ruta(QStringLiteral("%1-capo-").arg(QString::fromLatin1(nombre)) + n));
        }
        {
            // The tuner seen once, then Left-handed and seven strings chosen at home.
            galeria::App app(galeria::dispositivo(v), false);
            verPistas(app);
            auto* tabs = app.delegado->tabBarController();
            tabs->setSelectedIndex(static_cast<int>(I::Afinador));
            tabs->setSelectedIndex(static_cast<int>(I::Home));
            secciones::DiccionarioConfiguracion d;
            d.afinacion = app.delegado->afinacionGuardada("standard7");
            d.modoZurdo = true;
            app.home()->ActualizarConfiguracion(d);
            tabs->setSelectedIndex(static_cast<int>(I::Afinador));
            asentar(app.delegado->window());
            fallos += !app.guardar(ruta(QStringLiteral("afinador-zurdo-siete-cuerdas-") + n));
        }
    }
    despacho::instalarDespachadorPrincipal(nullptr);
    ui::Dispositivo::establecer(previo);
    return fallos;
}

const galeria::Registro registro("ajustes", pintarAjustes);

}  // namespace
