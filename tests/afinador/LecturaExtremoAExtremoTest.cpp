#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Senales.h"
#include "SimuladorAfinador.h"
#include "afinador/EstimadorFundamental.h"
#include "plataforma/audio/LectorArchivoAudio.h"
#include "plataforma/recursos/Recursos.h"

// The tuner as a guitarist meets it: plucks played into the offline microphone, read by the engine
// and judged by the screen's pipeline, on virtual time.
namespace afinador {

namespace {

using Cuerdas = std::vector<ProcesadorLecturas::Cuerda>;
constexpr int kTasa = simulador::kTasa;
constexpr double kAntes = 0.5;  // s of room before the pluck

const Cuerdas kEstandar{{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {4, 2}};
const Cuerdas kDropD{{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {2, 2}};
const Cuerdas kSieteCuerdas{{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {4, 2}, {11, 1}};

int midi(const ProcesadorLecturas::Cuerda& c) {
    return 12 * (c.octava + 1) + c.nota;
}

// The room: white noise at -70 dBFS RMS, the same in every run.
std::vector<float> sala(int frames, std::uint32_t semilla = 7) {
    return senales::ruidoBlanco(frames, std::pow(10.0, -70.0 / 20.0), semilla);
}

// kAntes of room, the note for `sonando` s, damped over 20 ms, then `despues` s of room.
std::vector<float> pulsacion(std::vector<float> nota, double sonando, double despues) {
    const auto n = static_cast<std::size_t>(sonando * kTasa);
    nota.resize(n, 0.0f);
    const std::size_t apagado = kTasa / 50;
    for (std::size_t i = 0; i < apagado && i < n; ++i) {
        nota[n - apagado + i] *= 1.0f - static_cast<float>(i) / apagado;
    }
    const auto antes = static_cast<std::size_t>(kAntes * kTasa);
    std::vector<float> s = sala(static_cast<int>(antes + n + despues * kTasa));
    for (std::size_t i = 0; i < n; ++i) {
        s[antes + i] += nota[i];
    }
    return s;
}

std::vector<float> muestra(const ProcesadorLecturas::Cuerda& c) {
    const auto ruta = recursos::rutaRecurso(std::to_string(c.nota) + "-" + std::to_string(c.octava), "caf");
    const auto carga = audio::LectorArchivoAudio::cargar(ruta, kTasa);
    return carga ? carga.buffer->muestras() : std::vector<float>{};
}

// A stiff string: the partials stretch sharp by B, the first one by sqrt(1 + B).
std::vector<float> sintetica(double f0, double inarmonicidad, double segundos) {
    senales::Tono t = senales::pulsada(f0, 0.3);
    t.inarmonicidad = inarmonicidad;
    return senales::sintetizar(t, static_cast<int>(segundos * kTasa));
}

struct Medida {
    double primera = -1.0;   // s after the pluck of the first note shown
    double afinada = -1.0;   // of the tuned mark of the string
    double borrada = -1.0;   // s after the damping when the display had cleared for good
    double peorCents = 0.0;  // largest distance of the shown cents from the true pitch
    std::string intrusa;     // a note shown that is not the one sounding
};

// Reads the trace of one pluck of `cuerda` (true first partial from `verdad`, the cents true at
// time t after the pluck).
template <typename Verdad>
Medida medir(const std::vector<simulador::Instante>& traza, const ProcesadorLecturas::Cuerda& esperada,
             int cuerda, double sonando, Verdad&& verdad) {
    Medida m;
    const double apagado = kAntes + sonando;
    for (const auto& i : traza) {
        const double t = i.segundos - kAntes;
        const bool nota = i.estado.textoNota == EstadoLectura::TextoNota::Nota;
        if (nota && (i.estado.octava != esperada.octava || t < 0.0)) {
            m.intrusa = i.estado.nombreNota + std::to_string(i.estado.octava) + " at " + std::to_string(t);
        }
        if (i.aceptada && m.primera < 0.0) {
            m.primera = t;
        }
        if (i.afinadas[cuerda] && m.afinada < 0.0) {
            m.afinada = t;
        }
        if (i.aceptada && i.segundos < apagado) {
            const double v = verdad(t);
            if (!std::isnan(v)) {
                m.peorCents = std::max(m.peorCents, std::fabs(std::stoi(i.estado.textoCents) - v));
            }
        }
        if (i.segundos >= apagado) {
            if (nota || i.estado.textoCents != "") {
                m.borrada = -1.0;
            } else if (m.borrada < 0.0) {
                m.borrada = i.segundos - apagado;
            }
        }
    }
    return m;
}

struct Afinacion {
    const char* nombre;
    const Cuerdas* cuerdas;
    double cents;  // how far off the synthetic strings are tuned
};
const Afinacion kAfinaciones[] = {
    {"standard", &kEstandar, 4.0}, {"drop D", &kDropD, -3.0}, {"seven", &kSieteCuerdas, 2.0}};

// Synthetic stiff strings, a little off pitch, over the room's noise: the note, the cents and the
// tuned mark come when a guitarist expects them, for every string of each tuning.
TEST(LecturaExtremoAExtremo, CuerdasSinteticasConInarmonicidad) {
    constexpr double kSonando = 1.4;
    for (const Afinacion& a : kAfinaciones) {
        for (int s = 0; s < static_cast<int>(a.cuerdas->size()); ++s) {
            const auto& c = (*a.cuerdas)[s];
            SCOPED_TRACE(std::string(a.nombre) + " string " + std::to_string(s));
            const double nominal = estimador::frecuenciaMidi(midi(c));
            const double inarmonicidad = c.octava <= 2 ? 2e-4 : 6e-5;
            const double f0 = nominal * std::pow(2.0, a.cents / 1200.0);
            const double verdad = estimador::centsEntre(f0 * std::sqrt(1.0 + inarmonicidad), nominal);
            const auto traza = simulador::ejecutar(
                pulsacion(sintetica(f0, inarmonicidad, kSonando), kSonando, 0.4), *a.cuerdas);
            const Medida m = medir(traza, c, s, kSonando, [&](double) { return verdad; });
            EXPECT_EQ(m.intrusa, "");
            EXPECT_GT(m.primera, 0.2);
            EXPECT_LE(m.primera, 0.45);
            EXPECT_GE(m.afinada, 0.55);
            EXPECT_LE(m.afinada, 0.95);
            EXPECT_LE(m.peorCents, 2.0);
            EXPECT_GE(m.borrada, 0.0);
            EXPECT_LE(m.borrada, 0.3);
        }
    }
}

// The pitch of a recorded note as it goes: its first partial measured over short stretches,
// every 50 ms from the pluck.
struct Recorrido {
    static constexpr double kPaso = 0.05;
    static constexpr double kVentana = 0.15;
    std::vector<double> cents;

    Recorrido(const std::vector<float>& nota, double nominal, double segundos) {
        for (double t = 0.0; t + kVentana <= segundos; t += kPaso) {
            const double f =
                estimador::medirFundamental(nota.data(), nota.size(), kTasa, nominal, t, kVentana);
            cents.push_back(std::isnan(f) ? 1e9 : estimador::centsEntre(f, nominal));
        }
    }
    // The mean pitch over the second the display has averaged before t, or NaN when the note was
    // not steady (within 8 cents) all through it: a gliding attack has no single true pitch.
    double estable(double t) const {
        double minimo = 1e9, maximo = -1e9, suma = 0.0;
        int n = 0;
        for (std::size_t i = 0; i < cents.size(); ++i) {
            const double centro = i * kPaso + kVentana / 2.0;
            if (centro >= t - 0.9 - kVentana && centro <= t - kVentana / 2.0) {
                minimo = std::min(minimo, cents[i]);
                maximo = std::max(maximo, cents[i]);
                suma += cents[i];
                ++n;
            }
        }
        return n >= 10 && maximo - minimo <= 8.0 ? suma / n : std::nan("");
    }
};

// The project's own sampled guitar notes, each on its string. Wherever the sample holds a fairly
// steady pitch the display follows it (some samples glide by 20 cents after the attack). The truth
// here is the first partial alone, while the engine hears all partials, and a sampled string's upper
// partials run sharp, less regularly than a synthetic stiff string's; the lowest strings' first
// partial is also weak. The display still reads the first partial as closely as the synthetic
// strings'.
TEST(LecturaExtremoAExtremo, NotasMuestreadas) {
    constexpr double kSonando = 2.0;
    for (const Afinacion& a : kAfinaciones) {
        for (int s = 0; s < static_cast<int>(a.cuerdas->size()); ++s) {
            const auto& c = (*a.cuerdas)[s];
            SCOPED_TRACE(std::string(a.nombre) + " string " + std::to_string(s));
            const std::vector<float> nota = muestra(c);
            ASSERT_GT(nota.size(), static_cast<std::size_t>(kSonando * kTasa)) << "missing sample";
            const Recorrido recorrido(nota, estimador::frecuenciaMidi(midi(c)), kSonando);
            int comparadas = 0;
            const auto verdad = [&](double t) {
                const double v = recorrido.estable(t);
                comparadas += !std::isnan(v);
                return v;
            };
            const auto traza = simulador::ejecutar(pulsacion(nota, kSonando, 0.4), *a.cuerdas);
            const Medida m = medir(traza, c, s, kSonando, verdad);
            EXPECT_EQ(m.intrusa, "");
            EXPECT_GT(m.primera, 0.2);
            EXPECT_LE(m.primera, 0.5);
            EXPECT_GE(m.afinada, 0.55);
            EXPECT_LE(m.afinada, kSonando);
            EXPECT_GT(comparadas, 10);
            EXPECT_LE(m.peorCents, 2.0);
            EXPECT_GE(m.borrada, 0.0);
            EXPECT_LE(m.borrada, 0.3);
        }
    }
}

// One string after another: the first readings of the second pluck still carry the first
// string's estimate, which must not come back on the display.
TEST(LecturaExtremoAExtremo, LaCuerdaAnteriorNoReapareceTrasOtraPulsacion) {
    const std::vector<float> la = sintetica(110.0, 2e-4, 1.0);
    const std::vector<float> mi = sintetica(82.4069, 2e-4, 1.2);
    std::vector<float> entrada = pulsacion(la, 1.0, 0.0);
    const std::size_t segunda = entrada.size() + kTasa / 2;
    entrada.resize(segunda + mi.size(), 0.0f);
    const std::vector<float> ruido = sala(static_cast<int>(entrada.size()), 11);
    for (std::size_t i = 0; i < mi.size(); ++i) {
        entrada[segunda + i] += mi[i];
    }
    for (std::size_t i = kAntes * kTasa + la.size(); i < entrada.size(); ++i) {
        entrada[i] += ruido[i];
    }
    const auto traza = simulador::ejecutar(entrada, kEstandar);
    const double tSegunda = static_cast<double>(segunda) / kTasa;
    bool miVisto = false;
    for (const auto& i : traza) {
        if (i.estado.textoNota != EstadoLectura::TextoNota::Nota) {
            continue;
        }
        const std::string nota = i.estado.nombreNota + std::to_string(i.estado.octava);
        if (i.segundos > tSegunda) {
            EXPECT_EQ(nota, "Mi2") << i.segundos;
            miVisto = true;
        } else {
            EXPECT_EQ(nota, "La2") << i.segundos;
        }
    }
    EXPECT_TRUE(miVisto);
}

// A capture that stops bringing audio in the middle of a note (the interface unplugged, the sound
// server stalled) leaves the tracker's last values standing: the note goes from the display once
// nothing has come in for longer than any block a capture hands over.
TEST(LecturaExtremoAExtremo, UnaCapturaQueSeDetieneNoDejaLaNotaEnPantalla) {
    const std::vector<float> la = senales::sintetizar(senales::seno(110.0, 0.25), 4 * kTasa);
    const std::vector<float> entrada = pulsacion(la, 4.0, 0.0);
    constexpr double kCorte = 2.4;  // s, a whole number of blocks
    for (int ms : {10, 300}) {
        SCOPED_TRACE(ms);
        const auto traza = simulador::ejecutar(entrada, kEstandar, 440, kTasa * ms / 1000,
                                               static_cast<std::int64_t>(kCorte * kTasa));
        bool antes = false;
        for (const auto& i : traza) {
            const bool nota = i.estado.textoNota == EstadoLectura::TextoNota::Nota;
            if (i.segundos > kCorte - 0.1 && i.segundos <= kCorte) {
                antes = antes || nota;
            }
            if (i.segundos > kCorte + Tuner::kEsperaCaptura + 2 * Tuner::kIntervaloSondeo) {
                ASSERT_FALSE(nota) << i.segundos;
            }
        }
        EXPECT_TRUE(antes);
    }
}

// What is not a note never shows one: silence, a DC offset (loud to the engine, which keeps its
// stale estimate), white noise at several levels, a DC step from a quiet room, however long the
// blocks in which the capture hands them over. Mains hum alone may show its own pitch, G1, as any
// tuner would.
TEST(LecturaExtremoAExtremo, SinNotaNoSeMuestraNinguna) {
    constexpr int kFrames = 3 * kTasa;
    std::vector<float> silencio(kFrames, 0.0f);
    std::vector<float> dc(kFrames, 0.001f);
    std::vector<float> escalon = sala(kFrames);
    for (int i = kTasa; i < kFrames; ++i) {
        escalon[i] += 0.001f;
    }
    std::vector<float> zumbido(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        zumbido[i] = static_cast<float>(0.01 * std::sin(2.0 * senales::kPi * 50.0 * i / kTasa));
    }
    std::vector<float> ruidoFuerte = senales::ruidoBlanco(kFrames, 0.05, 3);
    // Noise that starts loud out of a quiet room: a rise, but no agreeing pitch.
    std::vector<float> rafaga = sala(kFrames);
    const std::vector<float> r = senales::ruidoBlanco(kFrames, 0.02, 5);
    for (int i = kTasa; i < kFrames; ++i) {
        rafaga[i] += r[i];
    }
    const struct {
        const char* nombre;
        const std::vector<float>* entrada;
        bool zumbidoPermitido;
    } casos[] = {{"silence", &silencio, false},  {"DC", &dc, false},
                 {"DC step", &escalon, false},   {"hum", &zumbido, true},
                 {"room", nullptr, false},       {"loud noise", &ruidoFuerte, false},
                 {"noise burst", &rafaga, false}};
    const std::vector<float> soloSala = sala(kFrames);
    for (int ms : {10, 50, 150, 300, 500}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + ", blocks of " + std::to_string(ms) + " ms");
            const auto traza =
                simulador::ejecutar(c.entrada ? *c.entrada : soloSala, kEstandar, 440, kTasa * ms / 1000);
            for (const auto& i : traza) {
                if (i.estado.textoNota == EstadoLectura::TextoNota::Nota) {
                    const std::string nota = i.estado.nombreNota + std::to_string(i.estado.octava);
                    ASSERT_TRUE(c.zumbidoPermitido && nota == "Sol1") << nota << " at " << i.segundos;
                }
            }
        }
    }
}

}  // namespace

}  // namespace afinador
