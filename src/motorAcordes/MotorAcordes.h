#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "guitarra/RegistroPosicionAcorde.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/NotaNatural.h"
#include "motorAcordes/Cronometro.h"
#include "motorAcordes/FuentePosicionesRecomendadas.h"

namespace guitarra {
class Dudavura;
}  // namespace guitarra

namespace motorAcordes {

class GrupoHilos;

// The six chord-position options, in the order of their user-defaults keys.
struct OpcionesPosicionesAcorde {
    bool configPosicionAperturaManoExtendida = false;
    bool configPosicionCuerdasEnMedioSinUsar = false;
    bool configPosicionNumeroTrastesExtendido = false;
    bool configPosicionSonoridadConNotasOmitidasORepetidas = false;
    bool configPosicionSonoridadDisonante = false;
    bool configPosicionUsoPulgar = false;
    bool operator==(const OpcionesPosicionesAcorde&) const = default;
};

// The chord engine of the chords screen: for a chord type placed on a root it loads the stored
// recommended voicings or generates every playable voicing whose lowest (or highest) note is the
// wanted note, checks and fingers each one and keeps the accepted ones in a position list.
//
// The screen owns one engine, sets its inputs (instrument, chord type, root, note texts, options),
// calls an operation and then refreshes itself from the fields; the engine never calls the screen.
// Main thread only: the generator shares a request's start frets with worker threads of its own and
// returns when they are done. Strings are indexed 0 (highest) to 6; -1 marks an absent value.
class MotorAcordes {
  public:
    static constexpr int kCapacidadPosiciones = 20000;
    static constexpr int kCapacidadControlDuplicados = 20000;
    static constexpr int kMaxCuerdas = 7;
    static constexpr int kTrastes = 25;  // frets 0..24
    static constexpr int kSinBoton = -1;

    // Keys of the options sheet's dictionary (as the system spells them).
    static constexpr const char* kClaveAperturaManoExtendida = "apertura mano exntendida";
    static constexpr const char* kClaveCuerdasEnMedioSinUsar = "cuerdas en medio sin usar";
    static constexpr const char* kClaveSonoridadNotasRepetidasUOmitidas =
        "sonoridad notas repetidas u omitidas";
    static constexpr const char* kClaveNumeroTrastesExtendido = "numero trastes entendido";
    static constexpr const char* kClaveSonoridadDisonante = "sonoridad disonante";
    static constexpr const char* kClaveUsoPulgar = "uso pulgar";

    // User-defaults keys of the six options.
    static constexpr const char* kPreferenciasOpciones[6] = {
        "configPosicionAperturaManoExtendida",  "configPosicionCuerdasEnMedioSinUsar",
        "configPosicionNumeroTrastesExtendido", "configPosicionSonoridadConNotasOmitidasORepetidas",
        "configPosicionSonoridadDisonante",     "configPosicionUsoPulgar"};

    // The options sheet's dictionary (keys kClave...) over the current options: a key it lacks keeps
    // its current value.
    static OpcionesPosicionesAcorde opcionesDesdeDiccionario(const std::map<std::string, bool>& diccionario,
                                                             const OpcionesPosicionesAcorde& actuales);

    // `guitarra` is the shared instrument (read at the start of every operation, so a retuning or a
    // new capo is seen by the next one); `fuente` the stored voicings (none: no recommended voicing).
    explicit MotorAcordes(guitarra::Dudavura* guitarra = nullptr,
                          std::shared_ptr<FuentePosicionesRecomendadas> fuente = nullptr);
    ~MotorAcordes();
    MotorAcordes(const MotorAcordes&) = delete;
    MotorAcordes& operator=(const MotorAcordes&) = delete;

    // ---- Requests ----

    // One chord request: places the chord type on the root, snapshots its counts and note lists,
    // loads the recommended voicings and, when none is stored, generates voicings with the root as the
    // wanted note. Without a chord type the list is left empty. Fills `textoDebug`.
    void procesar();
    // Stored voicings of the chord type for the instrument's tuning (or its compatible tuning).
    void obtenerPosicionesAcordesRecomendadas();
    // Picks the wanted note from selector button `indiceBoton` (the k-th chord note in chord order,
    // 0 the root) or, with kSinBoton, keeps the current one; then runs the generator.
    void seleccionarNotaMasBajaOAguda(int indiceBoton);
    // Every voicing of the window around each start fret whose lowest (bass mode) or highest note
    // is `notaBajoOAgudaSeleccionada`.
    void generarPosicionesAcordes();
    // Flips bass/top mode and regenerates (with the root when no note is picked).
    void conmutarModoAcordesSeleccionPorNotaMasBaja();
    // Takes the six options; when one changed and a chord type is selected the list is rebuilt
    // (true). With no note picked the stored voicings are reloaded, and when none of them fits the
    // new options the generator runs with the root, so the list never shows a voicing that no
    // longer fits.
    bool ActualizarOpcionesPosicionesAcorde(const OpcionesPosicionesAcorde& opciones);

