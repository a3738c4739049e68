// The platform's scrolling and presentation pieces as the screens use them, at phone and tablet
// sizes: the grid of chord diagrams scrolled part-way, the sectioned table with held headers, an
// index and a selected row, the pager (a picker of centred items and a row of pages), help
// popovers pointing up and down, and a sheet presented as a popover over the blur.

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <vector>

#include "Galeria.h"
#include "comun/FixturaMastil.h"
#include "comun/FixturaNotacion.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/ui/BlurView.h"
#include "plataforma/ui/CeldaGrid.h"
#include "plataforma/ui/CeldaTabla.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/PaginadorView.h"
#include "plataforma/ui/PopoverView.h"
#include "plataforma/ui/TablaView.h"
#include "plataforma/ui/ViewController.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"

using guitarra::RegistroPosicionAcorde;

namespace {

// Colours shared between pieces that must match, such as a popover and the view inside it.
const QColor kFondoPantalla(34, 34, 36);
const QColor kFondoGrid(252, 252, 255);
const QColor kAyuda(46, 104, 143);
const QColor kHoja(149, 29, 29);

// Makes a wrapping label owned by its parent, with the text colour set through the palette. It
// gets no geometry here, so the caller has to place it, and has to show it too if the parent is
// already visible.
QLabel* etiqueta(QWidget* padre, const QString& texto, double tamano, const QColor& color,
                 Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(texto, padre);
    l->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), tamano));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setAlignment(alineacion);
    l->setWordWrap(true);
    return l;
}

