/*
 * Hands an arpeggio's position and its chord type's spelling to the strip builder of the base
 * class, flagged as an arpeggio so that it stays on one strip.
 */
#include "vistas/notacion/TabArpegioView.h"

#include "modelo/InterfazTipoAcorde.h"

namespace vistas {

TabArpegioView::TabArpegioView(QWidget* padre) : TabPosicionView(padre) {
    setObjectName(QStringLiteral("tabArpegio"));
}

TabArpegioView* TabArpegioView::initTabArpegio(
    std::shared_ptr<modelo::InterfazTipoAcorde> acorde, std::shared_ptr<modelo::Notas> tonica,
    const std::vector<std::shared_ptr<modelo::Notas>>& /*arrayNotas*/, int /*sostenidoOBemol*/,
    std::shared_ptr<guitarra::Dudavura> dudavura, int modo,
    std::shared_ptr<const guitarra::PatronCuerdasTrastes> posicion, double anchura) {
    // construir keeps the address of this store for later layouts, so it has to outlive the view,
    // which static storage ensures.
    static Fijas fijas;  // this class's own fret numbers, apart from the scale strip's
    acorde_ = std::move(acorde);
    // One strip always: an arpeggio is never continued below.
    Entrada e{std::move(tonica), std::move(dudavura), std::move(posicion), modo, anchura, true};
    // The parameter was moved from above, so only the member can tell whether a chord type came.
    if (acorde_) {
        const Deletreo d{acorde_->numeroNotas(), acorde_->arrayNombresNotasEnTipoDeAcordeSegunSeleccion(),
                         acorde_->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion(),
                         acorde_->arraySimbolosIntervalosEnTipoDeAcorde()};
        construir(std::move(e), &d, fijas);
    } else {
        construir(std::move(e), nullptr, fijas);
    }
    return this;
}

}  // namespace vistas
