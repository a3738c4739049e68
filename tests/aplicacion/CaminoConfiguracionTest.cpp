#include <gtest/gtest.h>

#include <QGraphicsItem>
#include <QLabel>
#include <QPushButton>

#include "AppEnPantalla.h"
#include "acordes/SeccionAcordesViewController.h"
#include "afinador/Tuner.h"
#include "afinador/pantalla/AfinadorViewController.h"
#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "guitarra/Dudavura.h"
#include "plataforma/ui/TabBarController.h"
#include "vistas/mastil/GeometriaMastil.h"
#include "vistas/mastil/MastilDudavuraView.h"

using afinador::pantalla::AfinadorViewController;
using secciones::DiccionarioConfiguracion;
using secciones::IndiceSeccion;

namespace {

// The application on a phone or a tablet, with a helper per screen the settings reach.
struct App : prueba::AppEnPantalla {
    explicit App(const ui::Dispositivo& d = ui::Dispositivo::telefono()) : AppEnPantalla(d) {}

    template <class T>
    T* pantalla(IndiceSeccion i) {
        return dynamic_cast<T*>(tabs->viewControllerAtIndex(static_cast<int>(i)));
    }
    void ir(IndiceSeccion i) {
        tabs->setSelectedIndex(static_cast<int>(i));
        QApplication::processEvents();
    }
    AfinadorViewController* afinador() { return pantalla<AfinadorViewController>(IndiceSeccion::Afinador); }
    acordes::SeccionAcordesViewController* acordes() {
        return pantalla<acordes::SeccionAcordesViewController>(IndiceSeccion::Acordes);
    }
    guitarra::Dudavura& guitarra() { return *e.delegado->guitarra(); }
    std::shared_ptr<modelo::Afinaciones> afinacion(const char* id) {
        return e.delegado->afinacionGuardada(id);
    }

    // What the tuner shows of the instrument: the tuning's name, the hand its neck is turned for and
    // the strings its neck is laid out for, against what the shared instrument holds.
    std::string afinadorDesacorde() {
        AfinadorViewController* a = afinador();
        if (!a || !a->vistaCargada())
            return {};
        std::string f;
        const auto& g = guitarra();
        const QString nombre = a->findChild<QLabel*>("labelNombreAfinacion")->text();
        if (nombre.toStdString() != g.afinacion()->nombreAfinacion())
            f += "tuner reads " + nombre.toStdString() + ", the instrument " +
                 g.afinacion()->nombreAfinacion() + "; ";
        vistas::MastilDudavuraView* m = a->mastil();
        if (m->modoZurdo() != g.modoZurdo())
            f += "tuner neck's hand differs from the instrument's; ";
        // The neck's picture is mirrored exactly when the hand's transform mirrors.
        const bool espejo = m->raiz()->transform().determinant() < 0;
        const bool debeEspejo =
            vistas::GeometriaMastil::transformacionVista(g.modoZurdo(), true).determinant() < 0;
        if (espejo != debeEspejo)
            f += "tuner neck drawn for the other hand; ";
        if (m->geometria().numeroCuerdas != g.numeroCuerdas())
            f += "tuner neck laid out for " + std::to_string(m->geometria().numeroCuerdas) +
                 " strings, the instrument has " + std::to_string(g.numeroCuerdas()) + "; ";
        return f;
    }
};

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
