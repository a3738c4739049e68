#include <QCheckBox>
#include <QLabel>
#include <QTextLayout>
#include <QTimer>

#include <set>

#include "PruebaSeccionAcordes.h"
#include "acordes/OpcionesPosicionesAcordeViewController.h"
#include "comun/ClicReal.h"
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

TEST_F(SeccionAcordes, AbreEnDoConLaPrimeraCategoriaYSuPrimerTipo) {
    cargar();
    auto& p = *pantalla;
    EXPECT_EQ(p.tonicaSeleccionadaInt(), 0);
    ASSERT_TRUE(p.tipoAcordeSeleccionado());
    EXPECT_EQ(p.tipoAcordeSeleccionado()->identificador(), p.idsTiposListados().front());
    EXPECT_TRUE(p.sostenidos());
    EXPECT_EQ(p.mostrarDedosNotasOIntervalos(), 2);
    EXPECT_TRUE(p.motor().modoAcordesSeleccionPorNotaMasBaja);
    EXPECT_GT(p.motor().contadorPosicionesAcordes, 0);
    EXPECT_EQ(p.indicePosicionAcordeSeleccionadoEnGrid(), 0);
    EXPECT_TRUE(hijo("botonNota0")->property("seleccionado").toBool());
    EXPECT_TRUE(p.textoDebug().contains(QStringLiteral("posiciones")));
    auto* d = qobject_cast<vistas::DiagramaPosicionAcordeView*>(p.celdaVisible(0));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->seleccionado());
}

// The sign switch shows the chosen sign in colour, and flips with a tap.
TEST_F(SeccionAcordes, ElSelectorDeSignosColoreaElElegido) {
    cargar();
    auto* b = hijo<vistas::BotonConPanDelegate>("botonSelectorBemolSostenido");
    ASSERT_TRUE(b);
    auto coloreado = [&] {
        QString s;
        for (const auto& t : b->tramosTitulo())
            if (t.color.alpha() == 255)
                s += t.texto;
        return s;
    };
    EXPECT_EQ(coloreado(), QStringLiteral("♯"));
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_FALSE(pantalla->sostenidos());
    EXPECT_EQ(coloreado(), QStringLiteral("♭"));
    QString todo;
    for (const auto& t : b->tramosTitulo())
        todo += t.texto;
    EXPECT_EQ(todo, QStringLiteral("♭/♯"));
}

// A drag that starts on the background or the buttons around the neck reaches the neck.
TEST_F(SeccionAcordes, ElFondoYLosBotonesPasanSusArrastresAlMastil) {
    cargar();
    auto* mastil = hijo<vistas::MastilDudavuraView>("mastilDudavura");
    for (const char* nombre : {"fondo", "panelAtrasTablaBusqueda"}) {
        auto* f = hijo<vistas::FondoView>(nombre);
        ASSERT_TRUE(f) << nombre;
        EXPECT_EQ(f->panDelegate(), mastil) << nombre;
        EXPECT_EQ(f->modoPanDelegate(), 0) << nombre;
    }
    for (const char* nombre :
         {"botonConfiguracion", "botonSugerencias", "botonNotasMasBajas", "botonNotaMasBajaOAguda0",
          "botonNotaMasBajaOAguda7", "botonSeccionAcordes", "botonSeccionArpegios", "botonSeccionEscalas",
          "botonSeccionEscalasCompatibles"}) {
        auto* b = hijo<vistas::BotonConPanDelegate>(nombre);
        ASSERT_TRUE(b) << nombre;
        EXPECT_EQ(b->panDelegate(), mastil) << nombre;
    }
    // Only the first eight lowest-note buttons lie beside the neck.
    EXPECT_EQ(hijo<vistas::BotonConPanDelegate>("botonNotaMasBajaOAguda8")->panDelegate(), nullptr);
}

