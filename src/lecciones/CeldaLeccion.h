#pragma once

#include <QPixmap>

#include "plataforma/ui/CeldaTabla.h"

class QLabel;

namespace vistas {
class BotonVectorColorView;
}

namespace lecciones {

// A lesson row ("Cell"): the lesson's picture centred near the top with the play button on it, the
// title in the accent colour and the description under it.
class CeldaLeccion : public ui::CeldaTabla {
    Q_OBJECT
  public:
    static constexpr char kIdentificador[] = "Cell";

    explicit CeldaLeccion(QWidget* parent = nullptr);

    // Fills the row; a null picture leaves the picture empty. The play button carries `fila`, and
    // shows only where a video can play (`conVideo`): the row opens its lesson either way.
    void configurar(int fila, const QString& titulo, const QString& descripcion, const QPixmap& imagen,
                    bool tableta, bool conVideo);

    QLabel* titulo() const { return titulo_; }
    QLabel* descripcion() const { return descripcion_; }
    QLabel* imagen() const { return imagen_; }
    vistas::BotonVectorColorView* botonPlay() const { return botonPlay_; }

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    void colocar();

    QLabel* titulo_;                           // tag 1
    vistas::BotonVectorColorView* botonPlay_;  // tag 2
    QLabel* descripcion_;                      // tag 4
    QLabel* imagen_;                           // tag 6
    QLabel* etiquetaVacia_;                    // tag 7
    QPixmap original_;
    bool tableta_ = false;
};

}  // namespace lecciones
