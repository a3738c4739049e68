// The save step: hash, duplicate control, database identifier and the sonority rules the options relax.
#include <gtest/gtest.h>

#include <cstdlib>

#include "MotorAcordesPrueba.h"
#include "motorAcordes/internal/CompararEnteros.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

namespace {

class Guardado : public motor_prueba::Motor {
  protected:
    std::array<std::int32_t, 7> porCuerda(std::initializer_list<int> v) {
        std::array<std::int32_t, 7> t{-1, -1, -1, -1, -1, -1, -1};
        std::size_t i = 0;
        for (int x : v)
            t[i++] = x;
        return t;
    }
    std::int64_t hash(std::initializer_list<int> v) {
        const auto t = porCuerda(v);
        std::int32_t a[7];
        std::copy(t.begin(), t.end(), a);
        return motor.hashPosicionAcorde(a, 0);
    }
    bool guardar(const char* texto, int exenta) {
        const auto t = motor_prueba::forma(texto);
        std::int32_t a[7];
        std::copy(t.begin(), t.end(), a);
        int inicio = 99;
        for (int x : a)
            if (x >= 0)
                inicio = std::min(inicio, x);
        motor.contadorPosicionesAcordes = 0;
        return motor.verificarYGuardarPosicion(a, inicio, motor.hashPosicionAcorde(a, inicio), exenta);
    }
};

TEST_F(Guardado, HashConDesbordamientoDe32Bits) {
    motor.actualizarInstrumento();
    EXPECT_EQ(hash({0, 1, 0, 2, 3, -1}), 100020400);
    EXPECT_EQ(hash({3, 3, 0, 0, 2, 3}), 235229132);
    EXPECT_EQ(hash({3, 0, 0, 0, 2, 3}), -64770868);
    EXPECT_EQ(hash({-1, -1, -1, -1, -1, -1}), -727379968);
    afinar("standard7");
    motor.actualizarInstrumento();
    EXPECT_EQ(hash({0, 1, 0, 2, 3, -1, -1}), 1412105408);
}

TEST_F(Guardado, IdentificadorRelativoAlTrasteMasBajo) {
    motor.actualizarInstrumento();
    RegistroPosicionAcorde r{};
    const int t[6] = {5, 5, 6, 7, 7, 5};
    for (int k = 0; k < 6; ++k)
        r.arrayCuerdasTrastes[k] = t[k];
    r.arrayCuerdasTrastes[6] = -1;
    r.trasteMasBajoUsado = 5;
    EXPECT_EQ(motor.generarIdentificadorPosicionAcordeDB(r), 133211);
}

TEST_F(Guardado, ControlDeDuplicadosExacto) {
    motor.actualizarInstrumento();
    motor.reiniciarControlDuplicados();
    const std::int32_t a[7] = {0, 1, 0, 2, 3, -1, -1};
    const std::int32_t b[7] = {3, 3, 0, 0, 2, 3, -1};
    EXPECT_TRUE(motor.gestionDuplicados(a, 0));
    EXPECT_FALSE(motor.gestionDuplicados(a, 0));
    EXPECT_TRUE(motor.gestionDuplicados(b, 0));
    EXPECT_TRUE(motor.gestionDuplicados(a, 1));
    EXPECT_EQ(motor.contadorControlDuplicados, 3);
    EXPECT_EQ(motor.arrayTemporalControlDuplicados[0], 0);
    motor.reiniciarControlDuplicados();
    EXPECT_TRUE(motor.gestionDuplicados(a, 0));
}

TEST_F(Guardado, TablaLlenaDetieneLaEjecucionSinEscribirFuera) {
    motor.actualizarInstrumento();
    motor.reiniciarControlDuplicados();
    std::int32_t t[7] = {-1, -1, -1, -1, -1, -1, -1};
    int aceptadas = 0;
    for (int i = 0; i < MotorAcordes::kCapacidadControlDuplicados + 10; ++i) {
        t[0] = i % 25;
        t[1] = (i / 25) % 25;
        t[2] = (i / 625) % 25;
        t[3] = i / 15625;
        aceptadas += motor.gestionDuplicados(t, 0) ? 1 : 0;
    }
    EXPECT_EQ(aceptadas, MotorAcordes::kCapacidadControlDuplicados - 1);
    EXPECT_TRUE(motor.ejecucionDetenida);
    EXPECT_EQ(motor.contadorControlDuplicados, MotorAcordes::kCapacidadControlDuplicados - 1);
}

TEST_F(Guardado, VozIncompletaSeGuardaSinReglasDeSonoridad) {
    acorde("mayor", 0);
    motor.procesar();
    ASSERT_TRUE(guardar("x32010", 0));
    const auto& r = motor.arrayPosicionesAcordes[0];
    EXPECT_EQ(r.forzarValidez, 1);  // five strings for three notes
    EXPECT_EQ(r.tipoPosicion, 2);
    EXPECT_EQ(r.esBasico, 0);
    EXPECT_EQ(r.tonica, 0);
    EXPECT_EQ(r.notaBajoOAguda, 0);
    EXPECT_EQ(r.arrayContadorIntervalos[0], 2);
    EXPECT_EQ(r.arrayContadorIntervalos[4], 2);
    EXPECT_EQ(r.arrayContadorIntervalos[7], 1);
    EXPECT_EQ(r.arrayCuerdasNotas[5], -1);
    EXPECT_EQ(r.hashOrigen, 100020400);
    // One digit per string from string 0, fret - 1 + 1 above the lowest fretted fret (open: 0).
    EXPECT_EQ(r.identificadorDB, 32010);
}

// A root set outside 0..11 after the request (the field is the screen's) is read as its pitch
// class: the complete triad x 3 2 0 x x keeps its root and the record names C.
TEST_F(Guardado, FundamentalFueraDeRangoSeLeeComoSuClase) {
    acorde("mayor", 0);
    motor.procesar();
    for (int tonica : {12, -12}) {
        motor.tonicaSeleccionadaInt = tonica;
        ASSERT_TRUE(guardar("x320xx", 0)) << tonica;
        EXPECT_EQ(motor.arrayPosicionesAcordes[0].forzarValidez, 0);
        EXPECT_EQ(motor.arrayPosicionesAcordes[0].tonica, 0);
        EXPECT_EQ(motor.arrayPosicionesAcordes[0].arrayContadorIntervalos[0], 1);
    }
}

struct CasoSonoridad {
    const char* forma;
    int exenta;  // pitch class allowed twice
    OpcionesPosicionesAcorde opciones;
    bool guardada;
};

// C7 (C E G B♭): four-string voicings with one note on two strings. Four strings for four notes
// count as complete even without the B♭ (8 x 10 9 8 x is C C E G), so the sonority rules apply.
TEST_F(Guardado, DuplicadosYDisonanciasSegunLasOpciones) {
    acorde("7", 0);
    motor.procesar();
    OpcionesPosicionesAcorde omitidas;
    omitidas.configPosicionSonoridadConNotasOmitidasORepetidas = true;
    OpcionesPosicionesAcorde ambas = omitidas;
    ambas.configPosicionSonoridadDisonante = true;
    const CasoSonoridad casos[] = {
        {"8x(10)98x", 0, {}, true},      // root doubled, the root is the wanted note
        {"8x(10)98x", 4, {}, false},     // the same when E is wanted: the root may not double
        {"6x855x", 0, {}, false},        // seventh doubled
        {"6x855x", 0, omitidas, false},  // still a dissonant doubling
        {"6x855x", 0, ambas, true},      //
        {"6x855x", 10, {}, false},       // wanted B♭ passes the doubling rule, not the dissonance
    };
    for (const auto& c : casos) {
        motor.ActualizarOpcionesPosicionesAcorde(c.opciones);
        EXPECT_EQ(guardar(c.forma, c.exenta), c.guardada) << c.forma << " exempt " << c.exenta;
    }
}

TEST(CompararEnteros, RestaYOrdenAscendente) {
    const int tres = 3, siete = 7;
    EXPECT_EQ(compararEnteros(&tres, &siete), -4);
    EXPECT_EQ(compararEnteros(&siete, &tres), 4);
    EXPECT_EQ(compararEnteros(&tres, &tres), 0);
    int v[] = {12, 0, 5, 5};
    std::qsort(v, 4, sizeof(int), compararEnteros);
    EXPECT_EQ((std::array<int, 4>{v[0], v[1], v[2], v[3]}), (std::array<int, 4>{0, 5, 5, 12}));
}

}  // namespace

}  // namespace motorAcordes