    // Re-reads strings, notes, octaves, fret wires and capo from the instrument. Every operation
    // does this itself; call it before the save-step helpers when the instrument changed.
    void actualizarInstrumento();

    // ---- Position check (also used by the chord search on the tapped frets) ----

    // Judges one voicing: the caller sets arrayCuerdasTrastes (slots >= the string count -1) and
    // passes the start fret (at or below every played fret). Fills the analysis fields, the barres,
    // the finger rows and numbers and the fingers-in-use table; answers esValida. Frets outside
    // 0..24, a played fret below the start fret, no played string or no instrument answer false.
    // The chord notes it scores against are those of the last request (none: note order skipped).
    bool verificarPosicion(guitarra::RegistroPosicionAcorde* registro, int trasteInicio);

    // Steps of the check, public for tests and for callers that already ran the earlier steps.
    void posicionAcordeBuscarCejillas(guitarra::RegistroPosicionAcorde* registro, int trasteInicio) const;
    void posicionAveriguarDedosEnUsoPorTrasteCuerda(guitarra::RegistroPosicionAcorde* registro,
                                                    int trasteInicio) const;
    // Finger numbers 1..4 in fret order and the stretch limits; false = the hand cannot make it.
    bool asignarNumerosDedos(guitarra::RegistroPosicionAcorde* registro, int trasteInicio) const;

    // A stored row as frets on this instrument for the selected root: each string's note at its
    // first fret from the capo up, shapes wider than 6 frets folded up an octave. false when the
    // row names a note outside the chord, a note that does not occur up to fret 24, no string, or
    // folds past fret 24. Strings at or beyond the row's own string count are not played.
    bool convertirFilaRecomendada(const FilaPosicionRecomendada& fila, std::int32_t (&trastes)[7],
                                  int& trasteInicio) const;

    // ---- Save step ----

    // 1 + sum of fret (99 unplayed) * 100^k from the lowest string up, in wrapping 32-bit arithmetic,
    // widened with its sign. The start fret does not enter it.
    std::int64_t hashPosicionAcorde(const std::int32_t (&trastes)[7], int trasteInicio) const;
    // YES when this fingering with this start fret was not met since the last reset, recording it.
    // The key is exact (frets and start fret), so two fingerings never collide. When the table is
    // full the run stops (`ejecucionDetenida`) and the answer is NO. The generator empties the table
    // at each start fret (a key carries its start fret, so no later one can meet it), which keeps a
    // seven-string list from stopping short however many fingerings the whole run meets.
    bool gestionDuplicados(const std::int32_t (&trastes)[7], int trasteInicio);
    void reiniciarControlDuplicados();
    // Builds, checks and filters one voicing and appends it to the list. `notaExentaDuplicado` is
    // the one chord note allowed on two strings by the doubling rule (the wanted note).
    bool verificarYGuardarPosicion(const std::int32_t (&trastes)[7], int trasteInicio,
                                   std::int64_t hashOrigen, int notaExentaDuplicado);
    std::int64_t generarIdentificadorPosicionAcordeDB(const guitarra::RegistroPosicionAcorde& registro) const;

    // Order of the list: tipoPosicion, then trasteInicio.
    static int compararPosicionesAcorde(const guitarra::RegistroPosicionAcorde& a,
                                        const guitarra::RegistroPosicionAcorde& b);
    // (nota - tonica + 12) mod 12 for notes 0..11.
    static int obtenerIntervaloDeNota(int nota, int tonica);
    // The hidden timing line of a request.
    static std::string textoDepuracion(const std::string& nombreAcorde, const std::string& nombreNota,
                                       int posiciones, double segundos);

    // ---- Inputs set by the screen ----

    guitarra::Dudavura* guitarra = nullptr;
    std::shared_ptr<FuentePosicionesRecomendadas> fuentePosicionesRecomendadas;
    std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcordeSeleccionado;
    int tonicaSeleccionadaInt = 0;
    modelo::ListaNombresNotas arrayNotas{};  // texts of the twelve notes, by pitch class
    int sostenidoOBemol = 1;                 // 1 sharps, 0 flats
    bool modoAcordesSeleccionPorNotaMasBaja = true;
    // The six options as the options sheet passes them. ActualizarOpcionesPosicionesAcorde also
    // rebuilds the list when they change; a direct write takes effect from the next operation.
    OpcionesPosicionesAcorde opciones;
    // Clock of the request's stopwatch (tests set their own).
    Cronometro::Reloj relojCronometro;
    // Threads the generator shares a request among, the calling one included: 0 as many as the
    // process may run on cores, up to eight. Every count gives the same list. Only what is long
    // enough to gain is shared (the start frets on seven strings, then the checks of a few hundred
    // fingerings; on six, only the checks of thousands); the rest runs on the calling thread.
    int hilosGenerador = 0;
    // Tasks the generator has handed its worker threads since its pool was made (a new thread count
    // makes a new pool): what wakes them. A request that runs on the calling thread hands none.
    std::uint64_t tareasRepartidasGenerador() const;

