/*
 * Finds the positions of an arpeggio by walking the neck once from each start fret.
 * generarPosicionesArpegios first maps the chord tones, then one Generador walks that map and
 * judges each grid against the last one kept, so the result depends on taking the start frets in
 * ascending order. The comparison functions decide whether a grid is added, replaces the last or
 * is dropped. String 0 is the highest, so climbing means counting down.
 */
#include "arpegios/GeneradorPosicionesArpegio.h"

#include <algorithm>
#include <cstdlib>

#include "escalas/RecorridoMastil.h"

namespace arpegios {

namespace {

using escalas::NotaEnVentana;
using escalas::RecorridoMastil;

constexpr int kTrastes = PatronCuerdasTrastes::kTrastes;
constexpr int kUltimo = Mastil::kUltimoTraste;

enum class Accion { Colocar, Mover, Nada };

// The scale engine's walk over the neck with the arpeggio's own rules: a window that never stops
// short of fret 25, the next string's tone looked for from the start fret, and positions kept only
// as the top string's steps close.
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
        RecorridoMastil r;
        r.cuerda = cuerdaGrave_;
        std::vector<int> pendientes;  // the top-string steps' counts, in the order the walk made them
        for (int paso = 0; paso < RecorridoMastil::kPasosMaximos; ++paso) {
            const int S = r.cuerda, k = r.enCuerda, U = r.ultimoTraste;
            const int E = r.finVentana(T, 25);
            const NotaEnVentana a = escalas::buscarEnVentana(r_.completo, S, k == 0 ? T : U, E, T,
                                                             S == 0 && k > 0, r.buscada(acorde_));
            const int fa = a.traste, W = a.nota;
            // The highest fret of the window where the next string holds the same tone.
            const int g =
                a.encontrada && S > 0 ? escalas::trasteMasAltoConNota(r_.completo, S - 1, T, E, W) : -1;
            Accion accion = Accion::Nada;
            if (a.encontrada && g != -1) {
                // A tone also found on the next string can be played in two places. The first note
                // on a string stays if its fret is below g, say 5 against 7. The second stays only
                // in chords of four tones or more and when no farther from the last fret: from 5,
                // fret 7 wins its tie with 3, but 8 loses to 3. A third note moves up.
                if (k == 0)
                    accion = fa < g ? Accion::Colocar : Accion::Mover;
                else if (k == 1)
                    accion = n_ >= 4 && std::abs(U - fa) <= std::abs(U - g) ? Accion::Colocar : Accion::Mover;
                else
                    accion = Accion::Mover;
            } else if (a.encontrada) {
                accion = k < notasPorCuerda_ ? Accion::Colocar : Accion::Nada;
            }
            // The count is taken before this step's own note is placed, while the grid is judged
            // after the walk ends, so each count is paired with the final grid.
            if (S == 0 && accion != Accion::Mover && (k >= notasPorCuerda_ || a.parada >= E || a.tope))
                pendientes.push_back(r.colocadas);
            if (accion == Accion::Colocar) {
                r.colocar(G, fa, W);
                continue;
            }
            if (accion == Accion::Mover) {
                r.mover(G, g, W);
                continue;
            }
            if (S == 0)
                break;
            // The next string starts afresh from the start fret, still after the same tone.
            r.siguienteCuerda(T);
        }
        // Deepest step first, as each step closes after the ones it led to.
        for (auto it = pendientes.rbegin(); it != pendientes.rend(); ++it)
            conservar(G, *it, T);
    }

  private:
    // Drops a count below the number of chord tones and a grid with no note at the start fret.
    // Only cells that G adds are counted, so a grid contained in the last one, or kept by an
    // earlier call, gives 0 and changes nothing.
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
    // Declared before notasPorCuerda_, whose initialiser reads it.
    int n_;
    int cuerdaGrave_;
    int notasPorCuerda_;
};

int cuerdas(const Mastil& m) {
    return std::clamp(m.numeroCuerdas, 0, PatronCuerdasTrastes::kCuerdas);
}
// A capo past the last fret gives kUltimo + 1, which leaves the loops up to kUltimo empty.
int desde(const Mastil& m) {
    return std::clamp(m.capo, 0, kUltimo + 1);
}

}  // namespace

PosicionesArpegio generarPosicionesArpegios(const Mastil& mastil, const NotasArpegio& acorde) {
    PosicionesArpegio r;
    r.completo = escalas::notasEnMastil(mastil, acorde);
    // The generator holds a reference to r and reads completo from it, so the map must be filled
    // before the first walk.
    Generador generador(mastil, acorde, r);
    for (int T = desde(mastil); T <= 25; ++T)
        generador.recorrer(T);
    escalas::quitarVecinasIguales(r.posiciones, mastil.numeroCuerdas, mastil.capo);
    return r;
}

// The count is one-way: if `a` has all of `b`'s cells plus one, the result is 1, and swapping them
// gives 0.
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
                // Shared fret 5, extra fret 7 and next fret 9 in `b` compare 2 with 4 and give
                // 1.0; a next fret of 3 ties at 2 and gives 0.0.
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

// A cell only tells that a note is there; the pitch returned comes from the neck.
int notaMasGrave(const PatronCuerdasTrastes& posicion, const Mastil& mastil) {
    for (int s = cuerdas(mastil) - 1; s >= 0; --s)
        for (int f = 0; f < kTrastes; ++f)
            if (posicion.nota(s, f) != -1)
                return mastil.notaEn(s, f);
    return -1;
}

int itemTonicaPreseleccionada(const std::vector<PatronCuerdasTrastes>& posiciones, int tonica,
                              const Mastil& mastil) {
    // Lowest notes 4, 9, 9 with root 9 give item 2: the first match wins.
    for (std::size_t i = 0; i < posiciones.size(); ++i)
        if (notaMasGrave(posiciones[i], mastil) == tonica)
            return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace arpegios
