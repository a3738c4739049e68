#pragma once

#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "afinador/ProcesadorLecturas.h"
#include "afinador/Tuner.h"
#include "afinador/TunerDelegate.h"
#include "afinador/pantalla/DisposicionAfinador.h"
#include "modelo/NotaNatural.h"
#include "plataforma/audio/PermisoMicrofono.h"
#include "plataforma/despacho/Despachador.h"
#include "plataforma/ui/ViewController.h"
#include "secciones/CaminoConfiguracion.h"
#include "secciones/ContextoSeccion.h"
#include "vistas/mastil/MastilDudavuraAfinadorDelegate.h"

class QLabel;
class QPushButton;

namespace ui {
class EtiquetaElidida;
class PopoverView;
}  // namespace ui
namespace vistas {
class MastilDudavuraView;
class SombraPanelAfinadorView;
class BotonVectorColorView;
}  // namespace vistas

namespace afinador::pantalla {

class EtiquetaNotaView;
class FondoAfinadorView;
class GraficaOndaView;
class PanelAfinadorView;

// The microphone tuner: the engine's readings judged by the reading pipeline and shown as the
// note, the needle disc, the cents and too-low/too-high texts, with tuned strings marked on the
// neck; the reference A4 (410-450 Hz, never saved); automatic or manual string choice; a tap on a
// string plays it on the shared instrument while the tuner rests for a second; the microphone's
// waveform. Without microphone permission it shows the access button instead, and without an
// input device it says so, again whenever a device appears or goes. Drags on the background strum
// the neck.
class AfinadorViewController : public ui::ViewController,
                               public TunerDelegate,
                               public vistas::MastilDudavuraAfinadorDelegate,
                               public secciones::ReceptorConfiguracion {
    Q_OBJECT
  public:
    // Makes the engine when it is first activated; by default the microphone chain over the
    // installed audio device.
    using FabricaTuner = std::function<std::unique_ptr<Tuner>()>;

    explicit AfinadorViewController(secciones::ContextoSeccion contexto,
                                    std::shared_ptr<audio::PermisoMicrofono> permiso = nullptr,
                                    FabricaTuner fabrica = {}, despacho::Despachador* despachador = nullptr,
                                    QWidget* parent = nullptr);
    ~AfinadorViewController() override;

    // Home and the metronome belong to the shell: home leaves for tab 0, the metronome is asked
    // whether it plays and toggled.
    void setAlVolverAHome(std::function<void()> f) { alVolverAHome_ = std::move(f); }
    void setMetronomo(std::function<bool()> estaSonando, std::function<void()> alternar) {
        metronomoSonando_ = std::move(estaSonando);
        alternarMetronomo_ = std::move(alternar);
    }
    // Where the microphone-access button leads: the system's page for this application's
    // permissions. The desktop grants the microphone, so it has none and the button stays hidden.
    void setAlIrAAccesoMicrofono(std::function<void()> f) { alIrAAccesoMicrofono_ = std::move(f); }

    // ---- Life cycle ----
    void viewDidLoad() override;
    void viewWillAppear(bool animado) override;
    // Lays the screen out again once the new size is in place.
    void viewWillTransitionToSize(QSizeF tamano, ui::CoordinadorTransicion& coordinador) override;
    void viewDidAppear(bool animado) override;
    void viewDidDisappear(bool animado) override;
    void activar();
    // The shell reaches this by name after a language reload.
    Q_INVOKABLE void desactivar();
    // Every settings change, wherever it was made, reconfigures a tuner already loaded; one never
    // loaded reads the instrument at its load.
    void ActualizarConfiguracionDesdeOtroControlador(const secciones::DiccionarioConfiguracion& d) override;
    // The shared instrument's tuning, name, strings and hand: the neck is built again for them.
    void reconfigurar();
    void ajustarInterfaz();

    // ---- Controls ----
    void aumentarReferencia();
    void disminuirReferencia();
    void restaurarReferencia();
    void conmutarModo();
    void volverAHome();
    void irAAccesoMicrofono();
    void mostrarPopoverReferencia();

    // ---- Engine and neck ----
    void tunerDidMeasurePitch(const std::shared_ptr<Pitch>& pitch, double distancia,
                              double amplitud) override;
    void cuerdaTocadaEnMastil(int cuerda) override;
    void seleccionarCuerda(int cuerda) override;
    // The pause after a tap has ended: the sounds stop and, still shown, the tuner listens again.
    void reanudarTrasToque();
    // Copies the microphone's latest block into the waveform (the refresh timer calls it).
    void refrescarGrafica();
    // Input devices appeared or went: listening again finds the one there is now, or says none is.
    void entradasCambiadas();

    // ---- State, for the shell and tests ----
    Q_INVOKABLE bool estadoActivo() const { return estadoActivo_; }
    int frecuenciaReferencia() const { return referencia_; }
    bool modoManual() const { return procesador_.modoManual(); }
    int cuerdaSeleccionada() const { return procesador_.cuerdaSeleccionada(); }
    Tuner* tuner() const { return tuner_.get(); }
    const ProcesadorLecturas& procesador() const { return procesador_; }
    const DisposicionAfinador& disposicion() const { return disposicion_; }
    bool pausaTrasToqueActiva() const { return pausa_ != 0; }
    // Active without an input device to listen to: the screen says there is no microphone.
    bool sinEntrada() const { return estadoActivo_ && tuner_ && !tuner_->hayEntrada(); }
    QPointer<ui::PopoverView> popoverReferencia() const { return popover_; }
    vistas::MastilDudavuraView* mastil() const { return mastil_; }
    // Applies a display state directly (the gallery shows chosen states with it).
    void mostrarEstado(const EstadoLectura& estado);

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void terminarMastilEnUnTraste();
    void construir();
    void estilizar();
    void inicializar();
    void inicializarArrayFrecuenciasAfinacion();
    void aplicarReferencia();
    void actualizarBotonFrecuenciaReferencia();
    void actualizarBotonModo();
    void mostrarMastil(int seleccionada);
    void actualizarAvisoEntrada();
    void cargarNotas();
    QString texto(const char* clave) const;

    secciones::ContextoSeccion contexto_;
    std::shared_ptr<audio::PermisoMicrofono> permiso_;
    FabricaTuner fabrica_;
    std::unique_ptr<Tuner> tuner_;
    ProcesadorLecturas procesador_;
    DisposicionAfinador disposicion_;
    modelo::ListaNombresNotas nombresNotas_{};
    int referencia_ = 440;
    bool estadoActivo_ = false;
    bool metronomoPausado_ = false;
    bool construida_ = false;
    despacho::Despachador* despachador_;
    despacho::IdTarea pausa_ = 0;
    QTimer refresco_;
    std::function<void()> alVolverAHome_;
    std::function<bool()> metronomoSonando_;
    std::function<void()> alternarMetronomo_;
    std::function<void()> alIrAAccesoMicrofono_;

    FondoAfinadorView* fondo_ = nullptr;
    vistas::BotonVectorColorView* botonHome_ = nullptr;
    ui::EtiquetaElidida* labelNombreAfinacion_ = nullptr;
    vistas::SombraPanelAfinadorView* sombraPanel_ = nullptr;
    PanelAfinadorView* panel_ = nullptr;
    QLabel* labelMenos50_ = nullptr;
    QLabel* labelMas50_ = nullptr;
    QPushButton* botonFrecuencia_ = nullptr;
    QLabel* labelCentsNegativo_ = nullptr;
    QLabel* labelCentsPositivo_ = nullptr;
    QLabel* labelDemasiado_ = nullptr;
    EtiquetaNotaView* labelNota_ = nullptr;
    QLabel* labelSinEntrada_ = nullptr;
    QPushButton* botonAuto_ = nullptr;
    QPushButton* botonAccesoMicrofono_ = nullptr;
    QLabel* labelCuerdaIncorrecta_ = nullptr;
    vistas::MastilDudavuraView* mastil_ = nullptr;
    GraficaOndaView* grafica_ = nullptr;
    QPointer<ui::PopoverView> popover_;
};

}  // namespace afinador::pantalla
