/*
 * Turns one on/off flag into a colour and an opacity, starting from off.
 */
#include "vistas/botones/BotonFavoritoView.h"

#include "vistas/botones/EstiloBotones.h"

namespace vistas {

using namespace estiloBotones;

BotonFavoritoView::BotonFavoritoView(QWidget* padre) : BotonImagenPlantilla(padre) {
    cambiarEstado(false);
}

// A newly set icon name shows only after this call.
void BotonFavoritoView::cambiarEstado(bool encendido) {
    estado_ = encendido;
    reconstruir(encendido ? kFavoritoEncendido : kFavoritoApagado);
    setOpacidad(encendido ? kOpacidadEncendido : kOpacidadApagado);
}

}  // namespace vistas
