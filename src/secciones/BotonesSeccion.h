#pragma once

#include <QString>

#include "modelo/NotaNatural.h"

namespace modelo {
class Afinaciones;
}
namespace vistas {
class BotonCircularView;
class BotonConPanDelegate;
class BotonConfiguracionView;
class BotonVectorView;
}  // namespace vistas

class QWidget;

namespace secciones {

// The drawn controls the section screens keep alike.

// A template-icon button named `nombre` showing `imagen`; its colour follows its state, a tap takes
// no focus.
vistas::BotonVectorView* iconoSeccion(QWidget* padre, const char* nombre, const char* imagen);

// A tonic button: its name, size and palette entry (the interval above the tonic, 12 the neutral
// one) and whether it is the chosen tonic. A button whose look is unchanged is left alone, since
// restyling starts its colour animation. The button keeps "intervalo" (-1 with no tonic) and
// "seleccionado" as properties.
void estilizarBotonNota(vistas::BotonCircularView& boton, const QString& nombre, int intervalo,
                        bool seleccionado, double tamano);

// The "♭/♯" switch: the chosen sign in green, the rest faded white, at `tamano`.
void estilizarBotonBemolSostenido(vistas::BotonConPanDelegate& boton, bool sostenidos, double tamano);

// The tablet's settings button draws the tuning's notes, the capo and the hand; gives the width it
// needs for them.
double ajustarBotonConfiguracion(vistas::BotonConfiguracionView& boton, const modelo::Afinaciones* afinacion,
                                 const modelo::ListaNombresNotas& notas, int capo, bool zurdo);

}  // namespace secciones
