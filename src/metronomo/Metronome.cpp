#include "metronomo/Metronome.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "metronomo/AritmeticaPulso.h"
#include "metronomo/internal/ProgramadorPulsos.h"
#include "plataforma/audio/LectorArchivoAudio.h"
#include "plataforma/audio/MotorAudio.h"
#include "plataforma/audio/NodoReproductor.h"
#include "plataforma/despacho/Despachador.h"
#include "plataforma/despacho/GrupoTareas.h"
#include "plataforma/recursos/Recursos.h"

namespace metronomo {

namespace {

// How often the main thread collects queued beats. Beats are queued at least a beat's length
// minus one click ahead, plus the device's latency, so they are posted well before they are due.
constexpr std::int64_t kSondeoTicksNs = 5'000'000;

audio::BufferPcmPtr cargarRecurso(const std::string& nombre, double tasa) {
    const auto ruta = recursos::rutaRecurso(nombre, "wav");
    if (ruta.empty()) {
        std::fprintf(stderr, "metronomo: sound \"%s.wav\" not found\n", nombre.c_str());
        return nullptr;
    }
    audio::ResultadoCarga carga = audio::LectorArchivoAudio::cargar(ruta, tasa);
    if (!carga) {
        std::fprintf(stderr, "metronomo: cannot read \"%s\": %s\n", ruta.c_str(), carga.error.c_str());
        return nullptr;
    }
    return carga.buffer;
}

}  // namespace

Metronome::Metronome(OpcionesMetronome opciones)
    : opciones_(std::move(opciones)),
      tempo_(kTempoInicial),
      meter_(kMeterInicial),
      divisionIndex_(kIndiceDivisionInicial),
      division_(divisionDeIndice(kIndiceDivisionInicial)) {
    despachador_ = opciones_.despachador ? opciones_.despachador : despacho::despachadorPrincipal();
    if (despachador_)
        tareas_ = std::make_unique<despacho::GrupoTareas>(*despachador_);

    programador_ = std::make_unique<internal::ProgramadorPulsos>();
    motor_ = std::make_unique<audio::MotorAudio>(opciones_.dispositivo);
    tasaMotor_ = motor_->tasa();
    tasa_ = tasaFormato(tasaMotor_);
    reproductor_ = motor_->crearReproductor();
    if (reproductor_)
        reproductor_->fijarOyenteRender(programador_.get());

    silencio_ = cargar("silencio");
    std::int64_t indice = 0;
    if (opciones_.leerEntero)
        indice = opciones_.leerEntero(kClaveIndiceSonido).value_or(0);
    cargarAudio(static_cast<int>(std::clamp<std::int64_t>(indice, 0, kNumSonidos - 1)));
    updateTimeInterval();
}

Metronome::~Metronome() {
    // No beat is announced once the engine is gone, and the audio thread stops before the
    // scheduler and the sounds it points to are released.
    tareas_.reset();
    motor_->detener();
    if (reproductor_)
        reproductor_->fijarOyenteRender(nullptr);
    motor_.reset();
}

audio::BufferPcmPtr Metronome::cargar(const std::string& nombre) {
    audio::BufferPcmPtr buffer = opciones_.cargarSonido ? opciones_.cargarSonido(nombre, tasaMotor_)
                                                        : cargarRecurso(nombre, tasaMotor_);
    if (buffer && buffer->frames() > 0 && std::fabs(buffer->tasa() - tasaMotor_) <= 0.5)
        return buffer;
    // A beat must always have a buffer: its completion is what queues the next one.
    if (opciones_.cargarSonido)
        std::fprintf(stderr, "metronomo: sound \"%s\" unavailable; playing silence\n", nombre.c_str());
    return audio::BufferPcm::crear(std::vector<float>(1, 0.0f), tasaMotor_);
}

void Metronome::cargarAudio(int indice) {
    indice = std::clamp(indice, 0, kNumSonidos - 1);
    if (!juegos_[indice]) {
        const std::string n = std::to_string(indice);
        juegos_[indice] = JuegoSonidos{cargar(n + " down"), cargar(n + " up")};
    }
    indiceSonido_ = indice;
    publicar();
}

bool Metronome::startClock() {
    if (!motor_->iniciar())
        return false;
    comenzarEjecucion();
    publicar();
    return true;
}

void Metronome::comenzarEjecucion() {
    isRunning_ = true;
    if (++ejecucion_ == 0)
        ejecucion_ = 1;  // 0 never names a run
    currentTick_ = 0;
    if (tareas_) {
        // Beats of the previous run still waiting to be announced are dropped with their tasks.
        tareas_->cancelarTodo();
        tareas_->repetir(kSondeoTicksNs, [this] { atenderTicks(); });
    }
}

void Metronome::stopClock() {
    isRunning_ = false;
    publicar();
    if (tareas_)
        tareas_->cancelarTodo();
    motor_->detener();
    // Beats of the run that just ended are never announced.
    internal::RegistroTick registro;
    while (programador_->sacarTick(registro)) {
    }
}

void Metronome::setTempo(std::int64_t tempo) {
    tempo_ = limitarTempo(tempo);
    updateTimeInterval();
}

void Metronome::incrementTempo(std::int64_t paso) {
    setTempo(sumaSaturada(tempo_, paso));
}

void Metronome::setMeter(std::int64_t meter) {
    // A meter of 0 or below has no bar to count in.
    meter_ = std::max<std::int64_t>(meter, 1);
    publicar();
}

void Metronome::incrementMeter(std::int64_t paso) {
    meter_ = std::clamp(sumaSaturada(meter_, paso), kMeterMinimoPaso, kMeterMaximoPaso);
    currentTick_ = 0;
    ++reinicioTick_;
    publicar();
}

void Metronome::updateDivisionIndex(std::int64_t indice) {
    divisionIndex_ = limitarIndiceDivision(indice);
    division_ = divisionDeIndice(divisionIndex_);
    derivarIntervalo();
    // A running clock starts the bar again at beat 0 on a fresh timeline. The output stays open,
    // so the restart cannot fail the way reopening the device could; the new run and the new
    // interval reach the audio thread together.
    if (isRunning_)
        comenzarEjecucion();
    publicar();
}

void Metronome::incrementDivisionIndex(std::int64_t paso) {
    updateDivisionIndex(sumaSaturada(divisionIndex_, paso));
}

void Metronome::setArrayDeTicks(const std::vector<int>& lista) {
    arrayDeTicks_ = lista;
    publicar();
}

void Metronome::updateTimeInterval() {
    derivarIntervalo();
    publicar();
}

void Metronome::derivarIntervalo() {
    timeInterval_s_ = intervaloPulso(tempo_, division_);
    beatsToScheduleAhead_ = pulsosAdelantados(timeInterval_s_);
}

void Metronome::publicar() {
    internal::ConfiguracionPulsos c;
    c.ejecucion = ejecucion_;
    c.enMarcha = isRunning_;
    c.paso = pasoFrames(tasa_, timeInterval_s_);
    c.adelanto = beatsToScheduleAhead_;
    c.meter = meter_;
    c.reinicioTick = reinicioTick_;
    if (juegos_[indiceSonido_]) {
        c.acentuado = juegos_[indiceSonido_]->acentuado.get();
        c.normal = juegos_[indiceSonido_]->normal.get();
    }
    c.silencio = silencio_.get();
    c.numAcentos =
        static_cast<std::int32_t>(std::min<std::size_t>(arrayDeTicks_.size(), internal::kMaxAcentos));
    for (int i = 0; i < c.numAcentos; ++i) {
        const int estado = arrayDeTicks_[static_cast<std::size_t>(i)];
        c.acentos[static_cast<std::size_t>(i)] = estado == EstadoTickDownbeat || estado == EstadoTickUpbeat
                                                     ? static_cast<std::uint8_t>(estado)
                                                     : 0;
    }
    programador_->publicar(c);
}

void Metronome::atenderTicks() {
    internal::RegistroTick registro;
    while (programador_->sacarTick(registro)) {
        if (!isRunning_ || registro.ejecucion != ejecucion_)
            continue;
        if (registro.reinicioTick == reinicioTick_)
            currentTick_ = registro.siguiente;
        tareas_->enTiempoHost(registro.tiempoHostNs, [this, registro] { entregarTick(registro); });
    }
}

void Metronome::entregarTick(const internal::RegistroTick& registro) {
    // A beat counted under another meter, or of a run that has ended, is not announced.
    if (!isRunning_ || registro.ejecucion != ejecucion_ || registro.meter != meter_)
        return;
    if (delegate_)
        delegate_->metronomeTick(registro.tick);
}

}  // namespace metronomo
