/*
 * Mixes players on the audio thread under commands sent from the main thread. MotorAudio numbers
 * each command and queues it, or applies it directly while the output is closed; EstadoMotor
 * drains the queue at the start of a block, adds up the voices, then publishes time anchors.
 * Completions return through an event queue that procesarEventos empties. Voices hold raw
 * pointers, so retenidos_ owns the buffers sent with commands until their number has been applied
 * and no voice slot carries it.
 */
#include "plataforma/audio/MotorAudio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "plataforma/audio/FabricaDispositivos.h"
#include "plataforma/audio/OyenteRender.h"
#include "plataforma/audio/SesionAudio.h"
#include "plataforma/audio/internal/EstadoMotor.h"

namespace audio {

// The public limits repeat the internal ones and must match: crearReproductor hands out indices
// into the internal player array.
static_assert(MotorAudio::kMaxReproductores == detalle::kMaxReproductores);
static_assert(MotorAudio::kCapacidadComandos == detalle::kCapacidadComandos);
static_assert(MotorAudio::kCapacidadEventos == detalle::kCapacidadEventos);
static_assert(std::is_trivially_copyable_v<detalle::Comando>);

namespace {

// NaN, infinities and negative values become 0. There is no upper limit, so values above 1
// amplify.
float volumenValido(float v) {
    return std::isfinite(v) && v > 0.0f ? v : 0.0f;
}

}  // namespace

namespace detalle {

EstadoMotor::EstadoMotor(double tasa_) : tasa(tasa_) {
    for (int i = 0; i < kMaxReproductores; ++i)
        reproductores[i].indice = i;
}

// Runs on the audio thread from renderizar, or on the main thread while the output is closed. Only
// a Programar that finds no voice or gets no samples returns false; a command for a player out of
// range does nothing but still counts as applied.
bool EstadoMotor::aplicar(const Comando& c) {
    bool hecho = true;
    if (c.tipo == Comando::Tipo::VolumenPrincipal) {
        volumenPrincipal = volumenValido(c.valor);
    } else if (c.reproductor >= 0 && c.reproductor < kMaxReproductores) {
        EstadoReproductor& r = reproductores[c.reproductor];
        switch (c.tipo) {
            case Comando::Tipo::Programar:
                // A cookie of 0 means that the main thread gets no event for this voice.
                hecho = programar(r, c.buffer, c.frame, c.cookie, c.secuencia, c.cookie != 0);
                break;
            case Comando::Tipo::Reproducir:
                r.reproduciendo = true;
                break;
            case Comando::Tipo::Detener:
                detener(r);
                break;
            case Comando::Tipo::Volumen:
                r.volumen = volumenValido(c.valor);
                break;
            case Comando::Tipo::Oyente:
                r.oyente = c.oyente;
                break;
            // Handled before the switch; listed here to keep the cases complete.
            case Comando::Tipo::VolumenPrincipal:
                break;
        }
    }
    // Must come last, with release: a thread that reads this number then also sees the voice slot
    // stored before it. Otherwise liberarTerminados could take a voice just scheduled for a
    // finished one and drop its buffer.
    ultimaSecuenciaAplicada.store(c.secuencia, std::memory_order_release);
    return hecho;
}

// Takes the first free slot and never waits; with every slot busy it returns false and changes
// nothing.
bool EstadoMotor::programar(EstadoReproductor& r, const BufferPcm* buffer, std::int64_t frame,
                            std::uint32_t cookie, std::uint64_t secuencia, bool avisarPrincipal) noexcept {
    if (!buffer || buffer->frames() <= 0)
        return false;
    for (std::size_t i = 0; i < r.voces.size(); ++i) {
        Voz& v = r.voces[i];
        if (v.buffer)
            continue;
        // A start already behind the timeline sounds at once, from the buffer's first sample.
        v.inicio = std::max(frame, r.frame);
        // With the timeline at 480, a start at 100 and 1000 samples, the voice runs from 480 to
        // 1480; fin is the first frame after it.
        v.fin = v.inicio + buffer->frames();
        v.buffer = buffer;
        v.cookie = cookie;
        v.avisarPrincipal = avisarPrincipal;
        r.secuenciaVoz[i].store(secuencia, std::memory_order_relaxed);
        return true;
    }
    return false;
}

// Callers clear the voice's slot first, so a listener can schedule into it from alCompletar. The
// listener hears of every completion, the main thread only of those that asked. A full event queue
// adds to a counter instead of blocking the audio thread.
void EstadoMotor::completar(EstadoReproductor& r, const Voz& voz, bool porDetencion) noexcept {
    if (voz.avisarPrincipal) {
        if (!eventos.empujar(EventoInterno{static_cast<std::int16_t>(r.indice), porDetencion, voz.cookie}))
            eventosPerdidos.fetch_add(1, std::memory_order_relaxed);
    }
    if (r.oyente) {
        ControlRender c = control(r);
        r.oyente->alCompletar(voz.cookie, porDetencion, c);
    }
}

// Drops waiting voices as well as sounding ones, rewinds the timeline to 0 and reports each voice
// as stopped.
void EstadoMotor::detener(EstadoReproductor& r) noexcept {
    // Clear first, then report: a listener that schedules from its completion starts afresh.
    std::array<Voz, NodoReproductor::kVoces> caidas{};
    int n = 0;
    for (std::size_t i = 0; i < r.voces.size(); ++i) {
        if (!r.voces[i].buffer)
            continue;
        caidas[n++] = r.voces[i];
        r.voces[i] = Voz{};
        r.secuenciaVoz[i].store(0, std::memory_order_release);
    }
    // Set before the reports, so a listener that calls reproducir from its completion is not
    // overruled.
    r.reproduciendo = false;
    r.frame = 0;
    for (int i = 0; i < n; ++i)
        completar(r, caidas[i], true);
}

void EstadoMotor::renderizarReproductor(EstadoReproductor& r, float* salida, int frames) noexcept {
    r.posEnTramo = 0;
    if (r.oyente) {
        ControlRender c = control(r);
        r.oyente->alComenzarBloque(c);
    }
    // The block is cut wherever the set of sounding voices changes; inside each stretch the voices
    // are summed in slot order. Every frame therefore gets the same sum whatever the block sizes.
    while (r.posEnTramo < frames && r.reproduciendo) {
        const std::int64_t ahora = r.frame;
        std::int64_t hasta = ahora + (frames - r.posEnTramo);
        for (const Voz& v : r.voces) {
            if (!v.buffer)
                continue;
            // A waiting voice cuts the stretch at its start, a sounding one at its end. In a block
            // of 512 from frame 0, with one voice ending at 200 and another starting at 300, the
            // stretches are 0-200, 200-300 and 300-512.
            hasta = std::min(hasta, v.inicio > ahora ? v.inicio : v.fin);
        }
        const int n = static_cast<int>(hasta - ahora);
        const float vol = r.volumen;
        float* destino = salida + r.posEnTramo;
        for (const Voz& v : r.voces) {
            if (!v.buffer || v.inicio > ahora)
                continue;
            // Finished voices have been cleared and the stretch stops at the nearest fin, so the
            // read stays within the buffer.
            const float* origen = v.buffer->datos() + (ahora - v.inicio);
            for (int i = 0; i < n; ++i)
                destino[i] += vol * origen[i];
        }
        // The timeline moves before completions are reported, so a buffer the listener schedules
        // at frame() follows the finished one without a gap.
        r.frame = hasta;
        r.posEnTramo += n;
        // A listener may fill a slot this scan has yet to reach; its end lies after r.frame, so it
        // is not taken as finished.
        for (std::size_t i = 0; i < r.voces.size(); ++i) {
            Voz& v = r.voces[i];
            if (!v.buffer || v.fin != r.frame)
                continue;
            const Voz terminada = v;
            v = Voz{};
            // From here the main thread may free the buffer, so its samples must not be read
            // again. completar works on the copy and uses only its cookie and flag.
            r.secuenciaVoz[i].store(0, std::memory_order_release);
            completar(r, terminada, false);
            // hasta is above 0 and detener rewinds to 0, so a difference reveals a stop. If the
            // listener also restarted the player, the outer loop goes on from frame 0 in the rest
            // of the block.
            if (r.frame != hasta)
                break;  // the listener stopped the player: its voices are gone
        }
    }
}

// Counts frames from the block's start to the wanted frame and adds the latency. At 48000 Hz, 200
// frames into the block with the player at 1000, frame 1280 is 480 frames in: 10 ms after the
// block's stamp, plus latency.
std::int64_t EstadoMotor::tiempoHostDeFrame(const EstadoReproductor& r,
                                            std::int64_t framePlayer) const noexcept {
    const double frames = static_cast<double>(inicioTramo + r.posEnTramo) +
                          static_cast<double>(framePlayer - r.frame) +
                          static_cast<double>(info.latenciaFrames);
    return info.tiempoHostNs + std::llround(frames * 1e9 / tasa);
}

void EstadoMotor::renderizar(float* salida, int frames, const InfoBloque& infoBloque) noexcept {
    if (frames <= 0)
        return;
    info = infoBloque;
    // Commands take effect at the block's first frame, in the order they were sent.
    Comando c;
    while (comandos.sacar(c))
        aplicar(c);

    // Players add to the output, so it must start at zero; with nothing playing it stays silent.
    std::memset(salida, 0, sizeof(float) * static_cast<std::size_t>(frames));
    // Pairs with the release in crearReproductor, so a counted player is fully built. Read once,
    // so the mix and the anchors cover the same players.
    const int n = conectados.load(std::memory_order_acquire);
    for (inicioTramo = 0; inicioTramo < frames; inicioTramo += MotorAudio::kMaxFramesBloque) {
        const int tramo = std::min(frames - inicioTramo, MotorAudio::kMaxFramesBloque);
        for (int i = 0; i < n; ++i)
            renderizarReproductor(reproductores[i], salida + inicioTramo, tramo);
    }
    // The loop leaves it at or past the block's end; times asked for outside the loop count from
    // the block's start.
    inicioTramo = 0;
    if (volumenPrincipal != 1.0f)
        for (int i = 0; i < frames; ++i)
            salida[i] *= volumenPrincipal;

    frameMotor += frames;
    // Anchors pair the frame after the block with the time the block ends: 480 frames at 48000 Hz
    // end 10 ms after the stamp. A player that is not running publishes -1 as its frame.
    const std::int64_t finNs = info.tiempoHostNs + std::llround(static_cast<double>(frames) * 1e9 / tasa);
    ancla.escribir(AnclaReproductor{frameMotor, -1, finNs, info.latenciaFrames});
    for (int i = 0; i < n; ++i) {
        EstadoReproductor& r = reproductores[i];
        r.ancla.escribir(
            AnclaReproductor{frameMotor, r.reproduciendo ? r.frame : -1, finNs, info.latenciaFrames});
    }
}

// Tells the device it may stop calling. A queued command forbids rest, since only a rendered block
// applies it; a paused player with voices waiting, or a running one with none, does not.
bool EstadoMotor::enReposo() const noexcept {
    if (!comandos.vacio())
        return false;
    const int n = conectados.load(std::memory_order_acquire);
    for (int i = 0; i < n; ++i) {
        const EstadoReproductor& r = reproductores[i];
        // A listener sees every block and may start its player from there.
        if (r.oyente)
            return false;
        if (!r.reproduciendo)
            continue;
        for (const Voz& v : r.voces)
            if (v.buffer)
                return false;
    }
    return true;
}

}  // namespace detalle

// ---- ControlRender ----

std::int64_t ControlRender::frame() const {
    return reproductor_.frame;
}
bool ControlRender::reproduciendo() const {
    return reproductor_.reproduciendo;
}
double ControlRender::tasa() const {
    return motor_.tasa;
}

bool ControlRender::programar(const BufferPcm* buffer, std::int64_t framePlayer, std::uint32_t cookie) {
    // Voices are not resampled, so the rates must agree to within half a hertz. Null passes this
    // test and is refused by the engine's programar.
    if (buffer && std::abs(buffer->tasa() - motor_.tasa) > 0.5)
        return false;
    // Sequence 0 is also what a free slot holds, so the engine keeps no reference to this buffer:
    // the caller must keep it alive until the voice ends. No event goes to the main thread.
    return motor_.programar(reproductor_, buffer, framePlayer, cookie, 0, false);
}

void ControlRender::reproducir() {
    reproductor_.reproduciendo = true;
}
// Acts at once, and calls the listener's alCompletar for each dropped voice before it returns.
void ControlRender::detener() {
    motor_.detener(reproductor_);
}
void ControlRender::fijarVolumen(float volumen) {
    reproductor_.volumen = volumenValido(volumen);
}

int ControlRender::vocesLibres() const {
    int n = 0;
    for (const auto& v : reproductor_.voces)
        n += v.buffer ? 0 : 1;
    return n;
}

std::int64_t ControlRender::tiempoHostDeFrame(std::int64_t framePlayer) const {
    return motor_.tiempoHostDeFrame(reproductor_, framePlayer);
}

// ---- MotorAudio ----

class MotorAudio::Render final : public ClienteSalida {
  public:
    explicit Render(detalle::EstadoMotor& estado) : estado_(estado) {}
    void renderizar(float* salida, int frames, const InfoBloque& info) noexcept override {
        estado_.renderizar(salida, frames, info);
    }
    bool enReposo() const noexcept override { return estado_.enReposo(); }

