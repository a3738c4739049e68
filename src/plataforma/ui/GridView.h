#pragma once

#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

#include <map>
#include <vector>

#include "plataforma/ui/CeldaGrid.h"
#include "plataforma/ui/ScrollView.h"

namespace ui {

// What a grid shows: how many cells, of which size, and the cell for an index. The grid asks for the
// cells of the visible rows only, as they come into view.
class GridViewDataSource {
  public:
    virtual ~GridViewDataSource() = default;
    virtual int numeroDeCeldasEnGrid() = 0;
    virtual QSizeF tamanoDeCeldasDeGrid() = 0;
    // A new cell, or the one celdaReutilizable() handed out, showing item `indice`. The grid owns it.
    virtual CeldaGrid* celdaDeGridEnIndice(int indice) = 0;
};

class GridViewActionDelegate {
  public:
    virtual ~GridViewActionDelegate() = default;
    // A tap on a cell; a tap on empty grid space reports nothing.
    virtual void celdaDeGridPulsadaEnIndice(int indice) = 0;
};

// A scrolling grid of equal cells, row after row, as many per row as fit, the rows centred. Only
// the cells of rows in view exist; a cell scrolled out of view goes to a pool that
// celdaReutilizable() hands back to the data source.
class GridView : public ScrollView {
    Q_OBJECT
  public:
    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    // Not owned; they must outlive the grid or be cleared.
    void setDataSource(GridViewDataSource* d) { fuente_ = d; }
    void setActionDelegate(GridViewActionDelegate* d) { delegado_ = d; }

    void setEspaciado(double horizontal, double vertical);
    double espaciadoHorizontal() const { return espacioH_; }
    double espaciadoVertical() const { return espacioV_; }
    void setMargenes(QMarginsF m);
    void setCentrado(bool si);
    void setColorFondo(const QColor& c);
    QColor colorFondo() const { return fondo_; }
    // Corner radius given to every cell.
    void setRadioCeldas(double radio);

    // Asks the data source again for the count and size and rebuilds the cells in view. The offset
    // stays unless the content became too short for it; so does the selection unless its item is gone.
    void recargarDatos();

    int numeroCeldas() const { return numero_; }
    int celdasPorFila() const { return columnas_; }
    QRectF marcoCelda(int indice) const;
    int indiceEnPunto(QPointF enContenido) const;
    // The cell showing `indice` when it is in view, else nullptr.
    CeldaGrid* celdaEnIndice(int indice) const;
    std::vector<int> indicesVisibles() const;
    CeldaGrid* celdaReutilizable();

    // The selected item (−1 none): its cell, when in view or when it comes into view, is selected.
    void seleccionarIndice(int indice);
    int indiceSeleccionado() const { return seleccionado_; }

    void desplazarAIndice(int indice, PosicionDesplazamiento posicion, bool animado);

  protected:
    void contenidoVisibleCambiado() override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void calcularDisposicion();
    void reciclar(CeldaGrid* c);
    void colocarCelda(CeldaGrid* c, int indice);

    GridViewDataSource* fuente_ = nullptr;
    GridViewActionDelegate* delegado_ = nullptr;
    double espacioH_ = 0, espacioV_ = 0;
    QMarginsF margenes_;
    bool centrado_ = true;
    QColor fondo_ = Qt::white;
    double radio_ = 0;

    int numero_ = 0;
    QSizeF tamano_;
    int columnas_ = 1;
    int filas_ = 0;
    double x0_ = 0;
    int seleccionado_ = -1;
    bool colocando_ = false;

    std::map<int, CeldaGrid*> visibles_;
    std::vector<CeldaGrid*> reserva_;
    CeldaGrid* prestada_ = nullptr;
};

}  // namespace ui
