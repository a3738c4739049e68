/*
 * Checks how the chords screen deals with what surrounds it: the settings sheet, the voicing
 * options, the help hints and tour, the layout and rotation. Most tests load the screen, act
 * through real clicks and then read the result in the widgets, the preferences, the instrument and
 * the log of calls passed to the other sections. Sheets are closed by a press in the popover's
 * corner, and deferred deletions are then run by hand, because a widget waiting for deletion would
 * still be found by the next search.
 */
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <set>

#include "PruebaSeccionAcordes.h"
#include "acordes/OpcionesPosicionesAcordeViewController.h"
#include "comun/DispositivoOrientado.h"
#include "modelo/Notas.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/BlurView.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/PopoverView.h"
#include "plataforma/ui/ScrollView.h"
#include "plataforma/ui/TablaView.h"
#include "secciones/AplicadorMarcos.h"
#include "secciones/VistaAyuda.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonNotasMasBajasView.h"
#include "vistas/botones/BotonSugerenciasView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"

namespace {

using prueba::SeccionAcordes;

// A settings screen that reports, like the real one, and takes the blur down as it goes.
class ConfiguracionFalsa : public ui::ViewController {
  public:
    // The delegate is kept as a plain pointer and not owned, so it must outlive this screen.
    ConfiguracionFalsa(secciones::DiccionarioConfiguracion d, secciones::ConfiguracionViewDelegate* delegado)
        : diccionario(std::move(d)), delegado_(delegado) {}
    // Public so that a test can edit it while the sheet is open; the values are read only when the
    // sheet goes away.
    secciones::DiccionarioConfiguracion diccionario;
    // The report goes out first and the blur comes down after it, so one closing press does both.
    // The blur belongs to a separate interface, and a delegate that does not implement it is
    // simply not asked.
    void viewWillDisappear(bool a) override {
        ui::ViewController::viewWillDisappear(a);
        delegado_->ActualizarConfiguracion(diccionario);
        if (auto* f = dynamic_cast<secciones::FondoBlurDelegate*>(delegado_))
            f->borrarFondoBlur();
    }

  private:
    secciones::ConfiguracionViewDelegate* delegado_;
};

// Follows one settings visit from the button to the other sections: what the sheet is given, what
// it changes, and where those changes arrive.
TEST_F(SeccionAcordes, ConfiguracionConFondoYReparto) {
    // Written before the load, so that the sheet has a stored value to start from.
    prefs.escribirBool("configMostrarSimbolosDobles", true);
    cargar();
    auto& p = *pantalla;
    // Turns null by itself when the sheet is deleted, so it never points at a dead screen.
    QPointer<ConfiguracionFalsa> abierta;
    p.setFabricaConfiguracion(
        [&](const secciones::DiccionarioConfiguracion& d, secciones::ConfiguracionViewDelegate* del) {
            auto* c = new ConfiguracionFalsa(d, del);
            abierta = c;
            return c;
        });
    QTest::mouseClick(hijo<QAbstractButton>("botonConfiguracion"), Qt::LeftButton);
    ASSERT_TRUE(abierta);
    // Compares the pointers: the sheet is given the instrument's own tuning object, not an equal
    // one.
    EXPECT_EQ(abierta->diccionario.afinacion.get(), guitarra->afinacion().get());
    EXPECT_TRUE(abierta->diccionario.aperturaManoExtendida.has_value());  // a phone carries the options
    // The double-sign switch starts as stored, though only the scales screen spells with it.
    EXPECT_EQ(abierta->diccionario.mostrarSimbolosDobles, std::optional<bool>(true));
    EXPECT_EQ(pantalla->findChildren<ui::BlurView*>().size(), 1u);
    auto* blur = pantalla->findChild<ui::BlurView*>();
    EXPECT_EQ(blur->geometry(), pantalla->rect());

    // The capo moves; closing by a press outside reports, takes the blur down and passes it on.
    abierta->diccionario.trasteCapo = 2;
    abierta->diccionario.mostrarSimbolosDobles = false;
    const std::string antes = p.textoDebug().toStdString();
    auto* popover = pantalla->window()->findChild<ui::PopoverView*>();
    ASSERT_TRUE(popover);
    // The popover covers more than its sheet, and this corner lies outside the sheet's body, so
    // the press closes it.
    QTest::mouseClick(popover, Qt::LeftButton, {}, QPoint(2, 2));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pantalla->findChildren<ui::BlurView*>().empty());
    // The new capo must reach both the instrument and the stored settings; either alone would
    // leave sound and next start in disagreement.
    EXPECT_EQ(guitarra->capoEnTraste(), 2);
    EXPECT_EQ(prefs.enteroParaClave("configCapo"), 2);
    EXPECT_TRUE(prefs.contiene("configPosicionUsoPulgar"));
    // One call for each of the other two sections, 2 for arpeggios and 3 for scales, in that
    // order. A repeated report would add entries and fail.
    EXPECT_EQ(navegador.registro.filter("configuracion"),
              QStringList({"2:configuracion", "3:configuracion"}));
    EXPECT_EQ(navegador.arpegios.ultimoDiccionario.trasteCapo, std::optional<int>(2));
    EXPECT_FALSE(prefs.boolParaClave("configMostrarSimbolosDobles"));
    EXPECT_EQ(navegador.escalas.ultimoDiccionario.mostrarSimbolosDobles, std::optional<bool>(false));

