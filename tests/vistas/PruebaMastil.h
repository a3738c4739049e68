/*
 * Puts a fretboard on screen and plays taps and pans on it at chosen times, keeping the notes it
 * sounds as pairs in `sonadas`. A test calls `preparar` first: `vista` is null until then and the
 * helpers all go through it. `punto` gives bounds coordinates, which `tocar` and `arrastrar`
 * convert; `arrastrarEnWidget` starts from widget coordinates instead. Both drags drive the
 * recogniser directly, without mouse events.
 */
#pragma once

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "comun/FixturaMastil.h"
#include "comun/NotasIngles.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/ui/GestoPan.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace vistas {

// A fretboard on screen with a recorded sound and a virtual animation clock.
class PruebaMastil : public ::testing::Test {
  protected:
    using Nota = std::pair<int, int>;  // (fret, string)

    void preparar(int modo, int cuerdas = 6, int capo = 0, bool zurdo = false, QSize tamano = {667, 220},
                  double ratio = 2.2) {
        guitarra = comun::crearDudavura(cuerdas, capo);
        vista = std::make_unique<MastilDudavuraView>();
        vista->resize(tamano);
        vista->setModoMastil(modo);
        vista->setDudavura(guitarra);
        vista->setModoZurdo(zurdo);
        vista->setRatioTrastes(ratio);
        vista->setReproductorNotas([this](int t, int c) { sonadas.emplace_back(t, c); });
        vista->initMastil();
        vista->show();
    }

    // A point of the bounds, in global coordinates.
    QPointF global(QPointF bounds) const { return vista->mapToGlobal(vista->mapearAWidget(bounds)); }
    QPoint enWidget(QPointF bounds) const { return vista->mapearAWidget(bounds).toPoint(); }
    QPointF punto(int traste, int cuerda) const {
        return {vista->obtenerCoordenadaCentroTraste(traste), vista->obtenerCoordenadaCentroCuerda(cuerda)};
    }
    // The click goes to the viewport, and its point is rounded to whole pixels because QTest takes
    // a QPoint.
    void tocar(QPointF bounds) { QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, enWidget(bounds)); }

    // A pan through bounds points, one every 10 ms from `ms`.
    void arrastrar(const std::vector<QPointF>& puntos, double ms = 0, bool soltar = true) {
        ui::GestoPan& p = *vista->gestoPan();
        // Needs at least one point. Each point is converted just as it is sent, so a neck that has
        // scrolled in between changes where the next one lands.
        p.presionar(global(puntos.front()), ms);
        for (std::size_t i = 1; i < puntos.size(); ++i)
            p.mover(global(puntos[i]), ms + 10.0 * i);
        // The release comes 10 ms after the last move: four points from 0 press at 0, move at 10,
        // 20 and 30, and release at 40.
        if (soltar)
            p.soltar(global(puntos.back()), ms + 10.0 * puntos.size());
    }

    std::shared_ptr<guitarra::Dudavura> guitarra;
    std::unique_ptr<MastilDudavuraView> vista;
    std::vector<Nota> sonadas;
    animacion::ConductorAnimacionVirtual reloj;
    modelo::ListaNombresNotas notas = comun::notasIngles();
};

// Widget-coordinate drags, for pans that scroll the neck (a bounds point moves under the finger).
inline void arrastrarEnWidget(MastilDudavuraView& v, const std::vector<QPointF>& puntos, double ms = 0,
                              double pasoMs = 10, bool soltar = true) {
    ui::GestoPan& p = *v.gestoPan();
    p.presionar(v.mapToGlobal(puntos.front()), ms);
    for (std::size_t i = 1; i < puntos.size(); ++i)
        p.mover(v.mapToGlobal(puntos[i]), ms + pasoMs * i);
    // Here the release shares the last move's time: four points 10 ms apart from 0 end at 30, not
    // 40. With `soltar` false the pan stays in progress.
    if (soltar)
        p.soltar(v.mapToGlobal(puntos.back()), ms + pasoMs * (puntos.size() - 1));
}

}  // namespace vistas
