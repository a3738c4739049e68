// Barres: where one finger can lie across several strings, which of those barres the fingering
// really uses, and the per-fret, per-string table of finger numbers.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "modelo/Rango.h"
#include "motorAcordes/MotorAcordes.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

namespace {

using R = RegistroPosicionAcorde;

void reiniciarCejillas(R& r) {
    std::memset(r.arrayCejillaSeUsaEnTrastesCuerdas, 0, sizeof r.arrayCejillaSeUsaEnTrastesCuerdas);
    std::memset(r.arrayDedosEnUsoPorTrasteCuerda, 0xFF, sizeof r.arrayDedosEnUsoPorTrasteCuerda);  // -1
    std::memset(r.arrayCejillaEsPosibleEnTrastes, 0, sizeof r.arrayCejillaEsPosibleEnTrastes);
    std::memset(r.arrayNumDedosNecesariosEnTraste, 0, sizeof r.arrayNumDedosNecesariosEnTraste);
}

// Where a barre is physically possible: for each fretted fret with two or more strings, the strings
// one finger can cover without pressing a string that sounds lower, and the fingers the fret needs.
void marcarCejillasPosibles(R& r, int ti, int c) {
    const std::int32_t* T = r.arrayCuerdasTrastes;
    auto& marca = r.arrayCejillaSeUsaEnTrastesCuerdas;
    auto& posible = r.arrayCejillaEsPosibleEnTrastes;
    auto& necesarios = r.arrayNumDedosNecesariosEnTraste;
    const int U = r.numeroTrastesUsados;
    const int aguda = r.cuerdaMasAguda;
    for (int j = 0; j < U; ++j) {
        const int f = r.arrayTrastes[j];
        const int rel = f - ti;
        const int m = r.arrayNumCuerdasPorTraste[rel];
        const std::int32_t* Z = r.arrayCuerdasEnTraste[rel];
        posible[rel] = 0;
        if (f <= c)
            continue;
        // The row is clear already; stored again so that the rules and the finger steps read back
        // a fresh store instead of waiting for the copy the record was made from.
        std::memset(marca[rel], 0, sizeof marca[rel]);
        if (m < 2)
            continue;
        // Towards the treble: a string sounding lower would be pressed by the barre.
        bool imposible = false;
        for (int s = Z[0]; s >= 0; --s) {
            if (T[s] != -1 && T[s] < f) {
                necesarios[rel] = m;
                imposible = true;
                break;
            }
            if (T[s] == -1 && aguda < s)
                r.rasgueoPosible = 0;
        }
        if (imposible)
            continue;
        necesarios[rel] = 1;
        bool marcada = false;
        for (int i = 0; i + 1 < m; ++i) {
            if (Z[i + 1] == Z[i] + 1) {
                marca[rel][Z[i]] = marca[rel][Z[i + 1]] = 1;
                marcada = true;
                continue;
            }
            bool corta = false;
            for (int s = Z[i]; s < Z[i + 1]; ++s) {
                if (T[s] != -1 && T[s] < f) {
                    necesarios[rel] = m - i;
                    corta = true;
                    break;
                }
                if (T[s] == -1)
                    r.rasgueoPosible = 0;
            }
            if (corta)
                break;
            marca[rel][Z[i]] = marca[rel][Z[i + 1]] = 1;
            marcada = true;
        }
        if (marcada)
            posible[rel] = 1;
    }
}

// The voicing as the rules that keep or drop a barre read it.
struct Mano {
    const R& r;
    int n;   // strings
    int c;   // capo fret
    int ti;  // start fret
    int U;   // used frets, the open one included
    int primerPisado;
    int pisados;
};

// One fretted fret and its neighbours among the used frets: G the next one up, H the one after,
// E the one below. A missing neighbour reads -1, 0 or null, and every rule that names it is false.
struct Vecindad {
    int j = 0, f = 0, rel = 0, m = 0, zUltima = 0;
    const std::int32_t* Z = nullptr;
    bool hayG = false, hayE = false, hayH = false;
    int g = -1, relG = 0, mg = 0;
    const std::int32_t* Zg = nullptr;
    int e = -1, me = 0;
    const std::int32_t* Ze = nullptr;
    const std::int32_t* Zh = nullptr;
    bool esPrimero = false, esUltimo = false, enMedio = false;
};

Vecindad vecindad(const Mano& mano, int j) {
    const R& r = mano.r;
    const int ti = mano.ti;
    const int U = mano.U;
    Vecindad v;
    v.j = j;
    v.f = r.arrayTrastes[j];
    v.rel = v.f - ti;
    v.m = r.arrayNumCuerdasPorTraste[v.rel];
    v.Z = r.arrayCuerdasEnTraste[v.rel];
    v.zUltima = v.Z[v.m - 1];
    v.hayG = j < U - 1;
    v.hayE = j > 0;
    v.hayH = j < U - 2;
    v.g = v.hayG ? r.arrayTrastes[j + 1] : -1;
    v.relG = v.g - ti;
    v.mg = v.hayG ? r.arrayNumCuerdasPorTraste[v.relG] : 0;
    v.Zg = v.hayG ? r.arrayCuerdasEnTraste[v.relG] : nullptr;
    v.e = v.hayE ? r.arrayTrastes[j - 1] : -1;
    v.me = v.hayE ? r.arrayNumCuerdasPorTraste[v.e - ti] : 0;
    v.Ze = v.hayE ? r.arrayCuerdasEnTraste[v.e - ti] : nullptr;
    v.Zh = v.hayH ? r.arrayCuerdasEnTraste[r.arrayTrastes[j + 2] - ti] : nullptr;
    v.esPrimero = j == mano.primerPisado;
    v.esUltimo = j == U - 1;
    v.enMedio = !v.esPrimero && !v.esUltimo;
    return v;
}

// Whether the fingering does better without the possible barre at this fret. `cuenta` is the
// fingers the lower fretted frets need.
bool cejillaSobra(const Mano& mano, const Vecindad& v, int cuenta) {
    const R& r = mano.r;
    const std::int32_t* T = r.arrayCuerdasTrastes;
    const auto& marca = r.arrayCejillaSeUsaEnTrastesCuerdas;
    const auto& posible = r.arrayCejillaEsPosibleEnTrastes;
    const int n = mano.n, c = mano.c, ti = mano.ti, U = mano.U;
    const int primerPisado = mano.primerPisado, pisados = mano.pisados;
    const int j = v.j, f = v.f, rel = v.rel, m = v.m, zUltima = v.zUltima;
    const int g = v.g, relG = v.relG, mg = v.mg, e = v.e, me = v.me;
    const std::int32_t *Z = v.Z, *Zg = v.Zg, *Ze = v.Ze, *Zh = v.Zh;
    auto algunaSinMarca = [&](bool excusarGrave) {
        for (int i = 0; i < m; ++i)
            if (!marca[rel][Z[i]] && !(excusarGrave && Z[i] == n - 1))
                return true;
        return false;
    };

    // R1: the barre stops early and leaves more than one string to other fingers.
    if (r.arrayNumDedosNecesariosEnTraste[rel] > 2)
        return true;
    // R2, R3: two fretted frets close together take one finger per string.
    if (pisados == 2 && v.esPrimero && m == 2 && v.hayG &&
        ((mg == 1 && g - f < 2) || (mg == 2 && g - f == 1 && !posible[relG])))
        return true;
    if (pisados == 2 && j == primerPisado + 1 && m == 2 && v.hayE &&
        ((me == 1 && f - e < 3) || (me == 2 && f - e == 1)))
        return true;
    // R4
    if (j == U - 2 && m == 2 && v.hayG && g == f + 1 && !posible[relG] && mg == 2 && Zg[1] != Zg[0] + 1)
        return true;
    // R5: the first fretted fret's barre must cover all its strings; the lowest string is excused
    // when the barre sits at the start fret and the string next to it is free.
    if (v.esPrimero && algunaSinMarca(m > 1 && (f == ti || (f == 1 && ti == c)) && n >= 2 &&
                                      (T[n - 2] == -1 || T[n - 2] == c)))
        return true;
    // R6
    if (v.esUltimo && pisados >= 3 && algunaSinMarca(false))
        return true;
    // R7
    if (v.hayG && zUltima >= 3 && Zg[0] > zUltima && T[Zg[0] - 1] < f)
        return true;
    // R8
    if (v.enMedio && v.hayG && Z[0] < Zg[0])
        return true;
    // R9: compares a fret with the string index Ze[0], as the rule has always been written.
    if (v.esUltimo && pisados >= 2 && zUltima < n - 2 && v.hayE && [&] {
            for (int s = zUltima + 1; s < Ze[0]; ++s)
                if (T[s] != -1 && T[s] < Ze[0])
                    return true;
            return false;
        }())
        return true;
    // R10
    if (v.enMedio && v.hayG && !posible[relG] &&
        ((j == U - 2 && ((mg == 1 && Zg[0] >= Z[0]) || (mg == 2 && !(Zg[1] < Z[0] && Zg[1] == Zg[0] + 1)))) ||
         (j == U - 3 && v.hayH && std::abs(Zg[0] - Zh[0]) != 1)))
        return true;
    // R11: enough free fingers to fret the strings one by one.
    return j == U - 1 && r.usaDedoPulgarEnTraste != f && !marca[rel][zUltima] && cuenta + m < 5;
}

// A barre over the lowest string makes the thumb unnecessary when strings 1..n-2 are all fretted.
void quitarPulgarInnecesario(R& r, int n) {
    const std::int32_t* T = r.arrayCuerdasTrastes;
    for (int s = 1; s <= n - 2; ++s)
        if (T[s] < 1)
            return;
    r.usaDedoPulgarEnTraste = -1;
}

}  // namespace