TEST_F(SeccionAcordes, CaminoPrincipalTonicaCategoriaTipoGridYSonido) {
    cargar();
    elegir(2, 2, 0);  // D, the third category, its first type
    auto& p = *pantalla;
    EXPECT_EQ(p.tonicaSeleccionadaInt(), 2);
    ASSERT_GT(p.motor().contadorPosicionesAcordes, 1);
    EXPECT_EQ(p.motor().tonicaSeleccionadaInt, 2);
    // Every voicing holds the chord's notes only.
    for (int i = 0; i < p.motor().contadorPosicionesAcordes; ++i) {
        const auto& r = p.motor().arrayPosicionesAcordes[i];
        for (int s = 0; s < guitarra->numeroCuerdas(); ++s) {
            if (r.arrayCuerdasTrastes[s] < 0)
                continue;
            const int nota = guitarra->obtenerNotaEnTraste(r.arrayCuerdasTrastes[s], s);
            EXPECT_NE(p.motor().arrayNotasAcorde[static_cast<std::size_t>(nota)], 0);
        }
    }

    // Tap the second diagram: it is selected and strummed from the lowest string, 15 ms apart.
    auto* grid = qobject_cast<ui::GridView*>(p.vistaGrid());
    const QRectF marco = grid->marcoCelda(1);
    const QPointF enVista = marco.center() - grid->offsetContenido();
    const std::size_t antes = salida->salida().size();
    QTest::mouseClick(grid, Qt::LeftButton, {}, enVista.toPoint());
    EXPECT_EQ(p.indicePosicionAcordeSeleccionadoEnGrid(), 1);
    EXPECT_FALSE(qobject_cast<vistas::DiagramaPosicionAcordeView*>(p.celdaVisible(0))->seleccionado());
    EXPECT_TRUE(qobject_cast<vistas::DiagramaPosicionAcordeView*>(p.celdaVisible(1))->seleccionado());
    ejecutar(0.3);
    const auto codigos = codigosDe(p.motor().arrayPosicionesAcordes[1]);
    std::vector<Nota> esperado;
    for (std::size_t k = 0; k < codigos.size(); ++k)
        esperado.push_back({prueba::kSilencio + static_cast<std::int64_t>(720 * k), codigos[k]});
    EXPECT_EQ(notasOidas(antes), esperado);

    // The same cell again plays again; a cell index from an emptied list does nothing.
    const std::size_t antes2 = salida->salida().size();
    p.celdaDeGridPulsadaEnIndice(1);
    ejecutar(0.3);
    EXPECT_EQ(notasOidas(antes2).size(), codigos.size());
    p.celdaDeGridPulsadaEnIndice(p.motor().contadorPosicionesAcordes + 5);
    EXPECT_EQ(p.indicePosicionAcordeSeleccionadoEnGrid(), 1);
}

// Without a sound output a voicing tapped is not heard, and the screen says so, once, in the
// metronome's words; an output appearing takes the notice away and the chord sounds; the output
// going brings it back. Sound switched off, there is nothing to say.
TEST_F(SeccionAcordes, SinSalidaDeSonidoLaPantallaLoDiceHastaQueApareceUna) {
    salida->fijarSinSalida(true);
    cargar();
    auto& p = *pantalla;
    auto* aviso = hijo<QLabel>("avisoSinSonido");
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(aviso->isVisibleTo(pantalla.get()));
    EXPECT_EQ(aviso->text(), idiomas::BundleLocalization::sharedInstance().texto("sin salida de sonido"));
    EXPECT_TRUE(aviso->testAttribute(Qt::WA_TransparentForMouseEvents));
    const std::size_t antes = salida->salida().size();
    p.celdaDeGridPulsadaEnIndice(0);
    ejecutar(0.3);
    EXPECT_TRUE(notasOidas(antes).empty());
    EXPECT_TRUE(aviso->isVisibleTo(pantalla.get()));

    salida->fijarSinSalida(false);
    EXPECT_FALSE(aviso->isVisibleTo(pantalla.get()));
    const std::size_t antes2 = salida->salida().size();
    p.celdaDeGridPulsadaEnIndice(0);
    ejecutar(0.3);
    EXPECT_FALSE(notasOidas(antes2).empty());
    EXPECT_FALSE(aviso->isVisibleTo(pantalla.get()));

    salida->fijarSinSalida(true);
    EXPECT_TRUE(aviso->isVisibleTo(pantalla.get()));
    QTest::mouseClick(hijo<QAbstractButton>("botonConmutadorSonidoDudavura"), Qt::LeftButton);
    EXPECT_FALSE(aviso->isVisibleTo(pantalla.get())) << "sound off: nothing is missing";
    QTest::mouseClick(hijo<QAbstractButton>("botonConmutadorSonidoDudavura"), Qt::LeftButton);
    EXPECT_TRUE(aviso->isVisibleTo(pantalla.get()));
    // A reload (a language change) keeps one notice, following the same instrument.
    p.viewDidLoad();
    EXPECT_EQ(pantalla->findChildren<QLabel*>("avisoSinSonido").size(), 1);
    salida->fijarSinSalida(false);
    EXPECT_FALSE(aviso->isVisibleTo(pantalla.get()));
}

