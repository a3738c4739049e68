/*
 * Turns a chord type, a root and the instrument's tuning into a list of playable fingerings. A
 * request copies the instrument into a snapshot, copies the chord's notes, asks for recommended
 * positions and, if none were stored, runs the generator for a chosen note. Candidates are checked
 * against the snapshot and the user's options, then stored in a preallocated record array whose
 * count marks the valid part. A hash table drops fret patterns already seen in the current run.
 * The snapshot and the normalised root must be in place before candidates are built, because the
 * checks read them without refreshing them.
 */
#include "motorAcordes/MotorAcordes.h"
#include "modelo/Rango.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "guitarra/Dudavura.h"
#include "motorAcordes/internal/GrupoHilos.h"

using guitarra::Dudavura;
using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

// Allocates the two large arrays once for the life of the object and aborts if either fails, so
// later code uses them without null checks. A null g is accepted: the snapshot then simply has
// zero strings.
MotorAcordes::MotorAcordes(Dudavura* g, std::shared_ptr<FuentePosicionesRecomendadas> fuente)
    : guitarra(g), fuentePosicionesRecomendadas(std::move(fuente)) {
    // calloc: the pages of the 45 MB list are only touched as records are written, and the
    // records (trivially copyable) start as the all-zero value.
    almacenPosiciones_.reset(static_cast<RegistroPosicionAcorde*>(
        std::calloc(kCapacidadPosiciones, sizeof(RegistroPosicionAcorde))));
    almacenDuplicados_.reset(
        static_cast<std::int64_t*>(std::calloc(kCapacidadControlDuplicados, sizeof(std::int64_t))));
    if (!almacenPosiciones_ || !almacenDuplicados_)
        std::abort();
    // Plain views of the storage owned by the two members above; they must not be freed or outlive
    // this object.
    arrayPosicionesAcordes = almacenPosiciones_.get();
    arrayTemporalControlDuplicados = almacenDuplicados_.get();
    clavesTabla_ = std::make_unique<std::uint64_t[]>(kTablaClaves);
    actualizarInstrumento();
}

MotorAcordes::~MotorAcordes() = default;

// Copies everything the checks need from the instrument, so testing a candidate costs only table
// reads. It has to run again after any change of tuning, capo or string count.
void MotorAcordes::actualizarInstrumento() {
    Instrumento& in = instrumento_;
    if (!guitarra || !guitarra->tieneAfinacion()) {
        // Without a tuning only the counts are reset and the tables keep their earlier contents,
        // so a zero string count is what tells readers to ignore them.
        in.cuerdas = 0;
        numeroCuerdasDudavura = 0;
        return;
    }
    in.cuerdas = std::clamp(guitarra->numeroCuerdas(), 0, kMaxCuerdas);
    in.capo = guitarra->capoEnTraste();
    // Strings the instrument lacks have no notes (the instrument answers -1 for them too).
    for (int s = 0; s < kMaxCuerdas; ++s)
        for (int f = 0; f < kTrastes; ++f) {
            const bool cuerda = s < in.cuerdas;
            in.nota[s][f] = static_cast<std::int8_t>(cuerda ? guitarra->obtenerNotaEnTraste(f, s) : -1);
            in.octava[s][f] = static_cast<std::int8_t>(cuerda ? guitarra->obtenerOctavaEnTraste(f, s) : -1);
            // Absolute pitch in semitones, so octave 4 with note 9 gives 4 * 12 + 9 = 57; it is -1
            // when either part is unknown.
            in.altura[s][f] = static_cast<std::int16_t>(
                in.nota[s][f] < 0 || in.octava[s][f] < 0 ? -1 : in.octava[s][f] * 12 + in.nota[s][f]);
        }
    // Runs one past the last fret index because the distance methods clamp to kTrastes inclusive.
    for (int f = 0; f <= kTrastes; ++f)
        in.coordenada[f] = guitarra->obtenerCoordenadaTraste(f);
    in.distanciaEntreCuerdas = guitarra->distanciaEntreCuerdas();
    numeroCuerdasDudavura = in.cuerdas;
}

