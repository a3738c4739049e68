#pragma once

namespace ui {
class RegistroPantallas;
}

namespace aplicacion {

// Registers the application's screens by storyboard and identifier: home, the sections, the
// lessons, settings and the guide.
void registrarPantallas(ui::RegistroPantallas& registro);

}  // namespace aplicacion
