#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "EntornoAplicacion.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/ControlSegmentado.h"
#include "aplicacion/HomeViewController.h"
#include "guitarra/Dudavura.h"
#include "metronomo/pantalla/MetronomoViewController.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/Interruptor.h"
#include "plataforma/ui/TabBarController.h"
#include "vistas/botones/BotonVolverView.h"

using aplicacion::ConfiguracionViewController;
using secciones::DiccionarioConfiguracion;
namespace pc = preferencias::claves;

namespace {

struct Receptor : secciones::ConfiguracionViewDelegate {
    std::vector<DiccionarioConfiguracion> recibidos;
    void ActualizarConfiguracion(const DiccionarioConfiguracion& d) override { recibidos.push_back(d); }
};

// The application on home, with a settings screen presented over it that reports to `receptor`.
struct Ajustes {
    explicit Ajustes(DiccionarioConfiguracion valores = inicial(), const QString& sistema = "es",
                     prueba::ExtrasEntorno extras = {})
        : e(sistema, ui::Dispositivo::telefono(), {}, std::move(extras)) {
        e.registrarPantallasReales();
        e.delegado->applicationDidFinishLaunching();
        home = static_cast<aplicacion::HomeViewController*>(
            e.delegado->tabBarController()->viewControllerAtIndex(0));
        if (valores.afinacion == nullptr && usarEstandar)
            valores.afinacion = e.delegado->guitarra()->afinacion();
        vc = new ConfiguracionViewController;
        vc->setDelegado(&receptor);
        vc->setArrayNotas(home->arrayNotas());
        vc->establecerValores(valores);
        home->presentar(vc, false);
    }
    static DiccionarioConfiguracion inicial() {
        DiccionarioConfiguracion d;
        d.trasteCapo = 2;
        d.modo = false;
        d.modoAvanzado = true;
        d.usoPulgar = true;
        return d;
    }
    template <class T>
    T* hijo(const char* nombre) const {
        return vc->findChild<T*>(QString::fromLatin1(nombre));
    }
    void tocarSegmento(const char* control, int segmento) const {
        QTest::mouseClick(hijo<aplicacion::ControlSegmentado>(control)->boton(segmento), Qt::LeftButton);
    }

    static inline bool usarEstandar = true;
    prueba::EntornoAplicacion e;
    Receptor receptor;
    aplicacion::HomeViewController* home = nullptr;
    ConfiguracionViewController* vc = nullptr;
};

}  // namespace

// The rating, feedback and web-site buttons follow the build's addresses: without one the button is
// disabled; with one that nothing on the machine opens, the user is told and may copy it.
TEST(Configuracion, LosBotonesDeDireccionesSiguenALaConstruccion) {
    {
        Ajustes a(Ajustes::inicial(), "es",
                  {.grabarAlertas = true, .direcciones = aplicacion::DireccionesAplicacion{}});
        for (const char* b : {"rateUsBoton", "feedbackBoton", "dudavuQuillfretBoton"}) {
            EXPECT_FALSE(a.hijo<QPushButton>(b)->isEnabled()) << b;
            QTest::mouseClick(a.hijo<QPushButton>(b), Qt::LeftButton);
        }
        EXPECT_TRUE(a.e.direcciones.empty());
        EXPECT_TRUE(a.e.alertas.titulos.isEmpty());
    }
    Ajustes a(Ajustes::inicial(), "es", {.grabarAlertas = true, .direcciones = {}});
    for (const char* b : {"rateUsBoton", "feedbackBoton", "dudavuQuillfretBoton"})
        EXPECT_TRUE(a.hijo<QPushButton>(b)->isEnabled()) << b;
    a.e.abreDirecciones = false;
    QTest::mouseClick(a.hijo<QPushButton>("dudavuQuillfretBoton"), Qt::LeftButton);
    EXPECT_EQ(a.e.alertas.mensajes, QStringList{"https://dudavuquillfret.example"});
    a.e.alertas.responder(0);
    EXPECT_EQ(a.e.copiados, std::vector<QString>{QStringLiteral("https://dudavuquillfret.example")});
}

