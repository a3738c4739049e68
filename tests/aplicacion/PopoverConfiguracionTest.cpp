#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>
#include <QWindow>

#include "AppEnPantalla.h"
#include "aplicacion/ControlSegmentado.h"
#include "comun/DispositivoOrientado.h"
#include "modelo/Afinaciones.h"
#include "plataforma/ui/TablaView.h"

namespace {

// The settings a section's gear presents, opened as a finger would; null (and a failure) when the
// gear presents nothing.
ui::ViewController* abrirAjustesDeSeccion(
    prueba::AppEnPantalla& a, secciones::IndiceSeccion seccion = secciones::IndiceSeccion::Acordes) {
    a.tabs->setSelectedIndex(static_cast<int>(seccion));
    QApplication::processEvents();
    auto* pantalla = qobject_cast<ui::ViewController*>(a.tabs->selectedViewController());
    EXPECT_EQ(prueba::AppEnPantalla::pulsar(pantalla, "botonConfiguracion"), "botonConfiguracion");
    return pantalla ? pantalla->presentado() : nullptr;
}

}  // namespace

// The settings in the popover of a section's gear, opened in basic mode: once "Advanced" is chosen
// inside it, scrolling to the end brings the last switch of the advanced panel (the last option's on
// a phone; on a tablet, whose options sheet holds the options, the advanced list's), "Rate us" and
// "Feedback" where a finger reaches them.
TEST(PopoverConfiguracion, TrasElegirAvanzadoSeLlegaAlFinal) {
    for (bool tableta : {false, true}) {
        SCOPED_TRACE(tableta ? "tablet" : "phone");
        prueba::AppEnPantalla a(comun::dispositivoOrientado(tableta, false), true);
        ASSERT_TRUE(a.resultado);
        ui::ViewController* config = abrirAjustesDeSeccion(a);
        ASSERT_NE(config, nullptr);
        auto* modo = config->findChild<aplicacion::ControlSegmentado*>("controlSegmentadoModo");
        ASSERT_EQ(modo->selectedSegmentIndex(), 0);
        auto* scroll = config->findChild<QScrollArea*>("scrollContenedor");
        scroll->ensureWidgetVisible(modo);
        QApplication::processEvents();
        ASSERT_EQ(prueba::AppEnPantalla::pulsar(modo, "controlSegmentadoModo_1"), "controlSegmentadoModo_1");
        QApplication::processEvents();

        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QApplication::processEvents();
        for (const char* nombre :
             {tableta ? "SwitchModoAvanzado" : "SwitchUsoPulgar", "rateUsBoton", "feedbackBoton"}) {
            SCOPED_TRACE(nombre);
            auto* w = config->findChild<QWidget*>(QString::fromLatin1(nombre));
            ASSERT_NE(w, nullptr);
            // On view inside the popover, and the click there is its own.
            const QRect enPopover(w->mapTo(config, QPoint(0, 0)), w->size());
            EXPECT_TRUE(config->rect().contains(enPopover)) << enPopover.y() << " " << config->height();
            EXPECT_TRUE(comun::alcanzable(w));
        }
        config->cerrarPresentado(false);
    }
}

