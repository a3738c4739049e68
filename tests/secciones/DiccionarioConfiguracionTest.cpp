/*
 * Checks how a set of optional settings travels through a string-keyed map and back, and when it
 * asks for a change of tuning. The fields go out through aMapa and return through desdeMapa, where
 * a missing or unusable value leaves its field empty instead of failing. The last test skips the
 * map and puts the fields straight into afinacionCambiada.
 */
#include <gtest/gtest.h>

#include <QVariantMap>

#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ObjetoSuelto.h"
#include "secciones/ClavesConfiguracion.h"
#include "secciones/DiccionarioConfiguracion.h"

using secciones::DiccionarioConfiguracion;
namespace claves = secciones::claves;

namespace {

// Builds a new object on each call, so two calls with one id give equal ids at different
// addresses; the tuning comparison below relies on that.
std::shared_ptr<modelo::Afinaciones> afinacion(const char* id) {
    return almacen::crearObjetoSuelto<modelo::Afinaciones>("Afinaciones",
                                                           {{"id_afinacion", id}, {"numero_cuerdas", 6}});
}

// The flags mix true and false on purpose: a stored false must still be written, or the map would
// hold fewer than 14 entries. The keys are spelled out here instead of taken from claves, so a
// changed constant fails the test even though writing and reading would still agree with each
// other.
TEST(DiccionarioConfiguracion, IdaYVueltaPorElMapaConLasClavesLiterales) {
    DiccionarioConfiguracion d;
    d.afinacion = afinacion("standard");
    d.trasteCapo = 3;
    d.modoZurdo = true;
    d.mostrarSimbolosDobles = false;
    d.modoAvanzado = true;
    d.modo = false;
    d.afinacionUsuarioSeleccionadaModificada = false;
    d.idiomaNotas = true;
    d.aperturaManoExtendida = true;
    d.cuerdasEnMedioSinUsar = false;
    d.sonoridadConNotasOmitidasORepetidas = true;
    d.numeroTrastesExtendido = false;
    d.sonoridadDisonante = true;
    d.usoPulgar = false;

    const QVariantMap mapa = d.aMapa();
    EXPECT_EQ(mapa.size(), 14);
    for (const char* clave :
         {"afinacion", "traste capo", "modo zurdo", "mostrar simbolos dobles", "modo avanzado", "modo",
          "afinacion usuario seleccionada modificada", "idioma notas", "apertura mano exntendida",
          "cuerdas en medio sin usar", "sonoridad notas repetidas u omitidas", "numero trastes entendido",
          "sonoridad disonante", "uso pulgar"})
        EXPECT_TRUE(mapa.contains(clave)) << clave;
    EXPECT_EQ(mapa.value("traste capo").toInt(), 3);
    EXPECT_TRUE(mapa.value("apertura mano exntendida").toBool());

    const DiccionarioConfiguracion vuelta = DiccionarioConfiguracion::desdeMapa(mapa);
    EXPECT_EQ(vuelta, d);
    // The map carries the shared pointer itself, so the same tuning object comes back, not a copy
    // with equal contents.
    EXPECT_EQ(vuelta.afinacion.get(), d.afinacion.get());
}

// An unset field has two faces: the readers capo() and si() turn it into 0 or false, while the map
// leaves it out and the field itself stays empty. Giving fields a default value would break the
// second half.
TEST(DiccionarioConfiguracion, LoQueFaltaSeLeeComoNoOCeroYNoSeEscribe) {
    const DiccionarioConfiguracion vacio;
    EXPECT_TRUE(vacio.aMapa().isEmpty());
    EXPECT_EQ(vacio.capo(), 0);
    EXPECT_FALSE(DiccionarioConfiguracion::si(vacio.modoZurdo));

    QVariantMap parcial{{claves::modoZurdo, true}};
    const auto d = DiccionarioConfiguracion::desdeMapa(parcial);
    EXPECT_EQ(d.modoZurdo, std::optional<bool>(true));
    EXPECT_FALSE(d.modo.has_value());
    EXPECT_FALSE(d.afinacion);
}

TEST(DiccionarioConfiguracion, ValoresDeOtraClaseSeLeenComoAusentes) {
    struct Caso {
        const char* clave;
        QVariant valor;
        bool presente;
    };
    // A fret of 5 is kept while -1 and 25 are dropped, not clamped. Text is refused even where
    // QVariant could convert it, as with "3".
    const Caso casos[] = {
        {claves::trasteCapo, 5, true},
        {claves::trasteCapo, -1, false},
        {claves::trasteCapo, 25, false},
        {claves::trasteCapo, QString("3"), false},
        {claves::modoZurdo, 1, true},  // a number is a flag
        {claves::modoZurdo, QString("YES"), false},
        {claves::afinacion, QString("standard"), false},
        {claves::afinacion, 7, false},
    };
    for (const auto& c : casos) {
        const auto d = DiccionarioConfiguracion::desdeMapa(QVariantMap{{c.clave, c.valor}});
        // Each map holds a single key, so any filled field among these three must come from it.
        const bool presente = d.trasteCapo.has_value() || d.modoZurdo.has_value() || d.afinacion != nullptr;
        EXPECT_EQ(presente, c.presente) << c.clave << " " << c.valor.toString().toStdString();
    }
    // A number given as a flag keeps its truth.
    EXPECT_EQ(DiccionarioConfiguracion::desdeMapa(QVariantMap{{claves::modo, 0}}).modo,
              std::optional<bool>(false));
}

// A missing tuning wins over everything, even a raised edited flag. Otherwise the flag alone
// forces a change, and without it the ids decide, not the addresses. With no current tuning, one
// that was sent counts as a change.
TEST(DiccionarioConfiguracion, CambioDeAfinacion) {
    const auto estandar = afinacion("standard");
    const auto otra = afinacion("drop d");
    struct Caso {
        std::shared_ptr<modelo::Afinaciones> enDiccionario;
        const modelo::Afinaciones* actual;
        bool modificada;
        bool cambiada;
    };
    const Caso casos[] = {
        {nullptr, estandar.get(), true, false},  // no tuning sent: keep the current one
        {estandar, estandar.get(), false, false},
        {afinacion("standard"), estandar.get(), false, false},  // same id, another object
        {estandar, estandar.get(), true, true},                 // the selected user tuning was edited
        {otra, estandar.get(), false, true},
        {estandar, nullptr, false, true},
    };
    for (const auto& c : casos) {
        DiccionarioConfiguracion d;
        d.afinacion = c.enDiccionario;
        d.afinacionUsuarioSeleccionadaModificada = c.modificada;
        EXPECT_EQ(d.afinacionCambiada(c.actual), c.cambiada);
    }
}

}  // namespace
