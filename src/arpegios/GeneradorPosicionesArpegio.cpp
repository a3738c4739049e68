#include "arpegios/GeneradorPosicionesArpegio.h"

#include <algorithm>
#include <cstdlib>

#include "escalas/GeneradorPosicionesEscala.h"

namespace arpegios {

namespace {

constexpr int kTrastes = PatronCuerdasTrastes::kTrastes;
constexpr int kUltimo = Mastil::kUltimoTraste;
constexpr int kCualquiera = -1;
// A walk places at most three notes per string and leaves each string once; this cap only guards
// against a fault ever turning it into an endless loop.
constexpr int kPasosMaximos = PatronCuerdasTrastes::kCuerdas * kTrastes * 2;

enum class Accion { Colocar, Mover, Nada };

class Generador {
  public:
    Generador(const Mastil& mastil, const NotasArpegio& acorde, PosicionesArpegio& r)
        : mastil_(mastil),
          acorde_(acorde),
          r_(r),
          n_(acorde.numeroNotas()),
          cuerdaGrave_(std::clamp(mastil.numeroCuerdas, 0, PatronCuerdasTrastes::kCuerdas) - 1),
          notasPorCuerda_(n_ > 4 ? 3 : 2) {}

    void recorrer(int T) {
        if (cuerdaGrave_ < 0 || n_ == 0)
            return;
        PatronCuerdasTrastes G = PatronCuerdasTrastes::vacio();
        int U = 0, S = cuerdaGrave_, N = -1, k = 0, c = 0;
        std::vector<int> pendientes;  // the top-string steps' counts, in the order the walk made them
        for (int paso = 0; paso < kPasosMaximos; ++paso) {
            int W = N == -1 ? kCualquiera : acorde_.siguiente(N);
            const int E = std::min(std::max(U, T) + 4, 25);
            const int f0 = k == 0 ? T : U;
            bool encontrada = false, tope = false;
            int fa = -1;
            int parada = f0 > kUltimo ? 0 : kUltimo;
            for (int f = std::max(f0, 0); f <= kUltimo; ++f) {
                const int p = completo(S, f);
                if (p == -1)
                    continue;
                if (f > E) {
                    parada = f;
                    break;
                }
                if (S == 0 && k > 0 && f > T + 4) {
                    parada = f;
                    tope = true;
                    break;
                }
                if (W == kCualquiera || p == W) {
                    encontrada = true;
                    fa = f;
                    parada = f;
                    W = p;
                    break;
                }
            }
            // The highest fret of the window where the next string holds the same tone.
            int g = -1;
            if (encontrada && S > 0)
                for (int f = T; f <= std::min(E, kUltimo); ++f)
                    if (completo(S - 1, f) == W)
                        g = f;
            Accion accion = Accion::Nada;
            if (encontrada && g != -1) {
                if (k == 0)
                    accion = fa < g ? Accion::Colocar : Accion::Mover;
                else if (k == 1)
                    accion = n_ >= 4 && std::abs(U - fa) <= std::abs(U - g) ? Accion::Colocar : Accion::Mover;
                else
                    accion = Accion::Mover;
            } else if (encontrada) {
                accion = k < notasPorCuerda_ ? Accion::Colocar : Accion::Nada;
            }
            if (S == 0 && accion != Accion::Mover && (k >= notasPorCuerda_ || parada >= E || tope))
                pendientes.push_back(c);
            if (accion == Accion::Colocar) {
                G.fijar(S, fa, W);
                U = fa;
                N = W;
                ++k;
                ++c;
                continue;
            }
            if (accion == Accion::Mover) {
                G.fijar(S - 1, g, W);
                U = g;
                --S;
                N = W;
                k = 1;
                ++c;
                continue;
            }
            if (S == 0)
                break;
            // The next string starts afresh from the start fret, still after the same tone.
            U = T;
            --S;
            k = 0;
        }
        // Deepest step first, as each step closes after the ones it led to.
        for (auto it = pendientes.rbegin(); it != pendientes.rend(); ++it)
            conservar(G, *it, T);
    }