TEST(Configuracion, CerrarSinTocarNadaEnviaUnaVezLoQueDioElPresentador) {
    Ajustes a;
    EXPECT_TRUE(a.receptor.recibidos.empty());
    QTest::mouseClick(a.hijo<QWidget>("botonVolver"), Qt::LeftButton);
    ASSERT_EQ(a.receptor.recibidos.size(), 1u);
    const auto& d = a.receptor.recibidos[0];
    EXPECT_EQ(d.afinacion->id_afinacion(), "standard");
    EXPECT_EQ(d.trasteCapo, 2);
    EXPECT_EQ(d.modo, false);
    EXPECT_EQ(d.modoAvanzado, true);
    EXPECT_EQ(d.usoPulgar, true);
    EXPECT_EQ(d.afinacionUsuarioSeleccionadaModificada, false);
    EXPECT_EQ(d.mostrarSimbolosDobles, false);
    // Sent as the exact key set.
    EXPECT_EQ(d.aMapa().size(), 14);
}

TEST(Configuracion, UnaFilaElegidaSeEnviaAlMomentoYOtraVezAlCerrar) {
    Ajustes a;
    auto* tabla = a.hijo<ui::TablaView>("afinacionesTableView");
    ASSERT_GT(tabla->numeroSecciones(), 1);
    // Selection follows the presenter's tuning: standard is row 0 of category 0.
    EXPECT_EQ(tabla->filaSeleccionada(), (ui::RutaIndice{0, 0}));
    const auto otra = a.vc->lista()->afinacion({2, 1});
    ASSERT_TRUE(otra);
    a.vc->tableViewDidSelectRowAtIndexPath(*tabla, {2, 1});
    ASSERT_EQ(a.receptor.recibidos.size(), 1u);
    EXPECT_EQ(a.receptor.recibidos[0].afinacion, otra);
    a.vc->cerrarPresentado(false);
    ASSERT_EQ(a.receptor.recibidos.size(), 2u);
    EXPECT_EQ(a.receptor.recibidos[1], a.receptor.recibidos[0]);
}

TEST(Configuracion, SinAfinacionDelPresentadorSeEligeLaPrimeraIncorporada) {
    Ajustes::usarEstandar = false;
    Ajustes a;
    Ajustes::usarEstandar = true;
    ASSERT_TRUE(a.vc->afinacionSeleccionada());
    EXPECT_EQ(a.vc->afinacionSeleccionada()->id_afinacion(), "standard");
    a.vc->cerrarPresentado(false);
    EXPECT_EQ(a.receptor.recibidos.at(0).afinacion->id_afinacion(), "standard");
}

TEST(Configuracion, CambiarDeModoEligeLaPrimeraDeLaNuevaLista) {
    Ajustes a;
    a.vc->tableViewDidSelectRowAtIndexPath(*a.hijo<ui::TablaView>("afinacionesTableView"), {2, 0});
    QTest::keyClicks(a.hijo<QLineEdit>("campoTextoBusqueda"), "e");
    EXPECT_FALSE(a.hijo<QWidget>("botonNuevaAfinacion")->isHidden());
    a.tocarSegmento("controlSegmentadoModo", 0);  // basic
    EXPECT_TRUE(a.hijo<QLineEdit>("campoTextoBusqueda")->text().isEmpty());
    EXPECT_TRUE(a.hijo<QWidget>("botonNuevaAfinacion")->isHidden());
    EXPECT_TRUE(a.hijo<QWidget>("fondoOpcionesAcorde")->isHidden());
    EXPECT_TRUE(a.hijo<ui::Interruptor>("SwitchUsoPulgar")->isHidden());
    EXPECT_EQ(a.vc->afinacionSeleccionada()->id_afinacion(), "standard");
    // Basic mode lists only tunings that keep the standard shapes, and no user section.
    const auto* lista = a.vc->lista();
    for (int s = 0; s < lista->numeroSecciones(); ++s)
        for (int f = 0; f < lista->numeroFilas(s); ++f)
            EXPECT_EQ(lista->afinacion({s, f})->id_afinacion_compatible(), "standard");
    a.tocarSegmento("controlSegmentadoModo", 1);  // advanced again: the first tuning even so
    EXPECT_FALSE(a.hijo<QWidget>("fondoOpcionesAcorde")->isHidden());
    EXPECT_EQ(a.vc->afinacionSeleccionada()->id_afinacion(), "standard");
    a.vc->cerrarPresentado(false);
    EXPECT_EQ(a.receptor.recibidos.back().modo, false);
}

