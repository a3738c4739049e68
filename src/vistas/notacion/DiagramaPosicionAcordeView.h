#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "guitarra/RegistroPosicionAcorde.h"
#include "vistas/notacion/GeometriaDiagramaAcorde.h"
#include "vistas/notacion/ListaCapas.h"

namespace guitarra {
class Dudavura;
}  // namespace guitarra

namespace modelo {
class InterfazTipoAcorde;
class Notas;
}  // namespace modelo

namespace vistas {

class RelojParpadeo;

// One chord voicing as a vertical chord chart in a cell of the chords grid: string lines, fret rows,
// the nut or the first fret's number, a dot on every fretted string, a cross over a muted string, a
// ring over an open one, barre arcs, a star on a basic voicing and, in the large layout, finger
// numbers in the dots and the spelled note or interval of every sounding string under the chart.
// The chart is built once from pictures kept for the whole class; only its selection changes later.
// Where the thumb and the barre share the lowest string, thumb sign and short barre take turns
// every second with the finger "1" and the full barre.
class DiagramaPosicionAcordeView : public QWidget {
    Q_OBJECT
  public:
    explicit DiagramaPosicionAcordeView(QWidget* padre = nullptr);
    ~DiagramaPosicionAcordeView() override;

    // Builds the chart. The record stays the caller's and is read now only. The twelve notes and the
    // sharp-or-flat choice are not needed: the chord type is already spelled on the root. A missing
    // record or a string count outside 1..7 gives an empty chart; a missing chord type no labels.
    DiagramaPosicionAcordeView* initDiagramaPosicion(
        const guitarra::RegistroPosicionAcorde* posicion, int numeroCuerdas,
        std::shared_ptr<modelo::Notas> tonica, const std::vector<std::shared_ptr<modelo::Notas>>& arrayNotas,
        int sostenidoOBemol, int modo, std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcorde,
        std::shared_ptr<guitarra::Dudavura> dudavura, int posicionEnArrayPosicionesAcordes, bool modoZurdo,
        bool modoBasico);
    void conmutadorSeleccion(bool seleccionado);

    const std::shared_ptr<modelo::InterfazTipoAcorde>& tipoAcorde() const { return tipoAcorde_; }
    void setTipoAcorde(std::shared_ptr<modelo::InterfazTipoAcorde> t) { tipoAcorde_ = std::move(t); }
    const guitarra::RegistroPosicionAcorde* posicionAcorde() const { return posicionAcorde_; }
    void setPosicionAcorde(const guitarra::RegistroPosicionAcorde* p) { posicionAcorde_ = p; }
    int posicionEnArrayPosicionesAcordes() const { return posicionEnArray_; }
    void setPosicionEnArrayPosicionesAcordes(int i) { posicionEnArray_ = i; }
    const std::shared_ptr<modelo::Notas>& tonica() const { return tonica_; }
    void setTonica(std::shared_ptr<modelo::Notas> t) { tonica_ = std::move(t); }
    bool seleccionado() const;

    // What the chart shows, for the screen and for tests.
    const ListaCapas& capas() const { return capas_; }
    const GeometriaDiagramaAcorde::Ventana& ventana() const { return ventana_; }
    GeometriaDiagramaAcorde::Factores factores() const { return factores_; }
    // 0 in the first second of the blink cycle, 1 in the second.
    int faseParpadeo() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void construirCapas(const guitarra::RegistroPosicionAcorde& r, int capo, int modo, bool zurdo);

    std::shared_ptr<modelo::InterfazTipoAcorde> tipoAcorde_;
    const guitarra::RegistroPosicionAcorde* posicionAcorde_ = nullptr;
    int posicionEnArray_ = -1;
    std::shared_ptr<modelo::Notas> tonica_;
    int numeroCuerdas_ = 0;
    GeometriaDiagramaAcorde::Factores factores_{1, 1, true};
    GeometriaDiagramaAcorde::Ventana ventana_;
    ListaCapas capas_;
    RelojParpadeo* parpadeo_ = nullptr;
};

}  // namespace vistas
