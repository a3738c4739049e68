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

namespace {

using R = RegistroPosicionAcorde;

// The finger rows as the numbering reads them: finger k's fret and string, the gaps between two
// fingers, and the distances along the neck the engine measured between them.
struct Dedos {
    R& r;
    int ti;
    float d01 = 0.0f, d12 = 0.0f, d02 = 0.0f, d03 = 0.0f, d13 = 0.0f, d23 = 0.0f;

    int F(int k) const { return r.arrayPosicionDedos[k][0]; }
    int S(int k) const { return r.arrayPosicionDedos[k][1]; }
    int dF(int i, int j) const { return F(j) - F(i); }
    int dS(int i, int j) const { return S(j) - S(i); }
    bool cejilla(int k) const { return r.arrayCejillaSeUsaEnTrastesCuerdas[F(k) - ti][S(k)] != 0; }
    // The finger on s would lean on the next string towards the treble, played at a lower fret.
    bool M(int s) const {
        const std::int32_t* T = r.arrayCuerdasTrastes;
        return s >= 1 && T[s - 1] != -1 && T[s] > T[s - 1];
    }
    std::int32_t& numero(int k) { return r.arrayPosicionDedos[k][2]; }
};

// floor(x) > k for a whole k holds exactly when x >= k + 1, and floor(x) <= k exactly when
// x < k + 1 (neither for NaN): the limits compare whole millimetres without rounding the distance.
bool pisoSupera(float x, float k) {
    return x >= k + 1.0f;
}
bool pisoNoSupera(float x, float k) {
    return x < k + 1.0f;
}
float techo(float x) {
    return std::ceil(x);
}

bool numerarDosDedos(Dedos& x) {
    const float d01 = x.d01;
    const float limite = x.r.arrayCejillaEsPosibleEnTrastes[x.F(0) - x.ti] ? 120.0f : 150.0f;
    if (d01 > limite)
        return false;
    if (x.dF(0, 1) > 2 || d01 > 100)
        x.numero(1) = 4;
    else if (x.dF(0, 1) > 1 || d01 > 70 || x.dS(0, 1) < -3 || x.cejilla(0) ||
             x.r.arrayNumCuerdasPorTraste[x.F(1) - x.ti] >= 4)
        x.numero(1) = 3;
    else
        x.numero(1) = 2;
    return true;
}

// Allowances shared by three and four fingers: A for a second finger towards the treble, B for
// the turn from the second finger to the third.
struct Holguras {
    float A = 0.0f;
    float B = 0.0f;
};

Holguras holguras(const Dedos& x) {
    Holguras h;
    h.A = (x.dS(0, 1) < 0 && x.d01 > 0) ? static_cast<float>(5 - 2 * x.dS(0, 1)) : 0.0f;
    if (x.d12 != 0) {
        const int s12 = x.dS(1, 2);
        if (s12 >= 0)
            h.B = static_cast<float>(1.5 * s12 + (x.cejilla(1) ? 10 : 0));
        else
            h.B = static_cast<float>((x.dS(0, 1) < 0 ? 1 + std::abs(s12) * 2.5 : 1 + std::abs(s12) * 1.5) +
                                     (x.cejilla(1) ? 5 : 0));
    }
    return h;
}

bool numerarTresDedos(Dedos& x, const Holguras& h) {
    const float d01 = x.d01;
    const float d12 = x.d12;
    const float A = h.A;
    const float B = h.B;
    if (d01 > 100)
        return false;
    const bool G = x.dF(0, 1) > 1 && (d01 > 30 || x.dF(1, 2) < 2);
    int a1;
    if (d01 > 70 || (G && (x.F(2) != x.F(1) || !x.cejilla(2))) || (x.dS(0, 1) < -3 && !x.cejilla(0)) ||
        (x.cejilla(0) && x.dF(0, 1) > 1)) {
        x.numero(1) = 3;
        a1 = 100;
    } else {
        x.numero(1) = 2;
        a1 = 55;
    }
    int a2;
    const int s12 = x.dS(1, 2);
    if (d12 > 65 || (d12 > 50 && (s12 < -2 || s12 > 1))) {
        x.numero(2) = 4;
        return false;
    }
    if (x.numero(1) == 3 || x.dF(1, 2) > 1 || d12 > 50 || (x.F(1) == x.F(0) && d12 > 30) ||
        (s12 < -3 && d01 > 30)) {
        x.numero(2) = 4;
        a2 = x.numero(1) == 2 ? 65 : 45;
    } else {
        x.numero(2) = 3;
        a2 = 45;
    }
    const float E = d01 > 35 ? static_cast<float>(0.3 * d01) : 0.0f;
    if (((x.numero(1) == 2 && d01 > 55) || (x.numero(1) == 3 && d01 > 90)) && s12 <= -2 && x.M(x.S(1)))
        return false;
    if (pisoSupera(d01 - (static_cast<float>(a1) - A), 3.0f))
        return false;
    const float margen2 = static_cast<float>(a2 - E - 0.2 * A - B);
    if (d12 > 0 && pisoSupera(d12 - margen2, 2.0f))
        return false;
    return true;
}

// The reach allowed between neighbouring fingers of a four-finger hand: Y01 index to middle, X12
// middle to ring, X23 ring to little finger.
struct Alcances {
    float Y01 = 0.0f;
    float X12 = 0.0f;
    float X23 = 0.0f;
};

Alcances alcancesCuatroDedos(const Dedos& x, const Holguras& h) {
    const std::int32_t* T = x.r.arrayCuerdasTrastes;
    const float d01 = x.d01;
    const float d12 = x.d12;
    const float d23 = x.d23;
    const float A = h.A;
    const float B = h.B;
    const int s01 = x.dS(0, 1);
    const int s12 = x.dS(1, 2);
    const int s23 = x.dS(2, 3);
    const float C = (x.S(2) == 0 || s23 == -1 || T[x.S(2) - 1] == -1) ? 3.0f : 0.0f;
    float D = 0.0f;
    if (d23 != 0) {
        if (s23 >= 0)
            D = static_cast<float>((s12 > 0 ? s23 : 3 * s23 + 15) + (x.cejilla(2) ? 10 : 0));
        else
            D = static_cast<float>((s12 < 0   ? 5 + 1.8 * std::abs(s23)
                                    : s01 < 0 ? 3 * std::abs(s23) + 10
                                              : 3 * std::abs(s23) + 5) +
                                   (x.cejilla(2) ? 5 : 0));
    }
    Alcances a;
    a.Y01 = 55.0f - A;
    a.X12 = static_cast<float>((d01 > 35 ? 45 - 0.3 * d01 : 45.0) - 0.2 * A - B + C);
    a.X23 = static_cast<float>((d12 > 15 && d01 > 35 ? 55 - 0.3 * d01 : 55.0) - 0.8 * d12 - 0.2 * B - D);
    return a;
}

// Twists of a four-finger hand that no stretch allowance makes playable.
bool cuatroDedosSinTorsion(const Dedos& x, const Alcances& a) {
    const std::int32_t* T = x.r.arrayCuerdasTrastes;
    const float d01 = x.d01, d12 = x.d12, d02 = x.d02, d13 = x.d13, d23 = x.d23;
    const float Y01 = a.Y01, X12 = a.X12, X23 = a.X23;
    const int s01 = x.dS(0, 1);
    const int s12 = x.dS(1, 2);
    const int s23 = x.dS(2, 3);
    // 1
    if (s12 >= 5 && pisoSupera(d12, techo(X12) - 15) && x.M(x.S(2)))
        return false;
    // 2
    if (s12 == 4 && x.M(x.S(2)) &&
        !(pisoNoSupera(d01, techo(Y01) - 5) && pisoNoSupera(d12, techo(X12) - 5) &&
          pisoNoSupera(d23, techo(X23) - 10) && pisoNoSupera(d02, 85.0f) && pisoNoSupera(d13, 60.0f) &&
          (s23 > -5 || pisoNoSupera(d02, 80.0f))))
        return false;
    // 3
    if (pisoSupera(d01, techo(Y01) - 5) && (x.dF(2, 3) > 1 || x.F(2) > x.F(1)) && s12 <= -2 && x.M(x.S(1)))
        return false;
    // 4
    if (x.S(3) >= 5 && s23 >= 4 && x.M(x.S(3)))
        return false;
    // 5
    if (s12 <= -2 && s23 >= 4 && (x.S(2) > x.S(0) || pisoSupera(d01, techo(Y01) - 20)) && x.M(x.S(1)))
        return false;
    // 6
    if (pisoSupera(d12, 35.0f) && s01 < 0 && s12 > 0 && x.dF(2, 3) > 0 && x.M(x.S(0)))
        return false;
    // 7
    if (pisoSupera(d01, 40.0f) && s01 < 0 && x.F(1) == x.F(2) && x.F(2) == x.F(3) && s23 == -2 &&
        x.S(2) >= 1 && T[x.S(2) - 1] != -1)
        return false;
    // 8
    bool saltarPrueba9 = false;
    if (pisoSupera(d12, 30.0f) && s12 >= 3 && x.M(x.S(2))) {
        if (s23 < -3)
            return false;
        if (s23 == -3 || s23 == -2) {
            if (x.F(3) != x.F(2))
                return false;
            saltarPrueba9 = true;
        }
    }
    // 9: the string above finger 1 is not played at its fret or higher (unplayed counts here).
    if (!saltarPrueba9 && pisoSupera(d12, 35.0f) && s23 > 0 && x.S(0) >= 1 && T[x.S(0) - 1] < x.F(0))
        return false;
    return true;
}

// The stretch between every two fingers, within its allowance.
bool cuatroDedosAlcanzan(const Dedos& x, const Alcances& a) {
    if (pisoSupera(x.d01 - a.Y01, 3.0f))
        return false;
    if (x.d02 > 0 && pisoSupera(x.d02 - 100, 2.0f))
        return false;
    if (x.d03 > 0 && pisoSupera(x.d03 - 110, 2.0f))
        return false;
    if (x.d12 > 0 && pisoSupera(x.d12 - a.X12, 2.0f))
        return false;
    if (x.d13 > 0 && pisoSupera(x.d13 - 65, 3.0f))
        return false;
    if (x.d23 > 0 && pisoSupera(x.d23 - a.X23, 3.0f))
        return false;
    return true;
}

// Four fingers are numbered in order whatever the outcome.
bool numerarCuatroDedos(Dedos& x, const Holguras& h) {
    x.numero(1) = 2;
    x.numero(2) = 3;
    x.numero(3) = 4;
    const Alcances a = alcancesCuatroDedos(x, h);
    return cuatroDedosSinTorsion(x, a) && cuatroDedosAlcanzan(x, a);
}

}  // namespace

bool MotorAcordes::asignarNumerosDedos(RegistroPosicionAcorde* registro, int ti) const {
    RegistroPosicionAcorde& r = *registro;
    const int d = r.dedosNecesariosManoIzquierda;
    auto& fila = r.arrayPosicionDedos;
    if (d < 1)
        return true;
    fila[0][2] = 1;
    if (d == 1)
        return true;
    if (d > 4)
        return false;

    auto dist = [&](int i, int j) {
        assert(fila[j][0] >= 1);
        return distanciaDedos(fila[i], fila[j]);
    };
    Dedos x{r, ti};
    x.d01 = dist(0, 1);
    if (d == 2)
        return numerarDosDedos(x);
    x.d12 = dist(1, 2);
    const Holguras h = holguras(x);
    if (d == 3)
        return numerarTresDedos(x, h);
    x.d02 = dist(0, 2);
    x.d03 = dist(0, 3);
    x.d13 = dist(1, 3);
    x.d23 = dist(2, 3);
    return numerarCuatroDedos(x, h);
}

}  // namespace motorAcordes