TEST(Configuracion, CargarDosVecesDejaUnSoloJuegoDeControles) {
    Ajustes a;
    // The table's rows come and go with every reload; the screen's own widgets must not.
    auto* tabla = a.hijo<ui::TablaView>("afinacionesTableView");
    auto propios = [&] {
        int n = 0;
        for (QWidget* w : a.vc->findChildren<QWidget*>())
            n += !tabla->isAncestorOf(w);
        return n;
    };
    const int hijos = propios();
    a.vc->viewDidLoad();
    a.vc->viewDidLoad();
    EXPECT_EQ(propios(), hijos);
    // One click on each control changes its setting once, not once per load.
    for (const char* s : {"modoZurdoSwitch", "mostrarSimbolosDoblesSwitch", "SwitchModoAvanzado",
                          "SwitchAperturaManoExtendida", "SwitchUsoPulgar"})
        QTest::mouseClick(a.hijo<ui::Interruptor>(s), Qt::LeftButton);
    a.tocarSegmento("controlSegmentadoIdiomaNotas", 1);
    a.hijo<QSlider>("capoEnTrasteSlider")->setValue(5);
    QTest::mouseClick(a.hijo<QPushButton>("dudavuQuillfretBoton"), Qt::LeftButton);
    EXPECT_EQ(a.e.direcciones.size(), 1u);
    a.vc->cerrarPresentado(false);
    ASSERT_EQ(a.receptor.recibidos.size(), 1u);
    const auto& d = a.receptor.recibidos[0];
    EXPECT_EQ(d.modoZurdo, true);
    EXPECT_EQ(d.mostrarSimbolosDobles, true);
    EXPECT_EQ(d.modoAvanzado, false);
    EXPECT_EQ(d.aperturaManoExtendida, true);
    EXPECT_EQ(d.usoPulgar, false);
    EXPECT_EQ(d.idiomaNotas, true);
    EXPECT_EQ(d.trasteCapo, 5);
    // The hand and the note naming act at once.
    EXPECT_TRUE(a.e.delegado->guitarra()->modoZurdo());
    EXPECT_EQ(a.e.delegado->idiomaNotas(), 1);
}

TEST(Configuracion, ElDobleAccidenteSoloCambiaSuEntrada) {
    Ajustes a;
    DiccionarioConfiguracion antes = a.vc->diccionarioConfiguracion();
    QTest::mouseClick(a.hijo<ui::Interruptor>("mostrarSimbolosDoblesSwitch"), Qt::LeftButton);
    DiccionarioConfiguracion despues = a.vc->diccionarioConfiguracion();
    EXPECT_EQ(despues.mostrarSimbolosDobles, true);
    despues.mostrarSimbolosDobles = antes.mostrarSimbolosDobles;
    EXPECT_EQ(despues, antes);
}

