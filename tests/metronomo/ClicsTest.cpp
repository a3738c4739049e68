/*
 * Checks the click sound files themselves, without the engine. Each file is found through the
 * resource lookup, decoded to float samples with libsndfile, and then measured by its peak, attack
 * and tail. The limits are in frames at 48 kHz, so the rate is checked along with them.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include "plataforma/recursos/Recursos.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Clic {
    int tasa = 0;
    int canales = 0;
    std::vector<float> muestras;
};

bool leer(const std::filesystem::path& ruta, Clic& clic) {
    // libsndfile needs the format field zeroed before it opens a file for reading.
    SF_INFO info{};
    SNDFILE* archivo = sf_open(ruta.c_str(), SFM_READ, &info);
    if (!archivo)
        return false;
    clic.tasa = info.samplerate;
    clic.canales = info.channels;
    // The buffer holds frames times channels, while sf_readf_float below counts in frames.
    clic.muestras.resize(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(archivo, clic.muestras.data(), info.frames);
    sf_close(archivo);
    return true;
}

float pico(const std::vector<float>& v, std::size_t desde = 0) {
    float p = 0.0f;
    for (std::size_t i = desde; i < v.size(); ++i)
        p = std::max(p, std::fabs(v[i]));
    return p;
}

constexpr int kTasa = 48000;
// 48000 * 40 / 1000 = 1920 frames, below the 2181 of the shortest beat (330 at division 16).
constexpr std::size_t kFramesMaximos = kTasa * 40 / 1000;
constexpr std::size_t kUnMilisegundo = kTasa / 1000;

// Every set: mono 48 kHz, at most 40 ms (shorter than the fastest beat), the attack within the
// first millisecond, a fade that ends on an exact zero, and the accent louder than the plain beat.
TEST(Clics, LosOnceJuegosSonClicsLimpios) {
    for (int n = 0; n <= 10; ++n) {
        float picos[2] = {0, 0};
        const char* sufijos[2] = {"down", "up"};
        for (int parte = 0; parte < 2; ++parte) {
            const std::string nombre = std::to_string(n) + " " + sufijos[parte];
            SCOPED_TRACE(nombre);
            Clic clic;
            ASSERT_TRUE(leer(recursos::rutaRecurso(nombre, "wav"), clic));
            EXPECT_EQ(clic.tasa, kTasa);
            EXPECT_EQ(clic.canales, 1);
            const std::vector<float>& m = clic.muestras;
            // More than 96 samples keeps the first and last millisecond apart, and keeps the
            // subtraction for the tail below from wrapping around.
            ASSERT_GT(m.size(), 2 * kUnMilisegundo);
            EXPECT_LE(m.size(), kFramesMaximos);

            const float p = pico(m);
            picos[parte] = p;
            EXPECT_GT(p, 0.3f);
            EXPECT_LT(p, 1.0f);

            // The attack ends at the first sample that reaches 5% of this file's own peak: for a
            // peak of 0.8, the first at 0.04 or more.
            std::size_t ataque = 0;
            while (ataque < m.size() && std::fabs(m[ataque]) < 0.05f * p)
                ++ataque;
            EXPECT_LT(ataque, kUnMilisegundo);

            EXPECT_EQ(m.back(), 0.0f);
            EXPECT_LT(pico(m, m.size() - kUnMilisegundo), 0.05f * p);
        }
        EXPECT_GT(picos[0], picos[1]) << "set " << n;
    }
}

// The silent sound must still hold samples; an empty file would also have a zero peak, so the size
// is checked separately.
TEST(Clics, SilencioEsCortoYMudo) {
    Clic clic;
    ASSERT_TRUE(leer(recursos::rutaRecurso("silencio", "wav"), clic));
    EXPECT_EQ(clic.tasa, kTasa);
    EXPECT_EQ(clic.canales, 1);
    EXPECT_GT(clic.muestras.size(), 0u);
    EXPECT_LE(clic.muestras.size(), kFramesMaximos);
    EXPECT_EQ(pico(clic.muestras), 0.0f);
}

}  // namespace
