#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>

#include "aplicacion/AppDelegate.h"
#include "comun/CarpetaTemporal.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/preferencias/PreferenciasMemoria.h"

using guitarra::Dudavura;

namespace aplicacion {

namespace {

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
        {"standard", 99, false, 12},  // a hand-edited capo stays within the frets the settings offer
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

}  // namespace aplicacion
