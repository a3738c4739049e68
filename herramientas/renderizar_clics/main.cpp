// Renders the metronome's click sounds from a General MIDI soundfont's percussion kit:
// "<n> down.wav" (accented) and "<n> up.wav" (plain) for n = 0..10, and "silencio.wav".
// Usage: renderizar_clics <soundfont.sf2> <output folder> [sample rate]

#include <fluidsynth.h>
#include <sndfile.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ProcesadoClic.h"

namespace {

// One hit of the standard kit (bank 128, program 0, MIDI channel 10).
struct Golpe {
    int tecla;
    int velocidad;
};

struct Juego {
    const char* nombre;  // for messages only
    Golpe acentuado;
    Golpe normal;
};

// Key numbers of the General MIDI percussion map (27..34 are the common extensions that the
// soundfont also holds: sticks, square click, metronome click and bell).
constexpr Juego kJuegos[] = {
    {"metronome bell and click", {34, 127}, {33, 110}},
    {"metronome click", {33, 127}, {33, 90}},
    {"woodblocks", {76, 127}, {77, 110}},
    {"claves", {75, 127}, {75, 95}},
    {"side stick", {37, 127}, {37, 95}},
    {"cowbell", {56, 127}, {56, 95}},
    {"hi-hat", {46, 127}, {42, 110}},
    {"rim", {31, 127}, {32, 120}},
    {"tambourine", {54, 127}, {54, 95}},
    {"agogo", {67, 127}, {68, 110}},
    {"triangle", {81, 127}, {80, 110}},
};

constexpr int kCanalPercusion = 9;
constexpr float kPicoAcentuado = 0.9f;
constexpr float kPicoNormal = 0.6f;  // the plain beat stays clearly below the accent

bool escribirWav(const std::filesystem::path& ruta, const std::vector<float>& muestras, int tasa) {
    SF_INFO info{};
    info.samplerate = tasa;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::filesystem::path temporal = ruta.string() + ".tmp";
    SNDFILE* archivo = sf_open(temporal.c_str(), SFM_WRITE, &info);
    if (!archivo) {
        std::fprintf(stderr, "renderizar_clics: cannot write %s: %s\n", temporal.c_str(),
                     sf_strerror(nullptr));
        return false;
    }
    // Scale exactly to the 16-bit range (no clipping stage needed: peaks stay below 1).
    sf_command(archivo, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    const sf_count_t escritos =
        sf_writef_float(archivo, muestras.data(), static_cast<sf_count_t>(muestras.size()));
    sf_close(archivo);
    if (escritos != static_cast<sf_count_t>(muestras.size())) {
        std::fprintf(stderr, "renderizar_clics: short write to %s\n", temporal.c_str());
        return false;
    }
    // Renamed into place so an interrupted build never leaves a truncated click behind.
    std::error_code error;
    std::filesystem::rename(temporal, ruta, error);
    if (error) {
        std::fprintf(stderr, "renderizar_clics: cannot rename %s: %s\n", temporal.c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

class Sintetizador {
  public:
    Sintetizador(const char* soundfont, int tasa) : tasa_(tasa) {
        ajustes_ = new_fluid_settings();
        fluid_settings_setnum(ajustes_, "synth.sample-rate", tasa);
        fluid_settings_setint(ajustes_, "synth.reverb.active", 0);
        fluid_settings_setint(ajustes_, "synth.chorus.active", 0);
        fluid_settings_setnum(ajustes_, "synth.gain", 1.0);
        sintetizador_ = new_fluid_synth(ajustes_);
        if (sintetizador_)
            fuente_ = fluid_synth_sfload(sintetizador_, soundfont, 1);
        if (fuente_ != FLUID_FAILED)
            fluid_synth_program_select(sintetizador_, kCanalPercusion, fuente_, 128, 0);
    }
    ~Sintetizador() {
        if (sintetizador_)
            delete_fluid_synth(sintetizador_);
        delete_fluid_settings(ajustes_);
    }
    Sintetizador(const Sintetizador&) = delete;
    Sintetizador& operator=(const Sintetizador&) = delete;

    bool valido() const { return sintetizador_ && fuente_ != FLUID_FAILED; }

    // One hit from silence, as mono (the two channels averaged), 200 ms long.
    std::vector<float> golpe(const Golpe& g) {
        fluid_synth_all_sounds_off(sintetizador_, -1);
        std::vector<float> izquierda(tasa_ / 5), derecha(tasa_ / 5);
        const int n = static_cast<int>(izquierda.size());
        // Let the voices of the previous hit die away completely before this one.
        fluid_synth_write_float(sintetizador_, n, izquierda.data(), 0, 1, derecha.data(), 0, 1);
        fluid_synth_noteon(sintetizador_, kCanalPercusion, g.tecla, g.velocidad);
        fluid_synth_write_float(sintetizador_, n, izquierda.data(), 0, 1, derecha.data(), 0, 1);
        fluid_synth_noteoff(sintetizador_, kCanalPercusion, g.tecla);
        std::vector<float> mono(n);
        for (int i = 0; i < n; ++i)
            mono[i] = 0.5f * (izquierda[i] + derecha[i]);
        return mono;
    }

  private:
    int tasa_;
    fluid_settings_t* ajustes_ = nullptr;
    fluid_synth_t* sintetizador_ = nullptr;
    int fuente_ = FLUID_FAILED;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: renderizar_clics <soundfont.sf2> <output folder> [sample rate]\n");
        return 2;
    }
    const int tasa = argc > 3 ? std::atoi(argv[3]) : 48000;
    if (tasa < 8000 || tasa > 192000) {
        std::fprintf(stderr, "renderizar_clics: unsupported sample rate %s\n", argv[3]);
        return 2;
    }
    const std::filesystem::path salida = argv[2];
    std::error_code error;
    std::filesystem::create_directories(salida, error);

    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    Sintetizador sintetizador(argv[1], tasa);
    if (!sintetizador.valido()) {
        std::fprintf(stderr, "renderizar_clics: cannot load soundfont %s\n", argv[1]);
        return 1;
    }

    clics::FormaClic forma;
    forma.framesMaximos = tasa * 40 / 1000;
    forma.framesFundido = tasa * 10 / 1000;
    forma.framesEntrada = tasa / 6000;

    int indice = 0;
    for (const Juego& juego : kJuegos) {
        const struct {
            const Golpe& golpe;
            const char* sufijo;
            float pico;
        } partes[] = {{juego.acentuado, "down", kPicoAcentuado}, {juego.normal, "up", kPicoNormal}};
        for (const auto& parte : partes) {
            forma.pico = parte.pico;
            const std::vector<float> clic = clics::darFormaClic(sintetizador.golpe(parte.golpe), forma);
            if (clic.empty()) {
                std::fprintf(stderr, "renderizar_clics: key %d of the kit is silent (%s)\n",
                             parte.golpe.tecla, juego.nombre);
                return 1;
            }
            const std::string nombre = std::to_string(indice) + " " + parte.sufijo + ".wav";
            if (!escribirWav(salida / nombre, clic, tasa))
                return 1;
        }
        ++indice;
    }
    // The silent beat: a short buffer of zeros, so a muted beat still completes and paces the queue.
    if (!escribirWav(salida / "silencio.wav", std::vector<float>(tasa / 100, 0.0f), tasa))
        return 1;
    return 0;
}