void MotorAcordes::posicionAcordeBuscarCejillas(RegistroPosicionAcorde* registro, int ti) const {
    buscarCejillas(*registro, ti, false);
}

// A prepared record holds the cleared tables: no step before this one writes them.
void MotorAcordes::buscarCejillas(RegistroPosicionAcorde& r, int ti, bool preparado) const {
    const int n = instrumento_.cuerdas;
    const int c = instrumento_.capo;
    if (!preparado)
        reiniciarCejillas(r);
    const int U = r.numeroTrastesUsados;
    if (U < 1)
        return;
    marcarCejillasPosibles(r, ti, c);

    // Which barres stay, fret by fret from the lowest.
    auto& marca = r.arrayCejillaSeUsaEnTrastesCuerdas;
    auto& posible = r.arrayCejillaEsPosibleEnTrastes;
    auto& necesarios = r.arrayNumDedosNecesariosEnTraste;
    const int primerPisado = r.arrayTrastes[0] == c ? 1 : 0;
    const Mano mano{r, n, c, ti, U, primerPisado, U - primerPisado};
    int cuenta = 0;
    for (int j = 0; j < U; ++j) {
        const int f = r.arrayTrastes[j];
        if (f <= c)
            continue;
        const int rel = f - ti;
        // Most frets hold one string and no barre: they need a finger a string, and the
        // neighbourhood the rules read is gathered only for a fret that has a barre to judge.
        if (!posible[rel]) {
            necesarios[rel] = r.arrayNumCuerdasPorTraste[rel];
        } else {
            const Vecindad v = vecindad(mano, j);
            if (cejillaSobra(mano, v, cuenta)) {
                posible[rel] = 0;
                std::memset(marca[rel], 0, sizeof marca[rel]);
                necesarios[rel] = v.m;
            } else if (r.usaDedoPulgarEnTraste == f && v.zUltima == n - 1) {
                quitarPulgarInnecesario(r, n);
            }
        }
        cuenta += necesarios[rel];
    }
}