    // ---- State read by the screen ----

    // The position list: entries 0..contadorPosicionesAcordes-1 are valid. Allocated once, so the
    // address of a record never moves while a diagram shows it.
    guitarra::RegistroPosicionAcorde* arrayPosicionesAcordes = nullptr;
    int contadorPosicionesAcordes = 0;
    // Exact keys met in the current run; entry 0 stays 0.
    std::int64_t* arrayTemporalControlDuplicados = nullptr;
    int contadorControlDuplicados = 0;
    // Set when a run stopped because the duplicate table or the list was full.
    bool ejecucionDetenida = false;

    int numeroCuerdasDudavura = 0;
    int numeroNotasTipoAcorde = 0;
    int numeroNotasNecesariasTipoAcorde = 0;
    // Snapshots (by value) of the chord type's lists as placed by the last request: by pitch class
    // 0/1/2 membership, 0/1 required, 1-based chord-order place; and the pitch classes in chord order.
    std::array<int, 12> arrayNotasAcorde{};
    std::array<int, 12> arrayNotasNecesariasAcorde{};
    std::array<int, 12> arrayOrdenNotasAcorde{};
    std::array<int, 12> arrayNotasEnOrdenAcorde{};
    int notaBajoOAgudaSeleccionada = 0;
    int intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas = -1;
    int indicePosicionAcordeSeleccionadoEnGrid = -1;
    bool posicionesRecomendadasEncontradas = false;
    bool botonSugerenciasEsVisible = false;
    // True when the last procesar fell back to the generator.
    bool generadorEjecutadoEnUltimaPeticion = false;
    std::string textoDebug;

    // The chord search's record and results live in BusquedaTiposAcorde, which checks the tapped
    // frets with verificarPosicion.

  private:
    struct Liberar {
        void operator()(void* p) const { std::free(p); }
    };
    // The instrument as the engine reads it in its inner loops.
    struct Instrumento {
        int cuerdas = 0;
        int capo = 0;
        std::int8_t nota[kMaxCuerdas][kTrastes]{};
        std::int8_t octava[kMaxCuerdas][kTrastes]{};
        // Pitch (octave x 12 + pitch class) sounding at each fret, -1 none.
        std::int16_t altura[kMaxCuerdas][kTrastes]{};
        float coordenada[kTrastes + 1]{};
        float distanciaEntreCuerdas = 9.0f;
    };
    // Open-addressing set over the exact keys of one run; slots of older runs are told apart by
    // their generation, kept in the 24 bits above each 40-bit key, so a reset costs nothing.
    static constexpr int kTablaClaves = 1 << 15;
    static constexpr std::uint32_t kGeneraciones = 1u << 24;

