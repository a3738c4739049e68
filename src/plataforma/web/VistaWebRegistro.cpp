/*
 * Gives callers a plain QWidget, deleted here unless its parent already did so.
 */
#include "plataforma/web/VistaWebRegistro.h"

namespace web {

VistaWebRegistro::VistaWebRegistro(QWidget* padre) : vista_(new QWidget(padre)) {
    vista_->setObjectName(QStringLiteral("vistaWeb"));
}

VistaWebRegistro::~VistaWebRegistro() {
    delete vista_.data();
}

}  // namespace web