// Without a sound output the screen says so once a visit, in a band of its own below the positions:
// the grid is that much shorter while it shows, so it covers no diagram, and it lies clear of the
// neck. Read, it goes and the grid takes its room back; voicings tapped and the neck tapped in the same
// visit do not bring it back; the next visit says it again.
TEST_F(SeccionAcordes, SinSalidaElAvisoTieneSuSitioYSeDiceUnaVezPorVisita) {
    salida->fijarSinSalida(true);
    cargar();
    pantalla->viewDidAppear(false);
    auto* aviso = hijo<QLabel>("avisoSinSonido");
    auto* grid = hijo<ui::GridView>("gridPosiscionesView");
    auto* mastil = hijo<vistas::MastilDudavuraView>("mastilDudavura");
    auto* reloj = aviso->findChild<QTimer*>("temporizadorAvisoSinSonido");
    ASSERT_TRUE(aviso && grid && mastil && reloj);
    const auto leer = [&] {
        ASSERT_TRUE(reloj->isActive());
        EXPECT_GE(reloj->interval(), 3000);
        reloj->start(0);
        QTest::qWait(5);
    };
    ASSERT_TRUE(aviso->isVisible());
    EXPECT_FALSE(aviso->geometry().intersects(grid->geometry()))
        << "over the positions, at " << aviso->geometry().y() << " of the grid's "
        << grid->geometry().bottom();
    EXPECT_FALSE(aviso->geometry().intersects(mastil->geometry()));
    const int corto = grid->height();
    leer();
    EXPECT_FALSE(aviso->isVisibleTo(pantalla.get()));
    EXPECT_GE(grid->height(), corto + aviso->height()) << "the grid keeps the notice's band";

    comun::clicEnCentro(pantalla->celdaVisible(1));
    EXPECT_EQ(pantalla->indicePosicionAcordeSeleccionadoEnGrid(), 1);
    EXPECT_FALSE(aviso->isVisibleTo(pantalla.get())) << "said again on a voicing's tap";
    QTest::mouseClick(mastil, Qt::LeftButton, {}, mastil->rect().center());
    EXPECT_FALSE(aviso->isVisibleTo(pantalla.get())) << "said again on the neck's tap";

    pantalla->viewWillDisappear(false);
    pantalla->hide();
    pantalla->viewDidDisappear(false);
    pantalla->show();
    pantalla->viewWillAppear(false);
    pantalla->viewDidAppear(false);
    EXPECT_TRUE(aviso->isVisible()) << "a new visit says it again";
}

