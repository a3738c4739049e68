// The shipped base store, as built from the repository's sources: the scale types spell correctly
// on natural and black roots with both preferences, and the built-in tunings hold what start-up and
// the instrument rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "BaseEnviadaPrueba.h"
#include "EscalasAlmacenPrueba.h"
#include "comun/NotasIngles.h"
#include "modelo/Afinaciones.h"
#include "modelo/Escalas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/recursos/Recursos.h"

using modelo::Afinaciones;
using modelo::Escalas;

namespace {

class DatosEscalasYAfinaciones : public BaseEnviada {
  protected:
    static std::shared_ptr<Escalas> escala(const std::string& nombreEn) {
        for (const auto& e : todos<Escalas>("Escalas"))
            if (e->texto("en") == nombreEn)
                return e;
        return nullptr;
    }

    // "C D E♭ …" from the letters and accidentals, so the test does not depend on note texts.
    static std::string deletreo(const Escalas& e) {
        static const char* kLetras[7] = {"C", "D", "E", "F", "G", "A", "B"};
        std::string s;
        for (int k = 0; k < e.numeroNotas(); ++k) {
            const int h = e.getArrayNotasEnOrdenEscala()[k];
            s += (k ? " " : "") + std::string(kLetras[e.getArrayNotasNaturalesDeNotasEnTipoDeEscala()[h]]) +
                 e.arraySimbolosNotasEnTipoDeEscalaSegunSeleccion()[h];
        }
        return s;
    }
};

TEST_F(DatosEscalasYAfinaciones, LasEscalasBasicasSeDeletreanComoSeEscriben) {
    struct Caso {
        const char* escala;
        int tonica;
        int sostenido;
        const char* esperado;
    };
    const Caso casos[] = {
        {"Major", 0, 1, "C D E F G A B"},
        {"Major", 5, 1, "F G A B♭ C D E"},
        {"Major", 7, 0, "G A B C D E F♯"},
        {"Major", 1, 0, "D♭ E♭ F G♭ A♭ B♭ C"},
        {"Major", 6, 1, "F♯ G♯ A♯ B C♯ D♯ F"},  // E♯ cannot be written: F
        {"Natural minor", 0, 1, "C D E♭ F G A♭ B♭"},
        {"Natural minor", 7, 1, "G A B♭ C D E♭ F"},
        {"Natural minor", 1, 1, "C♯ D♯ E F♯ G♯ A B"},
        {"Natural minor", 3, 0, "E♭ F G♭ A♭ B♭ B D♭"},  // C♭ cannot be written: B
        {"Major pentatonic", 5, 1, "F G A C D"},
        {"Minor pentatonic", 9, 1, "A C D E G"},
        {"Minor pentatonic", 5, 1, "F A♭ B♭ C E♭"},
        {"Blues", 0, 1, "C E♭ F G♭ G B♭"},
        {"Blues", 4, 1, "E G A B♭ B D"},
        {"Harmonic minor", 0, 1, "C D E♭ F G A♭ B"},
        {"Harmonic minor", 9, 1, "A B C D E F G♯"},
        {"Melodic minor", 7, 1, "G A B♭ C D E F♯"},
        {"Melodic minor", 10, 0, "B♭ C D♭ E♭ F G A"},
        {"Dorian", 2, 1, "D E F G A B C"},
        {"Lydian", 5, 0, "F G A B C D E"},
        {"Phrygian dominant", 4, 1, "E F G♯ A B C D"},
        {"Altered", 7, 1, "G A♭ A♯ B D♭ D♯ F"},
        {"Whole tone", 0, 1, "C D E F♯ G♯ B♭"},
        {"Diminished half-whole", 7, 1, "G A♭ A♯ B C♯ D E F"},
        {"Bebop dominant", 7, 1, "G A B C D E F F♯"},
        {"Hungarian minor", 9, 1, "A B C D♯ E F G♯"},
        {"Enigmatic", 3, 0, "E♭ E G A B C♯ D"},  // the row's "♯" wins over flats
    };
    for (const auto& c : casos) {
        auto e = escala(c.escala);
        ASSERT_TRUE(e) << c.escala;
        e->obtenerNotasEscala(c.tonica, comun::notasIngles(), c.sostenido);
        EXPECT_EQ(deletreo(*e), c.esperado) << c.escala << " on " << c.tonica << " flag " << c.sostenido;
    }
}

// With double signs allowed every note takes the letter of its degree, however many signs that
// needs up to two; the root keeps the spelling the flag gives it.
TEST_F(DatosEscalasYAfinaciones, ConSimbolosDoblesCadaGradoTomaSuLetra) {
    struct Caso {
        const char* escala;
        int tonica;
        int sostenido;
        const char* esperado;
    };
    const Caso casos[] = {
        {"Major", 0, 1, "C D E F G A B"},
        {"Major", 6, 1, "F♯ G♯ A♯ B C♯ D♯ E♯"},
        {"Major", 10, 1, "A♯ B♯ C♯♯ D♯ E♯ F♯♯ G♯♯"},
        {"Natural minor", 3, 0, "E♭ F G♭ A♭ B♭ C♭ D♭"},
        {"Harmonic minor", 8, 1, "G♯ A♯ B C♯ D♯ E F♯♯"},
        {"Major pentatonic", 1, 1, "C♯ D♯ E♯ G♯ A♯"},
        {"Blues", 4, 1, "E G A B♭ B D"},
        {"Superlocrian ♭♭7", 0, 1, "C D♭ E♭ F♭ G♭ A♭ B♭♭"},
        {"Superlocrian ♭♭7", 6, 0, "G♭ A♭♭ B♭♭ C♭♭ D♭♭ E♭♭ F♭♭"},
        // The flag only picks the root's spelling: on C the degrees decide.
        {"Chromatic", 0, 1, "C D♭ D E♭ E F F♯ G A♭ A B♭ B"},
        // A sixth raised over a root whose sixth is already F♯♯ would need three signs: plain G♯.
        {"Enigmatic", 10, 1, "A♯ B C♯♯ D♯♯ E♯♯ G♯ G♯♯"},
    };
    for (const auto& c : casos) {
        auto e = escala(c.escala);
        ASSERT_TRUE(e) << c.escala;
        e->obtenerNotasEscala(c.tonica, comun::notasIngles(), c.sostenido, true);
        EXPECT_EQ(deletreo(*e), c.esperado) << c.escala << " on " << c.tonica << " flag " << c.sostenido;
    }

    // The names are the letters' own texts; the staff marks a plain note after its signed letter.
    auto blues = escala("Blues");
    blues->obtenerNotasEscala(0, comun::notasIngles(), 1, true);
    EXPECT_EQ(blues->arrayNombresNotasEnTipoDeEscalaSegunSeleccion()[6], "G");
    EXPECT_EQ(blues->arraySimbolosNotasEnTipoDeEscalaSegunSeleccion()[6], "♭");
    EXPECT_EQ(blues->arraySimbolosNotasEnTipoDeEscalaSegunSeleccion()[7], "");
    EXPECT_EQ(blues->arraySimbolosNotasEnTipoDeEscalaSegunSeleccionParaPentagrama()[7], "♮");
    auto mayor = escala("Major");
    mayor->obtenerNotasEscala(6, comun::notasIngles(), 1, true);
    EXPECT_EQ(mayor->arrayNombresNotasEnTipoDeEscalaSegunSeleccion()[5], "E");
    EXPECT_EQ(mayor->arraySimbolosNotasEnTipoDeEscalaSegunSeleccionParaPentagrama()[5], "♯");
    // The same placement spelled again without them is the plain one, with nothing left over.
    mayor->obtenerNotasEscala(6, comun::notasIngles(), 1, false);
    EXPECT_EQ(deletreo(*mayor), "F♯ G♯ A♯ B C♯ D♯ F");
    EXPECT_EQ(mayor->arraySimbolosNotasEnTipoDeEscalaSegunSeleccionParaPentagrama()[5], "");
}

TEST_F(DatosEscalasYAfinaciones, CatalogoDeEscalasCompleto) {
    const auto escalas = todos<Escalas>("Escalas");
    EXPECT_GE(escalas.size(), 90u);
    std::set<int> categorias;
    std::map<std::string, int> gemelas;  // slots -> rows sharing them
    for (const auto& e : escalas) {
        categorias.insert(static_cast<int>(e->entero("categoria").value_or(0)));
        std::string firma;
        for (int v : e->arrayIntervalosEnTipoDeEscala())
            firma += static_cast<char>('0' + v);
        ++gemelas[firma];
    }
    EXPECT_GE(categorias.size(), 8u);
    EXPECT_EQ(*categorias.begin(), 1);
    EXPECT_EQ(categorias.size(), todos<almacen::ObjetoAlmacenado>("CategoriasEscalas").size());
    int conOtrosNombres = 0;
    for (const auto& [firma, n] : gemelas)
        conOtrosNombres += n > 1;
    EXPECT_GE(conOtrosNombres, 5);  // the staff's "also called" line has material
}

TEST_F(DatosEscalasYAfinaciones, AfinacionesIncorporadas) {
    const auto afinaciones = todos<Afinaciones>("Afinaciones");
    ASSERT_GE(afinaciones.size(), 30u);
    std::shared_ptr<Afinaciones> menor;
    int sieteCuerdas = 0;
    for (const auto& a : afinaciones) {
        if (!menor || a->identificador() < menor->identificador())
            menor = a;
        sieteCuerdas += a->numero_cuerdas() == 7;
        EXPECT_NE(a->categoria(), 1) << a->id_afinacion();
        // Every used string leads to a sample for each fret 0..24; the rest are absent.
        const int n = a->numero_cuerdas().value_or(0);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 7);
        for (int i = 0; i < 8; ++i) {
            const int nota = a->arrayCuerdasNotas()[i];
            const int octava = a->arrayCuerdasOctavas()[i];
            if (i >= n) {
                EXPECT_EQ(nota, -1);
                continue;
            }
            ASSERT_GE(nota, 0) << a->id_afinacion() << " string " << i;
            EXPECT_GE(octava, 0);
            EXPECT_LE(octava + (nota + 24) / 12, 6) << a->id_afinacion() << " string " << i;
        }
    }
    ASSERT_TRUE(menor);
    EXPECT_EQ(menor->id_afinacion(), "standard");
    EXPECT_EQ(menor->obtenerNombresNotas(comun::notasIngles()), "E A D G B E");
    EXPECT_GE(sieteCuerdas, 2);
}

}  // namespace
