#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <functional>
#include <string>

class QLabel;
class QWidget;

namespace modelo {
class InterfazTipoAcorde;
}

namespace ui {
class CeldaTabla;
class TablaView;
class TablaViewDataSource;
class TablaViewDelegate;
}  // namespace ui

namespace secciones {

// The rows the section screens' tables show, built the same way on every screen: a category row
// ("Cell1"), a type row ("Cell2") and a search result row ("Cell3"), each reused by its identifier,
// its texts in labels found by tag (objectName "linea<tag>").

// A white table without separators whose data source and delegate are the screen.
ui::TablaView* crearTablaSeccion(QWidget* padre, const char* nombre, ui::TablaViewDataSource* fuente,
                                 ui::TablaViewDelegate* delegado);

// The label of `celda` with `tag`, made on first use, showing `texto` in `f`.
QLabel* etiquetaCelda(ui::CeldaTabla* celda, int tag, const QString& texto, const QFont& f);
// Makes `l` show its whole text on one line in its width: the font shrinks as far as it must.
void encogerParaCaber(QLabel* l, QFont f);

// Makes `l` show its whole text in its frame and still be easy to read: the font shrinks down to
// `minimo`, and a text still too wide then wraps at its words instead of being cut mid-word.
void ajustarTextoLegible(QLabel* l, QFont f, double minimo);

// A category row: its name in HelveticaNeue 15, made to fit as above.
ui::CeldaTabla* celdaCategoria(ui::TablaView& tabla, const QString& nombre);

// A type row: the long name and, when `corto` is not empty, the short symbol in the row's right
// part in `tamanoCorto`. Both shrink to fit.
ui::CeldaTabla* celdaTipo(ui::TablaView& tabla, const QString& largo, const QString& corto = {},
                          double tamanoCorto = 13);

// A chord symbol or name as the rows and banners show it, without the store's "%" marks.
QString sinPorcentaje(const std::string& texto);

// A chord type's row: its long symbol and, unless `sinCorto` (a small screen in basic mode has no
// room for it), its short one, smaller on a phone. The row carries the type's identifier.
ui::CeldaTabla* celdaTipoAcorde(ui::TablaView& tabla, const modelo::InterfazTipoAcorde& tipo, bool sinCorto,
                                bool telefono);

// A result row: its first line in a medium weight, the others smaller, every size times `factor`;
// with `conFlecha` the arrow at the right edge, which calls `alFlecha` with the row it lies in.
// `alFlecha` is connected when the row is first made: pass the same one for every row of a table.
ui::CeldaTabla* celdaBusqueda(ui::TablaView& tabla, const std::array<QString, 3>& lineas, double factor,
                              bool conFlecha, bool telefono, const std::function<void(int fila)>& alFlecha);

// The rows lay their labels out for the table's width when they are made: after a new frame has
// changed that width the table is reloaded, keeping its offset and its selected row.
void ajustarFilasAlAncho(ui::TablaView* tabla);

// The arrow of a result row, or null.
QWidget* flechaDeCelda(const ui::CeldaTabla* celda);

}  // namespace secciones
