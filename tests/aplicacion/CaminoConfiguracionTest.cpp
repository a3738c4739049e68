#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "AppEnUso.h"
#include "EntornoAplicacion.h"
#include "PantallasFalsas.h"
#include "afinador/Tuner.h"
#include "comun/ClicReal.h"
#include "comun/DispositivoOrientado.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/TabBarController.h"

using afinador::pantalla::AfinadorViewController;
using secciones::DiccionarioConfiguracion;
using secciones::IndiceSeccion;

namespace {

using App = prueba::AppEnUso;

}  // namespace

// A tuning and a hand chosen in the chords screen's settings reach the tuner, shown before or not.
TEST(CaminoConfiguracion, ElEngranajeDeAcordesLlegaAlAfinador) {
    for (bool afinadorVisto : {true, false}) {
        App app;
        if (afinadorVisto)
            app.ir(IndiceSeccion::Afinador);
        app.ir(IndiceSeccion::Acordes);
        DiccionarioConfiguracion d = app.acordes()->diccionarioActual();
        d.afinacion = app.afinacion("d_standard");
        d.modoZurdo = true;
        app.acordes()->ActualizarConfiguracion(d);
        app.ir(IndiceSeccion::Afinador);
        EXPECT_EQ(app.afinadorDesacorde(), "")
            << (afinadorVisto ? "tuner shown before" : "tuner never shown");
        EXPECT_EQ(app.afinador()->findChild<QLabel*>("labelNombreAfinacion")->text(), "D standard");
    }
}

// A tuner shown once follows the hand and the string count chosen at home: its neck is turned and
// laid out again, both ways.
TEST(CaminoConfiguracion, ElAfinadorYaVistoSigueLaManoYLasCuerdasDeHome) {
    App app;
    app.ir(IndiceSeccion::Afinador);
    app.ir(IndiceSeccion::Home);
    struct Paso {
        const char* que;
        const char* afinacion;
        bool zurdo;
    };
    for (const Paso& p : {Paso{"left-handed", "standard", true}, Paso{"seven strings", "standard7", true},
                          Paso{"six again", "standard", true}, Paso{"right-handed", "standard", false}}) {
        DiccionarioConfiguracion d;
        d.afinacion = app.afinacion(p.afinacion);
        d.modoZurdo = p.zurdo;
        app.home->ActualizarConfiguracion(d);
        EXPECT_EQ(app.afinadorDesacorde(), "") << p.que << ", tuner hidden";
        app.ir(IndiceSeccion::Afinador);
        EXPECT_EQ(app.afinadorDesacorde(), "") << p.que << ", tuner on view";
        app.ir(IndiceSeccion::Home);
    }
}

// After an interface-language change the tuner's button and its engine name one reference.
TEST(CaminoConfiguracion, ElAfinadorYSuMotorTienenUnaReferencia) {
    App app;
    app.ir(IndiceSeccion::Afinador);
    AfinadorViewController* a = app.afinador();
    for (int i = 0; i < 5; ++i)
        a->aumentarReferencia();
    ASSERT_EQ(a->tuner()->frecuenciaReferencia(), 445);
    app.e.delegado->reloadViews();
    EXPECT_EQ(a->tuner()->frecuenciaReferencia(), a->frecuenciaReferencia());
    EXPECT_TRUE(a->findChild<QPushButton*>("botonFrecuencia")
                    ->text()
                    .contains(QString::number(a->tuner()->frecuenciaReferencia())));
}

// A capo, a tuning or a hand changed with a section screen on view keeps its chosen chord or position
// in view: the neck is rebuilt and cleared of the search before the request draws it again.
TEST(CaminoConfiguracion, LoElegidoSigueEnVistaTrasCambiarCapoAfinacionOMano) {
    App app(ui::Dispositivo::tableta());
    for (IndiceSeccion i : {IndiceSeccion::Acordes, IndiceSeccion::Arpegios, IndiceSeccion::Escalas}) {
        app.ir(i);
        secciones::PantallaSeccion* s = app.seccion(i);
        auto* grid = dynamic_cast<ui::GridViewDataSource*>(s);
        auto* accion = dynamic_cast<ui::GridViewActionDelegate*>(s);
        ASSERT_TRUE(grid && accion);
        // A chord or position up the neck, in view once the neck settles.
        auto elegirArriba = [&] {
            for (int c = i == IndiceSeccion::Acordes ? 0 : 1; c < grid->numeroDeCeldasEnGrid(); ++c) {
                accion->celdaDeGridPulsadaEnIndice(c);
                const auto t = app.trastesElegidos(i);
                if (!t.empty() && *std::min_element(t.begin(), t.end()) >= 5) {
                    app.asentar();
                    return app.elegidoFueraDeVista(i, "before") == "";
                }
            }
            return false;
        };
        struct Cambio {
            const char* que;
            std::function<void(DiccionarioConfiguracion&)> hacer;
        };
        for (const Cambio& c :
             {Cambio{"capo", [](DiccionarioConfiguracion& d) { d.trasteCapo = 2; }},
              Cambio{"tuning",
                     [&](DiccionarioConfiguracion& d) { d.afinacion = app.afinacion("d_standard"); }},
              Cambio{"hand", [](DiccionarioConfiguracion& d) { d.modoZurdo = !*d.modoZurdo; }}}) {
            ASSERT_TRUE(elegirArriba()) << static_cast<int>(i) << " " << c.que;
            DiccionarioConfiguracion d = s->diccionarioActual();
            c.hacer(d);
            s->ActualizarConfiguracion(d);
            app.asentar();
            EXPECT_EQ(app.elegidoFueraDeVista(i, c.que), "") << static_cast<int>(i);
            EXPECT_EQ(app.seccionDesacorde(i, c.que), "") << static_cast<int>(i);
        }
    }
}

