// The position check on shapes every guitarist knows, and on the voicings it must refuse.
#include <gtest/gtest.h>

#include "MotorAcordesPrueba.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

using motor_prueba::dedosDe;

namespace {

class PosicionVerificacion : public motor_prueba::Motor {};

struct CasoForma {
    const char* acorde;
    int tonica;
    const char* forma;  // lowest string first
    const char* dedos;  // finger per string, lowest first: - unplayed, 0 open
    int trasteCejilla;  // absolute fret of the barre, -1 none
};

// The open and barre shapes: fingers in fret order from the bass side, a barre as one finger.
TEST_F(PosicionVerificacion, FormasHabitualesConSusDedosYCejillas) {
    const CasoForma casos[] = {
        {"mayor", 0, "x32010", "-32010", -1}, {"mayor", 9, "x02220", "-01230", -1},
        {"mayor", 2, "xx0232", "--0132", -1}, {"mayor", 4, "022100", "023100", -1},
        {"mayor", 7, "320003", "210003", -1}, {"mayor", 5, "133211", "134211", 1},
        {"menor", 11, "x24432", "-13421", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.forma);
        acorde(c.acorde, c.tonica);
        motor.procesar();
        bool valida = false;
        const auto r = verificar(c.forma, &valida);
        ASSERT_TRUE(valida);
        EXPECT_EQ(dedosDe(r, 6), c.dedos);
        for (int rel = 0; rel < 25; ++rel)
            EXPECT_EQ(r.arrayCejillaEsPosibleEnTrastes[rel], rel + r.trasteInicio == c.trasteCejilla ? 1 : 0);
        // The same shape is among the voicings of the request, fingered alike.
        const auto* generada = buscar(c.forma);
        ASSERT_NE(generada, nullptr) << "not generated";
        EXPECT_EQ(dedosDe(*generada, 6), c.dedos);
    }
}

TEST_F(PosicionVerificacion, RechazosYCasosLimite) {
    acorde("mayor", 2);
    motor.procesar();
    struct Caso {
        const char* forma;
        bool valida;
    };
    const Caso casos[] = {
        {"x50xxx", false},  // open D next to the A string's D at fret 5
        {"x5x7xx", true},   // the same pitch class with an unplayed string between
        {"x12345", false},  // five fretted frets
        {"x(12)(13)(14)(15)(16)", false},
        {"000000", true},  // open strings never count as fretted frets
    };
    for (const auto& c : casos)
        EXPECT_EQ(verificar(c.forma).esValida, c.valida ? 1 : 0) << c.forma;
}

TEST_F(PosicionVerificacion, TodasAlAire) {
    guitarra.setCapoEnTraste(2);
    acorde("menor", 4);
    motor.procesar();
    bool valida = false;
    const auto r = verificar("222222", &valida);
    ASSERT_TRUE(valida);
    EXPECT_EQ(r.dedosNecesariosManoIzquierda, 0);
    EXPECT_EQ(r.trasteMasBajoUsado, 2);
    EXPECT_EQ(r.tieneNotaEnTrasteCero, 1);
    EXPECT_EQ(r.distanciaEnTrastesEntrePrimerYUltimoDedo, 2);
    EXPECT_EQ(r.distanciaTotal, 0.0f);
    EXPECT_EQ(r.numeroCuerdasTocadas, 6);
    EXPECT_EQ(r.arrayCuerdasTrastes[6], -1);
    EXPECT_EQ(r.cuerdaMasAguda, 0);
    EXPECT_EQ(r.cuerdaMasGrave, 5);
}

TEST_F(PosicionVerificacion, CuerdasEnMedioSinUsar) {
    acorde("mayor", 7);
    motor.procesar();
    // Only the string next to the bass unplayed: still one strum.
    auto r = verificar("3x0003");
    EXPECT_EQ(r.tieneCuerdasEnMedioSinUsar, 0);
    EXPECT_EQ(r.rasgueoPosible, 1);
    r = verificar("32x003");
    EXPECT_EQ(r.tieneCuerdasEnMedioSinUsar, 1);
    EXPECT_EQ(r.rasgueoPosible, 0);
}

TEST_F(PosicionVerificacion, EntradasImposiblesSeRechazanSinSalirDeLasTablas) {
    acorde("mayor", 0);
    motor.procesar();
    RegistroPosicionAcorde r{};
    for (auto& t : r.arrayCuerdasTrastes)
        t = -1;
    EXPECT_FALSE(motor.verificarPosicion(&r, 0));  // nothing played
    r.arrayCuerdasTrastes[0] = 25;
    EXPECT_FALSE(motor.verificarPosicion(&r, 10));  // past the last fret (octave fold at a high capo)
    r.arrayCuerdasTrastes[0] = 3;
    EXPECT_FALSE(motor.verificarPosicion(&r, 5));  // below the start fret
    EXPECT_FALSE(motor.verificarPosicion(&r, -1));
    EXPECT_TRUE(motor.verificarPosicion(&r, 3));
    EXPECT_FALSE(motor.verificarPosicion(nullptr, 0));
}

TEST_F(PosicionVerificacion, NotasFueraDelAcordeNoRompenElOrden) {
    // The chord search checks any notes, also before any chord type was placed.
    MotorAcordes vacio(&guitarra);
    RegistroPosicionAcorde r{};
    const auto t = motor_prueba::forma("x32010");
    for (int k = 0; k < 7; ++k)
        r.arrayCuerdasTrastes[k] = t[static_cast<std::size_t>(k)];
    EXPECT_TRUE(vacio.verificarPosicion(&r, 0));
    EXPECT_EQ(r.puntuacionSonoridadInvertida, 0.0f);
    // The open G is no note of A minor.
    acorde("menor", 9);
    motor.procesar();
    EXPECT_TRUE(motor.verificarPosicion(&r, 0));
}

TEST_F(PosicionVerificacion, NotaDeOctavaAltaAntesDeTiempo) {
    // Root in the bass; a ninth less than an octave above it is out of place, an octave higher not.
    acorde("add9", 0);
    motor.procesar();
    auto r = verificar("x30xxx");  // C3 then D3: a ninth sounding as a second
    EXPECT_EQ(r.notasUnaOctavaMasAltaAparecenAntesDeLoDebido, 1);
    r = verificar("x3xx3x");  // C3 then D4: a real ninth
    EXPECT_EQ(r.notasUnaOctavaMasAltaAparecenAntesDeLoDebido, 0);
}

TEST_F(PosicionVerificacion, PesoDeLaDistanciaEntreDedos) {
    acorde("mayor", 0);
    motor.procesar();
    // Fingers on strings 5, 4, 3, 2 in fret order: the last step keeps going down and weighs 1.5.
    const auto a = verificar("5678xx");
    // Strings 5, 3, 4, 2: the last step changes direction and weighs 1.0.
    const auto b = verificar("5768xx");
    auto real = [&](const RegistroPosicionAcorde& r, int i, int j) {
        return guitarra.calcularDistanciaRealEntreDosDedosDedo1(r.arrayPosicionDedos[i],
                                                                r.arrayPosicionDedos[j]);
    };
    ASSERT_EQ(a.dedosNecesariosManoIzquierda, 4);
    EXPECT_FLOAT_EQ(a.distanciaTotal, real(a, 0, 1) + real(a, 1, 2) + 1.5f * real(a, 2, 3));
    ASSERT_EQ(b.dedosNecesariosManoIzquierda, 4);
    EXPECT_FLOAT_EQ(b.distanciaTotal, real(b, 0, 1) + real(b, 1, 2) + real(b, 2, 3));
}

}  // namespace

}  // namespace motorAcordes
