#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Senales.h"
#include "SimuladorAfinador.h"
#include "afinador/EstimadorFundamental.h"
#include "plataforma/audio/LectorArchivoAudio.h"
#include "plataforma/recursos/Recursos.h"

// How the tuner display holds a sounding note, measured over the backgrounds a guitarist plays
// from: digital silence (an interface with nothing plugged in but the guitar), a very quiet
// interface, a quiet room and a noisier one. Every note starts at several phases against the
// tracker's analyses and the screen's polls. The figures are printed (run this suite alone to read
// them) and the goals are asserted.
namespace afinador {

namespace {

using Cuerdas = std::vector<ProcesadorLecturas::Cuerda>;
constexpr int kTasa = simulador::kTasa;
constexpr double kAntes = 0.5;     // s of background before the note
constexpr double kDespues = 0.9;   // s of background after it is damped
constexpr double kMostrada = 0.5;  // s after the onset by which the note must be on the display
constexpr double kFases[] = {0.0, 0.017, 0.034, 0.051, 0.068};  // s, across one analysis hop

const Cuerdas kEstandar{{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {4, 2}};
const Cuerdas kDropD{{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {2, 2}};
const Cuerdas kSieteCuerdas{{4, 4}, {11, 3}, {7, 3}, {2, 3}, {9, 2}, {4, 2}, {11, 1}};

struct Fondo {
    const char* nombre;
    double dbfs;  // white noise RMS; below -200 is digital silence
};
const Fondo kFondos[] = {
    {"silence", -300.0}, {"-100 dBFS", -100.0}, {"-70 dBFS", -70.0}, {"-60 dBFS", -60.0}};

// One note to play: its samples, the tuning it is played in and the string it is on.
struct Nota {
    std::string nombre;
    std::vector<float> muestras;
    const Cuerdas* cuerdas;
    int cuerda;
    double sonando;  // s before it is damped
};

int midi(const ProcesadorLecturas::Cuerda& c) {
    return 12 * (c.octava + 1) + c.nota;
}

std::vector<float> fondo(const Fondo& f, int frames, std::uint32_t semilla) {
    if (f.dbfs < -200.0) {
        return std::vector<float>(static_cast<std::size_t>(frames), 0.0f);
    }
    return senales::ruidoBlanco(frames, std::pow(10.0, f.dbfs / 20.0), semilla);
}

// The background, the note from kAntes + fase, damped over 20 ms after `sonando`, the background on.
std::vector<float> escena(const Nota& n, const Fondo& f, double fase, std::uint32_t semilla) {
    const auto inicio = static_cast<std::size_t>((kAntes + fase) * kTasa);
    const auto largo = static_cast<std::size_t>(n.sonando * kTasa);
    std::vector<float> s = fondo(f, static_cast<int>(inicio + largo + kDespues * kTasa), semilla);
    const std::size_t apagado = kTasa / 50;
    for (std::size_t i = 0; i < largo && i < n.muestras.size(); ++i) {
        float v = n.muestras[i];
        if (i + apagado >= largo) {
            v *= static_cast<float>(largo - i) / apagado;
        }
        s[inicio + i] += v;
    }
    return s;
}

struct Medida {
    double primera = -1.0;   // s after the onset of the first note shown
    double afinada = -1.0;   // s after the onset of the string's tuned mark
    double cobertura = 0.0;  // share of the polls from kMostrada to the damping that show the note
    double borrada = -1.0;   // s after the damping when the display had cleared for good
    std::string intrusa;     // a note shown that is not the one sounding (or before it)
};

// The audio captured in blocks of `framesBloque`. A block brings its audio to the tuner up to its own
// length late, so the share of polls shown starts that much later, and the note may still show that
// much longer after it is damped.
Medida medir(const Nota& n, const Fondo& f, double fase, std::uint32_t semilla,
             int framesBloque = simulador::kBloque) {
    const auto traza = simulador::ejecutar(escena(n, f, fase, semilla), *n.cuerdas, 440, framesBloque);
    const ProcesadorLecturas::Cuerda& c = (*n.cuerdas)[static_cast<std::size_t>(n.cuerda)];
    const double retraso =
        framesBloque > simulador::kBloque ? static_cast<double>(framesBloque) / kTasa : 0.0;
    const double inicio = kAntes + fase;
    const double fin = inicio + n.sonando;
    Pitch esperada(440);
    esperada.ObtenerPitchMasCercano(estimador::frecuenciaMidi(midi(c)));
    Medida m;
    int dentro = 0, mostradas = 0;
    for (const auto& i : traza) {
        const double t = i.segundos - inicio;
        const bool nota = i.estado.textoNota == EstadoLectura::TextoNota::Nota;
        const bool correcta = nota && i.estado.nombreNota == esperada.nombreNota() &&
                              i.estado.octava == c.octava && t >= 0.0 && i.segundos <= fin + 0.2 + retraso;
        if (nota && !correcta && m.intrusa.empty()) {
            m.intrusa = i.estado.nombreNota + std::to_string(i.estado.octava) + " at " + std::to_string(t);
        }
        if (nota && m.primera < 0.0) {
            m.primera = t;
        }
        if (i.afinadas[static_cast<std::size_t>(n.cuerda)] && m.afinada < 0.0) {
            m.afinada = t;
        }
        if (t >= kMostrada + retraso && i.segundos < fin) {
            ++dentro;
            mostradas += nota;
        }
        if (i.segundos >= fin) {
            if (nota || !i.estado.textoCents.empty()) {
                m.borrada = -1.0;
            } else if (m.borrada < 0.0) {
                m.borrada = i.segundos - fin;
            }
        }
    }
    m.cobertura = dentro > 0 ? static_cast<double>(mostradas) / dentro : 0.0;
    return m;
}

std::vector<float> muestra(const ProcesadorLecturas::Cuerda& c) {
    const auto ruta = recursos::rutaRecurso(std::to_string(c.nota) + "-" + std::to_string(c.octava), "caf");
    const auto carga = audio::LectorArchivoAudio::cargar(ruta, kTasa);
    return carga ? carga.buffer->muestras() : std::vector<float>{};
}

std::string nombre(const ProcesadorLecturas::Cuerda& c) {
    static const char* kLetras[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return kLetras[c.nota] + std::to_string(c.octava);
}

// Every string of the three tunings, once.
std::vector<Nota> cuerdas(double sonando,
                          const std::function<std::vector<float>(const ProcesadorLecturas::Cuerda&)>& hacer) {
    std::vector<Nota> notas;
    for (int s = 0; s < 6; ++s) {
        notas.push_back({nombre(kEstandar[s]), hacer(kEstandar[s]), &kEstandar, s, sonando});
    }
    notas.push_back({nombre(kDropD[5]), hacer(kDropD[5]), &kDropD, 5, sonando});
    notas.push_back({nombre(kSieteCuerdas[6]), hacer(kSieteCuerdas[6]), &kSieteCuerdas, 6, sonando});
    return notas;
}

struct Resumen {
    int corridas = 0;
    int sinMostrar = 0;
    int intrusas = 0;
    double peorCobertura = 1.0;
    std::vector<double> coberturas, primeras, afinadas, borradas;
    std::string peor;  // the run with the lowest coverage
    std::string primeraIntrusa;
};

double mediana(std::vector<double> v) {
    if (v.empty()) {
        return -1.0;
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double maximo(const std::vector<double>& v) {
    return v.empty() ? -1.0 : *std::max_element(v.begin(), v.end());
}

constexpr const char* kCabecera = "%-14s %-10s %4s %7s %5s %6s %6s %5s %6s %5s %6s %5s %6s\n";

// Plays every note from one background at every phase, captured in blocks of `framesBloque`, and
// prints one line under `etiqueta`.
Resumen resumir(const std::vector<Nota>& notas, const Fondo& f, const std::string& etiqueta,
                int framesBloque = simulador::kBloque) {
    Resumen r;
    std::uint32_t semilla = 11;
    for (const Nota& n : notas) {
        for (double fase : kFases) {
            const Medida m = medir(n, f, fase, ++semilla, framesBloque);
            const std::string quien = n.nombre + " phase " + std::to_string(fase);
            ++r.corridas;
            if (m.primera < 0.0) {
                ++r.sinMostrar;
            } else {
                r.primeras.push_back(m.primera);
            }
            if (!m.intrusa.empty()) {
                ++r.intrusas;
                if (r.primeraIntrusa.empty()) {
                    r.primeraIntrusa = quien + ": " + m.intrusa;
                }
            }
            if (m.afinada >= 0.0) {
                r.afinadas.push_back(m.afinada);
            }
            r.borradas.push_back(m.borrada < 0.0 ? 99.0 : m.borrada);
            r.coberturas.push_back(m.cobertura);
            if (m.cobertura < r.peorCobertura) {
                r.peorCobertura = m.cobertura;
                r.peor = quien;
            }
        }
    }
    std::printf("%-14s %-10s %4d %7d %5d %5.0f%% %5.0f%% %5.2f %6.2f %5.2f %6.2f %5.2f %6.2f  lowest: %s\n",
                "", etiqueta.c_str(), r.corridas, r.sinMostrar, r.intrusas, 100.0 * mediana(r.coberturas),
                100.0 * r.peorCobertura, mediana(r.primeras), maximo(r.primeras), mediana(r.afinadas),
                maximo(r.afinadas), mediana(r.borradas), maximo(r.borradas), r.peor.c_str());
    std::fflush(stdout);
    return r;
}

// Plays every note from every background at every phase; prints one line per background.
std::vector<Resumen> medirTodas(const char* familia, const std::vector<Nota>& notas) {
    std::vector<Resumen> resumenes;
    std::printf(kCabecera, familia, "background", "runs", "unshown", "wrong", "cover", "covMin", "1st",
                "1stMax", "tuned", "tunMax", "clear", "clrMax");
    for (const Fondo& f : kFondos) {
        resumenes.push_back(resumir(notas, f, f.nombre));
    }
    return resumenes;
}

// The goals: every note shown within kMostrada and held on at least 95 % of its polls, never a
// wrong note; and no slower than the tuner was in a quiet room: the tuned mark typically at 0.7 s,
// the display cleared about 0.17 s (at most 0.21 s) after the string is damped. Some samples glide
// after their attack, so their tuned mark comes later.
// `retraso`: how much later than that the audio may reach the tuner (a long capture block).
void comprobar(const Resumen& r, double retraso = 0.0) {
    EXPECT_EQ(r.sinMostrar, 0);
    EXPECT_EQ(r.intrusas, 0) << r.primeraIntrusa;
    EXPECT_GE(r.peorCobertura, 0.95) << r.peor;
    EXPECT_LE(maximo(r.primeras), kMostrada + retraso);
    EXPECT_LE(mediana(r.borradas), 0.18 + retraso);
    EXPECT_LE(maximo(r.borradas), 0.22 + retraso);
    EXPECT_EQ(r.afinadas.size(), static_cast<std::size_t>(r.corridas));
    EXPECT_LE(mediana(r.afinadas), 0.75 + retraso);
    EXPECT_LE(maximo(r.afinadas), 1.5 + retraso);
}

void comprobarTodas(const std::vector<Resumen>& resumenes) {
    for (std::size_t i = 0; i < resumenes.size(); ++i) {
        SCOPED_TRACE(kFondos[i].nombre);
        comprobar(resumenes[i]);
    }
}

// The project's own sampled notes, each on its string, held for 2 s.
TEST(MedicionLecturas, NotasMuestreadasDesdeCadaFondo) {
    const auto notas = cuerdas(2.0, muestra);
    for (const Nota& n : notas) {
        ASSERT_GT(n.muestras.size(), static_cast<std::size_t>(n.sonando * kTasa)) << "missing " << n.nombre;
    }
    comprobarTodas(medirTodas("sampled notes", notas));
}

// Synthetic stiff strings a few cents sharp.
std::vector<Nota> cuerdasRigidas(double sonando) {
    return cuerdas(sonando, [sonando](const ProcesadorLecturas::Cuerda& c) {
        const double f0 = estimador::frecuenciaMidi(midi(c)) * std::pow(2.0, 3.0 / 1200.0);
        senales::Tono t = senales::pulsada(f0, 0.3);
        t.inarmonicidad = c.octava <= 2 ? 2e-4 : 6e-5;
        return senales::sintetizar(t, static_cast<int>(sonando * kTasa));
    });
}

// Synthetic stiff strings held for 2 s.
TEST(MedicionLecturas, CuerdasSinteticasDesdeCadaFondo) {
    comprobarTodas(medirTodas("stiff strings", cuerdasRigidas(2.0)));
}

// An organ-like steady tone: harmonics 1-6 at 1/k, all starting in phase, peak `pico`.
std::vector<float> teclado(double f, double pico, int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    const double escala = pico / (1.0 + 1.0 / 2 + 1.0 / 3 + 1.0 / 4 + 1.0 / 5 + 1.0 / 6);
    for (int i = 0; i < frames; ++i) {
        double v = 0.0;
        for (int k = 1; k <= 6; ++k) {
            v += std::sin(2.0 * senales::kPi * k * f * i / kTasa) / k;
        }
        s[static_cast<std::size_t>(i)] = static_cast<float>(escala * v);
    }
    return s;
}

// Clean steady sources (an electric guitar through an interface, a tone generator, a keyboard):
// sines and a harmonic tone held for 5 s on four strings.
TEST(MedicionLecturas, TonosEstablesDesdeCadaFondo) {
    std::vector<Nota> notas;
    for (int s : {5, 4, 1, 0}) {
        const auto& c = kEstandar[static_cast<std::size_t>(s)];
        const double f = estimador::frecuenciaMidi(midi(c));
        notas.push_back({"sine " + nombre(c), senales::sintetizar(senales::seno(f, 0.25), 5 * kTasa),
                         &kEstandar, s, 5.0});
        notas.push_back({"keys " + nombre(c), teclado(f, 0.25, 5 * kTasa), &kEstandar, s, 5.0});
    }
    comprobarTodas(medirTodas("steady tones", notas));
}

// However long the blocks the capture delivers (a low-latency interface hands over 10 ms, a desktop
// sound server recording with its defaults a few hundred), a steady note stays on the display all
// the while it sounds, never a wrong one, and nothing comes later than with the shortest blocks by
// more than a block and a poll: a block brings its audio to the tuner at most its own length late.
TEST(MedicionLecturas, TonosEstablesConCualquierBloqueDeCaptura) {
    const auto& c = kEstandar[4];
    const double f = estimador::frecuenciaMidi(midi(c));
    std::vector<Nota> notas{
        {"sine A2", senales::sintetizar(senales::seno(f, 0.25), 3 * kTasa), &kEstandar, 4, 3.0},
        {"keys A2", teclado(f, 0.25, 3 * kTasa), &kEstandar, 4, 3.0}};
    const Fondo fondos[] = {kFondos[0], kFondos[2]};
    std::printf(kCabecera, "steady A2", "block", "runs", "unshown", "wrong", "cover", "covMin", "1st",
                "1stMax", "tuned", "tunMax", "clear", "clrMax");
    for (int ms : {10, 25, 50, 100, 125, 150, 200, 300, 500}) {
        for (const Fondo& fondo : fondos) {
            const std::string etiqueta = std::to_string(ms) + " ms " + (fondo.dbfs < -200.0 ? "sil" : "room");
            SCOPED_TRACE(etiqueta);
            comprobar(resumir(notas, fondo, etiqueta, kTasa * ms / 1000),
                      ms > 10 ? ms / 1000.0 + Tuner::kIntervaloSondeo : 0.0);
        }
    }
    // Plucked strings too, whose attack the tracker hears some cents off or as a click.
    const auto rigidas = cuerdasRigidas(2.0);
    for (int ms : {150, 300}) {
        const std::string etiqueta = std::to_string(ms) + " ms pluck";
        SCOPED_TRACE(etiqueta);
        comprobar(resumir(rigidas, kFondos[2], etiqueta, kTasa * ms / 1000),
                  ms / 1000.0 + Tuner::kIntervaloSondeo);
    }
}

}  // namespace

}  // namespace afinador
