/*
 * Holds the moves and searches that a greedy walk over the neck is made of. notasEnMastil first
 * lays out the whole grid; buscarEnVentana then reads it string by string, and the walk's state
 * records each choice in a second grid. quitarVecinasIguales thins the finished list.
 */
#include "escalas/RecorridoMastil.h"

#include <algorithm>

#include "escalas/GeneradorPosicionesEscala.h"

namespace escalas {

int RecorridoMastil::finVentana(int T, int limite) const {
    // With T = 5, the last note at 7 and a limit of 24, the window ends at 11.
    return std::min(std::max(ultimoTraste, T) + 4, limite);
}

void RecorridoMastil::colocar(PatronCuerdasTrastes& G, int traste, int nota) {
    G.fijar(cuerda, traste, nota);
    ultimoTraste = traste;
    ultimaNota = nota;
    ++enCuerda;
    ++colocadas;
}

void RecorridoMastil::mover(PatronCuerdasTrastes& G, int traste, int nota) {
    // Written before cuerda drops, hence the minus one.
    G.fijar(cuerda - 1, traste, nota);
    ultimoTraste = traste;
    --cuerda;
    ultimaNota = nota;
    enCuerda = 1;
    ++colocadas;
}

void RecorridoMastil::siguienteCuerda(int desde) {
    // ultimaNota stays, so the next string goes on with the note after it.
    ultimoTraste = desde;
    --cuerda;
    enCuerda = 0;
}

NotaEnVentana buscarEnVentana(const PatronCuerdasTrastes& completo, int cuerda, int desde, int finVentana,
                              int T, bool topeArriba, int buscada) {
    constexpr int kUltimo = Mastil::kUltimoTraste;
    NotaEnVentana r;
    r.nota = buscada;
    r.parada = desde > kUltimo ? 0 : kUltimo;
    for (int f = std::max(desde, 0); f <= kUltimo; ++f) {
        const int p = completo.nota(cuerda, f);
        if (p == -1)
            continue;
        if (f > finVentana) {
            r.parada = f;
            break;
        }
        // Tested after the window, so tope marks a note that the window alone would have allowed.
        if (topeArriba && f > T + 4) {
            r.parada = f;
            r.tope = true;
            break;
        }
        if (buscada == RecorridoMastil::kCualquiera || p == buscada) {
            r.encontrada = true;
            r.traste = f;
            r.nota = p;
            r.parada = f;
            break;
        }
    }
    return r;
}

int trasteMasAltoConNota(const PatronCuerdasTrastes& completo, int cuerda, int desde, int hasta, int nota) {
    int g = -1;
    // Empty cells read -1, so a search for -1 would match them.
    if (nota < 0)
        return g;
    for (int f = std::max(desde, 0); f <= std::min(hasta, Mastil::kUltimoTraste); ++f)
        if (completo.nota(cuerda, f) == nota)
            g = f;
    return g;
}

PatronCuerdasTrastes notasEnMastil(const Mastil& mastil, const NotasEscala& notas) {
    PatronCuerdasTrastes completo = PatronCuerdasTrastes::vacio();
    const int cuerdas = std::clamp(mastil.numeroCuerdas, 0, Mastil::kMaximoCuerdas);
    for (int s = 0; s < cuerdas; ++s)
        for (int f = 0; f <= Mastil::kUltimoTraste; ++f) {
            const int nota = mastil.notaEn(s, f);
            if (notas.contiene(nota))
                completo.fijar(s, f, nota);
        }
    return completo;
}

void quitarVecinasIguales(std::vector<PatronCuerdasTrastes>& posiciones, int numeroCuerdas, int capo) {
    auto& p = posiciones;
    for (std::size_t i = 1; i < p.size();) {
        // i stays put after an erase, so a run A A A shrinks to one A.
        if (sonIgualesPosicionEscala(p[i], p[i - 1], numeroCuerdas, capo))
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

}  // namespace escalas