TEST(Configuracion, CejillaEtiquetaYPulgar) {
    Ajustes a;
    auto* slider = a.hijo<QSlider>("capoEnTrasteSlider");
    auto* traste = a.hijo<QLabel>("numeroTrasteLabel");
    EXPECT_EQ(slider->maximum(), 12);
    EXPECT_EQ(slider->value(), 2);
    // At load the number sits over the thumb, inside the slider.
    EXPECT_EQ(traste->text(), "2");
    EXPECT_GT(traste->x(), slider->x());
    EXPECT_LT(traste->geometry().right(), slider->geometry().right());
    slider->setValue(0);
    EXPECT_TRUE(traste->text().isEmpty());
    EXPECT_FALSE(slider->property("pulgarVerde").toBool());
    slider->setValue(3);
    EXPECT_EQ(traste->text(), "3");
    EXPECT_TRUE(slider->property("pulgarVerde").toBool());
    EXPECT_EQ(traste->y(), slider->y() + 4);
    // Once moved it sits 10 points right of the slider's end, and keeps that place through a
    // layout pass; a new load puts it over the thumb again.
    EXPECT_EQ(traste->x(), slider->x() + slider->width() + 10);
    a.vc->viewDidAppear(false);
    EXPECT_EQ(traste->x(), slider->x() + slider->width() + 10);
    a.vc->viewDidLoad();
    EXPECT_LT(traste->geometry().right(), slider->geometry().right());

    // A presenter's capo outside the frets offered is clamped.
    DiccionarioConfiguracion fuera = Ajustes::inicial();
    fuera.trasteCapo = 30;
    Ajustes b(fuera);
    EXPECT_EQ(b.hijo<QSlider>("capoEnTrasteSlider")->value(), 12);
}

TEST(Configuracion, InglesFuerzaNombresYNotasInglesasYCambiaCadaTexto) {
    Ajustes a;
    auto textosVisibles = [&] {
        // Rows and headers the table let go of are gone once deferred deletes run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList t;
        for (QWidget* w : a.vc->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(a.vc))
                continue;
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
                t << l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
                t << b->text();
        }
        return t;
    };
    const QStringList antes = textosVisibles();
    EXPECT_FALSE(a.hijo<QWidget>("controlSegmentadoIdiomaAcordesEscalas")->isHidden());

    a.tocarSegmento("controlSegmentadoIdioma", 1);
    aplicacion::AppDelegate& d = *a.e.delegado;
    EXPECT_EQ(a.e.bundle.language(), "en");
    EXPECT_EQ(d.idiomaSeleccionado(), "en");
    EXPECT_EQ(d.idiomaNombresAcordesEscalasSeleccionado(), "en");
    EXPECT_EQ(d.idiomaNotas(), 1);
    EXPECT_TRUE(a.e.preferencias.boolParaClave(pc::configIdioma));
    EXPECT_TRUE(a.e.preferencias.boolParaClave(pc::configIdiomaNombresAcordesEscalas));
    EXPECT_TRUE(a.hijo<QWidget>("controlSegmentadoIdiomaAcordesEscalas")->isHidden());
    EXPECT_TRUE(a.hijo<QWidget>("controlSegmentadoIdiomaNotas")->isHidden());
    // Every tab screen reloaded: home's captions are English now.
    EXPECT_EQ(a.home->findChild<QLabel*>("labelSeccionAcordes")->text(), "CHORDS");

    // Nothing on screen kept its Spanish text, apart from what reads alike in both.
    const QStringList despues = textosVisibles();
    const QStringList iguales{
        "Dudavu Quillfret", "v" + aplicacion::AppDelegate::versionAplicacion(), "2", "Español", "Modo", "<"};
    for (const QString& t : despues) {
        if (antes.contains(t)) {
            EXPECT_TRUE(iguales.contains(t)) << t.toStdString();
        }
    }

    // Back to the system language: the rows return, note names follow it again.
    a.tocarSegmento("controlSegmentadoIdioma", 0);
    EXPECT_EQ(a.e.bundle.language(), "es");
    EXPECT_EQ(d.idiomaNotas(), 0);
    EXPECT_EQ(d.idiomaNombresAcordesEscalasSeleccionado(), "es");
    EXPECT_FALSE(a.e.preferencias.boolParaClave(pc::configIdioma));
    EXPECT_FALSE(a.hijo<QWidget>("controlSegmentadoIdiomaAcordesEscalas")->isHidden());
    EXPECT_EQ(a.home->findChild<QLabel*>("labelSeccionAcordes")->text(), "ACORDES");
}

