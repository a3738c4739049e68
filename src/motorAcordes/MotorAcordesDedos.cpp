// Finger numbers (1 index ... 4 little finger) and the stretches a hand cannot make. Limits are
// millimetres along the neck, so the same fret gap is harder near the nut. Distances and terms
// are single precision; the allowances are formed in double precision and stored in single, and
// floor/ceil apply exactly where the limits compare whole millimetres.
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "motorAcordes/MotorAcordes.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

bool MotorAcordes::asignarNumerosDedos(RegistroPosicionAcorde* registro, int ti) const {
    RegistroPosicionAcorde& r = *registro;
    const int d = r.dedosNecesariosManoIzquierda;
    auto& fila = r.arrayPosicionDedos;
    const std::int32_t* T = r.arrayCuerdasTrastes;
    if (d < 1)
        return true;
    fila[0][2] = 1;
    if (d == 1)
        return true;
    if (d > 4)
        return false;

    auto F = [&](int k) { return fila[k][0]; };
    auto S = [&](int k) { return fila[k][1]; };
    auto dF = [&](int i, int j) { return F(j) - F(i); };
    auto dS = [&](int i, int j) { return S(j) - S(i); };
    auto dist = [&](int i, int j) {
        assert(F(j) >= 1);
        return distanciaDedos(fila[i], fila[j]);
    };
    auto cejilla = [&](int k) { return r.arrayCejillaSeUsaEnTrastesCuerdas[F(k) - ti][S(k)] != 0; };
    // The finger on s would lean on the next string towards the treble, played at a lower fret.
    auto M = [&](int s) { return s >= 1 && T[s - 1] != -1 && T[s] > T[s - 1]; };
    auto piso = [](float x) { return std::floor(x); };
    auto techo = [](float x) { return std::ceil(x); };

    if (d == 2) {
        const float d01 = dist(0, 1);
        const float limite = r.arrayCejillaEsPosibleEnTrastes[F(0) - ti] ? 120.0f : 150.0f;
        if (d01 > limite)
            return false;
        if (dF(0, 1) > 2 || d01 > 100)
            fila[1][2] = 4;
        else if (dF(0, 1) > 1 || d01 > 70 || dS(0, 1) < -3 || cejilla(0) ||
                 r.arrayNumCuerdasPorTraste[F(1) - ti] >= 4)
            fila[1][2] = 3;
        else
            fila[1][2] = 2;
        return true;
    }

    // Terms shared by three and four fingers.
    const float d01 = dist(0, 1);
    const float d12 = dist(1, 2);
    const float A = (dS(0, 1) < 0 && d01 > 0) ? static_cast<float>(5 - 2 * dS(0, 1)) : 0.0f;
    float B = 0.0f;
    if (d12 != 0) {
        const int s12 = dS(1, 2);
        if (s12 >= 0)
            B = static_cast<float>(1.5 * s12 + (cejilla(1) ? 10 : 0));
        else
            B = static_cast<float>((dS(0, 1) < 0 ? 1 + std::abs(s12) * 2.5 : 1 + std::abs(s12) * 1.5) +
                                   (cejilla(1) ? 5 : 0));
    }

    if (d == 3) {
        if (d01 > 100)
            return false;
        const bool G = dF(0, 1) > 1 && (d01 > 30 || dF(1, 2) < 2);
        int a1;
        if (d01 > 70 || (G && (F(2) != F(1) || !cejilla(2))) || (dS(0, 1) < -3 && !cejilla(0)) ||
            (cejilla(0) && dF(0, 1) > 1)) {
            fila[1][2] = 3;
            a1 = 100;
        } else {
            fila[1][2] = 2;
            a1 = 55;
        }
        int a2;
        const int s12 = dS(1, 2);
        if (d12 > 65 || (d12 > 50 && (s12 < -2 || s12 > 1))) {
            fila[2][2] = 4;
            return false;
        }
        if (fila[1][2] == 3 || dF(1, 2) > 1 || d12 > 50 || (F(1) == F(0) && d12 > 30) ||
            (s12 < -3 && d01 > 30)) {
            fila[2][2] = 4;
            a2 = fila[1][2] == 2 ? 65 : 45;
        } else {
            fila[2][2] = 3;
            a2 = 45;
        }
        const float E = d01 > 35 ? static_cast<float>(0.3 * d01) : 0.0f;
        if (((fila[1][2] == 2 && d01 > 55) || (fila[1][2] == 3 && d01 > 90)) && s12 <= -2 && M(S(1)))
            return false;
        if (piso(d01 - (static_cast<float>(a1) - A)) > 3)
            return false;
        const float margen2 = static_cast<float>(a2 - E - 0.2 * A - B);
        if (d12 > 0 && piso(d12 - margen2) > 2)
            return false;
        return true;
    }

    // Four fingers: numbered in order whatever the outcome.
    fila[1][2] = 2;
    fila[2][2] = 3;
    fila[3][2] = 4;
    const float d02 = dist(0, 2);
    const float d03 = dist(0, 3);
    const float d13 = dist(1, 3);
    const float d23 = dist(2, 3);
    const int s01 = dS(0, 1);
    const int s12 = dS(1, 2);
    const int s23 = dS(2, 3);
    const float C = (S(2) == 0 || s23 == -1 || T[S(2) - 1] == -1) ? 3.0f : 0.0f;
    float D = 0.0f;
    if (d23 != 0) {
        if (s23 >= 0)
            D = static_cast<float>((s12 > 0 ? s23 : 3 * s23 + 15) + (cejilla(2) ? 10 : 0));
        else
            D = static_cast<float>((s12 < 0   ? 5 + 1.8 * std::abs(s23)
                                    : s01 < 0 ? 3 * std::abs(s23) + 10
                                              : 3 * std::abs(s23) + 5) +
                                   (cejilla(2) ? 5 : 0));
    }
    const float Y01 = 55.0f - A;
    const float X12 = static_cast<float>((d01 > 35 ? 45 - 0.3 * d01 : 45.0) - 0.2 * A - B + C);
    const float X23 =
        static_cast<float>((d12 > 15 && d01 > 35 ? 55 - 0.3 * d01 : 55.0) - 0.8 * d12 - 0.2 * B - D);

    // 1
    if (s12 >= 5 && piso(d12) > techo(X12) - 15 && M(S(2)))
        return false;
    // 2
    if (s12 == 4 && M(S(2)) &&
        !(piso(d01) <= techo(Y01) - 5 && piso(d12) <= techo(X12) - 5 && piso(d23) <= techo(X23) - 10 &&
          piso(d02) <= 85 && piso(d13) <= 60 && (s23 > -5 || piso(d02) <= 80)))
        return false;
    // 3
    if (piso(d01) > techo(Y01) - 5 && (dF(2, 3) > 1 || F(2) > F(1)) && s12 <= -2 && M(S(1)))
        return false;
    // 4
    if (S(3) >= 5 && s23 >= 4 && M(S(3)))
        return false;
    // 5
    if (s12 <= -2 && s23 >= 4 && (S(2) > S(0) || piso(d01) > techo(Y01) - 20) && M(S(1)))
        return false;
    // 6
    if (piso(d12) > 35 && s01 < 0 && s12 > 0 && dF(2, 3) > 0 && M(S(0)))
        return false;
    // 7
    if (piso(d01) > 40 && s01 < 0 && F(1) == F(2) && F(2) == F(3) && s23 == -2 && S(2) >= 1 &&
        T[S(2) - 1] != -1)
        return false;
    // 8
    bool saltarPrueba9 = false;
    if (piso(d12) > 30 && s12 >= 3 && M(S(2))) {
        if (s23 < -3)
            return false;
        if (s23 == -3 || s23 == -2) {
            if (F(3) != F(2))
                return false;
            saltarPrueba9 = true;
        }
    }
    // 9: the string above finger 1 is not played at its fret or higher (unplayed counts here).
    if (!saltarPrueba9 && piso(d12) > 35 && s23 > 0 && S(0) >= 1 && T[S(0) - 1] < F(0))
        return false;
    // 10-15
    if (piso(d01 - Y01) > 3)
        return false;
    if (d02 > 0 && piso(d02 - 100) > 2)
        return false;
    if (d03 > 0 && piso(d03 - 110) > 2)
        return false;
    if (d12 > 0 && piso(d12 - X12) > 2)
        return false;
    if (d13 > 0 && piso(d13 - 65) > 3)
        return false;
    if (d23 > 0 && piso(d23 - X23) > 3)
        return false;
    return true;
}

}  // namespace motorAcordes
