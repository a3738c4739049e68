/*
 * Checks the loading of sound files into mono buffers at a requested rate. The fixture writes real
 * files with libsndfile into a temporary folder, the loader reads them back, and the tests compare
 * samples, length, rate and error text. Some cases call the rate conversion directly, where a
 * handful of samples can be worked out by hand. A result converts to true when it holds a buffer,
 * and its error text is then expected to be empty.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "comun/CarpetaTemporal.h"
#include "plataforma/audio/LectorArchivoAudio.h"

namespace fs = std::filesystem;
using audio::LectorArchivoAudio;

namespace {

// Googletest builds a new fixture object for each test, so every test gets its own folder member
// and may reuse file names freely.
class Archivos : public ::testing::Test {
  protected:
    // Writes interleaved frames with libsndfile in the given container and sample format.
    fs::path escribir(const std::string& nombre, int formato, int tasa, int canales,
                      const std::vector<float>& datos) {
        const fs::path ruta = carpeta_.ruta() / nombre;
        SF_INFO info{};
        info.samplerate = tasa;
        info.channels = canales;
        info.format = formato;
        SNDFILE* f = sf_open(ruta.c_str(), SFM_WRITE, &info);
        // EXPECT is used because ASSERT returns without a value and cannot be used in a function
        // that returns a path.
        EXPECT_NE(f, nullptr) << sf_strerror(nullptr);
        if (f) {
            // libsndfile counts frames here, not samples: 88,200 interleaved stereo values are
            // 44,100 frames.
            sf_writef_float(f, datos.data(),
                            static_cast<sf_count_t>(datos.size() / static_cast<std::size_t>(canales)));
            sf_close(f);
        }
        return ruta;
    }
    comun::CarpetaTemporal carpeta_{"dq_audio_"};
};

std::vector<float> seno(int n, double hz, double tasa, float amplitud) {
    std::vector<float> s(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        s[static_cast<std::size_t>(i)] = amplitud * static_cast<float>(std::sin(2 * M_PI * hz * i / tasa));
    return s;
}

}  // namespace

TEST_F(Archivos, ReadsFloatWavAndCafAtTheEngineRateUnchanged) {
    const auto datos = seno(4800, 440, 48000, 0.5f);
    for (int formato : {SF_FORMAT_WAV | SF_FORMAT_FLOAT, SF_FORMAT_CAF | SF_FORMAT_FLOAT}) {
        // The WAV and CAF container codes share no bits, so this mask is enough to tell these two
        // formats apart.
        const auto ruta = escribir(formato & SF_FORMAT_CAF ? "a.caf" : "a.wav", formato, 48000, 1, datos);
        const auto r = LectorArchivoAudio::cargar(ruta, 48000);
        ASSERT_TRUE(r) << r.error;
        EXPECT_TRUE(r.error.empty());
        EXPECT_EQ(r.buffer->tasa(), 48000);
        // Exact equality is fair here: the samples are stored as floats and the rates match, so
        // nothing is rounded or interpolated.
        EXPECT_EQ(r.buffer->muestras(), datos);
    }
}

TEST_F(Archivos, DownmixesStereoAndConvertsTheRate) {
    // Left 0.6, right 0.2 of a slow ramp at 44.1 kHz, as 16-bit PCM.
    const int n = 44100;
    std::vector<float> intercalado;
    for (int i = 0; i < n; ++i) {
        // The ramp climbs from 0 towards 1 in one second, so its value equals the time in seconds
        // and can be compared at any rate.
        const float x = static_cast<float>(i) / n;
        intercalado.push_back(0.6f * x);
        intercalado.push_back(0.2f * x);
    }
    const auto ruta = escribir("estereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, intercalado);
    const auto r = LectorArchivoAudio::cargar(ruta, 48000);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.buffer->frames(), 48000) << "one second stays one second";
    EXPECT_EQ(r.buffer->tasa(), 48000);
    // Mean of the channels, 0.4·x, at the same instant.
    for (int i : {0, 4800, 24000, 47000}) {
        const double t = i / 48000.0;
        // Output frame 24000 lies at 0.5 s, where the mean of 0.3 and 0.1 is 0.2. The tolerance
        // leaves room for 16-bit rounding, whose step is about 3e-5, and for interpolation.
        EXPECT_NEAR(r.buffer->muestras()[static_cast<std::size_t>(i)], 0.4 * t, 2e-4) << "frame " << i;
    }
}

TEST_F(Archivos, ResamplingKeepsPitch) {
    const auto ruta =
        escribir("la.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_24, 44100, 1, seno(44100, 440, 44100, 0.8f));
    const auto r = LectorArchivoAudio::cargar(ruta, 48000);
    ASSERT_TRUE(r) << r.error;
    // Count upward zero crossings over the second: 440 of them.
    int cruces = 0;
    const auto& m = r.buffer->muestras();
    for (std::size_t i = 1; i < m.size(); ++i)
        cruces += (m[i - 1] < 0 && m[i] >= 0) ? 1 : 0;
    // One crossing of slack covers the ends: the sine starts at zero with no negative sample
    // before it, so that first rise may not be counted.
    EXPECT_NEAR(cruces, 440, 1);
}

TEST_F(Archivos, MissingEmptyOrCorruptFilesGiveAnErrorNotABuffer) {
    std::ofstream(carpeta_.ruta() / "basura.wav", std::ios::binary)
        << "RIFF\x10\0\0\0WAVEfmt garbage bytes here";
    std::ofstream(carpeta_.ruta() / "vacio.caf", std::ios::binary) << "";
    // This file has a valid header but zero frames, and must fail like an unreadable one.
    const auto silencioso = escribir("cero.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 1, {});
    // Besides the bad files the list holds the folder itself and an empty path. Each must give a
    // false result together with a message.
    for (const fs::path& ruta : {carpeta_.ruta() / "no-existe.caf", carpeta_.ruta() / "basura.wav",
                                 carpeta_.ruta() / "vacio.caf", silencioso, carpeta_.ruta(), fs::path{}}) {
        const auto r = LectorArchivoAudio::cargar(ruta, 48000);
        EXPECT_FALSE(r) << ruta;
        EXPECT_FALSE(r.error.empty()) << ruta;
    }
    const auto bueno = escribir("bueno.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1, {0.1f});
    // The file is readable, so the refusal comes from the target rate of 0 alone.
    EXPECT_FALSE(LectorArchivoAudio::cargar(bueno, 0));
}

TEST_F(Archivos, NonFiniteSamplesReadAsSilence) {
    const float nan = std::nanf("");
    const auto ruta =
        escribir("nan.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 1, {0.5f, nan, INFINITY, -0.5f});
    const auto r = LectorArchivoAudio::cargar(ruta, 48000);
    ASSERT_TRUE(r) << r.error;
    // NaN and infinity each become 0 while the valid neighbours keep their exact values and
    // positions.
    EXPECT_EQ(r.buffer->muestras(), (std::vector<float>{0.5f, 0.0f, 0.0f, -0.5f}));
}

TEST(ConvertirTasa, EdgeCases) {
    EXPECT_TRUE(LectorArchivoAudio::convertirTasa({}, 44100, 48000).empty());
    // One sample has no neighbour to interpolate with; 1 × 48000 / 44100 is about 1.09, giving one
    // output frame.
    EXPECT_EQ(LectorArchivoAudio::convertirTasa({0.5f}, 44100, 48000), (std::vector<float>{0.5f}));
    // Halving the rate steps two input samples at a time, reading positions 0 and 2.
    EXPECT_EQ(LectorArchivoAudio::convertirTasa({1, 2, 3, 4}, 48000, 24000), (std::vector<float>{1, 3}));
    // Doubling reads positions 0, 0.5, 1 and 1.5. Position 0.5 gives the midpoint 2, and 1.5 lies
    // past the last sample, so that sample is held.
    EXPECT_EQ(LectorArchivoAudio::convertirTasa({1, 3}, 24000, 48000), (std::vector<float>{1, 2, 3, 3}));
}

TEST_F(Archivos, FiniteSamplesStayFiniteThroughTheRateConversion) {
    // Between full-range float samples of opposite signs the step overflows single precision.
    const float m = 3.4e38f;
    const auto ruta =
        escribir("grande.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, {m, -m, m, -m, 0.25f});
    const auto r = LectorArchivoAudio::cargar(ruta, 48000);
    ASSERT_TRUE(r) << r.error;
    for (float x : r.buffer->muestras())
        EXPECT_TRUE(std::isfinite(x)) << x;
    // The difference between the two samples is 6.8e38, above the float maximum of about 3.4e38,
    // yet their midpoint must come out as 0 and not as infinity.
    EXPECT_EQ(LectorArchivoAudio::convertirTasa({-m, m}, 24000, 48000), (std::vector<float>{-m, 0.0f, m, m}));
}

TEST_F(Archivos, RatesOutsideTheRealRangeAreRefusedBeforeAnyBufferIsMade) {
    // A few bytes of audio at 1 Hz would otherwise be stretched to hundreds of megabytes.
    const std::vector<float> corto(64, 0.25f);
    struct Caso {
        int tasaArchivo;
        double tasaDestino;
        bool aceptado;
    };
    // The cases sit on both sides of each file-rate limit: 8000 and 384000 are accepted, 7999 and
    // 384001 are not. The last two pair an ordinary file with a target rate that is too low or too
    // high.
    for (const Caso c :
         {Caso{1, 48000, false}, Caso{7999, 48000, false}, Caso{8000, 48000, true}, Caso{384000, 48000, true},
          Caso{384001, 48000, false}, Caso{48000, 1, false}, Caso{48000, 400000, false}}) {
        const auto ruta = escribir("t" + std::to_string(c.tasaArchivo) + ".wav",
                                   SF_FORMAT_WAV | SF_FORMAT_FLOAT, c.tasaArchivo, 1, corto);
        const auto r = LectorArchivoAudio::cargar(ruta, c.tasaDestino);
        EXPECT_EQ(static_cast<bool>(r), c.aceptado)
            << c.tasaArchivo << " -> " << c.tasaDestino << ": " << r.error;
        // An error text must be present exactly when the load is refused.
        EXPECT_EQ(r.error.empty(), c.aceptado);
    }
}

TEST_F(Archivos, TheLengthCapCountsTheConvertedFrames) {
    // 2.5 million frames at 8 kHz is five minutes, but at 384 kHz it is 120 million frames,
    // more than ten minutes at 192 kHz: refused from the header, nothing read.
    const auto ruta =
        escribir("largo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, std::vector<float>(2'500'000, 0.0f));
    const auto r = LectorArchivoAudio::cargar(ruta, 384000);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("too long"), std::string::npos) << r.error;
    // At 48 kHz the same file converts to 15 million frames, an eighth of the refused size, so the
    // limit depends on the target rate and not just on the file.
    EXPECT_TRUE(LectorArchivoAudio::cargar(ruta, 48000)) << "the same file at an ordinary rate loads";
}
