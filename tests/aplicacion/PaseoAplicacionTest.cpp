// The whole application walked at random as a user moves through it, every loaded screen checked
// after every step.
#include "PaseoAplicacion.h"

namespace {

// Every check is on. One that trips over a fault still being mended elsewhere may be turned off here
// by name (see ComprobacionesPaseo), with a line saying what it waits for.
prueba::ComprobacionesPaseo comprobaciones() {
    return {};
}

}  // namespace

TEST(PaseoAplicacion, Telefono) {
    prueba::PaseoAplicacion paseo(ui::Dispositivo::telefono(), comprobaciones());
    paseo.andar(20261224, 1500);
}

TEST(PaseoAplicacion, Tableta) {
    prueba::PaseoAplicacion paseo(ui::Dispositivo::tableta(), comprobaciones());
    paseo.andar(20261225, 1500);
}
