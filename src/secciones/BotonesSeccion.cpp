/*
 * Sets up and restyles the buttons that section screens share. The functions keep no state of
 * their own: what has to last between calls, such as a note button's style key, is stored on the
 * button as a property.
 */
#include "secciones/BotonesSeccion.h"

#include <QList>

#include "plataforma/ui/Fuentes.h"
#include "secciones/EstiloBotonesSeccion.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonVectorView.h"

namespace secciones {

vistas::BotonVectorView* iconoSeccion(QWidget* padre, const char* nombre, const char* imagen) {
    auto* b = new vistas::BotonVectorView(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setImagenVector(QString::fromLatin1(imagen));
    b->setFocusPolicy(Qt::NoFocus);
    b->cambiarEstado(false);
    return b;
}

void estilizarBotonNota(vistas::BotonCircularView& b, const QString& nombre, int intervalo, bool seleccionado,
                        double tamano) {
    // Joins every input that affects the look, for example "C|0|1|18" for a chosen C at size 18.
    // An input added later must join the key too, or a change in it alone would return early and
    // never be drawn.
    const QString clave =
        QStringLiteral("%1|%2|%3|%4").arg(nombre).arg(intervalo).arg(seleccionado).arg(tamano);
    if (b.property("claveEstilo").toString() == clave)
        return;
    b.setProperty("claveEstilo", clave);
    b.setTexto(nombre);
    b.setSizeTexto(tamano);
    // The property turns the neutral entry 12 into -1 while 7 stays 7; cambiarEstilo below still
    // gets the number as passed.
    b.setProperty("intervalo", intervalo > 11 ? -1 : intervalo);
    b.setProperty("seleccionado", seleccionado);
    b.cambiarEstilo(intervalo, seleccionado);
}

void estilizarBotonBemolSostenido(vistas::BotonConPanDelegate& b, bool sostenidos, double tamano) {
    using Tramo = vistas::BotonConPanDelegate::Tramo;
    b.setText(QStringLiteral("♭/♯"));
    // The slash goes with the sign not chosen, so it is faded too, and in both cases the two runs
    // together spell the same text as setText.
    b.setTramosTitulo(sostenidos ? QList<Tramo>{{QStringLiteral("♭/"), estilo::kSignoNoElegido},
                                                {QStringLiteral("♯"), estilo::kSignoElegido}}
                                 : QList<Tramo>{{QStringLiteral("♭"), estilo::kSignoElegido},
                                                {QStringLiteral("/♯"), estilo::kSignoNoElegido}});
    b.setProperty("signoActivo", sostenidos ? 2 : 0);
    b.setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), tamano));
}

double ajustarBotonConfiguracion(vistas::BotonConfiguracionView& b, const modelo::Afinaciones* afinacion,
                                 const modelo::ListaNombresNotas& notas, int capo, bool zurdo) {
    // The width returned is the one this step reports; the capo and hand steps that follow do not
    // alter it.
    const double ancho = b.actualizarNotasAfinacionCapa(afinacion, notas);
    b.actualizarConfigCapa();
    b.actualizarCapoCapa(capo);
    b.actualizarModoZurdoCapa(zurdo);
    return ancho;
}

}  // namespace secciones
