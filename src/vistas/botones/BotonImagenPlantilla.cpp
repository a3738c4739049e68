/*
 * Draws a named icon tinted with one colour, through an image cache that every button of this kind
 * shares.
 */
#include "vistas/botones/BotonImagenPlantilla.h"

#include "vistas/botones/internal/IconoTintado.h"
#include "vistas/internal/CacheImagenes.h"

namespace vistas {

namespace {

internal::CacheImagenes& cache() {
    static internal::CacheImagenes c;
    return c;
}

}  // namespace

BotonImagenPlantilla::BotonImagenPlantilla(QWidget* padre) : BotonDibujado(padre) {}

void BotonImagenPlantilla::reconstruir(const QColor& color) {
    // Painting reads this copy, so a later setImagenVector leaves the picture alone until the next
    // rebuild.
    imagenDibujada_ = imagenVector_;
    colorDibujado_ = color;
    setAccessibleName(imagenDibujada_);
    update();
}

void BotonImagenPlantilla::pintarContenido(QPainter& p) const {
    internal::dibujarIconoTintado(p, cache(), imagenDibujada_, marcoMascara(), colorDibujado_);
}

}  // namespace vistas
