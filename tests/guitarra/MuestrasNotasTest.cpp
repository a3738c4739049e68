#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "afinador/EstimadorFundamental.h"
#include "plataforma/audio/LectorArchivoAudio.h"
#include "plataforma/recursos/Recursos.h"

namespace guitarra {

namespace {

constexpr double kTasa = 48000.0;

// Sample rate and channel count from a CAF file's "desc" chunk (big-endian fields).
struct FormatoCaf {
    bool valido = false;
    double tasa = 0;
    std::uint32_t canales = 0;
};

FormatoCaf leerFormatoCaf(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    char cabecera[8];
    if (!f.read(cabecera, 8) || std::string(cabecera, 4) != "caff")
        return {};
    auto entero = [](const unsigned char* p, int n) {
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | p[i];
        return v;
    };
    unsigned char trozo[12];
    while (f.read(reinterpret_cast<char*>(trozo), 12)) {
        const std::string tipo(reinterpret_cast<char*>(trozo), 4);
        const auto tamano = static_cast<std::int64_t>(entero(trozo + 4, 8));
        if (tipo == "desc") {
            unsigned char d[32];
            if (tamano < 32 || !f.read(reinterpret_cast<char*>(d), 32))
                return {};
            FormatoCaf r;
            const std::uint64_t bits = entero(d, 8);
            std::memcpy(&r.tasa, &bits, 8);
            r.canales = static_cast<std::uint32_t>(entero(d + 24, 4));
            r.valido = true;
            return r;
        }
        if (tamano < 0)
            return {};
        f.seekg(tamano, std::ios::cur);
    }
    return {};
}

// A plucked-string stand-in: decaying harmonics whose first partial is at f.
std::vector<float> cuerdaSintetica(double f, double segundos) {
    std::vector<float> x(static_cast<std::size_t>(segundos * kTasa));
    for (std::size_t n = 0; n < x.size(); ++n) {
        const double t = n / kTasa;
        double v = 0;
        for (int h = 1; h <= 8; ++h)
            v += std::exp(-t * (1.0 + h)) * std::sin(2 * M_PI * h * f * t + h) / h;
        x[n] = static_cast<float>(0.3 * v);
    }
    return x;
}

TEST(EstimadorFundamental, MideLaPrimeraParcialConPrecisionDeCentesimas) {
    for (double cents : {-40.0, -2.5, 0.0, 1.7, 30.0}) {
        for (int midi : {28, 40, 57, 69, 93}) {
            const double nominal = afinador::estimador::frecuenciaMidi(midi);
            const auto x = cuerdaSintetica(nominal * std::pow(2.0, cents / 1200.0), 1.5);
            const double f = afinador::estimador::medirFundamental(x.data(), x.size(), kTasa, nominal);
            EXPECT_NEAR(afinador::estimador::centsEntre(f, nominal), cents, 0.05) << "midi " << midi;
        }
    }
}

TEST(EstimadorFundamental, NotaFueraDelMargenOSilencioNoSeMiden) {
    const double nominal = afinador::estimador::frecuenciaMidi(45);
    const auto lejos = cuerdaSintetica(nominal * std::pow(2.0, 130 / 1200.0), 1.5);
    EXPECT_TRUE(
        std::isnan(afinador::estimador::medirFundamental(lejos.data(), lejos.size(), kTasa, nominal)));
    const std::vector<float> silencio(48000, 0.0f);
    EXPECT_TRUE(
        std::isnan(afinador::estimador::medirFundamental(silencio.data(), silencio.size(), kTasa, nominal)));
    EXPECT_TRUE(std::isnan(afinador::estimador::medirFundamental(lejos.data(), 1000, kTasa, nominal)));
}

// Every sample the instrument can ask for (a tuning may place an open string anywhere from C0 to
// B6): present, mono CAF at 48 kHz, trimmed, faded, normalised, and its first partial within
// 3 cents of equal temperament at A4 = 440 Hz while it rings, measured over the second that
// follows the pluck's first 0.4 s. Some soundfont notes glide by 20 cents or more after the attack
// (G♯2 to C3 start sharp and settle flat), and a reference tone must be in tune where it sustains,
// which is what a tuner reads and what an ear matches.
TEST(MuestrasNotas, CadaMuestraAfinadaEnTemperamentoIgual) {
    for (int octava = 0; octava <= 6; ++octava) {
        for (int nota = 0; nota < 12; ++nota) {
            const std::string nombre = std::to_string(nota) + "-" + std::to_string(octava);
            SCOPED_TRACE(nombre);
            const auto ruta = recursos::rutaRecurso(nombre, "caf");
            ASSERT_FALSE(ruta.empty()) << "missing sample";
            const auto formato = leerFormatoCaf(ruta);
            ASSERT_TRUE(formato.valido);
            EXPECT_EQ(formato.tasa, kTasa);
            EXPECT_EQ(formato.canales, 1u);

            const auto carga = audio::LectorArchivoAudio::cargar(ruta, kTasa);
            ASSERT_TRUE(carga) << carga.error;
            const auto& x = carga.buffer->muestras();
            ASSERT_GT(x.size(), static_cast<std::size_t>(1.2 * kTasa));
            float pico = 0;
            for (float v : x)
                pico = std::max(pico, std::fabs(v));
            EXPECT_NEAR(20 * std::log10(pico), -3.0, 0.2);
            std::size_t inicio = 0;
            while (std::fabs(x[inicio]) < pico * 1e-3f)
                ++inicio;
            EXPECT_LT(inicio, 64u) << "leading silence";
            EXPECT_LT(std::fabs(x.back()), pico * 1e-2f) << "no end fade";

            const int midi = 12 * (octava + 1) + nota;
            const double nominal = afinador::estimador::frecuenciaMidi(midi);
            const double f =
                afinador::estimador::medirFundamental(x.data(), x.size(), kTasa, nominal, 0.4, 1.0);
            ASSERT_FALSE(std::isnan(f)) << "no partial within a semitone of " << nominal << " Hz";
            EXPECT_NEAR(afinador::estimador::centsEntre(f, nominal), 0.0, 3.0)
                << f << " Hz for " << nominal << " Hz";
        }
    }
}

}  // namespace

}  // namespace guitarra
