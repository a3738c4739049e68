/*
 * Drives the shared life cycle of a section screen and records the order in which the base class
 * calls its hooks. A test subclass logs each hook in `pasos`, while a fake navigator logs what
 * leaves the screen in `registro`; the tests compare or search those lists. Preferences and the
 * current device are the inputs, so they are set before the call that reads them. The last test
 * uses only the navigator, to follow a jump to a compatible section.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "comun/DispositivoTemporal.h"
#include "comun/SeccionesFalsas.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"
#include "plataforma/ui/Dispositivo.h"
#include "secciones/PantallaSeccion.h"

using namespace secciones;

namespace {

// A section screen that records its hooks and builds a small widget tree with one connection.
class PantallaPrueba : public PantallaSeccion {
  public:
    // Acordes is the section stored as 1 when the screen appears, as a later test checks.
    PantallaPrueba() : PantallaSeccion(IndiceSeccion::Acordes) {}
    QStringList pasos;
    int pulsaciones = 0;
    QPushButton* boton = nullptr;
    void ActualizarConfiguracionDesdeOtroControlador(const DiccionarioConfiguracion&) override {}

  protected:
    void cargarVista() override {
        pasos << "cargarVista";
        boton = new QPushButton(this);
        boton->setObjectName("boton");
        // The click counter reveals duplicate connections: if loading twice connected twice, one
        // click would count 2.
        connect(boton, &QPushButton::clicked, this, [this] { ++pulsaciones; });
        new QLabel(this);
    }
    // Logging the mode shows that the base class has already read it from the preferences when
    // this hook runs.
    void inicializar() override { pasos << QString("inicializar basico=%1").arg(modoBasico_); }
    void aplicarPresetCompatible() override { pasos << "preset"; }
    void ajustarInterfaz(int o) override { pasos << QString("ajustarInterfaz %1").arg(o); }
    void restaurarTrasRotacion() override { pasos << "restaurar"; }
    void deletrearTipoEnVista() override { pasos << "deletrear"; }
    // The three flags are written as digits, so "mastil 000" means that all of them were false.
    void refrescarMastil(bool a, bool b, bool c) override {
        pasos << QString("mastil %1%2%3").arg(a).arg(b).arg(c);
    }
    void actualizarBotonSonido() override { pasos << "sonido"; }
    // The order of this list is the order in which the hints are shown, one for each appearance.
    std::vector<IndicadorPrimeraVisita> indicadoresPrimeraVisita() override {
        return {{"indicadorAyudaMostrado", [this] { pasos << "hint ayuda"; }},
                {"indicadorBuscadorAcordesMostrado", [this] { pasos << "hint buscador"; }}};
    }
    // These neighbours receive the forwarded rotation; they appear as 2 and 3 in the navigator's
    // log.
    std::array<IndiceSeccion, 2> seccionesVecinas() const override {
        return {IndiceSeccion::Arpegios, IndiceSeccion::Escalas};
    }
    // No tables: this screen builds none.
    const IndiceTablaTipos& indiceTablaTipos() const override { return tipos_; }
    int numeroCategorias() const override { return 0; }
    int idCategoria(int) const override { return -1; }
    QString nombreCategoria(int) const override { return {}; }
    ui::CeldaTabla* celdaTipo(ui::TablaView&, ui::RutaIndice) override { return nullptr; }
    int numeroResultados() const override { return 0; }
    ui::CeldaTabla* celdaResultado(ui::TablaView&, int) override { return nullptr; }
    void alElegirCategoria(int) override {}
    void alElegirTipo(int) override {}
    void seleccionarFilaBusqueda(int) override {}
    EstiloCabeceraTipos estiloCabeceraTipos() const override { return {}; }

  private:
    TablaTiposSeccion<int> tipos_;
};

// Members are built in this order and destroyed in reverse. The device is therefore set before the
// screen is constructed, and the preferences and navigator, whose addresses the screen is given,
// outlive it.
struct PantallaSeccionTest : ::testing::Test {
    preferencias::PreferenciasMemoria prefs;
    comun::NavegadorFalso navegador;
    comun::DispositivoTemporal dispositivo{ui::Dispositivo::telefono()};
    PantallaPrueba pantalla;
    void SetUp() override {
        pantalla.setPreferencias(&prefs);
        pantalla.setNavegador(&navegador);
    }
};

// A second viewDidLoad skips cargarVista but runs the rest again, so the changed mode is picked up
// (basico goes from 1 to 0) while the widget count stays the same. Building the view again would
// leave duplicate children and connections.
TEST_F(PantallaSeccionTest, CargaRepetidaDejaUnSoloJuegoDeWidgetsYConexiones) {
    prefs.escribirBool("configModo", true);
    pantalla.viewDidLoad();
    EXPECT_EQ(pantalla.pasos, QStringList({"cargarVista", "inicializar basico=1", "preset"}));
    EXPECT_TRUE(pantalla.vistaCargada());
    EXPECT_DOUBLE_EQ(pantalla.factorTamanoSeccion(), 0.75);

    const auto hijos = pantalla.findChildren<QWidget*>().size();
    prefs.escribirBool("configModo", false);
    pantalla.pasos.clear();
    pantalla.viewDidLoad();
    EXPECT_EQ(pantalla.pasos, QStringList({"inicializar basico=0", "preset"}));
    EXPECT_EQ(pantalla.findChildren<QWidget*>().size(), hijos);
    QTest::mouseClick(pantalla.boton, Qt::LeftButton);
    EXPECT_EQ(pantalla.pulsaciones, 1);
}

// Basic mode wins even when the advanced flag is also set; that flag matters only outside basic
// mode.
TEST_F(PantallaSeccionTest, ModosYPantallaPequena) {
    EXPECT_EQ(modoSeccion(true, true), ModoSeccion::Basico);
    EXPECT_EQ(modoSeccion(false, true), ModoSeccion::Avanzado);
    EXPECT_EQ(modoSeccion(false, false), ModoSeccion::Intermedio);

    auto pequeno = ui::Dispositivo::telefono();
    // A copy of the phone profile, cut to 320 by 568 to count as a small screen. Loading again as
    // a tablet must clear that result and move the size factor to 1.0, so neither may be kept from
    // the first load.
    pequeno.limitesPantalla = {320, 568};
    ui::Dispositivo::establecer(pequeno);
    pantalla.viewDidLoad();
    EXPECT_TRUE(pantalla.pantallaPequena());
    ui::Dispositivo::establecer(ui::Dispositivo::tableta());
    pantalla.viewDidLoad();
    // The window is the device: a larger one takes the larger layout again.
    EXPECT_FALSE(pantalla.pantallaPequena());
    EXPECT_DOUBLE_EQ(pantalla.factorTamanoSeccion(), 1.0);
}

// Three appearances with two hints give the help hint, then the finder hint, then nothing. The
// preferences carry that progress from one appearance to the next.
TEST_F(PantallaSeccionTest, AparicionesGuardanLaSeccionYMuestranUnIndicadorCadaVez) {
    pantalla.viewDidLoad();
    QStringList hints;
    for (int i = 0; i < 3; ++i) {
        // Clearing the log on each round means that the checks after the loop see the third
        // appearance only.
        pantalla.pasos.clear();
        pantalla.viewWillAppear(false);
        pantalla.viewDidAppear(false);
        EXPECT_EQ(prefs.enteroParaClave("configSeccion"), 1);
        hints << pantalla.pasos.filter("hint").join(",");
    }
    EXPECT_EQ(hints, QStringList({"hint ayuda", "hint buscador", ""}));
    EXPECT_TRUE(pantalla.pasos.startsWith("sonido"));
    EXPECT_TRUE(pantalla.pasos.contains("mastil 000"));
    EXPECT_TRUE(pantalla.pasos.contains("deletrear"));
}

// The visible screen lays itself out again and then tells its neighbours. A screen told by another
// does the same layout but leaves the navigator alone; if it forwarded too, neighbouring screens
// could keep notifying each other.
TEST_F(PantallaSeccionTest, RotacionVisibleReenviaALasVecinasYLaReenviadaNo) {
    // Never loaded: nothing happens.
    pantalla.rotacionDesdeOtroControladorDelTabController();
    EXPECT_TRUE(pantalla.pasos.isEmpty());

    pantalla.viewDidLoad();
    pantalla.pasos.clear();
    auto d = ui::Dispositivo::telefono();
    // The orientation reaches ajustarInterfaz from the device, not from the new size, so the
    // device must be set before the transition.
    d.orientacion = 3;
    ui::Dispositivo::establecer(d);
    pantalla.transicionarATamano({667, 375});
    EXPECT_EQ(pantalla.pasos, QStringList({"ajustarInterfaz 3", "restaurar"}));
    EXPECT_EQ(navegador.registro, QStringList({"ocultarMore", "2:rotacion", "3:rotacion"}));
    EXPECT_EQ(pantalla.size(), QSize(667, 375));

    pantalla.pasos.clear();
    navegador.registro.clear();
    pantalla.rotacionDesdeOtroControladorDelTabController();
    EXPECT_EQ(pantalla.pasos, QStringList({"ajustarInterfaz 3", "restaurar"}));
    EXPECT_TRUE(navegador.registro.isEmpty());
}

// The route depends on whether the target screen is loaded. If it is not, the values are left on
// it as presets; if it is, one direct call carries them. In both cases the tab changes last, so
// the target already has its data when it is shown.
TEST_F(PantallaSeccionTest, SaltoCompatibleConPresetsOLlamadaDirecta) {
    // The tonic is null, as is the chord type passed below, and the jump still makes all its
    // calls.
    auto tonica = std::shared_ptr<modelo::Notas>();
    saltoCompatible(&navegador, IndiceSeccion::Escalas, navegador.receptorEscalasCompatibles(),
                    std::shared_ptr<modelo::InterfazTipoAcorde>(), 4, tonica);
    EXPECT_EQ(navegador.registro,
              QStringList({"3:setModoFiltroCompatibles SI", "3:setTipoAcordeCompatibleSeleccionado",
                           "3:setTonicaSeleccionada", "tab 3"}));
    navegador.registro.clear();
    navegador.escalas.cargada = true;
    saltoCompatible(&navegador, IndiceSeccion::Escalas, navegador.receptorEscalasCompatibles(),
                    std::shared_ptr<modelo::InterfazTipoAcorde>(), 4, tonica);
    EXPECT_EQ(navegador.registro, QStringList({"3:mostrarEscalasCompatiblesConAcorde 4 SI", "tab 3"}));
}

}  // namespace