// Every row's label shows its whole text in its frame, in a readable size, in languages whose labels
// run long (Spanish) or break anywhere (Japanese): on one line when it fits, else wrapped at its words
// with no word cut. The capo slider keeps room for its twelve frets. On the phone's narrow popover,
// the phone's wider one on its side and the tablet's, upright and on its side.
TEST(PopoverConfiguracion, LasEtiquetasSeLeenEnterasYElCapoTieneSitio) {
    const char* etiquetas[] = {"capoEnTrasteLabel",
                               "modoZurdoLabel",
                               "mostrarSimbolosDoblesLabel",
                               "modoLabel",
                               "nombreNotasLabel",
                               "idiomaLabel",
                               "idiomaAcordesEscalasLabel",
                               "modoAvanzadoAcordesLabel",
                               "mostrarPosicionesAcordeQueLabel",
                               "aperturaManoExtendidaLabel",
                               "sonoridadConNotasOmitidasORepetidasLabel",
                               "usoPulgarLabel"};
    // The popovers of the chords gear, and the whole screen from home on a small phone.
    struct Caso {
        bool tableta, horizontal, pequeno;
    };
    for (const Caso c : {Caso{false, false, false}, Caso{false, true, false}, Caso{true, false, false},
                         Caso{true, true, false}, Caso{false, false, true}}) {
        for (const char* idioma : {"en", "es", "ja"}) {
            SCOPED_TRACE(testing::Message()
                         << idioma << (c.tableta ? " tablet" : " phone") << (c.horizontal ? " sideways" : "")
                         << (c.pequeno ? " small" : ""));
            ui::Dispositivo d = comun::dispositivoOrientado(c.tableta, c.horizontal);
            if (c.pequeno)
                d.limitesPantalla = {320, 568};
            prueba::AppEnPantalla a(d, false, QString::fromLatin1(idioma));
            ASSERT_TRUE(a.resultado);
            ui::ViewController* config = nullptr;
            if (c.pequeno) {
                a.home->irASeccionConfiguracion();
                config = a.home->presentado();
            } else {
                config = abrirAjustesDeSeccion(a);
            }
            ASSERT_NE(config, nullptr);
            QApplication::processEvents();
            for (const char* nombre : etiquetas) {
                SCOPED_TRACE(nombre);
                auto* l = config->findChild<QLabel*>(QString::fromLatin1(nombre));
                ASSERT_NE(l, nullptr);
                if (l->isHidden())
                    continue;
                const QFontMetricsF m(l->font());
                const QString t = l->text();
                EXPECT_GE(l->font().pixelSize(), 10) << t.toStdString();
                if (!l->wordWrap()) {
                    EXPECT_LE(m.horizontalAdvance(t), l->width() + 0.5) << t.toStdString();
                    continue;
                }
                for (const QString& palabra : t.split(u' ', Qt::SkipEmptyParts))
                    EXPECT_LE(m.horizontalAdvance(palabra), l->width() + 0.5) << palabra.toStdString();
                const QRectF ocupa = m.boundingRect(QRectF(0, 0, l->width(), 1e4), Qt::TextWordWrap, t);
                EXPECT_LE(ocupa.height(), l->height() + 0.5) << t.toStdString();
            }
            EXPECT_GE(config->findChild<QSlider*>("capoEnTrasteSlider")->width(), 150);
            config->cerrarPresentado(false);
        }
    }
}

