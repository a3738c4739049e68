#include <gtest/gtest.h>

#include <QPushButton>

#include <algorithm>

#include "AppEnUso.h"
#include "afinador/Tuner.h"
#include "plataforma/ui/GridView.h"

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