// The notice holds its text whole on its lines in every language, on the phone's own screen and on a
// small one: no line left with a word or a sign alone ("い。" under a whole Japanese line).
TEST_F(SeccionAcordes, ElAvisoSinSalidaRepartesuTextoSinLineasSueltas) {
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    const ui::Dispositivo inicial = ui::Dispositivo::actual();
    struct AlSalir {
        ui::Dispositivo d;
        ~AlSalir() {
            idiomas::BundleLocalization::sharedInstance().setLanguage(QStringLiteral("en"));
            ui::Dispositivo::establecer(d);
        }
    } alSalir{inicial};
    salida->fijarSinSalida(true);
    cargar();
    auto* aviso = hijo<QLabel>("avisoSinSonido");
    // The widths of the lines the label shows.
    const auto lineas = [&] {
        std::vector<double> anchos;
        for (const QString& parrafo : aviso->text().split(QLatin1Char('\n'))) {
            QTextLayout t(parrafo, aviso->font());
            QTextOption o;
            o.setWrapMode(QTextOption::WordWrap);
            t.setTextOption(o);
            t.beginLayout();
            for (QTextLine l = t.createLine(); l.isValid(); l = t.createLine()) {
                l.setLineWidth(aviso->contentsRect().width());
                anchos.push_back(l.naturalTextWidth());
            }
            t.endLayout();
        }
        return anchos;
    };
    for (const QSizeF tamano : {inicial.limitesPantalla, QSizeF(320, 568), QSizeF(667, 375)})
        for (const char* idioma : {"en", "es", "fr", "de", "it", "ja", "ko", "zh-Hans", "zh-Hant"}) {
            SCOPED_TRACE(testing::Message() << idioma << " " << tamano.width() << "x" << tamano.height());
            ui::Dispositivo d = inicial;
            d.limitesPantalla = tamano;
            ui::Dispositivo::establecer(d);
            bundle.setLanguage(QString::fromLatin1(idioma));
            pantalla->resize(tamano.toSize());
            pantalla->transicionarATamano(tamano);
            pantalla->viewDidLoad();
            ASSERT_TRUE(aviso->isVisible());
            QString dicho = aviso->text();
            EXPECT_EQ(dicho.remove(QLatin1Char('\n')), bundle.texto("sin salida de sonido"));
            EXPECT_GE(aviso->height(), aviso->heightForWidth(aviso->width())) << "its last line cut";
            const std::vector<double> a = lineas();
            ASSERT_FALSE(a.empty());
            EXPECT_LE(a.size(), 2u);
            const double ancha = *std::max_element(a.begin(), a.end());
            for (double l : a)
                EXPECT_GE(l, ancha / 3)
                    << "a line of " << l << " under one of " << ancha << ": " << aviso->text().toStdString();
        }
}

TEST_F(SeccionAcordes, NotaMasBajaOMasAguda) {
    cargar();
    auto& p = *pantalla;
    auto* toggle = hijo<vistas::BotonNotasMasBajasView>("botonNotasMasBajas");
    auto* sugerencias = hijo<vistas::BotonSugerenciasView>("botonSugerencias");
    // The major triad on C has stored voicings: nothing chosen, the note buttons dimmed.
    ASSERT_TRUE(p.motor().posicionesRecomendadasEncontradas);
    EXPECT_FALSE(toggle->estado());
    EXPECT_TRUE(sugerencias->estado());
    for (int k = 0; k < 3; ++k) {
        auto* b = hijo(qPrintable(QStringLiteral("botonNotaMasBajaOAguda%1").arg(k)));
        EXPECT_TRUE(b->isVisibleTo(pantalla.get()));
        EXPECT_DOUBLE_EQ(b->property("opacidad").toDouble(), 0.6);
        EXPECT_FALSE(b->property("seleccionado").toBool());
    }
    EXPECT_FALSE(hijo("botonNotaMasBajaOAguda3")->isVisibleTo(pantalla.get()));

    // E (the third) as the lowest note: every voicing has it at the bottom.
    QTest::mouseClick(hijo("botonNotaMasBajaOAguda1"), Qt::LeftButton);
    ASSERT_GT(p.motor().contadorPosicionesAcordes, 0);
    for (int i = 0; i < p.motor().contadorPosicionesAcordes; ++i)
        EXPECT_EQ(extremo(p.motor().arrayPosicionesAcordes[i], true), 4);
    EXPECT_TRUE(toggle->estado());
    EXPECT_FALSE(sugerencias->estado());
    EXPECT_TRUE(hijo("botonNotaMasBajaOAguda1")->property("seleccionado").toBool());

    // The toggle keeps E and asks for it on top.
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(p.motor().modoAcordesSeleccionPorNotaMasBaja);
    EXPECT_EQ(p.motor().notaBajoOAgudaSeleccionada, 4);
    ASSERT_GT(p.motor().contadorPosicionesAcordes, 0);
    for (int i = 0; i < p.motor().contadorPosicionesAcordes; ++i)
        EXPECT_EQ(extremo(p.motor().arrayPosicionesAcordes[i], false), 4);
    EXPECT_EQ(toggle->texto(), idiomas::BundleLocalization::sharedInstance().texto("NotaMasAguda"));

    // Suggestions bring the stored voicings back, with no note chosen.
    QTest::mouseClick(sugerencias, Qt::LeftButton);
    EXPECT_EQ(p.motor().intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas, -1);
    EXPECT_TRUE(p.motor().posicionesRecomendadasEncontradas);
}