// Wheel steps over the popover's list scroll what is drawn on screen as a fresh drawing would show
// it: the rounded corners the bubble clips its content to are never copied up into the content (a
// dark notch at both edges for every step), on a phone and on a tablet.
TEST(PopoverConfiguracion, LaRuedaNoDejaMuescasEnLosBordes) {
    for (bool tableta : {false, true}) {
        SCOPED_TRACE(tableta ? "tablet" : "phone");
        prueba::AppEnPantalla a(comun::dispositivoOrientado(tableta, false), false);
        ASSERT_TRUE(a.resultado);
        ui::ViewController* config = abrirAjustesDeSeccion(a);
        ASSERT_NE(config, nullptr);
        auto* scroll = config->findChild<QScrollArea*>("scrollContenedor");
        QApplication::processEvents();
        QWidget* ventana = a.e.delegado->window();
        for (int paso = 0; paso < 3; ++paso) {
            const QPoint p = scroll->viewport()->rect().center();
            QWheelEvent rueda(p, scroll->viewport()->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(scroll->viewport(), &rueda);
            QApplication::processEvents();
            ASSERT_GT(scroll->verticalScrollBar()->value(), 0);
            // What the window shows against the same window drawn afresh, inside the bubble's body.
            const QImage visto = ventana->windowHandle()
                                     ->screen()
                                     ->grabWindow(ventana->winId())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            const QImage fresco = ventana->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect cuerpo(config->mapTo(ventana, QPoint(0, 0)), config->size());
            int distintos = 0;
            QPoint primero;
            for (int y = cuerpo.top(); y <= cuerpo.bottom(); ++y)
                for (int x = cuerpo.left(); x <= cuerpo.right(); ++x)
                    if (visto.pixel(x, y) != fresco.pixel(x, y) && distintos++ == 0)
                        primero = QPoint(x, y);
            EXPECT_EQ(distintos, 0) << "step " << paso << ", first at " << primero.x() << "," << primero.y();
        }
        config->cerrarPresentado(false);
    }
}

// The tablet's popover from a section's gear, in advanced mode: every tuning row on view carries its
// star inside the list, and a tuning of the user's its pencil, from the first display on (the rows
// are made for the list's width as laid out, not for the width it had before).
TEST(PopoverConfiguracion, LasFilasALaVistaTienenSuEstrellaYSuLapiz) {
    for (auto seccion : {secciones::IndiceSeccion::Acordes, secciones::IndiceSeccion::Escalas}) {
        SCOPED_TRACE(static_cast<int>(seccion));
        prueba::AppEnPantalla a(comun::dispositivoOrientado(true, false), false);
        ASSERT_TRUE(a.resultado);
        auto& ctx = a.e.delegado->managedObjectContext();
        auto mia = ctx.insertar<modelo::Afinaciones>("AfinacionesUsuario");
        mia->definirIdAfinacion("popover-mia");
        mia->definirNombreUsuario("Open D mine");
        mia->definirCategoria(1);
        mia->definirNumeroCuerdas(6);
        for (int c = 0; c < 6; ++c)
            mia->definirNota(2, 2 + c / 2, "", c);
        ASSERT_TRUE(a.e.delegado->guardarContexto());
        ui::ViewController* config = abrirAjustesDeSeccion(a, seccion);
        ASSERT_NE(config, nullptr);
        QApplication::processEvents();
        auto* tabla = config->findChild<ui::TablaView*>("afinacionesTableView");
        ASSERT_NE(tabla, nullptr);
        int filas = 0, lapices = 0;
        for (const ui::RutaIndice ruta : tabla->rutasVisibles()) {
            ui::CeldaTabla* celda = tabla->celdaEnRuta(ruta);
            ASSERT_NE(celda, nullptr);
            ++filas;
            SCOPED_TRACE(celda->objectName().toStdString());
            auto* estrella = celda->findChild<QWidget*>("botonFavorito");
            ASSERT_NE(estrella, nullptr);
            EXPECT_LE(estrella->mapTo(tabla, QPoint(estrella->width(), 0)).x(), tabla->width());
            if (auto* lapiz = celda->findChild<QWidget*>("botonEditar")) {
                ++lapices;
                EXPECT_LT(lapiz->mapTo(tabla, QPoint(lapiz->width(), 0)).x(),
                          estrella->mapTo(tabla, QPoint()).x());
            }
        }
        EXPECT_GT(filas, 2);
        EXPECT_EQ(lapices, 1);
        config->cerrarPresentado(false);
    }
}

// The column of controls and the title sit in the middle of the popover of the chords gear, the
// column with the same margin on either side, wherever the popover is narrower or wider than the content the
// screen lays out: upright and sideways, on a phone and on a tablet.
TEST(PopoverConfiguracion, LaColumnaVaEnMedioDelPopover) {
    for (bool tableta : {false, true}) {
        for (bool horizontal : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (tableta ? "tablet" : "phone") << (horizontal ? " sideways" : ""));
            prueba::AppEnPantalla a(comun::dispositivoOrientado(tableta, horizontal), false);
            ASSERT_TRUE(a.resultado);
            ui::ViewController* config = abrirAjustesDeSeccion(a);
            ASSERT_NE(config, nullptr);
            QApplication::processEvents();
            for (const char* nombre :
                 {"afinacionesTableView", "fondoOpcionesAcorde", "dudavuQuillfretBoton"}) {
                SCOPED_TRACE(nombre);
                auto* w = config->findChild<QWidget*>(QString::fromLatin1(nombre));
                ASSERT_NE(w, nullptr);
                const int izquierda = w->mapTo(config, QPoint(0, 0)).x();
                const int derecha = config->width() - (izquierda + w->width());
                EXPECT_GE(izquierda, 10);
                EXPECT_NEAR(izquierda, derecha, 1)
                    << "popover " << config->width() << ", column " << w->width();
            }
            // The title is whole inside the popover, over the column's middle.
            auto* titulo = config->findChild<QLabel*>("configuracionLabel");
            ASSERT_NE(titulo, nullptr);
            const QRect enPopover(titulo->mapTo(config, QPoint(0, 0)), titulo->size());
            EXPECT_TRUE(config->rect().contains(enPopover)) << enPopover.x() << " " << enPopover.width();
            EXPECT_NEAR(enPopover.center().x(), config->width() / 2.0, 1);
            config->cerrarPresentado(false);
        }
    }
}