// The same arithmetic as the instrument's own distances, on the snapshot.
float MotorAcordes::distanciaDedos(const std::int32_t (&a)[3], const std::int32_t (&b)[3]) const {
    // Element 0 of a finger is its fret and element 1 its string. Two fingers on the same fret are
    // at distance zero, whatever their strings.
    if (a[0] == b[0])
        return 0.0f;
    const int t1 = std::clamp(a[0], 0, kTrastes);
    // The lower bound is 1 so that t2 - 1 stays a valid index. The result depends on argument
    // order: from fret 5 to 7 it uses coordinates 6 and 5, from 7 to 5 it uses 4 and 7.
    const int t2 = std::clamp(b[0], 1, kTrastes);
    return instrumento_.coordenada[t2 - 1] - instrumento_.coordenada[t1] + 3.0f;
}

// Straight-line distance: the fret coordinates give one axis and the string numbers times the
// string spacing give the other. Unlike distanciaDedos, it is the same in both directions.
float MotorAcordes::distanciaRealDedos(const std::int32_t (&a)[3], const std::int32_t (&b)[3]) const {
    const int t1 = std::clamp(a[0], 0, kTrastes);
    const int t2 = std::clamp(b[0], 0, kTrastes);
    const float d = instrumento_.distanciaEntreCuerdas;
    const float x = instrumento_.coordenada[t2] - instrumento_.coordenada[t1];
    const float y = d * static_cast<float>(b[1]) - d * static_cast<float>(a[1]);
    return std::sqrt(x * x + y * y);
}

// Entry point for a single record. It refreshes the snapshot first, which the internal check used
// for bulk candidates does not do.
bool MotorAcordes::verificarPosicion(RegistroPosicionAcorde* registro, int trasteInicio) {
    if (!registro)
        return false;
    actualizarInstrumento();
    return verificarPosicionInterna(*registro, trasteInicio);
}

// ------------------------------------------------------------------ requests

void MotorAcordes::procesar() {
    Cronometro crono(relojCronometro);
    crono.inicializar();
    contadorPosicionesAcordes = 0;
    generadorEjecutadoEnUltimaPeticion = false;
    // -1 means no note has been chosen, so the list comes from the recommended positions;
    // ActualizarOpcionesPosicionesAcorde relies on this to decide which path to repeat.
    intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas = -1;
    indicePosicionAcordeSeleccionadoEnGrid = -1;
    posicionesRecomendadasEncontradas = false;
    botonSugerenciasEsVisible = false;
    actualizarInstrumento();
    if (!tipoAcordeSeleccionado) {
        numeroNotasTipoAcorde = numeroNotasNecesariasTipoAcorde = 0;
        arrayNotasAcorde = arrayNotasNecesariasAcorde = arrayOrdenNotasAcorde = arrayNotasEnOrdenAcorde = {};
        textoDebug.clear();
        return;
    }
    modelo::InterfazTipoAcorde& tipo = *tipoAcordeSeleccionado;
    // Brings any root into 0..11, negative ones included (-1 becomes 11), because it later indexes
    // arrayNotas.
    tonicaSeleccionadaInt = ((tonicaSeleccionadaInt % 12) + 12) % 12;
    tipo.obtenerNotasAcorde(tonicaSeleccionadaInt, arrayNotas, sostenidoOBemol);
    tipo.obtenerNotasNecesariasAcorde(tonicaSeleccionadaInt);
    // Copies: the chord type is shared with other screens, which place it on their own roots.
    numeroNotasTipoAcorde = std::clamp(tipo.numeroNotas(), 0, 12);
    // Counts are clamped to 12, the number of pitch classes, since they bound the loops over the
    // copied arrays.
    numeroNotasNecesariasTipoAcorde = std::clamp(tipo.numeroNotasNecesarias(), 0, 12);
    arrayNotasAcorde = tipo.getArrayNotasAcorde();
    arrayNotasNecesariasAcorde = tipo.getArrayNotasNecesariasAcorde();
    arrayOrdenNotasAcorde = tipo.getArrayOrdenNotasAcorde();
    arrayNotasEnOrdenAcorde = tipo.getArrayNotasEnOrdenAcorde();

    obtenerPosicionesAcordesRecomendadas();
    // Fallback when no recommended position was stored: generate with the chord's first note in
    // order, which also replaces the -1 set above.
    if (contadorPosicionesAcordes == 0) {
        seleccionarNotaMasBajaOAguda(0);
        generadorEjecutadoEnUltimaPeticion = true;
    }
    crono.parar();
    textoDebug = textoDepuracion(tipo.nombreAcorde(),
                                 arrayNotas[static_cast<std::size_t>(tonicaSeleccionadaInt)].nombreNota,
                                 contadorPosicionesAcordes, crono.tiempoTranscurrido());
}