void MotorAcordes::posicionAveriguarDedosEnUsoPorTrasteCuerda(RegistroPosicionAcorde* registro,
                                                              int ti) const {
    averiguarDedosEnUso(*registro, ti, false);
}

// On a prepared record the table still holds the -1 it was prepared with: the barre step and the
// finger steps before this one never write it.
void MotorAcordes::averiguarDedosEnUso(RegistroPosicionAcorde& r, int ti, bool preparado) const {
    const std::int32_t* T = r.arrayCuerdasTrastes;
    if (!preparado)
        std::memset(r.arrayDedosEnUsoPorTrasteCuerda, 0xFF, sizeof r.arrayDedosEnUsoPorTrasteCuerda);  // -1
    // In a local: the stores into the table would otherwise reload it at every finger.
    const int dedos = std::min(r.dedosNecesariosManoIzquierda, 7);
    for (int k = 0; k < dedos; ++k) {
        const int F = r.arrayPosicionDedos[k][0];
        const int S = r.arrayPosicionDedos[k][1];
        const int N = r.arrayPosicionDedos[k][2];
        const int rel = F - ti;
        if (!modelo::enRango(rel, kTrastes) || !modelo::enRango(S, kMaxCuerdas))
            continue;
        if (r.arrayCejillaSeUsaEnTrastesCuerdas[rel][S]) {
            for (int s = S; s >= 0; --s)
                if (T[s] == F)
                    r.arrayDedosEnUsoPorTrasteCuerda[rel][s] = N;
        } else {
            r.arrayDedosEnUsoPorTrasteCuerda[rel][S] = N;
        }
    }
    if (r.usaDedoPulgarEnTraste != -1) {
        const int rel = r.arrayPosicionDedos[4][0] - ti;
        const int s = r.arrayPosicionDedos[4][1];
        if (modelo::enRango(rel, kTrastes) && modelo::enRango(s, kMaxCuerdas))
            r.arrayDedosEnUsoPorTrasteCuerda[rel][s] = 5;
    }
}

}  // namespace motorAcordes