// On a tablet the chord-position options belong to the options sheet: a section gear's settings
// offer no switch for them (one would show them off whatever is set and drop what is turned there),
// and closing those settings leaves the stored options as they were. From home the same settings
// show each switch as stored and keep what is turned there.
TEST(PopoverConfiguracion, EnLaTabletaLasOpcionesDePosicionNoMienten) {
    namespace pc = preferencias::claves;
    const char* interruptores[] = {"SwitchAperturaManoExtendida",
                                   "SwitchCuerdasEnMedioSinUsar",
                                   "SwitchSonoridadConNotasOmitidasORepetidas",
                                   "SwitchNumeroTrastesExtendido",
                                   "SwitchSonoridadDisonante",
                                   "SwitchUsoPulgar"};
    prueba::AppEnPantalla a(comun::dispositivoOrientado(true, false), false);
    ASSERT_TRUE(a.resultado);
    a.e.preferencias.escribirBool(pc::configPosicionUsoPulgar, true);
    a.e.preferencias.escribirBool(pc::configPosicionSonoridadDisonante, true);
    for (auto seccion : {secciones::IndiceSeccion::Acordes, secciones::IndiceSeccion::Escalas}) {
        SCOPED_TRACE(static_cast<int>(seccion));
        ui::ViewController* config = abrirAjustesDeSeccion(a, seccion);
        ASSERT_NE(config, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(config->findChild<QWidget*>("SwitchModoAvanzado")->isVisibleTo(config));
        for (const char* nombre :
             {"mostrarPosicionesAcordeQueLabel", "opcionesAdicionalesAcordesLabel", "usoPulgarLabel"})
            EXPECT_FALSE(config->findChild<QWidget*>(nombre)->isVisibleTo(config)) << nombre;
        for (const char* nombre : interruptores)
            EXPECT_FALSE(config->findChild<QWidget*>(nombre)->isVisibleTo(config)) << nombre;
        // The panel ends under the advanced list's switch, with no room left for hidden rows.
        auto* panel = config->findChild<QWidget*>("fondoOpcionesAcorde");
        auto* avanzado = config->findChild<QWidget*>("SwitchModoAvanzado");
        EXPECT_LE(panel->geometry().bottom() - avanzado->geometry().bottom(), 12);
        config->cerrarPresentado(false);
        QApplication::processEvents();
        EXPECT_TRUE(a.e.preferencias.boolParaClave(pc::configPosicionUsoPulgar));
        EXPECT_TRUE(a.e.preferencias.boolParaClave(pc::configPosicionSonoridadDisonante));
    }

    a.tabs->setSelectedIndex(0);
    QApplication::processEvents();
    ASSERT_EQ(prueba::AppEnPantalla::pulsar(a.home, "botonSeccionConfiguracion"),
              "botonSeccionConfiguracion");
    ui::ViewController* config = a.home->presentado();
    ASSERT_NE(config, nullptr);
    QApplication::processEvents();
    auto* scroll = config->findChild<QScrollArea*>("scrollContenedor");
    for (const char* nombre : interruptores) {
        auto* s = config->findChild<QAbstractButton*>(nombre);
        ASSERT_TRUE(s->isVisibleTo(config)) << nombre;
        EXPECT_EQ(s->isChecked(), std::string(nombre) == "SwitchUsoPulgar" ||
                                      std::string(nombre) == "SwitchSonoridadDisonante")
            << nombre;
    }
    auto* pulgar = config->findChild<QWidget*>("SwitchUsoPulgar");
    scroll->ensureWidgetVisible(pulgar);
    QApplication::processEvents();
    ASSERT_EQ(prueba::AppEnPantalla::pulsar(scroll, "SwitchUsoPulgar"), "SwitchUsoPulgar");
    config->cerrarPresentado(false);
    QApplication::processEvents();
    EXPECT_FALSE(a.e.preferencias.boolParaClave(pc::configPosicionUsoPulgar));
}

// Outside English the underlined "more chord options" line is hidden, and the rows under it take its
// place: the panel's title follows the advanced list's switch as closely in Japanese as in English.
TEST(PopoverConfiguracion, SinLaLineaDeMasOpcionesNoQuedaHueco) {
    auto hueco = [](const char* idioma) {
        prueba::AppEnPantalla a(comun::dispositivoOrientado(false, false), false,
                                QString::fromLatin1(idioma));
        EXPECT_TRUE(a.resultado);
        a.home->irASeccionConfiguracion();
        ui::ViewController* config = a.home->presentado();
        EXPECT_NE(config, nullptr);
        if (!config)
            return -1;
        QApplication::processEvents();
        auto* avanzado = config->findChild<QWidget*>("SwitchModoAvanzado");
        auto* titulo = config->findChild<QWidget*>("mostrarPosicionesAcordeQueLabel");
        auto* mas = config->findChild<QWidget*>("opcionesAdicionalesAcordesLabel");
        EXPECT_EQ(mas->isVisibleTo(config), std::string(idioma) == "en");
        // What lies between the switch and the title, less the line that shows there.
        int entre = titulo->geometry().top() - avanzado->geometry().bottom();
        if (mas->isVisibleTo(config))
            entre -= mas->height() + 4;
        config->cerrarPresentado(false);
        return entre;
    };
    const int ingles = hueco("en");
    EXPECT_GT(ingles, 0);
    EXPECT_EQ(hueco("ja"), ingles);
    EXPECT_EQ(hueco("es"), ingles);
}

// The whole-screen settings from home show no desktop scroll bar: where every row fits (a tablet
// upright, basic mode on a phone) nothing scrolls and the version shows at the foot; where they do not
// (the advanced rows on a phone), the wheel still takes the list to its end.
TEST(PopoverConfiguracion, ACompletaPantallaSinBarraNativa) {
    struct Caso {
        bool tableta, basico, desplaza;
    };
    for (const Caso c : {Caso{true, false, false}, Caso{false, true, false}, Caso{false, false, true}}) {
        SCOPED_TRACE(testing::Message() << (c.tableta ? "tablet" : "phone") << (c.basico ? " basic" : ""));
        prueba::AppEnPantalla a(comun::dispositivoOrientado(c.tableta, false), c.basico);
        ASSERT_TRUE(a.resultado);
        ASSERT_EQ(prueba::AppEnPantalla::pulsar(a.home, "botonSeccionConfiguracion"),
                  "botonSeccionConfiguracion");
        ui::ViewController* config = a.home->presentado();
        ASSERT_NE(config, nullptr);
        QApplication::processEvents();
        auto* scroll = config->findChild<QScrollArea*>("scrollContenedor");
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        EXPECT_EQ(scroll->verticalScrollBar()->maximum() > 0, c.desplaza);
        const QPoint p = scroll->viewport()->rect().center();
        for (int paso = 0; paso < 12; ++paso) {
            QWheelEvent rueda(p, scroll->viewport()->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(scroll->viewport(), &rueda);
        }
        QApplication::processEvents();
        auto* version = config->findChild<QWidget*>("versionLabel");
        const QRect enPantalla(version->mapTo(config, QPoint(0, 0)), version->size());
        EXPECT_TRUE(config->rect().contains(enPantalla)) << enPantalla.y() << " " << config->height();
        EXPECT_TRUE(comun::alcanzable(config->findChild<QWidget*>("feedbackBoton")));
        config->cerrarPresentado(false);
    }
}

// With no scroll bar, a drag on the settings' ground (a row's label) scrolls them, as a finger or a
// mouse without a wheel would, and leaves every control as it was; a control under the press still
// takes its own tap.
TEST(PopoverConfiguracion, ArrastrarElFondoDesplazaLosAjustes) {
    prueba::AppEnPantalla a(comun::dispositivoOrientado(false, false), false);
    ASSERT_TRUE(a.resultado);
    a.home->irASeccionConfiguracion();
    ui::ViewController* config = a.home->presentado();
    ASSERT_NE(config, nullptr);
    QApplication::processEvents();
    auto* scroll = config->findChild<QScrollArea*>("scrollContenedor");
    auto* etiqueta = config->findChild<QWidget*>("modoZurdoLabel");
    auto* zurdo = config->findChild<QAbstractButton*>("modoZurdoSwitch");
    ASSERT_EQ(scroll->verticalScrollBar()->value(), 0);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0);
    // Where a finger on the label lands.
    const QPoint enVentana = etiqueta->mapTo(config->window(), etiqueta->rect().center());
    QWidget* bajo = config->window()->childAt(enVentana);
    ASSERT_TRUE(bajo == etiqueta || etiqueta->isAncestorOf(bajo)) << bajo->objectName().toStdString();
    auto raton = [&](QEvent::Type tipo, QPoint p, Qt::MouseButtons botones) {
        const QPoint local = bajo->mapFrom(config->window(), p);
        QMouseEvent e(tipo, QPointF(local), QPointF(bajo->mapToGlobal(local)), Qt::LeftButton, botones,
                      Qt::NoModifier);
        QApplication::sendEvent(bajo, &e);
    };
    raton(QEvent::MouseButtonPress, enVentana, Qt::LeftButton);
    for (int dy = 20; dy <= 200; dy += 20)
        raton(QEvent::MouseMove, enVentana - QPoint(0, dy), Qt::LeftButton);
    raton(QEvent::MouseButtonRelease, enVentana - QPoint(0, 200), Qt::NoButton);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), std::min(200, scroll->verticalScrollBar()->maximum()));
    EXPECT_FALSE(zurdo->isChecked());
    scroll->ensureWidgetVisible(zurdo);
    QApplication::processEvents();
    ASSERT_EQ(prueba::AppEnPantalla::pulsar(scroll, "modoZurdoSwitch"), "modoZurdoSwitch");
    EXPECT_TRUE(zurdo->isChecked());
    config->cerrarPresentado(false);
}
