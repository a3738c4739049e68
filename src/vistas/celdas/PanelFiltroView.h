#pragma once

#include <QAbstractButton>

#include "plataforma/ui/TextoAtribuido.h"

class QLabel;

namespace vistas {

// The banner of the compatible-items filter: its text centred on grey, and under it a small hint
// that a tap leaves the filter. A button, so the screen connects that tap; everything inside is
// rebuilt by actualizarPanel for the banner's size at that moment.
class PanelFiltroView : public QAbstractButton {
    Q_OBJECT
  public:
    explicit PanelFiltroView(QWidget* padre = nullptr);

    void actualizarPanel(const ui::TextoAtribuido& texto);

    QLabel* etiquetaTexto() const { return texto_; }
    QLabel* etiquetaPista() const { return pista_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QLabel* texto_ = nullptr;
    QLabel* pista_ = nullptr;
};

}  // namespace vistas
