/*
 * Gives the type tables' two looks to the base class, which applies them as the selection changes.
 */
#include "vistas/celdas/CeldaTipoAcordeView.h"

#include "vistas/celdas/EstiloCeldas.h"

namespace vistas {

CeldaTipoAcordeView::CeldaTipoAcordeView(QString identificador, QWidget* padre)
    : CeldaColoreada(estiloCeldas::kTipoSeleccionada, estiloCeldas::kTipoNormal, std::move(identificador),
                     padre) {}

}  // namespace vistas
