#pragma once

#include <QPointer>
#include <QSizeF>

#include <functional>
#include <map>

#include "plataforma/ui/ScrollView.h"

namespace acordes {

// The position grid: equal cells in rows, centred, with a top inset; a cell's widget is asked for only
// while its row is in view and dropped when it leaves or on a reload, so a request with thousands of
// voicings builds a handful of diagrams. A tap on a cell reports its index; a tap between cells
// nothing.
class GridPosiciones : public ui::ScrollView {
    Q_OBJECT
  public:
    struct Fuente {
        std::function<int()> numero;
        std::function<QSizeF()> tamano;
        std::function<QWidget*(int i, QWidget* padre)> celda;
        std::function<void(int i)> pulsada;
    };

    explicit GridPosiciones(QWidget* parent = nullptr);

    void setFuente(Fuente f) { fuente_ = std::move(f); }
    void setEspaciado(double horizontal, double vertical);
    void recargar();
    QWidget* celdaVisible(int i) const;
    int celdasCreadas() const { return static_cast<int>(celdas_.size()); }
    int porLinea() const;

  protected:
    void contenidoVisibleCambiado() override;

  private:
    QRectF marcoCelda(int i) const;
    int indiceEnPunto(QPointF p) const;

    Fuente fuente_;
    double h_ = 0, v_ = 5;
    std::map<int, QPointer<QWidget>> celdas_;
};

}  // namespace acordes
