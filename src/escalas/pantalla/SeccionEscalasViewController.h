#pragma once

#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "escalas/BusquedaEscalas.h"
#include "escalas/GeneradorPosicionesEscala.h"
#include "escalas/ModoPatron.h"
#include "escalas/pantalla/DisposicionEscalas.h"
#include "escalas/pantalla/TamanoCeldasEscala.h"
#include "modelo/NotaNatural.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/TablaView.h"
#include "secciones/ConfiguracionViewDelegate.h"
#include "secciones/ContextoSeccion.h"
#include "secciones/PantallaPatrones.h"
#include "vistas/mastil/BusquedaTiposEscalaDelegate.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace modelo {
class CategoriasEscalas;
class Escalas;
class InterfazTipoAcorde;
class Notas;
}  // namespace modelo
namespace vistas {
class PentagramaEscalaView;
}  // namespace vistas

namespace escalas::pantalla {

// The scales screen: pick a tonic, a category and a scale, and a pattern mode; see every fingering
// position as a box in the grid, on the fretboard and the staff, hear it; or tap notes on the
// fretboard and get the scales that hold them. It owns nothing of the engine's but calls it.
//
// Every operation reachable from outside does nothing before the screen has loaded, and any index
// outside its table is ignored. Scales and categories are found by identifier, never by a row that
// may have moved.
class SeccionEscalasViewController : public secciones::PantallaPatrones,
                                     public secciones::ReceptorEscalasCompatibles,
                                     public vistas::BusquedaTiposEscalaDelegate {
    Q_OBJECT
  public:
    explicit SeccionEscalasViewController(secciones::ContextoSeccion contexto, QWidget* parent = nullptr);
    ~SeccionEscalasViewController() override;

    // ---- Tonic, category, scale, pattern ----
    void seleccionarNota(int tag) override;
    void seleccionarCategoriaEscala(int fila, bool sinTipoEscalaPorDefecto = false);
    // Row of the types table counted over all its sections, headers left out.
    void seleccionarTipoEscala(int fila);
    // A scale on a tonic, as a search result's arrow makes it current.
    void seleccionarTipoEscalaConTonica(const std::shared_ptr<modelo::Escalas>& escala, int tonica);
    void conmutarModoPatronesEscala(ModoPatron modo);
    void buscarEscala(const QString& texto);

    // ---- The request road ----
    void procesar() override;
    void actualizarSelectorNotas() override;
    void actualizarPentagrama() override;
    void actualizarContenidoMastilDudavura(bool despuesRotacion, bool conAnimacion,
                                           bool forzarNoDesplazamiento);

    // ---- Grid and playback ----
    void seleccionarPosicionEscalaEnGrid(int k);

    // ---- Display toggles ----
    void seleccionarSostenidoOBemol() override;

    // ---- Search from notes ----
    void conmutadorModoBusquedaEscalas();
    void limpiarDiapason() override;
    void buscarTiposDeEscalaParaNotasSeleccionadas(const std::array<int, 12>* notas) override;
    void seleccionarFilaBusqueda(int fila) override;
    // The arrow of a result row: that scale on the search tonic becomes the current request.
    void seleccionarTipoEscalaDesdeBusqueda(int fila);

    // ---- Compatible filter, both ways ----
    void setModoFiltroCompatibles(bool modo) override { modoFiltroCompatibles_ = modo; }
    void setTipoAcordeCompatibleSeleccionado(std::shared_ptr<modelo::InterfazTipoAcorde> tipo) override;
    void setTonicaSeleccionada(std::shared_ptr<modelo::Notas> tonica) override;
    void mostrarEscalasCompatiblesConAcorde(std::shared_ptr<modelo::InterfazTipoAcorde> tipo, int tonica,
                                            bool actualizarSelectorNotas) override;
    void salirDeModoEscalasCompatibles();
    void irASeccionAcordesCompatibles();

    // ---- Navigation and settings ----
    void ActualizarConfiguracionDesdeOtroControlador(const secciones::DiccionarioConfiguracion& d) override;
    secciones::DiccionarioConfiguracion diccionarioActual() const override;

    // ---- State, for the shell and for tests ----
    const std::shared_ptr<modelo::Escalas>& tipoEscalaSeleccionada() const { return tipoEscalaSeleccionada_; }
    int categoriaSeleccionadaId() const { return categoriaSeleccionadaId_; }
    ModoPatron modoNotasPorCuerda() const { return modoNotasPorCuerda_; }
    bool cagedOfrecido() const { return cagedOfrecido_; }
    const PosicionesEscala& posiciones() const { return posiciones_; }
    int indicePosicionEscalaSeleccionadaEnGrid() const { return seleccionGrid_.indice(); }
    int tonicaSeleccionadaModoBusquedaInt() const { return tonicaBusquedaInt_; }
    const ResultadoBusquedaEscalas& resultadoBusqueda() const { return resultadoBusqueda_; }
    const std::shared_ptr<modelo::Escalas>& tipoEscalaResultado(int fila) const;
    // A copy of result `fila`'s scale spelled on the result's tonic; null outside the list.
    std::shared_ptr<modelo::Escalas> escalaResultadoDeletreada(int fila) const;
    // Notes are named by their degree, with double flats and sharps where the degree asks for them.
    bool mostrarSimbolosDobles() const { return mostrarSimbolosDobles_; }
    // Identifiers of the scales the types table lists, in order (headers left out).
    std::vector<int> idsTiposListados() const;
    const DisposicionEscalas& disposicion() const { return disposicion_; }
    const TamanoCeldasEscala& tamanoCeldas() const { return celdas_; }
    // What the row of result `fila` reads: its title, its notes and, on a phone, its partial-match note.
    QString textoFilaBusqueda(int fila) const;

  protected:
    void cargarVista() override;
    void inicializar() override;
    void aplicarPresetCompatible() override;
    void ajustarInterfaz(int orientacion) override;
    void fijarTextos() override;
    void cargarDatos() override;
    // The name-search field goes with the categories.
    void conmutadorVisibilidadElementosModoBasico() override;
    void restaurarTrasRotacion() override;
    // With no note tapped there is no search tonic either.
    void actualizarSelectorNotasParaModoBusqueda() override;
    void deletrearTipoEnVista() override;
    void refrescarMastil(bool despuesRotacion, bool animado, bool forzarNoDesplazamiento) override;
    void vaciarBusqueda() override;
    QWidget* vistaPentagrama() const override;
    const secciones::IndiceTablaTipos& indiceTablaTipos() const override { return tablaTipos_; }
    int numeroCategorias() const override { return static_cast<int>(arrayCategoriasEscalas_.size()); }
    int idCategoria(int fila) const override;
    QString nombreCategoria(int fila) const override;
    ui::CeldaTabla* celdaTipo(ui::TablaView& tabla, ui::RutaIndice ruta) override;
    int numeroResultados() const override { return static_cast<int>(textosBusqueda_.size()); }
    // Every result is a scale that can be taken over: each row has its arrow.
    ui::CeldaTabla* celdaResultado(ui::TablaView& tabla, int fila) override;
    void alElegirCategoria(int fila) override { seleccionarCategoriaEscala(fila); }
    void alElegirTipo(int fila) override { seleccionarTipoEscala(fila); }
    const PatronCuerdasTrastes& calcularPatron() override;
    // The position on the tonic, else the whole scale.
    void mostrarPosicionInicial() override;
    std::pair<QString, QString> nombrePeticion() const override;
    QWidget* cajaPosicion(std::shared_ptr<const PatronCuerdasTrastes> patron) override;
    QSizeF tamanoCeldaPatron() const override { return {celdas_.ancho, celdas_.alto}; }
    // The boxes follow the labels: a label mode whose labels run wider may need a second strip.
    void etiquetasCambiadas() override;
    RecorridoSeccion recorridoSeccion() const override { return {12, 0, 10, 11}; }
    secciones::PasoAyuda pasoPropioAyuda(int paso) const override;

    bool hayTipoParaCompatibles() const override { return tipoEscalaSeleccionada_ != nullptr; }
    void alConmutarBusqueda(bool activa) override;

  private:
    // The search's backdrop lies over the pattern control, which on a phone is a little wider than
    // it: the control goes while the backdrop is up, so no stroke of it shows at the backdrop's side.
    void cubrirControlPatronConBusqueda();
    // The boxes' size for the layout on view and the positions shown (on a phone, as high as the
    // tallest of their strips needs); every change of the positions or their labels runs it.
    void actualizarTamanoCeldas();
    void construirArbol();
    void configurarControlPatron();
    // The pattern control's look: the amber tint, faint white titles and the chosen one black on
    // the tint, the segments' widths by the interface language.
    void estilizarControlPatron();
    void listarTipos(const std::vector<std::shared_ptr<modelo::Escalas>>& tipos, bool conCabeceras);
    void recargarTablaBusqueda();
    // Spells the scale on view again and redraws what names its notes, keeping list and selection.
    void redeletrear();
    void deletrear(modelo::Escalas& escala, int tonica) const;
    void actualizarPanelFiltro();
    void actualizarPanelFiltroBusqueda();
    // No scale to show (a compatible filter that lists none on this tonic): nothing is chosen and
    // nothing of the scale shown before stays on the grid, the fretboard or the staff.
    void vaciarPeticion();
    void aplicarDisposicion();
    // After a turn: each table brings its selected row back into view, and the grid starts below its
    // whole-scale item.
    void restaurarDesplazamientoTablas();
    void ajustarScrollMinimoGrid();
    void seleccionarTonica(int nota);
    std::vector<TipoEscalaBuscable> buscables() const;

    std::vector<std::shared_ptr<modelo::CategoriasEscalas>> arrayCategoriasEscalas_;
    // Every stored scale type, by category then identifier; the tables filter it in memory.
    std::vector<std::shared_ptr<modelo::Escalas>> todasLasEscalas_;
    // The types table: one section per category (several only while headers show).
    TablaTipos<modelo::Escalas> tablaTipos_;
    int filaCategoriaSeleccionada_ = -1;
    // The result rows' texts: the name, the notes (tapped ones in a heavier weight, as rich text)
    // and the partial-match note, each result spelled on its own tonic when the list was made.
    struct TextosFilaBusqueda {
        QString titulo, notas, parcial;
    };
    std::vector<TextosFilaBusqueda> textosBusqueda_;

    int categoriaSeleccionadaId_ = -1;
    std::shared_ptr<modelo::Escalas> tipoEscalaSeleccionada_;
    NotasEscala notasEscala_;
    ModoPatron modoNotasPorCuerda_ = ModoPatron::CAGED;
    bool cagedOfrecido_ = true;
    PosicionesEscala posiciones_;

    bool mostrarSimbolosDobles_ = false;
    // The stored setting as last read: a change of it on appearing wins over a value passed on earlier.
    bool simbolosDoblesGuardados_ = false;
    std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcordeCompatibleSeleccionado_;
    int tonicaPreset_ = -1;

    int tonicaBusquedaInt_ = -1;
    ResultadoBusquedaEscalas resultadoBusqueda_;

    DisposicionEscalas disposicion_;
    TamanoCeldasEscala celdas_;

    // ---- Widgets, built once ----
    QLineEdit* campoTextoBusqueda_ = nullptr;
    vistas::PentagramaEscalaView* pentagramaView_ = nullptr;
    std::array<QPushButton*, 3> segmentos_{};
    QButtonGroup* grupoSegmentos_ = nullptr;
    QWidget* notasPorCuerdaSegementedControl_ = nullptr;
};

}  // namespace escalas::pantalla
