/*
 * Turns the on/off state into an icon colour and an opacity. setModoFondoClaro only stores its
 * flag, so a new off colour waits for cambiarEstado or autoAjustar.
 */
#include "vistas/botones/BotonVectorView.h"

#include "vistas/botones/EstiloBotones.h"

namespace vistas {

using namespace estiloBotones;

BotonVectorView::BotonVectorView(QWidget* padre) : BotonImagenPlantilla(padre) {
    cambiarEstado(false);
}

void BotonVectorView::cambiarEstado(bool encendido) {
    estado_ = encendido;
    reconstruir(encendido ? kVerdeEncendido : (modoFondoClaro_ ? kApagadoClaro : kApagadoOscuro));
    setOpacidad(encendido ? kOpacidadEncendido : kOpacidadApagado);
}

}  // namespace vistas
