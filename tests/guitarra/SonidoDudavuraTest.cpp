#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "AfinacionesPrueba.h"
#include "guitarra/Dudavura.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/audio/MotorAudio.h"
#include "plataforma/despacho/DespachadorVirtual.h"

namespace guitarra {

namespace {

constexpr int kTasa = 48000;
constexpr int kBloque = 48;      // 1 ms: the virtual main loop advances once per block
constexpr int kSilencio = 1440;  // the 0.03 s settle, in frames

// Which note a sample is: 1 + pitch class + 12 x octave, so every sample of octaves 0-6 differs.
int codigo(int nota, int octava) {
    return 1 + nota + 12 * octava;
}

// An offline engine and a virtual main loop in step, with fake samples: "pc-oct" is a block of
// constant level codigo / 128, so the rendered output shows exactly when each note starts, which
// note it is (the players sound at 0.5) and when it is cut.
class SonidoDudavura : public ::testing::Test {
  protected:
    void SetUp() override {
        dispositivo = nuevoDispositivo();
        guitarra = crear(dispositivo);
        ASSERT_TRUE(guitarra->afinar(afinacionesPrueba::estandar()));
    }
    // The switch outlives every instance.
    void TearDown() override { guitarra->conmutarSonido(true); }

    static std::shared_ptr<audio::DispositivoOffline> nuevoDispositivo() {
        return std::make_shared<audio::DispositivoOffline>();
    }

    OpcionesDudavura opcionesCon(std::shared_ptr<audio::DispositivoOffline> d) {
        OpcionesDudavura o;
        o.dispositivo = d;
        o.despachador = &despachador;
        o.buscarRecurso = [this](const std::string& nombre, const std::string& tipo) {
            if (ausentes.count(nombre) || tipo != "caf")
                return std::filesystem::path{};
            return std::filesystem::path("/muestras") / (nombre + "." + tipo);
        };
        o.cargarMuestra = [this](const std::filesystem::path& ruta, double tasa) -> audio::BufferPcmPtr {
            int nota = -1, octava = -1;
            if (std::sscanf(ruta.stem().c_str(), "%d-%d", &nota, &octava) != 2)
                return nullptr;
            ++cargas;
            return audio::BufferPcm::crear(std::vector<float>(longitud, codigo(nota, octava) / 128.0f), tasa);
        };
        return o;
    }

    std::unique_ptr<Dudavura> crear(std::shared_ptr<audio::DispositivoOffline> d) {
        return std::make_unique<Dudavura>(opcionesCon(std::move(d)));
    }

    // Renders `segundos` with the main loop following the audio clock; what is due now runs first.
    void ejecutar(double segundos, audio::DispositivoOffline* d = nullptr) {
        if (!d)
            d = dispositivo.get();
        despachador.ejecutarPendientes();
        const auto frames = static_cast<std::int64_t>(std::llround(segundos * kTasa));
        for (std::int64_t hecho = 0; hecho < frames; hecho += kBloque) {
            d->ejecutar(kBloque);
            despachador.avanzar(1'000'000);
        }
    }

    struct Tramo {
        std::int64_t inicio;
        int codigo;  // 0 for silence
        friend bool operator==(const Tramo&, const Tramo&) = default;
    };
    // The output as runs of one level: when each note (or silence) starts.
    static std::vector<Tramo> tramos(const std::vector<float>& salida) {
        std::vector<Tramo> t;
        for (std::size_t i = 0; i < salida.size(); ++i) {
            const int c = static_cast<int>(std::lround(salida[i] * 256.0f));
            if (t.empty() || t.back().codigo != c)
                t.push_back({static_cast<std::int64_t>(i), c});
        }
        return t;
    }
    // Start frames of the notes heard, in order, with their codes.
    static std::vector<Tramo> notas(const std::vector<float>& salida) {
        std::vector<Tramo> n;
        for (const auto& t : tramos(salida))
            if (t.codigo != 0)
                n.push_back(t);
        return n;
    }

