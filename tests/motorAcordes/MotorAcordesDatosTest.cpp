// The shipped recommended voicings, through the engine: every stored row is a voicing the engine
// accepts on some root, and the chord types that have rows find stored voicings on every root.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "MotorAcordesPrueba.h"
#include "motorAcordes/FuentePosicionesRecomendadasAlmacen.h"

namespace motorAcordes {

namespace {

class DatosRecomendadas : public motor_prueba::Motor {};

// Each chord type with stored rows is asked for on all twelve roots, and the identifiers of the
// listed voicings are pooled. A row may drop out on some roots, so it fails only when its
// identifier turns up on none of them.
TEST_F(DatosRecomendadas, CadaFilaGuardadaEsUnaPosicionValida) {
    auto* contexto = motor_prueba::Base::instancia().contexto();
    ASSERT_NE(contexto, nullptr);
    // Googletest builds a new engine for each test, so the source has to be set here, before the
    // first procesar().
    motor.fuentePosicionesRecomendadas = std::make_shared<FuentePosicionesRecomendadasAlmacen>(*contexto);
    for (const char* afinacion : {"standard", "standard7"}) {
        afinar(afinacion);
        std::map<std::string, std::set<int>> filas;  // chord type -> identificadores
        for (const auto& o : contexto->objetosEntidad("PosicionesAcordesRecomendadas"))
            if (auto p = std::dynamic_pointer_cast<modelo::PosicionesAcordesRecomendadas>(o);
                p && p->id_afinacion() == afinacion)
                filas[p->id_acorde()].insert(p->identificador());
        // With no rows the loop below would check nothing and the test would still pass.
        ASSERT_FALSE(filas.empty()) << afinacion;
        for (const auto& [clave, ids] : filas) {
            std::set<int> aceptadas;
            for (int tonica = 0; tonica < 12; ++tonica) {
                acorde(clave, tonica);
                motor.procesar();
                EXPECT_TRUE(motor.posicionesRecomendadasEncontradas)
                    << afinacion << " " << clave << " on " << tonica;
                for (int i = 0; i < motor.contadorPosicionesAcordes; ++i)
                    aceptadas.insert(motor.arrayPosicionesAcordes[i].identificadorPosicionRecomendada);
            }
            for (int id : ids)
                EXPECT_TRUE(aceptadas.count(id))
                    << afinacion << " " << clave << ": row " << id << " is never stored";
        }
    }
}

// Each shape is looked up by its exact text in the list of one request, so it needs one mark per
// string of the tuning: 0221xxx has seven, with root 11 (B) on the open lowest string.
TEST_F(DatosRecomendadas, FormasAbiertasEnSuSitio) {
    auto* contexto = motor_prueba::Base::instancia().contexto();
    motor.fuentePosicionesRecomendadas = std::make_shared<FuentePosicionesRecomendadasAlmacen>(*contexto);
    struct Caso {
        const char* afinacion;
        const char* acorde;
        int tonica;
        const char* forma;
    };
    const Caso casos[] = {
        {"standard", "mayor", 0, "x32010"},
        {"standard", "mayor", 9, "x02220"},
        {"standard", "mayor", 2, "xx0232"},
        {"standard", "mayor", 4, "022100"},
        {"standard", "mayor", 7, "320003"},
        {"standard", "mayor", 5, "133211"},
        {"standard", "menor", 11, "x24432"},
        {"standard", "7", 4, "020100"},
        {"standard", "m7", 9, "x02010"},
        // The E shapes on a seven-string's low B string.
        {"standard7", "mayor", 11, "0221xxx"},
        {"standard7", "menor", 11, "0220xxx"},
        {"standard7", "7", 11, "0201xxx"},
        {"standard7", "m7", 11, "0200xxx"},
        {"standard7", "maj7", 11, "0211xxx"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.afinacion);
        afinar(c.afinacion);
        acorde(c.acorde, c.tonica);
        motor.procesar();
        // The pointer leads into the engine's own list, so it is read before the next request. A
        // missing shape ends the whole test at the assertion, since the checks after it would read
        // through null.
        const auto* r = buscar(c.forma);
        ASSERT_NE(r, nullptr) << c.forma;
        EXPECT_EQ(r->tipoPosicion, 1) << c.forma;
        EXPECT_EQ(r->esBasico, 1) << c.forma;
        // Entry 0 need not be the shape looked up: this checks that a voicing of kind 1 leads the
        // list.
        EXPECT_EQ(motor.arrayPosicionesAcordes[0].tipoPosicion, 1);
    }
}

}  // namespace

}  // namespace motorAcordes