// A result names its notes as the screen names them once it is taken over: one chord never reads
// two ways. The slash bass is spelled by its interval from the root.
TEST_F(SeccionAcordes, UnResultadoSeDeletreaIgualAntesYDespuesDeTomarlo) {
    cargar();
    auto& p = *pantalla;
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    const std::string bemol = "\u266D", sostenido = "\u266F";
    struct Caso {
        const char* que;
        std::array<int, 7> trastes;  // string 0 the highest
        int tonica;
        std::vector<std::pair<int, std::string>> nombres;  // pitch class, name
        const char* enLaFila;
    };
    const Caso casos[] = {
        {"G major seventh over F♯",
         {-1, -1, 4, 5, 5, 2, -1},
         7,
         {{6, "F" + sostenido}, {11, "B"}},
         "/ F\u266F"},
        {"F with its fourth", {-1, -1, 5, 3, 1, 1, -1}, 5, {{10, "B" + bemol}, {0, "C"}}, nullptr},
    };
    for (const Caso& c : casos) {
        if (!p.estadoConmutadorModoBusqueda())
            QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
        p.buscarTiposDeAcordeParaPosibles(&c.trastes);
        const auto& lista = p.busqueda().arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
        int fila = -1;
        for (int i = 0; i < static_cast<int>(lista.size()) && fila < 0; ++i)
            if (lista[static_cast<std::size_t>(i)]->tonica() == c.tonica)
                fila = i;
        ASSERT_GE(fila, 0) << c.que;
        const auto lectura = lista[static_cast<std::size_t>(fila)];
        auto nombre = [&](int n) {
            return lectura->arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[static_cast<std::size_t>(n)] +
                   lectura->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[static_cast<std::size_t>(n)];
        };
        const auto antes = p.textosFilaBusqueda(fila);
        if (c.enLaFila) {
            EXPECT_TRUE(antes[0].contains(QString::fromUtf8(c.enLaFila)))
                << c.que << ": " << antes[0].toStdString();
        }
        for (const auto& [n, esperado] : c.nombres)
            EXPECT_EQ(nombre(n), esperado) << c.que << ", in the results";
        p.seleccionarTipoAcordeDesdeBusqueda(fila);
        // The screen holds its own copy of the reading, spelled alike.
        const auto& tomado = *p.tipoAcordeSeleccionado();
        ASSERT_NE(&tomado, lectura.get()) << c.que;
        for (const auto& [n, esperado] : c.nombres)
            EXPECT_EQ(
                tomado.arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[static_cast<std::size_t>(n)] +
                    tomado.arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[static_cast<std::size_t>(n)],
                esperado)
                << c.que << ", taken over";
        EXPECT_EQ(p.textosFilaBusqueda(fila)[0].toStdString(), antes[0].toStdString()) << c.que;
    }
}

