#pragma once

namespace ui {
class RegistroPantallas;
}

namespace aplicacion {

// Registers the application's screens by storyboard and identifier: home, the sections (a page
// saying the section is coming where its screen is not built yet), settings and the guide.
void registrarPantallas(ui::RegistroPantallas& registro);

}  // namespace aplicacion
