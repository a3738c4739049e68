// Stored recommended voicings: each row is a shape of intervals per string, moved onto the
// selected root above the capo and judged like a generated voicing.
#include <algorithm>
#include <climits>

#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "modelo/Rango.h"
#include "motorAcordes/MotorAcordes.h"
#include "plataforma/almacen/FalloFatal.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

void MotorAcordes::obtenerPosicionesAcordesRecomendadas() {
    actualizarInstrumento();
    contadorPosicionesAcordes = 0;
    botonSugerenciasEsVisible = false;
    posicionesRecomendadasEncontradas = false;
    reiniciarControlDuplicados();
    std::int32_t trastes[7] = {-1, -1, -1, -1, -1, -1, -1};

    const int n = instrumento_.cuerdas;
    const int c = instrumento_.capo;
    if (!tipoAcordeSeleccionado || !fuentePosicionesRecomendadas || !guitarra || n < 1)
        return;
    const auto& afinacion = guitarra->afinacion();
    if (!afinacion)
        return;
    const std::string& idAcorde = tipoAcordeSeleccionado->id_acorde();
    if (idAcorde.empty())
        return;
    const std::string& clave2 = afinacion->categoria().value_or(-1) == 1
                                    ? afinacion->id_afinacion()
                                    : afinacion->id_afinacion_compatible();
    if (!fuentePosicionesRecomendadas->obtenerPosiciones(idAcorde, afinacion->id_afinacion(), clave2,
                                                         filas_)) {
        almacen::FalloFatal::terminar("the recommended chord positions could not be fetched");
        return;
    }
    // Above fret 24 no note can be found at all.
    if (filas_.empty() || !modelo::enRango(c, kTrastes))
        return;

    const int tonica = tonicaSeleccionadaInt;
    for (const FilaPosicionRecomendada& fila : filas_) {
        if (ejecucionDetenida)
            break;
        int inicio = -1;
        if (!convertirFilaRecomendada(fila, trastes, inicio))
            continue;
        const std::int64_t hash = hashPosicionAcorde(trastes, inicio);
        // The root is the note the doubling rule allows twice here, whatever the last generator
        // run wanted, so a request always gives the same list.
        if (gestionDuplicados(trastes, inicio) && verificarYGuardarPosicion(trastes, inicio, hash, tonica)) {
            RegistroPosicionAcorde& r = arrayPosicionesAcordes[contadorPosicionesAcordes - 1];
            r.esBasico = fila.tipo == "1" && inicio < 5 ? 1 : 0;
            r.tipoPosicion = r.esBasico ? 1 : 2;
            r.identificadorPosicionRecomendada = fila.identificador;
        }
    }
    if (contadorPosicionesAcordes > 0) {
        posicionesRecomendadasEncontradas = true;
        botonSugerenciasEsVisible = true;
        std::stable_sort(arrayPosicionesAcordes, arrayPosicionesAcordes + contadorPosicionesAcordes,
                         [](const RegistroPosicionAcorde& a, const RegistroPosicionAcorde& b) {
                             return compararPosicionesAcorde(a, b) < 0;
                         });
        intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas = -1;
    }
}

bool MotorAcordes::convertirFilaRecomendada(const FilaPosicionRecomendada& fila, std::int32_t (&trastes)[7],
                                            int& trasteInicio) const {
    const int n = instrumento_.cuerdas;
    const int c = instrumento_.capo;
    trasteInicio = -1;
    if (n < 1 || !modelo::enRango(c, kTrastes))
        return false;
    for (int j = n; j < kMaxCuerdas; ++j)
        trastes[j] = -1;
    int bajo = INT_MAX;
    int alto = INT_MIN;
    for (int j = 0; j < n; ++j) {
        const int intervalo = fila.numeroCuerdas > 0 && j >= fila.numeroCuerdas ? -1 : fila.intervalos[j];
        if (intervalo == -1) {
            trastes[j] = -1;
            continue;
        }
        const int nota = modelo::InterfazTipoAcorde::obtenerNotaDeIntervalo(intervalo, tonicaSeleccionadaInt);
        if (!modelo::enRango(nota, 12) || arrayNotasAcorde[static_cast<std::size_t>(nota)] < 1)
            return false;
        int encontrado = -1;
        for (int f = c; f <= 24; ++f)
            if (instrumento_.nota[j][f] == nota) {
                encontrado = f;
                break;
            }
        // With a capo above fret 12 a note may not occur up to fret 24.
        if (encontrado < 0)
            return false;
        trastes[j] = encontrado;
        bajo = std::min(bajo, encontrado);
        alto = std::max(alto, encontrado);
    }
    // A row that plays no string is no voicing.
    if (bajo == INT_MAX)
        return false;
    // Wide shapes come back together an octave up.
    if (alto - bajo > 6)
        for (int j = 0; j < n; ++j)
            if (trastes[j] != -1 && trastes[j] < alto - 6)
                trastes[j] += 12;
    int inicio = INT_MAX;
    for (int j = 0; j < n; ++j)
        if (trastes[j] != -1) {
            // A high capo folds frets past the end of the neck.
            if (trastes[j] > 24)
                return false;
            inicio = std::min(inicio, trastes[j]);
        }
    trasteInicio = inicio;
    return true;
}

}  // namespace motorAcordes
