// The voicing generator: which voicings it builds, in which order, and what the options change.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MotorAcordesPrueba.h"

using guitarra::DescripcionAfinacion;
using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

using motor_prueba::formaDe;

namespace {

// Helpers to question the list the engine holds after a request. String 0 is the highest, so the
// bass is looked for from the last string downwards and the top note from string 0 upwards.
class Generador : public motor_prueba::Motor {
  protected:
    // Pitch class on the lowest played string, or -1 when none is played. For x32010, string 5 is
    // skipped and string 4 at fret 3 gives 0, a C.
    int notaGrave(const RegistroPosicionAcorde& r) const {
        for (int k = cuerdas() - 1; k >= 0; --k)
            if (r.arrayCuerdasTrastes[k] != -1)
                return r.arrayCuerdasNotas[k];
        return -1;
    }
    // The same scan from the treble side: x32010 ends at once on string 0, the open E, and gives
    // 4.
    int notaAguda(const RegistroPosicionAcorde& r) const {
        for (int k = 0; k < cuerdas(); ++k)
            if (r.arrayCuerdasTrastes[k] != -1)
                return r.arrayCuerdasNotas[k];
        return -1;
    }
    // Stops at the first record that satisfies f. Only the first contadorPosicionesAcordes places
    // of the array are looked at; an empty list gives false.
    template <class F>
    bool alguna(F f) const {
        for (int i = 0; i < motor.contadorPosicionesAcordes; ++i)
            if (f(motor.arrayPosicionesAcordes[i]))
                return true;
        return false;
    }
    // Holds when no record breaks f, so it is also true of an empty list. That is why the tests
    // assert a count above zero before relying on it.
    template <class F>
    bool todas(F f) const {
        return !alguna([&](const RegistroPosicionAcorde& r) { return !f(r); });
    }
};

TEST_F(Generador, OrdenDeConstruccionDelEjemploDeDoMayor) {
    acorde("mayor", 0);
    motor.procesar();
    EXPECT_TRUE(motor.generadorEjecutadoEnUltimaPeticion);
    EXPECT_EQ(motor.intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas, 0);
    const auto f = formas();
    ASSERT_GE(f.size(), 3u);
    // Start fret 0 first; on the A string's C the builder tries the open E before the G on top.
    EXPECT_EQ(f[0], "x32010");
    // Index of a voicing in the list; one that is absent gets the position past the end.
    const auto pos = [&](const std::string& s) { return std::find(f.begin(), f.end(), s) - f.begin(); };
    EXPECT_LT(pos("x32010"), pos("x32013"));
    EXPECT_LT(pos("x32013"), pos("x3201x"));
    // The list runs by start fret.
    for (int i = 1; i < motor.contadorPosicionesAcordes; ++i)
        EXPECT_LE(motor.arrayPosicionesAcordes[i - 1].trasteInicio,
                  motor.arrayPosicionesAcordes[i].trasteInicio);
    // A set drops repeats, so equal sizes mean that no voicing is stored twice.
    EXPECT_EQ(std::set<std::string>(f.begin(), f.end()).size(), f.size());
}

TEST_F(Generador, NotaMasGraveOMasAguda) {
    acorde("mayor", 0);
    motor.procesar();
    ASSERT_GT(motor.contadorPosicionesAcordes, 0);
    EXPECT_TRUE(
        todas([&](const RegistroPosicionAcorde& r) { return notaGrave(r) == 0 && r.notaBajoOAguda == 0; }));
    // The third in the bass.
    motor.seleccionarNotaMasBajaOAguda(1);
    // The argument above is a place in the chord's note order, not a pitch: place 1 of C major is
    // the third, 4 semitones up. With the root at 0, interval and pitch class are both 4.
    EXPECT_EQ(motor.intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas, 4);
    EXPECT_EQ(motor.notaBajoOAgudaSeleccionada, 4);
    ASSERT_GT(motor.contadorPosicionesAcordes, 0);
    EXPECT_TRUE(todas([&](const RegistroPosicionAcorde& r) { return notaGrave(r) == 4; }));
    // Top mode keeps the picked note, now on top, and only strings 0-2 can carry it (three required notes).
    motor.conmutarModoAcordesSeleccionPorNotaMasBaja();
    EXPECT_EQ(motor.notaBajoOAgudaSeleccionada, 4);
    ASSERT_GT(motor.contadorPosicionesAcordes, 0);
    // In top mode notaBajoOAguda still records the lowest note of the voicing, not the picked one
    // on top.
    EXPECT_TRUE(todas([&](const RegistroPosicionAcorde& r) {
        return notaAguda(r) == 4 && r.cuerdaMasAguda <= 2 && r.notaBajoOAguda == notaGrave(r);
    }));
}

TEST_F(Generador, LasListasDelAcordeSonUnaCopia) {
    acorde("mayor", 0);
    motor.procesar();
    // Another screen places the shared chord type on its own root.
    motor.tipoAcordeSeleccionado->obtenerNotasAcorde(7, motor.arrayNotas, 1);
    // Place 0 is still C; had the engine shared the chord type's list, it would now hold 7.
    EXPECT_EQ(motor.arrayNotasEnOrdenAcorde[0], 0);
    motor.seleccionarNotaMasBajaOAguda(2);  // the fifth of C, not of G
    // Place 2 on G would have been (7 + 7) % 12 = 2.
    EXPECT_EQ(motor.notaBajoOAgudaSeleccionada, 7);
    ASSERT_GT(motor.contadorPosicionesAcordes, 0);
    // Only C, E and G may sound, with -1 for unplayed strings, so no note of the G chord has
    // slipped into the rebuilt list.
    EXPECT_TRUE(todas([](const RegistroPosicionAcorde& r) {
        for (int k = 0; k < 7; ++k)
            if (r.arrayCuerdasNotas[k] != -1 && r.arrayCuerdasNotas[k] != 0 && r.arrayCuerdasNotas[k] != 4 &&
                r.arrayCuerdasNotas[k] != 7)
                return false;
        return true;
    }));
}

TEST_F(Generador, SinNotaElegidaElCambioDeModoTomaLaFundamental) {
    acorde("menor", 9);
    motor.procesar();
    // Sets by hand the state with no picked interval, while a stale note, E, remains. The -1
    // decides: the mode change drops the E and takes the root, A (9).
    motor.intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas = -1;
    motor.notaBajoOAgudaSeleccionada = 4;
    motor.conmutarModoAcordesSeleccionPorNotaMasBaja();
    EXPECT_FALSE(motor.modoAcordesSeleccionPorNotaMasBaja);
    EXPECT_EQ(motor.notaBajoOAgudaSeleccionada, 9);
    EXPECT_EQ(motor.intervaloNotaMasBajaOAgudaSeleccionadoParaMostrarDiagramas, 0);
}

TEST_F(Generador, CejilloYTrastesAltos) {
    acorde("mayor", 0);
    guitarra.setCapoEnTraste(3);
    motor.procesar();
    ASSERT_GT(motor.contadorPosicionesAcordes, 0);
    // Start fret 12 is the last one without the extended option, and none lies below the capo.
    EXPECT_TRUE(
        todas([](const RegistroPosicionAcorde& r) { return r.trasteInicio >= 3 && r.trasteInicio <= 12; }));
    // The A-shape over the capo: open strings sound at the capo fret.
    EXPECT_NE(buscar("x35553"), nullptr);
    // A capo beyond fret 12 leaves no start fret at all, so the list is empty rather than kept
    // from the previous request.
    guitarra.setCapoEnTraste(13);
    motor.procesar();
    EXPECT_EQ(motor.contadorPosicionesAcordes, 0);
    // Changing the options rebuilds the list by itself, with no new call to procesar. The options
    // not named here take their defaults.
    motor.ActualizarOpcionesPosicionesAcorde({.configPosicionNumeroTrastesExtendido = true});
    ASSERT_GT(motor.contadorPosicionesAcordes, 0);
    EXPECT_TRUE(todas([](const RegistroPosicionAcorde& r) {
        // Extended start frets still keep each fretted note within fret 24.
        for (int k = 0; k < 7; ++k)
            if (r.arrayCuerdasTrastes[k] > 24)
                return false;
        return r.trasteInicio >= 13;
    }));
}

// C major needs three notes and this tuning has two strings, so no voicing can hold them all. The
// request must end with an empty list.
TEST_F(Generador, MasNotasObligatoriasQueCuerdas) {
    DescripcionAfinacion dos;
    dos.numeroCuerdas = 2;
    // Highest string first: E in octave 4, then B in octave 3.
    dos.arrayCuerdasNotas = {4, 11};
    dos.arrayCuerdasOctavas = {4, 3};
    ASSERT_TRUE(guitarra.afinar(dos));
    acorde("mayor", 0);
    motor.procesar();
    EXPECT_EQ(motor.contadorPosicionesAcordes, 0);
    EXPECT_EQ(motor.numeroCuerdasDudavura, 2);
}

TEST_F(Generador, SieteCuerdas) {
    afinar("standard7");
    acorde("mayor", 0);
    motor.procesar();
    ASSERT_GT(motor.contadorPosicionesAcordes, 0);
    // Index 6 is the seventh string, which must be put to use and not just carried along as
    // unplayed.
    EXPECT_TRUE(alguna([](const RegistroPosicionAcorde& r) { return r.arrayCuerdasTrastes[6] != -1; }));
    // Open C as on six strings, with one more unplayed string on the bass side.
    EXPECT_NE(buscar("xx32010"), nullptr);
    EXPECT_TRUE(todas([&](const RegistroPosicionAcorde& r) { return notaGrave(r) == 0; }));
}

TEST(OpcionesPosiciones, DiccionarioDeLaHojaDeOpciones) {
    OpcionesPosicionesAcorde actuales;
    actuales.configPosicionUsoPulgar = true;
    // The keys are matched as spelled here, odd spellings included; correcting one on this side
    // alone would leave its option unset.
    const auto o = MotorAcordes::opcionesDesdeDiccionario({{"apertura mano exntendida", true},
                                                           {"numero trastes entendido", true},
                                                           {"sonoridad disonante", false}},
                                                          actuales);
    EXPECT_TRUE(o.configPosicionAperturaManoExtendida);
    EXPECT_TRUE(o.configPosicionNumeroTrastesExtendido);
    EXPECT_FALSE(o.configPosicionSonoridadDisonante);
    EXPECT_FALSE(o.configPosicionCuerdasEnMedioSinUsar);
    EXPECT_TRUE(o.configPosicionUsoPulgar);  // not in the dictionary: kept
}

// Without a chord type each entry point returns quietly and the list stays empty. The options call
// answers false, where with a chord chosen it answers true.
TEST_F(Generador, SinTipoDeAcordeNoHayPeticion) {
    motor.procesar();
    EXPECT_EQ(motor.contadorPosicionesAcordes, 0);
    motor.seleccionarNotaMasBajaOAguda(0);
    EXPECT_EQ(motor.contadorPosicionesAcordes, 0);
    EXPECT_FALSE(motor.ActualizarOpcionesPosicionesAcorde({.configPosicionUsoPulgar = true}));
}

// What each option lets through, seen over whole lists. (The doubling rules only bite on voicings
// the generator's required-note pruning already avoids; the save-step tests cover them.)
TEST_F(Generador, OpcionesCambianLaLista) {
    // Distance in frets between the lowest and highest used: frets 5 and 9 give 4, over the limit
    // of 3 that the hand span case tests.
    const auto alcance = [](const RegistroPosicionAcorde& r) {
        return r.trasteMasAltoUsado - r.trasteMasBajoUsado;
    };
    const auto completa = [](const RegistroPosicionAcorde& r) { return r.forzarValidez == 0; };
    struct Caso {
        const char* nombre;
        const char* acorde;
        int tonica;
        OpcionesPosicionesAcorde opciones;
        // Must match no voicing under the default options and at least one once the case's option
        // is on.
        std::function<bool(const RegistroPosicionAcorde&)> soloConOpcion;
    };
    const Caso casos[] = {
        {"hand span",
         "9",
         7,
         {.configPosicionAperturaManoExtendida = true},
         [&](const RegistroPosicionAcorde& r) { return completa(r) && alcance(r) > 3; }},
        {"inner strings",
         "9",
         7,
         {.configPosicionCuerdasEnMedioSinUsar = true},
         [](const RegistroPosicionAcorde& r) { return r.tieneCuerdasEnMedioSinUsar == 1; }},
        {"frets to 24",
         "9",
         7,
         {.configPosicionNumeroTrastesExtendido = true},
         [](const RegistroPosicionAcorde& r) { return r.trasteInicio > 12; }},
        {"thumb",
         "9",
         7,
         {.configPosicionUsoPulgar = true},
         [](const RegistroPosicionAcorde& r) { return r.usaDedoPulgarEnTraste != -1; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        acorde(c.acorde, c.tonica);
        // Back to the defaults, so the option of the previous case does not leak into this
        // baseline.
        motor.ActualizarOpcionesPosicionesAcorde({});
        motor.procesar();
        const int sin = motor.contadorPosicionesAcordes;
        EXPECT_TRUE(todas([&](const RegistroPosicionAcorde& r) { return !c.soloConOpcion(r); }));
        EXPECT_TRUE(motor.ActualizarOpcionesPosicionesAcorde(c.opciones));
        // A strictly longer list shows that the option adds voicings, beyond merely swapping some
        // for others.
        EXPECT_GT(motor.contadorPosicionesAcordes, sin);
        EXPECT_TRUE(alguna(c.soloConOpcion));
    }
}

// Properties every stored record holds, over the lists of several chord types and both string counts.
TEST_F(Generador, InvariantesDeLosRegistros) {
    const char* claves[] = {"mayor", "m7", "9", "13", "dim7"};
    for (const char* afin : {"standard", "standard7"}) {
        afinar(afin);
        // With the six options on, the lists are at their most permissive, which puts the
        // invariants under the hardest test.
        motor.ActualizarOpcionesPosicionesAcorde({true, true, true, true, true, true});
        for (const char* clave : claves) {
            SCOPED_TRACE(std::string(afin) + " " + clave);
            acorde(clave, 2);
            motor.procesar();
            ASSERT_GT(motor.contadorPosicionesAcordes, 0);
            for (int i = 0; i < motor.contadorPosicionesAcordes; ++i) {
                const auto& r = motor.arrayPosicionesAcordes[i];
                ASSERT_EQ(r.esValida, 1);
                ASSERT_GE(r.numeroCuerdasTocadas, 1);
                ASSERT_LE(r.cuerdaMasAguda, r.cuerdaMasGrave);
                ASSERT_LE(r.dedosNecesariosManoIzquierda, 4);
                ASSERT_LE(r.distanciaTotal, 200.0f);
                // Counts frets that need a finger. Those at the capo, or at 0 without one, are
                // open strings: x32010 uses frets 0 to 3 but only three count.
                int pisados = 0;
                for (int j = 0; j < r.numeroTrastesUsados; ++j) {
                    if (j > 0) {
                        // Used frets are stored in strictly rising order, each one once.
                        ASSERT_LT(r.arrayTrastes[j - 1], r.arrayTrastes[j]);
                    }
                    pisados += r.arrayTrastes[j] > guitarra.capoEnTraste();
                }
                ASSERT_LE(pisados, 4);
                // Finger rows run by fret; equal neighbours are allowed, since two fingers can
                // share a fret.
                for (int j = 1; j < r.dedosNecesariosManoIzquierda; ++j)
                    ASSERT_LE(r.arrayPosicionDedos[j - 1][0], r.arrayPosicionDedos[j][0]);
                // Per-fret tables are indexed by distance from trasteInicio. They are recounted
                // here from the string array: the strings at a fret must fill its row from place 0
                // in rising order, with no gaps.
                for (int rel = 0; rel < 25; ++rel) {
                    int en = 0, marcas = 0;
                    for (int k = 0; k < 7; ++k) {
                        if (r.arrayCuerdasTrastes[k] == r.trasteInicio + rel) {
                            ASSERT_EQ(r.arrayCuerdasEnTraste[rel][en], k);
                            ++en;
                        }
                        marcas += r.arrayCejillaSeUsaEnTrastesCuerdas[rel][k];
                    }
                    ASSERT_EQ(r.arrayNumCuerdasPorTraste[rel], en);
                    // A barre is flagged exactly when at least two strings are marked for it. In
                    // 133211 the row of fret 1 marks strings 0, 1 and 5, so the flag is 1.
                    ASSERT_EQ(r.arrayCejillaEsPosibleEnTrastes[rel] == 1, marcas >= 2);
                }
                // Arrays have seven places whatever the tuning; on six strings, place 6 must stay
                // at -1 so that loops over all seven skip it.
                for (int k = cuerdas(); k < 7; ++k)
                    ASSERT_EQ(r.arrayCuerdasTrastes[k], -1);
            }
        }
    }
}

}  // namespace

}  // namespace motorAcordes
