/*
 * Feeds a scale's position and spelling to the base class, either to build the strip or only to
 * learn its height. Both paths fill the same inputs, with the arpeggio flag off so that a long
 * scale may take two strips on a phone. Without a scale both pass no spelling.
 */
#include "vistas/notacion/TabEscalaView.h"

#include "modelo/Escalas.h"

namespace vistas {

TabEscalaView::TabEscalaView(QWidget* padre) : TabPosicionView(padre) {
    setObjectName(QStringLiteral("tabEscala"));
}

TabEscalaView* TabEscalaView::initTabEscala(std::shared_ptr<modelo::Escalas> escala,
                                            std::shared_ptr<modelo::Notas> tonica,
                                            const std::vector<std::shared_ptr<modelo::Notas>>& /*arrayNotas*/,
                                            int /*sostenidoOBemol*/,
                                            std::shared_ptr<guitarra::Dudavura> dudavura, int modo,
                                            std::shared_ptr<const guitarra::PatronCuerdasTrastes> posicion,
                                            double anchura) {
    // The strip keeps a pointer to this store and reads it again when a resize lays it out, so it
    // cannot be a local that ends with the call.
    static Fijas fijas;  // this class's own fret numbers
    escala_ = std::move(escala);
    Entrada e{std::move(tonica), std::move(dudavura), std::move(posicion), modo, anchura, false};
    if (!escala_) {
        construir(std::move(e), nullptr, fijas);
        return this;
    }
    // The spelling holds references, which need to last only through construir, since that copies
    // the texts.
    const Deletreo d{escala_->numeroNotas(), escala_->arrayNombresNotasEnTipoDeEscalaSegunSeleccion(),
                     escala_->arraySimbolosNotasEnTipoDeEscalaSegunSeleccion(),
                     escala_->arraySimbolosIntervalosEnTipoDeEscala()};
    construir(std::move(e), &d, fijas);
    return this;
}

double TabEscalaView::altoNecesario(const std::shared_ptr<modelo::Escalas>& escala,
                                    std::shared_ptr<modelo::Notas> tonica,
                                    std::shared_ptr<guitarra::Dudavura> dudavura, int modo,
                                    std::shared_ptr<const guitarra::PatronCuerdasTrastes> posicion,
                                    double anchura) {
    // Keep these inputs equal to those of initTabEscala: another flag or width could choose
    // another number of strips, and the height would be wrong.
    const Entrada e{std::move(tonica), std::move(dudavura), std::move(posicion), modo, anchura, false};
    if (!escala)
        return altoPara(e, nullptr);
    const Deletreo d{escala->numeroNotas(), escala->arrayNombresNotasEnTipoDeEscalaSegunSeleccion(),
                     escala->arraySimbolosNotasEnTipoDeEscalaSegunSeleccion(),
                     escala->arraySimbolosIntervalosEnTipoDeEscala()};
    return altoPara(e, &d);
}

}  // namespace vistas
