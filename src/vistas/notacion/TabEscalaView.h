#pragma once

#include <memory>
#include <vector>

#include "vistas/notacion/TabPosicionView.h"

namespace modelo {
class Escalas;
}  // namespace modelo

namespace vistas {

// One position of a scale as a tablature strip in a cell of the scales grid. On a phone a scale of
// seven notes or more (six or more on seven strings) continues on a second strip below, with its
// own selection band.
class TabEscalaView : public TabPosicionView {
    Q_OBJECT
  public:
    explicit TabEscalaView(QWidget* padre = nullptr);

    // Builds the strip for a position, `anchura` points wide. The scale must already be spelled on
    // the root; the twelve notes and the sharp-or-flat choice are not needed. A missing position or
    // instrument draws the empty strip, a missing scale no labels.
    TabEscalaView* initTabEscala(std::shared_ptr<modelo::Escalas> escala,
                                 std::shared_ptr<modelo::Notas> tonica,
                                 const std::vector<std::shared_ptr<modelo::Notas>>& arrayNotas,
                                 int sostenidoOBemol, std::shared_ptr<guitarra::Dudavura> dudavura, int modo,
                                 std::shared_ptr<const guitarra::PatronCuerdasTrastes> posicionEscala,
                                 double anchura);

    // The height the strip initTabEscala builds from the same values takes, without building it: a
    // grid sizes its boxes by the tallest of the positions it shows.
    static double altoNecesario(const std::shared_ptr<modelo::Escalas>& escala,
                                std::shared_ptr<modelo::Notas> tonica,
                                std::shared_ptr<guitarra::Dudavura> dudavura, int modo,
                                std::shared_ptr<const guitarra::PatronCuerdasTrastes> posicionEscala,
                                double anchura);

    const std::shared_ptr<modelo::Escalas>& escala() const { return escala_; }
    const std::shared_ptr<const guitarra::PatronCuerdasTrastes>& posicionEscala() const { return posicion(); }

  private:
    std::shared_ptr<modelo::Escalas> escala_;
};

}  // namespace vistas
