#pragma once

#include <QLabel>

#include <memory>

namespace guitarra {
class Dudavura;
}

namespace secciones {

// What a section screen says while the shared instrument's notes cannot be heard: there is no sound
// output and the sound is switched on. It stands at the bottom of the positions, in the metronome's
// words, from the moment that is known until an output appears (or the sound is switched off), and
// comes back when the output goes. It never takes a touch.
class AvisoSinSonido : public QLabel {
  public:
    explicit AvisoSinSonido(QWidget* padre);
    ~AvisoSinSonido() override;

    // The instrument whose output it follows (null: none); a reload may give another.
    void seguir(const std::shared_ptr<guitarra::Dudavura>& guitarra);
    // The sound switch as the screen shows it.
    void actualizar(bool sonidoActivado);
    // Centred at the bottom of `zona` (in the parent's coordinates), its type scaled by `factor`.
    void colocar(const QRect& zona, double factor);

  private:
    void dejarDeSeguir();
    void refrescar();

    std::weak_ptr<guitarra::Dudavura> guitarra_;
    int observacion_ = 0;
    bool sonidoActivado_ = true;
    QRect zona_;
};

}  // namespace secciones
