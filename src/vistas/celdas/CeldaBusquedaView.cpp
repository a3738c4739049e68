/*
 * Supplies the search rows' two looks to the base class, whose setSelected switches between them.
 */
#include "vistas/celdas/CeldaBusquedaView.h"

#include "vistas/celdas/EstiloCeldas.h"

namespace vistas {

CeldaBusquedaView::CeldaBusquedaView(QString identificador, QWidget* padre)
    : CeldaColoreada(estiloCeldas::kBusquedaSeleccionada, estiloCeldas::kBusquedaNormal,
                     std::move(identificador), padre) {}

}  // namespace vistas