// Paints a widget's background in one colour and leaves its text colour alone.
void pintarFondo(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A grid of chord diagrams, as the chords screen fills it.
struct FuenteDiagramas : ui::GridViewDataSource {
    // The grid asks this object for its cells, and the cells are taken from the grid, so this
    // pointer must be set before recargarDatos. It does not own the grid.
    ui::GridView* grid = nullptr;
    // Zero until the caller fills it in; it is the size reported for every cell, so it has to be
    // set before the grid loads.
    QSizeF tamano;
    // The diagrams hold pointers to these elements. Nothing may be added or removed once the grid
    // has loaded, because a reallocation would leave those pointers dangling.
    std::vector<RegistroPosicionAcorde> registros;
    std::shared_ptr<modelo::InterfazTipoAcorde> tipo = comun::tipoAcorde("1 3 5", 0);
    std::shared_ptr<guitarra::Dudavura> guitarra = comun::crearDudavura(6);
    bool basico = false;

    FuenteDiagramas() {
        // Five shapes repeated over forty cells, enough to scroll. Cell 5, the one chosen later,
        // gets shape 5 % 5 = 0, the open C.
        const RegistroPosicionAcorde modelos[] = {comun::doMayorAbierto(), comun::faMayorCejilla(1),
                                                  comun::siMayorCejilla(), comun::laMayorPulgar(),
                                                  comun::faMayorCejilla(5)};
        for (int i = 0; i < 40; ++i)
            registros.push_back(modelos[i % 5]);
    }
    int numeroDeCeldasEnGrid() override { return int(registros.size()); }
    QSizeF tamanoDeCeldasDeGrid() override { return tamano; }
    // Takes a recycled cell when the grid has one and makes a new one otherwise. The diagram is
    // new in both cases, so nothing of the cell's former index remains in it.
    ui::CeldaGrid* celdaDeGridEnIndice(int i) override {
        ui::CeldaGrid* c = grid->celdaReutilizable();
        if (!c)
            c = new ui::CeldaGrid;
        auto* d = new vistas::DiagramaPosicionAcordeView;
        d->initDiagramaPosicion(&registros[size_t(i)], 6, comun::nota(0), comun::doceNotas(), 1, 2, tipo,
                                guitarra, i, false, basico);
        // The signal connected below only reports later changes, so a cell built while its index
        // is already chosen has to be told here.
        d->conmutadorSeleccion(i == grid->indiceSeleccionado());
        // The diagram is the receiver, so Qt drops the connection when the diagram is deleted. A
        // recycled cell therefore does not go on calling the diagram it held before.
        QObject::connect(c, &ui::CeldaGrid::seleccionCambiada, d,
                         &vistas::DiagramaPosicionAcordeView::conmutadorSeleccion);
        c->setVistaContenido(d);
        return c;
    }
};

// Categories with their types, as the types table lists them with the compatible filter on.
struct FuenteTabla : ui::TablaViewDataSource, ui::TablaViewDelegate {
    // The section number is the position in this list. The index titles further down follow the
    // same order, one per section, and must be kept in step.
    std::vector<std::pair<QString, QStringList>> secciones{
        {QStringLiteral("Mayores"), {"Mayor", "Sexta", "Séptima mayor", "Novena añadida", "Sexta novena"}},
        {QStringLiteral("Menores"), {"Menor", "Menor sexta", "Menor séptima", "Menor novena"}},
        {QStringLiteral("Dominantes"), {"Séptima", "Novena", "Trecena", "Séptima sus4", "Séptima b9"}},
        {QStringLiteral("Disminuidos"), {"Disminuido", "Semidisminuido", "Disminuido séptima"}},
    };
    // Read when a cell is created, not when it is reused, so it has to be set before the table
    // loads.
    double tamanoTexto = 15;

    int numberOfSectionsInTableView(ui::TablaView&) override { return int(secciones.size()); }
    int tableViewNumberOfRowsInSection(ui::TablaView&, int s) override {
        return int(secciones[size_t(s)].second.size());
    }
    // A cell is built once and refilled on every reuse: the label is created in the first branch,
    // while text and geometry are set for new and recycled cells alike.
    ui::CeldaTabla* tableViewCellForRowAtIndexPath(ui::TablaView& t, ui::RutaIndice r) override {
        auto* c = t.celdaReutilizable(QStringLiteral("Cell2"));
        if (!c) {
            // The identifier must be the one asked for above, or the cells would never be found
            // for reuse.
            c = new ui::CeldaTabla(QStringLiteral("Cell2"));
            c->setEstiloSeleccion(ui::CeldaTabla::EstiloSeleccion::Gris);
            auto* l = etiqueta(c->contentView(), {}, tamanoTexto, QColor(80, 80, 80));
            // The name is how a recycled cell's label is found again below; without it findChild
            // would return null.
            l->setObjectName(QStringLiteral("texto"));
        }
        auto* l = c->findChild<QLabel*>(QStringLiteral("texto"));
        l->setText(secciones[size_t(r.seccion)].second[r.fila]);
        // Starts 15 from the left and ends 25 short of the table's width: a table of 200 gives a
        // label from 15 to 175.
        l->setGeometry(15, 0, t.width() - 40, int(t.alturaFila()));
        return c;
    }
    QStringList sectionIndexTitlesForTableView(ui::TablaView&) override {
        return {QStringLiteral("M"), QStringLiteral("m"), QStringLiteral("7"), QStringLiteral("°")};
    }
    double tableViewHeightForHeaderInSection(ui::TablaView&, int) override { return 20; }
    QWidget* tableViewViewForHeaderInSection(ui::TablaView&, int s) override {
        auto* h = new QWidget;
        h->setAutoFillBackground(true);
        // A palette built from a single colour uses it for the window background as well, and that
        // is what the automatic fill paints.
        h->setPalette(QPalette(QColor(85, 85, 90)));
        auto* l = etiqueta(h, secciones[size_t(s)].first, 11, QColor(220, 220, 220));
        // Replaces the regular face that etiqueta has just set with the medium one, at the same
        // size.
        l->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Medium"), 11));
        // Inside the header height of 20 this leaves 2 above and 2 below the text.
        l->setGeometry(5, 2, 300, 16);
        return h;
    }
};

// The layout of one screen size, filled by position in tamanos.
struct Tamanos {
    QSize pantalla;
    QRect grid;
    QSizeF celda;
    QRect tabla;
    double alturaFila;
    QRect selector;
    QRect paginas;
};

// The cell width is a quarter of the grid's, so four columns fit exactly: 4 x 182 = 728 on the
// tablet and 4 x 88.75 = 355 on the phone. Changing a grid's width means changing its cell too.
Tamanos tamanos(bool tableta) {
    if (tableta)
        return {{768, 1024}, {20, 20, 728, 400},  {182, 197.5},        {20, 440, 360, 300},
                36,          {408, 440, 340, 36}, {408, 496, 340, 244}};
    return {{375, 667}, {10, 20, 355, 250},  {88.75, 122.5},      {10, 290, 200, 220},
            30,         {220, 290, 145, 30}, {220, 330, 145, 180}};
}

// Puts the grid, the table and both pagers on one screen and saves a single picture. Returns 0
// when it was saved and 1 when it was not.
int pintarListas(const QString& carpeta, bool tableta) {
    ui::Dispositivo::establecer(tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
    const Tamanos t = tamanos(tableta);
    QWidget pantalla;
    pantalla.resize(t.pantalla);
    pantalla.setAutoFillBackground(true);
    pantalla.setPalette(QPalette(kFondoPantalla));

    FuenteDiagramas diagramas;
    // The size and the grid pointer are given to the source before the grid is told to load,
    // because loading calls back into it for both.
    diagramas.tamano = t.celda;
    auto* grid = new ui::GridView(&pantalla);
    diagramas.grid = grid;
    grid->setGeometry(t.grid);
    grid->setEspaciado(0, 5);
    grid->setMargenes(QMarginsF(0, 5, 0, 0));
    grid->setColorFondo(kFondoGrid);
    grid->setRadioCeldas(18);
    grid->setDataSource(&diagramas);
    grid->recargarDatos();
    // With four columns, index 5 is the second cell of the second row, so it is still in view
    // after the scroll below.
    grid->seleccionarIndice(5);
    // Comes last so that it decides the final position. It hides 0.6 of a row: 118.5 of 197.5 on
    // the tablet and 73.5 of 122.5 on the phone, which leaves the first row cut by the top edge.
    grid->setOffsetContenido({0, t.celda.height() * 0.6});

    FuenteTabla filas;
    filas.tamanoTexto = tableta ? 15 : 13;
    auto* tabla = new ui::TablaView(&pantalla);
    tabla->setGeometry(t.tabla);
    tabla->setAlturaFila(t.alturaFila);
    tabla->setColorSeparador(QColor(200, 200, 205));
    tabla->setColorFondo(QColor(245, 245, 250));
    tabla->setColorIndice(QColor(149, 29, 29));
    // One object plays both parts: it supplies the rows as data source and the headers as
    // delegate.
    tabla->setDataSource(&filas);
    tabla->setDelegate(&filas);
    tabla->recargarDatos();
    // No scrolling is asked for, because the offset set next decides what is in view.
    tabla->seleccionarFila({1, 2}, false, ui::PosicionDesplazamiento::Ninguna);
    // The second header held at the top, the first rows of its section gone under it.
    tabla->setOffsetContenido({0, tabla->rectanguloCabecera(1).top() + t.alturaFila * 1.5});

    // A picker of note names, 25 points apart, the chosen one under the middle.
    auto* selector = new ui::PaginadorView(&pantalla);
    selector->setGeometry(t.selector);
    selector->setColorFondoOpaco(QColor(245, 245, 250));
    selector->setAnchoPagina(25);
    selector->setCentrarPaginas(true);
    const QStringList nombres{"C", "C♯", "D", "E♭", "E", "F", "F♯", "G", "A♭", "A", "B♭", "B"};
    // Seven octaves of twelve notes, 7 x 12 = 84. The loop below must run over the same number.
    selector->setNumeroPaginas(84);
    // The name repeats every twelve pages and the octave is the quotient: page 28 gives 28 % 12 =
    // 4 and 28 / 12 = 2, so "E2". The highlighted page has to be the same one irAPagina is given
    // afterwards.
    for (int i = 0; i < 84; ++i) {
        auto* l = etiqueta(selector->vistaContenido(), nombres[i % 12] + QString::number(i / 12), 11,
                           i == 28 ? kHoja : QColor(80, 80, 80), Qt::AlignCenter);
        // The frame comes from the pager, so the page width and the centring must be set before
        // this loop.
        l->setGeometry(selector->marcoPagina(i).toRect());
    }
    selector->irAPagina(28, false);

    // Pages as wide as the view, stopped between two of them by a finger.
    auto* paginas = new ui::PaginadorView(&pantalla);
    paginas->setGeometry(t.paginas);
    paginas->setNumeroPaginas(3);
    const QColor colores[] = {QColor(70, 70, 75), QColor(49, 160, 94), kAyuda};
    for (int i = 0; i < 3; ++i) {
        auto* l = etiqueta(paginas->vistaContenido(), QStringLiteral("Página %1").arg(i + 1), 16, Qt::white,
                           Qt::AlignCenter);
        pintarFondo(l, colores[i]);
        // Takes 4 off each side of the page, so a gap of 8 shows between neighbouring pages while
        // the pager is stopped between them.
        l->setGeometry(paginas->marcoPagina(i).toRect().adjusted(4, 4, -4, -4));
    }
    pantalla.show();
    // Moves 0.6 of a page, past the middle between the first and the second: 204 of 340 on the
    // tablet and 87 of 145 on the phone. It is the last change before the picture is saved.
    paginas->setOffsetContenido({t.paginas.width() * 0.6, 0});
    return galeria::guardar(pantalla, carpeta + (tableta ? "/listas_tableta.png" : "/listas_telefono.png"))
               ? 0
               : 1;
}

// A sheet of switches, as the chord-position options are presented.
class HojaOpciones : public ui::ViewController {
  protected:
    // Creates the labels and leaves their fonts and places to resizeEvent, which is where the
    // sheet's width is known.
    void cargarVista() override {
        setAutoFillBackground(true);
        setPalette(QPalette(kHoja));
        titulo_ = etiqueta(this, QStringLiteral("Mostrar posiciones de acorde que"), 15, Qt::white,
                           Qt::AlignCenter);
        const char* opciones[] = {"apertura de mano extendida", "cuerdas en medio sin usar",
                                  "notas omitidas o repetidas"};
        for (const char* o : opciones)
            opciones_.push_back(etiqueta(this, QString::fromUtf8(o), 13, Qt::white));
    }
    void resizeEvent(QResizeEvent*) override {
        // A resize can arrive before cargarVista has run; the title is still null then and there
        // is nothing to place.
        if (!titulo_)
            return;
        // The layout is drawn for a width of 450 and scaled from there: 450 gives 1 and the
        // phone's 225 gives 0.5.
        const double k = width() / 450.0;
        // A phone's half-size sheet takes smaller type, never less than three quarters, and rows as
        // tall as their type.
        const double t = std::max(k, 0.75);
        // At 225 wide the type scale is held at 0.75, so the title is set at 11.25 rather than
        // 7.5, and its height is max(15, 18) = 18.
        titulo_->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 15 * t));
        titulo_->setGeometry(QRectF(10 * k, 10 * k, width() - 20 * k, std::max(30 * k, 18.0)).toRect());
        for (size_t i = 0; i < opciones_.size(); ++i) {
            opciones_[i]->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 13 * t));
            // Rows are 30 * k apart. At half size they start at 25, 40 and 55 and are max(12, 14)
            // = 14 high, which still fits in the step of 15. A larger minimum height would make
            // them overlap.
            opciones_[i]->setGeometry(
                QRectF(20 * k, (50 + 30 * i) * k, width() - 40 * k, std::max(24 * k, 14.0)).toRect());
        }
    }

  private:
    // Null until cargarVista has run, which resizeEvent relies on. The sheet owns this label and
    // those in the list as their Qt parent, so nothing here deletes them.
    QLabel* titulo_ = nullptr;
    std::vector<QLabel*> opciones_;
};

