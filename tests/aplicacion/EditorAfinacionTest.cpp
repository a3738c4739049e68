#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "EntornoAplicacion.h"
#include "afinador/pantalla/AfinadorViewController.h"
#include "afinador/pantalla/EdicionAfinacionViewController.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/HomeViewController.h"
#include "guitarra/Dudavura.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/TabBarController.h"

using afinador::pantalla::EdicionAfinacionViewController;
using aplicacion::ConfiguracionViewController;

namespace {

void pulsar(QWidget* w, const char* nombre) {
    auto* b = w->findChild<QAbstractButton*>(QString::fromUtf8(nombre));
    ASSERT_NE(b, nullptr) << nombre;
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

// From home's settings, the new-tuning button opens the editor; the saved tuning is listed and
// selected, the shared instrument plays it and the tuner names it. Its pencil opens the editor on it.
TEST(EditorAfinacion, UnaAfinacionNuevaGuardadaLlegaALaListaYAlAfinador) {
    prueba::EntornoAplicacion e("en");
    e.registrarPantallasReales();
    // Advanced mode: the settings list the user's own tunings and offer a new one.
    e.preferencias.escribirBool(preferencias::claves::configModo, false);
    ASSERT_TRUE(e.delegado->applicationDidFinishLaunching());
    ui::TabBarController* tabs = e.delegado->tabBarController();
    auto* home = static_cast<aplicacion::HomeViewController*>(tabs->viewControllerAtIndex(0));
    QTest::mouseClick(home->findChild<QWidget*>("botonSeccionConfiguracion"), Qt::LeftButton);
    auto* config = qobject_cast<ConfiguracionViewController*>(home->presentado());
    ASSERT_NE(config, nullptr);

    config->mostrarCrearNuevaAfinacion();
    auto* editor = qobject_cast<EdicionAfinacionViewController*>(config->presentado());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->edicion());
    EXPECT_TRUE(editor->edicion()->esNueva());
    // The settings screen opened it and is its delegate.
    EXPECT_EQ(editor->delegado(), static_cast<afinador::pantalla::EdicionAfinacionViewDelegate*>(config));
    EXPECT_TRUE(editor->isVisibleTo(e.delegado->window()));
    EXPECT_NE(editor->guitarra(), e.delegado->guitarraCompartida());
    editor->findChild<QLineEdit*>("campoTextoNombreAfinacion")->setText("Seven");
    pulsar(editor, "controlSegmentadoNumeroCuerdas_1");
    EXPECT_EQ(e.delegado->guitarra()->numeroCuerdas(), 6);  // the preview is the editor's own
    pulsar(editor, "botonGuardar");

    EXPECT_EQ(config->presentado(), nullptr);
    const auto guardada = config->afinacionSeleccionada();
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->nombre_usuario(), "Seven");
    EXPECT_EQ(guardada->categoria(), 1);
    EXPECT_TRUE(config->lista()->buscarIndexPath(guardada.get()));
    EXPECT_EQ(config->diccionarioConfiguracion().afinacionUsuarioSeleccionadaModificada, true);
    EXPECT_EQ(e.delegado->guitarra()->numeroCuerdas(), 7);
    EXPECT_EQ(e.delegado->guitarra()->arrayCuerdasNotas()[6], 11);

    // The pencil: the editor takes that very tuning; back leaves it as saved.
    config->mostrarEditarAfinacion(guardada);
    editor = qobject_cast<EdicionAfinacionViewController*>(config->presentado());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->edicion()->esNueva());
    EXPECT_EQ(editor->findChild<QLineEdit*>("campoTextoNombreAfinacion")->text(), "Seven");
    EXPECT_EQ(editor->edicion()->numeroCuerdas(), 7);
    pulsar(editor, "controlSegmentadoNumeroCuerdas_0");
    pulsar(editor, "botonVolver");
    EXPECT_EQ(config->presentado(), nullptr);
    EXPECT_EQ(guardada->numero_cuerdas(), 7);

    config->volverDeConfiguracion();
    tabs->setSelectedIndex(static_cast<int>(secciones::IndiceSeccion::Afinador));
    auto* afinador =
        qobject_cast<afinador::pantalla::AfinadorViewController*>(tabs->selectedViewController());
    ASSERT_NE(afinador, nullptr);
    EXPECT_EQ(afinador->findChild<QLabel*>("labelNombreAfinacion")->text(), "Seven");

    // Deleted while in use: the settings fall back on the standard tuning and so does the tuner.
    tabs->setSelectedIndex(0);
    QTest::mouseClick(home->findChild<QWidget*>("botonSeccionConfiguracion"), Qt::LeftButton);
    config = qobject_cast<ConfiguracionViewController*>(home->presentado());
    ASSERT_NE(config, nullptr);
    config->mostrarEditarAfinacion(guardada);
    editor = qobject_cast<EdicionAfinacionViewController*>(config->presentado());
    ASSERT_NE(editor, nullptr);
    pulsar(editor, "botonBorrar");
    pulsar(editor, "botonConfirmarBorrado");
    EXPECT_EQ(config->presentado(), nullptr);
    EXPECT_TRUE(guardada->eliminado());
    ASSERT_TRUE(config->afinacionSeleccionada());
    EXPECT_EQ(config->afinacionSeleccionada()->id_afinacion(), "standard");
    config->volverDeConfiguracion();
    EXPECT_EQ(e.delegado->guitarra()->numeroCuerdas(), 6);
    tabs->setSelectedIndex(static_cast<int>(secciones::IndiceSeccion::Afinador));
    EXPECT_EQ(afinador->findChild<QLabel*>("labelNombreAfinacion")->text(), "Standard");
}
