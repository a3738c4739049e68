#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A cell of a GridView: a rounded frame holding one content widget (a chord diagram, a scale
// box). The grid sets its index and its selection; a cell that scrolled away may be handed back
// to the data source for reuse, content and all.
class CeldaGrid : public QWidget {
    Q_OBJECT
  public:
    explicit CeldaGrid(QWidget* parent = nullptr);

    // Takes ownership; the previous content is deleted. The content fills the cell.
    void setVistaContenido(QWidget* contenido);
    QWidget* vistaContenido() const { return contenido_; }

    int indice() const { return indice_; }
    bool seleccionada() const { return seleccionada_; }
    virtual void setSeleccionada(bool s);

    // Corners are rounded by painting the colour around the cell (the grid's background) over the
    // content's corners, so any content widget is clipped without a mask.
    void setRadioEsquinas(double radio, const QColor& colorExterior);
    double radioEsquinas() const { return radio_; }

  signals:
    void seleccionCambiada(bool seleccionada);

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    friend class GridView;
    QWidget* contenido_ = nullptr;
    QWidget* esquinas_ = nullptr;
    int indice_ = -1;
    bool seleccionada_ = false;
    double radio_ = 0;
};

}  // namespace ui