// Saves two pictures, each from a screen in its own block, so the first screen is gone before the
// second is built. Returns how many of the two failed.
int pintarPresentaciones(const QString& carpeta, bool tableta) {
    ui::Dispositivo::establecer(tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
    const Tamanos t = tamanos(tableta);
    int fallos = 0;

    // Help popovers: one above its button pointing down, one below the top bar pointing up.
    {
        QWidget pantalla;
        pantalla.resize(t.pantalla);
        pantalla.setAutoFillBackground(true);
        pantalla.setPalette(QPalette(kFondoPantalla));
        auto* ayuda = new QPushButton(QStringLiteral("?"), &pantalla);
        // Leaves 20 to the right and below the button, so a popover has no room beneath it and
        // opens upwards with its arrow pointing down.
        ayuda->setGeometry(t.pantalla.width() - 60, t.pantalla.height() - 60, 40, 40);
        auto* barra = new QWidget(&pantalla);
        barra->setAutoFillBackground(true);
        barra->setPalette(QPalette(QColor(70, 70, 75)));
        barra->setGeometry(0, 0, t.pantalla.width(), 50);
        pantalla.show();

        // Returns the function that fills a popover. The text is captured by value, because the
        // returned function is used after the call to rellenar has ended.
        auto rellenar = [](const QString& texto) {
            return [texto](ui::PopoverView& p, double w, double h, double) {
                auto* l = etiqueta(p.vista(), texto, 16, Qt::white);
                pintarFondo(l, kAyuda);
                // Inset by 10 at the sides and 5 above and below: for 150 x 100 the label is 130 x
                // 90. The popover has the same colour, so the border does not show.
                l->setGeometry(10, 5, int(w) - 20, int(h) - 10);
                // Needed in case the popover's view is already visible when it is filled, since Qt
                // leaves a child added then hidden.
                l->show();
            };
        };
        auto* abajo = new ui::PopoverView;
        abajo->setColorFondo(kAyuda);
        // An empty rectangle used as a point: halfway along the button's width of 40, on its top
        // edge.
        abajo->setVistaOrigen(ayuda, QRectF(20, 0, 0, 0));
        abajo->setTamanoContenido({150, 100});
        abajo->setDireccionesPermitidas(ui::DireccionFlecha::Abajo);
        abajo->presentar(ayuda, true, rellenar(QStringLiteral("Toca aquí para ver la ayuda")));

        auto* arriba = new ui::PopoverView;
        arriba->setColorFondo(kAyuda);
        // A point on the bar's lower edge, as the bar is 50 high, at three tenths of the screen's
        // width: 230.4 on the tablet and 112.5 on the phone.
        arriba->setVistaOrigen(barra, QRectF(t.pantalla.width() * 0.3, 50, 0, 0));
        arriba->setTamanoContenido({300, 120});
        arriba->setDireccionesPermitidas(ui::DireccionFlecha::Arriba);
        arriba->presentar(barra, true,
                          rellenar(QStringLiteral("Elige la fundamental del acorde en esta fila de notas")));
        fallos +=
            galeria::guardar(pantalla, carpeta + (tableta ? "/ayuda_tableta.png" : "/ayuda_telefono.png"))
                ? 0
                : 1;
    }

    // The options sheet presented as a popover at its button, the screen blurred behind it.
    {
        // A view controller and not a plain widget, because the sheet is presented through it.
        ui::ViewController pantalla;
        pantalla.resize(t.pantalla);
        pantalla.setAutoFillBackground(true);
        pantalla.setPalette(QPalette(kFondoPantalla));
        FuenteDiagramas diagramas;
        diagramas.tamano = t.celda;
        auto* grid = new ui::GridView(&pantalla);
        diagramas.grid = grid;
        grid->setGeometry(t.grid);
        grid->setEspaciado(0, 5);
        grid->setColorFondo(kFondoGrid);
        grid->setRadioCeldas(18);
        grid->setDataSource(&diagramas);
        grid->recargarDatos();
        auto* opciones = new QPushButton(QStringLiteral("Opciones"), &pantalla);
        // Qt's bottom() is the last row inside the rectangle, y + height - 1, so on the tablet the
        // button starts at 419 + 20 = 439.
        opciones->setGeometry(t.grid.x(), t.grid.bottom() + 20, 100, 30);
        pantalla.show();
        pantalla.cargarVistaSiHaceFalta();

        auto* blur = new ui::BlurView(ui::BlurView::Estilo::Oscuro, &pantalla, opciones);
        blur->setOpacidad(0.9);
        auto* hoja = new HojaOpciones;
        hoja->setEstiloPresentacion(ui::EstiloPresentacion::Popover);
        // The phone's sheet is exactly half the tablet's, which gives HojaOpciones a scale of 0.5
        // and brings its minimum sizes into play.
        hoja->setTamanoContenidoPreferido(tableta ? QSizeF(450, 300) : QSizeF(225, 150));
        hoja->controladorPopover().vistaOrigen = opciones;
        // A rectangle of one point at the centre of the button, which is 100 x 30.
        hoja->controladorPopover().rectanguloOrigen = QRectF(50, 15, 1, 1);
        // The same colour the sheet gives its own background, so the popover and its content look
        // like one piece.
        hoja->controladorPopover().colorFondo = kHoja;
        pantalla.presentar(hoja, true);
        fallos += galeria::guardar(pantalla, carpeta + (tableta ? "/hoja_tableta.png" : "/hoja_telefono.png"))
                      ? 0
                      : 1;
        // Closed without animation and after the picture has been taken, while the screen that
        // presented it still exists.
        pantalla.cerrarPresentado(false);
    }
    return fallos;
}

// Makes the three pictures of each size, phone first, and returns how many of the six failed.
int pintarUi(const QString& carpeta) {
    // Comes before the first screen so that the views are built and shown under virtual time.
    // Nothing in this function moves it forward.
    animacion::ConductorAnimacionVirtual reloj;
    // A copy of the device in force, since the painters replace the global one; it is put back at
    // the end for whatever runs afterwards.
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    int fallos = 0;
    for (bool tableta : {false, true}) {
        fallos += pintarListas(carpeta, tableta);
        fallos += pintarPresentaciones(carpeta, tableta);
    }
    ui::Dispositivo::establecer(previo);
    return fallos;
}

// Registers the group at program start. The object has internal linkage, so other gallery sources
// can use the same name for theirs.
const galeria::Registro registro("ui", pintarUi);

}  // namespace
