/*
 * Checks a dispatcher whose clock moves only when the test drives it, which makes the order and
 * time of tasks exact. Posting just stores a task; ejecutarPendientes runs what is due without
 * moving the clock, and avanzar steps through the due times up to its target. While a task runs,
 * ahoraNs gives that task's own time, which is what the tests record. Repeating timers,
 * cancellation, task groups and serial queues are checked on the same clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/despacho/GrupoTareas.h"

using despacho::DespachadorVirtual;
using despacho::IdTarea;

namespace {
constexpr std::int64_t ms = 1'000'000;
}

TEST(DespachadorVirtual, RunsTasksInDueOrderThenPostingOrderAtTheirOwnTime) {
    DespachadorVirtual d(1000 * ms);
    std::vector<std::pair<std::string, std::int64_t>> orden;
    // Copies the name into the task but reads the clock when the task runs, so each entry holds
    // the run time and not the posting time.
    auto anotar = [&](std::string n) { return [&, n] { orden.emplace_back(n, d.ahoraNs()); }; };
    d.enPrincipalTras(30 * ms, anotar("30a"));
    d.enPrincipalEnTiempoHost(1010 * ms, anotar("t10"));
    d.enPrincipal(anotar("ya"));
    d.enPrincipalTras(30 * ms, anotar("30b"));
    d.enPrincipalEnTiempoHost(500 * ms, anotar("pasado"));  // already due: runs now
    d.enPrincipalTras(-5 * ms, anotar("negativo"));

    EXPECT_TRUE(orden.empty()) << "nothing runs before the test drives time";
    // The three due tasks keep posting order although two asked for moments in the past, 500 and
    // 995 ms; a past time counts as now, 1000 ms.
    EXPECT_EQ(d.ejecutarPendientes(), 3);
    EXPECT_EQ(d.avanzar(100 * ms), 3);
    const std::vector<std::pair<std::string, std::int64_t>> esperado = {
        {"ya", 1000 * ms},  {"pasado", 1000 * ms}, {"negativo", 1000 * ms},
        {"t10", 1010 * ms}, {"30a", 1030 * ms},    {"30b", 1030 * ms}};
    EXPECT_EQ(orden, esperado);
    // The clock ends at the full target of 1100 ms, not at the last task's 1030.
    EXPECT_EQ(d.ahoraNs(), 1100 * ms);
    EXPECT_EQ(d.programadas(), 0u);
}

TEST(DespachadorVirtual, TasksPostedWhileRunningAreRunIfDueWithinTheSameAdvance) {
    DespachadorVirtual d;
    std::vector<std::int64_t> veces;
    d.enPrincipalTras(10 * ms, [&] {
        veces.push_back(d.ahoraNs());
        d.enPrincipalTras(10 * ms, [&] { veces.push_back(d.ahoraNs()); });
        d.enPrincipalTras(50 * ms, [&] { veces.push_back(d.ahoraNs()); });
    });
    // The first task runs at 10 ms and posts work for 20 and 60. The advance ends at 30, so 20
    // still runs in it and 60 stays queued, reported as an absolute time.
    d.avanzar(30 * ms);
    EXPECT_EQ(veces, (std::vector<std::int64_t>{10 * ms, 20 * ms}));
    EXPECT_EQ(d.proximoVencimiento(), 60 * ms);
}

TEST(DespachadorVirtual, RepeatingTimerTicksEveryIntervalUntilCancelled) {
    DespachadorVirtual d;
    std::vector<std::int64_t> ticks;
    const IdTarea t = d.repetirEnPrincipal(30 * ms, [&] { ticks.push_back(d.ahoraNs()); });
    d.avanzar(100 * ms);
    EXPECT_EQ(ticks, (std::vector<std::int64_t>{30 * ms, 60 * ms, 90 * ms}));
    // The next tick, due at 120 ms, is queued at this point; cancelling removes it, which leaves
    // nothing scheduled.
    d.cancelar(t);
    d.avanzar(1000 * ms);
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_EQ(d.programadas(), 0u);
}

TEST(DespachadorVirtual, CancelledTasksNeverRunEvenWhenAlreadyDue) {
    DespachadorVirtual d;
    int corridas = 0;
    IdTarea segunda = 0;
    // segunda gets its id after this post, but the task reads it by reference when it runs. The
    // amounts 1, 100 and 1000 tell from the total which tasks ran.
    const IdTarea primera = d.enPrincipal([&] {
        ++corridas;
        d.cancelar(segunda);  // due at the same instant, cancelled by an earlier task
    });
    segunda = d.enPrincipal([&] { corridas += 100; });
    const IdTarea tercera = d.enPrincipalTras(5 * ms, [&] { corridas += 1000; });
    d.cancelar(tercera);
    // Ids that match no task are ignored, 0 included, so a variable that never received an id can
    // be cancelled.
    d.cancelar(0);
    d.cancelar(9999);
    d.avanzar(10 * ms);
    EXPECT_EQ(corridas, 1);
    d.cancelar(primera);  // already finished: ignored
}

TEST(DespachadorVirtual, RepeatingTimerCancelledFromItsOwnRunStops) {
    DespachadorVirtual d;
    int ticks = 0;
    IdTarea id = 0;
    id = d.repetirEnPrincipal(1 * ms, [&] {
        if (++ticks == 2)
            d.cancelar(id);
    });
    d.avanzar(10 * ms);
    EXPECT_EQ(ticks, 2);
}

TEST(DespachadorVirtual, GroupCancelsEverythingWhenDestroyedAndForgetsTasksThatRan) {
    DespachadorVirtual d;
    int corridas = 0;
    {
        // Declared in an inner block so that it is destroyed before d, which it refers to.
        despacho::GrupoTareas grupo(d);
        grupo.enPrincipal([&] { ++corridas; });
        grupo.tras(50 * ms, [&] { corridas += 10; });
        grupo.repetir(10 * ms, [&] { corridas += 100; });
        d.avanzar(25 * ms);
        // 1 from the immediate task plus two ticks of 100, at 10 and 20 ms. The task due at 50 ms
        // and the timer are the two left pending.
        EXPECT_EQ(corridas, 201);
        EXPECT_EQ(grupo.pendientes(), 2u) << "the one-shot task that ran is forgotten";
    }
    d.avanzar(1000 * ms);
    EXPECT_EQ(corridas, 201);
    EXPECT_EQ(d.programadas(), 0u);
}

TEST(DespachadorVirtual, SerialQueueRunsInOrderWhenTimeIsDriven) {
    DespachadorVirtual d;
    auto cola = d.crearColaSerie("prueba");
    std::string orden;
    cola->encolar([&] { orden += "a"; });
    cola->encolar([&] {
        orden += "b";
        // Posted from inside a running task, yet it runs in the same ejecutarPendientes call.
        cola->encolar([&] { orden += "c"; });
    });
    EXPECT_EQ(orden, "");
    d.ejecutarPendientes();
    EXPECT_EQ(orden, "abc");
    // Runs its task without the test driving the clock, where a plain encolar would wait.
    cola->encolarYEsperar([&] { orden += "d"; });
    EXPECT_EQ(orden, "abcd");
    cola.reset();  // a destroyed queue is forgotten
    d.avanzar(1 * ms);
}

TEST(DespachadorVirtual, InstalledMainDispatcherIsTheOneReturned) {
    DespachadorVirtual d;
    // The installed dispatcher is a global pointer, so this needs earlier tests to have cleared
    // it, as the last line does here before d is destroyed.
    EXPECT_EQ(despacho::despachadorPrincipal(), nullptr);
    despacho::instalarDespachadorPrincipal(&d);
    EXPECT_EQ(despacho::despachadorPrincipal(), &d);
    despacho::instalarDespachadorPrincipal(nullptr);
}
