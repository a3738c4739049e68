#pragma once

#include <memory>
#include <vector>

#include "vistas/notacion/PentagramaBase.h"

namespace modelo {
class InterfazTipoAcorde;
class Notas;
}  // namespace modelo

namespace vistas {

// The notes of a chord type spelled on a tonic, as whole notes on a treble staff: clef, five lines
// closed by a double bar, one head per note in chord order (each at or above the one before) with
// its accidental, its name and its interval underneath, ledger lines, and a two-line title for a
// stored chord type. A button whose picture is rebuilt whole on every redraw.
class PentagramaView : public PentagramaBase {
    Q_OBJECT
  public:
    explicit PentagramaView(QWidget* padre = nullptr);
    ~PentagramaView() override;

    // Redraws the staff. The chord type must already be spelled on this tonic with this choice of
    // sharps (1) or flats (0); the twelve notes are not needed. A missing type or tonic draws the
    // empty staff.
    PentagramaView* initPentagrama(std::shared_ptr<modelo::InterfazTipoAcorde> acorde,
                                   std::shared_ptr<modelo::Notas> tonica,
                                   const std::vector<std::shared_ptr<modelo::Notas>>& arrayNotas,
                                   int sostenidoOBemol);

    const std::shared_ptr<modelo::InterfazTipoAcorde>& acorde() const { return acorde_; }
    const std::shared_ptr<modelo::Notas>& tonica() const { return tonica_; }

  private:
    struct Imagenes;
    void dibujarDiagrama() override;

    std::shared_ptr<modelo::InterfazTipoAcorde> acorde_;
    std::shared_ptr<modelo::Notas> tonica_;
    int sostenidoOBemol_ = 1;
    std::unique_ptr<Imagenes> imagenes_;
};

}  // namespace vistas
