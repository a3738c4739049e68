#include "vistas/notacion/TabEscalaView.h"

#include "guitarra/Dudavura.h"
#include "modelo/Escalas.h"
#include "modelo/NotaNatural.h"
#include "modelo/Notas.h"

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
    static Fijas fijas;  // this class's own fret numbers
    escala_ = std::move(escala);
    tonica_ = std::move(tonica);
    guitarra_ = std::move(dudavura);
    posicion_ = std::move(posicion);
    Entrada e;
    e.posicion = posicion_.get();
    e.cuerdas = guitarra_ ? guitarra_->numeroCuerdas() : 0;
    e.ancho = anchura;
    e.modo = modo;
    if (escala_) {
        e.notasTipo = escala_->numeroNotas();
        const auto& nombres = escala_->arrayNombresNotasEnTipoDeEscalaSegunSeleccion();
        const auto& simbolos = escala_->arraySimbolosNotasEnTipoDeEscalaSegunSeleccion();
        const auto& intervalos = escala_->arraySimbolosIntervalosEnTipoDeEscala();
        for (std::size_t i = 0; i < 12; ++i) {
            e.nombres[i] = QString::fromStdString(nombres[i] + simbolos[i]);
            e.intervalos[i] = QString::fromStdString(intervalos[i]);
        }
        const int raiz = tonica_ ? modelo::NotaNatural::intervalo(tonica_->identificador(), 0) : 0;
        e.intervalo = [raiz](int nota) { return modelo::NotaNatural::intervalo(nota, raiz); };
    }
    construir(e, fijas);
    updateGeometry();
    update();
    return this;
}

}  // namespace vistas