// The path takes what it is given and nothing more: a capo past the frets the settings offer is taken
// as the highest, for the instrument, the defaults and every screen alike; an entry the dictionary
// lacks leaves its setting and its default as they were.
TEST(CaminoConfiguracion, TomaLoQueRecibeYNadaMas) {
    App app;
    app.ir(IndiceSeccion::Acordes);
    namespace pc = preferencias::claves;
    app.e.preferencias.escribirBool(pc::configModoAvanzado, true);
    DiccionarioConfiguracion d;
    d.trasteCapo = 40;
    app.e.delegado->caminoConfiguracion()->aplicar(d);
    const int maximo = aplicacion::AppDelegate::kTrasteCapoMaximo;
    EXPECT_EQ(app.guitarra().capoEnTraste(), maximo);
    EXPECT_EQ(app.e.preferencias.enteroParaClave(pc::configCapo), maximo);
    EXPECT_EQ(app.acordes()->capoEnTraste(), maximo);
    EXPECT_EQ(app.seccionDesacorde(IndiceSeccion::Acordes, "chords"), "");
    // Neither the mode nor the tuning was in it.
    EXPECT_TRUE(app.e.preferencias.boolParaClave(pc::configModoAvanzado));
    EXPECT_EQ(app.guitarra().afinacion()->id_afinacion(), "standard");
}

// The tablet's chord-position options sheet writes its options through the one path for settings,
// as every other writer does: the screens that show settings learn the options it sent, and the
// options are stored.
TEST(CaminoConfiguracion, LaHojaDeOpcionesDeLaTabletaVaPorElCamino) {
    namespace pc = preferencias::claves;
    prueba::EntornoAplicacion e(QStringLiteral("en"), comun::dispositivoOrientado(true, false));
    e.registrarPantallasReales();
    QStringList registro;
    // Fakes in the scales' and the tuner's places record what reaches them.
    for (int i : {3, 4}) {
        const auto [storyboard, id] = aplicacion::AppDelegate::pantallaDeSeccion(IndiceSeccion(i), true);
        e.registro.registrar(storyboard, id,
                             [i, &registro] { return new prueba::PantallaFalsa(i, registro); });
    }
    e.preferencias.escribirBool(pc::configModo, false);
    for (const char* k : {pc::indicadorAyudaMostrado, pc::indicadorBuscadorAcordesMostrado})
        e.preferencias.escribirBool(k, true);
    ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
    e.delegado->window()->show();
    ui::TabBarController* tabs = e.delegado->tabBarController();
    tabs->setSelectedIndex(static_cast<int>(IndiceSeccion::Acordes));
    QApplication::processEvents();
    auto* acordes = qobject_cast<ui::ViewController*>(tabs->selectedViewController());
    ASSERT_NE(acordes, nullptr);
    QWidget* boton = acordes->findChild<QWidget*>("botonOpcionesPosicionesAcorde");
    ASSERT_NE(boton, nullptr);
    QWidget* tomo = comun::clicEnCentro(boton);
    ASSERT_TRUE(tomo == boton || boton->isAncestorOf(tomo)) << tomo->objectName().toStdString();
    QApplication::processEvents();
    ui::ViewController* hoja = acordes->presentado();
    ASSERT_NE(hoja, nullptr);
    auto* pulgar = hoja->findChild<QAbstractButton*>("SwitchUsoPulgar");
    ASSERT_NE(pulgar, nullptr);
    registro.clear();
    QTest::mouseClick(pulgar, Qt::LeftButton, {}, QPoint(6, pulgar->height() / 2));
    ASSERT_TRUE(pulgar->isChecked());
    hoja->cerrarPresentado(false);
    QApplication::processEvents();
    EXPECT_TRUE(e.preferencias.boolParaClave(pc::configPosicionUsoPulgar));
    auto* escalas = dynamic_cast<prueba::PantallaFalsa*>(tabs->viewControllerAtIndex(3));
    ASSERT_NE(escalas, nullptr);
    EXPECT_TRUE(registro.contains("3:configuracion")) << registro.join(' ').toStdString();
    EXPECT_TRUE(registro.contains("4:configuracion")) << registro.join(' ').toStdString();
    EXPECT_EQ(escalas->ultimoDiccionario.usoPulgar, true);
    // Only the options travel: nothing else the sheet does not own is handed on as changed.
    EXPECT_EQ(escalas->ultimoDiccionario.afinacion, nullptr);
    EXPECT_FALSE(escalas->ultimoDiccionario.modo.has_value());
}
