#include "escalas/GeneradorPosicionesEscala.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

namespace escalas {

namespace {

constexpr int kTrastes = PatronCuerdasTrastes::kTrastes;
constexpr int kUltimo = Mastil::kUltimoTraste;
constexpr int kCualquiera = -1;
// A walk places at most one note per cell and changes string at most six times; anything longer
// is a fault, and the walk is dropped rather than left to run.
constexpr int kPasosMaximos = PatronCuerdasTrastes::kCuerdas * kTrastes * 2;

struct Recorrido {
    const PatronCuerdasTrastes& completo;
    const NotasEscala& escala;
    const Mastil& mastil;
    int tonica;
    ModoPatron modo;
    int n;
    int cuerdaGrave;
    int notasPorCuerda;

    int celda(int s, int f) const { return completo.nota(s, f); }

    // Three notes per string: the first note W at or after f0 within reach of the last fret used.
    bool tresNotas(int T, bool& conservar, PatronCuerdasTrastes& G) const {
        int U = 0, S = cuerdaGrave, N = -1, k = 0, Tc = T;
        for (int paso = 0; paso < kPasosMaximos; ++paso) {
            const int W = N == -1 ? kCualquiera : escala.siguiente(N);
            const int f0 = k > 0 ? U : (S == cuerdaGrave ? Tc : std::max(Tc - 1, 0));
            int f = -1;
            for (int t = f0; t <= kUltimo; ++t) {
                const int p = celda(S, t);
                if (p == -1 || (W != kCualquiera && p != W))
                    continue;
                if (U >= 1 && (t < U - 7 || t > U + 5))
                    continue;
                f = t;
                break;
            }
            if (f >= 0) {
                const int P = celda(S, f);
                if (k < 3) {
                    G.fijar(S, f, P);
                    U = f;
                    N = P;
                    ++k;
                    continue;
                }
                if (S == 0) {
                    conservar = true;
                    return true;
                }
                // The fourth note starts the next string: it is not written here, and the reach
                // there is measured from it.
                Tc = mastil.capo;
                U = f;
                --S;
                k = 0;
                continue;
            }
            if (S == 0) {
                conservar = true;
                return true;
            }
            if (k == 3) {
                Tc = mastil.capo;
                U = 25;
                --S;
                k = 0;
                continue;
            }
            return true;  // a lower string short of three notes: no position
        }
        return false;
    }

    // Box rules (CAGED and adaptive): notes inside a window a hand spans, moving to the next string
    // early when the note lies better there.
    bool caja(int T, bool PP, bool& conservar, PatronCuerdasTrastes& G) const {
        int U = 0, S = cuerdaGrave, N = -1, k = 0, c = 0;
        const int L = T < 19 ? T + 6 : 25;
        for (int paso = 0; paso < kPasosMaximos; ++paso) {
            const int W = N == -1 ? kCualquiera : escala.siguiente(N);
            const int f0 = k > 0 ? U : (S == cuerdaGrave ? T : std::max(T - 1, 0));
            const int E = std::min(std::max(U, T) + 4, L);
            const int B = (k > 0 && T > 0 && G.nota(S, T - 1) != -1) ? 1 : 0;

            bool encontrada = false, topeArriba = false;
            int fa = -1, parada = f0 > kUltimo ? 0 : kUltimo;
            for (int f = f0; f <= kUltimo; ++f) {
                const int p = celda(S, f);
                if (p == -1)
                    continue;
                if (f > E) {
                    parada = f;
                    break;
                }
                if (S == 0 && k > 0 && f > T + 4) {
                    parada = f;
                    topeArriba = true;
                    break;
                }
                if (W == kCualquiera || p == W) {
                    encontrada = true;
                    fa = f;
                    parada = f;
                    break;
                }
            }
            const int P = encontrada ? celda(S, fa) : W;

            bool siguienteEncontrada = false;
            int g = -1;
            if (encontrada && S > 0) {
                for (int f = std::max(T - 1, 0); f <= kUltimo; ++f) {
                    const int p = celda(S - 1, f);
                    if (p == -1)
                        continue;
                    if (f > E)
                        break;
                    if (P == kCualquiera || p == P) {
                        g = f;  // the highest such fret
                        siguienteEncontrada = true;
                    }
                }
            }

            // The keep test reads this step's own counts and window.
            const bool cumple = S == 0 && (k >= notasPorCuerda || parada >= E || topeArriba) && c >= n;
            enum { Colocar, Mover, Nada } accion;
            if (S == 0 && k >= notasPorCuerda)
                accion = Nada;
            else if (encontrada && siguienteEncontrada) {
                if (k == 0)
                    accion = Colocar;
                else if (k >= notasPorCuerda)
                    accion = Nada;
                else if ((PP && g == 0) || (fa - U > std::abs(g - T) && B + fa - T > 4) ||
                         (modo == ModoPatron::CAGED && fa - U >= 2) || g >= T)
                    accion = Mover;
                else
                    accion = Colocar;
            } else if (encontrada)
                accion = Colocar;
            else
                accion = Nada;
            // A cell already holding a note cannot take another: with a one-note scale the next
            // wanted note is the same one, on the same cell, for ever.
            if (accion == Colocar && G.nota(S, fa) != -1)
                accion = Nada;

            switch (accion) {
                case Colocar:
                    G.fijar(S, fa, P);
                    conservar = conservar || cumple;
                    U = fa;
                    N = P;
                    ++k;
                    ++c;
                    continue;
                case Mover:
                    G.fijar(S - 1, g, P);
                    U = g;
                    --S;
                    N = P;
                    k = 1;
                    ++c;
                    continue;
                case Nada:
                    if (S > 0) {
                        // The same note is still wanted, afresh on the next string.
                        U = T;
                        --S;
                        k = 0;
                        continue;
                    }
                    conservar = conservar || cumple;
                    return true;
            }
        }
        return false;
    }

