#pragma once

class QLabel;
class QSlider;

namespace aplicacion {

// The settings screen's capo slider and the fret number beside it: the slider shows the fret, the
// number sits over the thumb at rest or 10 points right of the slider's end once it has moved, and
// the thumb is green while a capo is on. Neither widget is owned.
class DeslizadorCapo {
  public:
    DeslizadorCapo(QSlider* slider, QLabel* numero) : slider_(slider), numero_(numero) {}

    // Sets the slider to `traste` without reporting a change.
    void mostrar(int traste);
    // Places the fret number (over the thumb, or at the slider's right), shows `traste` there
    // (nothing for no capo) and tints the thumb.
    void colocar(int traste, bool sobrePulgar);

  private:
    void tenirPulgar(int traste);

    QSlider* slider_;
    QLabel* numero_;
};

}  // namespace aplicacion
