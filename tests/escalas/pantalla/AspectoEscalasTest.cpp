#include "comun/AspectoSeccion.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"

namespace comun {

using Pantallas = ::testing::Types<EnDispositivo<escalas::pantalla::SeccionEscalasViewController, false>,
                                   EnDispositivo<escalas::pantalla::SeccionEscalasViewController, true>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Escalas, AspectoSeccion, Pantallas);

}  // namespace comun
