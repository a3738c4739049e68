#include "afinador/Tuner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Senales.h"
#include "afinador/CadenaMicrofono.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/despacho/DespachadorVirtual.h"

namespace afinador {

namespace {

constexpr std::int64_t kTickNs = 30'000'000;

// A readout whose next values the test sets, counting its switches.
class FuenteGuionada final : public FuenteAfinador {
  public:
    double frecuencia = 0.0;
    double amplitud = 0.0;
    EstadoCaptura estadoCaptura;
    int arranques = 0;
    int paradas = 0;
    bool activa = false;
    bool hayEntrada = true;  // false: a machine with no input device

    double frequency() const override { return frecuencia; }
    double amplitude() const override { return amplitud; }
    EstadoCaptura captura() const override { return estadoCaptura; }
    bool start() override {
        ++arranques;
        activa = true;
        return hayEntrada;
    }
    void stop() override {
        ++paradas;
        activa = false;
    }
};

struct Medida {
    std::shared_ptr<Pitch> pitch;
    double frecuencia;  // of the object when it was delivered
    int clave;
    int cents;
    double distancia;
    double amplitud;
    double antiguedad;  // of the object when it was delivered
};

class DelegadoGrabador final : public TunerDelegate {
  public:
    std::vector<Medida> medidas;
    void tunerDidMeasurePitch(const std::shared_ptr<Pitch>& p, double distancia, double amplitud) override {
        medidas.push_back({p, p->frecuencia(), Tuner::formatearPitchParaArray(*p), p->cents(), distancia,
                           amplitud, p->antiguedad()});
    }
};

class TunerGuionado : public testing::Test {
  protected:
    void SetUp() override {
        auto f = std::make_unique<FuenteGuionada>();
        fuente = f.get();
        tuner = std::make_unique<Tuner>(&reloj, std::move(f));
        tuner->setFrecuenciaReferencia(440);
        tuner->inicializar();
        tuner->setDelegate(&delegado);
        tuner->startMonitoring();
    }

    // One poll with these readings; returns what the delegate got.
    const Medida& leer(double hz, double amplitud) {
        fuente->frecuencia = hz;
        fuente->amplitud = amplitud;
        const std::size_t antes = delegado.medidas.size();
        reloj.avanzar(kTickNs);
        EXPECT_EQ(delegado.medidas.size(), antes + 1);
        return delegado.medidas.back();
    }

