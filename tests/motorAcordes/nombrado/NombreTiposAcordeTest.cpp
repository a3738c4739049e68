/*
 * Checks how one seed chord, given as a family, a root and its notes, is turned into named
 * readings. Nearly every test goes through nombrar, which builds the seed, runs the chord or the
 * arpeggio recursion and returns the readings in generation order, so expectations are tied to
 * positions in that list. The large table pins symbols, names and counts; later tests look at slot
 * values, omissions, independence of branches, differences between the two recursions and blank
 * texts. Name texts are loaded inside nombrar, so a test that swaps the localizer must do it
 * before the call. The last test calls the static predicates directly on interval flags.
 */
#include <gtest/gtest.h>

#include <map>

#include "BusquedaPrueba.h"
#include "modelo/Localizador.h"
#include "motorAcordes/nombrado/GeneracionRecursivaTipoAcordeBusqueda.h"

namespace motorAcordes {

namespace {

using busquedaPrueba::describir;
using motorAcordes::Familia;
using motorAcordes::GeneracionRecursivaTipoAcordeBusqueda;
using motorAcordes::Grado;
using motorAcordes::ListaTiposAcordeBusqueda;
using motorAcordes::Omision;
using motorAcordes::TextosNombrado;
using motorAcordes::TipoAcordeBusqueda;
using motorAcordes::VarianteBusqueda;

// Expected texts are spliced from these two signs, so b + "5" stands for ♭5. They are compared
// byte for byte with the generated text, so a plain letter b or a # in an expectation would not
// match.
const std::string b = "\u266D";
const std::string s = "\u266F";

// Every reading one seed grows into, in generation order, before any ranking.
ListaTiposAcordeBusqueda nombrar(Familia familia, int tonica, std::initializer_list<int> notas,
                                 VarianteBusqueda variante = VarianteBusqueda::Acordes) {
    // The same notes are kept in three forms: lista holds them in the order given, seleccion flags
    // absolute pitch classes, and f flags semitones above the root. With root 6 and notes 6, 9, 0,
    // 2, 3, 4, f is set at 0, 3, 6, 8, 9 and 10.
    std::array<int, 12> lista{}, seleccion{}, f{};
    int n = 0;
    for (int x : notas) {
        lista[n++] = x;
        seleccion[x] = 1;
        // Adding 12 before the modulo keeps the index from going negative when a note lies below
        // the root: note 0 over root 6 gives 6. Notes and root must both be within 0..11, since x
        // also indexes seleccion directly.
        f[(x - tonica + 12) % 12] = 1;
    }
    // Filled by the generator during the recursion, as is contador; both must outlive g, and both
    // are read once it has finished.
    ListaTiposAcordeBusqueda resultados;
    int contador = 0;
    // Loading on each call is what lets a test change the localizer's answers between two calls of
    // nombrar and see the new texts in the second one.
    const TextosNombrado textos = TextosNombrado::cargar();
    const auto nombres = busquedaPrueba::notasIngles();
    GeneracionRecursivaTipoAcordeBusqueda g(variante, textos, nombres, resultados, contador);
    auto semilla = std::make_shared<TipoAcordeBusqueda>();
    semilla->setFamilia(familia);
    semilla->setTonica(tonica);
    semilla->setNumeroNotas(n);
    // Derived from the family so that a seed cannot say Incompleto in one field and complete in
    // the other.
    semilla->setEsIncompleto(familia == Familia::Incompleto);
    // The two recursions start from the same seed, flags and count and differ in the last
    // argument: the chord one gets the ordered note list, the arpeggio one the pitch-class
    // selection. Swapping them would still compile, since both are arrays of twelve ints.
    if (variante == VarianteBusqueda::Acordes)
        g.generacionRecursivaTipoAcordeBusqueda(semilla, 1, f, 0, 0, n, lista);
    else
        g.generacionRecursivaTipoAcordeBusquedaArpegio(semilla, 1, f, 0, 0, n, seleccion);
    // The generator keeps its own count beside the list, and the two must agree after every seed.
    // This has to be an EXPECT: an ASSERT returns without a value and does not compile in a
    // function that returns a list.
    EXPECT_EQ(contador, static_cast<int>(resultados.size()));
    return resultados;
}

// What one reading must produce: the short symbol, the long symbol, the full name and two tallies.
struct Lectura {
    std::string corto, largo, nombre;
    // Added notes and altered notes are tallied apart, and the same pitch can fall on either side.
    // A ♭9 on a seventh is an added note (1, 0), while on a thirteenth that has no 9 it is an
    // alteration (0, 1).
    int extra, alteraciones;
};

// One seed with all the readings it must grow into. The list must be complete, because the number
// of readings is compared before their contents.
struct Caso {
    const char* que;
    Familia familia;
    int tonica;
    // An initializer_list only refers to its elements. Their array lives as long as the braced
    // table that holds the case, so a Caso copied out of that table and kept longer would be left
    // with dangling notes.
    std::initializer_list<int> notas;
    std::vector<Lectura> lecturas;  // in generation order
};

// Symbols and counts of every reading of one seed. Long texts are the keys themselves (no table).
TEST(NombreTiposAcorde, SimbolosNombresYCuentasPorFamilia) {
    // Notes are absolute pitch classes, so they must be read against the root of the case: root 1
    // with 1, 4, 7, 10, 0 gives intervals 0, 3, 6, 9, 11, a diminished seventh plus a major
    // seventh. Where a case has several readings, their order is part of the expectation. A
    // leading space or ", " is expected when nothing precedes the first added note.
    const Caso casos[] = {
        {"major triad as otros: nothing to write", Familia::Otros, 0, {0, 4, 7}, {{"", "", "", 0, 0}}},
        {"minor triad", Familia::Otros, 0, {0, 3, 7}, {{"m", "min", "Menor", 0, 0}}},
        {"dominant seventh", Familia::Septima, 0, {0, 4, 7, 10}, {{"7", "dom7", "Séptima", 0, 0}}},
        {"dominant seventh read as otros adds a ♭7",
         Familia::Otros,
         0,
         {0, 4, 7, 10},
         {{" add" + b + "7", " add" + b + "7", ", séptima añadida", 1, 0}}},
        {"minor seventh is not dominant",
         Familia::Septima,
         0,
         {0, 3, 7, 10},
         {{"m7", "min7", "Menor Séptima", 0, 0}}},
        {"major seventh",
         Familia::Septima,
         0,
         {0, 4, 7, 11},
         {{"M7", "Maj7", "séptima mayor prefijo Séptima séptima mayor sufijo", 0, 0}}},
        {"diminished seventh: the 6 is a ♭♭7",
         Familia::Septima,
         0,
         {0, 3, 6, 9},
         {{"\u00B07", "dim7", "Disminuido Séptima", 0, 0}}},
        {"half-diminished",
         Familia::Septima,
         0,
         {0, 3, 6, 10},
         {{"\u00D87", "\u00BDdim7", "Semi-desminuido Séptima", 0, 0}}},
        {"sus2 seventh: no count",
         Familia::Septima,
         0,
         {0, 2, 7, 10},
         {{"7sus2", "dom7sus2", "Séptima con segunda suspendida", 0, 0}}},
        {"sus4 seventh",
         Familia::Septima,
         0,
         {0, 5, 7, 10},
         {{"7sus", "dom7sus4", "Séptima con cuarta suspendida", 0, 0}}},
        {"six-nine: the 9 belongs to the chord",
         Familia::Sexta,
         0,
         {0, 2, 4, 7, 9},
         {{"69", "6 add9", "Sexta, novena añadida", 0, 0}}},
        {"sixth without a third: sus2",
         Familia::Sexta,
         0,
         {0, 2, 7, 9},
         {{"6sus2", "6sus2", "Sexta con segunda suspendida", 0, 0}}},
        {"minor sixth", Familia::Sexta, 0, {0, 3, 7, 9}, {{"m6", "min6", "Menor Sexta", 0, 0}}},
        {"♭9 on a seventh is an added note written ♭9",
         Familia::Septima,
         0,
         {0, 1, 4, 7, 10},
         {{"7" + b + "9", "dom7 add" + b + "9", "Séptima, novena bemol añadida", 1, 0}}},
        {"♭9 on a thirteenth without a 9 is an alteration",
         Familia::Decimotercera,
         0,
         {0, 1, 4, 7, 9, 10},
         {{"13" + b + "9", "dom13" + b + "9", "Decimotercera, novena bemol", 0, 1}}},
        {"♭9 on a thirteenth with a 9 is added",
         Familia::Decimotercera,
         0,
         {0, 1, 2, 4, 9, 10},
         {{"13 add" + b + "9", "dom13 add" + b + "9", "Decimotercera, novena bemol añadida", 1, 0}}},
        {"sharp ninth on a seventh",
         Familia::Septima,
         0,
         {0, 3, 4, 7, 10},
         {{"7♯9", "dom7 add♯9", "Séptima, novena sostenido añadida", 1, 0}}},
        {"augmented seventh without a fifth",
         Familia::Septima,
         0,
         {0, 4, 8, 10},
         {{"+7", "aug7", "Aumentado Séptima", 0, 0}}},
        {"♭5 and ♯11 on a seventh with a fifth: the ♭5 copy first, added since the fifth sounds",
         Familia::Septima,
         0,
         {0, 4, 6, 7, 10},
         {{"7 add" + b + "5", "dom7 add" + b + "5", "Séptima, quinta bemol añadida", 1, 0},
          {"7♯11", "dom7 add♯11", "Séptima, undécima sostenido añadida", 1, 0}}},
        {"both sevenths: dominant with added 7, then major seventh with added ♭7",
         Familia::Septima,
         0,
         {0, 4, 7, 10, 11},
         {{"7 add7", "7 add7", "Séptima, mayor séptima añadida", 1, 0},
          {"M7 add" + b + "7", "Maj7 add" + b + "7", "séptima mayor prefijo Séptima, séptima bemol añadida",
           1, 0}}},
        {"diminished seventh with a major seventh: the 7 is added, the ♭♭7 stays named",
         Familia::Septima,
         1,
         {1, 4, 7, 10, 0},
         {{"\u00B07 add7", "dim7 add7", "Disminuido Séptima, mayor séptima añadida", 1, 0}}},
        {"minor seventh with ♭5 and 6 but no ♭♭7: both are named",
         Familia::Septima,
         6,
         {6, 9, 0, 2, 3, 4},
         {{"m7" + b + "5♯5 add13", "min7" + b + "5♯5 add13",
           "Menor Séptima, quinta bemol, quinta sostenido, decimotercera añadida", 1, 2},
          {"m7♯5♯11 add13", "min7♯5 add♯11 add13",
           "Menor Séptima, quinta sostenido, undécima sostenido añadida, decimotercera añadida", 2, 1}}},
        {"minor ninth with ♭5 and 6: the 6 is a 13",
         Familia::Novena,
         0,
         {0, 2, 3, 6, 9, 10},
         {{"m9" + b + "5 add13", "min9" + b + "5 add13", "Menor Novena, quinta bemol, decimotercera añadida",
           1, 1},
          {"m9♯11 add13", "min9 add♯11 add13",
           "Menor Novena, undécima sostenido añadida, decimotercera añadida", 2, 0}}},
        {"minor seventh with 5 and ♭5: the ♭5 is added, not an altered fifth",
         Familia::Septima,
         6,
         {6, 9, 0, 1, 2, 4},
         {{"m7 add" + b + "5" + b + "13", "min7 add" + b + "5 add" + b + "13",
           "Menor Séptima, quinta bemol añadida, decimotercera bemol añadida", 2, 0},
          {"m7♯11" + b + "13", "min7 add♯11 add" + b + "13",
           "Menor Séptima, undécima sostenido añadida, decimotercera bemol añadida", 2, 0}}},
        {"both thirds, incomplete: the major third is added to the minor readings",
         Familia::Incompleto,
         0,
         {0, 3, 4, 5},
         {{"m add3 add4 (no 5)", "min add3 add4 (no 5)",
           "Menor, tercera añadida, cuarta añadida (sin quinta)", 2, 0},
          {"\u00B0 add3 add4 (no " + b + "5)", "dim add3 add4 (no " + b + "5)",
           "Disminuido, tercera añadida, cuarta añadida (sin quinta bemol)", 2, 0}}},
        {"ninth with minor third",
         Familia::Novena,
         0,
         {0, 2, 3, 7, 10},
         {{"m9", "min9", "Menor Novena", 0, 0}}},
        {"thirteenth keeps its implied tones",
         Familia::Decimotercera,
         0,
         {0, 7, 9, 10},
         {{"13", "dom13", "Decimotercera", 0, 0}}},
        {"power chord", Familia::Quinta, 0, {0, 7}, {{"5", "5", "Quinta", 0, 0}}},
        {"fourth", Familia::Cuarta, 0, {0, 5}, {{"4", "4", "con cuarta", 0, 0}}},
        {"one note: one empty reading", Familia::Incompleto, 0, {0}, {{"", "", "", 0, 0}}},
        {"minor third alone: minor no 5, then diminished no ♭5",
         Familia::Incompleto,
         0,
         {0, 3},
         {{"m (no 5)", "min (no 5)", "Menor (sin quinta)", 0, 0},
          {"\u00B0 (no " + b + "5)", "dim (no " + b + "5)", "Disminuido (sin quinta bemol)", 0, 0}}},
        {"tritone: major ♭5, sus2 ♭5, diminished",
         Familia::Incompleto,
         0,
         {0, 6},
         {{b + "5 (no 3)", "Maj" + b + "5 (no 3)", "Mayor, quinta bemol (sin tercera)", 0, 0},
          {"sus2" + b + "5 (no 2)", "sus2" + b + "5 (no 2)",
           "con segunda suspendida, quinta bemol (sin segunda)", 0, 0},
          {"\u00B0 (no " + b + "3)", "dim (no " + b + "3)", "Disminuido (sin tercera bemol)", 0, 0}}},
        {"semitone: third, fourth and fifth chords with ♭2, then add♭9",
         Familia::Incompleto,
         0,
         {0, 1},
         {{"3 add" + b + "2 (no 3)", "3 add" + b + "2 (no 3)",
           "con tercera, segunda bemol añadida (sin tercera)", 1, 0},
          {"4 add" + b + "2 (no 4)", "4 add" + b + "2 (no 4)",
           "con cuarta, segunda bemol añadida (sin cuarta)", 1, 0},
          {"5 add" + b + "2 (no 5)", "5 add" + b + "2 (no 5)", "Quinta, segunda bemol añadida (sin quinta)",
           1, 0},
          {" add" + b + "9", " add" + b + "9", ", novena bemol añadida", 1, 0}}},
        {"C D♭ E F: three readings at the third, each with add♭9 and add4",
         Familia::Incompleto,
         0,
         {0, 1, 4, 5},
         {{" add4 add" + b + "9 (no 5)", "Maj add4 add" + b + "9 (no 5)",
           "Mayor, cuarta añadida, novena bemol añadida (sin quinta)", 2, 0},
          {b + "5 add4 add" + b + "9 (no " + b + "5)", "Maj" + b + "5 add4 add" + b + "9 (no " + b + "5)",
           "Mayor, quinta bemol, cuarta añadida, novena bemol añadida (sin quinta bemol)", 2, 0},
          {"+ add4 add" + b + "9 (no ♯5)", "aug add4 add" + b + "9 (no ♯5)",
           "Aumentado, cuarta añadida, novena bemol añadida (sin quinta sostenido)", 2, 0}}},
        {"second with a third: the 9 is named but not counted",
         Familia::Incompleto,
         0,
         {0, 2, 3},
         {{"m add9 (no 5)", "min add9 (no 5)", "Menor, novena añadida (sin quinta)", 0, 0},
          {"\u00B0 add9 (no " + b + "5) (no 5)", "dim add9 (no " + b + "5) (no 5)",
           "Disminuido, novena añadida (sin quinta bemol) (sin quinta)", 0, 0}}},
    };
    for (const Caso& c : casos) {
        const auto r = nombrar(c.familia, c.tonica, c.notas);
        // Fatal on purpose, because the loop below indexes both lists with k and a shorter list
        // would be read past its end. It also ends the whole test, so later cases are not run; the
        // message prints the readings that were produced.
        ASSERT_EQ(r.size(), c.lecturas.size()) << c.que << "\n" << describir(r);
        for (std::size_t k = 0; k < r.size(); ++k) {
            const Lectura& e = c.lecturas[k];
            // Both symbols and the name are compared separately because they are worded
            // differently: ♭9 on a seventh is "7♭9" in the short symbol but "dom7 add♭9" in the
            // long one.
            EXPECT_EQ(r[k]->simbolo_corto_principal(), e.corto) << c.que << " #" << k;
            EXPECT_EQ(r[k]->simbolo_largo_principal(), e.largo) << c.que << " #" << k;
            EXPECT_EQ(r[k]->nombreAcorde(), e.nombre) << c.que << " #" << k;
            EXPECT_EQ(r[k]->numeroNotasExtra(), e.extra) << c.que << " #" << k;
            EXPECT_EQ(r[k]->numeroAlteraciones(), e.alteraciones) << c.que << " #" << k;
            // The total has to be the plain sum of both tallies. For the reading m7♭5♯5 add13 that
            // is 1 added note plus 2 alterations, so 3.
            EXPECT_EQ(r[k]->numeroTotalNotasExtraYAlteraciones(), e.extra + e.alteraciones) << c.que;
        }
    }
}

// Expected contents of the twelve slots of a reading, indexed by semitones above the root.
struct Ranuras {
    // 0 means the interval is not in the type, 1 that it lies in the first octave and 2 that it
    // lies an octave higher. Interval 9 is therefore 2 as the 13 of a thirteenth but 1 as the ♭♭7
    // of a diminished seventh.
    std::array<int, 12> valor;
    // Borrowed pointers: whatever string they come from must live as long as the table of cases.
    std::array<const char*, 12> simbolo;
    // 1 marks a tone the chord can be played without. An empty initializer, as in the minor triad,
    // leaves all twelve at 0, so nothing is optional there.
    std::array<int, 12> opcional;
};

// The type a reading stands for: slot values, interval symbols and optional tones.
TEST(NombreTiposAcorde, RanurasSimbolosYOpcionales) {
    // Gives the root symbol a known text, "R", which slot 0 is checked against. Other keys come
    // back unchanged.
    modelo::LocalizadorTemporal raiz(
        [](const std::string& k) { return k == "SimboloFundamental" ? "R" : k; });
    // No root field is needed: each case is run over root 0, where a pitch class and its interval
    // are the same number.
    struct C {
        const char* que;
        Familia familia;
        std::initializer_list<int> notas;
        Ranuras esperadas;
    };
    // These have to be named strings, because the table stores their c_str() pointers. Calling
    // c_str() on a temporary such as b + "3" inside the table would leave a dangling pointer once
    // the initializer ends.
    const std::string b3 = b + "3", b7 = b + "7", bb7 = b + b + "7", b5 = b + "5", b9 = b + "9";
    const C casos[] = {
        {"dominant seventh: root and fifth optional",
         Familia::Septima,
         {0, 4, 7, 10},
         {{1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0},
          {"R", "", "", "", "3", "", "", "5", "", "", b7.c_str(), ""},
          {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}}},
        {"minor triad",
         Familia::Otros,
         {0, 3, 7},
         {{1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0},
          {"R", "", "", b3.c_str(), "", "", "", "5", "", "", "", ""},
          {}}},
        {"thirteenth without 9, 3 or 11 lists them as optional",
         Familia::Decimotercera,
         {0, 7, 9, 10},
         {{1, 0, 2, 0, 1, 2, 0, 1, 0, 2, 1, 0},
          {"R", "", "9", "", "3", "11", "", "5", "", "13", b7.c_str(), ""},
          {1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0}}},
        {"ninth without a third gets an optional 3",
         Familia::Novena,
         {0, 2, 7, 10},
         {{1, 0, 2, 0, 1, 0, 0, 1, 0, 0, 1, 0},
          {"R", "", "9", "", "3", "", "", "5", "", "", b7.c_str(), ""},
          {1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}}},
        {"diminished seventh shows ♭♭7",
         Familia::Septima,
         {0, 3, 6, 9},
         {{1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0},
          {"R", "", "", b3.c_str(), "", "", b5.c_str(), "", "", bb7.c_str(), "", ""},
          {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
        {"a ♭9 alone is an upper extension",
         Familia::Septima,
         {0, 1, 4, 10},
         {{1, 2, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0},
          {"R", b9.c_str(), "", "", "3", "", "", "5", "", "", b7.c_str(), ""},
          {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}}},
    };
    for (const C& c : casos) {
        const auto r = nombrar(c.familia, 0, c.notas);
        // Must stop the test here, since back() on an empty list is undefined.
        ASSERT_FALSE(r.empty()) << c.que;
        // A seed that branches yields several readings and just the last one is checked, so a
        // change in generation order can change which reading is compared with the expected slots.
        const TipoAcordeBusqueda& t = *r.back();
        for (int i = 0; i < 12; ++i) {
            // intervalo reads the slot as last set, whereas the list on the next line changes when
            // rellenarArraysIntervalos runs. Requiring the same value from both shows that the
            // generator rebuilt the list after its last change to a slot.
            EXPECT_EQ(t.intervalo(i), c.esperadas.valor[i]) << c.que << " slot " << i;
            EXPECT_EQ(t.arrayIntervalosEnTipoDeAcorde()[i], c.esperadas.valor[i]) << c.que << " list " << i;
            EXPECT_EQ(t.arraySimbolosIntervalosEnTipoDeAcorde()[i], c.esperadas.simbolo[i])
                << c.que << " sym " << i;
            // Optional tones include ones that do not sound. For the thirteenth 0, 7, 9, 10 the
            // flags are on 0, 2, 4, 5 and 7, so root, 9, 3, 11 and 5 may be left out, while the 13
            // and the ♭7 may not.
            EXPECT_EQ(t.intervalo_es_opcional(i), c.esperadas.opcional[i]) << c.que << " opt " << i;
        }
    }
}

// An omission has to show up consistently in several places of the same reading: the flag, the
// slot value, the interval symbol and the ending of both symbols.
TEST(NombreTiposAcorde, UnaOmisionPoneLaNotaEnElTipo) {
    // C and E♭ read as minor without a fifth: the 5 belongs to the type though nothing sounds it.
    const auto r = nombrar(Familia::Incompleto, 0, {0, 3});
    ASSERT_EQ(r.size(), 2u);
    // The first reading is the minor one; the second is the diminished reading that lacks a ♭5
    // instead, so the checks below would not hold for it.
    const TipoAcordeBusqueda& menor = *r[0];
    EXPECT_TRUE(menor.omision(Omision::No5));
    EXPECT_EQ(menor.intervalo(7), 1);
    EXPECT_EQ(menor.arraySimbolosIntervalosEnTipoDeAcorde()[7], "5");
    // The leading space is part of the expected ending: it keeps the omission a separate word
    // after the symbol, as in "m (no 5)".
    EXPECT_TRUE(menor.simbolo_corto_principal().ends_with(" (no 5)"));
    EXPECT_TRUE(menor.simbolo_largo_principal().ends_with(" (no 5)"));
}

// Interval 6 beside a sounding fifth can be spelled ♭5 or ♯11, and each spelling becomes a reading
// of its own.
TEST(NombreTiposAcorde, LasRamasSonCopiasIndependientes) {
    // The ♭5 copy of a seventh must not carry the ♯11 written on the reading after the copy was made.
    const auto r = nombrar(Familia::Septima, 0, {0, 4, 6, 7, 10});
    ASSERT_EQ(r.size(), 2u);
    // The two spellings are recorded in different places, the ♭5 as an interval detail and the ♯11
    // as an added note. Each reading is tested for having its own mark and lacking the other's, so
    // a leak in either direction is caught.
    EXPECT_TRUE(r[0]->intervaloDetalle(Grado::B5));
    EXPECT_FALSE(r[0]->add(Grado::S11));
    // The same slot must carry a different symbol in each reading; a symbol table shared between
    // the copies would show one text in both.
    EXPECT_EQ(r[0]->arraySimbolosIntervalosEnTipoDeAcorde()[6], b + "5");
    EXPECT_TRUE(r[1]->add(Grado::S11));
    EXPECT_FALSE(r[1]->intervaloDetalle(Grado::B5));
    EXPECT_EQ(r[1]->arraySimbolosIntervalosEnTipoDeAcorde()[6], s + "11");
}

// Where the arpeggio naming differs from the chord naming.
TEST(NombreTiposAcorde, VarianteArpegio) {
    // A major seventh added to a plain triad keeps its suffix in the arpeggio name.
    const auto acorde = nombrar(Familia::Otros, 0, {0, 4, 7, 11}, VarianteBusqueda::Acordes);
    // Same seed as the chord run above, so any difference in the result comes from the recursion
    // chosen.
    const auto arpegio = nombrar(Familia::Otros, 0, {0, 4, 7, 11}, VarianteBusqueda::Arpegios);
    ASSERT_EQ(acorde.size(), 1u);
    ASSERT_EQ(arpegio.size(), 1u);
    // (The leading ", " stays: the result cell drops it.)
    EXPECT_EQ(acorde[0]->nombreAcorde(), ", mayor séptima añadida");
    EXPECT_EQ(arpegio[0]->nombreAcorde(), "séptima mayor sufijo, mayor séptima añadida");
    // The difference is confined to the long name here: both recursions still write the same short
    // symbol.
    EXPECT_EQ(acorde[0]->simbolo_corto_principal(), arpegio[0]->simbolo_corto_principal());

    // Major seventh with an added ♭7.
    const auto a2 = nombrar(Familia::Septima, 0, {0, 4, 7, 10, 11}, VarianteBusqueda::Arpegios);
    ASSERT_EQ(a2.size(), 2u);
    // For the same reading the chord recursion gives "séptima mayor prefijo Séptima, séptima bemol
    // añadida", without the suffix text before the comma.
    EXPECT_EQ(a2[1]->nombreAcorde(),
              "séptima mayor prefijo Séptima séptima mayor sufijo, séptima bemol añadida");

    // An incomplete minor reading with a major seventh: the arpeggio naming names it, but does not
    // mark it as a chord tone.
    const auto c3 = nombrar(Familia::Incompleto, 0, {0, 11}, VarianteBusqueda::Acordes);
    const auto a3 = nombrar(Familia::Incompleto, 0, {0, 11}, VarianteBusqueda::Arpegios);
    ASSERT_EQ(c3.size(), 2u);
    ASSERT_EQ(a3.size(), 2u);
    // Index 1 is the minor reading in both lists. The two recursions disagree about the detail
    // flag on the major seventh, yet the short symbols compared below must still be equal.
    EXPECT_TRUE(c3[1]->intervaloDetalle(Grado::I7));
    EXPECT_FALSE(a3[1]->intervaloDetalle(Grado::I7));
    EXPECT_EQ(c3[1]->simbolo_corto_principal(), a3[1]->simbolo_corto_principal());

    // The arpeggio result is spelled from the selection, the chord result from the listed notes and
    // no further: the list's unused entries hold 0, which is C, and E minor has no C to name.
    EXPECT_EQ(busquedaPrueba::nombre(*arpegio[0], 11), "B");
    EXPECT_EQ(busquedaPrueba::nombre(*acorde[0], 11), "B");
    // Both spellers must leave a note that is not sounding unnamed, so the same E minor triad is
    // run through each.
    for (VarianteBusqueda v : {VarianteBusqueda::Acordes, VarianteBusqueda::Arpegios}) {
        const auto mi = nombrar(Familia::Otros, 4, {4, 7, 11}, v);
        ASSERT_EQ(mi.size(), 1u);
        // nombre is asked by absolute pitch class but intervalo by distance from the root. G is
        // pitch class 7 and C is 0, while C over E is (0 - 4 + 12) % 12 = 8, the slot checked
        // last.
        EXPECT_EQ(busquedaPrueba::nombre(*mi[0], 7), "G");
        EXPECT_EQ(busquedaPrueba::nombre(*mi[0], 0), "");
        EXPECT_EQ(mi[0]->intervalo(8), 0);  // C over E would be a ♯5
    }
}

TEST(NombreTiposAcorde, ElNombreSeRecortaYJuntaEspacios) {
    // A blank text leaves a run of spaces: three in a row become two, none at the ends.
    std::map<std::string, std::string> tabla{
        {"séptima mayor prefijo", "p"}, {"Séptima", " "}, {"séptima mayor sufijo", "fin"}, {"Menor", "x"}};
    // The lambda holds tabla by reference, so assigning a new table further down changes the texts
    // for the next nombrar without installing another localizer. Keys that are not in the table
    // come back as their own text.
    modelo::LocalizadorTemporal loc([&](const std::string& k) {
        const auto it = tabla.find(k);
        return it == tabla.end() ? k : it->second;
    });
    const auto r = nombrar(Familia::Septima, 0, {0, 3, 7, 11});
    ASSERT_EQ(r.size(), 1u);
    // The parts are "x", "p", " " and "fin". Joined with single spaces they leave three spaces
    // between "p" and "fin", and the expected text keeps two of them.
    EXPECT_EQ(r[0]->nombreAcorde(), "x p  fin");

    // The dominant seventh's name consists of this one text, so with a blank there is nothing left
    // after the ends are trimmed.
    tabla = {{"Séptima", " "}};
    const auto solo = nombrar(Familia::Septima, 0, {0, 4, 7, 10});
    EXPECT_EQ(solo[0]->nombreAcorde(), "");
}

TEST(NombreTiposAcorde, Predicados) {
    using G = GeneracionRecursivaTipoAcordeBusqueda;
    // Turns a list of intervals into the twelve flags the predicates take, indexed by semitones
    // above the root. Each index must be within 0..11.
    auto f = [](std::initializer_list<int> is) {
        std::array<int, 12> a{};
        for (int i : is)
            a[i] = 1;
        return a;
    };
    // The predicate permits a reading but does not promise it: the tritone 0, 6 passes here, yet
    // none of its readings in the table above is a fifth chord. A sounding 5 rules it out, and so
    // do the three notes 0, 1, 2.
    EXPECT_TRUE(G::puedeSerQuintaNo5(f({0, 1})));
    EXPECT_TRUE(G::puedeSerQuintaNo5(f({0, 6})));
    EXPECT_FALSE(G::puedeSerQuintaNo5(f({0, 7})));
    EXPECT_FALSE(G::puedeSerQuintaNo5(f({0, 1, 2})));
    // A major third does not stand in the way of a fourth chord without its 4; interval 5 does,
    // because then the fourth sounds.
    EXPECT_TRUE(G::puedeSerCuartaNo4(f({0, 4})));
    EXPECT_FALSE(G::puedeSerCuartaNo4(f({0, 5})));
    // The 3 that must be missing is the major third, interval 4, so a minor third at 3 is still
    // accepted.
    EXPECT_TRUE(G::puedeSerTerceraNo3(f({0, 3})));
    EXPECT_FALSE(G::puedeSerTerceraNo3(f({0, 4})));
    // The root by itself is not enough: with no second note there is nothing to read as a third
    // chord.
    EXPECT_FALSE(G::puedeSerTerceraNo3(f({0})));
}

}  // namespace

}  // namespace motorAcordes
