// Renders the instrument's note samples at build time: one mono 48 kHz file per pitch class and
// octave 0-6, named "<pitch class>-<octave>.caf", played by a General MIDI soundfont's acoustic
// guitar. Every note is measured after rendering and re-rendered with a per-key tuning correction
// until its first partial lies within a fraction of a cent of equal temperament at A4 = 440 Hz,
// because a soundfont's samples are rarely tuned that closely. Then it is trimmed, faded and
// normalised.
//
//   renderizar_notas --soundfont FILE --salida DIR [--programa N] [--informe]

#include <fluidsynth.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "afinador/EstimadorFundamental.h"

namespace {

constexpr int kTasa = 48000;
constexpr int kOctavas = 7;
constexpr double kPicoDbfs = -3.0;
constexpr double kFundidoFinal = 0.01;  // seconds of linear fade at the end
// The synthesiser resolves pitch to whole cents, so a note can be brought within half a cent.
constexpr double kToleranciaCents = 0.5;
constexpr int kIntentos = 4;
// Where a note's pitch is measured: the second after its first 0.4 s, where it sustains. Some of
// the soundfont's notes glide by 20 cents or more over the attack (G♯2 to C3 start sharp and
// settle flat); tuned on the attack they would ring out of tune, and a tuner and an ear both
// judge the sustain.
constexpr double kInicioMedida = 0.4;
constexpr double kDuracionMedida = 1.0;

struct Opciones {
    std::string soundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    std::string salida;
    int programa = 25;  // General MIDI "Acoustic Guitar (steel)"
    bool informe = false;
};

// How long the string is left to ring before it is released: low notes ring longer.
double duracionNota(int octava) {
    return octava <= 2 ? 2.5 : (octava <= 4 ? 2.0 : 1.5);
}

class Sintetizador {
  public:
    explicit Sintetizador(const Opciones& o) {
        ajustes_ = new_fluid_settings();
        fluid_settings_setnum(ajustes_, "synth.sample-rate", kTasa);
        fluid_settings_setint(ajustes_, "synth.reverb.active", 0);
        fluid_settings_setint(ajustes_, "synth.chorus.active", 0);
        fluid_settings_setint(ajustes_, "synth.polyphony", 64);
        fluid_settings_setnum(ajustes_, "synth.gain", 0.5);
        // Only the samples of the selected preset are read, so each worker stays small.
        fluid_settings_setint(ajustes_, "synth.dynamic-sample-loading", 1);
        sintetizador_ = new_fluid_synth(ajustes_);
        idFuente_ = fluid_synth_sfload(sintetizador_, o.soundfont.c_str(), 1);
        if (idFuente_ != FLUID_FAILED)
            listo_ = fluid_synth_program_select(sintetizador_, 0, idFuente_, 0, o.programa) == FLUID_OK;
        for (int k = 0; k < 128; ++k)
            afinacion_[k] = 100.0 * k;
    }
    ~Sintetizador() {
        if (sintetizador_)
            delete_fluid_synth(sintetizador_);
        if (ajustes_)
            delete_fluid_settings(ajustes_);
    }
    bool listo() const { return listo_; }

    // The note held for `duracion` seconds and released, as mono samples; the key sounds
    // `correccionCents` away from its equal-tempered pitch.
    std::vector<float> renderizar(int nota, double duracion, double correccionCents) {
        afinacion_[nota] = 100.0 * nota + correccionCents;
        fluid_synth_activate_key_tuning(sintetizador_, 0, 0, "correccion", afinacion_.data(), 1);
        fluid_synth_activate_tuning(sintetizador_, 0, 0, 0, 1);
        fluid_synth_noteon(sintetizador_, 0, nota, 100);
        std::vector<float> mono;
        render(static_cast<int>(duracion * kTasa), mono);
        fluid_synth_noteoff(sintetizador_, 0, nota);
        render(static_cast<int>(0.6 * kTasa), mono);
        fluid_synth_all_sounds_off(sintetizador_, 0);
        std::vector<float> descarte;
        render(kTasa / 10, descarte);  // lets the voice die before the next note
        afinacion_[nota] = 100.0 * nota;
        return mono;
    }

  private:
    void render(int frames, std::vector<float>& mono) {
        std::vector<float> izq(1024), der(1024);
        while (frames > 0) {
            const int n = std::min(frames, 1024);
            fluid_synth_write_float(sintetizador_, n, izq.data(), 0, 1, der.data(), 0, 1);
            for (int i = 0; i < n; ++i)
                mono.push_back(0.5f * (izq[i] + der[i]));
            frames -= n;
        }
    }

