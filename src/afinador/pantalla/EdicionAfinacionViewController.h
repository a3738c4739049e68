#pragma once

#include <QDateTime>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "afinador/pantalla/DisposicionEdicionAfinacion.h"
#include "afinador/pantalla/EdicionAfinacion.h"
#include "afinador/pantalla/EdicionAfinacionViewDelegate.h"
#include "guitarra/Dudavura.h"
#include "modelo/NotaNatural.h"
#include "plataforma/ui/ViewController.h"
#include "secciones/ContextoSeccion.h"
#include "vistas/mastil/EdicionAfinacionDelegate.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace modelo {
class Afinaciones;
class Notas;
}  // namespace modelo
namespace ui {
class PaginadorView;
}
namespace vistas {
class BotonConPanDelegate;
class BotonVolverView;
class FondoView;
class MastilDudavuraView;
}  // namespace vistas

namespace afinador::pantalla {

// The editor of one of the user's own tunings: its name, six or seven strings, and for the string
// tapped on the upright neck its note and octave on a strip of 84 notes (C0 to B6). Every change is
// heard and seen on a private instrument; the shared one is never touched. The edit is a copy: the
// user store changes only when the tuning is saved or deleted, so back leaves it as it was. A save
// or delete that fails keeps the editor open with the edit and says so.
class EdicionAfinacionViewController : public ui::ViewController, public vistas::EdicionAfinacionDelegate {
    Q_OBJECT
  public:
    // The tuning it edited (the stored one after a save, nullptr after a delete or a new tuning
    // left unsaved) and whether it was saved.
    using AlVolver =
        std::function<void(const std::shared_ptr<modelo::Afinaciones>& enEdicion, bool guardado)>;

    // The private instrument is made with `opcionesGuitarra` (device, dispatcher, samples).
    explicit EdicionAfinacionViewController(secciones::ContextoSeccion contexto,
                                            guitarra::OpcionesDudavura opcionesGuitarra = {},
                                            QWidget* parent = nullptr);
    ~EdicionAfinacionViewController() override;

    // ---- What the opener sets before presenting ----
    // nullptr (the default) for a new tuning.
    void setAfinacionRecibida(std::shared_ptr<modelo::Afinaciones> a) { afinacionRecibida_ = std::move(a); }
    // The twelve notes in pitch-class order, to name the neck's strings; when none are given they
    // are read from the store.
    void setArrayNotas(std::vector<std::shared_ptr<modelo::Notas>> notas) { arrayNotas_ = std::move(notas); }
    void setAlVolver(AlVolver f) { alVolver_ = std::move(f); }
    // The opener; kept, never called.
    void setDelegado(EdicionAfinacionViewDelegate* delegado) { delegado_ = delegado; }
    EdicionAfinacionViewDelegate* delegado() const { return delegado_; }
    // Where a new tuning's id takes its date and number (the clock and a random number by default).
    void setReloj(std::function<QDateTime()> ahora) { ahora_ = std::move(ahora); }
    void setAleatorio(std::function<std::uint32_t()> aleatorio) { aleatorio_ = std::move(aleatorio); }

    // ---- Life cycle ----
    void viewDidLoad() override;
    void viewWillDisappear(bool animado) override;
    void viewWillTransitionToSize(QSizeF tamano, ui::CoordinadorTransicion& coordinador) override;
    void ajustarInterfaz();

    // ---- Actions (each does nothing before the first load) ----
    void volverAConfiguracion();
    void guardarAfinacion();
    // Asks first; procederConBorrado is the confirmation's "delete", cancelarBorrado its "cancel".
    void borrarAfinacion();
    void procederConBorrado();
    void cancelarBorrado();
    // Segment 0 six strings, 1 seven.
    void seleccionarNumeroCuerdas(int segmento);
    // A string tapped on the neck: the strip moves to its note.
    void seleccionarCuerda(int cuerda) override;
    // The strip came to rest on item i: it becomes the selected string's note.
    void elegirElementoSelector(int i);

    // ---- State, for the opener and tests ----
    const EdicionAfinacion* edicion() const { return edicion_ ? &*edicion_ : nullptr; }
    std::shared_ptr<modelo::Afinaciones> afinacionEnEdicion() const;
    bool guardado() const { return edicion_ && edicion_->guardado(); }
    bool accionRealizada() const { return accionRealizada_; }
    const std::shared_ptr<guitarra::Dudavura>& guitarra() const { return guitarra_; }
    const DisposicionEdicionAfinacion& disposicion() const { return disposicion_; }
    const std::vector<QString>& etiquetasSelectorNotas() const { return etiquetas_; }
    vistas::MastilDudavuraView* mastil() const { return mastil_; }
    ui::PaginadorView* selectorNotas() const { return selector_; }
    // The text shown after a failed save or delete ("" when none is shown).
    QString mensaje() const;
    bool alertaBorradoVisible() const;

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void construir();
    void estilizar();
    void construirEtiquetas();
    void colocarEtiquetasSelector();
    void marcarElementoSelector(int i);
    void actualizarVistaPrevia();
    void mostrarMensaje(const char* clave);
    void mostrarTexto(const QString& mensaje);
    void ajustarAltoMensaje();
    void ocultarMensaje();
    void cargarNotas();
    void marcarSegmento();
    void limpiarNombre();
    void salir();
    QString texto(const char* clave) const;

    secciones::ContextoSeccion contexto_;
    guitarra::OpcionesDudavura opcionesGuitarra_;
    std::shared_ptr<modelo::Afinaciones> afinacionRecibida_;
    EdicionAfinacionViewDelegate* delegado_ = nullptr;
    std::vector<std::shared_ptr<modelo::Notas>> arrayNotas_;
    AlVolver alVolver_;
    std::function<QDateTime()> ahora_;
    std::function<std::uint32_t()> aleatorio_;

    std::optional<EdicionAfinacion> edicion_;
    std::shared_ptr<guitarra::Dudavura> guitarra_;
    modelo::ListaNombresNotas nombresNotas_{};
    std::vector<QString> etiquetas_;
    DisposicionEdicionAfinacion disposicion_;
    bool accionRealizada_ = false;
    bool construida_ = false;
    // Set while the program moves the strip, so its report is not taken for the user's choice.
    bool moviendoSelector_ = false;
    int elementoMarcado_ = -1;

    vistas::FondoView* fondo_ = nullptr;
    QWidget* fondoArribaView_ = nullptr;
    vistas::BotonVolverView* botonVolver_ = nullptr;
    vistas::BotonConPanDelegate* botonGuardar_ = nullptr;
    vistas::BotonConPanDelegate* botonBorrar_ = nullptr;
    QScrollArea* scrollContenedor_ = nullptr;
    QWidget* contenido_ = nullptr;
    QLabel* nombreAfinacionLabel_ = nullptr;
    QLineEdit* campoTextoNombreAfinacion_ = nullptr;
    QWidget* controlSegmentadoNumeroCuerdas_ = nullptr;
    std::array<QToolButton*, 2> segmentos_{};
    QButtonGroup* grupoSegmentos_ = nullptr;
    ui::PaginadorView* selector_ = nullptr;
    std::vector<QLabel*> elementos_;
    vistas::MastilDudavuraView* mastil_ = nullptr;
    QLabel* mensaje_ = nullptr;
    QWidget* alertaBorrado_ = nullptr;
    QLabel* tituloAlerta_ = nullptr;
    QLabel* textoAlerta_ = nullptr;
    QPushButton* botonCancelarBorrado_ = nullptr;
    QPushButton* botonConfirmarBorrado_ = nullptr;
};

}  // namespace afinador::pantalla