TEST_F(SeccionAcordes, BusquedaDesdeElDiapasonYTomaDelResultado) {
    cargar();
    auto& p = *pantalla;
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    ASSERT_TRUE(p.estadoConmutadorModoBusqueda());
    auto* tabla = hijo<ui::TablaView>("tiposAcordeBusquedaTableView");
    auto flecha0 = [&]() -> QAbstractButton* {
        auto* celda = tabla->celdaEnRuta({0, 0});
        auto* f = celda ? celda->findChild<QAbstractButton*>("flecha") : nullptr;
        return f && f->isVisibleTo(celda) ? f : nullptr;
    };
    auto* limpiar = hijo<QAbstractButton>("botonLimpiarDiapason");
    EXPECT_TRUE(tabla->isVisibleTo(&p));
    EXPECT_TRUE(hijo<QLabel>("labelSeleccionaNotasEnDiapason")->isVisibleTo(&p));

    // Frets per string, string 0 the highest.
    struct Caso {
        std::array<int, 7> trastes;
        QString inicio;  // first row
        bool conBajo;
        bool flecha;
    };
    const auto& b = idiomas::BundleLocalization::sharedInstance();
    const Caso casos[] = {
        {{0, -1, -1, -1, -1, -1, -1}, b.texto("Nota") + " E", false, false},  // one open string
        {{0, 1, 0, 2, 3, -1, -1}, "C", false, true},                          // C major, root in the bass
        {{0, 1, 0, 2, 3, 0, -1}, "C", true, true},                            // C/E
    };
    for (const auto& c : casos) {
        p.buscarTiposDeAcordeParaPosibles(&c.trastes);
        ASSERT_GT(tabla->numeroFilas(0), 0);
        const QString l1 = p.textosFilaBusqueda(0)[0];
        const QString l3 = p.textosFilaBusqueda(0)[2];
        EXPECT_TRUE(l1.startsWith(c.inicio)) << l1.toStdString();
        EXPECT_EQ(l1.contains("/ E"), c.conBajo) << l1.toStdString();
        EXPECT_EQ(l3.contains(b.texto("con bajo en")), c.conBajo) << l3.toStdString();
        EXPECT_EQ(flecha0() != nullptr, c.flecha);
        EXPECT_TRUE(limpiar->isVisibleTo(&p));
    }

    // Results survive leaving and coming back.
    QTest::mouseClick(hijo<QAbstractButton>("botonCerrarBusquedaTiposAcorde"), Qt::LeftButton);
    EXPECT_FALSE(tabla->isVisibleTo(&p));
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    const int filas = tabla->numeroFilas(0);
    EXPECT_GT(filas, 0);

    // The arrow takes C/E over: search closes, the tonic is its root, the banner says where it came from.
    auto* flecha = flecha0();
    ASSERT_TRUE(flecha);
    QTest::mouseClick(flecha, Qt::LeftButton);
    EXPECT_FALSE(p.estadoConmutadorModoBusqueda());
    EXPECT_TRUE(p.modoFiltroBusqueda());
    EXPECT_TRUE(hijo<QAbstractButton>("panelFiltroBusqueda")->isVisibleTo(&p));
    EXPECT_EQ(p.tonicaSeleccionadaInt(), 0);
    EXPECT_EQ(p.tipoAcordeSeleccionado()->simbolo_largo_principal(),
              p.busqueda().arrayTiposAcordeParaPosicionAcordeEnModoBusqueda[0]->simbolo_largo_principal());
    EXPECT_FALSE(p.tipoAcordeSeleccionado()->id_acorde().empty());  // matched a stored type
    EXPECT_GT(p.motor().contadorPosicionesAcordes, 0);

    // Tapping the banner goes back to C and the first type.
    QTest::mouseClick(hijo<QAbstractButton>("panelFiltroBusqueda"), Qt::LeftButton);
    EXPECT_FALSE(p.modoFiltroBusqueda());
    EXPECT_EQ(p.tipoAcordeSeleccionado()->identificador(), p.idsTiposListados().front());

    // Clearing in search mode empties the table and brings the hint back.
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    QTest::mouseClick(limpiar, Qt::LeftButton);
    EXPECT_EQ(tabla->numeroFilas(0), 0);
    EXPECT_FALSE(limpiar->isVisibleTo(&p));
    EXPECT_EQ(hijo<QLabel>("labelBusqueda")->text(), b.texto("Busqueda de Acordes"));
}

