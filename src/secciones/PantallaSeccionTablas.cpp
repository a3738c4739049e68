/*
 * Answers what the section screen's tables ask: sections, rows, cells, heights, headers and taps.
 * Each method tells the tables apart by comparing the address it is given with the screen's own
 * pointers. In the row, cell and tap methods, a table that is neither categories nor types is
 * treated as the results. The types table takes its layout from indiceTablaTipos(), which must
 * therefore agree between the row counts, the cells and the taps.
 */
#include "plataforma/ui/TablaView.h"
#include "secciones/EstiloTablasSeccion.h"
#include "secciones/FilasTablaSeccion.h"
#include "secciones/PantallaSeccion.h"

namespace secciones {

int PantallaSeccion::numberOfSectionsInTableView(ui::TablaView& tabla) {
    return &tabla == tiposTableView_ ? indiceTablaTipos().numeroSecciones() : 1;
}

int PantallaSeccion::tableViewNumberOfRowsInSection(ui::TablaView& tabla, int seccion) {
    if (&tabla == categoriasTableView_)
        return numeroCategorias();
    if (&tabla == tiposTableView_)
        return indiceTablaTipos().filasEnSeccion(seccion);
    return numeroResultados();
}

ui::CeldaTabla* PantallaSeccion::tableViewCellForRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice ruta) {
    if (&tabla == categoriasTableView_)
        return celdaCategoria(tabla, ruta.fila);
    if (&tabla == tiposTableView_)
        return celdaTipo(tabla, ruta);
    return celdaResultado(tabla, ruta.fila);
}

ui::CeldaTabla* PantallaSeccion::celdaCategoria(ui::TablaView& tabla, int fila) {
    return secciones::celdaCategoria(tabla, nombreCategoria(fila));
}

double PantallaSeccion::tableViewHeightForRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice) {
    return &tabla == busquedaTableView_ ? estiloTablas::kAltoFilaBusqueda : estiloTablas::kAltoFila;
}

double PantallaSeccion::tableViewHeightForHeaderInSection(ui::TablaView& tabla, int) {
    // A height of 0 leaves no room for a header in the other tables, or when the types are not
    // grouped under headers.
    return &tabla == tiposTableView_ && indiceTablaTipos().cabeceras() ? estiloCabeceraTipos().alto : 0;
}

QWidget* PantallaSeccion::tableViewViewForHeaderInSection(ui::TablaView& tabla, int seccion) {
    // An empty optional means the section has no category to name, and so no header view.
    const auto categoria = indiceTablaTipos().categoriaCabecera(seccion);
    if (&tabla != tiposTableView_ || !categoria)
        return nullptr;
    // The header names its category by identifier: categories need not be numbered 1..N, and one
    // that is missing shows no name.
    QString nombre;
    for (int i = 0; i < numeroCategorias(); ++i)
        if (idCategoria(i) == *categoria)
            nombre = nombreCategoria(i);
    const EstiloCabeceraTipos e = estiloCabeceraTipos();
    return cabeceraTipos(seccion, nombre, e.posicion, e.tamano);
}

void PantallaSeccion::tableViewDidSelectRowAtIndexPath(ui::TablaView& tabla, ui::RutaIndice ruta) {
    if (&tabla == categoriasTableView_) {
        alElegirCategoria(ruta.fila);
    } else if (&tabla == tiposTableView_) {
        // A path that matches no type gives a negative row, and the tap is ignored.
        if (const int i = indiceTablaTipos().filaDeRuta(ruta); i >= 0)
            alElegirTipo(i);
    } else {
        seleccionarFilaBusqueda(ruta.fila);
    }
}

}  // namespace secciones
