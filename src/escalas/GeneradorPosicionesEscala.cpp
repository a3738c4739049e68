/*
 * Builds positions for a scale by walking the strings from the highest index down to 0, starting
 * from each fret where that first string has a scale note. A walk keeps its cursor in a
 * RecorridoMastil, which names the note wanted next, and writes accepted notes into a fresh
 * pattern. One kind of walk places three notes per string, the other works inside a fret window. A
 * pattern is stored only if its walk finished and marked it for keeping. The remaining functions
 * classify and compare finished patterns.
 */
#include "escalas/GeneradorPosicionesEscala.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "escalas/RecorridoMastil.h"

namespace escalas {

namespace {

constexpr int kTrastes = PatronCuerdasTrastes::kTrastes;
constexpr int kUltimo = Mastil::kUltimoTraste;

// Context shared by the walks over one scale and neck. It holds references, so the neck pattern,
// scale and Mastil must outlive it.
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
        RecorridoMastil r;
        r.cuerda = cuerdaGrave;
        int Tc = T;
        for (int paso = 0; paso < RecorridoMastil::kPasosMaximos; ++paso) {
            const int W = r.buscada(escala);
            const int U = r.ultimoTraste;
            const int f0 = r.enCuerda > 0 ? U : (r.cuerda == cuerdaGrave ? Tc : std::max(Tc - 1, 0));
            int f = -1;
            for (int t = f0; t <= kUltimo; ++t) {
                const int p = celda(r.cuerda, t);
                if (p == -1 || (W != RecorridoMastil::kCualquiera && p != W))
                    continue;
                // With U 10, frets 3 to 15 are in reach. A U below 1 sets no limit.
                if (U >= 1 && (t < U - 7 || t > U + 5))
                    continue;
                f = t;
                break;
            }
            if (f >= 0) {
                if (r.enCuerda < 3) {
                    r.colocar(G, f, celda(r.cuerda, f));
                    continue;
                }
                if (r.cuerda == 0) {
                    conservar = true;
                    return true;
                }
                // The fourth note starts the next string: it is not written here, and the reach
                // there is measured from it.
                Tc = mastil.capo;
                r.siguienteCuerda(f);
                continue;
            }
            // The walk has got as far as string 0, so running out of notes here still completes
            // the position, even with fewer than three on the string.
            if (r.cuerda == 0) {
                conservar = true;
                return true;
            }
            if (r.enCuerda == 3) {
                Tc = mastil.capo;
                // No fourth note was found to measure from; 25 puts the next string's reach at
                // fret 18 and up.
                r.siguienteCuerda(25);
                continue;
            }
            return true;  // a lower string short of three notes: no position
        }
        return false;
    }

