// Scrolling the chords grid: 2,000 chord diagrams in a tablet-sized grid, one scroll frame as the
// screen paints it (only what the move exposes) and the whole grid repainted (target: 4 ms or less
// per frame); and the first paint of one diagram with the class-wide pictures ready and without.

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "comun/FixturaMastil.h"
#include "comun/FixturaNotacion.h"
#include "plataforma/ui/CeldaGrid.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/GridView.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"

using guitarra::RegistroPosicionAcorde;
using vistas::DiagramaPosicionAcordeView;

namespace {

QApplication& aplicacion() {
    static int argc = 1;
    static char nombre[] = "bench_ui";
    static char* argv[] = {nombre, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // A scale-2 screen, as a tablet's: the backing store the frames paint into has its pixels.
        qputenv("QT_SCALE_FACTOR", "2");
        auto* a = new QApplication(argc, argv);
        ui::Fuentes::cargarArchivos();
        ui::Dispositivo::establecer(ui::Dispositivo::tableta());
        return a;
    }();
    return *app;
}

// What a diagram needs besides its record, shared by all of them.
struct Contexto {
    std::shared_ptr<modelo::InterfazTipoAcorde> tipo = comun::tipoAcorde("1 3 5", 0);
    std::shared_ptr<guitarra::Dudavura> guitarra = comun::crearDudavura(6);
    std::shared_ptr<modelo::Notas> tonica = comun::nota(0);
    std::vector<std::shared_ptr<modelo::Notas>> notas = comun::doceNotas();

    void iniciar(DiagramaPosicionAcordeView& d, const RegistroPosicionAcorde& r, int indice) const {
        d.initDiagramaPosicion(&r, 6, tonica, notas, 1, 2, tipo, guitarra, indice, false, false);
    }
};

// The chords screen's data source in small: a reused cell keeps its diagram, built again for the
// record it now shows.
struct FuenteDiagramas : ui::GridViewDataSource {
    ui::GridView* grid = nullptr;
    Contexto contexto;
    std::vector<RegistroPosicionAcorde> registros;
    QSizeF tamano{182, 197};

    FuenteDiagramas() {
        const RegistroPosicionAcorde modelos[] = {comun::doMayorAbierto(), comun::faMayorCejilla(1),
                                                  comun::siMayorCejilla(), comun::laMayorPulgar(),
                                                  comun::faMayorCejilla(5)};
        for (int i = 0; i < 2000; ++i)
            registros.push_back(modelos[i % 5]);
    }
    int numeroDeCeldasEnGrid() override { return int(registros.size()); }
    QSizeF tamanoDeCeldasDeGrid() override { return tamano; }
    ui::CeldaGrid* celdaDeGridEnIndice(int i) override {
        ui::CeldaGrid* c = grid->celdaReutilizable();
        if (!c)
            c = new ui::CeldaGrid;
        auto* d = qobject_cast<DiagramaPosicionAcordeView*>(c->vistaContenido());
        if (!d) {
            d = new DiagramaPosicionAcordeView;
            c->setVistaContenido(d);
        }
        contexto.iniciar(*d, registros[size_t(i)], i);
        return c;
    }
};

// The tablet portrait grid: 728 × 400, four cells a row, two rows in view, 5 points between rows.
struct Escena {
    FuenteDiagramas fuente;
    ui::GridView grid;
    QImage lienzo{QSize(728, 400) * 2, QImage::Format_ARGB32_Premultiplied};

    Escena() {
        fuente.grid = &grid;
        grid.resize(728, 400);
        grid.setEspaciado(0, 5);
        grid.setMargenes(QMarginsF(0, 5, 0, 0));
        grid.setColorFondo(QColor(252, 252, 255));
        grid.setRadioCeldas(18);
        grid.setDataSource(&fuente);
        grid.recargarDatos();
        grid.show();
        lienzo.setDevicePixelRatio(2);
        QCoreApplication::processEvents();
    }
};

// Counts the paint events the diagrams get, to show how much of the grid a frame repaints.
struct ContadorPintados : QObject {
    long pintados = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && qobject_cast<DiagramaPosicionAcordeView*>(o))
            ++pintados;
        return false;
    }
};

void BM_FotogramaDesplazamientoGrid2000Diagramas(benchmark::State& estado) {
    aplicacion();
    Escena e;
    ContadorPintados contador;
    QCoreApplication::instance()->installEventFilter(&contador);
    double y = 0;
    const double limite = e.grid.offsetMaximo().y();
    for (auto _ : estado) {
        y = y + 7 > limite ? 0 : y + 7;
        e.grid.setOffsetContenido({0, y});
        // The pending repaint of what moved, as the window system would ask for it.
        QCoreApplication::sendPostedEvents();
    }
    QCoreApplication::instance()->removeEventFilter(&contador);
    estado.counters["celdas"] = double(e.grid.indicesVisibles().size());
    estado.counters["pintadosPorFotograma"] = double(contador.pintados) / double(estado.iterations());
}
BENCHMARK(BM_FotogramaDesplazamientoGrid2000Diagramas)->Unit(benchmark::kMillisecond);

void BM_RepintadoCompletoGrid2000Diagramas(benchmark::State& estado) {
    aplicacion();
    Escena e;
    double y = 0;
    const double limite = e.grid.offsetMaximo().y();
    for (auto _ : estado) {
        y = y + 7 > limite ? 0 : y + 7;
        e.grid.setOffsetContenido({0, y});
        QPainter p(&e.lienzo);
        e.grid.render(&p);
        benchmark::DoNotOptimize(e.lienzo.constBits());
    }
}
BENCHMARK(BM_RepintadoCompletoGrid2000Diagramas)->Unit(benchmark::kMillisecond);

void primerPintado(benchmark::State& estado, bool conCache) {
    aplicacion();
    // The class-wide pictures are drawn for one string count (among other keys): alternating six
    // and seven strings draws them all again for every diagram, as the first diagram after
    // start-up or after a change of tuning does.
    Contexto seis, siete;
    siete.guitarra = comun::crearDudavura(7);
    const RegistroPosicionAcorde r = comun::siMayorCejilla();
    QImage lienzo(QSize(182, 197) * 2, QImage::Format_ARGB32_Premultiplied);
    lienzo.setDevicePixelRatio(2);
    int vuelta = 0;
    for (auto _ : estado) {
        const bool conSiete = !conCache && (++vuelta % 2);
        DiagramaPosicionAcordeView v;
        v.initDiagramaPosicion(&r, conSiete ? 7 : 6, seis.tonica, seis.notas, 1, 2, seis.tipo,
                               conSiete ? siete.guitarra : seis.guitarra, 0, false, false);
        v.resize(182, 197);
        QPainter p(&lienzo);
        v.render(&p);
        benchmark::DoNotOptimize(lienzo.constBits());
    }
}

void BM_PrimerPintadoDiagramaConCache(benchmark::State& estado) {
    primerPintado(estado, true);
}
BENCHMARK(BM_PrimerPintadoDiagramaConCache)->Unit(benchmark::kMicrosecond);

void BM_PrimerPintadoDiagramaSinCache(benchmark::State& estado) {
    primerPintado(estado, false);
}
BENCHMARK(BM_PrimerPintadoDiagramaSinCache)->Unit(benchmark::kMicrosecond);

}  // namespace
