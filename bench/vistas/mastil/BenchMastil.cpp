// Repainting the fretboard: the whole neck with a seven-string scale, and one scroll frame, at
// tablet size (target: 4 ms or less per frame).

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "comun/FixturaMastil.h"
#include "comun/NotasIngles.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/mastil/MastilDudavuraView.h"

using guitarra::Dudavura;
using guitarra::PatronCuerdasTrastes;
using vistas::MastilDudavuraView;
using enum vistas::ModoDedosNotasOIntervalos;
using enum vistas::ModoMastil;

namespace {

// The static pointer's initialiser runs on the first call only, so both benchmarks share one
// application. Each calls this before building an Escena, because Qt widgets need a live
// QApplication. argc and argv are static since QApplication keeps references to them for its whole
// life.
QApplication& aplicacion() {
    static int argc = 1;
    static char nombre[] = "bench_vistas";
    static char* argv[] = {nombre, nullptr};
    static QApplication* app = [] {
        // Qt picks its platform plugin while QApplication is constructed, so the variable has to
        // be set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        ui::Fuentes::cargarArchivos();
        ui::Dispositivo::establecer(ui::Dispositivo::tableta());
        return a;
    }();
    return *app;
}

struct Escena {
    std::shared_ptr<Dudavura> guitarra = comun::crearDudavura(7);
    MastilDudavuraView vista;
    QImage lienzo;

    Escena() {
        vista.resize(1024, 300);
        vista.setModoMastil(modoMastilPosicionEscala);
        vista.setDudavura(guitarra);
        vista.setRatioTrastes(2.45);
        vista.initMastil();
        vista.show();
        const std::initializer_list<int> mayor{0, 2, 4, 5, 7, 9, 11};
        auto todas = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, mayor, 0));
        auto pos = std::make_shared<PatronCuerdasTrastes>(comun::patron(*guitarra, mayor, 0, 5, 9));
        vista.mostrarPosicionEscala(todas, pos, modoNotas, comun::escalaMayor(0), comun::notasIngles(), 0,
                                    false, false, true);
        // Two pixels per point: the image holds 2048 × 600 pixels, but with the ratio set to 2 the
        // painter still works in 1024 × 300 coordinates.
        lienzo = QImage(QSize(1024, 300) * 2, QImage::Format_ARGB32_Premultiplied);
        lienzo.setDevicePixelRatio(2);
    }

    // Source and target rectangles match, so the scene is drawn unscaled. The painter is local and
    // ends on return, leaving the image free for the next call.
    void pintar() {
        QPainter p(&lienzo);
        vista.scene()->render(&p, QRectF(0, 0, 1024, 300), QRectF(0, 0, 1024, 300));
    }
};

void BM_RepintarMastilEscala7Cuerdas(benchmark::State& estado) {
    aplicacion();
    Escena e;
    e.pintar();  // pictures and note discs rasterised once, as on screen
    for (auto _ : estado) {
        e.pintar();
        benchmark::DoNotOptimize(e.lienzo.constBits());
    }
}
BENCHMARK(BM_RepintarMastilEscala7Cuerdas)->Unit(benchmark::kMillisecond);

void BM_FotogramaDeDesplazamiento(benchmark::State& estado) {
    aplicacion();
    Escena e;
    // An untimed first paint keeps one-off drawing costs out of the measured frames.
    e.pintar();
    double x = 0;
    const double limite = e.vista.limiteOrigen().x();
    for (auto _ : estado) {
        // Moves 7 points per frame and restarts at 0 rather than pass the limit: with a limit of
        // 20, x goes 7, 14, 0. A limit under 7 would keep x at 0.
        x = x + 7 > limite ? 0 : x + 7;
        e.vista.setBounds(QRectF(QPointF(x, 0), e.vista.tamanoBounds()));
        e.pintar();
        benchmark::DoNotOptimize(e.lienzo.constBits());
    }
}
BENCHMARK(BM_FotogramaDeDesplazamiento)->Unit(benchmark::kMillisecond);

}  // namespace
