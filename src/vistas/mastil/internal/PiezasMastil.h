#pragma once

// What the fretboard view's source files share: the keys of its scrolling animations, the string the
// strum sounded last, the looks of a note and the text of a stored name.
#include <QColor>
#include <QString>

#include <string>

#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/EstiloMastil.h"

namespace vistas {

class MastilDudavuraView;

namespace piezasMastil {

inline const QString kDecelerate = QStringLiteral("decelerate");
inline const QString kBounce = QStringLiteral("bounce");
// Programmatic scrolls (a show, a search tap, a reset), eased over 0.3 s.
inline const QString kDesplazamiento = QStringLiteral("contentOffset");

// The string the running strum sounded last, shared by every fretboard as the strum is one finger.
struct UltimoRasgueo {
    const MastilDudavuraView* vista = nullptr;
    int cuerda = -1;
};
extern UltimoRasgueo botonCuerdaUltimoRasgueo;

inline ElementoCirculo::Aspecto aspectoNota(QColor relleno = estiloMastil::kRojoNota) {
    return {relleno, estiloMastil::kBlanco, estiloMastil::kBordeNota, true};
}

inline ElementoCirculo::Aspecto aspectoAnillo() {
    return {estiloMastil::kBlanco, estiloMastil::kRojoNota, estiloMastil::kBordeNota, false};
}

// A note outside the position and its root's ring, drawn opaque in duller colours.
inline ElementoCirculo::Aspecto aspectoNotaAtenuada() {
    return {estiloMastil::kRojoAtenuado, estiloMastil::kBordeAtenuado, estiloMastil::kBordeNota, false};
}

inline ElementoCirculo::Aspecto aspectoAnilloAtenuado() {
    return {estiloMastil::kAnilloAtenuado, estiloMastil::kRojoAtenuado, estiloMastil::kBordeNota, false};
}

inline QString texto(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace piezasMastil
}  // namespace vistas
