/*
 * Keeps a row's selection, colours and separator as state and paints them on the row itself,
 * behind the content widget. The setters store a value and schedule a repaint, and paintEvent
 * combines them.
 */
#include "plataforma/ui/CeldaTabla.h"

#include <QPainter>

#include <utility>

namespace ui {

namespace {
const QColor kGrisSeleccion(217, 217, 217);
}

CeldaTabla::CeldaTabla(QString identificador, QWidget* parent)
    : QWidget(parent), identificador_(std::move(identificador)), contenido_(new QWidget(this)) {
    setObjectName(QStringLiteral("celdaTabla"));
    contenido_->setObjectName(QStringLiteral("contentView"));
}

void CeldaTabla::setSelected(bool seleccionada, bool) {
    if (seleccionada_ == seleccionada)
        return;
    seleccionada_ = seleccionada;
    // With style Ninguno the painting does not depend on the selection, so no repaint is needed.
    if (estilo_ != EstiloSeleccion::Ninguno)
        update();
}

void CeldaTabla::setEstiloSeleccion(EstiloSeleccion e) {
    estilo_ = e;
    update();
}

void CeldaTabla::setColorFondo(const QColor& c) {
    fondo_ = c;
    update();
}

void CeldaTabla::setColorSeparador(const QColor& c) {
    if (c == separador_)
        return;
    separador_ = c;
    contenido_->setGeometry(rect().adjusted(0, 0, 0, separador_.isValid() ? -1 : 0));
    update();
}

void CeldaTabla::prepararParaReutilizar() {
    // The call is virtual, so a row that recolours itself in setSelected is reset too.
    setSelected(false, false);
}

void CeldaTabla::resizeEvent(QResizeEvent*) {
    contenido_->setGeometry(rect());
}

void CeldaTabla::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool gris = seleccionada_ && estilo_ == EstiloSeleccion::Gris;
    p.fillRect(rect(), gris ? kGrisSeleccion : fondo_);
    if (separador_.isValid())
        p.fillRect(QRectF(margenes_.left(), height() - 1, width() - margenes_.left(), 1), separador_);
}

}  // namespace ui