TEST_F(SeccionAcordes, FiltroDeAcordesCompatibles) {
    auto mayor = escala("Major");
    ASSERT_TRUE(mayor);
    cargar();
    auto& p = *pantalla;
    mayor->obtenerNotasEscala(0, modelo::NotaNatural::listaDeNotas(p.arrayNotas()), 1);
    // Search on: the filter closes it.
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    p.mostrarAcordesCompatiblesConEscala(mayor, 0, true);
    EXPECT_TRUE(p.modoFiltroCompatibles());
    EXPECT_FALSE(p.estadoConmutadorModoBusqueda());
    EXPECT_TRUE(hijo<QAbstractButton>("panelFiltro")->isVisibleTo(&p));
    const std::set<int> fuera{1, 3, 6, 8, 10};
    for (int n = 0; n < 12; ++n) {
        auto* b = hijo<QAbstractButton>(qPrintable(QStringLiteral("botonNota%1").arg(n)));
        EXPECT_EQ(b->isEnabled(), !fuera.count(n)) << n;
        EXPECT_DOUBLE_EQ(b->property("opacidad").toDouble(), fuera.count(n) ? 0.2 : 1.0);
    }
    // Every listed type stays inside the scale on C.
    const auto ids = p.idsTiposListados();
    ASSERT_FALSE(ids.empty());
    for (const auto& o : prueba::BaseAcordes::instancia().contexto()->objetosEntidad("Acordes")) {
        auto a = std::dynamic_pointer_cast<modelo::Acordes>(o);
        if (!a || std::find(ids.begin(), ids.end(), a->identificador()) == ids.end())
            continue;
        for (int i = 0; i < 12; ++i)
            EXPECT_TRUE(a->intervalo(i) == 0 || !fuera.count(i)) << a->id_acorde();
    }
    EXPECT_EQ(p.tipoAcordeSeleccionado()->identificador(), ids.front());
    // A disabled tonic does nothing.
    QTest::mouseClick(hijo("botonNota1"), Qt::LeftButton);
    EXPECT_EQ(p.tonicaSeleccionadaInt(), 0);
    // Another root filters again: on G the list changes (a seventh with the minor seventh fits G).
    p.seleccionarFundamental(7);
    EXPECT_EQ(p.tonicaSeleccionadaInt(), 7);
    EXPECT_NE(p.idsTiposListados(), ids);

    // Leaving goes back to C and the whole list.
    QTest::mouseClick(hijo<QAbstractButton>("panelFiltro"), Qt::LeftButton);
    EXPECT_FALSE(p.modoFiltroCompatibles());
    EXPECT_EQ(p.tonicaSeleccionadaInt(), 0);
    for (int n = 0; n < 12; ++n)
        EXPECT_TRUE(hijo<QAbstractButton>(qPrintable(QStringLiteral("botonNota%1").arg(n)))->isEnabled());
}

TEST_F(SeccionAcordes, PresetCompatibleAntesDeCargar) {
    auto mayor = escala("Major");
    ASSERT_TRUE(mayor);
    auto& p = *pantalla;
    auto sol = prueba::BaseAcordes::instancia().buscar<modelo::Notas>("Notas", "nombre", "Sol");
    ASSERT_TRUE(sol);
    p.setModoFiltroCompatibles(true);
    p.setTipoEscalaCompatibleSeleccionada(mayor);
    p.setTonicaSeleccionada(sol);
    cargar();
    EXPECT_TRUE(p.modoFiltroCompatibles());
    EXPECT_EQ(p.tonicaSeleccionadaInt(), 7);
    EXPECT_EQ(p.motor().tonicaSeleccionadaInt, 7);
}

