#include "InterfazTipoAcorde.h"

#include <algorithm>

#include "Notas.h"

namespace modelo {

namespace {
bool enRango(int nota) {
    return nota >= 0 && nota < 12;
}
}  // namespace

void InterfazTipoAcorde::obtenerNotasAcorde(const Notas& tonica,
                                            const std::vector<std::shared_ptr<Notas>>& notas,
                                            int sostenidoOBemol) {
    obtenerNotasAcorde(tonica.identificador(), NotaNatural::listaDeNotas(notas), sostenidoOBemol);
}

void InterfazTipoAcorde::obtenerNotasNecesariasAcorde(const Notas& tonica) {
    obtenerNotasNecesariasAcorde(tonica.identificador());
}

int InterfazTipoAcorde::notaExisteEnAcorde(int nota) const {
    return enRango(nota) ? getArrayNotasAcorde()[nota] : 0;
}

int InterfazTipoAcorde::obtenerPosicionOrdenNotaEnAcorde(int nota) const {
    return enRango(nota) ? getArrayOrdenNotasAcorde()[nota] : 0;
}

int InterfazTipoAcorde::obtenerSiguienteNotaEnOrdenALaRecibida(int nota) const {
    const int numero = std::clamp(numeroNotas(), 0, 12);
    if (numero == 0)
        return -1;
    const Enteros12& orden = getArrayNotasEnOrdenAcorde();
    for (int k = 0; k < numero; ++k)
        if (orden[k] == nota)
            return orden[k + 1 < numero ? k + 1 : 0];
    return orden[0];
}

int InterfazTipoAcorde::obtenerIntervaloDeNota(int nota, int tonica) {
    return nota == -1 ? -1 : NotaNatural::intervalo(nota, tonica);
}

int InterfazTipoAcorde::obtenerNotaDeIntervalo(int intervalo, int tonica) {
    return intervalo == -1 ? -1 : NotaNatural::intervalo(intervalo, -tonica);
}

}  // namespace modelo
