#pragma once

#include <QLabel>
#include <QTimer>

#include <memory>

namespace guitarra {
class Dudavura;
}

namespace secciones {

class BandaPosiciones;

// What a section screen says while the shared instrument's notes cannot be heard: there is no sound
// output and the sound is switched on. It says it in the metronome's words once a visit, for long
// enough to be read, in a place of its own at the bottom of the band below the positions
// (BandaPosiciones): it covers nothing. Its text takes one line where one holds it, else two broken after its
// first clause, or lines of even length. It never takes a touch.
class AvisoSinSonido : public QLabel {
  public:
    explicit AvisoSinSonido(QWidget* padre);
    ~AvisoSinSonido() override;

    // The instrument whose output it follows (null: none); a reload may give another.
    void seguir(const std::shared_ptr<guitarra::Dudavura>& guitarra);
    // The sound switch as the screen shows it.
    void actualizar(bool sonidoActivado);
    // What it says, in the language on view.
    void fijarTexto(const QString& texto);
    // Its place is taken from `banda`, which follows the positions as laid out; its type is scaled
    // by `factor`. Called after every layout.
    void colocar(BandaPosiciones* banda, double factor);
    // Its screen appears: it has its say again, once.
    void nuevaVisita();

    // How long it stays once it shows.
    static constexpr int kMilisegundosVisible = 4000;

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    void dejarDeSeguir();
    void refrescar();
    // The text broken into the lines it shows at no more than `ancho` points of text, and the width
    // of the widest line.
    QString repartir(int ancho, int* anchoLineas) const;

    std::weak_ptr<guitarra::Dudavura> guitarra_;
    int observacion_ = 0;
    bool sonidoActivado_ = true;
    // Said for its time in this visit.
    bool dicho_ = false;
    QString texto_;
    BandaPosiciones* banda_ = nullptr;
    // Counts only while the notice is on view.
    QTimer* temporizador_ = nullptr;
};

}  // namespace secciones