    despacho::DespachadorVirtual reloj;
    FuenteGuionada* fuente = nullptr;
    DelegadoGrabador delegado;
    std::unique_ptr<Tuner> tuner;
};

TEST_F(TunerGuionado, SilencioDigitalEntregaLaLecturaSinNota) {
    EXPECT_EQ(tuner->microphone(), nullptr);
    const std::shared_ptr<Pitch> inicial = tuner->pitch();
    ASSERT_TRUE(inicial);
    for (double hz : {0.0, 100.0, 0.0}) {  // a fresh tracker reads 100 Hz at a near-zero amplitude
        const Medida& m = leer(hz, 6.31e-8);
        EXPECT_EQ(m.pitch, inicial);
        EXPECT_EQ(m.frecuencia, 0.0);
        EXPECT_EQ(m.distancia, 0.0);
        EXPECT_EQ(m.amplitud, 6.31e-8);
    }
    EXPECT_TRUE(fuente->activa);
    EXPECT_TRUE(tuner->estaActivo());
}

TEST_F(TunerGuionado, UmbralDeAmplitudIncluido) {
    const Medida& alta = leer(440.0, 0.01);
    EXPECT_EQ(alta.clave, 409);
    EXPECT_EQ(alta.frecuencia, 440.0);
    const std::shared_ptr<Pitch> a4 = alta.pitch;
    // Just below: quiet, so the loud A4 object is kept (and held, its key is the same).
    const Medida& baja = leer(445.0, 0.0099999);
    EXPECT_EQ(baja.pitch, a4);
    EXPECT_EQ(baja.cents, 0);
    EXPECT_EQ(tuner->pitchActual()->cents(), 19);
}

// Each loud reading carries the source's analysis count; a held note keeps the count it was
// measured at. Every delivery says how much audio the capture has taken in since the measurement,
// so the screen can tell a held note from a live one however the capture cuts its blocks.
TEST_F(TunerGuionado, LasLecturasLlevanLaCuentaDeAnalisisYSuAntiguedad) {
    const Medida& sinCuenta = leer(110.0, 0.5);
    EXPECT_EQ(sinCuenta.pitch->analisis(), -1);
    EXPECT_LT(sinCuenta.antiguedad, 0.0);
    fuente->estadoCaptura = {7, 30000, 28672, 4096};
    const Medida& viva = leer(110.0, 0.5);
    EXPECT_EQ(viva.pitch->analisis(), 7);
    EXPECT_DOUBLE_EQ(viva.antiguedad, 1328.0 / 4096);
    // The next poll sees no new block: the same measurement, no older.
    EXPECT_DOUBLE_EQ(leer(110.0, 0.5).antiguedad, 1328.0 / 4096);
    // Quiet readings hold the A2 object, which grows older as audio comes in, whatever the
    // tracker measures meanwhile.
    const std::shared_ptr<Pitch> a2 = delegado.medidas.back().pitch;
    fuente->estadoCaptura = {8, 36000, 32768, 4096};
    const Medida& retenida = leer(110.0, 0.001);
    EXPECT_EQ(retenida.pitch, a2);
    EXPECT_EQ(retenida.pitch->analisis(), 7);
    EXPECT_DOUBLE_EQ(retenida.antiguedad, 7328.0 / 4096);
    // A loud reading is measured again.
    EXPECT_DOUBLE_EQ(leer(110.0, 0.5).antiguedad, 3232.0 / 4096);
    // A capture that brings nothing for longer than any block: the reading is held, however
    // recent its measurement.
    const int espera = static_cast<int>(Tuner::kEsperaCaptura / Tuner::kIntervaloSondeo);
    for (int i = 1; i < espera; ++i) {
        ASSERT_DOUBLE_EQ(leer(110.0, 0.5).antiguedad, 3232.0 / 4096) << i;
    }
    EXPECT_EQ(leer(110.0, 0.5).antiguedad, std::numeric_limits<double>::infinity());
    fuente->estadoCaptura.muestras += 960;
    EXPECT_DOUBLE_EQ(leer(110.0, 0.5).antiguedad, 4192.0 / 4096);
}

TEST_F(TunerGuionado, ElLaSeSostieneHastaQueSaleDelHistorial) {
    const std::shared_ptr<Pitch> a4 = leer(441.0, 0.5).pitch;
    for (int i = 0; i < 60; ++i) {  // quiet readings of the held note fill the history
        const Medida& m = leer(440.5, 0.001);
        ASSERT_EQ(m.pitch, a4);
        ASSERT_EQ(m.clave, 409);
        ASSERT_EQ(m.cents, 4);
    }
    for (int i = 1; i <= 50; ++i) {  // then a weak new note pushes the A4 keys out one by one
        const Medida& m = leer(329.6, 0.001);
        ASSERT_EQ(m.pitch, a4) << i;
        ASSERT_EQ(m.frecuencia, i < 50 ? 440.0 : 0.0) << i;
    }
    EXPECT_EQ(a4->indiceNotaEnArrayFrecuencias(), -1);
    // A loud reading brings a new object.
    const Medida& m = leer(329.6, 0.02);
    EXPECT_NE(m.pitch, a4);
    EXPECT_EQ(m.clave, 404);
}

TEST_F(TunerGuionado, TrasArrancarUnaLecturaBajaDeOtraNotaTerminaLaRetencion) {
    const std::shared_ptr<Pitch> a4 = leer(440.0, 0.5).pitch;
    const Medida& m = leer(329.6, 0.001);
    EXPECT_EQ(m.pitch, a4);
    EXPECT_EQ(m.frecuencia, 0.0);
}

TEST_F(TunerGuionado, PararYArrancarEnElMismoTurnoDejaUnTemporizador) {
    leer(440.0, 0.5);
    leer(329.6, 0.001);
    ASSERT_EQ(tuner->arrayPitch()[0], 404);
    tuner->stopMonitoring();
    EXPECT_FALSE(tuner->estaActivo());
    EXPECT_FALSE(fuente->activa);
    tuner->startMonitoring();
    EXPECT_EQ(reloj.programadas(), 1u);
    EXPECT_EQ(tuner->indicePitchEnArray(), 0);
    for (int clave : tuner->arrayPitch()) {
        EXPECT_EQ(clave, 0);
    }
    const std::size_t antes = delegado.medidas.size();
    reloj.avanzar(10 * kTickNs);
    EXPECT_EQ(delegado.medidas.size(), antes + 10);
    // Stopped, nothing polls.
    tuner->stopMonitoring();
    EXPECT_EQ(reloj.programadas(), 0u);
    reloj.avanzar(10 * kTickNs);
    EXPECT_EQ(delegado.medidas.size(), antes + 10);
    EXPECT_EQ(fuente->arranques, 2);
    EXPECT_EQ(fuente->paradas, 2);
}

// With no input there is nothing to read: the tuner polls nothing, so its screen does not repaint
// silence 33 times a second; an input found at the next start is polled again.
TEST_F(TunerGuionado, SinEntradaNoSondeaNada) {
    tuner->stopMonitoring();
    fuente->hayEntrada = false;
    tuner->startMonitoring();
    EXPECT_TRUE(tuner->estaActivo());
    EXPECT_FALSE(tuner->hayEntrada());
    EXPECT_EQ(reloj.programadas(), 0u);
    const std::size_t antes = delegado.medidas.size();
    reloj.avanzar(10 * kTickNs);
    EXPECT_EQ(delegado.medidas.size(), antes);

    tuner->stopMonitoring();
    fuente->hayEntrada = true;
    tuner->startMonitoring();
    EXPECT_TRUE(tuner->hayEntrada());
    reloj.avanzar(kTickNs);
    EXPECT_EQ(delegado.medidas.size(), antes + 1);
}

TEST_F(TunerGuionado, ReferenciaCeroEsLa440YLaReferenciaSeAplica) {
    tuner->setFrecuenciaReferencia(0);
    tuner->actualizarFrecuenciaReferencia();
    EXPECT_EQ(tuner->pitch()->frecuenciaReferenciaA4(), 440);
    EXPECT_EQ(tuner->pitch()->frecuencia(), 0.0);
    EXPECT_EQ(leer(440.0, 0.5).cents, 0);
    tuner->setFrecuenciaReferencia(415);
    tuner->actualizarFrecuenciaReferencia();
    EXPECT_FLOAT_EQ(Pitch::frecuenciaTabla(57), 415.0f);  // the screen reads string targets from it
    const Medida& m = leer(415.0, 0.5);
    EXPECT_EQ(m.clave, 409);
    EXPECT_EQ(m.cents, 0);
}

// The whole chain offline: a plucked A2 reaches the engine through the microphone chain, with the
// poll timer on the same virtual clock as the capture.
TEST(TunerMicrofono, PulsacionDeLaCuerdaLaDeExtremoAExtremo) {
    constexpr int kTasa = 48000;
    despacho::DespachadorVirtual reloj;
    auto dispositivo = std::make_shared<audio::DispositivoOffline>();
    std::int64_t frames = 0;
    dispositivo->fijarAlTerminarBloque([&](int n) {
        frames += n;
        reloj.avanzarHasta(frames * 1'000'000'000 / kTasa);
    });

    const double fLa = 110.0 * std::pow(2.0, 4.0 / 1200.0);  // a little sharp
    senales::Tono t = senales::pulsada(fLa, 0.3);
    t.inarmonicidad = 5e-5;
    t.ruidoDb = -40.0;
    std::vector<float> entrada(kTasa / 2, 0.0f);  // half a second of silence, then the pluck
    const std::vector<float> pulsacion = senales::sintetizar(t, 3 * kTasa);
    entrada.insert(entrada.end(), pulsacion.begin(), pulsacion.end());
    dispositivo->fijarEntrada(entrada);

    auto cadena = std::make_unique<CadenaMicrofono>(dispositivo);
    CadenaMicrofono* chain = cadena.get();
    DelegadoGrabador delegado;
    Tuner tuner(&reloj, std::move(cadena));
    tuner.setFrecuenciaReferencia(440);
    tuner.inicializar();
    tuner.setDelegate(&delegado);
    ASSERT_EQ(tuner.microphone(), &chain->microphone());
    EXPECT_FALSE(dispositivo->entradaAbierta());  // no capture until monitoring
    tuner.startMonitoring();
    EXPECT_TRUE(dispositivo->entradaAbierta());

    dispositivo->ejecutar(static_cast<std::int64_t>(entrada.size()), {480});
    // The same capture feeds the waveform view's exchange.
    std::vector<float> bloque(4096);
    EXPECT_EQ(tuner.microphone()->ultimoBloque().leer(bloque.data(), 4096), 480);
    ASSERT_EQ(delegado.medidas.size(), entrada.size() / 1440);  // one poll every 1440 frames

    // Poll i runs at (i + 1) * 30 ms; analyses land every 4096 frames (85.3 ms).
    const auto tiempo = [](std::size_t i) { return (static_cast<double>(i) + 1.0) * 0.03; };
    const double pulso = 0.5;
    const double marcoLleno = pulso + 2 * 4096.0 / kTasa;  // first analysis frame wholly inside the pluck
    int primeraAlta = -1, primeraLa = -1;
    for (std::size_t i = 0; i < delegado.medidas.size(); ++i) {
        const Medida& m = delegado.medidas[i];
        if (tiempo(i) < pulso) {
            EXPECT_LT(m.amplitud, 0.01) << i;
            EXPECT_EQ(m.frecuencia, 0.0) << i;
            continue;
        }
        if (m.amplitud >= 0.01 && primeraAlta < 0) {
            primeraAlta = static_cast<int>(i);
        }
        if (m.clave == 209 && primeraLa < 0) {
            primeraLa = static_cast<int>(i);
        }
        if (tiempo(i) > marcoLleno + 4096.0 / kTasa && tiempo(i) < pulso + 1.5) {
            // From then on the reading is A2 a few cents sharp and loud, until the decay nears the
            // noise floor.
            EXPECT_EQ(m.clave, 209) << i;
            EXPECT_NEAR(m.cents, 4, 1) << i;
            EXPECT_GE(m.amplitud, 0.01) << i;
        }
    }
    // The level rises with the first analysis that hears the pluck, before the estimate follows
    // (the screen's onset gate decides what to show meanwhile).
    ASSERT_GE(primeraAlta, 0);
    EXPECT_LT(tiempo(primeraAlta) - pulso, 0.1);
    ASSERT_GE(primeraLa, primeraAlta);
    EXPECT_LT(tiempo(primeraLa) - pulso, 0.2);

    // Not monitoring: the capture stream is closed and the readings are 0.
    tuner.stopMonitoring();
    EXPECT_FALSE(dispositivo->entradaAbierta());
    EXPECT_EQ(chain->frequency(), 0.0);
    EXPECT_EQ(chain->amplitude(), 0.0);
    tuner.startMonitoring();
    EXPECT_TRUE(dispositivo->entradaAbierta());
}

// However the device cuts the capture into blocks, the chain's tracker reads the same, bit for bit.
TEST(TunerMicrofono, LaCadenaNoDependeDelTamanoDeLosBloques) {
    senales::Tono t = senales::pulsada(82.4069, 0.3);
    t.ruidoDb = -40.0;
    const std::vector<float> senal = senales::sintetizar(t, 5 * 4096 + 7);
    struct Resultado {
        double frecuencia, amplitud;
    };
    const auto ejecutar = [&](auto&& alimentar) {
        auto dispositivo = std::make_shared<audio::DispositivoOffline>();
        dispositivo->fijarEntrada(senal);
        CadenaMicrofono cadena(dispositivo);
        EXPECT_TRUE(cadena.start());
        alimentar(*dispositivo);
        return Resultado{cadena.frequency(), cadena.amplitude()};
    };
    const auto n = static_cast<std::int64_t>(senal.size());
    const Resultado deUno = ejecutar([&](audio::DispositivoOffline& d) { d.ejecutar(n, {1}); });
    const Resultado aleatorio =
        ejecutar([&](audio::DispositivoOffline& d) { d.ejecutarAleatorio(n, 17, 6000); });
    const Resultado grande = ejecutar([&](audio::DispositivoOffline& d) { d.ejecutar(n); });
    EXPECT_EQ(deUno.frecuencia, aleatorio.frecuencia);
    EXPECT_EQ(deUno.amplitud, aleatorio.amplitud);
    EXPECT_EQ(deUno.frecuencia, grande.frecuencia);
    EXPECT_EQ(deUno.amplitud, grande.amplitud);
    EXPECT_NEAR(senales::centsEntre(deUno.frecuencia, 82.4069), 0.0, 2.0);
}

// A machine with no input device: the engine knows its start heard nothing, and hears of a device
// that appears (or goes) through the chain.
TEST(TunerMicrofono, SabeSiHayEntradaYSeEnteraDeLosCambios) {
    despacho::DespachadorVirtual reloj;
    auto dispositivo = std::make_shared<audio::DispositivoOffline>();
    dispositivo->fijarDispositivosEntrada({});
    Tuner tuner(&reloj, std::make_unique<CadenaMicrofono>(dispositivo));
    tuner.setFrecuenciaReferencia(440);
    tuner.inicializar();
    EXPECT_TRUE(tuner.hayEntrada());  // nothing tried yet
    int avisos = 0;
    tuner.setAlCambiarEntradas([&] { ++avisos; });
    tuner.startMonitoring();
    EXPECT_FALSE(tuner.hayEntrada());
    EXPECT_TRUE(tuner.estaActivo());
    dispositivo->fijarDispositivosEntrada({"USB interface"});
    EXPECT_EQ(avisos, 1);
    tuner.stopMonitoring();
    tuner.startMonitoring();
    EXPECT_TRUE(tuner.hayEntrada());
    EXPECT_TRUE(dispositivo->entradaAbierta());
}

}  // namespace

}  // namespace afinador
