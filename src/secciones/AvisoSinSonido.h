#pragma once

#include <QLabel>
#include <QTimer>

#include <memory>

namespace guitarra {
class Dudavura;
}

namespace secciones {

// What a section screen says while the shared instrument's notes cannot be heard: there is no sound
// output and the sound is switched on. It stands at the bottom of the positions, in the metronome's
// words, for long enough to be read once it shows, and then goes so that it covers nothing; it comes
// back when a sound is asked for, when the sound is switched on and when the output goes. It never
// takes a touch.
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
    // A sound was asked for: while none can be heard, the notice shows again for its time.
    void avisar();

    // How long it stays once it shows.
    static constexpr int kMilisegundosVisible = 4000;

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    void dejarDeSeguir();
    void refrescar();

    std::weak_ptr<guitarra::Dudavura> guitarra_;
    int observacion_ = 0;
    bool sonidoActivado_ = true;
    // Whether there was an output when last looked at: its loss brings the notice back.
    bool habiaSalida_ = true;
    // Shown for its time since it was last due.
    bool leido_ = false;
    QRect zona_;
    // Counts only while the notice is on view.
    QTimer* temporizador_ = nullptr;
};

}  // namespace secciones