  private:
    int completo(int s, int f) const { return r_.completo.nota(s, f); }

    void conservar(const PatronCuerdasTrastes& G, int c, int T) {
        if (c < n_ || !usaTrasteInicio(G, T, mastil_))
            return;
        auto& lista = r_.posiciones;
        if (lista.empty()) {
            lista.push_back(G);
            return;
        }
        const int d = diferenciaEnNumeroNotas(G, lista.back(), mastil_);
        if (d >= 2)
            lista.push_back(G);
        else if (d == 1 && esMasFacilDeTocar(G, lista.back(), mastil_) == 1.0)
            lista.back() = G;
    }

    const Mastil& mastil_;
    const NotasArpegio& acorde_;
    PosicionesArpegio& r_;
    int n_;
    int cuerdaGrave_;
    int notasPorCuerda_;
};

int cuerdas(const Mastil& m) {
    return std::clamp(m.numeroCuerdas, 0, PatronCuerdasTrastes::kCuerdas);
}
int desde(const Mastil& m) {
    return std::clamp(m.capo, 0, kUltimo + 1);
}

}  // namespace

PosicionesArpegio generarPosicionesArpegios(const Mastil& mastil, const NotasArpegio& acorde) {
    PosicionesArpegio r;
    for (int s = 0; s < cuerdas(mastil); ++s)
        for (int f = 0; f <= kUltimo; ++f) {
            const int nota = mastil.notaEn(s, f);
            if (acorde.contiene(nota))
                r.completo.fijar(s, f, nota);
        }
    Generador generador(mastil, acorde, r);
    for (int T = desde(mastil); T <= 25; ++T)
        generador.recorrer(T);
    auto& p = r.posiciones;
    for (std::size_t i = 1; i < p.size();) {
        if (escalas::sonIgualesPosicionEscala(p[i], p[i - 1], mastil.numeroCuerdas, mastil.capo))
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return r;
}

int diferenciaEnNumeroNotas(const PatronCuerdasTrastes& a, const PatronCuerdasTrastes& b,
                            const Mastil& mastil) {
    int d = 0;
    for (int s = 0; s < cuerdas(mastil); ++s)
        for (int f = desde(mastil); f <= kUltimo; ++f)
            if (a.nota(s, f) != -1 && b.nota(s, f) == -1)
                ++d;
    return d;
}

double esMasFacilDeTocar(const PatronCuerdasTrastes& a, const PatronCuerdasTrastes& b, const Mastil& mastil) {
    int compartido = -1, extra = -1;
    for (int s = 0; s < cuerdas(mastil); ++s)
        for (int f = desde(mastil); f <= kUltimo; ++f) {
            const bool enA = a.nota(s, f) != -1, enB = b.nota(s, f) != -1;
            if (extra == -1) {
                if (enA && enB) {
                    compartido = f;
                } else if (enA) {
                    extra = f;
                    if (compartido == -1)
                        return 0.0;
                }
            } else if (enB) {
                return std::abs(extra - compartido) < std::abs(f - compartido) ? 1.0 : 0.0;
            }
        }
    return 0.0;
}

bool usaTrasteInicio(const PatronCuerdasTrastes& posicion, int traste, const Mastil& mastil) {
    for (int s = 0; s < cuerdas(mastil); ++s)
        if (posicion.nota(s, traste) != -1)
            return true;
    return false;
}

int notaMasGrave(const PatronCuerdasTrastes& posicion, const Mastil& mastil) {
    for (int s = cuerdas(mastil) - 1; s >= 0; --s)
        for (int f = 0; f < kTrastes; ++f)
            if (posicion.nota(s, f) != -1)
                return mastil.notaEn(s, f);
    return -1;
}

int itemTonicaPreseleccionada(const std::vector<PatronCuerdasTrastes>& posiciones, int tonica,
                              const Mastil& mastil) {
    for (std::size_t i = 0; i < posiciones.size(); ++i)
        if (notaMasGrave(posiciones[i], mastil) == tonica)
            return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace arpegios
