#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

namespace afinador::pantalla {

// The microphone's latest block as a waveform: one min/max column per pixel, scaled by a gain and
// clipped to the view.
class GraficaOndaView : public QWidget {
    Q_OBJECT
  public:
    explicit GraficaOndaView(QWidget* padre = nullptr);

    void setGanancia(double g) { ganancia_ = g; }
    void setColorGrafica(const QColor& c) { color_ = c; }
    void setColorFondo(const QColor& c) { fondo_ = c; }
    void cargar(const float* muestras, int n);
    const std::vector<float>& muestras() const { return muestras_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    std::vector<float> muestras_;
    double ganancia_ = 1.0;
    QColor color_{Qt::white};
    QColor fondo_{Qt::transparent};
};

}  // namespace afinador::pantalla
