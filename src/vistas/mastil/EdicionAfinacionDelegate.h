#pragma once

namespace vistas {

// The tuning editor: told of the string tapped on its fretboard.
class EdicionAfinacionDelegate {
  public:
    virtual ~EdicionAfinacionDelegate() = default;
    virtual void seleccionarCuerda(int cuerda) = 0;
};

}  // namespace vistas
