/*
 * Drives the arpeggios screen through clicks and direct calls, then checks what it shows, plays,
 * stores and passes on to the other sections. A test usually sets up its preconditions, calls
 * cargar() to bring the screen up, acts on widgets looked up by object name with hijo(), and reads
 * the result from the screen, the fake navigator, the recorded audio or the preferences. The
 * guitar is shared between test and screen, so expected positions and notes are computed from that
 * same instrument. Three fixtures run the same screen on the default device, a tablet and a
 * landscape phone.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <memory>
#include <set>
#include <vector>

#include "PruebaPantallaArpegios.h"
#include "arpegios/GeneradorPosicionesArpegio.h"
#include "comun/DispositivoTemporal.h"
#include "comun/RegistroPintadas.h"
#include "modelo/InterfazTipoAcorde.h"
#include "plataforma/animacion/AnimacionPropiedad.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "secciones/CabeceraCategoriaView.h"
#include "secciones/ConfiguracionViewDelegate.h"
#include "secciones/FilasTablaSeccion.h"
#include "secciones/VistaAyuda.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/notacion/TabArpegioView.h"

namespace {

using prueba::FixturaArpegios;

// Adds three helpers to the shared fixture: two turn a chord type and a fretboard pattern into
// sets of pitch classes, so the two can be compared directly, and the third feeds the search with
// notes.
class SeccionArpegios : public FixturaArpegios {
  protected:
    // The chord tones of the type on view, on the root on view.
    std::set<int> tonosEnVista() const {
        // The chord type's array has one slot per pitch class, 0 to 11, and a nonzero slot means
        // the tone belongs to the chord. The slot index is what goes into the set, not the stored
        // value.
        std::set<int> t;
        const auto& a = pantalla->tipoAcordeSeleccionado()->getArrayNotasAcorde();
        for (int n = 0; n < 12; ++n)
            if (a[static_cast<std::size_t>(n)] != 0)
                t.insert(n);
        return t;
    }
    // Reduces a pattern to its distinct notes by scanning seven strings and 26 frets, where -1
    // marks a position that is not played. Repeats in other octaves collapse in the set, so
    // comparing it with the chord's tones catches both a missing tone and a foreign one, but not
    // how often a tone occurs.
    static std::set<int> notasDe(const arpegios::PatronCuerdasTrastes& p) {
        std::set<int> n;
        for (int s = 0; s < 7; ++s)
            for (int f = 0; f < 26; ++f)
                if (p.nota(s, f) != -1)
                    n.insert(p.nota(s, f));
        return n;
    }
    // Taps the pitch classes on the fretboard's search, as the fretboard reports them.
    void tocarNotas(const std::vector<int>& notas) {
        // Twelve flags, all zero until a note sets its own: {2, 6, 9, 0} raises slots 0, 2, 6 and
        // 9. Order and duplicates in the list make no difference. The values index the array
        // directly, so they must lie between 0 and 11.
        std::array<int, 12> sel{};
        for (int n : notas)
            sel[static_cast<std::size_t>(n)] = 1;
        pantalla->buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(&sel);
    }
};

// Picks a root and then a type by mouse, runs the position engine separately on the same strings
// and intervals, and expects the screen to hold the identical list. Afterwards it changes only the
// spelling and the labels and expects the list and the chosen box to survive.
TEST_F(SeccionArpegios, RaizYTipoDesdeLaInterfazGeneranLasPosicionesDelMotor) {
    cargar();
    ASSERT_NE(pantalla->tipoAcordeSeleccionado(), nullptr);
    auto* tipos = hijo<ui::TablaView>("tiposTableView");
    const int n = filasTotales(tipos);
    // At least two rows are needed so that the click below can move to a different type.
    ASSERT_GT(n, 1);
    QTest::mouseClick(hijo<QAbstractButton>("botonNota9"), Qt::LeftButton);
    const int actual = filaSeleccionadaPlana(tipos);
    // Takes the next row, or stays on the current one when it is the last: with n = 5, row 1 leads
    // to 2 and row 4 stays at 4.
    const int fila = actual + 1 < n ? actual + 1 : actual;
    clickFila(tipos, fila);
    EXPECT_EQ(filaSeleccionadaPlana(tipos), fila);
    // The root was chosen before the type, so this also shows that changing the type keeps the
    // root.
    EXPECT_EQ(pantalla->tonicaSeleccionadaInt(), 9);
    const auto tonos = tonosEnVista();
    ASSERT_TRUE(tonos.count(9));
    // The screen hands the engine the instrument's own strings and capo.
    arpegios::Mastil m;
    // Fret 0 of each string gives the open notes the engine starts from, read from the guitar so
    // that the expectation follows whatever tuning the fixture has.
    m.numeroCuerdas = guitarra->numeroCuerdas();
    for (int s = 0; s < m.numeroCuerdas; ++s)
        m.alAire[static_cast<std::size_t>(s)] = guitarra->obtenerNotaEnTraste(0, s);
    const auto esperado = arpegios::generarPosicionesArpegios(
        m, arpegios::NotasArpegio::desdeIntervalos(
               pantalla->tipoAcordeSeleccionado()->arrayIntervalosEnTipoDeAcorde(), 9));
    // Two empty lists would compare equal and the loop over the positions would check nothing, so
    // an empty result has to stop the test here.
    ASSERT_FALSE(esperado.posiciones.empty());
    // The comparison covers the order as well as the content, because grid items refer to
    // positions by index.
    EXPECT_EQ(pantalla->posiciones().posiciones, esperado.posiciones);
    for (const auto& p : pantalla->posiciones().posiciones)
        EXPECT_EQ(notasDe(p), tonos);
    // The grid has one cell more than there are positions: item 0 is not a box, and box k shows
    // posiciones[k - 1]. With 5 positions there are 6 cells, and item 3 stands for posiciones[2].
    EXPECT_EQ(pantalla->numeroDeCeldasEnGrid(), static_cast<int>(esperado.posiciones.size()) + 1);
    // The box preselected starts on the root.
    const int item = pantalla->indicePosicionArpegioSeleccionadaEnGrid();
    // Item 0 has no position behind it and -1 means no selection; either would index outside the
    // list on the next line.
    ASSERT_GE(item, 1);
    EXPECT_EQ(
        arpegios::notaMasGrave(pantalla->posiciones().posiciones[static_cast<std::size_t>(item - 1)], m), 9);
    EXPECT_FALSE(hijo<QLabel>("labelSinResultados")->isVisible());

    // Sharp/flat re-spells: the list and the selected box stay.
    const auto antes = pantalla->posiciones().posiciones;
    // antes is a copy taken before the click, so the comparisons below are against the old list
    // even if the screen rebuilds its own.
    QTest::mouseClick(hijo<QAbstractButton>("botonSelectorBemolSostenido"), Qt::LeftButton);
    EXPECT_FALSE(pantalla->sostenidos());
    EXPECT_EQ(pantalla->posiciones().posiciones, antes);
    EXPECT_EQ(pantalla->indicePosicionArpegioSeleccionadaEnGrid(), item);
    QTest::mouseClick(hijo<QAbstractButton>("botonMastilIntervalos"), Qt::LeftButton);
    EXPECT_EQ(pantalla->indicePosicionArpegioSeleccionadaEnGrid(), item);
    auto* tab = qobject_cast<vistas::TabArpegioView*>(pantalla->celdaVisible(item));
    // The cast gives null when the cell is out of view or is not a tab cell. The drawing is then
    // left unchecked, while the selection itself has already been verified above.
    if (tab) {
        EXPECT_EQ(*tab->posicionArpegio(), antes[static_cast<std::size_t>(item - 1)]);
    }
}

// A drag that starts on the background, the search backdrop or the buttons beside the neck
// reaches the neck.
TEST_F(SeccionArpegios, ElFondoYLosBotonesPasanSusArrastresAlMastil) {
    // The wiring is checked by comparing each delegate pointer with the neck view; no drag is
    // simulated. The name streamed after each check tells which widget of the loop failed.
    cargar();
    auto* mastil = hijo<vistas::MastilDudavuraView>("mastilDudavura");
    for (const char* nombre : {"fondo", "panelAtrasTablaBusqueda"}) {
        auto* f = hijo<vistas::FondoView>(nombre);
        ASSERT_TRUE(f) << nombre;
        EXPECT_EQ(f->panDelegate(), mastil) << nombre;
        EXPECT_EQ(f->modoPanDelegate(), 0) << nombre;
    }
    // These are looked up as BotonConPanDelegate, since a plain button type would not offer
    // panDelegate().
    for (const char* nombre : {"botonConfiguracion", "botonSeccionAcordes", "botonSeccionArpegios",
                               "botonSeccionEscalas", "botonSeccionEscalasCompatibles"}) {
        auto* b = hijo<vistas::BotonConPanDelegate>(nombre);
        ASSERT_TRUE(b) << nombre;
        EXPECT_EQ(b->panDelegate(), mastil) << nombre;
    }
}

// Plays one box and compares the recorded notes with the pattern in pitch, order and spacing. A
// second tap on the same box must then clear the selection, hide the play button and leave
// playback silent.
TEST_F(SeccionArpegios, UnaPosicionSeOyeCuerdaACuerdaYVolverATocarlaMuestraElArpegio) {
    cargar();
    // With three positions, items 2 and 3 both exist, so whichever of them is picked next is
    // valid.
    ASSERT_GE(pantalla->posiciones().posiciones.size(), 3u);
    // A box other than the one preselected on the root.
    const int caja = pantalla->indicePosicionArpegioSeleccionadaEnGrid() == 3 ? 2 : 3;
    // Tapping the box that is already selected would deselect it, so the choice avoids it: if item
    // 3 is preselected the test takes 2, otherwise 3.
    pantalla->celdaDeGridPulsadaEnIndice(caja);
    ASSERT_EQ(pantalla->indicePosicionArpegioSeleccionadaEnGrid(), caja);
    EXPECT_TRUE(hijo<QAbstractButton>("botonMastilPlay")->isVisible());
    const auto& p = pantalla->posiciones().posiciones[static_cast<std::size_t>(caja - 1)];
    std::vector<int> esperados;
    // Builds the expected sequence from string index 6 down to 0, with frets rising on each
    // string. Mind the argument order: the pattern takes string then fret, the guitar takes fret
    // then string. Note and octave are joined into one code, so the right note in the wrong octave
    // fails.
    for (int s = 6; s >= 0; --s)
        for (int f = 0; f < 26; ++f)
            if (p.nota(s, f) != -1)
                esperados.push_back(comun::codigo(guitarra->obtenerNotaEnTraste(f, s),
                                                  guitarra->obtenerOctavaEnTraste(f, s)));
    // Lets some output run before the mark is taken, so that what was recorded up to then is left
    // out of the notes counted from desde.
    ejecutar(0.1);
    const std::size_t desde = salida->salida().size();
    QTest::mouseClick(hijo<QAbstractButton>("botonMastilPlay"), Qt::LeftButton);
    // Allows 0.3 for each note plus 0.5 to spare: a box of 15 notes runs for 0.3 * 15 + 0.5 = 5.0.
    // If the spacing between notes changes, this has to change with it, or the last notes would be
    // cut off.
    ejecutar(0.3 * static_cast<double>(esperados.size()) + 0.5);
    const auto oidas = notasOidas(desde);
    // The sizes must agree before the loop, which indexes both lists with the same i.
    ASSERT_EQ(oidas.size(), esperados.size());
    for (std::size_t i = 0; i < oidas.size(); ++i) {
        EXPECT_EQ(oidas[i].codigo, esperados[i]) << i;
        if (i > 0) {
            // Starts are compared pairwise, not with a fixed origin, so a delay before the first
            // note does not matter. The tolerance is two audio blocks.
            EXPECT_NEAR(oidas[i].inicio - oidas[i - 1].inicio, 0.3 * comun::kTasa, 2 * comun::kBloque) << i;
        }
    }
    // The same box again: the whole arpeggio, no play button, and play sounds nothing.
    pantalla->celdaDeGridPulsadaEnIndice(caja);
    // -1 is the value for no box selected, in which state the screen shows the arpeggio as a
    // whole.
    EXPECT_EQ(pantalla->indicePosicionArpegioSeleccionadaEnGrid(), -1);
    EXPECT_FALSE(hijo<QAbstractButton>("botonMastilPlay")->isVisible());
    const std::size_t despues = salida->salida().size();
    // Called directly because the button is now hidden; the method itself has to cope with having
    // no box to play.
    pantalla->tocarPatron();
    ejecutar(1.0);
    EXPECT_TRUE(notasOidas(despues).empty());
    // An index as far out as 99 must be ignored and leave the selection at -1.
    pantalla->seleccionarPosicionArpegioEnGrid(99);
    EXPECT_EQ(pantalla->indicePosicionArpegioSeleccionadaEnGrid(), -1);
}

// Walks through the categories by clicking and checks that the type list, its first selection, the
// chosen chord and the section headers agree after each click.
TEST_F(SeccionArpegios, CadaCategoriaListaSusTiposYSoloLaQueLosListaTodosLlevaCabeceras) {
    cargar();
    auto* categorias = hijo<ui::TablaView>("categoriasAcordeTableView");
    auto* tipos = hijo<ui::TablaView>("tiposTableView");
    // With a single category the clicks below would never change the list.
    ASSERT_GT(categorias->numeroFilas(0), 1);
    // A tap on a category row selects it and lists its types, the first one chosen and shown.
    for (int c = 0; c < categorias->numeroFilas(0); ++c) {
        clickFila(categorias, c);
        EXPECT_EQ(categorias->filaSeleccionada(), (ui::RutaIndice{0, c}));
        EXPECT_FALSE(textoFila(categorias, {0, c}).isEmpty());
        // A category without types has no first row and no label to compare, so the remaining
        // checks are skipped for it.
        if (filasTotales(tipos) == 0)
            continue;
        EXPECT_EQ(filaSeleccionadaPlana(tipos), 0);
        ASSERT_NE(pantalla->tipoAcordeSeleccionado(), nullptr);
        // Stored symbols may contain '%' characters that the list leaves out, so they are stripped
        // before comparing: a stored "a%b" has to appear as "ab".
        EXPECT_EQ(textoFila(tipos, tipos->filaSeleccionada()),
                  QString::fromStdString(pantalla->tipoAcordeSeleccionado()->simbolo_largo_principal())
                      .remove(QLatin1Char('%')));
        // The ids form one flat list while the rows may be spread over several sections, so the
        // total is compared.
        EXPECT_EQ(static_cast<int>(pantalla->idsTiposListados().size()), filasTotales(tipos));
        // Only a category listing every type splits it under a header per category, each naming
        // its own category (the stored categories are all narrower: none shows headers).
        if (tipos->numeroSecciones() > 1) {
            // Names go into a set, so a repeated header makes it smaller than the number of
            // sections: headers A, B, A would give 2 names for 3 sections and fail.
            std::set<QString> nombres;
            for (int s = 0; s < tipos->numeroSecciones(); ++s) {
                EXPECT_DOUBLE_EQ(tipos->rectanguloCabecera(s).height(), 25);
                // The section is brought into view, without animation, before its header view is
                // asked for.
                tipos->desplazarASeccion(s, false);
                auto* h = qobject_cast<secciones::CabeceraCategoriaView*>(tipos->cabeceraEnSeccion(s));
                ASSERT_NE(h, nullptr);
                EXPECT_FALSE(h->nombre().isEmpty());
                nombres.insert(h->nombre());
            }
            EXPECT_EQ(static_cast<int>(nombres.size()), tipos->numeroSecciones());
        } else {
            // The table still has its one section, but the header must take up no height.
            EXPECT_DOUBLE_EQ(tipos->rectanguloCabecera(0).height(), 0);
        }
    }
}

// Rotates the phone with a search result and a type selected, then checks that both selections
// survive and that the cells are laid out again for the tables' new widths.
TEST_F(SeccionArpegios, AlGirarLasFilasSiguenElAnchoDeSuTablaYConservanLaSeleccion) {
    cargar();
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    tocarNotas({2, 6, 9, 0});
    auto* resultados = hijo<ui::TablaView>("tiposAcordeBusquedaTableView");
    auto* tipos = hijo<ui::TablaView>("tiposTableView");
    // Row 1 is about to be selected, so two results are needed. Choosing a row other than the
    // first makes a selection that falls back to row 0 visible.
    ASSERT_GT(resultados->numeroFilas(0), 1);
    pantalla->seleccionarFilaBusqueda(1);
    const auto tipo = tipos->filaSeleccionada();
    const int anchoAntes = resultados->width();
    auto d = ui::Dispositivo::telefono();
    d.orientacion = 3;
    comun::DispositivoTemporal horizontal(d);
    // The landscape device is put in place before the transition, so the layout code meets the new
    // orientation and the new size together. It is a local object and stays in force until the
    // test ends.
    pantalla->transicionarATamano({667, 375});
    // If the width had not changed, the layout checks below would pass even with stale cells.
    ASSERT_NE(resultados->width(), anchoAntes);
    EXPECT_EQ(resultados->filaSeleccionada(), (ui::RutaIndice{0, 1}));
    EXPECT_EQ(tipos->filaSeleccionada(), tipo);
    // The arrow and the lines are laid out for the new width, not the old one.
    resultados->desplazarAFila({0, 0}, ui::PosicionDesplazamiento::Ninguna, false);
    auto* celda = resultados->celdaEnRuta({0, 0});
    ASSERT_NE(celda, nullptr);
    // Both values derive from the table's current width: in a table 300 wide the arrow starts at
    // 275 and the first line is 250 wide, so the text ends before the arrow begins.
    EXPECT_EQ(secciones::flechaDeCelda(celda)->geometry().left(), resultados->width() - 25);
    auto* l = celda->contentView()->findChild<QLabel*>(QStringLiteral("linea1"));
    EXPECT_EQ(l->width(), resultados->width() - 50);
    auto* celdaTipo = tipos->celdaEnRuta(tipo);
    ASSERT_NE(celdaTipo, nullptr);
    // The third line must end within the types table; text laid out for a wider table would stick
    // out.
    EXPECT_LE(celdaTipo->contentView()->findChild<QLabel*>(QStringLiteral("linea3"))->geometry().right(),
              tipos->width());
}

// Follows one search from the tapped notes to the chosen arpeggio: the results are listed, a row
// is selected without leaving search, the arrow takes a reading over, and the banner's exit drops
// it again.
TEST_F(SeccionArpegios, BusquedaNombraLasNotasYUnResultadoPasaASerElArpegio) {
    cargar();
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    ASSERT_TRUE(pantalla->estadoConmutadorModoBusqueda());
    EXPECT_TRUE(hijo<ui::TablaView>("tiposAcordeBusquedaTableView")->isVisible());
    EXPECT_EQ(hijo<QLabel>("labelBusqueda")->text(), QStringLiteral("Arpeggio Search"));
    // D, F#, A, C: a D dominant seventh comes first.
    tocarNotas({2, 6, 9, 0});
    auto* resultados = hijo<ui::TablaView>("tiposAcordeBusquedaTableView");
    // textosFilaBusqueda(0) and the cell lookups below need a first row to exist.
    ASSERT_GT(resultados->numeroFilas(0), 0);
    const auto textos = pantalla->textosFilaBusqueda(0);
    // The row shows the texts the screen gives it, line by line.
    for (int tag = 1; tag <= 3; ++tag)
        EXPECT_EQ(textoFila(resultados, {0, 0}, tag), textos[static_cast<std::size_t>(tag - 1)]);
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral("D"))) << textos[0].toStdString();
    EXPECT_TRUE(textos[0].contains(QStringLiteral("7"))) << textos[0].toStdString();
    EXPECT_TRUE(hijo<QAbstractButton>("botonLimpiarDiapason")->isVisible());

    // A tap on the row only chooses it; the arrow at its right edge takes it over.
    ASSERT_GT(resultados->numeroFilas(0), 1);
    // Row rectangles are in content coordinates, so the scroll offset is subtracted to get a point
    // in the widget. A row starting at y = 100 in a table scrolled by 40 is clicked at y = 60 + 10
    // = 70. The 20 from the left keeps the click away from the arrow.
    const QPointF fila1 = resultados->rectanguloFila({0, 1}).topLeft() - resultados->offsetContenido();
    QTest::mouseClick(resultados, Qt::LeftButton, {}, (fila1 + QPointF(20, 10)).toPoint());
    EXPECT_TRUE(pantalla->estadoConmutadorModoBusqueda());
    EXPECT_EQ(resultados->filaSeleccionada(), (ui::RutaIndice{0, 1}));
    auto* celda0 = resultados->celdaEnRuta({0, 0});
    ASSERT_NE(celda0, nullptr);
    auto* flecha = secciones::flechaDeCelda(celda0);
    ASSERT_NE(flecha, nullptr);
    // isVisibleTo asks whether the arrow would show if its cell does, so the answer does not
    // depend on the rest of the window.
    EXPECT_TRUE(flecha->isVisibleTo(celda0));
    EXPECT_EQ(flecha->size(), QSize(24, 24));
    EXPECT_EQ(flecha->geometry().left(), celda0->width() - 25);  // a phone's arrow, 25 from the edge
    // Row 1 is selected at this point but the arrow belongs to row 0; the row whose arrow is
    // tapped is the one taken, as the comparison with reading 0 below confirms.
    QTest::mouseClick(flecha, Qt::LeftButton);
    EXPECT_FALSE(pantalla->estadoConmutadorModoBusqueda());
    // The screen's own copy of the reading, which the search may spell again.
    const auto& lectura = pantalla->busqueda().arrayTiposAcordeParaPosicionAcordeEnModoBusqueda[0];
    ASSERT_NE(pantalla->tipoAcordeSeleccionado(), nullptr);
    EXPECT_NE(pantalla->tipoAcordeSeleccionado(), lectura);
    // The object differs but symbol and intervals must match, which is what makes it a copy and
    // not another chord.
    EXPECT_EQ(pantalla->tipoAcordeSeleccionado()->simbolo_largo_principal(),
              lectura->simbolo_largo_principal());
    EXPECT_EQ(pantalla->tipoAcordeSeleccionado()->arrayIntervalosEnTipoDeAcorde(),
              lectura->arrayIntervalosEnTipoDeAcorde());
    EXPECT_EQ(pantalla->tonicaSeleccionadaInt(), 2);
    EXPECT_TRUE(hijo("botonNota2")->property("seleccionado").toBool());
    EXPECT_TRUE(pantalla->modoFiltroBusqueda());
    EXPECT_TRUE(hijo<QAbstractButton>("panelFiltroBusqueda")->isVisible());
    const auto banner = pantalla->textosPanelFiltroBusqueda();
    EXPECT_TRUE(banner[1].startsWith(QStringLiteral("D"))) << banner[1].toStdString();
    ASSERT_FALSE(pantalla->posiciones().posiciones.empty());
    // These are the four tapped notes. Each position must contain all of them and no others.
    for (const auto& p : pantalla->posiciones().posiciones)
        EXPECT_EQ(notasDe(p), (std::set<int>{0, 2, 6, 9}));

    // The banner's exit goes back to the first category on C.
    QTest::mouseClick(hijo<QAbstractButton>("panelFiltroBusqueda"), Qt::LeftButton);
    EXPECT_FALSE(pantalla->modoFiltroBusqueda());
    EXPECT_EQ(pantalla->tonicaSeleccionadaInt(), 0);
}

// Root and symbol are one word apart, whatever blanks the stored symbols begin or end with.
TEST_F(SeccionArpegios, LasFilasDeResultadosSeparanRaizYSimboloConUnSoloEspacio) {
    cargar();
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    // Each set of notes replaces the one before, and together they bring up results with different
    // roots and symbols to check.
    for (const auto& notas : std::vector<std::vector<int>>{{0, 2, 4, 7}, {0, 4, 7, 9}, {2, 6, 9, 0}}) {
        tocarNotas(notas);
        const int n = hijo<ui::TablaView>("tiposAcordeBusquedaTableView")->numeroFilas(0);
        ASSERT_GT(n, 0);
        for (int fila = 0; fila < n; ++fila)
            for (const QString& t : pantalla->textosFilaBusqueda(fila)) {
                // Catches a symbol stored with a leading blank: "D" + " " + " 7" would give "D
                // 7".
                EXPECT_FALSE(t.contains(QStringLiteral("  "))) << '"' << t.toStdString() << '"';
                // Catches blanks at the ends, such as "D 7 ", which the check for double blanks
                // misses. An empty line passes both.
                EXPECT_EQ(t, t.trimmed()) << '"' << t.toStdString() << '"';
            }
    }
}

// A single note yields a row that names it but offers nothing to take over. The test tries the tap
// and the direct call, then clears the search and leaves it, expecting the original type to be
// untouched throughout.
TEST_F(SeccionArpegios, UnaSolaNotaNoSeTomaYLimpiarVaciaLaBusqueda) {
    cargar();
    // Kept as a pointer, so the later comparisons require the very same type object and not just
    // an equal one.
    const auto tipo = pantalla->tipoAcordeSeleccionado();
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    tocarNotas({4});
    auto* resultados = hijo<ui::TablaView>("tiposAcordeBusquedaTableView");
    ASSERT_EQ(resultados->numeroFilas(0), 1);
    EXPECT_TRUE(pantalla->textosFilaBusqueda(0)[1].isEmpty());
    EXPECT_EQ(textoFila(resultados, {0, 0}), pantalla->textosFilaBusqueda(0)[0]);
    EXPECT_TRUE(textoFila(resultados, {0, 0}, 2).isEmpty());
    // No arrow: a tap where it would be only chooses the row.
    auto* celda = resultados->celdaEnRuta({0, 0});
    ASSERT_NE(celda, nullptr);
    auto* flecha = secciones::flechaDeCelda(celda);
    // Either form is accepted: a cell with no arrow at all, or one whose arrow is hidden.
    EXPECT_TRUE(!flecha || !flecha->isVisibleTo(celda));
    const QRectF fila = resultados->rectanguloFila({0, 0}).translated(-resultados->offsetContenido());
    // Aims at the centre of where an arrow would be, since it is 24 wide and starts 25 from the
    // edge: with a right edge at 300 it would cover 275 to 299, and the click lands at 287.
    QTest::mouseClick(resultados, Qt::LeftButton, {},
                      QPoint(int(fila.right()) - 25 + 12, int(fila.center().y())));
    EXPECT_EQ(resultados->filaSeleccionada(), (ui::RutaIndice{0, 0}));
    // Calls the takeover directly, bypassing the missing arrow. The method must refuse by itself,
    // leaving the type and the search mode as they were.
    pantalla->seleccionarTipoAcordeDesdeBusqueda(0);
    EXPECT_EQ(pantalla->tipoAcordeSeleccionado(), tipo);
    EXPECT_TRUE(pantalla->estadoConmutadorModoBusqueda());
    QTest::mouseClick(hijo<QAbstractButton>("botonLimpiarDiapason"), Qt::LeftButton);
    EXPECT_EQ(resultados->numeroFilas(0), 0);
    EXPECT_TRUE(hijo<QLabel>("labelSeleccionaNotasEnDiapason")->isVisible());
    // Leaving search shows the arpeggio again.
    QTest::mouseClick(hijo<QAbstractButton>("botonCerrarBusquedaTiposAcorde"), Qt::LeftButton);
    EXPECT_FALSE(pantalla->estadoConmutadorModoBusqueda());
    EXPECT_EQ(pantalla->tipoAcordeSeleccionado(), tipo);
}

// Checks what the navigator records when the user leaves for another section. Handing a chord to
// the scales takes a different route depending on whether that section is already loaded.
TEST_F(SeccionArpegios, EscalasCompatiblesConYSinPantallaCargadaYConUnResultadoTomado) {
    // Before the load there is no chord: nothing happens.
    pantalla->irASeccionEscalasCompatibles();
    EXPECT_TRUE(navegador.registro.isEmpty());
    cargar();
    QTest::mouseClick(hijo<QAbstractButton>("botonSeccionEscalasCompatibles"), Qt::LeftButton);
    // With the scales section not loaded, the request is left there through separate setters. The
    // order matters: "tab 3" comes last, so the data is in place before the section is shown.
    EXPECT_EQ(navegador.registro,
              (QStringList{"3:setModoFiltroCompatibles SI", "3:setTipoAcordeCompatibleSeleccionado",
                           "3:setTonicaSeleccionada", "tab 3"}));
    EXPECT_EQ(navegador.escalas.tipoAcorde, pantalla->tipoAcordeSeleccionado());
    navegador.registro.clear();
    // From here the scales section counts as loaded, and the handover becomes one call followed by
    // the tab change.
    navegador.escalas.cargada = true;
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    tocarNotas({2, 6, 9, 0});
    pantalla->seleccionarTipoAcordeDesdeBusqueda(0);
    QTest::mouseClick(hijo<QAbstractButton>("botonSeccionEscalasCompatibles"), Qt::LeftButton);
    EXPECT_EQ(navegador.registro, (QStringList{"3:mostrarEscalasCompatiblesConAcorde 2 SI", "tab 3"}));
    EXPECT_EQ(navegador.escalas.tipoAcorde, pantalla->tipoAcordeSeleccionado());
    navegador.registro.clear();
    QTest::mouseClick(hijo<QAbstractButton>("botonSeccionAcordes"), Qt::LeftButton);
    QTest::mouseClick(hijo<QAbstractButton>("botonSeccionEscalas"), Qt::LeftButton);
    QTest::mouseClick(hijo<QAbstractButton>("botonHome"), Qt::LeftButton);
    // The plain scales button leads to the same tab 3 as the compatible-scales one but records no
    // handover, so no chord filter goes with it.
    EXPECT_EQ(navegador.registro, (QStringList{"tab 1", "tab 3", "tab 0"}));
}

// Loads the screen in English, switches to Spanish and runs the loading step again on the same
// object, which must renew the texts on the widgets that already exist.
TEST_F(SeccionArpegios, CambioDeIdiomaCambiaLosTextosSinDuplicarWidgets) {
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    // The localization bundle is one shared instance, so the language found here is put back at
    // the end; otherwise later tests would run in Spanish.
    const QString previo = bundle.language();
    bundle.setLanguage("en");
    cargar();
    const auto widgets = pantalla->findChildren<QWidget*>().size();
    EXPECT_EQ(hijo<QAbstractButton>("botonSeccionArpegios")->text(), QStringLiteral("ARPEGGIOS"));
    bundle.setLanguage("es");
    pantalla->viewDidLoad();
    EXPECT_EQ(hijo<QAbstractButton>("botonSeccionArpegios")->text(), QStringLiteral("ARPEGIOS"));
    EXPECT_EQ(hijo<QLabel>("labelSinResultados")->text(),
              QStringLiteral("No se encontraron patrones de arpegio"));
    // The total may drift by up to 40 widgets, so this only catches large growth. The exact check
    // is the next one, which allows a single botonBuscar.
    EXPECT_NEAR(static_cast<double>(pantalla->findChildren<QWidget*>().size()), static_cast<double>(widgets),
                40);
    EXPECT_EQ(pantalla->findChildren<QAbstractButton*>(QStringLiteral("botonBuscar")).size(), 1);
    bundle.setLanguage(previo);
}

// Sends configuration changes as another section would: before loading, then a new tuning, then a
// capo. Root and type must outlive the tuning change while the positions are generated again.
TEST_F(SeccionArpegios, OtraAfinacionOCejillaRegeneranSinPerderLaPeticion) {
    // Before the first load there is no fretboard yet: the copies are kept, nothing is drawn.
    secciones::DiccionarioConfiguracion antesDeCargar;
    antesDeCargar.trasteCapo = 2;
    antesDeCargar.modoZurdo = true;
    pantalla->ActualizarConfiguracionDesdeOtroControlador(antesDeCargar);
    pantalla->rotacionDesdeOtroControladorDelTabController();
    // Neither call may bring the view into being by itself; the screen has to stay unloaded until
    // it is needed.
    EXPECT_FALSE(pantalla->vistaCargada());
    cargar();
    // Picks a root other than C, the one the screen falls back to when it leaves the search
    // filter, so that a reset would show.
    QTest::mouseClick(hijo<QAbstractButton>("botonNota7"), Qt::LeftButton);
    const auto tipo = pantalla->tipoAcordeSeleccionado();
    const auto fila = hijo<ui::TablaView>("tiposTableView")->filaSeleccionada();
    // Two invalid paths could compare equal later, so a real selection is required first.
    ASSERT_TRUE(fila.valida());
    // A seven-string tuning: same root and type, the positions on seven strings.
    std::shared_ptr<modelo::Afinaciones> siete;
    // Looks through the stored tunings for one with seven strings. The loop does not stop at the
    // first match, so the last one found is used.
    for (const auto& o : prueba::BaseArpegiosPantalla::instancia().contexto()->objetosEntidad("Afinaciones"))
        if (auto a = std::dynamic_pointer_cast<modelo::Afinaciones>(o); a && a->numero_cuerdas() == 7)
            siete = a;
    ASSERT_NE(siete, nullptr);
    // The instrument is retuned before the screen is told, since the positions are worked out from
    // the guitar's strings.
    guitarra->afinar(siete);
    secciones::DiccionarioConfiguracion d;
    d.afinacion = siete;
    pantalla->ActualizarConfiguracionDesdeOtroControlador(d);
    EXPECT_EQ(pantalla->numeroCuerdasDudavura(), 7);
    EXPECT_EQ(pantalla->tonicaSeleccionadaInt(), 7);
    EXPECT_EQ(pantalla->tipoAcordeSeleccionado(), tipo);
    EXPECT_EQ(hijo<ui::TablaView>("tiposTableView")->filaSeleccionada(), fila);
    // String index 6 is the seventh string. One position using it is enough to show that the new
    // string reached the engine.
    bool septima = false;
    for (const auto& p : pantalla->posiciones().posiciones)
        for (int f = 0; f < 26; ++f)
            septima = septima || p.nota(6, f) != -1;
    EXPECT_TRUE(septima);
    // A capo: nothing below it, and the tapped notes are cleared.
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    tocarNotas({0, 4, 7});
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    secciones::DiccionarioConfiguracion capo;
    // Only the capo is filled in; the tuning field stays unset and so carries no tuning change.
    capo.trasteCapo = 4;
    pantalla->ActualizarConfiguracionDesdeOtroControlador(capo);
    // With the capo at 4, frets 0 to 3 must be empty on all seven strings. Fret 4 is where the
    // capo sits and is not checked.
    for (const auto& p : pantalla->posiciones().posiciones)
        for (int s = 0; s < 7; ++s)
            for (int f = 0; f < 4; ++f)
                EXPECT_EQ(p.nota(s, f), -1);
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    // The prompt to select notes appears when the search holds none, so seeing it on return shows
    // that 0, 4 and 7 were dropped.
    EXPECT_TRUE(hijo<QLabel>("labelSeleccionaNotasEnDiapason")->isVisible());
}

// Steps through the help tour in normal and in search mode, checking where it starts, which steps
// it leaves out and how it ends.
TEST_F(SeccionArpegios, ElRecorridoDeAyudaEnBusquedaEmpiezaEnElDiapasonYTerminaEnSuUltimoPaso) {
    cargar();
    // Looks the popover up anew on each call, because moving on can replace it and a stored
    // pointer would go stale.
    auto vista = [&] { return pantalla->window()->findChild<secciones::VistaAyuda*>("popoverAyuda"); };
    auto adelante = [&] {
        QTest::mouseClick(vista()->flechaAdelante(), Qt::LeftButton);
        // Objects released with deleteLater stay in the tree until deferred deletes are delivered,
        // and the event is named here so that Qt processes them now. Without this, findChild could
        // return the previous step's popover.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Outside search the tour opens on the root; the staff step is the phone's button.
    QTest::mouseClick(hijo<QAbstractButton>("botonAyuda"), Qt::LeftButton);
    ASSERT_TRUE(vista());
    EXPECT_EQ(pantalla->recorridoAyuda().pasoActual(), 1);
    EXPECT_EQ(vista()->clave, "Ayuda fundamental");
    pantalla->recorridoAyuda().siguiente();
    pantalla->recorridoAyuda().siguiente();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(vista()->clave, "Ayuda boton pentagrama acorde");

    // In search mode steps 1-7 are skipped: step 8 with no way back; step 10 needs a result.
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    // Asking for help again restarts the tour for the mode now on view, instead of going on from
    // where the first one stood.
    QTest::mouseClick(hijo<QAbstractButton>("botonAyuda"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pantalla->recorridoAyuda().pasoActual(), 8);
    EXPECT_EQ(vista()->clave, "Ayuda diapason modo busqueda arpegio");
    EXPECT_FALSE(vista()->flechaAtras()->isVisibleTo(vista()));
    EXPECT_FALSE(pantalla->pasoAyuda(10).aplica);
    tocarNotas({0, 4, 7});
    EXPECT_TRUE(pantalla->pasoAyuda(10).aplica);
    // Forward to the phone's last step (19): no forward arrow there, and going on ends the tour.
    for (int i = 0; i < 30 && pantalla->recorridoAyuda().pasoActual() < 19; ++i)
        adelante();
    EXPECT_EQ(pantalla->recorridoAyuda().pasoActual(), 19);
    EXPECT_FALSE(vista()->flechaAdelante()->isVisibleTo(vista()));
    // Called directly because the last step hides its forward arrow. The step number has to remain
    // 19 and not run past the end.
    pantalla->recorridoAyuda().siguiente();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pantalla->recorridoAyuda().pasoActual(), 19);
}

// The bar's steps name the arpeggios section as the one on view, the other two as a way to go.
TEST_F(SeccionArpegios, ElRecorridoNombraEstaSeccionComoLaActual) {
    // The steps are queried by number without opening the tour, so only the choice of key is
    // tested.
    cargar();
    EXPECT_EQ(pantalla->pasoAyuda(13).clave, "Ayuda icono reproducir arpegio");
    // These are lookup keys and must match to the letter, accents included: the bar's keys use
    // "botón", while the staff button's key above is written "boton".
    EXPECT_EQ(pantalla->pasoAyuda(16).clave, "Ayuda botón ir seccion acordes");
    EXPECT_EQ(pantalla->pasoAyuda(17).clave, "Ayuda botón seccion arpegios actual");
    EXPECT_EQ(pantalla->pasoAyuda(18).clave, "Ayuda botón ir seccion escalas");
}

// Shows the help hint on the first appearance, checks where it is anchored, how its pulse repaints
// and which preference it records, then appears again and expects no hint.
TEST_F(SeccionArpegios, LaPistaDeAyudaSaleUnaSolaVezSobreElBotonDeAyuda) {
    const QString clave = QString::fromLatin1(preferencias::claves::indicadorAyudaMostrado);
    cargar();
    auto pista = [&] { return pantalla->window()->findChild<secciones::VistaAyuda*>("popoverAyuda"); };
    pantalla->viewDidAppear(false);
    ASSERT_TRUE(pista());
    EXPECT_EQ(pista()->clave, "Indicador ayuda");
    EXPECT_TRUE(pista()->pulsando());
    EXPECT_EQ(pista()->controladorPopover().vistaOrigen, hijo("botonAyuda"));
    {
        // A step of its pulse repaints the hint's text alone, nothing of the screen under it.
        auto* texto = pista()->findChild<QLabel*>("textoAyuda");
        ASSERT_TRUE(texto);
        QWidget* ventana = pantalla->window();
        // Mapped to window coordinates, so that widgets with different parents can be compared
        // with it.
        const QRect bajoTexto(texto->mapTo(ventana, QPoint()), texto->size());
        QWidget* popover = pista()->parentWidget();
        // Climbs to the ancestor sitting directly in the window. That is the popover's outermost
        // container, and everything inside it is left out of the widgets counted as lying
        // underneath.
        while (popover && popover->parentWidget() != ventana)
            popover = popover->parentWidget();
        std::vector<std::unique_ptr<comun::RegistroPintadas>> debajo;
        std::vector<QWidget*> vistas;
        for (QWidget* w : ventana->findChildren<QWidget*>())
            if (w != popover && !popover->isAncestorOf(w) && w->isVisible() &&
                QRect(w->mapTo(ventana, QPoint()), w->size()).intersects(bajoTexto)) {
                // Recorder and widget are stored at the same index, which the final loop relies on
                // to map each region back to its widget.
                debajo.push_back(std::make_unique<comun::RegistroPintadas>(w));
                vistas.push_back(w);
            }
        // With nothing recorded underneath, the last loop would pass without testing anything.
        ASSERT_FALSE(debajo.empty());
        comun::RegistroPintadas enTexto(texto);
        // The recorders are emptied once all of them are in place, so paints from the setup do not
        // count against the pulse.
        enTexto.vaciar();
        for (auto& r : debajo)
            r->vaciar();
        animacion::AnimacionPropiedad* pulso = pista()->pulso();
        // Moves the pulse along by hand instead of waiting for real time, which keeps the step the
        // same on each run.
        pulso->setCurrentTime(pulso->currentTime() + 300);
        enTexto.entregar();
        EXPECT_GE(enTexto.veces, 1);
        for (size_t i = 0; i < debajo.size(); ++i)
            EXPECT_FALSE(
                debajo[i]->region.translated(vistas[i]->mapTo(ventana, QPoint())).intersects(bajoTexto))
                << vistas[i]->objectName().toStdString();
    }
    EXPECT_TRUE(prefs.boolParaClave(clave));
    EXPECT_EQ(prefs.enteroParaClave(QStringLiteral("configSeccion")), 2);
    // The first hint must be closed and actually deleted, or the lookup after the second
    // appearance would still find it.
    pantalla->cerrarPresentado(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The key is the one the three sections share: a later visit shows nothing.
    pantalla->viewDidAppear(false);
    EXPECT_FALSE(pista());
}

// Runs the same screen on a tablet, where the settings button is visible and opens a popover.
class SeccionArpegiosTableta : public FixturaArpegios {
  protected:
    SeccionArpegiosTableta() : FixturaArpegios(ui::Dispositivo::tableta()) {}
};

// Follows the settings both ways: the values handed to the settings controller when it opens, and
// the route a change takes back through the delegate to the instrument, the preferences and the
// sections.
TEST_F(SeccionArpegiosTableta, ElBotonDeAjustesAbreLosAjustesYLoFijadoTomaElCaminoDeLosAjustes) {
    secciones::DiccionarioConfiguracion actual;
    secciones::ConfiguracionViewDelegate* delegado = nullptr;
    int abiertos = 0;
    // Replaces the settings screen with a bare controller and captures what it would have
    // received. The lambda writes to the test's locals by reference, so it must not run after they
    // are gone. abiertos shows that one click opens one controller.
    pantalla->setFabricaConfiguracion(
        [&](const secciones::DiccionarioConfiguracion& a, secciones::ConfiguracionViewDelegate* d) {
            actual = a;
            delegado = d;
            ++abiertos;
            return new ui::ViewController;
        });
    // Capo and preference are set before loading, so the values checked below come from the
    // instrument and the store and not from a change made on screen.
    guitarra->setCapoEnTraste(2);
    prefs.escribirBool("configMostrarSimbolosDobles", true);
    cargar();
    auto* boton = hijo<QAbstractButton>("botonConfiguracion");
    ASSERT_TRUE(boton->isVisible());
    QTest::mouseClick(boton, Qt::LeftButton);
    ASSERT_EQ(abiertos, 1);
    ASSERT_NE(pantalla->presentado(), nullptr);
    EXPECT_EQ(pantalla->presentado()->controladorPopover().vistaOrigen, boton);
    EXPECT_NE(hijo("fondoBlur"), nullptr);
    // The settings as the instrument holds them.
    EXPECT_EQ(actual.afinacion, guitarra->afinacion());
    EXPECT_EQ(actual.capo(), 2);
    // The double-sign switch as stored, though this screen spells none: handed back, it must not
    // turn the scales screen's doubles off.
    EXPECT_EQ(actual.mostrarSimbolosDobles, std::optional<bool>(true));
    // The cast turns the screen's pointer into its delegate base, which may sit at another address
    // within the object, so that like is compared with like.
    EXPECT_EQ(delegado, static_cast<secciones::ConfiguracionViewDelegate*>(pantalla.get()));

    // What the user sets is applied once (the instrument, the defaults) and reaches the chords screen
    // and this one alike; a tablet's six option switches are not taken.
    comun::SeccionFalsa acordes(secciones::IndiceSeccion::Acordes, navegador.registro);
    // The fake chords section writes to the navigator's own log, which puts its calls and those of
    // the scales section in one ordered list. It is registered by address and has to outlive the
    // calls below.
    navegador.otras[secciones::IndiceSeccion::Acordes] = &acordes;
    secciones::DiccionarioConfiguracion d;
    d.trasteCapo = 5;
    d.usoPulgar = true;
    delegado->ActualizarConfiguracion(d);
    // The filter keeps just the configuration entries. One per section shows that each was told
    // once; this screen does not write to the log and is checked through its own capo below.
    EXPECT_EQ(navegador.registro.filter(":configuracion"),
              (QStringList{"1:configuracion", "3:configuracion"}));
    EXPECT_EQ(acordes.ultimoDiccionario.capo(), 5);
    // usoPulgar was set to true in d, so its absence here means it was removed on the way and not
    // merely left unset.
    EXPECT_FALSE(acordes.ultimoDiccionario.usoPulgar.has_value());
    EXPECT_EQ(guitarra->capoEnTraste(), 5);
    EXPECT_EQ(prefs.enteroParaClave("configCapo"), 5);
    EXPECT_EQ(pantalla->capoEnTraste(), 5);
    // The same object implements both delegate interfaces, so a cast across from one to the other
    // reaches it. The blur view goes away through a deferred delete, hence the flush before
    // looking for it.
    dynamic_cast<secciones::FondoBlurDelegate*>(delegado)->borrarFondoBlur();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hijo("fondoBlur"), nullptr);
}

// Builds the device in a function because the fixture below has to pass it to its base
// constructor, before any body of its own could adjust the orientation.
ui::Dispositivo telefonoHorizontal() {
    auto d = ui::Dispositivo::telefono();
    d.orientacion = 3;
    return d;
}

class SeccionArpegiosTelefonoHorizontal : public FixturaArpegios {
  protected:
    SeccionArpegiosTelefonoHorizontal() : FixturaArpegios(telefonoHorizontal()) {}
};

// The order of calls is the point: the view is loaded while hidden, then shown, and the grid is
// inspected at once with no time given for scrolling.
TEST_F(SeccionArpegiosTelefonoHorizontal, CargadaSinVerseLaCajaPreseleccionadaYaEstaEnSuSitio) {
    // Loaded before it is shown, as a tab is: the grid is already scrolled to the preselected box,
    // with no scroll left to run once it appears. Its one row of boxes shows that box, not the pill.
    pantalla->viewDidLoad();
    const int item = pantalla->indicePosicionArpegioSeleccionadaEnGrid();
    // Item 1 could be in view without any scrolling, so a later box is needed for the check to
    // mean something.
    ASSERT_GT(item, 1);
    pantalla->show();
    EXPECT_NE(qobject_cast<vistas::TabArpegioView*>(pantalla->celdaVisible(item)), nullptr);
    // Cell 0 out of view confirms that the grid really moved, since it comes before the boxes.
    EXPECT_EQ(pantalla->celdaVisible(0), nullptr);
}

}  // namespace
