#pragma once

#include "vistas/botones/BotonImagenPlantilla.h"

namespace vistas {

// An icon filled with a colour of the screen's choosing, optionally scaled about the centre (home
// buttons, home tiles, play and back buttons, the tuner's plus and minus).
class BotonVectorColorView : public BotonImagenPlantilla {
    Q_OBJECT
  public:
    explicit BotonVectorColorView(QWidget* padre = nullptr);

    QColor colorVector() const { return colorVector_; }
    void setColorVector(const QColor& c) { colorVector_ = c; }
    int identificadorBoton() const { return identificadorBoton_; }
    void setIdentificadorBoton(int id) { identificadorBoton_ = id; }
    double ratio() const { return ratio_; }
    void setRatio(double r) { ratio_ = r; }
    bool tieneRatio() const { return tieneRatio_; }
    void setTieneRatio(bool t) { tieneRatio_ = t; }

    // Builds the picture from the icon, colour and ratio set now.
    void inicializar();
    // Takes the icon set now and fits the picture to the current bounds, keeping the colour.
    void autoAjustar();

    QRectF marcoMascara() const override;

  private:
    QColor colorVector_ = Qt::white;
    int identificadorBoton_ = 0;
    double ratio_ = 1;
    bool tieneRatio_ = false;
    double ratioDibujado_ = 1;
    bool tieneRatioDibujado_ = false;
};

}  // namespace vistas
