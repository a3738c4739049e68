// Barres, the thumb and finger numbers on small fixtures where one rule decides.
#include <gtest/gtest.h>

#include "MotorAcordesPrueba.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

using motor_prueba::dedosDe;

namespace {

class CejillaDedos : public motor_prueba::Motor {
  protected:
    void SetUp() override {
        Motor::SetUp();
        acorde("mayor", 0);
        motor.procesar();
    }
    static int cejilla(const RegistroPosicionAcorde& r, int traste) {
        return r.arrayCejillaEsPosibleEnTrastes[traste - r.trasteInicio];
    }
    static int necesarios(const RegistroPosicionAcorde& r, int traste) {
        return r.arrayNumDedosNecesariosEnTraste[traste - r.trasteInicio];
    }
};

TEST_F(CejillaDedos, CejillaCompletaDeFaYPulgarAbandonado) {
    motor.opciones.configPosicionUsoPulgar = true;
    const auto r = verificar("133211");
    EXPECT_EQ(cejilla(r, 1), 1);
    EXPECT_EQ(necesarios(r, 1), 1);
    EXPECT_EQ(cejilla(r, 3), 0);  // the G string at fret 2 lies on its treble side
    EXPECT_EQ(necesarios(r, 3), 2);
    // Planned on fret 1, given up: the barre already covers the bass and strings 1-4 are fretted.
    EXPECT_EQ(r.usaDedoPulgarEnTraste, -1);
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(r.arrayCejillaSeUsaEnTrastesCuerdas[0][s], s == 0 || s == 1 || s == 5 ? 1 : 0);
}

TEST_F(CejillaDedos, PulgarEnLaCuerdaGrave) {
    const char* forma = "244320";  // F# on the low string at the lowest fret, five fretted strings
    motor.opciones.configPosicionUsoPulgar = true;
    auto r = verificar(forma);
    EXPECT_EQ(r.usaDedoPulgarEnTraste, 2);
    // The thumb frets the bass: no finger row names string 5.
    for (int k = 0; k < r.dedosNecesariosManoIzquierda; ++k)
        EXPECT_NE(r.arrayPosicionDedos[k][1], 5);
    motor.opciones.configPosicionUsoPulgar = false;
    r = verificar(forma);
    EXPECT_EQ(r.usaDedoPulgarEnTraste, -1);
}

TEST_F(CejillaDedos, DondeLaCejillaNoLlega) {
    // A string between the two played lower than the barre fret stops it: m - i fingers.
    auto r = verificar("xxx313");
    EXPECT_EQ(cejilla(r, 3), 0);
    EXPECT_EQ(necesarios(r, 3), 2);
    // A treble-side string played lower: no barre at all.
    r = verificar("xx2230");
    EXPECT_EQ(cejilla(r, 2), 0);
    EXPECT_EQ(necesarios(r, 2), 2);
    // An unplayed string inside the barre's range: the barre stays, the strum does not.
    r = verificar("x3x333");
    EXPECT_EQ(cejilla(r, 3), 1);
    EXPECT_EQ(r.rasgueoPosible, 0);
}

TEST_F(CejillaDedos, ReglasQueQuitanOMantienenLaCejilla) {
    // Open strings, two fretted frets, two neighbouring strings below one a fret higher: two fingers.
    auto r = verificar("x0223x");
    EXPECT_EQ(cejilla(r, 2), 0);
    EXPECT_EQ(r.dedosNecesariosManoIzquierda, 3);
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(r.arrayCejillaSeUsaEnTrastesCuerdas[2][s], 0);
    // The last barre is judged by comparing a fret with the string index of the previous fret's
    // first string: string 2 at fret 4 is not "below" string index 3, so the barre at 9 stays.
    r = verificar("xx6499");
    EXPECT_EQ(cejilla(r, 9), 1);
}

TEST_F(CejillaDedos, LaCejillaDaSuDedoATodasSusCuerdas) {
    const auto r = verificar("x75555");
    ASSERT_TRUE(r.esValida);
    EXPECT_EQ(dedosDe(r, 6), "-31111");  // a barre as finger 1 pushes the next finger to 3
}

struct CasoDedos {
    const char* forma;
    const char* dedos;  // "" when rejected
};

// Distances along the neck, in mm from the fret table (fret 1 36.35, 5 162.48, ...).
TEST_F(CejillaDedos, NumerosDeDedosYLimitesDeApertura) {
    const CasoDedos casos[] = {
        {"xxx78x", "---12-"},     // one fret apart: 1, 2
        {"xxx7(10)x", "---14-"},  // three frets up: little finger
        {"xxx16x", "---14-"},     // 129 mm: within the 150 mm of a free hand
        {"xx116x", ""},           // the same stretch from a barre: over 120 mm
        {"xxx17x", ""},           // 155 mm
        {"x02220", "-01230"},     // three fingers on one fret
        {"xx5555", "--1111"},     // one barre
        {"x1234x", "-1234-"},     // four fingers, one fret each
        {"1456xx", ""},           // index to middle finger 70 mm near the nut
    };
    for (const auto& c : casos) {
        bool valida = false;
        const auto r = verificar(c.forma, &valida);
        EXPECT_EQ(valida, *c.dedos != '\0') << c.forma;
        if (valida) {
            EXPECT_EQ(dedosDe(r, 6), c.dedos) << c.forma;
        }
    }
}

}  // namespace

}  // namespace motorAcordes