    fluid_settings_t* ajustes_ = nullptr;
    fluid_synth_t* sintetizador_ = nullptr;
    int idFuente_ = FLUID_FAILED;
    bool listo_ = false;
    std::array<double, 128> afinacion_{};
};

// Leading silence off, a short fade at the end, peak at kPicoDbfs.
bool acabar(std::vector<float>& x) {
    float pico = 0.0f;
    for (float v : x)
        pico = std::max(pico, std::fabs(v));
    if (pico <= 0.0f)
        return false;
    std::size_t inicio = 0;
    while (inicio < x.size() && std::fabs(x[inicio]) < pico * 1e-3f)
        ++inicio;
    inicio = inicio > 16 ? inicio - 16 : 0;
    std::size_t fin = x.size();
    while (fin > inicio + 1 && std::fabs(x[fin - 1]) < pico * 1e-4f)
        --fin;
    x = std::vector<float>(x.begin() + static_cast<std::ptrdiff_t>(inicio),
                           x.begin() + static_cast<std::ptrdiff_t>(fin));
    const auto fundido = std::min<std::size_t>(x.size(), static_cast<std::size_t>(kFundidoFinal * kTasa));
    for (std::size_t i = 0; i < fundido; ++i)
        x[x.size() - 1 - i] *= static_cast<float>(i) / fundido;
    const float ganancia = static_cast<float>(std::pow(10.0, kPicoDbfs / 20.0)) / pico;
    for (float& v : x)
        v *= ganancia;
    return true;
}

bool escribir(const std::filesystem::path& ruta, const std::vector<float>& x) {
    SF_INFO info{};
    info.samplerate = kTasa;
    info.channels = 1;
    info.format = SF_FORMAT_CAF | SF_FORMAT_PCM_16;
    const auto temporal = ruta.string() + ".tmp";
    SNDFILE* f = sf_open(temporal.c_str(), SFM_WRITE, &info);
    if (!f)
        return false;
    const auto escritos = sf_writef_float(f, x.data(), static_cast<sf_count_t>(x.size()));
    sf_close(f);
    if (escritos != static_cast<sf_count_t>(x.size()))
        return false;
    std::error_code error;
    std::filesystem::rename(temporal, ruta, error);  // a half-written sample never takes the name
    return !error;
}

// Renders, tunes, finishes and writes one note; the report line goes into `informe`.
bool renderizarNota(Sintetizador& sintetizador, int octava, int pc, const std::string& salida,
                    std::string& informe) {
    const int nota = 12 * (octava + 1) + pc;  // C0 is MIDI note 12
    const double nominal = afinador::estimador::frecuenciaMidi(nota);
    double correccion = 0.0;
    double mejorDesvio = NAN, mejorCorreccion = 0.0;
    std::vector<float> x, mejor;
    for (int intento = 0; intento < kIntentos; ++intento) {
        x = sintetizador.renderizar(nota, duracionNota(octava), correccion);
        const double f = afinador::estimador::medirFundamental(x.data(), x.size(), kTasa, nominal,
                                                               kInicioMedida, kDuracionMedida);
        if (std::isnan(f))
            break;
        const double desvio = afinador::estimador::centsEntre(f, nominal);
        if (std::isnan(mejorDesvio) || std::fabs(desvio) < std::fabs(mejorDesvio)) {
            mejorDesvio = desvio;
            mejorCorreccion = correccion;
            mejor = x;
        }
        if (std::fabs(desvio) <= kToleranciaCents)
            break;
        correccion = std::round(correccion - desvio);
    }
    if (mejor.empty())
        mejor = std::move(x);
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "%i-%i.caf", pc, octava);
    if (!acabar(mejor)) {
        std::fprintf(stderr, "renderizar_notas: %s rendered silent\n", nombre);
        return false;
    }
    if (!escribir(std::filesystem::path(salida) / nombre, mejor)) {
        std::fprintf(stderr, "renderizar_notas: cannot write %s\n", nombre);
        return false;
    }
    char linea[160];
    std::snprintf(linea, sizeof linea,
                  "%-8s midi %3d  %9.3f Hz  correction %+4.0f c  left %+6.2f c  %.2f s\n", nombre, nota,
                  nominal, mejorCorreccion, mejorDesvio, static_cast<double>(mejor.size()) / kTasa);
    informe = linea;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Opciones o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--soundfont" && i + 1 < argc)
            o.soundfont = argv[++i];
        else if (a == "--salida" && i + 1 < argc)
            o.salida = argv[++i];
        else if (a == "--programa" && i + 1 < argc)
            o.programa = std::atoi(argv[++i]);
        else if (a == "--informe")
            o.informe = true;
        else {
            std::fprintf(
                stderr, "usage: renderizar_notas --soundfont FILE --salida DIR [--programa N] [--informe]\n");
            return 2;
        }
    }
    if (o.salida.empty()) {
        std::fprintf(stderr, "renderizar_notas: --salida is required\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(o.salida, error);

    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);

    std::vector<std::string> informes(kOctavas * 12);
    std::atomic<int> siguiente{0};
    std::atomic<bool> fallo{false};
    auto trabajar = [&] {
        Sintetizador sintetizador(o);
        if (!sintetizador.listo()) {
            std::fprintf(stderr, "renderizar_notas: cannot load program %d of %s\n", o.programa,
                         o.soundfont.c_str());
            fallo = true;
            return;
        }
        for (int i = siguiente++; i < kOctavas * 12 && !fallo; i = siguiente++) {
            if (!renderizarNota(sintetizador, i / 12, i % 12, o.salida, informes[i]))
                fallo = true;
        }
    };
    const int hilos = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::thread> trabajadores;
    for (int h = 0; h < hilos; ++h)
        trabajadores.emplace_back(trabajar);
    for (auto& t : trabajadores)
        t.join();
    if (fallo)
        return 1;
    if (o.informe)
        for (const auto& linea : informes)
            std::fputs(linea.c_str(), stdout);
    return 0;
}