    int dedosAlMenos(const std::int32_t* trastes, int n) const;
    // Forgets the keys met without clearing `ejecucionDetenida`.
    void vaciarControlDuplicados();
    // The exact key of a fingering and its start fret: five bits per string and for the start fret.
    static std::uint64_t claveExacta(const std::int32_t (&trastes)[7], int trasteInicio);
    // The frets a key was made of.
    static void trastesDeClave(std::uint64_t clave, std::int32_t (&trastes)[7]);
    // `preparado`: the record is a copy of registroPreparado() with the voicing's own fields set,
    // so the tables the check clears already hold their cleared values and are not filled again;
    // its caller drops it whole when the check refuses it, so a refused prepared record is left
    // without its note-order scores and weighted distance.
    bool verificarPosicionInterna(guitarra::RegistroPosicionAcorde& r, int ti, bool preparado = false) const;
    // A record as the check's clearing leaves it (capo fret 0), every other field 0.
    static const guitarra::RegistroPosicionAcorde& registroPreparado();
    void buscarCejillas(guitarra::RegistroPosicionAcorde& r, int ti, bool preparado) const;
    void averiguarDedosEnUso(guitarra::RegistroPosicionAcorde& r, int ti, bool preparado) const;
    // Steps of the check, in order; a step answering false (or -1) rejects the voicing.
    bool recorrerCuerdas(guitarra::RegistroPosicionAcorde& r) const;
    int recorrerTrastes(guitarra::RegistroPosicionAcorde& r, int ti) const;
    void puntuarOrdenNotas(guitarra::RegistroPosicionAcorde& r) const;
    void colocarPulgar(guitarra::RegistroPosicionAcorde& r, int ti, int cuerdasPisadas) const;
    bool listarDedos(guitarra::RegistroPosicionAcorde& r, int ti) const;
    float distanciaPonderadaDedos(const guitarra::RegistroPosicionAcorde& r) const;
    bool terminarVerificacion(guitarra::RegistroPosicionAcorde& r, int ti, bool preparado) const;
    float distanciaDedos(const std::int32_t (&a)[3], const std::int32_t (&b)[3]) const;
    float distanciaRealDedos(const std::int32_t (&a)[3], const std::int32_t (&b)[3]) const;
    // The save step's check and filters on the record `r`, without the list's count or cap: the
    // same answer for the same fingering whichever record it is built in.
    bool construirYFiltrarPosicion(guitarra::RegistroPosicionAcorde& r, const std::int32_t (&trastes)[7],
                                   int trasteInicio, std::int64_t hashOrigen, int notaExentaDuplicado) const;
    // What the strings placed so far give a branch of the builder, in twelve bytes so that it
    // passes in registers.
    struct Rama {
        std::uint32_t trastesPisados = 0;  // frets above the capo in use, one bit each
        std::uint16_t requeridas = 0;      // required pitch classes sounding, one bit each
        std::uint8_t numeroTrastesPisados = 0;
        std::uint8_t cuerdasPisadas = 0;  // strings fretted above the capo
        bool enInicio = false;            // a string at the start fret
    };
    // Builder tables of one start fret / wanted-note string.
    struct Generacion {
        int trastes[kMaxCuerdas][7]{};  // candidate entries per string, -1 the omission marker
        int numeroTrastes[kMaxCuerdas]{};
        bool sePuedeOmitir[kMaxCuerdas]{};
        std::int32_t enProgreso[7]{};
        // Pitch of the wanted note on its string: no other string may sound below it (bass mode)
        // or above it (top mode).
        int alturaBuscada = -1;
    };
    // One start fret's walk, apart from the others' so that the start frets can walk at once: its
    // builder tables and the keys of the fingerings it counted, in order.
    struct alignas(64) TrabajoInicio {
        Generacion gen;
        std::vector<std::uint64_t> claves;
        bool detenido = false;  // its duplicate table filled
        // Where its keys sit among the whole request's, once the walks are joined.
        int primera = 0;
        int fin = 0;
    };
    void generarInicio(TrabajoInicio& t, int trasteInicio) const;
    void generacionRecursivaPosicionesAcordesRapidaCompleta(TrabajoInicio& t, int trasteInicio,
                                                            int numeroCuerdaActual,
                                                            int numeroCuerdaConNotaMasGraveOAguda,
                                                            Rama previa) const;
    // construirYFiltrarPosicion for the fingering and start fret a key was made of.
    bool construirDesdeClave(guitarra::RegistroPosicionAcorde& r, std::uint64_t clave) const;
    // Takes the counted fingerings in start-fret order as one walk would meet them: the list keeps
    // the checked ones, the duplicate table the last start fret's keys, and the run stops where a
    // start fret's table or the list fills. `directo`: each fingering is checked here, straight
    // into its place in the list; otherwise the checks were made beforehand (aceptadas_) and the
    // kept fingerings are only placed (enLista_), to be built afterwards.
    void unirInicios(int primero, int ultimo, bool directo);

    std::unique_ptr<guitarra::RegistroPosicionAcorde[], Liberar> almacenPosiciones_;
    std::unique_ptr<std::int64_t[], Liberar> almacenDuplicados_;
    std::unique_ptr<std::uint64_t[]> clavesTabla_;
    std::uint32_t generacion_ = 1;
    Instrumento instrumento_;
    std::vector<FilaPosicionRecomendada> filas_;
    // Made at the first generator run: an engine that only checks frets starts no thread.
    std::unique_ptr<GrupoHilos> hilos_;
    int hilosPedidos_ = 0;  // hilosGenerador when the pool was made
    // One per start fret (0..24), and the request's keys, kept from request to request so that
    // their buffers are reused.
    std::unique_ptr<TrabajoInicio[]> trabajos_;
    std::vector<std::uint64_t> claves_;    // every start fret's keys, in start-fret order
    std::vector<std::uint8_t> aceptadas_;  // per key: the check keeps its fingering
    std::vector<std::int32_t> enLista_;    // per list entry: the key it is built from
};

}  // namespace motorAcordes
