/*
 * Holds the chord logic that does not depend on where a chord type comes from. The static helpers
 * turn interval slots and a root into membership, order and required notes, writing into lists the
 * caller owns. The queries read such lists back through the virtual getters, so they answer for
 * whatever placement the implementing object currently holds.
 */
#include "modelo/InterfazTipoAcorde.h"

#include <algorithm>

#include "modelo/Notas.h"
#include "modelo/Rango.h"

namespace modelo {

void InterfazTipoAcorde::obtenerNotasAcorde(const Notas& tonica,
                                            const std::vector<std::shared_ptr<Notas>>& notas,
                                            int sostenidoOBemol) {
    obtenerNotasAcorde(tonica.identificador(), NotaNatural::listaDeNotas(notas), sostenidoOBemol);
}

void InterfazTipoAcorde::obtenerNotasNecesariasAcorde(const Notas& tonica) {
    obtenerNotasNecesariasAcorde(tonica.identificador());
}

int InterfazTipoAcorde::notaExisteEnAcorde(int nota) const {
    return enRango(nota, 12) ? getArrayNotasAcorde()[nota] : 0;
}

// For a non-member the entry may be left from an earlier placement, so check notaExisteEnAcorde
// first.
int InterfazTipoAcorde::obtenerPosicionOrdenNotaEnAcorde(int nota) const {
    return enRango(nota, 12) ? getArrayOrdenNotasAcorde()[nota] : 0;
}

int InterfazTipoAcorde::obtenerSiguienteNotaEnOrdenALaRecibida(int nota) const {
    // The count comes from the implementing class, and clamping it keeps the walk inside the
    // twelve order entries.
    const int numero = std::clamp(numeroNotas(), 0, 12);
    if (numero == 0)
        return -1;
    const Enteros12& orden = getArrayNotasEnOrdenAcorde();
    for (int k = 0; k < numero; ++k)
        if (orden[k] == nota)
            return orden[k + 1 < numero ? k + 1 : 0];
    return orden[0];
}

void InterfazTipoAcorde::colocarEnTonica(const Enteros12& intervalos, int tonica, Enteros12& notasAcorde,
                                         Enteros12& ordenNotas, Enteros12& notasEnOrden, int& numeroNotas,
                                         int& numeroNotasEnUnaOctavaMasAlta) {
    numeroNotas = 0;
    numeroNotasEnUnaOctavaMasAlta = 0;
    if (!enRango(tonica, 12)) {
        notasAcorde.fill(0);
        return;
    }
    for (int p = 0; p < 12; ++p) {
        const int v = intervalos[NotaNatural::intervalo(p, tonica)];
        notasAcorde[p] = v == 1 || v == 2 ? v : 0;
        if (notasAcorde[p] != 0) {
            ++numeroNotas;
            if (notasAcorde[p] == 2)
                ++numeroNotasEnUnaOctavaMasAlta;
        }
    }
    // Upper-octave members follow every member of the first octave, each run ascending from the root.
    int inferior = 1;
    // Upper-octave numbering starts just past the first-octave members. With slots 0, 4, 7 and 10
    // set to 1 and slot 2 set to 2 on root 0, there are five notes, so superior starts at 5 and
    // the order is 0, 4, 7, 10, 2.
    int superior = numeroNotas - numeroNotasEnUnaOctavaMasAlta + 1;
    for (int k = 0; k < 12; ++k) {
        const int p = (tonica + k) % 12;
        if (notasAcorde[p] == 0)
            continue;
        const int posicion = notasAcorde[p] == 1 ? inferior++ : superior++;
        ordenNotas[p] = posicion;
        notasEnOrden[posicion - 1] = p;
    }
}

int InterfazTipoAcorde::marcarNotasNecesarias(const Enteros12& intervalos, const Enteros12& opcionales,
                                              int tonica, Enteros12& necesarias) {
    int numero = 0;
    for (int p = 0; p < 12; ++p) {
        const int s = NotaNatural::intervalo(p, tonica);
        // A root outside 0..11 still overwrites the whole list, with zeros, so no marks survive
        // from an earlier root.
        necesarias[p] = enRango(tonica, 12) && intervalos[s] != 0 && opcionales[s] == 0 ? 1 : 0;
        numero += necesarias[p];
    }
    return numero;
}

int InterfazTipoAcorde::obtenerIntervaloDeNota(int nota, int tonica) {
    return nota == -1 ? -1 : NotaNatural::intervalo(nota, tonica);
}

int InterfazTipoAcorde::obtenerNotaDeIntervalo(int intervalo, int tonica) {
    // Each remainder is at least -11, so adding 24 keeps the sum positive: interval -3 on root 2
    // gives 23 % 12 = 11.
    return intervalo == -1 ? -1 : (intervalo % 12 + tonica % 12 + 24) % 12;
}

}  // namespace modelo
