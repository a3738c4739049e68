/*
 * Hands the tuning list's selected and normal looks to the base class, which does all the
 * recolouring.
 */
#include "vistas/celdas/CeldaAfinacionView.h"

#include "vistas/celdas/EstiloCeldas.h"

namespace vistas {

CeldaAfinacionView::CeldaAfinacionView(QString identificador, QWidget* padre)
    : CeldaColoreada(estiloCeldas::kAfinacionSeleccionada, estiloCeldas::kAfinacionNormal,
                     std::move(identificador), padre) {}

}  // namespace vistas