std::string MotorAcordes::textoDepuracion(const std::string& nombreAcorde, const std::string& nombreNota,
                                          int posiciones, double segundos) {
    char cola[160];
    std::snprintf(cola, sizeof cola, " - (%d/%d posiciones) Tiempo transcurrido: %f secs", posiciones,
                  posiciones, segundos);
    return nombreAcorde + " - " + nombreNota + cola;
}

// Stores the choice as an interval from the root, then regenerates. kSinBoton or an index beyond
// the chord's notes keeps the previous choice. With root 9 and note 4 the interval is 7, and (7 +
// 9) % 12 gives back 4.
void MotorAcordes::seleccionarNotaMasBajaOAguda(int indiceBoton) {
    if (indiceBoton != kSinBoton && modelo::enRango(indiceBoton, numeroNotasTipoAcorde)) {
        const int nota = arrayNotasEnOrdenAcorde[static_cast<std::size_t>(indiceBoton)];
        const int intervalo = obtenerIntervaloDeNota(nota, tonicaSeleccionadaInt);
        intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas = intervalo;
        notaBajoOAgudaSeleccionada = (intervalo + tonicaSeleccionadaInt) % 12;
    }
    generarPosicionesAcordes();
}

// Flips the mode and regenerates, keeping the chosen note if there is one and otherwise taking the
// chord's first.
void MotorAcordes::conmutarModoAcordesSeleccionPorNotaMasBaja() {
    modoAcordesSeleccionPorNotaMasBaja = !modoAcordesSeleccionPorNotaMasBaja;
    seleccionarNotaMasBajaOAguda(
        intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas == -1 ? 0 : kSinBoton);
}

// Starts from the current options, so a key absent from the dictionary leaves its option
// unchanged.
OpcionesPosicionesAcorde MotorAcordes::opcionesDesdeDiccionario(const std::map<std::string, bool>& d,
                                                                const OpcionesPosicionesAcorde& actuales) {
    OpcionesPosicionesAcorde o = actuales;
    auto leer = [&](const char* clave, bool& destino) {
        if (auto it = d.find(clave); it != d.end())
            destino = it->second;
    };
    leer(kClaveAperturaManoExtendida, o.configPosicionAperturaManoExtendida);
    leer(kClaveCuerdasEnMedioSinUsar, o.configPosicionCuerdasEnMedioSinUsar);
    leer(kClaveNumeroTrastesExtendido, o.configPosicionNumeroTrastesExtendido);
    leer(kClaveSonoridadNotasRepetidasUOmitidas, o.configPosicionSonoridadConNotasOmitidasORepetidas);
    leer(kClaveSonoridadDisonante, o.configPosicionSonoridadDisonante);
    leer(kClaveUsoPulgar, o.configPosicionUsoPulgar);
    return o;
}

// Options are stored in every case, but the list is rebuilt, and true returned, only if something
// changed and a chord type is selected. The rebuild follows the path that produced the current
// list.
bool MotorAcordes::ActualizarOpcionesPosicionesAcorde(const OpcionesPosicionesAcorde& o) {
    const bool cambio = !(o == opciones);
    opciones = o;
    if (!cambio || !tipoAcordeSeleccionado)
        return false;
    if (intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas == -1) {
        obtenerPosicionesAcordesRecomendadas();
        if (contadorPosicionesAcordes == 0)
            seleccionarNotaMasBajaOAguda(0);
    } else {
        seleccionarNotaMasBajaOAguda(kSinBoton);
    }
    return true;
}

