/*
 * Exercises a serial queue that runs its tasks on a thread of its own. Tasks are posted from one
 * thread or several, and an empty task posted with encolarYEsperar acts as a barrier: the queue
 * keeps order, so once it returns the earlier tasks have finished and their plain variables can be
 * read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "plataforma/despacho/ColaSerieHilo.h"

TEST(ColaSerieHilo, RunsTasksOneAtATimeInOrderOffTheCallingThread) {
    despacho::ColaSerieHilo cola("prueba");
    std::vector<int> orden;  // touched only by the queue's tasks, one at a time
    std::atomic<int> aLaVez{0};
    bool solapadas = false;
    std::thread::id hiloTareas;
    for (int i = 0; i < 200; ++i) {
        cola.encolar([&, i] {
            // fetch_add returns the previous value, so anything but 0 means another task was still
            // between its add and its subtract.
            if (aLaVez.fetch_add(1) != 0)
                solapadas = true;
            orden.push_back(i);
            hiloTareas = std::this_thread::get_id();
            aLaVez.fetch_sub(1);
        });
    }
    cola.encolarYEsperar([] {});
    ASSERT_EQ(orden.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(orden[i], i);
    EXPECT_FALSE(solapadas);
    EXPECT_NE(hiloTareas, std::this_thread::get_id());
}

TEST(ColaSerieHilo, PostsFromSeveralThreadsAllRunAndDestructionJoinsCleanly) {
    std::atomic<int> corridas{0};
    {
        despacho::ColaSerieHilo cola("varios");
        std::vector<std::thread> productores;
        for (int p = 0; p < 4; ++p)
            productores.emplace_back([&] {
                for (int i = 0; i < 100; ++i)
                    cola.encolar([&] { corridas.fetch_add(1); });
            });
        // Joining the producers first puts all 400 posts ahead of the barrier below.
        for (auto& t : productores)
            t.join();
        cola.encolarYEsperar([] {});
        EXPECT_EQ(corridas.load(), 400);
        cola.encolar([&] { corridas.fetch_add(1); });
    }  // destroyed with a task perhaps pending: no hang, no crash
    // The last task may or may not run before the queue goes, so 400 and 401 both pass. The
    // counter lives outside the block because that task refers to it.
    EXPECT_GE(corridas.load(), 400);
}
