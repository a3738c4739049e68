#include "motorAcordes/internal/GrupoHilos.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <vector>

namespace motorAcordes {

namespace {

// Rounds of every size back to back, so that a worker still waking from one round meets the next,
// some of them after the burst was closed and the workers sent to sleep: each index runs once per
// round, and the round is over when repartir returns.
TEST(GrupoHilos, CadaIndiceUnaVezPorRondaAunqueLasRondasSeSigan) {
    for (const int hilos : {1, 2, 8}) {
        SCOPED_TRACE(std::to_string(hilos) + " threads");
        GrupoHilos grupo(hilos);
        EXPECT_EQ(grupo.hilos(), std::max(hilos, 1));
        std::mt19937 azar(7);
        std::vector<std::atomic<int>> vistas(200);
        for (int ronda = 0; ronda < 2000; ++ronda) {
            const int n = static_cast<int>(azar() % 200);
            for (auto& v : vistas)
                v.store(0, std::memory_order_relaxed);
            grupo.repartir(n, [&](int i) { vistas[static_cast<std::size_t>(i)].fetch_add(1); });
            if (azar() % 4 == 0)
                grupo.descansar();
            for (int i = 0; i < 200; ++i)
                ASSERT_EQ(vistas[static_cast<std::size_t>(i)].load(), i < n ? 1 : 0)
                    << "round " << ronda << " of " << n << ", index " << i;
        }
    }
}

}  // namespace

}  // namespace motorAcordes
