/*
 * Exercises the three structures that hand data from one thread to another: a bounded queue, a
 * snapshot of one value and a holder for the latest audio block. Single-threaded tests fix the
 * exact results at the limits. The threaded ones run one writer against one reader, with data
 * built so that a torn, lost or reordered value contradicts itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "plataforma/audio/AnilloSpsc.h"
#include "plataforma/audio/Instantanea.h"
#include "plataforma/audio/IntercambioUltimoBloque.h"

TEST(AnilloSpsc, FullRingRefusesAndBatchesAreAllOrNothing) {
    audio::AnilloSpsc<int, 8> r;
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(r.empujar(i));
    EXPECT_FALSE(r.empujar(99));
    int x = -1;
    ASSERT_TRUE(r.sacar(x));
    EXPECT_EQ(x, 0);
    const int lote[2] = {100, 101};
    // A refused batch must leave nothing behind. The drain below goes from 7 straight to 100,
    // which shows that no part of this attempt was stored.
    EXPECT_FALSE(r.empujarLote(lote, 2)) << "only one slot is free";
    EXPECT_TRUE(r.empujarLote(lote, 1));
    for (int esperado : {1, 2, 3, 4, 5, 6, 7, 100}) {
        ASSERT_TRUE(r.sacar(x));
        EXPECT_EQ(x, esperado);
    }
    EXPECT_FALSE(r.sacar(x));
    EXPECT_TRUE(r.vacio());
}

TEST(AnilloSpsc, CrossThreadHandOverKeepsOrderAndLosesNothing) {
    audio::AnilloSpsc<std::uint64_t, 64> r;
    constexpr std::uint64_t kTotal = 200'000;
    std::thread productor([&] {
        // With 64 slots for 200,000 values the ring fills again and again, so the producer retries
        // the same value until it is accepted.
        for (std::uint64_t i = 1; i <= kTotal; ++i)
            while (!r.empujar(i))
                std::this_thread::yield();
    });
    std::uint64_t esperado = 1, x = 0;
    while (esperado <= kTotal) {
        if (r.sacar(x)) {
            ASSERT_EQ(x, esperado);
            ++esperado;
        } else {
            std::this_thread::yield();
        }
    }
    productor.join();
}

TEST(Instantanea, ReadersNeverSeeATornValue) {
    // The three fields are tied together as b = -a and c = 2a. A read that mixed two writes, such
    // as a from 5 and b from 6, would break one of these relations.
    struct Par {
        std::int64_t a = 0, b = 0, c = 0;
    };
    audio::Instantanea<Par> s;
    std::atomic<bool> fin{false};
    std::thread escritor([&] {
        for (std::int64_t i = 1; i < 200'000; ++i)
            s.escribir(Par{i, -i, 2 * i});
        fin = true;
    });
    std::int64_t ultimo = 0;
    while (!fin) {
        const Par p = s.leer();
        ASSERT_EQ(p.b, -p.a);
        ASSERT_EQ(p.c, 2 * p.a);
        // Equal values are allowed, since the reader may run faster than the writer; going back to
        // an older one is not.
        ASSERT_GE(p.a, ultimo);
        ultimo = p.a;
    }
    escritor.join();
    // After the join no write is pending, so the last value written must be the one read.
    EXPECT_EQ(s.leer().a, 199'999);
}

TEST(IntercambioUltimoBloque, KeepsTheNewestSamplesOfTheNewestBlock) {
    audio::IntercambioUltimoBloque x(4);
    float v[8] = {};
    const float a[3] = {1, 2, 3}, b[6] = {4, 5, 6, 7, 8, 9};
    x.publicar(a, 3);
    x.publicar(b, 6);  // longer than the capacity: its last four samples
    std::uint64_t seq = 0;
    ASSERT_EQ(x.leer(v, 8, &seq), 4);
    EXPECT_EQ(seq, 2u);
    // Of 4 to 9, capacity 4 keeps 6, 7, 8 and 9, in order.
    EXPECT_EQ(v[0], 6);
    EXPECT_EQ(v[3], 9);
    EXPECT_EQ(x.leer(v, 2, &seq), 2) << "the reader's capacity bounds the copy";
    EXPECT_EQ(seq, 2u) << "no new block: the same one again";
}

TEST(IntercambioUltimoBloque, ConcurrentReaderAlwaysGetsAWholeBlock) {
    audio::IntercambioUltimoBloque x(256);
    std::atomic<bool> fin{false};
    std::thread escritor([&] {
        float bloque[256];
        // Block k is filled with the value k and is also the k-th one published, so its contents
        // can be checked against its sequence number.
        for (int k = 1; k < 20'000; ++k) {
            for (float& f : bloque)
                f = static_cast<float>(k);
            x.publicar(bloque, 256);
        }
        fin = true;
    });
    float v[256];
    std::uint64_t anterior = 0, seq = 0;
    while (!fin) {
        const int n = x.leer(v, 256, &seq);
        // Nothing may have been published yet, so an empty read is not an error.
        if (n == 0)
            continue;
        ASSERT_EQ(n, 256);
        for (float f : v)
            ASSERT_EQ(f, v[0]);
        ASSERT_EQ(static_cast<std::uint64_t>(v[0]), seq);
        ASSERT_GE(seq, anterior);
        anterior = seq;
    }
    escritor.join();
}
