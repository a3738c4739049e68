/*
 * Checks the Qt dispatcher against a real event loop and real time. Work posted to the main thread
 * runs only while the test spins the loop, so each of those tests posts first and then waits in
 * girarHasta for a visible effect. The serial queue and the monotonic clock need no spinning and
 * are checked directly.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <string>
#include <thread>

#include "plataforma/despacho/RelojMonotono.h"
#include "plataforma/despacho/qt/DespachadorQt.h"

namespace {

// Qt allows one application object per process and keeps references to argc and argv, so all of
// them are static. The thread that first calls this becomes Qt's main thread, so tests call it
// before creating a dispatcher.
QCoreApplication& aplicacion() {
    static int argc = 1;
    static char nombre[] = "tests_despacho";
    static char* argv[] = {nombre, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Spins the event loop until the condition holds; a generous bound keeps a fault from hanging.
template <typename F>
bool girarHasta(F condicion) {
    // Must run on the main thread. Each pass handles events for up to about 5 ms, and after 5
    // seconds the final check of the condition decides the result, so a timeout comes back as
    // false instead of a hang.
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion() && reloj.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condicion();
}

// Nanoseconds in a millisecond; the dispatcher takes its times in nanoseconds.
constexpr std::int64_t ms = 1'000'000;

}  // namespace

TEST(DespachadorQt, RunsPostsOnTheMainThreadInOrderAndHonoursCancellation) {
    aplicacion();
    despacho::DespachadorQt d;
    std::string orden;
    d.enPrincipal([&] { orden += "a"; });
    const auto cancelada = d.enPrincipal([&] { orden += "X"; });
    d.enPrincipal([&] { orden += "b"; });
    d.cancelar(cancelada);
    // Read before the delayed task is posted, so the measured gap cannot come out shorter than the
    // delay unless the task ran early.
    const std::int64_t inicio = d.ahoraNs();
    std::int64_t corrioEn = 0;
    d.enPrincipalTras(3 * ms, [&] {
        corrioEn = d.ahoraNs();
        orden += "c";
    });
    ASSERT_TRUE(girarHasta([&] { return orden.size() >= 3; }));
    EXPECT_EQ(orden, "abc");
    EXPECT_GE(corrioEn - inicio, 3 * ms) << "never early";
}

TEST(DespachadorQt, PostsFromAnotherThreadRunOnTheMainThread) {
    aplicacion();
    despacho::DespachadorQt d;
    std::atomic<bool> enPrincipal{false};
    std::atomic<int> corridas{0};
    std::thread otro([&] {
        d.enPrincipalEnTiempoHost(d.ahoraNs() + 2 * ms, [&] {
            // Stored before the counter moves, so the value is ready once the wait below sees 1.
            enPrincipal = QThread::currentThread() == QCoreApplication::instance()->thread();
            corridas.fetch_add(1);
        });
    });
    otro.join();
    ASSERT_TRUE(girarHasta([&] { return corridas.load() == 1; }));
    EXPECT_TRUE(enPrincipal.load());
}

TEST(DespachadorQt, RepeatingTimerStopsWhenCancelledAndNothingRunsAfterDestruction) {
    aplicacion();
    int ticks = 0;
    bool trasDestruir = false;
    {
        despacho::DespachadorQt d;
        despacho::IdTarea id = 0;
        // The task captures id by reference and runs only when the loop spins, by which time the
        // assignment has been made.
        id = d.repetirEnPrincipal(1 * ms, [&] {
            if (++ticks == 3)
                d.cancelar(id);
        });
        // Still pending when d is destroyed at the end of the block; its flag is declared outside
        // so that it outlives the dispatcher.
        d.enPrincipalTras(10'000 * ms, [&] { trasDestruir = true; });
        ASSERT_TRUE(girarHasta([&] { return ticks >= 3; }));
        // Several intervals later the cancelled timer has still not ticked again.
        bool centinela = false;
        d.enPrincipalTras(10 * ms, [&] { centinela = true; });
        ASSERT_TRUE(girarHasta([&] { return centinela; }));
        EXPECT_EQ(ticks, 3);
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(trasDestruir);
}

TEST(DespachadorQt, SerialQueueRunsOffTheMainThread) {
    aplicacion();
    despacho::DespachadorQt d;
    auto cola = d.crearColaSerie("serie");
    std::thread::id hilo;
    cola->encolarYEsperar([&] { hilo = std::this_thread::get_id(); });
    EXPECT_NE(hilo, std::this_thread::get_id());
}

TEST(RelojMonotono, NeverGoesBackwards) {
    const auto& r = despacho::RelojMonotono::compartido();
    std::int64_t antes = r.ahoraNs();
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t ahora = r.ahoraNs();
        // Two readings may be equal, so only a decrease fails.
        ASSERT_GE(ahora, antes);
        antes = ahora;
    }
}