TEST_F(SeccionAcordes, NadaAntesDeCargarNiFueraDeRango) {
    auto& p = *pantalla;
    p.seleccionarNota(3);
    p.celdaDeGridPulsadaEnIndice(0);
    p.seleccionarNotaMasBajaOAguda(0);
    p.conmutadorModoBusquedaAcordes();
    p.rotacionDesdeOtroControladorDelTabController();
    std::array<int, 7> t{0, 1, 0, 2, 3, -1, -1};
    p.buscarTiposDeAcordeParaPosibles(&t);
    secciones::DiccionarioConfiguracion d;
    d.trasteCapo = 3;
    p.ActualizarConfiguracionDesdeOtroControlador(d);
    EXPECT_EQ(p.tonicaSeleccionadaInt(), 0);
    EXPECT_FALSE(p.estadoConmutadorModoBusqueda());
    EXPECT_EQ(p.motor().contadorPosicionesAcordes, 0);
    EXPECT_EQ(p.capoEnTraste(), 3);  // the copy is kept for the load
    EXPECT_EQ(guitarra->capoEnTraste(), 0);
    EXPECT_TRUE(salida->salida().empty());

    cargar();
    const int indice = p.indicePosicionAcordeSeleccionadoEnGrid();
    for (int malo : {-1, 12, 99})
        p.seleccionarNota(malo);
    p.seleccionarTipoAcorde(-1);
    p.seleccionarTipoAcorde(100000);
    p.seleccionarCategoriaAcorde(100000);
    p.seleccionarNotaMasBajaOAguda(11);  // a triad has three notes
    p.seleccionarTipoAcordeDesdeBusqueda(5);
    p.celdaDeGridPulsadaEnIndice(-3);
    EXPECT_EQ(p.tonicaSeleccionadaInt(), 0);
    EXPECT_EQ(p.indicePosicionAcordeSeleccionadoEnGrid(), indice);
}

TEST_F(SeccionAcordes, CargaRepetidaDejaUnJuegoDeWidgetsYVuelveADo) {
    cargar();
    elegir(4, 1, 0);
    const int hijos = hijosWidget();
    const int diagramas =
        static_cast<int>(pantalla->findChildren<vistas::DiagramaPosicionAcordeView*>().size());
    pantalla->viewDidLoad();
    EXPECT_EQ(hijosWidget(), hijos);
    EXPECT_EQ(static_cast<int>(pantalla->findChildren<vistas::DiagramaPosicionAcordeView*>().size()),
              diagramas);
    EXPECT_EQ(pantalla->tonicaSeleccionadaInt(), 0);
    EXPECT_EQ(pantalla->tipoAcordeSeleccionado()->identificador(), pantalla->idsTiposListados().front());
    // One connection per button: a click runs one request. (The scroller's move back to C is still
    // easing; a press would only stop it.)
    hijo<ui::ScrollView>("selectorNotasScroll")->detenerDesplazamiento();
    QTest::mouseClick(hijo("botonNota2"), Qt::LeftButton);
    EXPECT_EQ(pantalla->tonicaSeleccionadaInt(), 2);
}

TEST_F(SeccionAcordes, CambioDeIdiomaCambiaLosTextos) {
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    const QString previo = bundle.language();
    bundle.setLanguage("en");
    cargar();
    const char* etiquetas[] = {"labelSinResultados", "labelSeleccionaNotasEnDiapason", "labelBusqueda"};
    const char* botones[] = {
        "botonCerrarBusquedaTiposAcorde", "botonLimpiarDiapason", "botonSeccionAcordes",
        "botonSeccionArpegios",           "botonSeccionEscalas",  "botonSeccionEscalasCompatibles"};
    QStringList antes;
    for (auto* e : etiquetas)
        antes << hijo<QLabel>(e)->text();
    for (auto* b : botones)
        antes << hijo<QAbstractButton>(b)->text();
    bundle.setLanguage("es");
    pantalla->viewDidLoad();
    QStringList despues;
    for (auto* e : etiquetas)
        despues << hijo<QLabel>(e)->text();
    for (auto* b : botones)
        despues << hijo<QAbstractButton>(b)->text();
    for (int i = 0; i < antes.size(); ++i)
        EXPECT_NE(antes[i], despues[i]) << antes[i].toStdString();
    EXPECT_EQ(despues[0], "No se encontraron posiciones de acorde");
    EXPECT_EQ(hijo<vistas::BotonSugerenciasView>("botonSugerencias")->texto(), "Sugerencias");
    EXPECT_EQ(hijo<vistas::BotonNotasMasBajasView>("botonNotasMasBajas")->texto(), "Nota más baja");
    bundle.setLanguage(previo.isEmpty() ? QStringLiteral("en") : previo);
}

}  // namespace