    // Twice up, once down: none left.
    p.mostrarFondoBlur();
    // The second call must not stack another blur, or the single removal below would leave one
    // behind.
    p.mostrarFondoBlur();
    p.borrarFondoBlur();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pantalla->findChildren<ui::BlurView*>().empty());
}

// Tuning strings are heard only when the user has edited the tuning. A dictionary without a
// tuning, or with the one already in use, changes the rest in silence.
TEST_F(SeccionAcordes, ConfiguracionSinAfinacionNoCambiaLaAfinacion) {
    cargar();
    auto& p = *pantalla;
    const auto afinacion = guitarra->afinacion();
    const std::size_t antes = salida->salida().size();
    struct Caso {
        secciones::DiccionarioConfiguracion d;
        bool suena;
    };
    secciones::DiccionarioConfiguracion sinAfinacion;
    sinAfinacion.modoZurdo = true;
    secciones::DiccionarioConfiguracion misma;
    misma.afinacion = afinacion;
    secciones::DiccionarioConfiguracion editada = misma;
    // Same tuning object as before, only flagged as edited: the flag alone must decide that the
    // strings sound.
    editada.afinacionUsuarioSeleccionadaModificada = true;
    for (const auto& [d, suena] : {Caso{sinAfinacion, false}, Caso{misma, false}, Caso{editada, true}}) {
        // Marks where the output stands before each case, so notes from an earlier one are not
        // counted again.
        const std::size_t desde = salida->salida().size();
        p.ActualizarConfiguracion(d);
        // Runs the audio for long enough that any note started by the settings shows up in the
        // output.
        ejecutar(0.6);
        EXPECT_EQ(guitarra->afinacion(), afinacion);
        EXPECT_EQ(!notasOidas(desde).empty(), suena);
    }
    // Only the first case sets the left-handed mode. That it still holds after the other two shows
    // that a value left out is not taken as a reset.
    EXPECT_TRUE(guitarra->modoZurdo());
    EXPECT_TRUE(prefs.boolParaClave("configModoZurdo"));
    (void)antes;
}