    despacho::DespachadorVirtual despachador;
    std::shared_ptr<audio::DispositivoOffline> dispositivo;
    std::unique_ptr<Dudavura> guitarra;
    std::set<std::string> ausentes;
    int longitud = 100;
    int cargas = 0;
};

RegistroPosicionAcorde acorde(std::initializer_list<int> trastes) {
    RegistroPosicionAcorde r{};
    std::fill(std::begin(r.arrayCuerdasTrastes), std::end(r.arrayCuerdasTrastes), -1);
    int s = 0;
    for (int t : trastes)
        r.arrayCuerdasTrastes[s++] = t;
    return r;
}

TEST_F(SonidoDudavura, RasgueoDesdeElBajoCada15msSaltandoCuerdasSinTocar) {
    // Strings 5 and 3 of six not played: 4 (B2), 2 (G3), 1 (C4), 0 (E4) in that order, 15 ms
    // apart, after the 30 ms in which everything that sounded is silenced.
    const auto r = acorde({0, 1, 0, -1, 2, -1});
    guitarra->tocarPosicionAcorde(&r);
    ejecutar(0.2);
    const std::vector<Tramo> esperado = {{kSilencio + 0, codigo(11, 2)},
                                         {kSilencio + 720, codigo(7, 3)},
                                         {kSilencio + 1440, codigo(0, 4)},
                                         {kSilencio + 2160, codigo(4, 4)}};
    EXPECT_EQ(notas(dispositivo->salida()), esperado);
}

TEST_F(SonidoDudavura, RasgueoNoCuentaLasNotasQueNoSuenan) {
    // Fret 25, a string the tuning lacks and a missing sample play nothing and take no step.
    ausentes.insert("9-3");  // string 2 at fret 2 (A3)
    const auto r = acorde({3, 25, 2, 2, 0, 0, 5});
    auto otro = nuevoDispositivo();
    auto g = crear(otro);
    ASSERT_TRUE(g->afinar(afinacionesPrueba::estandar()));
    g->tocarPosicionAcorde(&r);
    ejecutar(0.2, otro.get());
    const std::vector<Tramo> esperado = {{kSilencio + 0, codigo(4, 2)},
                                         {kSilencio + 720, codigo(9, 2)},
                                         {kSilencio + 1440, codigo(4, 3)},
                                         {kSilencio + 2160, codigo(7, 4)}};
    EXPECT_EQ(notas(otro->salida()), esperado);
}

TEST_F(SonidoDudavura, NotaSueltaFueraDeRangoNoSuena) {
    const std::pair<int, int> casos[] = {{25, 0}, {-1, 0}, {0, 7}, {0, -1}, {0, 6}, {100, 2}};
    for (auto [traste, cuerda] : casos)
        guitarra->tocarNotaEnTraste(traste, cuerda);
    ejecutar(0.1);
    EXPECT_TRUE(notas(dispositivo->salida()).empty());
    guitarra->tocarNotaEnTraste(24, 0);  // the last fret does sound: E6
    ejecutar(0.01);
    ASSERT_EQ(notas(dispositivo->salida()).size(), 1u);
    EXPECT_EQ(notas(dispositivo->salida())[0].codigo, codigo(4, 6));
}

TEST_F(SonidoDudavura, RepetirCuerdaCortaLaNotaAnteriorConElSilencio) {
    longitud = kTasa;                   // long notes, so the cut shows
    guitarra->tocarNotaEnTraste(0, 5);  // E2, at once: the player was idle
    ejecutar(0.1);
    guitarra->tocarNotaEnTraste(3, 5);  // G2 on the same string
    ejecutar(0.1);
    guitarra->tocarNotaEnTraste(1, 4);  // another string rings along with it
    ejecutar(0.1);
    const std::vector<Tramo> esperado = {
        {0, codigo(4, 2)}, {4800, 0}, {4800 + kSilencio, codigo(7, 2)}, {9600, codigo(7, 2) + codigo(10, 2)}};
    EXPECT_EQ(tramos(dispositivo->salida()), esperado);
}

PatronCuerdasTrastes patronDeOchoNotas() {
    // A position across three strings, filled in no particular order.
    auto p = PatronCuerdasTrastes::vacio();
    p.fijar(2, 4, 11);
    p.fijar(4, 2, 11);
    p.fijar(3, 2, 4);
    p.fijar(4, 0, 9);
    p.fijar(3, 4, 6);
    p.fijar(2, 2, 9);
    p.fijar(4, 4, 1);
    p.fijar(3, 0, 2);
    return p;
}

TEST_F(SonidoDudavura, PatronNotaANotaCada300msDesdeLaCuerdaMasGrave) {
    const auto p = patronDeOchoNotas();
    guitarra->tocarPatron(&p);
    EXPECT_EQ(guitarra->pasosPatronPendientes(), 8u);
    ejecutar(2.5);
    const auto n = notas(dispositivo->salida());
    const int esperados[] = {codigo(9, 2), codigo(11, 2), codigo(1, 3), codigo(2, 3),
                             codigo(4, 3), codigo(6, 3),  codigo(9, 3), codigo(11, 3)};
    ASSERT_EQ(n.size(), 8u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(n[k].codigo, esperados[k]) << "note " << k;
        EXPECT_EQ(n[k].inicio, kSilencio + k * 14400) << "note " << k;
    }
    EXPECT_EQ(n[7].inicio - n[0].inicio, 100800);  // 2.1 s
    EXPECT_EQ(guitarra->pasosPatronPendientes(), 0u);
}

TEST_F(SonidoDudavura, CadaNotaDelPatronCortaLaAnterior) {
    longitud = kTasa;
    auto p = PatronCuerdasTrastes::vacio();
    p.fijar(0, 0, 4);
    p.fijar(0, 1, 5);
    guitarra->tocarPatron(&p);
    ejecutar(0.7);
    const std::vector<Tramo> esperado = {
        {0, 0}, {kSilencio, codigo(4, 4)}, {14400, 0}, {14400 + kSilencio, codigo(5, 4)}};
    EXPECT_EQ(tramos(dispositivo->salida()), esperado);
}

TEST_F(SonidoDudavura, SegundoPatronCancelaElPrimeroYLoSilencia) {
    longitud = kTasa;
    const auto primero = patronDeOchoNotas();
    guitarra->tocarPatron(&primero);
    ejecutar(0.5);  // two notes heard, the second still ringing
    auto segundo = PatronCuerdasTrastes::vacio();
    segundo.fijar(0, 0, 4);
    segundo.fijar(0, 3, 7);
    guitarra->tocarPatron(&segundo);
    EXPECT_EQ(guitarra->pasosPatronPendientes(), 2u);
    ejecutar(2.5);
    const auto t = tramos(dispositivo->salida());
    const std::vector<Tramo> esperado = {{0, 0},
                                         {kSilencio, codigo(9, 2)},
                                         {14400, 0},
                                         {14400 + kSilencio, codigo(11, 2)},
                                         {24000, 0},
                                         {24000 + kSilencio, codigo(4, 4)},
                                         {24000 + 14400, 0},
                                         {24000 + 14400 + kSilencio, codigo(7, 4)},
                                         {24000 + 14400 + kSilencio + kTasa, 0}};
    EXPECT_EQ(t, esperado);
}

TEST_F(SonidoDudavura, PatronEnElTraste25YFueraDelInstrumento) {
    // Fret 25 sounds one fret above fret 24, wrapping the octave at C: B3 + 25 = C6, E4 + 25 = F6.
    // A cell on a string the tuning lacks, or beyond the samples' octaves, takes no step.
    ASSERT_TRUE(guitarra->afinar(afinacionesPrueba::crear({{4, 4}, {11, 3}, {0, 5}})));
    auto p = PatronCuerdasTrastes::vacio();
    p.fijar(0, 25, 5);
    p.fijar(1, 25, 0);
    p.fijar(2, 24, 0);  // C7: no sample
    p.fijar(4, 3, 7);   // no string 4
    guitarra->tocarPatron(&p);
    EXPECT_EQ(guitarra->pasosPatronPendientes(), 2u);
    ejecutar(0.7);
    const std::vector<Tramo> esperado = {{kSilencio, codigo(0, 6)}, {14400 + kSilencio, codigo(5, 6)}};
    EXPECT_EQ(notas(dispositivo->salida()), esperado);
}

TEST_F(SonidoDudavura, PatronVacioONuloSoloSilencia) {
    longitud = kTasa;
    guitarra->tocarNotaEnTraste(0, 0);
    ejecutar(0.1);
    const auto vacio = PatronCuerdasTrastes::vacio();
    guitarra->tocarPatron(&vacio);
    EXPECT_EQ(guitarra->pasosPatronPendientes(), 0u);
    ejecutar(0.1);
    guitarra->tocarNotaEnTraste(0, 1);
    ejecutar(0.1);
    guitarra->tocarPatron(nullptr);
    ejecutar(0.1);
    const std::vector<Tramo> esperado = {{0, codigo(4, 4)}, {4800, 0}, {9600, codigo(11, 3)}, {14400, 0}};
    EXPECT_EQ(tramos(dispositivo->salida()), esperado);
}

TEST_F(SonidoDudavura, AfinacionActualCuerdasAlAireCada70ms) {
    ausentes.insert("2-3");  // string 3 (D3) has no sample: it takes no step
    auto otro = nuevoDispositivo();
    auto g = crear(otro);
    ASSERT_TRUE(g->afinar(afinacionesPrueba::estandar()));
    g->tocarAfinacionActual();
    ejecutar(0.5, otro.get());
    const std::vector<Tramo> esperado = {{kSilencio + 0, codigo(4, 2)},
                                         {kSilencio + 3360, codigo(9, 2)},
                                         {kSilencio + 6720, codigo(7, 3)},
                                         {kSilencio + 10080, codigo(11, 3)},
                                         {kSilencio + 13440, codigo(4, 4)}};
    EXPECT_EQ(notas(otro->salida()), esperado);
}

TEST_F(SonidoDudavura, SinSonidoCallanTodasLasInstancias) {
    longitud = kTasa;
    auto dispositivoEditor = nuevoDispositivo();
    auto editor = crear(dispositivoEditor);
    ASSERT_TRUE(editor->afinar(afinacionesPrueba::sieteCuerdas()));

    guitarra->tocarNotaEnTraste(0, 0);
    ejecutar(0.1);
    guitarra->conmutarSonido(false);  // silences what this instrument plays, and the switch is shared
    EXPECT_FALSE(guitarra->estadoSonido());
    EXPECT_FALSE(editor->estadoSonido());

    const auto r = acorde({0, 0, 0, 0, 0, 0});
    const auto p = patronDeOchoNotas();
    for (Dudavura* g : {guitarra.get(), editor.get()}) {
        g->tocarNotaEnTraste(3, 2);
        g->tocarPosicionAcorde(&r);
        g->tocarAfinacionActual();
        g->tocarPatron(&p);
    }
    ejecutar(0.1);
    ejecutar(0.2, dispositivoEditor.get());
    const std::vector<Tramo> esperado = {{0, codigo(4, 4)}, {4800, 0}};
    EXPECT_EQ(tramos(dispositivo->salida()), esperado);
    EXPECT_TRUE(notas(dispositivoEditor->salida()).empty());
}

TEST_F(SonidoDudavura, SinSonidoLosPasosPendientesSiguenYSuenanSiVuelveElSonido) {
    const auto p = patronDeOchoNotas();
    guitarra->tocarPatron(&p);
    ejecutar(0.35);  // notes 0 and 1 heard
    guitarra->conmutarSonido(false);
    ejecutar(0.3);  // note 2 falls silent
    EXPECT_EQ(guitarra->pasosPatronPendientes(), 5u);
    guitarra->conmutarSonido(true);
    ejecutar(1.8);
    const auto n = notas(dispositivo->salida());
    ASSERT_EQ(n.size(), 7u);
    EXPECT_EQ(n[1].inicio, kSilencio + 14400);
    EXPECT_EQ(n[2].codigo, codigo(2, 3));  // note 3
    // The player was silenced with the sound, so the step starts at once.
    EXPECT_EQ(n[2].inicio, 3 * 14400);
}

TEST_F(SonidoDudavura, MotorQueNoArrancaNoSuenaNiFalla) {
    auto mudo = nuevoDispositivo();
    mudo->fijarRechazarApertura(true);
    auto g = crear(mudo);
    ASSERT_TRUE(g->afinar(afinacionesPrueba::estandar()));
    const auto r = acorde({0, 1, 0, 2, 3, -1});
    const auto p = patronDeOchoNotas();
    g->tocarNotaEnTraste(0, 0);
    g->tocarPosicionAcorde(&r);
    g->tocarAfinacionActual();
    g->tocarPatron(&p);
    ejecutar(2.5, mudo.get());
    EXPECT_FALSE(g->audioPlayerEngine().estaEnMarcha());
    EXPECT_TRUE(notas(mudo->salida()).empty());
    EXPECT_EQ(g->pasosPatronPendientes(), 0u);
}

// Whether notes can be heard follows the device: none at first, then an output appearing (a note
// sounds), then going (it closes; the next note is not heard). Observers hear each change once.
TEST_F(SonidoDudavura, LaSalidaDisponibleSigueAlDispositivoYSeAvisa) {
    auto d = nuevoDispositivo();
    d->fijarSinSalida(true);
    auto g = crear(d);
    ASSERT_TRUE(g->afinar(afinacionesPrueba::estandar()));
    EXPECT_FALSE(g->salidaSonidoDisponible());
    int avisos = 0;
    const int id = g->observarSalidaSonido([&] { ++avisos; });
    g->tocarNotaEnTraste(0, 0);
    EXPECT_EQ(avisos, 0) << "already known to be missing";

    d->fijarSinSalida(false);
    EXPECT_TRUE(g->salidaSonidoDisponible());
    EXPECT_EQ(avisos, 1);
    g->tocarNotaEnTraste(0, 0);
    ejecutar(0.1, d.get());
    EXPECT_EQ(notas(d->salida()).size(), 1u);

    // A microphone coming does not touch the output: a note ringing goes on.
    longitud = 4800;
    g->tocarNotaEnTraste(0, 1);
    ejecutar(0.01, d.get());
    d->fijarDispositivosEntrada({"Offline input", "USB microphone"});
    EXPECT_TRUE(g->audioPlayerEngine().estaEnMarcha());
    EXPECT_EQ(avisos, 1);

    d->fijarSinSalida(true);
    EXPECT_FALSE(g->salidaSonidoDisponible());
    EXPECT_EQ(avisos, 2);
    EXPECT_FALSE(g->audioPlayerEngine().estaEnMarcha());
    d->vaciarSalida();
    g->tocarNotaEnTraste(0, 0);
    ejecutar(0.1, d.get());
    EXPECT_TRUE(notas(d->salida()).empty());
    EXPECT_EQ(avisos, 2);

    g->dejarDeObservarSalidaSonido(id);
    d->fijarSinSalida(false);
    EXPECT_EQ(avisos, 2);
}

// A device that lists an output which then does not start: the first note learns it.
TEST_F(SonidoDudavura, UnaSalidaQueNoArrancaSeSabeAlPrimerIntento) {
    struct NoArranca : audio::DispositivoAudio {
        bool abrirSalida(audio::ClienteSalida*, double) override { return false; }
        void cerrarSalida() override {}
        bool salidaAbierta() const override { return false; }
        bool abrirEntrada(audio::ClienteEntrada*, double) override { return false; }
        void cerrarEntrada() override {}
        bool entradaAbierta() const override { return false; }
        std::vector<std::string> dispositivosSalida() const override { return {"Broken output"}; }
        std::vector<std::string> dispositivosEntrada() const override { return {}; }
        std::string ultimoError() const override { return "the audio output did not start"; }
    };
    OpcionesDudavura o = opcionesCon(nullptr);
    o.dispositivo = std::make_shared<NoArranca>();
    Dudavura g(o);
    ASSERT_TRUE(g.afinar(afinacionesPrueba::estandar()));
    EXPECT_TRUE(g.salidaSonidoDisponible());
    int avisos = 0;
    g.observarSalidaSonido([&] { ++avisos; });
    g.tocarNotaEnTraste(0, 0);
    EXPECT_FALSE(g.salidaSonidoDisponible());
    EXPECT_EQ(avisos, 1);
}

TEST_F(SonidoDudavura, TablaDeSonidosPorOctavaYNota) {
    EXPECT_EQ(guitarra->rutaSonido(2, 4), std::filesystem::path("/muestras/4-2.caf"));
    EXPECT_EQ(guitarra->rutaSonido(0, 0), std::filesystem::path("/muestras/0-0.caf"));
    EXPECT_EQ(guitarra->rutaSonido(6, 11), std::filesystem::path("/muestras/11-6.caf"));
    EXPECT_TRUE(guitarra->rutaSonido(7, 0).empty());
    EXPECT_TRUE(guitarra->rutaSonido(0, 12).empty());
    // Samples are read when first played, not when the table is built.
    EXPECT_EQ(cargas, 0);
}

TEST_F(SonidoDudavura, LosJugadoresSuenanAMitadDeVolumen) {
    guitarra->tocarNotaEnTraste(0, 0);
    ejecutar(0.01);
    const auto& s = dispositivo->salida();
    EXPECT_FLOAT_EQ(s[0], 0.5f * codigo(4, 4) / 128.0f);
    for (int i = 0; i < audio::MotorAudio::kMaxReproductores; ++i) {
        if (auto* r = guitarra->audioPlayerEngine().reproductor(i)) {
            EXPECT_FLOAT_EQ(r->volumen(), 0.5f);
        }
    }
    EXPECT_EQ(guitarra->audioPlayerEngine().numReproductores(), 8);
}

}  // namespace

}  // namespace guitarra
