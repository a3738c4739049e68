#pragma once

#include <QString>

#include <array>

#include "secciones/Marco.h"

class QLabel;
class QWidget;

namespace vistas {
class BotonConPanDelegate;
class FondoView;
}  // namespace vistas

namespace secciones {

// The search-from-notes overlay the three section screens share: a backdrop over the upper
// part of the screen, the results table (the screen's own), its title, the close and clear buttons,
// and, while no note is tapped, a prompt with its picture. The grid's no-results text belongs here
// too, since the overlay hides it while it is up.
class SuperposicionBusqueda {
  public:
    // Builds the widgets on `padre` around `tablaResultados`; the close button is named `nombreCerrar`.
    // The screen connects the buttons to its own actions.
    void construir(QWidget* padre, QWidget* tablaResultados, const char* nombreCerrar);
    // The section's texts: the title while nothing is tapped, the title over results, no results.
    void fijarTextos(const QString& titulo, const QString& tituloResultado, const QString& sinResultados,
                     double factor);

    // Everything hidden, as on a load.
    void ocultarTodo();
    // The overlay comes up over the screen; the no-results text goes.
    void mostrar(bool hayTocadas);
    // The overlay goes; the no-results text shows when the list on view is empty.
    void ocultar(bool sinPosiciones);
    // The clear button, the title and the prompt follow whether any note is tapped.
    void actualizarTocadas(bool hayTocadas);
    // Takes the overlay's frames from a section layout, which names them alike on every screen.
    template <class Marcos>
    void aplicarMarcos(const Marcos& d) {
        aplicarMarcos({d.panelAtrasTablaBusqueda, d.tablaBusqueda, d.labelBusqueda, d.botonCerrarBusqueda,
                       d.botonLimpiarDiapason, d.labelSinResultados, d.labelSeleccionaNotas,
                       d.imagenManoYDiapason});
    }
    // The frames of the backdrop, the table, the title, the close and clear buttons, the no-results
    // text, the prompt and its picture.
    void aplicarMarcos(const std::array<Marco, 8>& marcos);
    // Stacks the overlay above the screen's other widgets.
    void elevar();

    vistas::FondoView* fondo() const { return fondo_; }
    QWidget* tabla() const { return tabla_; }
    QLabel* titulo() const { return titulo_; }
    vistas::BotonConPanDelegate* cerrar() const { return cerrar_; }
    vistas::BotonConPanDelegate* limpiar() const { return limpiar_; }
    QLabel* sinResultados() const { return sinResultados_; }
    QLabel* seleccionaNotas() const { return seleccionaNotas_; }
    QLabel* mano() const { return mano_; }

  private:
    QString textoTitulo_, textoTituloResultado_;
    vistas::FondoView* fondo_ = nullptr;
    QWidget* tabla_ = nullptr;
    QLabel* titulo_ = nullptr;
    vistas::BotonConPanDelegate* cerrar_ = nullptr;
    vistas::BotonConPanDelegate* limpiar_ = nullptr;
    QLabel* sinResultados_ = nullptr;
    QLabel* seleccionaNotas_ = nullptr;
    QLabel* mano_ = nullptr;
};

}  // namespace secciones