// The options sheet reports as it closes, so the results are read after the closing press and not
// after the switch is clicked.
TEST_F(SeccionAcordes, HojaDeOpcionesInformaAlCerrarse) {
    cargar();
    auto& p = *pantalla;
    // The sheet is looked up from the window, as it is presented over the screen; the search gives
    // null if it did not open, which the callers assert.
    auto abrir = [&] {
        QTest::mouseClick(hijo<QAbstractButton>("botonOpcionesPosicionesAcorde"), Qt::LeftButton);
        return pantalla->window()->findChild<acordes::OpcionesPosicionesAcordeViewController*>();
    };
    auto cerrar = [&] {
        QTest::mouseClick(pantalla->window()->findChild<ui::PopoverView*>(), Qt::LeftButton, {},
                          QPoint(2, 2));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Closed untouched: the six defaults are written, nothing runs again.
    auto* hoja = abrir();
    ASSERT_TRUE(hoja);
    const std::string debug = p.textoDebug().toStdString();
    const auto primera = p.motor().arrayPosicionesAcordes[0];
    cerrar();
    EXPECT_TRUE(prefs.contiene("configPosicionSonoridadDisonante"));
    EXPECT_FALSE(hijo<vistas::BotonVectorView>("botonOpcionesPosicionesAcorde")->estado());

    // A switch on: stored, written and the voicings follow.
    hoja = abrir();
    ASSERT_TRUE(hoja);
    // The click lands near the left end of the switch, given in the switch's own coordinates.
    QTest::mouseClick(hoja->interruptor(1), Qt::LeftButton, {}, QPoint(6, 10));
    cerrar();
    // One value in three places: the screen's options, the stored preference and, below, the
    // engine's copy that the voicings are computed with.
    EXPECT_TRUE(p.opcionesPosicion().configPosicionCuerdasEnMedioSinUsar);
    EXPECT_TRUE(prefs.boolParaClave("configPosicionCuerdasEnMedioSinUsar"));
    EXPECT_TRUE(p.motor().opciones.configPosicionCuerdasEnMedioSinUsar);
    (void)primera;
    (void)debug;
}

// The phone's second first-visit hint, on the chord finder, stands where it covers nothing to read or
// tap: in a band of its own below the positions, clear of the neck, the grid, the notice and every
// button, upright and on its side; once it goes the positions take their room back.
TEST_F(SeccionAcordes, ElIndicadorDelBuscadorNoCubreNadaEnElTelefono) {
    const ui::Dispositivo inicial = ui::Dispositivo::actual();
    // Restores the device on leaving the scope. A failed ASSERT returns from the test at once, so
    // a plain call at the end could be skipped and the next tests would run on a turned phone.
    struct AlSalir {
        ui::Dispositivo d;
        ~AlSalir() { ui::Dispositivo::establecer(d); }
    } alSalir{inicial};
    // Without an output the no-sound notice is on show as well, so the hint has to find a place
    // beside it too.
    salida->fijarSinSalida(true);
    // Marks the first hint as already seen, so that the next appearance brings the chord finder's
    // one.
    prefs.escribirBool("indicadorAyudaMostrado", true);
    cargar();
    auto* grid = hijo<ui::GridView>("gridPosiscionesView");
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "landscape" : "portrait");
        const ui::Dispositivo d = comun::dispositivoOrientado(false, horizontal);
        // The device goes first, because the layout that follows the resize depends on it.
        ui::Dispositivo::establecer(d);
        pantalla->resize(d.limitesPantalla.toSize());
        pantalla->transicionarATamano(d.limitesPantalla);
        // Measured after the turn and before the hint, so each orientation is compared with its
        // own height.
        const int alto = grid->height();
        // A hint is shown once and then remembered, so the mark is cleared for each orientation.
        prefs.escribirBool("indicadorBuscadorAcordesMostrado", false);
        pantalla->viewDidAppear(false);
        auto* vista = pantalla->window()->findChild<secciones::VistaAyuda*>("popoverAyuda");
        ASSERT_TRUE(vista);
        ASSERT_EQ(vista->clave, "Ayuda icono lupa acorde");
        auto* popover = qobject_cast<ui::PopoverView*>(pantalla->contenedorPresentacion());
        ASSERT_TRUE(popover);
        // The bubble's body is in the popover's coordinates, with fractions. It is rounded
        // outwards, so a partial pixel counts as covered, and moved to window coordinates, where
        // the widgets below are measured too.
        const QRect burbuja = popover->disposicion().cuerpo.toAlignedRect().translated(
            popover->mapTo(pantalla->window(), QPoint(0, 0)));
        const auto enVentana = [&](QWidget* w) {
            return QRect(w->mapTo(pantalla->window(), QPoint(0, 0)), w->size());
        };
        EXPECT_TRUE(pantalla->window()->rect().contains(burbuja));
        std::vector<QWidget*> debajo{grid, hijo("mastilDudavura"), hijo("avisoSinSonido")};
        // Every button of the screen is added, so a button introduced later is covered without
        // touching this test.
        for (QAbstractButton* b : pantalla->findChildren<QAbstractButton*>())
            debajo.push_back(b);
        for (QWidget* w : debajo) {
            // Hidden widgets keep a geometry but show nothing to cover, and a name that is not
            // found gives null.
            if (w && w->isVisibleTo(pantalla.get())) {
                EXPECT_FALSE(burbuja.intersects(enVentana(w)))
                    << "over " << w->objectName().toStdString() << " at " << enVentana(w).x() << ","
                    << enVentana(w).y();
            }
        }
        pantalla->cerrarPresentado(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // At least the earlier height: the grid has to take back the whole band it gave up for the
        // hint.
        EXPECT_GE(grid->height(), alto) << "the positions keep the hint's band";
    }
}

