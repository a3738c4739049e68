/*
 * Fetches the stored voicings of a chord type for either of two tuning keys and copies them into
 * plain rows for the chord engine. One results controller is built on the first request and
 * reused; each request sets its predicate, runs it, then converts the objects in the order they
 * arrive.
 */
#include "motorAcordes/FuentePosicionesRecomendadasAlmacen.h"

namespace motorAcordes {

FuentePosicionesRecomendadasAlmacen::FuentePosicionesRecomendadasAlmacen(almacen::ContextoObjetos& contexto)
    : contexto_(contexto) {}

almacen::ControladorResultados<modelo::PosicionesAcordesRecomendadas>&
FuentePosicionesRecomendadasAlmacen::fetchedResultsControllerPosicionesAcordesRecomendadas() {
    if (!controlador_) {
        almacen::PeticionBusqueda peticion;
        peticion.entidad = "PosicionesAcordesRecomendadas";
        // Rows are copied in this order; tipo settles it between rows that share an identificador.
        peticion.ordenes = {{"identificador", true}, {"tipo", true}};
        peticion.tamanoLote = 100;
        controlador_ =
            std::make_unique<almacen::ControladorResultados<modelo::PosicionesAcordesRecomendadas>>(
                contexto_, std::move(peticion));
    }
    return *controlador_;
}

bool FuentePosicionesRecomendadasAlmacen::obtenerPosiciones(const std::string& idAcorde,
                                                            const std::string& idAfinacion,
                                                            const std::string& idAfinacionAlternativa,
                                                            std::vector<FilaPosicionRecomendada>& filas) {
    // Cleared first, so a failed predicate or fetch leaves an empty list, not the rows of an
    // earlier chord.
    filas.clear();
    auto& controlador = fetchedResultsControllerPosicionesAcordesRecomendadas();
    if (!controlador.establecerPredicado(kPredicado, {idAcorde, idAfinacion, idAfinacionAlternativa}))
        return false;
    if (!controlador.ejecutar())
        return false;
    filas.reserve(controlador.objetos().size());
    for (const auto& objeto : controlador.objetos()) {
        FilaPosicionRecomendada fila;
        fila.identificador = objeto->identificador();
        fila.tipo = objeto->tipo();
        fila.intervalos = objeto->getArrayIntervalosEnCuerdas();
        const auto cuerdas = objeto->entero("numero_cuerdas");
        // An absent count, 0 or 9 becomes -1, the row's mark for an unknown count; 6 stays 6.
        fila.numeroCuerdas = cuerdas && *cuerdas >= 1 && *cuerdas <= 8 ? static_cast<int>(*cuerdas) : -1;
        filas.push_back(std::move(fila));
    }
    // Finding no rows is still a success: true with an empty list.
    return true;
}

}  // namespace motorAcordes
