#include "vistas/notacion/TabArpegioView.h"

#include "guitarra/Dudavura.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/NotaNatural.h"
#include "modelo/Notas.h"

namespace vistas {

TabArpegioView::TabArpegioView(QWidget* padre) : TabPosicionView(padre) {
    setObjectName(QStringLiteral("tabArpegio"));
}

TabArpegioView* TabArpegioView::initTabArpegio(
    std::shared_ptr<modelo::InterfazTipoAcorde> acorde, std::shared_ptr<modelo::Notas> tonica,
    const std::vector<std::shared_ptr<modelo::Notas>>& /*arrayNotas*/, int /*sostenidoOBemol*/,
    std::shared_ptr<guitarra::Dudavura> dudavura, int modo,
    std::shared_ptr<const guitarra::PatronCuerdasTrastes> posicion, double anchura) {
    static Fijas fijas;  // this class's own fret numbers, apart from the scale strip's
    acorde_ = std::move(acorde);
    tonica_ = std::move(tonica);
    guitarra_ = std::move(dudavura);
    posicion_ = std::move(posicion);
    Entrada e;
    e.posicion = posicion_.get();
    e.cuerdas = guitarra_ ? guitarra_->numeroCuerdas() : 0;
    e.ancho = anchura;
    e.modo = modo;
    e.arpegio = true;
    if (acorde_) {
        e.notasTipo = acorde_->numeroNotas();
        const auto& nombres = acorde_->arrayNombresNotasEnTipoDeAcordeSegunSeleccion();
        const auto& simbolos = acorde_->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion();
        const auto& intervalos = acorde_->arraySimbolosIntervalosEnTipoDeAcorde();
        for (std::size_t i = 0; i < 12; ++i) {
            e.nombres[i] = QString::fromStdString(nombres[i] + simbolos[i]);
            e.intervalos[i] = QString::fromStdString(intervalos[i]);
        }
        const int raiz = tonica_ ? modelo::NotaNatural::intervalo(tonica_->identificador(), 0) : 0;
        e.intervalo = [raiz](int nota) {
            return modelo::InterfazTipoAcorde::obtenerIntervaloDeNota(nota, raiz);
        };
    }
    construir(e, fijas);
    updateGeometry();
    update();
    return this;
}

}  // namespace vistas