  private:
    detalle::EstadoMotor& estado_;
};

// A null device is replaced by the factory's, and a rate that is not positive by the session's
// preferred one. The later members are built from dispositivo_, tasa_ and estado_, so those must
// be declared before them.
MotorAudio::MotorAudio(std::shared_ptr<DispositivoAudio> dispositivo, double tasa)
    : dispositivo_(dispositivo ? std::move(dispositivo) : crearDispositivoAudio()),
      tasa_(tasa > 0 ? tasa : SesionAudio::compartida().tasaPreferida()),
      estado_(std::make_unique<detalle::EstadoMotor>(tasa_)),
      render_(std::make_unique<Render>(*estado_)),
      entrada_(new EntradaAudio(*dispositivo_, tasa_)) {}

// Both directions close while the state their clients refer to still exists.
MotorAudio::~MotorAudio() {
    entrada_->detener();
    detener();
}

// Indices are handed out in order and not reused here; the engine owns the player, and the caller
// gets null once the limit is reached.
NodoReproductor* MotorAudio::crearReproductor() {
    if (numReproductores_ >= kMaxReproductores)
        return nullptr;
    const int i = numReproductores_++;
    reproductores_[i].reset(new NodoReproductor(*this, i));
    // The render side's slot is untouched until `conectados` covers it.
    estado_->conectados.store(numReproductores_, std::memory_order_release);
    return reproductores_[i].get();
}

NodoReproductor* MotorAudio::reproductor(int indice) const {
    return indice >= 0 && indice < numReproductores_ ? reproductores_[indice].get() : nullptr;
}

bool MotorAudio::iniciar() {
    if (enMarcha_)
        return true;
    if (!dispositivo_->abrirSalida(render_.get(), tasa_))
        return false;
    enMarcha_ = true;
    return true;
}

void MotorAudio::detener() {
    if (!enMarcha_)
        return;
    // Close first: draining the queue below makes this thread its consumer, a role the audio
    // thread holds while the output runs.
    dispositivo_->cerrarSalida();
    enMarcha_ = false;
    // Commands the audio thread never reached still apply, in order.
    detalle::Comando c;
    while (estado_->comandos.sacar(c))
        estado_->aplicar(c);
    liberarTerminados();
}

void MotorAudio::fijarVolumenPrincipal(float volumen) {
    volumenPrincipal_ = volumenValido(volumen);
    detalle::Comando c;
    c.tipo = detalle::Comando::Tipo::VolumenPrincipal;
    c.valor = volumenPrincipal_;
    enviar(c);
}

// Takes one of three paths: collected in the open batch, queued while running, or applied on the
// spot while stopped. Inside a batch, true means only that the command was collected.
bool MotorAudio::enviar(const detalle::Comando& comando, BufferPcmPtr retener) {
    detalle::Comando c = comando;
    c.secuencia = siguienteSecuencia_++;
    if (profundidadLote_ > 0) {
        lote_.push_back(c);
        if (retener)
            loteRetenidos_.emplace_back(c.secuencia, std::move(retener));
        return true;
    }
    if (enMarcha_) {
        // `retener` keeps the buffer alive across the push; the audio thread may finish with it
        // before it is filed, which liberarTerminados handles like any other finished buffer.
        if (!estado_->comandos.empujar(c)) {
            // The refused command's number is not reused. The gap does no harm, because
            // liberarTerminados only asks whether a number has been passed.
            ++comandosRechazados_;
            liberarTerminados();
            return false;
        }
        if (retener)
            retenidos_.push_back(Retenido{c.secuencia, c.reproductor, std::move(retener)});
        liberarTerminados();
        // Wakes the device after the push, so that a device at rest finds the command waiting.
        dispositivo_->reanudarSalida();
        return true;
    }
    if (retener)
        retenidos_.push_back(Retenido{c.secuencia, c.reproductor, std::move(retener)});
    // The buffer is already filed, so if no voice takes it, the release that follows drops it
    // straight away.
    const bool hecho = estado_->aplicar(c);
    liberarTerminados();
    return hecho;
}

void MotorAudio::enviarLote() {
    auto lote = std::move(lote_);
    auto retener = std::move(loteRetenidos_);
    lote_.clear();
    loteRetenidos_.clear();
    if (lote.empty())
        return;
    // The batch keeps each buffer with its command's number only, so the player is looked up by
    // that number.
    for (auto& [secuencia, buffer] : retener) {
        int reproductor = 0;
        for (const auto& c : lote)
            if (c.secuencia == secuencia)
                reproductor = c.reproductor;
        // Filed before the push, so the buffers have an owner when the audio thread gets the
        // pointers.
        retenidos_.push_back(Retenido{secuencia, reproductor, std::move(buffer)});
    }
    if (enMarcha_) {
        // A refused batch counts each command as rejected; its buffers go once a later command has
        // been applied.
        if (estado_->comandos.empujarLote(lote.data(), lote.size()))
            dispositivo_->reanudarSalida();
        else
            comandosRechazados_ += lote.size();
    } else {
        for (const auto& c : lote)
            estado_->aplicar(c);
    }
    liberarTerminados();
}

// A buffer filed under 7 stays while the last applied number is 6, and stays while a voice slot of
// its player holds 7. Once 7 is applied and that slot has been cleared, it is released on this
// thread, not the audio thread.
void MotorAudio::liberarTerminados() {
    if (retenidos_.empty())
        return;
    const std::uint64_t aplicada = estado_->ultimaSecuenciaAplicada.load(std::memory_order_acquire);
    std::erase_if(retenidos_, [&](const Retenido& r) {
        if (r.secuencia > aplicada)
            return false;  // not reached by the audio thread yet
        for (const auto& s : estado_->reproductores[r.reproductor].secuenciaVoz)
            if (s.load(std::memory_order_acquire) == r.secuencia)
                return false;
        return true;
    });
}

// Callbacks run on the calling thread; without one, the events are still removed and counted.
int MotorAudio::procesarEventos(const std::function<void(const EventoAudio&)>& alEvento) {
    int n = 0;
    detalle::EventoInterno e;
    while (estado_->eventos.sacar(e)) {
        ++n;
        if (alEvento)
            alEvento(EventoAudio{e.reproductor, e.cookie, e.porDetencion});
    }
    // A voice clears its number before its event is queued, so the buffers of the events just read
    // can be released here.
    liberarTerminados();
    return n;
}

AnclaReproductor MotorAudio::ancla() const {
    return estado_->ancla.leer();
}

std::uint64_t MotorAudio::eventosPerdidos() const {
    return estado_->eventosPerdidos.load(std::memory_order_relaxed);
}

}  // namespace audio
