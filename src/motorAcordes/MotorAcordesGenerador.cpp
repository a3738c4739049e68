// The voicing generator: for every start fret, the chord notes each string reaches within the
// hand's window, combined string by string from the wanted note outwards.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <thread>

#include "motorAcordes/MotorAcordes.h"
#include "motorAcordes/internal/GrupoHilos.h"

namespace motorAcordes {

namespace {

// Fingerings or list entries per share of the checking work: small enough for the threads to end
// together, large enough that taking a share costs nothing beside it.
constexpr int kPorParte = 64;
// Below this many fingerings a request checks them on the calling thread as it joins the walks. A
// check takes about 0.3 us: below some 0.6 ms of checks, waking the workers and their watching
// cost more CPU than the time they save is worth.
constexpr int kClavesParaRepartir = 2048;
// Where the start frets were shared (seven strings) the workers are still awake and watching when
// the checks begin, so sharing them costs no wake-up: from a few shares on, they halve a short
// request's wait (m7 with every option: about 0.5 ms instead of 0.95) for some 0.5 ms more CPU.
constexpr int kClavesParaRepartirTrasInicios = 256;
// Strings from which the start frets are walked at once. Measured over every chord type, root and
// chosen note: a start fret's walk takes a median 4 us on six strings, about what a sleeping worker
// takes to wake, and 14 us on seven.
constexpr int kCuerdasParaRepartirInicios = 7;

int partes(int n) {
    return (n + kPorParte - 1) / kPorParte;
}

}  // namespace

void MotorAcordes::generarPosicionesAcordes() {
    actualizarInstrumento();
    contadorPosicionesAcordes = 0;
    reiniciarControlDuplicados();
    const int n = instrumento_.cuerdas;
    const int N = numeroNotasTipoAcorde;
    if (!tipoAcordeSeleccionado || n < 1 || N < 1)
        return;
    const int ultimoInicio = opciones.configPosicionNumeroTrastesExtendido ? 24 : 12;
    const int c = instrumento_.capo;
    if (c < 0 || c > ultimoInicio)
        return;
    // The cores are asked for once, when the pool is made: not a system call per request.
    if (!hilos_ || hilosGenerador != hilosPedidos_) {
        hilosPedidos_ = hilosGenerador;
        hilos_ = std::make_unique<GrupoHilos>(
            hilosGenerador > 0 ? hilosGenerador : std::min(GrupoHilos::nucleosDisponibles(), 8));
    }
    if (!trabajos_)
        trabajos_ = std::make_unique<TrabajoInicio[]>(kTrastes);

    // However the request ends, the workers sleep once it is over.
    struct Descanso {
        GrupoHilos& hilos;
        ~Descanso() { hilos.descansar(); }
    } descanso{*hilos_};

    // Every fingering of a start fret has a string on it and none below it, so its key can only be
    // met there: each start fret's walk depends on no other's, and they may walk at once. Until
    // the list is built the engine's own fields are only read.
    const int inicios = ultimoInicio - c + 1;
    const bool iniciosRepartidos = n >= kCuerdasParaRepartirInicios;
    if (iniciosRepartidos) {
        hilos_->repartir(inicios, [this, c](int i) { generarInicio(trabajos_[c + i], c + i); });
    } else {
        for (int i = 0; i < inicios; ++i)
            generarInicio(trabajos_[c + i], c + i);
    }
    // A start fret whose table filled ends the run: the keys of later ones are never looked at.
    claves_.clear();
    int ultimo = c;
    for (; ultimo <= ultimoInicio; ++ultimo) {
        TrabajoInicio& t = trabajos_[ultimo];
        t.primera = static_cast<int>(claves_.size());
        claves_.insert(claves_.end(), t.claves.begin(), t.claves.end());
        t.fin = static_cast<int>(claves_.size());
        if (t.detenido)
            break;
    }
    ultimo = std::min(ultimo, ultimoInicio);
    const int total = static_cast<int>(claves_.size());
    if (hilos_->hilos() == 1 ||
        total < (iniciosRepartidos ? kClavesParaRepartirTrasInicios : kClavesParaRepartir)) {
        // Nothing more is shared: the workers sleep now rather than watch while the checks run.
        hilos_->descansar();
        unirInicios(c, ultimo, true);
        return;
    }
    // The checks, shared out evenly whatever start fret they come from; then the kept fingerings
    // are built again, each straight in its place in the list, which is the only memory that grows
    // with the voicings.
    aceptadas_.resize(static_cast<std::size_t>(total));
    hilos_->repartir(partes(total), [this, total](int p) {
        guitarra::RegistroPosicionAcorde borrador;
        for (int k = p * kPorParte; k < std::min(total, (p + 1) * kPorParte); ++k)
            aceptadas_[static_cast<std::size_t>(k)] =
                construirDesdeClave(borrador, claves_[static_cast<std::size_t>(k)]) ? 1 : 0;
    });
    unirInicios(c, ultimo, false);
    const int guardadas = contadorPosicionesAcordes;
    hilos_->repartir(partes(guardadas), [this, guardadas](int p) {
        for (int j = p * kPorParte; j < std::min(guardadas, (p + 1) * kPorParte); ++j) {
            // The fingering the check kept a moment ago, so it keeps it again.
            [[maybe_unused]] const bool guardada =
                construirDesdeClave(arrayPosicionesAcordes[j],
                                    claves_[static_cast<std::size_t>(enLista_[static_cast<std::size_t>(j)])]);
            assert(guardada);
        }
    });
}

std::uint64_t MotorAcordes::tareasRepartidasGenerador() const {
    return hilos_ ? hilos_->tareasRepartidas() : 0;
}

void MotorAcordes::generarInicio(TrabajoInicio& trabajo, int s) const {
    trabajo.claves.clear();
    trabajo.detenido = false;
    Generacion& gen = trabajo.gen;
    const int n = instrumento_.cuerdas;
    const int R = numeroNotasNecesariasTipoAcorde;
    const int ventana = opciones.configPosicionAperturaManoExtendida ? 5 : 4;
    const int buscada = notaBajoOAgudaSeleccionada;
    const bool bajo = modoAcordesSeleccionPorNotaMasBaja;
    const int e = std::min(s + ventana, 24);
    int cuenta[12] = {};
    for (bool& b : gen.sePuedeOmitir)
        b = true;

    // Strings that can carry the wanted note and still leave room for the required notes.
    int conBuscada[kMaxCuerdas];
    int numeroConBuscada = 0;
    auto suenaBuscada = [&](int t) {
        for (int f = s; f <= e; ++f)
            if (instrumento_.nota[t][f] == buscada)
                return true;
        return false;
    };
    if (bajo) {
        for (int t = n - 1; t >= 0 && t + 1 >= R; --t)
            if (suenaBuscada(t))
                conBuscada[numeroConBuscada++] = t;
    } else {
        for (int t = 0; t < n && n - 1 - t >= R; ++t)
            if (suenaBuscada(t))
                conBuscada[numeroConBuscada++] = t;
    }

    for (int idx = 0; idx < numeroConBuscada && !trabajo.detenido; ++idx) {
        const int x = conBuscada[idx];
        for (int t = 0; t < kMaxCuerdas; ++t)
            gen.numeroTrastes[t] = 0;
        const int paso = bajo ? -1 : 1;
        const int fin = bajo ? -1 : n;
        bool tomada = false;
        for (int t = x; t != fin; t += paso) {
            for (int f = s; f <= e; ++f) {
                const int nota = instrumento_.nota[t][f];
                if (!tomada) {
                    if (nota == buscada) {
                        gen.trastes[t][gen.numeroTrastes[t]++] = f;
                        tomada = true;
                        break;
                    }
                    continue;
                }
                if (nota >= 0 && arrayNotasAcorde[static_cast<std::size_t>(nota)] != 0) {
                    gen.trastes[t][gen.numeroTrastes[t]++] = f;
                    ++cuenta[nota];
                }
            }
        }
        // A string that alone carries a rare required note may not be left unplayed.
        for (int t = x + paso; t != fin; t += paso) {
            for (int i = 0; i < gen.numeroTrastes[t]; ++i) {
                const int nota = instrumento_.nota[t][gen.trastes[t][i]];
                if (arrayNotasNecesariasAcorde[static_cast<std::size_t>(nota)] == 1 && cuenta[nota] <= 1)
                    gen.sePuedeOmitir[t] = false;
            }
            if (gen.sePuedeOmitir[t] && !(gen.numeroTrastes[t] == 1 && gen.trastes[t][0] == -1))
                gen.trastes[t][gen.numeroTrastes[t]++] = -1;
        }
        for (auto& v : gen.enProgreso)
            v = -1;
        gen.alturaBuscada = instrumento_.altura[x][gen.trastes[x][0]];
        generacionRecursivaPosicionesAcordesRapidaCompleta(trabajo, s, x, x, Rama{});
    }
}

bool MotorAcordes::construirDesdeClave(guitarra::RegistroPosicionAcorde& r, std::uint64_t clave) const {
    std::int32_t trastes[7];
    trastesDeClave(clave, trastes);
    const int s = static_cast<int>(clave >> (5 * kMaxCuerdas)) - 1;
    return construirYFiltrarPosicion(r, trastes, s, hashPosicionAcorde(trastes, s),
                                     notaBajoOAgudaSeleccionada);
}

void MotorAcordes::unirInicios(int primero, int ultimo, bool directo) {
    enLista_.clear();
    int total = 0;
    int ultimoRecorrido = primero;
    int clavesUltimo = 0;
    for (int s = primero; s <= ultimo; ++s) {
        const TrabajoInicio& t = trabajos_[s];
        ultimoRecorrido = s;
        clavesUltimo = 0;
        bool detener = t.detenido;
        for (int k = t.primera; k < t.fin; ++k) {
            ++clavesUltimo;
            if (total >= kCapacidadPosiciones) {
                // The list filled before this fingering: it is counted, and the run stops.
                detener = true;
                break;
            }
            const bool guardada = directo ? construirDesdeClave(arrayPosicionesAcordes[total],
                                                                claves_[static_cast<std::size_t>(k)])
                                          : aceptadas_[static_cast<std::size_t>(k)] != 0;
            if (!guardada)
                continue;
            if (!directo)
                enLista_.push_back(k);
            ++total;
        }
        if (detener) {
            ejecucionDetenida = true;
            break;
        }
    }
    // As one walk leaves it, the duplicate table holds the keys of the last start fret walked.
    vaciarControlDuplicados();
    const TrabajoInicio& t = trabajos_[ultimoRecorrido];
    std::copy_n(claves_.begin() + t.primera, clavesUltimo, arrayTemporalControlDuplicados + 1);
    contadorControlDuplicados = clavesUltimo;
    contadorPosicionesAcordes = total;
}

namespace {

// Number of distinct notes in a 12-bit pitch-class mask.
constexpr auto kNotasEnMascara = [] {
    std::array<std::uint8_t, 1 << 12> t{};
    for (unsigned m = 1; m < t.size(); ++m)
        t[m] = static_cast<std::uint8_t>(t[m >> 1] + (m & 1u));
    return t;
}();

}  // namespace

// A lower bound on the fingers the position check gives a fingering, from the barres it can lay:
// a fret whose treble side holds a string at a lower fret takes a finger per string, and a barre
// cut short by such a string a finger per string beyond the cut; a kept barre is one finger, and
// the thumb may take the lowest string. Past four fingers the check refuses the fingering.
int MotorAcordes::dedosAlMenos(const std::int32_t* T, int n) const {
    const int c = instrumento_.capo;
    int pisadas = 0;
    int dedos = 0;
    int bajo = 99;
    int alto = 0;
    int menorPrevio = 99;  // lowest fret played on the strings before s
    unsigned vistos = 0;
    for (int s = 0; s < n; ++s) {
        const int f = T[s];
        if (f > c) {
            ++pisadas;
            bajo = std::min(bajo, f);
        }
        if (f > c && !(vistos & (1u << f))) {
            // s is the fret's first string from the treble side: walk its other strings, noting
            // the first gap that holds a string at a lower fret (where a barre is cut).
            vistos |= 1u << f;
            int m = 1;
            int corte = -1;
            int menorHueco = 99;
            for (int t = s + 1; t < n; ++t) {
                if (T[t] == f) {
                    if (corte < 0 && menorHueco < f)
                        corte = m - 1;
                    ++m;
                    menorHueco = 99;
                } else if (T[t] != -1) {
                    menorHueco = std::min(menorHueco, T[t]);
                }
            }
            dedos += m >= 2 && menorPrevio < f ? m : corte >= 0 ? m - corte : 1;
        }
        if (f != -1) {
            alto = std::max(alto, f);
            menorPrevio = std::min(menorPrevio, f);
        }
    }
    // The thumb, where the check may place it, frets the lowest string at the lowest fret.
    if (opciones.configPosicionUsoPulgar && n >= 2 && pisadas >= 5 && T[n - 1] != T[n - 2] &&
        T[n - 1] == bajo && alto - bajo <= 3)
        --dedos;
    return dedos;
}

// `previa`: what the strings placed before this one already give the branch; it grows as the walk
// goes on, so no level looks at those strings again.
void MotorAcordes::generacionRecursivaPosicionesAcordesRapidaCompleta(TrabajoInicio& trabajo, int s, int k,
                                                                      int x, Rama previa) const {
    if (trabajo.detenido)
        return;
    const int n = instrumento_.cuerdas;
    const int N = numeroNotasTipoAcorde;
    const int R = numeroNotasNecesariasTipoAcorde;
    const bool bajo = modoAcordesSeleccionPorNotaMasBaja;
    const int restantes = bajo ? k : n - 1 - k;
    const int buscada = notaBajoOAgudaSeleccionada;
    Generacion& gen = trabajo.gen;
    std::int32_t* prog = gen.enProgreso;
    auto nota = [&](int cuerda, int traste) { return static_cast<int>(instrumento_.nota[cuerda][traste]); };

    // Try first the chord note that follows the previous string's note in chord order; a note
    // already sounding is pushed back by a twelve for each time it sounds.
    int* lista = gen.trastes[k];
    const int m = gen.numeroTrastes[k];
    const int conMarca = m > 0 && lista[m - 1] == -1 ? 1 : 0;
    const int trastesReales = m - conMarca;
    if (k < n - 1 && trastesReales >= 2) {
        // Notes already sounding on the strings placed before this one (bass mode only).
        int cuenta[12] = {};
        for (int j = k + 1; j <= x; ++j)
            if (prog[j] != -1)
                ++cuenta[nota(j, prog[j])];
        // Reference: the next string's note; when that string is unplayed, the nearest played
        // string beyond it, else the wanted note. It only changes the order of the tries.
        int referencia = -1;
        for (int j = k + 1; j < n && referencia < 0; ++j)
            if (prog[j] != -1)
                referencia = nota(j, prog[j]);
        if (referencia < 0)
            referencia = buscada;
        const int P = arrayOrdenNotasAcorde[static_cast<std::size_t>(referencia)];
        int clave[7];
        for (int i = 0; i < trastesReales; ++i) {
            const int a = nota(k, lista[i]);
            const int O = arrayOrdenNotasAcorde[static_cast<std::size_t>(a)];
            const int penal = (a == buscada && k == 0) ? 0 : 12 * cuenta[a];
            clave[i] = penal + O - P + ((penal + O < P || P == N) ? N : 0);
        }
        for (int i = 1; i < trastesReales; ++i) {
            const int cl = clave[i];
            const int tr = lista[i];
            int j = i - 1;
            while (j >= 0 && clave[j] > cl) {
                clave[j + 1] = clave[j];
                lista[j + 1] = lista[j];
                --j;
            }
            clave[j + 1] = cl;
            lista[j + 1] = tr;
        }
    }

    const bool ultima = bajo ? k == 0 : k == n - 1;
    const int veces = m > 0 ? m : 1;
    for (int i = 0; i < veces && !trabajo.detenido; ++i) {
        const int traste = m > 0 ? lista[i] : -1;
        prog[k] = traste;
        // The wanted note is the lowest (highest) that sounds, by pitch: a string further up (down)
        // the walk may reach below (above) it, and then every voicing of this branch sounds another
        // note there.
        if (traste != -1 && k != x) {
            const int a = instrumento_.altura[k][traste];
            if (bajo ? a < gen.alturaBuscada : a > gen.alturaBuscada)
                continue;
        }
        // Prune when the required notes can no longer all sound on the strings left. The branch
        // grows in plain locals: a copy of `previa` was written field by field and read back whole,
        // and that load waited on the stores at every try.
        unsigned requeridas = previa.requeridas;
        unsigned trastesPisados = previa.trastesPisados;
        int numeroTrastesPisados = previa.numeroTrastesPisados;
        int cuerdasPisadas = previa.cuerdasPisadas;
        if (traste != -1) {
            const int a = nota(k, traste);
            if (arrayNotasNecesariasAcorde[static_cast<std::size_t>(a)] == 1)
                requeridas |= 1u << a;
            // The position check refuses the same pitch class on two neighbouring strings and more
            // than four fretted frets whatever the options, so no voicing of such a branch is kept.
            const int vecina = bajo ? k + 1 : k - 1;
            if (vecina >= 0 && vecina < n && prog[vecina] != -1 && nota(vecina, prog[vecina]) == a)
                continue;
            if (traste > instrumento_.capo) {
                ++cuerdasPisadas;
                if (!(trastesPisados & (1u << traste))) {
                    trastesPisados |= 1u << traste;
                    if (++numeroTrastesPisados > 4)
                        continue;
                }
            }
        }
        if (kNotasEnMascara[requeridas] + restantes < R)
            continue;
        // Every voicing has a string at its start fret.
        const bool enInicio = previa.enInicio || traste == s;
        if (!ultima) {
            Rama rama;
            rama.trastesPisados = trastesPisados;
            rama.requeridas = static_cast<std::uint16_t>(requeridas);
            rama.numeroTrastesPisados = static_cast<std::uint8_t>(numeroTrastesPisados);
            rama.cuerdasPisadas = static_cast<std::uint8_t>(cuerdasPisadas);
            rama.enInicio = enInicio;
            generacionRecursivaPosicionesAcordesRapidaCompleta(trabajo, s, bajo ? k - 1 : k + 1, x, rama);
            continue;
        }
        if (!enInicio)
            continue;
        // One finger a fretted string at most: only five or more can need a fifth finger.
        if (cuerdasPisadas > 4 && dedosAlMenos(prog, n) > 4)
            continue;
        // No fingering is met twice in one start fret's walk: the wanted-note string is the walk's
        // first string, always played, with every string beyond it unplayed, so two wanted-note
        // strings never give the same frets; and each string's entries are distinct frets with
        // one omission marker at most. A probe could only answer "new", so the key is just counted.
        if (trabajo.claves.size() + 1 >= static_cast<std::size_t>(kCapacidadControlDuplicados)) {
            trabajo.detenido = true;
            return;
        }
        std::int32_t trastes[7];
        for (int j = 0; j < 7; ++j)
            trastes[j] = j < n ? prog[j] : -1;
        trabajo.claves.push_back(claveExacta(trastes, s));
    }
}

}  // namespace motorAcordes