// "More chord options" heads the six options right under it and opens nothing: it is not drawn as a
// link is.
TEST(Configuracion, ElTituloDeLasOpcionesDeAcordeNoPareceUnEnlace) {
    Ajustes a(Ajustes::inicial(), "en");
    auto* titulo = a.hijo<QLabel>("opcionesAdicionalesAcordesLabel");
    ASSERT_FALSE(titulo->isHidden());
    EXPECT_FALSE(titulo->font().underline());
    EXPECT_NE(titulo->cursor().shape(), Qt::PointingHandCursor);
}

TEST(Configuracion, ReglasDeVisibilidadDeLosIdiomas) {
    {
        Ajustes ingles(Ajustes::inicial(), "en");
        EXPECT_TRUE(ingles.hijo<QWidget>("controlSegmentadoIdioma")->isHidden());
        EXPECT_TRUE(ingles.hijo<QWidget>("controlSegmentadoIdiomaAcordesEscalas")->isHidden());
        // English note names read like the original ones in English: no choice to offer.
        EXPECT_TRUE(ingles.hijo<QWidget>("controlSegmentadoIdiomaNotas")->isHidden());
        EXPECT_FALSE(ingles.hijo<QWidget>("opcionesAdicionalesAcordesLabel")->isHidden());
    }
    {
        Ajustes japones(Ajustes::inicial(), "ja");
        EXPECT_FALSE(japones.hijo<QWidget>("controlSegmentadoIdioma")->isHidden());
        EXPECT_EQ(japones.hijo<aplicacion::ControlSegmentado>("controlSegmentadoIdioma")->titulo(0),
                  "日本語");
        EXPECT_EQ(japones.hijo<aplicacion::ControlSegmentado>("controlSegmentadoIdiomaAcordesEscalas")
                      ->selectedSegmentIndex(),
                  1);
        EXPECT_TRUE(japones.hijo<QWidget>("opcionesAdicionalesAcordesLabel")->isHidden());
        // Back from English on a Japanese system, names stay English.
        japones.tocarSegmento("controlSegmentadoIdioma", 1);
        japones.tocarSegmento("controlSegmentadoIdioma", 0);
        EXPECT_EQ(japones.e.delegado->idiomaNombresAcordesEscalasSeleccionado(), "en");
    }
}

TEST(Configuracion, CerrarLaVentanaConLosAjustesAbiertosLosEntrega) {
    prueba::EntornoAplicacion e;
    e.registrarPantallasReales();
    e.delegado->applicationDidFinishLaunching();
    auto* home = static_cast<aplicacion::HomeViewController*>(
        e.delegado->tabBarController()->viewControllerAtIndex(0));
    QTest::mouseClick(home->findChild<QWidget*>("botonSeccionConfiguracion"), Qt::LeftButton);
    auto* vc = qobject_cast<ConfiguracionViewController*>(home->presentado());
    ASSERT_NE(vc, nullptr);
    vc->findChild<QSlider*>("capoEnTrasteSlider")->setValue(4);
    e.delegado->applicationWillTerminate();
    EXPECT_EQ(e.preferencias.enteroParaClave(pc::configCapo), 4);
    EXPECT_EQ(e.delegado->guitarra()->capoEnTraste(), 4);
}

