#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "comun/AspectoSeccion.h"

namespace comun {

using Pantallas = ::testing::Types<EnDispositivo<arpegios::pantalla::SeccionArpegiosViewController, false>,
                                   EnDispositivo<arpegios::pantalla::SeccionArpegiosViewController, true>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Arpegios, AspectoSeccion, Pantallas);

}  // namespace comun
