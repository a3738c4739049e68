/*
 * Keeps a view's pictures in stacking order, finds them by role and paints them. Views add layers
 * with anadir, may adjust the returned reference, and then call pintar with a blink phase.
 * opacidad decides what a phase shows, and marcoParpadeo gives the area to repaint when it
 * changes.
 */
#include "vistas/notacion/ListaCapas.h"

#include <QPainter>

namespace vistas {

CapaImagen& ListaCapas::anadir(const QString& rol, const QPixmap& imagen, QPointF origen, int indice) {
    // The size is in points, so a picture 60 pixels wide at ratio 2 takes 30. A null image gets an
    // invalid size, and pintar skips it.
    const QSizeF tamano = imagen.isNull() ? QSizeF() : imagen.deviceIndependentSize();
    return anadir(rol, imagen, QRectF(origen, tamano), indice);
}

// The returned reference lasts until the next layer is added or the list is emptied, since the
// vector may move its elements. Pointers from conRol and buscar have the same limit.
CapaImagen& ListaCapas::anadir(const QString& rol, const QPixmap& imagen, const QRectF& marco, int indice) {
    CapaImagen c;
    c.rol = rol;
    c.indice = indice;
    c.imagen = imagen;
    c.marco = marco;
    capas_.push_back(std::move(c));
    return capas_.back();
}

std::vector<const CapaImagen*> ListaCapas::conRol(const QString& rol) const {
    std::vector<const CapaImagen*> r;
    for (const CapaImagen& c : capas_)
        if (c.rol == rol)
            r.push_back(&c);
    return r;
}

// A negative index matches whatever index the layer has.
const CapaImagen* ListaCapas::buscar(const QString& rol, int indice) const {
    for (const CapaImagen& c : capas_)
        if (c.rol == rol && (indice < 0 || c.indice == indice))
            return &c;
    return nullptr;
}

CapaImagen* ListaCapas::buscar(const QString& rol, int indice) {
    return const_cast<CapaImagen*>(static_cast<const ListaCapas*>(this)->buscar(rol, indice));
}

bool ListaCapas::hayParpadeo() const {
    for (const CapaImagen& c : capas_)
        if (c.parpadeo != Parpadeo::Ninguno)
            return true;
    return false;
}

QRect ListaCapas::marcoParpadeo() const {
    QRectF r;
    for (const CapaImagen& c : capas_)
        if (c.parpadeo != Parpadeo::Ninguno)
            r |= c.marco;
    // The extra pixel on each side covers smoothed edges: a span from 10.4 to 20.6 widens to 10 to
    // 21, then to 9 to 22.
    return r.isEmpty() ? QRect() : r.toAlignedRect().adjusted(-1, -1, 1, 1);
}

double ListaCapas::opacidad(const CapaImagen& capa, int fase) {
    // Hidden wins over blinking, in either phase.
    if (capa.oculta)
        return 0;
    switch (capa.parpadeo) {
        case Parpadeo::Ninguno:
            return 1;
        case Parpadeo::PrimerSegundo:
            return fase == 0 ? 1 : 0;
        case Parpadeo::SegundoSegundo:
            return fase == 1 ? 1 : 0;
    }
    return 1;
}

void ListaCapas::pintar(QPainter& p, int fase) const {
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const CapaImagen& c : capas_) {
        if (c.imagen.isNull() || opacidad(c, fase) <= 0 || c.marco.isEmpty())
            continue;
        // The target frame is in points but the source rectangle is in the image's own pixels, so
        // size() is needed here; the size in points would show just a corner of a high-density
        // picture.
        p.drawPixmap(c.marco, c.imagen, QRectF(QPointF(0, 0), c.imagen.size()));
    }
    p.restore();
}

}  // namespace vistas