// ------------------------------------------------------------------ save step

int MotorAcordes::obtenerIntervaloDeNota(int nota, int tonica) {
    // The second modulo is needed because % keeps the sign: note 2 over root 9 gives -7, then 5.
    return ((nota - tonica) % 12 + 12) % 12;
}

// Orders by position type, then by start fret; zero means a tie on both, not identical fingerings.
int MotorAcordes::compararPosicionesAcorde(const RegistroPosicionAcorde& a, const RegistroPosicionAcorde& b) {
    if (a.tipoPosicion != b.tipoPosicion)
        return a.tipoPosicion - b.tipoPosicion;
    return a.trasteInicio - b.trasteInicio;
}

// Packs the frets in base 100 with the last string as the lowest digits, a muted string counting
// as 99 and the sum starting at 1. Frets 3, 2, 0 on three strings give 1 + 0 + 200 + 30000 =
// 30201. With more strings the sum wraps at 32 bits, so different fingerings can share a value.
std::int64_t MotorAcordes::hashPosicionAcorde(const std::int32_t (&trastes)[7], int /*trasteInicio*/) const {
    const int n = numeroCuerdasDudavura;
    if (n < 1)
        return 1;
    // Unsigned arithmetic wraps like the two's-complement sum it stands for.
    std::uint32_t hash = 1;
    std::uint32_t peso = 1;
    for (int k = 0; k < n && k < kMaxCuerdas; ++k) {
        const int traste = trastes[n - 1 - k];
        const std::uint32_t v = traste == -1 ? 99u : static_cast<std::uint32_t>(traste);
        hash += v * peso;
        peso *= 100u;
    }
    return static_cast<std::int64_t>(static_cast<std::int32_t>(hash));
}

// Also lifts the stop flag, which vaciarControlDuplicados alone leaves as it was.
void MotorAcordes::reiniciarControlDuplicados() {
    ejecucionDetenida = false;
    vaciarControlDuplicados();
}

void MotorAcordes::vaciarControlDuplicados() {
    contadorControlDuplicados = 0;
    arrayTemporalControlDuplicados[0] = 0;
    // Raising the generation makes every slot stale without touching the table. When the numbers
    // run out the table is really cleared, or old slots would match a reused generation; numbering
    // restarts at 1 because 0 marks a cleared slot.
    if (++generacion_ == kGeneraciones) {
        std::fill_n(clavesTabla_.get(), kTablaClaves, 0u);
        generacion_ = 1;
    }
}

// Five bits per string (fret + 1, 0..25) and for the start fret: an exact 40-bit key.
std::uint64_t MotorAcordes::claveExacta(const std::int32_t (&trastes)[7], int trasteInicio) {
    std::uint64_t clave = static_cast<std::uint64_t>(std::clamp(trasteInicio + 1, 0, 31));
    for (int s = 0; s < kMaxCuerdas; ++s)
        clave = (clave << 5) | static_cast<std::uint64_t>(std::clamp(trastes[s] + 1, 0, 31));
    return clave;
}

// Inverse of claveExacta for the frets: the last string was shifted in last, so it is read first.
// The start fret remains in the upper bits and is not returned.
void MotorAcordes::trastesDeClave(std::uint64_t clave, std::int32_t (&trastes)[7]) {
    for (int s = kMaxCuerdas - 1; s >= 0; --s, clave >>= 5)
        trastes[s] = static_cast<std::int32_t>(clave & 31u) - 1;
}