    // Box rules (CAGED and adaptive): notes inside a window a hand spans, moving to the next string
    // early when the note lies better there.
    bool caja(int T, bool PP, bool& conservar, PatronCuerdasTrastes& G) const {
        RecorridoMastil r;
        r.cuerda = cuerdaGrave;
        // The limit handed to finVentana is six frets above the start, 11 for T 5, and fixed at 25
        // from fret 19 on.
        const int L = T < 19 ? T + 6 : 25;
        for (int paso = 0; paso < RecorridoMastil::kPasosMaximos; ++paso) {
            const int S = r.cuerda, k = r.enCuerda, U = r.ultimoTraste;
            const int f0 = k > 0 ? U : (S == cuerdaGrave ? T : std::max(T - 1, 0));
            const int E = r.finVentana(T, L);
            // B is 1 when this string already holds a note one fret below the start, which widens
            // the span tested below.
            const int B = (k > 0 && T > 0 && G.nota(S, T - 1) != -1) ? 1 : 0;
            const NotaEnVentana a =
                buscarEnVentana(completo, S, f0, E, T, S == 0 && k > 0, r.buscada(escala));
            const int fa = a.traste, P = a.nota;
            // The next string's search starts a fret below the start fret (an arpeggio's at it).
            const int g = a.encontrada && S > 0 ? trasteMasAltoConNota(completo, S - 1, T - 1, E, P) : -1;

            // The keep test reads this step's own counts and window.
            const bool cumple =
                S == 0 && (k >= notasPorCuerda || a.parada >= E || a.tope) && r.colocadas >= n;
            enum { Colocar, Mover, Nada } accion;
            // String 0 has no next string to pass a note to, so reaching the quota ends the walk.
            // On other strings, a note the next string cannot take may be placed even past
            // notasPorCuerda.
            if (S == 0 && k >= notasPorCuerda)
                accion = Nada;
            else if (a.encontrada && g != -1) {
                // The first note on a string stays there; later ones may move. With T 5, U 7, fa 9
                // and g 4, the gap 2 exceeds 1, and a note at fret 4 (B 1) makes the span 5, over
                // 4, so the note moves. With B 0 the span is 4 and the note stays, except in CAGED
                // mode, where a gap of 2 is enough.
                if (k == 0)
                    accion = Colocar;
                else if (k >= notasPorCuerda)
                    accion = Nada;
                else if ((PP && g == 0) || (fa - U > std::abs(g - T) && B + fa - T > 4) ||
                         (modo == ModoPatron::CAGED && fa - U >= 2) || g >= T)
                    accion = Mover;
                else
                    accion = Colocar;
            } else if (a.encontrada)
                accion = Colocar;
            else
                accion = Nada;
            // A cell already holding a note cannot take another: with a one-note scale the next
            // wanted note is the same one, on the same cell, for ever.
            if (accion == Colocar && G.nota(S, fa) != -1)
                accion = Nada;

            switch (accion) {
                case Colocar:
                    r.colocar(G, fa, P);
                    conservar = conservar || cumple;
                    continue;
                case Mover:
                    r.mover(G, g, P);
                    continue;
                case Nada:
                    if (S > 0) {
                        // The same note is still wanted, afresh on the next string.
                        r.siguienteCuerda(T);
                        continue;
                    }
                    conservar = conservar || cumple;
                    return true;
            }
        }
        // The step cap ran out; recorrer then discards the pattern even if conservar is set.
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
    r.completo = notasEnMastil(mastil, escala);
    const int cuerdas = std::clamp(mastil.numeroCuerdas, 0, Mastil::kMaximoCuerdas);
    const int n = escala.numeroNotas();
    if (cuerdas == 0 || n == 0)
        return r;

    // The last value is the quota per string, read by the box walk alone: 5 notes give 2, 7 give 3
    // and 8 give 4.
    const Recorrido recorrido{r.completo, escala, mastil,      tonica,
                              modo,       n,      cuerdas - 1, n <= 5 ? 2 : n <= 7 ? 3 : 4};
    bool primera = true;
    for (int T = std::max(mastil.capo, 0); T < kTrastes; ++T) {
        if (r.completo.nota(cuerdas - 1, T) == -1)
            continue;
        // PP lets the box walk move a note to fret 0 of the next string. Three-note walks ignore
        // it, so there this extra pass repeats the same pattern.
        if (primera) {
            recorrido.recorrer(T, true, r.posiciones);
            primera = false;
        }
        recorrido.recorrer(T, false, r.posiciones);
    }
    quitarVecinasIguales(r.posiciones, cuerdas, mastil.capo);
    return r;
}

bool patronEsCAGED(const PatronCuerdasTrastes& posicion, int tonica) {
    std::set<int> cuerdas;
    // One tonic per string is enough, and the set of strings must match a shape exactly: tonics on
    // 1 and 4 give C, while 1, 3 and 4 match nothing.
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
    // Compares which cells are filled, not the notes in them; frets below the capo are ignored.
    for (int s = 0; s < std::min(numeroCuerdas, PatronCuerdasTrastes::kCuerdas); ++s)
        for (int f = std::max(capo, 0); f <= kUltimo; ++f)
            if ((a.nota(s, f) != -1) != (b.nota(s, f) != -1))
                return false;
    return true;
}

int notaMasGrave(const PatronCuerdasTrastes& posicion) {
    // Takes the lowest-fret note on the highest-indexed string that holds one, without comparing
    // pitches between strings; an empty pattern gives -1.
    for (int s = PatronCuerdasTrastes::kCuerdas - 1; s >= 0; --s)
        for (int f = 0; f < kTrastes; ++f)
            if (posicion.nota(s, f) != -1)
                return posicion.nota(s, f);
    return -1;
}

int itemTonicaPreseleccionada(const std::vector<PatronCuerdasTrastes>& posiciones, int tonica) {
    // The result counts from 1, leaving 0 for no match; among several matches the first wins.
    for (std::size_t i = 0; i < posiciones.size(); ++i)
        if (notaMasGrave(posiciones[i]) == tonica)
            return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace escalas