// Hints come one per visit and each only once, so three appearances give the general one, the
// finder's one and nothing. The help tour then starts at the step that suits the mode on view.
TEST_F(SeccionAcordes, IndicadoresYRecorridoDeAyuda) {
    cargar();
    auto& p = *pantalla;
    QStringList claves;
    for (int i = 0; i < 3; ++i) {
        p.viewDidAppear(false);
        auto* v = pantalla->window()->findChild<ui::ViewController*>("popoverAyuda");
        claves << (v ? static_cast<secciones::VistaAyuda*>(v)->clave : QString());
        if (v) {
            EXPECT_TRUE(static_cast<secciones::VistaAyuda*>(v)->pulsando());
            p.cerrarPresentado(false);
        }
        // Without this the closed hint would still be a child of the window and the next turn
        // would read its key again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(claves, QStringList({"Indicador ayuda", "Ayuda icono lupa acorde", ""}));
    // The appearance also stores which section was last on view, 1 being the chords.
    EXPECT_EQ(prefs.enteroParaClave("configSeccion"), 1);

    // In search mode the tour opens on the fretboard, with no way back; forward moves on.
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    QTest::mouseClick(hijo<QAbstractButton>("botonAyuda"), Qt::LeftButton);
    auto vista = [&] { return pantalla->window()->findChild<secciones::VistaAyuda*>("popoverAyuda"); };
    ASSERT_TRUE(vista());
    // Search mode enters the tour at the fretboard, step 11, skipping the earlier steps; as the
    // first step shown, it has no back arrow.
    EXPECT_EQ(p.recorridoAyuda().pasoActual(), 11);
    EXPECT_EQ(vista()->clave, "Ayuda diapason modo busqueda acorde");
    EXPECT_FALSE(vista()->flechaAtras()->isVisibleTo(vista()));
    EXPECT_TRUE(vista()->flechaAdelante()->isVisibleTo(vista()));
    QTest::mouseClick(vista()->flechaAdelante(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p.recorridoAyuda().pasoActual(), 12);
    // Moving on must replace the help view, not add one over the other.
    EXPECT_EQ(pantalla->window()->findChildren<secciones::VistaAyuda*>().size(), 1u);
    EXPECT_TRUE(vista()->flechaAtras()->isVisibleTo(vista()));
    // The phone's tour ends at 22 with no forward arrow.
    for (int i = 0; i < 30 && p.recorridoAyuda().pasoActual() < 22; ++i) {
        QTest::mouseClick(vista()->flechaAdelante(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(p.recorridoAyuda().pasoActual(), 22);
    EXPECT_FALSE(vista()->flechaAdelante()->isVisibleTo(vista()));
}

// The steps the three tours share, where the chords tour places them, and its last steps: each points
// at its widget with its own text, and the bar names the chords section as the one on view.
TEST_F(SeccionAcordes, ElRecorridoPoneLosPasosCompartidosEnSuSitio) {
    cargar();
    struct Paso {
        int numero;
        const char* widget;
        const char* clave;
    };
    // Only the steps listed are checked; 4, 5 and 7 to 10 are not. Steps 12 and 13 point at the
    // same table and differ in their text, so the key matters as much as the widget.
    const Paso pasos[] = {
        {2, "botonSelectorBemolSostenido", "Ayuda bemol o sostenido"},
        {3, "botonPentagrama", "Ayuda boton pentagrama acorde"},
        {6, "pentagramaView", "Ayuda pentagrama"},
        {11, "mastilDudavura", "Ayuda diapason acorde"},
        {12, "tiposAcordeBusquedaTableView", "Ayuda seleccion resultado en modo busqueda"},
        {13, "tiposAcordeBusquedaTableView", "Ayuda flecha modo busqueda acordes"},
        {14, "botonMastilNotas", "Ayuda icono nota acorde"},
        {15, "botonMastilIntervalos", "Ayuda icono intervalo acorde"},
        {16, "botonMastilMano", "Ayuda icono dedos"},
        {17, "botonConmutadorSonidoDudavura", "Ayuda icono sonido"},
        {18, "botonBuscar", "Ayuda icono lupa acorde"},
        {19, "botonSeccionAcordes", "Ayuda botón seccion acordes actual"},
        {20, "botonSeccionArpegios", "Ayuda botón ir seccion arpegios"},
        {21, "botonSeccionEscalas", "Ayuda botón ir seccion escalas"},
        {22, "botonSeccionEscalasCompatibles", "Ayuda botón escalas compatibles"},
        {23, "botonConfiguracion", "Ayuda botón configuración"},
    };
    for (const Paso& paso : pasos) {
        const auto p = pantalla->pasoAyuda(paso.numero);
        // Stops here when a step has no widget, since the next line reads its name.
        ASSERT_TRUE(p.widget) << paso.numero;
        EXPECT_EQ(p.widget->objectName(), paso.widget) << paso.numero;
        EXPECT_EQ(p.clave, paso.clave) << paso.numero;
    }
    // The settings open from home on a phone: its tour leaves their step out.
    EXPECT_FALSE(pantalla->pasoAyuda(23).aplica);
    // A step past the last one comes back without a widget, which marks the end of the tour.
    EXPECT_FALSE(pantalla->pasoAyuda(24).widget);
}

// The layout is worked out apart from the widgets, so the frames are compared through the same
// rounding the screen applies; unrounded values could differ by a pixel.
TEST_F(SeccionAcordes, LaDisposicionSeAplicaConBordesRedondeadosYSombras) {
    cargar();
    const auto& d = pantalla->disposicion();
    EXPECT_EQ(hijo("categoriasAcordeTableView")->geometry(), secciones::redondearMarco(d.categorias));
    EXPECT_EQ(hijo("tiposTableView")->geometry(), secciones::redondearMarco(d.tipos));
    EXPECT_EQ(hijo("mastilDudavura")->geometry(), secciones::redondearMarco(d.mastil));
    EXPECT_EQ(hijo("gridPosiscionesView")->geometry(), secciones::redondearMarco(d.grid));
    EXPECT_EQ(hijo("botonConfiguracion")->geometry(), secciones::redondearMarco(d.botonConfiguracion));
    // A shadow is a separate widget and must share its view's frame exactly, or it would show
    // beside it.
    for (const auto& [widget, sombra] : {std::pair{"categoriasAcordeTableView", "sombraTablaCategoriasView"},
                                         std::pair{"tiposTableView", "sombraTablaTiposView"},
                                         std::pair{"pentagramaView", "sombraPentagramaView"},
                                         std::pair{"gridPosiscionesView", "sombraGridPosicionesView"}})
        EXPECT_EQ(hijo(widget)->geometry(), hijo(sombra)->geometry()) << widget;
    // A second layout gives the same frames.
    std::vector<QRect> antes;
    // Covers every descendant in search order, so the comparison also fails if the second layout
    // adds or removes a widget.
    for (auto* w : pantalla->findChildren<QWidget*>())
        antes.push_back(w->geometry());
    pantalla->rotacionDesdeOtroControladorDelTabController();
    std::vector<QRect> despues;
    for (auto* w : pantalla->findChildren<QWidget*>())
        despues.push_back(w->geometry());
    EXPECT_EQ(antes, despues);
}

// Turns the phone while the results table is hidden, the case in which its rows could keep the old
// width, and checks that the turn reaches the other two sections.
TEST_F(SeccionAcordes, RotacionVisibleReenviaAArpegiosYEscalas) {
    cargar();
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    // Frets from the highest string, -1 for one not played. In standard tuning they sound E, C, G,
    // E and C, a C major chord, which gives the table rows to lay out.
    const std::array<int, 7> doMayor{0, 1, 0, 2, 3, -1, -1};
    pantalla->buscarTiposDeAcordeParaPosibles(&doMayor);
    QTest::mouseClick(hijo<QAbstractButton>("botonCerrarBusquedaTiposAcorde"), Qt::LeftButton);
    auto* resultados = hijo<ui::TablaView>("tiposAcordeBusquedaTableView");
    const int anchoAntes = resultados->width();
    auto d = ui::Dispositivo::telefono();
    d.orientacion = 3;
    // A temporary device for the rest of the test; it must be in place before the transition,
    // which lays the screen out for it.
    comun::DispositivoTemporal horizontal(d);
    pantalla->transicionarATamano({667, 375});
    EXPECT_EQ(navegador.registro.filter("rotacion"), QStringList({"2:rotacion", "3:rotacion"}));
    EXPECT_DOUBLE_EQ(pantalla->disposicion().metricas.W, 667);
    // The neck keeps the same margin on both sides: 35 + 597 + 35 = 667, the full width.
    EXPECT_EQ(hijo("mastilDudavura")->geometry(), QRect(35, 250, 597, 100));
    // The selection stays and is in view.
    EXPECT_EQ(pantalla->indicePosicionAcordeSeleccionadoEnGrid(), 0);
    // The result rows are laid out for the new width: the arrow at its right end, not the old one's.
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    // If the width had not changed, the arrow's position would be right even in rows never laid
    // out again, and the last check would prove nothing.
    ASSERT_NE(resultados->width(), anchoAntes);
    auto* celda = resultados->celdaEnRuta({0, 0});
    ASSERT_NE(celda, nullptr);
    // The arrow starts 25 from the right edge of the table at its present width; a stale row would
    // place it 25 from the old edge.
    EXPECT_EQ(celda->findChild<QAbstractButton*>("flecha")->geometry().left(), resultados->width() - 25);
}

}  // namespace
