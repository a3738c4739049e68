/*
 * Passes the category looks to the base class and sets one fixed background besides.
 */
#include "vistas/celdas/CeldaCategoriaAcordeView.h"

#include "vistas/celdas/EstiloCeldas.h"

namespace vistas {

CeldaCategoriaAcordeView::CeldaCategoriaAcordeView(QString identificador, QWidget* padre)
    : CeldaColoreada(estiloCeldas::kCategoriaSeleccionada, estiloCeldas::kCategoriaNormal,
                     std::move(identificador), padre) {
    // The same grey, 220, 220, 225, as the row colour of the normal look.
    setColorFondo(estiloCeldas::kFondoCategoria);
}

}  // namespace vistas
