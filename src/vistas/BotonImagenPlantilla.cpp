/*
 * Paints a template picture tinted in one colour. `reconstruir` copies the picture's name and the
 * colour that painting uses, so a newly set picture shows only after that call. The buttons share
 * one image cache.
 */
#include "vistas/BotonImagenPlantilla.h"

#include "vistas/internal/CacheImagenes.h"
#include "vistas/internal/IconoTintado.h"

namespace vistas {

namespace {

internal::CacheImagenes& cache() {
    static internal::CacheImagenes c;
    return c;
}

}  // namespace

BotonImagenPlantilla::BotonImagenPlantilla(QWidget* padre) : BotonDibujado(padre) {}

void BotonImagenPlantilla::reconstruir(const QColor& color) {
    imagenDibujada_ = imagenVector_;
    colorDibujado_ = color;
    setAccessibleName(imagenDibujada_);
    update();
}

void BotonImagenPlantilla::pintarContenido(QPainter& p) const {
    internal::dibujarIconoTintado(p, cache(), imagenDibujada_, marcoMascara(), colorDibujado_);
}

}  // namespace vistas
