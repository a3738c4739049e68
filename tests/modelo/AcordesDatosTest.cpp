// The shipped base store, as built from the repository's sources: the chord types cover what the
// screens and the chord engine expect, and spell correctly on natural and black roots.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "AcordesPrueba.h"
#include "BaseEnviadaPrueba.h"
#include "comun/NotasIngles.h"
#include "modelo/Acordes.h"
#include "modelo/CategoriasAcordes.h"
#include "modelo/Localizador.h"
#include "modelo/Notas.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/recursos/Recursos.h"

using modelo::CategoriasAcordes;
using modelo::Notas;

using acordes_prueba::deletreo;
using modelo::Acordes;

namespace {

// Fixture for tests over the shipped chord rows. The row loader and the store context come from
// BaseEnviada; this class adds only a lookup by chord key.
class DatosAcordes : public BaseEnviada {
  protected:
    // Scans the rows and returns the first whose id equals the key, or null when there is none.
    // Many tests dereference the result at once, so a new key should be checked first, as the
    // table tests do.
    static std::shared_ptr<Acordes> acorde(const std::string& clave) {
        for (const auto& a : todos<Acordes>("Acordes"))
            if (a->id_acorde() == clave)
                return a;
        return nullptr;
    }
};

TEST_F(DatosAcordes, CoberturaCategoriasYModoBasico) {
    const auto acordes = todos<Acordes>("Acordes");
    // Compares the typed rows with the raw rows of the entity, so a row that did not come out as
    // an Acordes is noticed and not silently skipped.
    ASSERT_EQ(acordes.size(), contexto->objetosEntidad("Acordes").size()) << "rows not built as Acordes";
    EXPECT_GE(acordes.size(), 100u);

    const auto categorias = todos<CategoriasAcordes>("CategoriasAcordes");
    EXPECT_GE(categorias.size(), 8u);
    // Adds up the basic flags per category. A category without chords reads as 0 from the map, so
    // it fails the check below just like one whose chords are all non-basic.
    std::map<int, int> basicos;
    for (const auto& a : acordes)
        basicos[a->categoria()] += a->basico();
    for (const auto& c : categorias)
        EXPECT_GT(basicos[c->identificador()], 0) << "category " << c->identificador();
    for (const auto& a : acordes) {
        if (a->categoria() == 1) {
            EXPECT_EQ(a->basico(), 1) << a->id_acorde();
        }
    }

    // Every family the screens and the search name is there.
    for (const char* clave :
         {"mayor", "menor", "7",    "m7",   "maj7",  "sus4", "sus2", "5",    "dim",  "aug", "6",
          "m6",    "add9",  "m7b5", "dim7", "7sus4", "9",    "m9",   "maj9", "11",   "m11", "13",
          "maj13", "7b9",   "7#9",  "7#5",  "7b5",   "7#11", "7b13", "7alt", "mmaj7"})
        EXPECT_TRUE(acorde(clave)) << clave;

    // The two languages differ on purpose: the chord name must follow the names setting (English
    // "Major") and the category name the interface setting (Spanish "Principales").
    modelo::SeleccionIdiomas s;
    s.idiomaSeleccionado = "es";
    s.idiomaNombresAcordesEscalasSeleccionado = "en";
    modelo::SeleccionIdiomasTemporal sel(s);
    EXPECT_EQ(acorde("mayor")->nombreAcorde(), "Major");
    for (const auto& c : categorias) {
        if (c->identificador() == 1) {
            EXPECT_EQ(c->nombreCategoriaAcorde(), "Principales");
        }
    }
}

TEST_F(DatosAcordes, TiposPrincipalesSobreDoFaYSol) {
    // Naturals always keep their own letter, so the diminished fifth of F reads B.
    const std::map<std::string, std::array<const char*, 3>> esperado{
        {"mayor", {"C E G", "F A C", "G B D"}},       {"menor", {"C E♭ G", "F A♭ C", "G B♭ D"}},
        {"7", {"C E G B♭", "F A C E♭", "G B D F"}},   {"m7", {"C E♭ G B♭", "F A♭ C E♭", "G B♭ D F"}},
        {"maj7", {"C E G B", "F A C E", "G B D F♯"}}, {"sus4", {"C F G", "F B♭ C", "G C D"}},
        {"sus2", {"C D G", "F G C", "G A D"}},        {"5", {"C G", "F C", "G D"}},
        {"dim", {"C E♭ G♭", "F A♭ B", "G B♭ D♭"}},    {"aug", {"C E G♯", "F A C♯", "G B D♯"}},
    };
    // Together with the lookup in the table, the final count of 10 catches both a main chord
    // without an expected spelling and one gone from the store.
    int vistos = 0;
    for (const auto& a : todos<Acordes>("Acordes")) {
        if (a->categoria() != 1)
            continue;
        ++vistos;
        const auto it = esperado.find(a->id_acorde());
        ASSERT_NE(it, esperado.end()) << "no expected spelling for " << a->id_acorde();
        // Semitones above C for C, F and G, in the same order as the three spellings of each table
        // entry.
        const int tonicas[3] = {0, 5, 7};
        for (int k = 0; k < 3; ++k) {
            // The notes are kept in the chord object itself, and deletreo reads them back from
            // there, so each root must be checked before the next call.
            a->obtenerNotasAcorde(tonicas[k], comun::notasIngles(), 1);
            EXPECT_EQ(deletreo(*a), it->second[k]) << a->id_acorde() << " on " << tonicas[k];
        }
    }
    EXPECT_EQ(vistos, 10);
}

TEST_F(DatosAcordes, TonicasNegrasConAmbasPreferencias) {
    struct Caso {
        const char* clave;
        int tonica;
        // Chooses the name of a black root: 10 is B♭ with 0 and A♯ with 1. Natural notes ignore
        // it, so D♭m7 (1, 4, 8, 11) reads D♭ E A♭ B, with no F♭ or C♭. C13 keeps its B♭ even with
        // 1.
        int flag;
        const char* esperado;
    } casos[] = {
        {"7", 10, 0, "B♭ D F A♭"},      {"7", 10, 1, "A♯ D F G♯"},    {"m7", 1, 1, "C♯ E G♯ B"},
        {"m7", 1, 0, "D♭ E A♭ B"},      {"maj7", 3, 0, "E♭ G B♭ D"},  {"dim7", 1, 1, "C♯ E G A♯"},
        {"m7b5", 6, 1, "F♯ A C E"},     {"9", 8, 0, "A♭ C E♭ G♭ B♭"}, {"13", 0, 1, "C E G B♭ D F A"},
        {"7#9", 3, 0, "E♭ G B♭ D♭ G♭"},
    };
    for (const auto& c : casos) {
        auto a = acorde(c.clave);
        ASSERT_TRUE(a) << c.clave;
        a->obtenerNotasAcorde(c.tonica, comun::notasIngles(), c.flag);
        EXPECT_EQ(deletreo(*a), c.esperado) << c.clave << " on " << c.tonica << " flag " << c.flag;
    }
}

TEST_F(DatosAcordes, ConLasNotasAlmacenadas) {
    // The stored notes through the default lookup, which answers each key with itself.
    std::vector<std::shared_ptr<Notas>> notas(12);
    // Places each note at its own identifier, since the spelling call takes the twelve notes
    // indexed by semitone; identifiers outside 0 to 11 are left out.
    for (const auto& n : todos<Notas>("Notas"))
        if (n->identificador() >= 0 && n->identificador() < 12)
            notas[n->identificador()] = n;
    ASSERT_TRUE(notas[0] && notas[10]);
    auto m = acorde("menor");
    // This overload takes the root as a stored note. The third is still Mi♭ with flag 1, because
    // the root is natural.
    m->obtenerNotasAcorde(*notas[0], notas, 1);
    EXPECT_EQ(deletreo(*m), "Do Mi♭ Sol");
    m->obtenerNotasAcorde(*notas[10], notas, 0);
    EXPECT_EQ(deletreo(*m), "Si♭ Re♭ Fa");
}

TEST_F(DatosAcordes, UnCambioDeIdiomaRenuevaElSimboloDeLaFundamental) {
    // Taken before the symbols are renewed, so the checks show that objects already handed out are
    // updated too.
    auto a = acorde("m7");
    {
        modelo::LocalizadorTemporal loc(
            [](const std::string& c) { return c == "SimboloFundamental" ? "F" : c; });
        Acordes::actualizarSimbolosFundamentales(*contexto);
        EXPECT_EQ(a->arraySimbolosIntervalosEnTipoDeAcorde()[0], "F");
        EXPECT_EQ(acorde("13")->arraySimbolosIntervalosEnTipoDeAcorde()[0], "F");
    }
    // The temporary lookup ended with the block, so this renewal goes through the default one and
    // the key itself comes back as the symbol. The interval's own symbol "1" is not localised.
    Acordes::actualizarSimbolosFundamentales(*contexto);
    EXPECT_EQ(a->arraySimbolosIntervalosEnTipoDeAcorde()[0], "SimboloFundamental");
    EXPECT_EQ(a->intervalo_simbolo(0), "1");
}

TEST_F(DatosAcordes, OmisionesPorFamiliaYSimbolos) {
    // Collects the optional intervals as semitones above the root, folded into one octave: 0 is
    // the root, 2 the ninth, 4 the major third, 5 the eleventh and 7 the fifth.
    auto opcionales = [](const Acordes& a) {
        std::set<int> s;
        for (int i = 0; i < 12; ++i)
            if (a.intervalo_es_opcional(i))
                s.insert(i);
        return s;
    };
    EXPECT_EQ(opcionales(*acorde("mayor")), std::set<int>{});
    EXPECT_EQ(opcionales(*acorde("7")), (std::set<int>{0, 7}));
    EXPECT_EQ(opcionales(*acorde("6")), std::set<int>{7});
    EXPECT_EQ(opcionales(*acorde("9")), (std::set<int>{0, 4, 7}));
    EXPECT_EQ(opcionales(*acorde("m11")), (std::set<int>{0, 2, 7}));
    EXPECT_EQ(opcionales(*acorde("13")), (std::set<int>{0, 2, 4, 5, 7}));
    auto trece = acorde("13");
    // Works out the needed notes that the next line counts. C13 has seven intervals (0, 2, 4, 5,
    // 7, 9, 10) and five are optional, which leaves 9 and 10.
    trece->obtenerNotasNecesariasAcorde(0);
    EXPECT_EQ(trece->numeroNotasNecesarias(), 2);  // the third is optional too; 13 and ♭7 remain

    EXPECT_EQ(acorde("7")->simbolo_corto_principal(), "7");
    EXPECT_EQ(acorde("7")->simbolo_largo_principal(), "dom7");
    EXPECT_EQ(acorde("m7")->simbolo_corto_principal(), "m7");
    EXPECT_EQ(acorde("m7")->simbolo_largo_principal(), "min7");
    // Nine semitones are named as a doubly flattened seventh here, though the spelled note follows
    // the flag: C♯dim7 above ends on A♯.
    EXPECT_EQ(acorde("dim7")->intervalo_simbolo(9), "♭♭7");
    EXPECT_EQ(acorde("dim7")->intervalo_simbolo_nota(9), "♭♭");
}

}  // namespace