// A tap on the segment already selected changes nothing: the tuning chosen stays, the languages and
// note names stay, and no screen reloads (a playing metronome keeps playing).
TEST(Configuracion, TocarElSegmentoElegidoNoCambiaNada) {
    DiccionarioConfiguracion valores = Ajustes::inicial();
    valores.idiomaNotas = true;
    Ajustes a(valores);
    ui::TabBarController* tabs = a.e.delegado->tabBarController();
    tabs->setSelectedIndex(static_cast<int>(secciones::IndiceSeccion::Metronomo));
    auto* metronomo =
        qobject_cast<metronomo::pantalla::MetronomoViewController*>(tabs->selectedViewController());
    ASSERT_NE(metronomo, nullptr);
    QTest::mouseClick(metronomo->findChild<QWidget*>("playButton"), Qt::LeftButton);
    ASSERT_TRUE(metronomo->estadoMetronomo());
    tabs->setSelectedIndex(0);

    auto* tabla = a.hijo<ui::TablaView>("afinacionesTableView");
    a.vc->tableViewDidSelectRowAtIndexPath(*tabla, {2, 1});
    const auto elegida = a.vc->afinacionSeleccionada();
    const auto ruta = tabla->filaSeleccionada();
    aplicacion::AppDelegate& d = *a.e.delegado;
    const int notas = d.idiomaNotas();
    for (const char* control : {"controlSegmentadoModo", "controlSegmentadoIdioma",
                                "controlSegmentadoIdiomaAcordesEscalas", "controlSegmentadoIdiomaNotas"}) {
        SCOPED_TRACE(control);
        const int s = a.hijo<aplicacion::ControlSegmentado>(control)->selectedSegmentIndex();
        a.tocarSegmento(control, s);
        EXPECT_EQ(a.hijo<aplicacion::ControlSegmentado>(control)->selectedSegmentIndex(), s);
        EXPECT_EQ(a.vc->afinacionSeleccionada(), elegida);
        EXPECT_EQ(tabla->filaSeleccionada(), ruta);
        EXPECT_EQ(d.idiomaNotas(), notas);
        EXPECT_EQ(d.idiomaSeleccionado(), "es");
        EXPECT_TRUE(metronomo->estadoMetronomo());
    }
    // A tap on the other segment still acts.
    a.tocarSegmento("controlSegmentadoModo", 0);
    EXPECT_NE(a.vc->afinacionSeleccionada(), elegida);
}

// The back button: "<" in the arrow's face and size, then the word, the two centred in the
// button's frame, so the title stands clear of the screen's left edge.
TEST(Configuracion, ElBotonAtrasComoSeDibuja) {
    Ajustes a(Ajustes::inicial(), "en");
    auto* b = a.hijo<vistas::BotonVolverView>("botonVolver");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->flecha(), "<");
    EXPECT_EQ(b->palabra(), " Back");
    EXPECT_EQ(b->x(), 0);
    const QImage img = b->grab().toImage();
    int izquierda = img.width();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0 && qGray(img.pixel(x, y)) > 160)
                izquierda = std::min(izquierda, x);
    EXPECT_GE(izquierda, 5);
    EXPECT_LT(izquierda, img.width());
}

// A change made on the settings screen just before the window is closed, when the settings cannot be
// written: the notice is given in the window, which stays open for it to be read; closing it again
// ends the application.
TEST(Configuracion, CerrarConAjustesQueNoSeGuardanLoDiceAntes) {
    prueba::EntornoAplicacion e(QStringLiteral("en"));
    e.registrarPantallasReales();
    ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
    QWidget* ventana = e.delegado->window();
    ventana->show();
    e.delegado->observarCicloDeVida();
    auto* home = static_cast<aplicacion::HomeViewController*>(
        e.delegado->tabBarController()->viewControllerAtIndex(0));
    QTest::mouseClick(home->findChild<QWidget*>("botonSeccionConfiguracion"), Qt::LeftButton);
    ASSERT_NE(home->presentado(), nullptr);
    e.preferencias.fallarEscritura = true;  // the disk filled up meanwhile
    home->presentado()->findChild<QSlider*>("capoEnTrasteSlider")->setValue(4);
    ASSERT_TRUE(e.avisos.empty());
    ventana->close();
    QApplication::processEvents();
    ASSERT_EQ(e.avisos.size(), 1u);
    EXPECT_EQ(QString::fromStdString(e.avisos[0]),
              e.delegado->textoConArgumentos("Aviso ajustes no guardados",
                                             {"(memory)", "there is no free space left on the disk"}));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_FALSE(e.delegado->terminando());
    ventana->close();
    QApplication::processEvents();
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_EQ(e.avisos.size(), 1u);
}
