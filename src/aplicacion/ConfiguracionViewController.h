#pragma once

#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "afinador/pantalla/EdicionAfinacionViewDelegate.h"
#include "aplicacion/DeslizadorCapo.h"
#include "aplicacion/EtiquetaNotasAfinacion.h"
#include "aplicacion/FilasAfinaciones.h"
#include "aplicacion/ListaAfinaciones.h"
#include "modelo/Afinaciones.h"
#include "modelo/Notas.h"
#include "plataforma/ui/TablaView.h"
#include "plataforma/ui/ViewController.h"
#include "secciones/ConfiguracionViewDelegate.h"
#include "secciones/DiccionarioConfiguracion.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QAbstractButton;

namespace ui {
class Interruptor;
}  // namespace ui

namespace vistas {
class BotonVectorView;
class BotonVolverView;
}  // namespace vistas

namespace aplicacion {

class AppDelegate;
class ControlSegmentado;

// The settings screen: tuning list, capo, hand, mode, chord-position options and the three
// language choices. It applies nothing musical itself (except the hand and the note naming, at
// once) and hands everything to its delegate as one dictionary: when a tuning row is chosen,
// before the tuning editor opens, after a saved edit, and when it disappears.
class ConfiguracionViewController : public ui::ViewController,
                                    public ui::TablaViewDelegate,
                                    public afinador::pantalla::EdicionAfinacionViewDelegate {
    Q_OBJECT
  public:
    explicit ConfiguracionViewController(QWidget* parent = nullptr);
    ~ConfiguracionViewController() override;

    // ---- What the presenter sets before presenting ----
    // Not owned; the presenter outlives the screen it presents.
    void setDelegado(secciones::ConfiguracionViewDelegate* delegado) { delegado_ = delegado; }
    void setArrayNotas(std::vector<std::shared_ptr<modelo::Notas>> notas) { arrayNotas_ = std::move(notas); }
    // The settings shown: every entry the presenter gives; a capo outside 0..12 is clamped. The
    // chord-position switches are offered only when the presenter gives at least one of the six.
    void establecerValores(const secciones::DiccionarioConfiguracion& valores);

    void viewDidLoad() override;
    void viewWillAppear(bool animado) override;
    void viewDidAppear(bool animado) override;
    void viewWillDisappear(bool animado) override;
    void viewDidDisappear(bool animado) override;
    void viewWillTransitionToSize(QSizeF tamano, ui::CoordinadorTransicion& coordinador) override;

    // The dictionary as it would be sent now.
    secciones::DiccionarioConfiguracion diccionarioConfiguracion() const;
    void actualizarConfiguracionDelegado();
    const std::shared_ptr<modelo::Afinaciones>& afinacionSeleccionada() const {
        return afinacionSeleccionada_;
    }
    const ListaAfinaciones* lista() const { return lista_.get(); }

    // ---- Actions ----
    void volverDeConfiguracion();
    void configurarCapoEntraste(int valor);
    void cambiarModoZurdo(bool zurdo);
    void cambiarMostrarSimbolosDobles(bool mostrar);
    void cambiarModoAvanzadoAcodes(bool avanzado);
    // Option i in the order of the dictionary's six entries.
    void cambiarOpcion(int opcion, bool valor);
    void seleccionarModo(int segmento);
    void cambiarIdioma(int segmento);
    void cambiarIdiomaAcordesEscalas(int segmento, bool sinReload);
    void seleccionarIdiomaNotas(int segmento);
    void mostrarAyuda();
    void irARateUs();
    void mosrtrarEmail();
    void irASitioWeb();

    // ---- Tuning list ----
    void seleccionarFila(ListaAfinaciones::IndexPath ip);
    void buscarAfinacion(const QString& texto);
    // Answers the star's state afterwards.
    bool conmutarFavorito(const std::shared_ptr<modelo::Afinaciones>& afinacion);
    void mostrarEditarAfinacion(const std::shared_ptr<modelo::Afinaciones>& afinacion);
    void mostrarCrearNuevaAfinacion();
    // The tuning editor coming back: the tuning it edited and whether it saved it.
    void volverDeEdicion(const std::shared_ptr<modelo::Afinaciones>& enEdicion, bool guardado);
    const std::shared_ptr<modelo::Afinaciones>& afinacionSeleccionadaParaEditar() const {
        return afinacionSeleccionadaParaEditar_;
    }
    // The selected row, if its tuning is listed.
    std::optional<ListaAfinaciones::IndexPath> filaSeleccionada() const { return filaSeleccionada_; }

    // ---- The table (its rows: FilasAfinaciones) ----
    double tableViewHeightForHeaderInSection(ui::TablaView& tabla, int seccion) override;
    QWidget* tableViewViewForHeaderInSection(ui::TablaView& tabla, int seccion) override;
    void tableViewDidSelectRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice ruta) override;
    ui::TablaView* afinacionesTableView() const { return afinacionesTableView_; }
    // The notes of a tuning row, from the last string to the first, each with its octave.
    std::vector<EtiquetaNotasAfinacion::Cuerda> cuerdasFila(const modelo::Afinaciones& afinacion) const;

