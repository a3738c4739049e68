/*
 * Turns a tuning into note tables, and frets, chords and patterns into scheduled samples. Applying
 * a tuning fills the pitch-class, octave and sample-path tables; a play request looks its note up
 * there, loads the sample and schedules it on a player. Players 0 to 6 match the strings, and
 * player 0 also carries patterns. Cutting a player stamps it with a settle time that delays
 * whatever it plays next. Device changes and failed starts feed one availability answer, and
 * observers hear of it when that answer changes.
 */
#include "guitarra/Dudavura.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "guitarra/internal/Avisos.h"
#include "guitarra/internal/CacheMuestras.h"
#include "modelo/Rango.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/almacen/FalloFatal.h"
#include "plataforma/audio/FabricaDispositivos.h"
#include "plataforma/audio/MotorAudio.h"
#include "plataforma/audio/NodoReproductor.h"
#include "plataforma/audio/SesionAudio.h"
#include "plataforma/despacho/RelojMonotono.h"
#include "plataforma/recursos/Recursos.h"

namespace guitarra {

std::atomic<bool> Dudavura::sonidoDesactivado_{false};

namespace {

// The rule of eighteen as luthiers refine it: each fret wire divides the remaining string length
// by this constant, on a 647.7 mm (25.5 in) scale.
constexpr float kEscalaMm = 647.7f;
// With this divisor twelve frets halve the string, so wire 12 falls at about 323.85 mm, the
// octave.
constexpr float kDivisorTrastes = 17.816793f;

}  // namespace

Dudavura::Dudavura(OpcionesDudavura opciones) : opciones_(std::move(opciones)) {
    // Zero is a real pitch class and a real octave, so empty cells need -1 to read as "no note".
    for (auto& fila : arrayNotasCuerdas_)
        fila.fill(-1);
    for (auto& fila : arrayOctavasCuerdas_)
        fila.fill(-1);
    calcularCoordenadasTrastes();

    // The defaults are filled in before anything below uses them; later code calls these members
    // without testing them, except the dispatcher, which may stay null.
    if (!opciones_.buscarRecurso)
        opciones_.buscarRecurso = recursos::rutaRecurso;
    if (!opciones_.cargarMuestra)
        opciones_.cargarMuestra = CacheMuestras::obtener;
    if (!opciones_.dispositivo)
        opciones_.dispositivo = audio::crearDispositivoAudio();

    // Every player plays at the engine's rate and every sample is converted to it on load, so
    // "0-0" only has to exist; without it the samples are surely not installed.
    if (opciones_.buscarRecurso("0-0", "caf").empty())
        avisos::avisarUnaVez("note samples not found (no \"0-0.caf\" among the resources)");

    // The session's answer changes nothing here.
    (void)audio::SesionAudio::compartida().fijarCategoria(audio::CategoriaSesion::Reproduccion,
                                                          kOpcionesSesion);

    salidas_ = opciones_.dispositivo->dispositivosSalida();
    audioPlayerEngine_ = std::make_unique<audio::MotorAudio>(opciones_.dispositivo);
    // A player that could not be created stays null in its slot; code that uses players tests for
    // it, so that string is just silent.
    for (int i = 0; i < kReproductores; ++i) {
        reproductores_[i] = audioPlayerEngine_->crearReproductor();
        if (reproductores_[i])
            reproductores_[i]->fijarVolumen(kVolumenReproductor);
    }
    silencioHastaNs_.fill(0);
}

// Pending steps and the device listener both capture this object, so neither may outlive it. The
// listener is cleared only if this instance has observers, since the device takes a single one and
// it may belong to another instrument.
Dudavura::~Dudavura() {
    cancelarPasosPatron();
    if (!observadoresSalida_.empty())
        opciones_.dispositivo->fijarAlCambiarDispositivos({});
}

// ---------------------------------------------------------------- model

bool Dudavura::afinar(const DescripcionAfinacion& afinacion) {
    // The check comes before any member changes, which is what keeps the previous tuning whole
    // after a refusal.
    if (const std::string motivo = afinacion.motivoRechazo(); !motivo.empty()) {
        avisos::avisarUnaVez("tuning refused, previous one kept: " + motivo);
        return false;
    }
    afinacion_ = afinacion;
    // A plain description has no stored tuning behind it. The overload taking a stored one sets
    // this pointer again after calling here.
    afinacionAplicada_.reset();
    numeroCuerdas_ = afinacion.numeroCuerdas;
    // Notes come before octaves: the octave table finds its C crossings by reading the new note
    // rows.
    generarNotasDeCuerdas();
    generarOctavasDeCuerdas();
    prepararSonidos();
    return true;
}

bool Dudavura::afinar(std::shared_ptr<modelo::Afinaciones> afinacion) {
    if (!afinacion) {
        if (!opciones_.contexto) {
            avisos::avisarUnaVez("no object context: the default tuning cannot be looked up");
            return false;
        }
        // Built once, only to find the default tuning.
        almacen::ControladorResultados<modelo::Afinaciones>::borrarCache("Afinaciones");
        // Sorted by ascending identificador with no limit on the name of the tuning, so the first
        // result is the default one.
        almacen::ControladorResultados<modelo::Afinaciones> controlador(
            *opciones_.contexto, {"Afinaciones", {}, {{"identificador", true}}, "", 0, "Afinaciones"});
        if (!controlador.ejecutar()) {
            almacen::FalloFatal::terminar("cannot fetch the built-in tunings: " + controlador.error());
            return false;
        }
        if (controlador.objetos().empty()) {
            avisos::avisarUnaVez("the base store holds no tuning");
            return false;
        }
        afinacion = controlador.objetos().front();
    }
    DescripcionAfinacion d;
    // A stored tuning without a string count becomes 0 strings, which motivoRechazo then refuses.
    d.numeroCuerdas = afinacion->numero_cuerdas().value_or(0);
    d.arrayCuerdasNotas = afinacion->arrayCuerdasNotas();
    d.arrayCuerdasOctavas = afinacion->arrayCuerdasOctavas();
    if (!afinar(d))
        return false;
    // Set only after the other overload succeeds, because that call clears it; on a refusal it
    // still names the earlier tuning.
    afinacionAplicada_ = std::move(afinacion);
    return true;
}

// Each fret adds a semitone modulo 12: an open string of pitch class 4 gives (4 + 8) % 12 = 0, a
// C, at fret 8.
void Dudavura::generarNotasDeCuerdas() {
    for (int s = 0; s < kMaxCuerdas; ++s) {
        for (int f = 0; f < kTrastes; ++f) {
            // Rows of strings the tuning lacks read as absent, not as a previous tuning's notes.
            arrayNotasCuerdas_[s][f] = s < numeroCuerdas_ ? (afinacion_.arrayCuerdasNotas[s] + f) % 12 : -1;
        }
    }
}

// Walks up each string from its open octave and adds one wherever the pitch class wraps to 0. An
// open string of pitch class 4 in octave 4 stays in 4 up to fret 7, enters 5 at fret 8 and 6 at
// fret 20.
void Dudavura::generarOctavasDeCuerdas() {
    for (int s = kMaxCuerdas - 1; s >= 0; --s) {
        if (s >= numeroCuerdas_) {
            arrayOctavasCuerdas_[s].fill(-1);
            continue;
        }
        arrayOctavasCuerdas_[s][0] = afinacion_.arrayCuerdasOctavas[s];
        for (int f = 1; f <= numeroTrastesPorCuerda_; ++f)
            arrayOctavasCuerdas_[s][f] =
                arrayOctavasCuerdas_[s][f - 1] + (arrayNotasCuerdas_[s][f] == 0 ? 1 : 0);
    }
}

// Each step is the remaining length over the divisor: 647.7 / 17.816793 gives 36.35 for wire 1,
// then 34.31 more puts wire 2 at 70.67. Only the stored value is rounded to hundredths; the
// running position keeps full precision, so rounding errors do not add up from fret to fret.
void Dudavura::calcularCoordenadasTrastes() {
    arrayCoordenadasPorTraste_[0] = 0.0f;
    float restante = kEscalaMm;
    float posicion = 0.0f;
    for (int k = 1; k < kCoordenadas; ++k) {
        const float paso = restante / kDivisorTrastes;
        posicion = posicion + paso;
        arrayCoordenadasPorTraste_[k] =
            static_cast<float>(std::round(static_cast<double>(posicion) * 100.0) / 100.0);
        restante = restante - paso;
    }
}

int Dudavura::obtenerNotaEnTraste(int traste, int cuerda) const {
    if (!modelo::enRango(traste, kTrastes) || !modelo::enRango(cuerda, numeroCuerdas_))
        return -1;
    return arrayNotasCuerdas_[cuerda][traste];
}

int Dudavura::obtenerOctavaEnTraste(int traste, int cuerda) const {
    if (!modelo::enRango(traste, kTrastes) || !modelo::enRango(cuerda, numeroCuerdas_))
        return -1;
    return arrayOctavasCuerdas_[cuerda][traste];
}

float Dudavura::obtenerCoordenadaTraste(int traste) const {
    if (!modelo::enRango(traste, kCoordenadas))
        return -1.0f;
    return arrayCoordenadasPorTraste_[traste];
}

float Dudavura::calcularDistanciaEntreDosDedosDedo1(const std::int32_t (&dedo1)[3],
                                                    const std::int32_t (&dedo2)[3]) const {
    if (dedo1[0] == dedo2[0])
        return 0.0f;
    // The wire behind the second finger is read, so an open second finger would read before the
    // nut: frets are held to the fretted range.
    const int traste1 = std::clamp(dedo1[0], 0, kCoordenadas - 1);
    const int traste2 = std::clamp(dedo2[0], 1, kCoordenadas - 1);
    // Measures from the first finger's wire to the wire behind the second finger, plus 3 mm. Frets
    // 1 and 3 give 70.67 - 36.35 + 3 = 37.32, and neighbouring frets 1 and 2 give just 3. The
    // order of the fingers matters: frets 3 and 1 give 0 - 103.05 + 3 = -100.05.
    return arrayCoordenadasPorTraste_[traste2 - 1] - arrayCoordenadasPorTraste_[traste1] + 3.0f;
}

float Dudavura::calcularDistanciaRealEntreDosDedosDedo1(const std::int32_t (&dedo1)[3],
                                                        const std::int32_t (&dedo2)[3]) const {
    // Here both frets may be 0, since each finger is placed on its own wire and none before it is
    // read. Two fingers on one fret, two strings apart, are 2 * 9 = 18 mm from each other.
    const int traste1 = std::clamp(dedo1[0], 0, kCoordenadas - 1);
    const int traste2 = std::clamp(dedo2[0], 0, kCoordenadas - 1);
    const float d = distanciaEntreCuerdas_;
    const float a = arrayCoordenadasPorTraste_[traste2] - arrayCoordenadasPorTraste_[traste1];
    const float b = d * static_cast<float>(dedo2[1]) - d * static_cast<float>(dedo1[1]);
    return std::sqrt(a * a + b * b);
}

// ---------------------------------------------------------------- sound

void Dudavura::prepararSonidos() {
    char nombre[16];
    for (int octava = 0; octava < kOctavasMuestras; ++octava) {
        for (int nota = 0; nota < 12; ++nota) {
            // The file name puts the pitch class first while the table is indexed by octave first:
            // "4-2" goes to slot [2][4].
            std::snprintf(nombre, sizeof nombre, "%i-%i", nota, octava);
            auto ruta = opciones_.buscarRecurso(nombre, "caf");
            if (!ruta.empty())
                arraySonidosNotas_[octava][nota] = std::move(ruta);
        }
    }
}

std::filesystem::path Dudavura::rutaSonido(int octava, int nota) const {
    if (!modelo::enRango(octava, kOctavasMuestras) || !modelo::enRango(nota, 12))
        return {};
    return arraySonidosNotas_[octava][nota];
}

// An absent string or a fret outside 0-25 gives the default {-1, -1}, which muestraDe turns into
// no sample.
Dudavura::Nota Dudavura::notaSonando(int traste, int cuerda) const {
    if (!modelo::enRango(cuerda, numeroCuerdas_) || !modelo::enRango(traste, kTrastes + 1))
        return {};
    if (traste < kTrastes)
        return {arrayNotasCuerdas_[cuerda][traste], arrayOctavasCuerdas_[cuerda][traste]};
    // One fret past the tables: the note above fret 24, wrapping to the next octave at C.
    const int nota = (afinacion_.arrayCuerdasNotas[cuerda] + kTrastes) % 12;
    // Fret 24 has the open string's pitch class, so an open 11 reaches 0 at fret 25 and its octave
    // goes up by one.
    return {nota, arrayOctavasCuerdas_[cuerda][kTrastes - 1] + (nota == 0 ? 1 : 0)};
}

audio::BufferPcmPtr Dudavura::muestraDe(Nota n) const {
    // Not being a note is an ordinary case and passes without a warning. The octave is checked
    // next because high strings can climb past the sampled range, and it indexes the path table
    // below.
    if (n.nota < 0)
        return nullptr;
    if (!modelo::enRango(n.octava, kOctavasMuestras)) {
        avisos::avisarUnaVez("no sample for octave " + std::to_string(n.octava) +
                             " (samples cover octaves 0-6)");
        return nullptr;
    }
    const auto& ruta = arraySonidosNotas_[n.octava][n.nota];
    if (ruta.empty()) {
        avisos::avisarUnaVez("sample " + std::to_string(n.nota) + "-" + std::to_string(n.octava) +
                             " is missing");
        return nullptr;
    }
    return opciones_.cargarMuestra(ruta, audioPlayerEngine_->tasa());
}

audio::NodoReproductor* Dudavura::reproductor(int indice) const {
    return modelo::enRango(indice, kReproductores) ? reproductores_[indice] : nullptr;
}

// Settle times are stamped and compared through this one function, so both readings come from the
// same clock as long as the dispatcher stays the same.
std::int64_t Dudavura::ahoraNs() const {
    despacho::Despachador* d =
        opciones_.despachador ? opciones_.despachador : despacho::despachadorPrincipal();
    return d ? d->ahoraNs() : despacho::RelojMonotono::compartido().ahoraNs();
}

// The player used to be faded to 0, waited on for 0.03 s and then stopped. The same is heard
// without holding the caller: the player is cut now and stays silent for the settle time, and
// whatever it plays next starts when that time is over.
void Dudavura::silenciar(int indice) {
    auto* r = reproductor(indice);
    if (!r)
        return;
    // The volume is restored right after the stop; otherwise the next note on this player would be
    // scheduled but not heard.
    r->fijarVolumen(0.0f);
    r->detener();
    r->fijarVolumen(kVolumenReproductor);
    silencioHastaNs_[indice] = ahoraNs() + despacho::nsDeSegundos(kEsperaSilencio);
}

// Answers true only when the note was really scheduled, which lets the strum loops count sounding
// strings. A null sample is accepted and answers false.
bool Dudavura::sonar(int indice, const audio::BufferPcmPtr& muestra, double offset) {
    auto* r = reproductor(indice);
    if (!r || !muestra)
        return false;
    // Starting is requested with every note, so a failed output is tried again by the next one,
    // and the result updates the availability that observers see.
    if (!audioPlayerEngine_->iniciar()) {
        avisos::avisarUnaVez("audio output does not start, notes are not heard: " +
                             audioPlayerEngine_->dispositivo().ultimoError());
        fijarSalidaFallida(true);
        return false;
    }
    fijarSalidaFallida(false);
    // Whatever is left of the settle time is added to the offset. A player cut 10 ms ago has 0.02
    // s left, so an offset of 0.015 starts the note in 0.035 s; a settle time already over counts
    // as 0.
    const double espera = std::max<std::int64_t>(0, silencioHastaNs_[indice] - ahoraNs()) / 1e9;
    if (!r->programarEnSegundos(muestra, espera + offset))
        return false;
    r->reproducir();
    return true;
}

// All players are muted before the first one is stopped, and all get the same end of silence, so
// notes scheduled next on several strings keep their spacing.
void Dudavura::pararSonidosEnProgreso() {
    audioPlayerEngine_->procesarEventos();
    audio::MotorAudio::Lote lote(*audioPlayerEngine_);
    for (auto* r : reproductores_)
        if (r)
            r->fijarVolumen(0.0f);
    for (auto* r : reproductores_)
        if (r)
            r->detener();
    for (auto* r : reproductores_)
        if (r)
            r->fijarVolumen(kVolumenReproductor);
    silencioHastaNs_.fill(ahoraNs() + despacho::nsDeSegundos(kEsperaSilencio));
}

void Dudavura::tocarNotaEnTraste(int traste, int cuerda) {
    // Only frets 0 to 24 pass here; the extra fret 25 is reached through patterns, whose grid has
    // 26 columns.
    if (!modelo::enRango(traste, numeroTrastesPorCuerda_ + 1) || !modelo::enRango(cuerda, kMaxCuerdas))
        return;
    if (sonidoDesactivado_.load())
        return;
    // The sample is fetched before the player is touched, so a note that cannot sound leaves the
    // string's previous one ringing.
    auto muestra = muestraDe(notaSonando(traste, cuerda));
    if (!muestra)
        return;  // strings the tuning lacks and missing samples sound nothing
    audioPlayerEngine_->procesarEventos();
    audio::MotorAudio::Lote lote(*audioPlayerEngine_);
    if (auto* r = reproductor(cuerda); r && r->estaReproduciendo())
        silenciar(cuerda);
    sonar(cuerda, muestra, 0.0);
}

void Dudavura::tocarPosicionAcorde(const RegistroPosicionAcorde* registro) {
    if (sonidoDesactivado_.load())
        return;
    // One batch, so every string's timeline starts on the same frame and the offsets are exact.
    audio::MotorAudio::Lote lote(*audioPlayerEngine_);
    // Comes before the null check, so a null chord still silences what was playing.
    pararSonidosEnProgreso();
    if (!registro)
        return;
    int sonadas = 0;
    for (int s = numeroCuerdas_ - 1; s >= 0; --s) {
        const int traste = registro->arrayCuerdasTrastes[s];
        if (traste == -1 || !modelo::enRango(traste, numeroTrastesPorCuerda_ + 1))
            continue;
        // The offset counts the strings that sounded, not their index, so a muted or failed string
        // leaves no gap: with the lowest string unplayed, the next ones start 0, 15 and 30 ms
        // after the settle time.
        if (sonar(s, muestraDe(notaSonando(traste, s)), sonadas * kPasoRasgueo))
            ++sonadas;
    }
}

void Dudavura::cancelarPasosPatron() {
    // The steps are cancelled on the dispatcher that holds them, even if another was installed since.
    if (despachadorPasos_)
        for (auto id : pasosPendientes_)
            despachadorPasos_->cancelar(id);
    pasosPendientes_.clear();
    despachadorPasos_ = nullptr;
}

void Dudavura::tocarPatron(const PatronCuerdasTrastes* patron) {
    // Cancelling comes before the switch is read, so a request made with sound off still ends the
    // earlier pattern.
    cancelarPasosPatron();
    if (sonidoDesactivado_.load())
        return;
    pararSonidosEnProgreso();
    if (!patron)
        return;
    despacho::Despachador* d =
        opciones_.despachador ? opciones_.despachador : despacho::despachadorPrincipal();
    if (!d) {
        avisos::avisarUnaVez("no main dispatcher: patterns cannot be played");
        return;
    }
    int pedidas = 0;
    // Plays from the lowest string to the highest and up the frets within each. A cell only says
    // whether to play: the pitch comes from the applied tuning, and cells without a sample take no
    // time, so the third note heard is due at 0.6 s.
    for (int s = PatronCuerdasTrastes::kCuerdas - 1; s >= 0; --s) {
        for (int f = 0; f < PatronCuerdasTrastes::kTrastes; ++f) {
            if (patron->nota(s, f) == -1)
                continue;
            // The sample is opened now, so a step only schedules when it runs.
            auto muestra = muestraDe(notaSonando(f, s));
            if (!muestra)
                continue;
            // The task's id is known only once scheduling returns, but the step needs it to remove
            // itself from the pending list; the shared slot carries it into the lambda.
            auto id = std::make_shared<despacho::IdTarea>(0);
            *id = d->enPrincipalTras(despacho::nsDeSegundos(pedidas * kPasoPatron), [this, muestra, id] {
                std::erase(pasosPendientes_, *id);
                tocarNotaFile(muestra);
            });
            pasosPendientes_.push_back(*id);
            despachadorPasos_ = d;
            ++pedidas;
        }
    }
}

void Dudavura::tocarNotaFile(const audio::BufferPcmPtr& archivo) {
    // The switch is read again here because conmutarSonido does not cancel pending steps: those
    // that come due while sound is off pass in silence.
    if (sonidoDesactivado_.load() || !archivo)
        return;
    audioPlayerEngine_->procesarEventos();
    audio::MotorAudio::Lote lote(*audioPlayerEngine_);
    if (auto* r = reproductor(0); r && r->estaReproduciendo())
        silenciar(0);
    sonar(0, archivo, 0.0);
}

void Dudavura::tocarAfinacionActual() {
    if (sonidoDesactivado_.load())
        return;
    audio::MotorAudio::Lote lote(*audioPlayerEngine_);
    pararSonidosEnProgreso();
    int sonadas = 0;
    for (int s = numeroCuerdas_ - 1; s >= 0; --s) {
        if (auto* r = reproductor(s))
            r->detener();
        // With six strings that all sound, the lowest starts first and the highest 5 * 70 = 350 ms
        // later.
        if (sonar(s, muestraDe(notaSonando(0, s)), sonadas * kPasoAfinacion))
            ++sonadas;
    }
}

void Dudavura::conmutarSonido(bool sonidoActivado) {
    if (!sonidoActivado)
        pararSonidosEnProgreso();
    sonidoDesactivado_.store(!sonidoActivado);
}

bool Dudavura::estadoSonido() const {
    return !sonidoDesactivado_.load();
}

bool Dudavura::salidaSonidoDisponible() const {
    return !salidas_.empty() && !salidaFallida_;
}

int Dudavura::observarSalidaSonido(std::function<void()> alCambiar) {
    // Only the first observer installs the device listener, and the output list is refreshed first
    // so that later changes are compared with the current state.
    if (observadoresSalida_.empty()) {
        // Changes went unheard while nothing observed.
        salidas_ = opciones_.dispositivo->dispositivosSalida();
        opciones_.dispositivo->fijarAlCambiarDispositivos([this] { alCambiarDispositivos(); });
    }
    // Ids grow and are not reused, so an old id cannot remove a newer subscription.
    const int id = siguienteObservador_++;
    observadoresSalida_.emplace_back(id, std::move(alCambiar));
    return id;
}

void Dudavura::dejarDeObservarSalidaSonido(int id) {
    std::erase_if(observadoresSalida_, [id](const auto& o) { return o.first == id; });
    if (observadoresSalida_.empty())
        opciones_.dispositivo->fijarAlCambiarDispositivos({});
}

// Compares the combined answer rather than the flag: with no outputs listed, a failed start
// changes nothing for observers and no notice goes out.
void Dudavura::fijarSalidaFallida(bool fallida) {
    const bool antes = salidaSonidoDisponible();
    salidaFallida_ = fallida;
    if (salidaSonidoDisponible() != antes)
        avisarObservadoresSalida();
}

void Dudavura::alCambiarDispositivos() {
    std::vector<std::string> salidas = opciones_.dispositivo->dispositivosSalida();
    if (salidas == salidas_)
        return;  // a microphone came or went: what sounds goes on
    // The output open now may be one that went, or no longer the default: the next note opens
    // the output afresh, and tries again after a failure.
    audioPlayerEngine_->detener();
    // Read before either member changes. Swapping one working output for another leaves the answer
    // true, so observers are not called.
    const bool antes = salidaSonidoDisponible();
    salidas_ = std::move(salidas);
    salidaFallida_ = false;
    if (salidaSonidoDisponible() != antes)
        avisarObservadoresSalida();
}

// Since the round runs over the copy, an observer removed during it may still be called once, and
// one added during it waits for the next change.
void Dudavura::avisarObservadoresSalida() {
    // A copy: an observer may stop observing from its call.
    const auto observadores = observadoresSalida_;
    for (const auto& [id, alCambiar] : observadores)
        if (alCambiar)
            alCambiar();
}

}  // namespace guitarra
