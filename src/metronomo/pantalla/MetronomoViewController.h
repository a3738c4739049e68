#pragma once

#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "metronomo/Metronome.h"
#include "metronomo/MetronomeDelegate.h"
#include "metronomo/pantalla/TapTempo.h"
#include "plataforma/despacho/Despachador.h"
#include "plataforma/ui/ViewController.h"
#include "secciones/ContextoSeccion.h"

class QLabel;
class QPushButton;

namespace preferencias {
class Preferencias;
}
namespace secciones {
class NavegadorSecciones;
}
namespace ui {
class ControlKnob;
class SelectorRuedas;
}  // namespace ui
namespace vistas {
class BotonConPanDelegate;
class BotonVectorColorView;
class FondoView;
}  // namespace vistas

namespace metronomo::pantalla {

class BotonTick;
class SombraKnobView;

// The metronome screen: a tempo knob with the tempo, its Italian name, "TAP" and "+"/"-" inside
// it, the time signature and its picker, the click sound and its picker, play/pause, and one button
// per beat of the bar whose dot shows the beat's accent and flashes as the beat sounds. It owns
// the engine; leaving the screen keeps it playing. Other screens (the tuner, the shell's reload)
// toggle it through estadoMetronomo/cambiarEstadoMetronomo.
class MetronomoViewController : public ui::ViewController, public MetronomeDelegate {
    Q_OBJECT
  public:
    static constexpr std::int64_t kTempoInicialPantalla = 100;

    explicit MetronomoViewController(secciones::ContextoSeccion contexto = {}, QWidget* parent = nullptr);
    ~MetronomoViewController() override;

    // Seams. The engine options apply to the next engine the screen makes (every load makes one);
    // the dispatcher times the beat flash and the taps (default: the application's); preferences
    // default to the standard ones.
    void setOpcionesMotor(OpcionesMetronome opciones) { opcionesMotor_ = std::move(opciones); }
    void setDespachador(despacho::Despachador* d) { despachador_ = d; }
    void setPreferencias(preferencias::Preferencias* p) { preferencias_ = p; }
    void setNavegador(secciones::NavegadorSecciones* n) {
        navegador_ = [n] { return n; };
    }
    // For a shell that builds its navigation after its screens.
    void setNavegador(std::function<secciones::NavegadorSecciones*()> n) { navegador_ = std::move(n); }

    void viewDidLoad() override;
    void viewWillAppear(bool animado) override;
    void viewWillTransitionToSize(QSizeF tamano, ui::CoordinadorTransicion& coordinador) override;

    // Whether the metronome plays, as this screen started it.
    Q_INVOKABLE bool estadoMetronomo() const { return estadoMetronomo_; }
    // Play/pause, from the play button or another screen; works while the screen is hidden.
    Q_INVOKABLE void cambiarEstadoMetronomo();

    // Actions.
    void knobPositionChanged(float posicion);
    void incrementarTempo();
    void reducirTempo();
    void tapTempo();
    void actualizarSonido();
    void actualizarCompas();
    void cambiarEstadoTick(int indice);
    void incrementarMeter();
    void reducirMeter();
    void incrementarDivision();
    void reducirDivision();
    void volverDeMetronomo();
    void mostrarSelectorSonido();
    void mostrarSelectorMeter();

    void metronomeTick(std::int64_t tick) override;

    void ajustarInterfaz();
    void ajustarInterfazBotonesTick();

    Metronome* metronomo() const { return metronomo_.get(); }
    const std::vector<int>& arrayDeTicks() const { return arrayDeTicks_; }
    double factorTamano() const { return k_; }
    ui::ControlKnob* knob() const { return knob_; }
    ui::SelectorRuedas* selectorSonido() const { return selectorSonido_; }
    ui::SelectorRuedas* selectorMeter() const { return selectorMeter_; }
    BotonTick* botonTick(int i) const;

  protected:
    void cargarVista() override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void inicializar();
    void actualizarLabels();
    void actualizarColorBotonTick(BotonTick* boton, int estado);
    void aplicarFuentes();
    void fijarImagenPlay(bool pausa);
    void destello(std::int64_t tick);
    despacho::Despachador* despachador() const;
    preferencias::Preferencias& preferencias() const;

    secciones::ContextoSeccion contexto_;
    OpcionesMetronome opcionesMotor_;
    despacho::Despachador* despachador_ = nullptr;
    preferencias::Preferencias* preferencias_ = nullptr;
    std::function<secciones::NavegadorSecciones*()> navegador_;

    std::unique_ptr<Metronome> metronomo_;
    bool estadoMetronomo_ = false;
    TapTempo tap_;
    float previousKnobPosition_ = 0.0f;
    double k_ = 1.0;
    std::vector<int> arrayDeTicks_;
    QStringList sonidosPickerDatos_;

    vistas::FondoView* fondo_ = nullptr;
    ui::ControlKnob* knob_ = nullptr;
    SombraKnobView* sombraKnob_ = nullptr;
    QLabel* labelTempo_ = nullptr;
    QLabel* labelNombreTempo_ = nullptr;
    vistas::BotonConPanDelegate* tapButton_ = nullptr;
    vistas::BotonConPanDelegate* botonMas_ = nullptr;
    vistas::BotonConPanDelegate* botonMenos_ = nullptr;
    QPushButton* textoMeter_ = nullptr;
    QPushButton* textoSonido_ = nullptr;
    vistas::BotonVectorColorView* playButton_ = nullptr;
    QWidget* bordePlay_ = nullptr;
    QLabel* avisoSinSonido_ = nullptr;
    vistas::BotonVectorColorView* botonHome_ = nullptr;
    std::array<BotonTick*, 32> botonesTicks_{};
    // The flash waiting to fade back, per beat button; 0 when none.
    std::array<despacho::IdTarea, 32> destellosPendientes_{};
    ui::SelectorRuedas* selectorSonido_ = nullptr;
    ui::SelectorRuedas* selectorMeter_ = nullptr;
    // Beat notifications of an engine this screen no longer holds are dropped on arrival.
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

}  // namespace metronomo::pantalla
