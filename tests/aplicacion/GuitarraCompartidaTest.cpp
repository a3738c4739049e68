#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <cmath>

#include "aplicacion/AppDelegate.h"
#include "aplicacion/VentanaNotas.h"
#include "comun/CarpetaTemporal.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"

using guitarra::Dudavura;

namespace aplicacion {

namespace {

// Kept for the process and never destroyed: the pointing device the test events create must not
// outlive it at exit.
void aplicacionQt() {
    static int argc = 1;
    static char nombre[] = "tests_aplicacion";
    static char* argv[] = {nombre, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// A delegate whose instrument plays into an offline device on virtual time, with its own
// defaults and an empty user store.
struct Entorno {
    Entorno() {
        OpcionesAppDelegate o;
        o.carpetaDocumentos = usuario.ruta();
        o.opcionesGuitarra.dispositivo = dispositivo;
        o.opcionesGuitarra.despachador = &despachador;
        o.preferencias = &preferencias;
        delegado = std::make_unique<AppDelegate>(std::move(o));
    }
    // First, so it goes last: the delegate's stores close before their folder is removed.
    comun::CarpetaTemporal usuario{"dq_guitarra_"};
    std::shared_ptr<audio::DispositivoOffline> dispositivo = std::make_shared<audio::DispositivoOffline>();
    despacho::DespachadorVirtual despachador;
    preferencias::PreferenciasMemoria preferencias;
    std::unique_ptr<AppDelegate> delegado;
};

double energia(const std::vector<float>& muestras) {
    double e = 0;
    for (float m : muestras)
        e += double(m) * m;
    return e;
}

}  // namespace

TEST(GuitarraCompartida, SeAfinaConLaAfinacionGuardadaYLosAjustes) {
    struct Caso {
        const char* clave;
        int capoGuardado;
        bool zurdo;
        int capoEsperado;
    };
    const Caso casos[] = {
        {"standard", 0, false, 0},
        {"no_existe", 3, true, 3},    // unknown key: the default tuning, the saved capo and hand
        {"", 0, false, 0},            // nothing saved
        {"standard", 99, false, 24},  // a hand-edited capo stays on the neck
        {"standard", -5, false, 0},
    };
    for (const auto& c : casos) {
        Entorno e;
        e.preferencias.escribirEntero(preferencias::claves::configCapo, c.capoGuardado);
        e.preferencias.escribirBool(preferencias::claves::configModoZurdo, c.zurdo);
        EXPECT_EQ(e.delegado->guitarra(), nullptr);
        e.delegado->inicializarDudavura(c.clave);
        Dudavura* g = e.delegado->guitarra();
        ASSERT_NE(g, nullptr) << c.clave;
        ASSERT_TRUE(g->afinacion()) << c.clave;
        EXPECT_EQ(g->afinacion()->texto("id_afinacion"), "standard") << c.clave;
        EXPECT_EQ(g->numeroCuerdas(), 6);
        // E A D G B E, first string highest.
        const int abiertas[] = {4, 11, 7, 2, 9, 4};
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(g->obtenerNotaEnTraste(0, s), abiertas[s]) << c.clave << " string " << s;
        EXPECT_EQ(g->capoEnTraste(), c.capoEsperado) << c.clave;
        EXPECT_EQ(g->modoZurdo(), c.zurdo) << c.clave;
        EXPECT_TRUE(g->estadoSonido());
    }
}

TEST(GuitarraCompartida, UnaNotaTocadaEnLaVentanaSuenaEnElInstrumento) {
    aplicacionQt();
    modelo::SeleccionIdiomasTemporal guardada({});
    Entorno e;
    e.delegado->inicializarDudavura("standard");
    VentanaNotas v(*e.delegado);

    // Every pitch class is found low on the neck, near the middle strings.
    for (int pc = 0; pc < 12; ++pc) {
        auto [cuerda, traste] = v.tocarNota(pc);
        ASSERT_GE(cuerda, 0) << pc;
        EXPECT_LT(traste, 12) << pc;
        EXPECT_EQ(e.delegado->guitarra()->obtenerNotaEnTraste(traste, cuerda), pc);
    }
    EXPECT_EQ(v.tocarNota(12), std::make_pair(-1, -1));
    EXPECT_EQ(v.tocarNota(-1), std::make_pair(-1, -1));

    // A click on the label of A sounds: the offline device hears the sample.
    Entorno limpio;
    limpio.delegado->inicializarDudavura("standard");
    VentanaNotas w(*limpio.delegado);
    limpio.despachador.avanzar(despacho::nsDeSegundos(0.1));
    limpio.dispositivo->ejecutar(4800);
    EXPECT_EQ(energia(limpio.dispositivo->salida()), 0.0);
    QTest::mouseClick(w.findChild<QLabel*>("nota9"), Qt::LeftButton);
    limpio.despachador.avanzar(despacho::nsDeSegundos(0.1));
    limpio.dispositivo->ejecutar(48000, {512});
    EXPECT_GT(energia(limpio.dispositivo->salida()), 1.0);
}

TEST(GuitarraCompartida, SinInstrumentoLaVentanaNoTocaNada) {
    aplicacionQt();
    modelo::SeleccionIdiomasTemporal guardada({});
    Entorno e;
    VentanaNotas v(*e.delegado);
    EXPECT_EQ(v.tocarNota(9), std::make_pair(-1, -1));
    QTest::mouseClick(v.findChild<QLabel*>("nota9"), Qt::LeftButton);  // must not crash
}

}  // namespace aplicacion
