// The chosen lowest or highest note is the one that sounds lowest or highest, by pitch, whatever the
// strings, the tuning or the capo; and a list is never cut short of what the generator finds.
#include <gtest/gtest.h>

#include <string>

#include "MotorAcordesPrueba.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

using motor_prueba::formaDe;

namespace {

constexpr OpcionesPosicionesAcorde kTodas{true, true, true, true, true, true};

class NotaMasBajaOAguda : public motor_prueba::Motor {
  protected:
    int altura(const RegistroPosicionAcorde& r, int k) const {
        const int f = r.arrayCuerdasTrastes[k];
        return guitarra.obtenerOctavaEnTraste(f, k) * 12 + guitarra.obtenerNotaEnTraste(f, k);
    }
    // The first voicing of the list whose wanted note is not the lowest (highest) by pitch, or "".
    std::string primeraQueSuenaOtraNota() const {
        const bool bajo = motor.modoAcordesSeleccionPorNotaMasBaja;
        for (int i = 0; i < motor.contadorPosicionesAcordes; ++i) {
            const auto& r = motor.arrayPosicionesAcordes[i];
            int extrema = -1;
            int notaExtrema = -1;
            for (int k = 0; k < cuerdas(); ++k) {
                if (r.arrayCuerdasTrastes[k] < 0)
                    continue;
                const int a = altura(r, k);
                // Among equal pitches any string will do: they sound the same note.
                if (extrema < 0 || (bajo ? a < extrema : a > extrema)) {
                    extrema = a;
                    notaExtrema = r.arrayCuerdasNotas[k];
                }
            }
            if (notaExtrema != motor.notaBajoOAgudaSeleccionada)
                return formaDe(r, cuerdas());
        }
        return "";
    }
    // Runs the generator for the chord note at `indice` in chord order, in bass or top mode.
    void elegir(int indice, bool bajo) {
        motor.modoAcordesSeleccionPorNotaMasBaja = bajo;
        motor.seleccionarNotaMasBajaOAguda(indice);
    }
};

TEST_F(NotaMasBajaOAguda, CasosQueSonabanOtraNota) {
    struct Caso {
        const char* afinacion;
        int capo;
        const char* acorde;
        int tonica;
        int indice;  // chord note in chord order
        bool bajo;
        OpcionesPosicionesAcorde opciones;
        const char* fueraDeLista;  // a voicing that sounds another note there, "" none named
    };
    const Caso casos[] = {
        // Span more frets: the G string's C over the open B and E has B3 under C4.
        {"standard", 0, "maj7", 0, 0, true, {.configPosicionAperturaManoExtendida = true}, "xxx500"},
        // Open G, highest note B: the G string fretted at 5 sounds C4 above the open B.
        {"open_g", 0, "maj7", 0, 3, false, {}, ""},
        {"open_g", 0, "maj7", 0, 3, false, kTodas, ""},
        {"standard", 3, "maj7", 0, 0, true, kTodas, ""},
        {"nashville", 0, "7", 2, 1, true, kTodas, ""},
        {"dadgad", 0, "add9", 2, 0, false, kTodas, ""},
        {"russian7", 0, "m7", 7, 0, true, kTodas, ""},
        {"russian7", 2, "m7", 7, 3, false, kTodas, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.afinacion) + " capo " + std::to_string(c.capo) + " " + c.acorde +
                     " note " + std::to_string(c.indice) + (c.bajo ? " lowest" : " highest"));
        afinar(c.afinacion);
        guitarra.setCapoEnTraste(c.capo);
        motor.ActualizarOpcionesPosicionesAcorde(c.opciones);
        acorde(c.acorde, c.tonica);
        motor.procesar();
        elegir(c.indice, c.bajo);
        EXPECT_GT(motor.contadorPosicionesAcordes, 0);
        EXPECT_EQ(primeraQueSuenaOtraNota(), "");
        if (*c.fueraDeLista) {
            EXPECT_EQ(buscar(c.fueraDeLista), nullptr);
        }
    }
}

// Every type, root and chosen note in both modes on tunings whose strings do not climb by fourths,
// with the options off and on. (The full sweep over every stored tuning is a benchmark counter.)
TEST_F(NotaMasBajaOAguda, BarridoDeTiposYNotas) {
    const char* acordes[] = {"mayor", "m7", "maj7", "9", "sus2", "add9"};
    for (const char* afin : {"open_g", "nashville", "dgdgcd", "russian7"})
        for (const bool todas : {false, true}) {
            afinar(afin);
            motor.ActualizarOpcionesPosicionesAcorde(todas ? kTodas : OpcionesPosicionesAcorde{});
            for (const char* clave : acordes)
                for (int tonica = 0; tonica < 12; ++tonica) {
                    acorde(clave, tonica);
                    motor.procesar();
                    for (const bool bajo : {true, false})
                        for (int i = 0; i < motor.numeroNotasTipoAcorde; ++i) {
                            elegir(i, bajo);
                            const std::string mala = primeraQueSuenaOtraNota();
                            ASSERT_EQ(mala, "") << afin << (todas ? " all options " : " ") << clave << " on "
                                                << tonica << " note " << i << (bajo ? " lowest" : " highest");
                        }
                }
        }
}

// Seven strings, all options on: the longest lists run past any fixed count of fingerings met, and
// still reach the last start fret.
TEST_F(NotaMasBajaOAguda, ListasDeSieteCuerdasCompletas) {
    afinar("standard7");
    motor.ActualizarOpcionesPosicionesAcorde(kTodas);
    acorde("maj13", 7);
    motor.procesar();
    elegir(3, true);  // F# in the bass
    EXPECT_EQ(motor.notaBajoOAgudaSeleccionada, 6);
    EXPECT_FALSE(motor.ejecucionDetenida);
    // All the generator finds (the run checks some 15,800 fingerings on the way).
    EXPECT_EQ(motor.contadorPosicionesAcordes, 10201);
    int ultimoInicio = 0;
    for (int i = 0; i < motor.contadorPosicionesAcordes; ++i)
        ultimoInicio = std::max(ultimoInicio, motor.arrayPosicionesAcordes[i].trasteInicio);
    EXPECT_GE(ultimoInicio, 20);
    EXPECT_EQ(primeraQueSuenaOtraNota(), "");
}

}  // namespace

}  // namespace motorAcordes