// Returns true only for a pattern and start fret not yet seen in this run, and records it. False
// means either a duplicate or a full list; ejecucionDetenida is set in the second case.
bool MotorAcordes::gestionDuplicados(const std::int32_t (&trastes)[7], int trasteInicio) {
    const std::uint64_t clave = claveExacta(trastes, trasteInicio);
    std::uint64_t h = clave * 0x9E3779B97F4A7C15ull;
    // Takes the top 15 bits of the product, where the multiplication mixes best. The mask works as
    // a modulo only while kTablaClaves is a power of two.
    std::uint32_t i = static_cast<std::uint32_t>(h >> 49) & (kTablaClaves - 1);
    // A slot holds its run's generation above the 40 key bits: one read tells both.
    const std::uint64_t marcada = (static_cast<std::uint64_t>(generacion_) << 40) | clave;
    // Linear probing that stops at the first slot of another generation, so the table must have
    // more slots than the keys one run can store.
    while ((clavesTabla_[i] >> 40) == generacion_) {
        if (clavesTabla_[i] == marcada)
            return false;
        i = (i + 1) & (kTablaClaves - 1);
    }
    if (contadorControlDuplicados + 1 >= kCapacidadControlDuplicados) {
        ejecucionDetenida = true;
        return false;
    }
    clavesTabla_[i] = marcada;
    ++contadorControlDuplicados;
    // Keys are listed from index 1, since the counter has just been raised; trastesDeClave can
    // recover the frets from them.
    arrayTemporalControlDuplicados[contadorControlDuplicados] = static_cast<std::int64_t>(clave);
    return true;
}

// Base-10 identifier with string 0 as the lowest digit: 0 for a muted string, otherwise the fret
// relative to the lowest used one, plus 1. Frets 3, 5 and muted with lowest fret 3 give 1 + 30 + 0
// = 31, and the same shape moved up the neck gives the same value.
std::int64_t MotorAcordes::generarIdentificadorPosicionAcordeDB(const RegistroPosicionAcorde& r) const {
    const int n = numeroCuerdasDudavura;
    if (n < 1)
        return 0;
    std::uint32_t id = 0;
    std::uint32_t peso = 1;
    for (int i = 0; i < n && i < kMaxCuerdas; ++i) {
        const int traste = r.arrayCuerdasTrastes[i];
        const std::uint32_t d =
            traste == -1 ? 0u : static_cast<std::uint32_t>(traste - r.trasteMasBajoUsado + 1);
        id += peso * d;
        peso *= 10u;
    }
    return static_cast<std::int64_t>(static_cast<std::int32_t>(id));
}

// A false result is either a rejected candidate or a full array; only the latter sets
// ejecucionDetenida. A rejected candidate leaves its data in the free slot, to be overwritten by
// the next one.
bool MotorAcordes::verificarYGuardarPosicion(const std::int32_t (&trastes)[7], int trasteInicio,
                                             std::int64_t hashOrigen, int notaExentaDuplicado) {
    if (contadorPosicionesAcordes >= kCapacidadPosiciones) {
        ejecucionDetenida = true;
        return false;
    }
    // Built in the first free slot (beyond the count, so no diagram reads it) and kept by
    // raising the count: nothing is copied or allocated per voicing.
    if (!construirYFiltrarPosicion(arrayPosicionesAcordes[contadorPosicionesAcordes], trastes, trasteInicio,
                                   hashOrigen, notaExentaDuplicado))
        return false;
    ++contadorPosicionesAcordes;
    return true;
}

