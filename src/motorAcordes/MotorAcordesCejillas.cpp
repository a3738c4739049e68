// Barres: where one finger can lie across several strings, which of those barres the fingering
// really uses, and the per-fret, per-string table of finger numbers.
#include <cstdlib>
#include <cstring>

#include "motorAcordes/MotorAcordes.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

void MotorAcordes::posicionAcordeBuscarCejillas(RegistroPosicionAcorde* registro, int ti) const {
    RegistroPosicionAcorde& r = *registro;
    const int n = instrumento_.cuerdas;
    const int c = instrumento_.capo;
    const std::int32_t* T = r.arrayCuerdasTrastes;
    auto& marca = r.arrayCejillaSeUsaEnTrastesCuerdas;
    auto& posible = r.arrayCejillaEsPosibleEnTrastes;
    auto& necesarios = r.arrayNumDedosNecesariosEnTraste;

    // Phase 0.
    std::memset(marca, 0, sizeof marca);
    for (auto& fila : r.arrayDedosEnUsoPorTrasteCuerda)
        for (auto& v : fila)
            v = -1;
    std::memset(posible, 0, sizeof posible);
    std::memset(necesarios, 0, sizeof necesarios);
    const int U = r.numeroTrastesUsados;
    if (U < 1)
        return;
    const int aguda = r.cuerdaMasAguda;

    // Phase 1: where a barre is physically possible.
    for (int j = 0; j < U; ++j) {
        const int f = r.arrayTrastes[j];
        const int rel = f - ti;
        const int m = r.arrayNumCuerdasPorTraste[rel];
        const std::int32_t* Z = r.arrayCuerdasEnTraste[rel];
        posible[rel] = 0;
        if (f <= c || m < 2)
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

    // Phase 2: which barres stay. Every rule that names a neighbouring fret is false when that
    // fret does not exist.
    const bool hayAlAire = r.arrayTrastes[0] == c;
    const int primerPisado = hayAlAire ? 1 : 0;
    const int pisados = U - primerPisado;
    int cuenta = 0;
    for (int j = 0; j < U; ++j) {
        const int f = r.arrayTrastes[j];
        if (f <= c)
            continue;
        const int rel = f - ti;
        const int m = r.arrayNumCuerdasPorTraste[rel];
        const std::int32_t* Z = r.arrayCuerdasEnTraste[rel];
        const int zUltima = Z[m - 1];
        if (!posible[rel]) {
            necesarios[rel] = m;
        } else {
            const bool hayG = j < U - 1;
            const bool hayE = j > 0;
            const bool hayH = j < U - 2;
            const int g = hayG ? r.arrayTrastes[j + 1] : -1;
            const int relG = g - ti;
            const int mg = hayG ? r.arrayNumCuerdasPorTraste[relG] : 0;
            const std::int32_t* Zg = hayG ? r.arrayCuerdasEnTraste[relG] : nullptr;
            const int e = hayE ? r.arrayTrastes[j - 1] : -1;
            const int me = hayE ? r.arrayNumCuerdasPorTraste[e - ti] : 0;
            const std::int32_t* Ze = hayE ? r.arrayCuerdasEnTraste[e - ti] : nullptr;
            const std::int32_t* Zh = hayH ? r.arrayCuerdasEnTraste[r.arrayTrastes[j + 2] - ti] : nullptr;
            const bool esPrimero = j == primerPisado;
            const bool esUltimo = j == U - 1;
            const bool enMedio = !esPrimero && !esUltimo;
            auto algunaSinMarca = [&](bool excusarGrave) {
                for (int i = 0; i < m; ++i)
                    if (!marca[rel][Z[i]] && !(excusarGrave && Z[i] == n - 1))
                        return true;
                return false;
            };

            bool quitar = false;
            // R1: the barre stops early and leaves more than one string to other fingers.
            if (necesarios[rel] > 2)
                quitar = true;
            // R2, R3: two fretted frets close together take one finger per string.
            else if (pisados == 2 && esPrimero && m == 2 && hayG &&
                     ((mg == 1 && g - f < 2) || (mg == 2 && g - f == 1 && !posible[relG])))
                quitar = true;
            else if (pisados == 2 && j == primerPisado + 1 && m == 2 && hayE &&
                     ((me == 1 && f - e < 3) || (me == 2 && f - e == 1)))
                quitar = true;
            // R4
            else if (j == U - 2 && m == 2 && hayG && g == f + 1 && !posible[relG] && mg == 2 &&
                     Zg[1] != Zg[0] + 1)
                quitar = true;
            // R5: the first fretted fret's barre must cover all its strings; the lowest string is
            // excused when the barre sits at the start fret and the string next to it is free.
            else if (esPrimero && algunaSinMarca(m > 1 && (f == ti || (f == 1 && ti == c)) && n >= 2 &&
                                                 (T[n - 2] == -1 || T[n - 2] == c)))
                quitar = true;
            // R6
            else if (esUltimo && pisados >= 3 && algunaSinMarca(false))
                quitar = true;
            // R7
            else if (hayG && zUltima >= 3 && Zg[0] > zUltima && T[Zg[0] - 1] < f)
                quitar = true;
            // R8
            else if (enMedio && hayG && Z[0] < Zg[0])
                quitar = true;
            // R9: compares a fret with the string index Ze[0], as the rule has always been written.
            else if (esUltimo && pisados >= 2 && zUltima < n - 2 && hayE && [&] {
                         for (int s = zUltima + 1; s < Ze[0]; ++s)
                             if (T[s] != -1 && T[s] < Ze[0])
                                 return true;
                         return false;
                     }())
                quitar = true;
            // R10
            else if (enMedio && hayG && !posible[relG] &&
                     ((j == U - 2 &&
                       ((mg == 1 && Zg[0] >= Z[0]) || (mg == 2 && !(Zg[1] < Z[0] && Zg[1] == Zg[0] + 1)))) ||
                      (j == U - 3 && hayH && std::abs(Zg[0] - Zh[0]) != 1)))
                quitar = true;
            // R11: enough free fingers to fret the strings one by one.
            else if (j == U - 1 && r.usaDedoPulgarEnTraste != f && !marca[rel][zUltima] && cuenta + m < 5)
                quitar = true;

            if (quitar) {
                posible[rel] = 0;
                std::memset(marca[rel], 0, sizeof marca[rel]);
                necesarios[rel] = m;
            }
        }
        // A barre over the lowest string makes the thumb unnecessary when strings 1..n-2 are all
        // fretted.
        if (posible[rel] && r.usaDedoPulgarEnTraste == f && zUltima == n - 1) {
            bool todas = true;
            for (int s = 1; s <= n - 2; ++s)
                if (T[s] < 1)
                    todas = false;
            if (todas)
                r.usaDedoPulgarEnTraste = -1;
        }
        cuenta += necesarios[rel];
    }
}

void MotorAcordes::posicionAveriguarDedosEnUsoPorTrasteCuerda(RegistroPosicionAcorde* registro,
                                                              int ti) const {
    RegistroPosicionAcorde& r = *registro;
    const std::int32_t* T = r.arrayCuerdasTrastes;
    for (auto& fila : r.arrayDedosEnUsoPorTrasteCuerda)
        for (auto& v : fila)
            v = -1;
    for (int k = 0; k < r.dedosNecesariosManoIzquierda && k < 7; ++k) {
        const int F = r.arrayPosicionDedos[k][0];
        const int S = r.arrayPosicionDedos[k][1];
        const int N = r.arrayPosicionDedos[k][2];
        const int rel = F - ti;
        if (rel < 0 || rel >= kTrastes || S < 0 || S >= kMaxCuerdas)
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
        if (rel >= 0 && rel < kTrastes && s >= 0 && s < kMaxCuerdas)
            r.arrayDedosEnUsoPorTrasteCuerda[rel][s] = 5;
    }
}

}  // namespace motorAcordes
