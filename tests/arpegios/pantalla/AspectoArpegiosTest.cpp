/*
 * Applies the shared appearance suite and the shared tonic-name check to the arpeggios screen,
 * supplying just the screen type and the devices; the first takes them as a type list, the second
 * as test parameters from kDispositivosTonicas.
 */
#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "comun/AspectoSeccion.h"
#include "comun/TonicasEnUnaLinea.h"

namespace comun {

using Pantallas = ::testing::Types<EnDispositivo<arpegios::pantalla::SeccionArpegiosViewController, false>,
                                   EnDispositivo<arpegios::pantalla::SeccionArpegiosViewController, true>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Arpegios, AspectoSeccion, Pantallas);

}  // namespace comun

namespace {

class TonicasArpegios : public comun::FixturaTonicas<arpegios::pantalla::SeccionArpegiosViewController> {};

TEST_P(TonicasArpegios, CadaNombreDeTonicaCabeEnUnaLineaDeSuBoton) {
    comprobarTodosLosNombres();
}

INSTANTIATE_TEST_SUITE_P(Dispositivos, TonicasArpegios, comun::kDispositivosTonicas,
                         comun::nombreDispositivoTonicas);

}  // namespace
