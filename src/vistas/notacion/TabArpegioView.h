#pragma once

#include <memory>
#include <vector>

#include "vistas/notacion/TabPosicionView.h"

namespace modelo {
class InterfazTipoAcorde;
}  // namespace modelo

namespace vistas {

// One position of an arpeggio as a tablature strip in a cell of the arpeggios grid, labelled from a
// chord type (stored or found by a search). Always one strip, however many notes.
class TabArpegioView : public TabPosicionView {
    Q_OBJECT
  public:
    explicit TabArpegioView(QWidget* padre = nullptr);

    // As the scale strip; the chord type must already be spelled on the root.
    TabArpegioView* initTabArpegio(std::shared_ptr<modelo::InterfazTipoAcorde> acorde,
                                   std::shared_ptr<modelo::Notas> tonica,
                                   const std::vector<std::shared_ptr<modelo::Notas>>& arrayNotas,
                                   int sostenidoOBemol, std::shared_ptr<guitarra::Dudavura> dudavura,
                                   int modo,
                                   std::shared_ptr<const guitarra::PatronCuerdasTrastes> posicionArpegio,
                                   double anchura);

    const std::shared_ptr<modelo::InterfazTipoAcorde>& acorde() const { return acorde_; }
    const std::shared_ptr<const guitarra::PatronCuerdasTrastes>& posicionArpegio() const {
        return posicion();
    }

  private:
    std::shared_ptr<modelo::InterfazTipoAcorde> acorde_;
};

}  // namespace vistas