    // The system language's own name, as its speakers write it.
    static QString nombreIdiomaPropio(const QString& codigo);

  signals:
    // The screen has gone (its settings were sent first); a full-screen presenter comes back.
    void cerrada();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void cargarVista() override;

  private:
    void inicializar();
    void ajustarInterfaz();
    void aplicarEstilo();
    void aplicarTextos();
    // Each label shows its whole text in its frame: smaller first, then wrapped at its words.
    void ajustarTextosEtiquetas();
    void aplicarVisibilidad();
    void conmutarVisibilidadElementosSegunModo();
    void aplicarReglaOpcionesAdicionales();
    void recargarTabla();
    void seleccionarAfinacion();
    void ajustarSliderCapo();
    void ajustarPosicionLabelCapoNumeroTraste(bool sobrePulgar);
    void recargarTrasCambioDeIdioma();
    AppDelegate* app() const;

    secciones::ConfiguracionViewDelegate* delegado_ = nullptr;
    std::shared_ptr<modelo::Afinaciones> afinacionSeleccionada_;
    std::shared_ptr<modelo::Afinaciones> afinacionSeleccionadaParaEditar_;
    int trasteSeleccionadoParaCapo_ = 0;
    bool modoZurdo_ = false;
    bool mostrarSimbolosDobles_ = false;
    bool modo_ = true;
    bool modoAvanzado_ = false;
    bool idiomaNotas_ = false;
    std::array<bool, 6> opciones_{};
    // Whether the presenter handed the chord-position options over. One that keeps them elsewhere
    // (a tablet's section, whose options sheet owns them) gets no switches for them: switches that
    // showed something else than what is set, and whose changes went nowhere, would lie.
    bool conOpcionesPosicion_ = true;
    bool afinacionUsuarioSeleccionadaModificada_ = false;
    std::vector<std::shared_ptr<modelo::Notas>> arrayNotas_;
    std::unique_ptr<ListaAfinaciones> lista_;
    FilasAfinaciones filas_;
    std::optional<ListaAfinaciones::IndexPath> filaSeleccionada_;
    // The list's width when its rows were last made; -1 before the first.
    int anchoFilas_ = -1;
    bool desaparecida_ = false;

    // Widgets, built once.
    QWidget* fondoArribaView_ = nullptr;
    QLabel* configuracionLabel_ = nullptr;
    vistas::BotonVolverView* botonVolver_ = nullptr;
    // The slider has moved since the screen loaded: the fret number stays at the slider's right.
    bool capoMovido_ = false;
    QScrollArea* scrollContenedor_ = nullptr;
    QWidget* contenido_ = nullptr;
    QLabel* afinacionLabel_ = nullptr;
    QLineEdit* campoTextoBusqueda_ = nullptr;
    QAction* lupa_ = nullptr;
    vistas::BotonVectorView* botonNuevaAfinacion_ = nullptr;
    ui::TablaView* afinacionesTableView_ = nullptr;
    QLabel* capoEnTrasteLabel_ = nullptr;
    QSlider* capoEnTrasteSlider_ = nullptr;
    QLabel* numeroTrasteLabel_ = nullptr;
    std::unique_ptr<DeslizadorCapo> capo_;
    QLabel* modoZurdoLabel_ = nullptr;
    ui::Interruptor* modoZurdoSwitch_ = nullptr;
    QLabel* mostrarSimbolosDoblesLabel_ = nullptr;
    ui::Interruptor* mostrarSimbolosDoblesSwitch_ = nullptr;
    QLabel* modoLabel_ = nullptr;
    ControlSegmentado* controlSegmentadoModo_ = nullptr;
    vistas::BotonVectorView* botonAyuda_ = nullptr;
    QLabel* nombreNotasLabel_ = nullptr;
    ControlSegmentado* controlSegmentadoIdiomaNotas_ = nullptr;
    QLabel* idiomaLabel_ = nullptr;
    ControlSegmentado* controlSegmentadoIdioma_ = nullptr;
    QLabel* idiomaAcordesEscalasLabel_ = nullptr;
    ControlSegmentado* controlSegmentadoIdiomaAcordesEscalas_ = nullptr;
    QWidget* fondoOpcionesAcorde_ = nullptr;
    QLabel* modoAvanzadoAcordesLabel_ = nullptr;
    ui::Interruptor* switchModoAvanzado_ = nullptr;
    QLabel* opcionesAdicionalesAcordesLabel_ = nullptr;
    QLabel* mostrarPosicionesAcordeQueLabel_ = nullptr;
    std::array<QLabel*, 6> etiquetasOpciones_{};
    std::array<ui::Interruptor*, 6> switchesOpciones_{};
    QPushButton* rateUsBoton_ = nullptr;
    QPushButton* feedbackBoton_ = nullptr;
    QPushButton* dudavuQuillfretBoton_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QPointer<ui::ViewController> popoverAyuda_;
};

}  // namespace aplicacion
