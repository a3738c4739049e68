#pragma once

#include <QRect>
#include <QString>

#include <vector>

#include "vistas/notacion/CapaImagen.h"

class QPainter;

namespace vistas {

// The pictures of a drawn view in the order they are stacked (the first one lowest). Views build
// the list once per redraw from cached images and paint it; tests read it back by role.
class ListaCapas {
  public:
    // The frame takes the image's size in points unless one is given.
    CapaImagen& anadir(const QString& rol, const QPixmap& imagen, QPointF origen, int indice = -1);
    CapaImagen& anadir(const QString& rol, const QPixmap& imagen, const QRectF& marco, int indice = -1);
    void vaciar() { capas_.clear(); }

    const std::vector<CapaImagen>& todas() const { return capas_; }
    std::vector<CapaImagen>& todas() { return capas_; }
    std::vector<const CapaImagen*> conRol(const QString& rol) const;
    // The first layer with that role (and index, when one is given), or nullptr.
    const CapaImagen* buscar(const QString& rol, int indice = -1) const;
    CapaImagen* buscar(const QString& rol, int indice = -1);
    bool hayParpadeo() const;
    // The pixels a change of blink phase repaints: every blinking layer's frame, rounded outwards.
    QRect marcoParpadeo() const;

    // Opacity of a layer in the first (fase 0) or the second (fase 1) second of the blink cycle.
    static double opacidad(const CapaImagen& capa, int fase);
    void pintar(QPainter& p, int fase = 0) const;

  private:
    std::vector<CapaImagen> capas_;
};

}  // namespace vistas