    void recorrer(int T, bool PP, std::vector<PatronCuerdasTrastes>& posiciones) const {
        PatronCuerdasTrastes G = PatronCuerdasTrastes::vacio();
        bool conservar = false;
        const bool termino =
            modo == ModoPatron::TresNotasPorCuerda ? tresNotas(T, conservar, G) : caja(T, PP, conservar, G);
        if (!termino || !conservar)
            return;
        if (modo == ModoPatron::CAGED && !patronEsCAGED(G, tonica))
            return;
        posiciones.push_back(G);
    }
};

}  // namespace

PosicionesEscala generarPosicionesEscalas(const Mastil& mastil, const NotasEscala& escala, int tonica,
                                          ModoPatron modo) {
    PosicionesEscala r;
    const int cuerdas = std::clamp(mastil.numeroCuerdas, 0, Mastil::kMaximoCuerdas);
    for (int s = 0; s < cuerdas; ++s)
        for (int f = 0; f <= kUltimo; ++f) {
            const int nota = mastil.notaEn(s, f);
            if (escala.contiene(nota))
                r.completo.fijar(s, f, nota);
        }
    const int n = escala.numeroNotas();
    if (cuerdas == 0 || n == 0)
        return r;

    const Recorrido recorrido{r.completo, escala, mastil,      tonica,
                              modo,       n,      cuerdas - 1, n <= 5 ? 2 : n <= 7 ? 3 : 4};
    bool primera = true;
    for (int T = std::max(mastil.capo, 0); T < kTrastes; ++T) {
        if (r.completo.nota(cuerdas - 1, T) == -1)
            continue;
        if (primera) {
            recorrido.recorrer(T, true, r.posiciones);
            primera = false;
        }
        recorrido.recorrer(T, false, r.posiciones);
    }

    auto& p = r.posiciones;
    for (std::size_t i = 1; i < p.size();) {
        if (sonIgualesPosicionEscala(p[i], p[i - 1], cuerdas, mastil.capo))
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return r;
}

bool patronEsCAGED(const PatronCuerdasTrastes& posicion, int tonica) {
    std::set<int> cuerdas;
    for (int s = 0; s < 6; ++s)
        for (int f = 0; f < kTrastes; ++f)
            if (posicion.nota(s, f) != -1 && posicion.nota(s, f) == tonica) {
                cuerdas.insert(s);
                break;
            }
    static const std::array<std::set<int>, 5> formas{
        std::set<int>{1, 4},     // C
        std::set<int>{2, 4},     // A
        std::set<int>{0, 2, 5},  // G
        std::set<int>{0, 3, 5},  // E
        std::set<int>{1, 3},     // D
    };
    return std::find(formas.begin(), formas.end(), cuerdas) != formas.end();
}

bool sonIgualesPosicionEscala(const PatronCuerdasTrastes& a, const PatronCuerdasTrastes& b, int numeroCuerdas,
                              int capo) {
    for (int s = 0; s < std::min(numeroCuerdas, PatronCuerdasTrastes::kCuerdas); ++s)
        for (int f = std::max(capo, 0); f <= kUltimo; ++f)
            if ((a.nota(s, f) != -1) != (b.nota(s, f) != -1))
                return false;
    return true;
}

int notaMasGrave(const PatronCuerdasTrastes& posicion) {
    for (int s = PatronCuerdasTrastes::kCuerdas - 1; s >= 0; --s)
        for (int f = 0; f < kTrastes; ++f)
            if (posicion.nota(s, f) != -1)
                return posicion.nota(s, f);
    return -1;
}

int itemTonicaPreseleccionada(const std::vector<PatronCuerdasTrastes>& posiciones, int tonica) {
    for (std::size_t i = 0; i < posiciones.size(); ++i)
        if (notaMasGrave(posiciones[i]) == tonica)
            return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace escalas