// Fills r from the frets, runs the geometric check, then applies the user's options. r is
// meaningful only when it returns true.
bool MotorAcordes::construirYFiltrarPosicion(RegistroPosicionAcorde& r, const std::int32_t (&trastes)[7],
                                             int trasteInicio, std::int64_t hashOrigen,
                                             int notaExentaDuplicado) const {
    const int n = instrumento_.cuerdas;
    // Most candidates fail the check's first rule (two neighbouring strings sounding the same pitch
    // class): they are dropped here, before a record is cleared for them.
    for (int i = 1; i < n && i < kMaxCuerdas; ++i) {
        const int a = trastes[i - 1];
        const int b = trastes[i];
        if (modelo::enRango(a, kTrastes) && modelo::enRango(b, kTrastes) &&
            instrumento_.nota[i - 1][a] == instrumento_.nota[i][b])
            return false;
    }
    // The root indexes the per-note counts; the screen may have set the field outside 0..11.
    const int tonica = ((tonicaSeleccionadaInt % 12) + 12) % 12;
    // The cleared record in one copy: its fields as the all-zero value, the check's cleared tables
    // as the check would leave them.
    std::memcpy(static_cast<void*>(&r), &registroPreparado(), sizeof r);
    // Ends as the highest-numbered string that sounds, whose note becomes notaBajoOAguda; it stays
    // -1 if none does.
    int grave = -1;
    for (int i = 0; i < kMaxCuerdas; ++i) {
        const int traste = i < n ? trastes[i] : -1;
        r.arrayCuerdasTrastes[i] = traste;
        if (!modelo::enRango(traste, kTrastes)) {
            r.arrayCuerdasNotas[i] = -1;
            continue;
        }
        const int nota = instrumento_.nota[i][traste];
        r.arrayCuerdasNotas[i] = nota;
        if (nota < 0)
            continue;
        ++r.arrayContadorNotas[nota];
        ++r.arrayContadorIntervalos[obtenerIntervaloDeNota(nota, tonica)];
        grave = i;
    }
    r.tonica = tonica;
    r.notaBajoOAguda = grave >= 0 ? r.arrayCuerdasNotas[grave] : -1;
    r.trasteInicio = trasteInicio;
    r.hashOrigen = hashOrigen;
    if (!verificarPosicionInterna(r, trasteInicio, true))
        return false;
    // Has to follow the check, because the identifier needs trasteMasBajoUsado, which this method
    // does not fill in itself.
    r.identificadorDB = generarIdentificadorPosicionAcordeDB(r);

    const int N = numeroNotasTipoAcorde;
    // Complete means no skipped notes and exactly as many strings played as the chord has notes.
    // Other voicings are marked with forzarValidez and bypass the stretch, repetition and
    // dissonance options below.
    const bool completa = r.numeroNotasSaltadas == 0.0f && r.numeroCuerdasTocadas == N;
    if (!completa) {
        r.forzarValidez = 1;
    } else {
        if (!opciones.configPosicionAperturaManoExtendida && r.trasteMasAltoUsado - r.trasteMasBajoUsado > 3)
            return false;
        if (!opciones.configPosicionSonoridadConNotasOmitidasORepetidas) {
            // Chords of up to four notes must contain the root; those of five need at least 3
            // notes played, and those of six or more at least 4.
            if (N <= 4 && r.arrayContadorNotas[tonica] == 0)
                return false;
            if (N >= 5 && r.numeroNotasTocadas < 3)
                return false;
            if (N >= 6 && r.numeroNotasTocadas < 4)
                return false;
            if (N >= 4)
                for (int p = 1; p <= N; ++p) {
                    const int nota = arrayNotasEnOrdenAcorde[static_cast<std::size_t>(p - 1)];
                    if (!modelo::enRango(nota, 12))
                        continue;
                    // A repeated note rejects the voicing unless it is the exempt note and lies
                    // among the first four in chord order.
                    if (r.arrayContadorNotas[nota] > 1 && !(nota == notaExentaDuplicado && p <= 4))
                        return false;
                }
        }
        if (!opciones.configPosicionSonoridadDisonante && N >= 4)
            for (int p = 1; p <= N; ++p) {
                const int nota = arrayNotasEnOrdenAcorde[static_cast<std::size_t>(p - 1)];
                if (!modelo::enRango(nota, 12))
                    continue;
                const int iv = obtenerIntervaloDeNota(nota, tonica);
                // For chords of four or more notes, intervals of 1, 2, 5, 6, 10 or 11 semitones
                // above the root may not be doubled while the dissonance option is off.
                const bool disonante = iv == 1 || iv == 2 || iv == 5 || iv == 6 || iv == 10 || iv == 11;
                if (disonante && r.arrayContadorNotas[nota] > 1)
                    return false;
            }
    }
    if (r.tieneCuerdasEnMedioSinUsar && !opciones.configPosicionCuerdasEnMedioSinUsar)
        return false;
    // Written as a negated comparison so that a NaN distance is rejected too.
    if (!(r.distanciaTotal <= 200.0f))
        return false;
    r.esBasico = 0;
    r.tipoPosicion = 2;
    return true;
}

}  // namespace motorAcordes
