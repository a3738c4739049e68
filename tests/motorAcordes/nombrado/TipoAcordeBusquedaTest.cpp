/*
 * Exercises the chord type object on its own, without running a search. Its state is built in
 * stages: setters write slots, rellenarArraysIntervalos publishes them as the interval list, and
 * obtenerNotasAcorde or obtenerNotasNecesariasAcorde then works from that list for a given root.
 * The tests cover the empty state, what a copy carries, that order of calls, the spelling of notes
 * and chord order. Two further spellers name chosen notes directly from the accidentals, without
 * needing any slot. The last tests cover the static note arithmetic and the family words.
 */
#include <gtest/gtest.h>

#include "BusquedaPrueba.h"
#include "modelo/Localizador.h"
#include "motorAcordes/nombrado/TipoAcordeBusqueda.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

namespace {

using busquedaPrueba::nombre;
using busquedaPrueba::notasIngles;
using motorAcordes::Familia;
using motorAcordes::Grado;
using motorAcordes::Longitud;
using motorAcordes::Omision;
using motorAcordes::Prefijo;
using motorAcordes::TipoAcordeBusqueda;

// A spelled note is a letter plus at most one of these signs, so "E" + b is pitch class 3 and "D"
// + s is the same pitch spelled with a sharp.
const std::string b = "\u266D";
const std::string s = "\u266F";

TEST(TipoAcordeBusqueda, UnoNuevoEmpiezaVacio) {
    // Put in place before the object is made, so the root symbol reads "R" whether it is fetched
    // on construction or on reading.
    modelo::LocalizadorTemporal loc([](const std::string& k) { return k == "SimboloFundamental" ? "R" : k; });
    const TipoAcordeBusqueda t;
    EXPECT_EQ(t.numeroNotas(), 0);
    EXPECT_EQ(t.identificador(), -1);
    EXPECT_EQ(t.id_acorde(), "");
    EXPECT_EQ(t.nombreAcorde(), "");
    EXPECT_EQ(t.simbolo_corto_principal(), "");
    EXPECT_EQ(t.raizTipoAcorde(), "");
    // The root symbol is the one interval text that a new object already has, which is why the
    // loop below leaves index 0 out of its symbol check.
    EXPECT_EQ(t.arraySimbolosIntervalosEnTipoDeAcorde()[0], "R");
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(t.intervalo(i), 0);
        EXPECT_EQ(t.arrayIntervalosEnTipoDeAcorde()[i], 0);
        EXPECT_EQ(t.arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[i], "");
        if (i > 0) {
            EXPECT_EQ(t.arraySimbolosIntervalosEnTipoDeAcorde()[i], "");
        }
    }
    EXPECT_EQ(t.textoDetalle(Grado::B9, Longitud::Largo), "");
    // Reads outside the tables answer nothing.
    EXPECT_EQ(t.intervalo(12), 0);
    // Both sides of the range are tried, since a check on the upper bound alone would let -1 read
    // before the start of the table.
    EXPECT_EQ(t.intervalo(-1), 0);
    EXPECT_EQ(t.notaExisteEnAcorde(12), 0);
    EXPECT_FALSE(t.add(Grado::BB7));
}

// Gives the original a value in each kind of state, copies it, checks which values arrived, and
// then edits the copy to see that the original does not move.
TEST(TipoAcordeBusqueda, LaCopiaEsIndependienteYNoLlevaLaClaveNiLaColocacion) {
    TipoAcordeBusqueda t;
    t.setFamilia(Familia::Septima);
    t.setTonica(3);
    t.setId_acorde("m7");
    t.setIntervalo(0, 1);
    t.setIntervalo(3, 1);
    t.setIntervalo_es_opcional(0, true);
    t.setIntervaloDetalle(Grado::B3, true);
    t.setAdd(Grado::B6, true);
    t.setOmision(Omision::No5, true);
    t.textoDetalle(Grado::B3, Longitud::Texto) = "m";
    t.textoAdd(Grado::BB7, Longitud::Corto) = "x";
    t.textoPrefijo(Prefijo::I7, Longitud::Largo) = "p";
    t.intervaloDetalle7SufijoTextoLargo() = "suf";
    t.setNombreAcorde("nombre");
    // The order matters: the spelling and the required notes are both worked out from the list
    // this call builds, so running them first would find no intervals.
    t.rellenarArraysIntervalos();
    t.obtenerNotasAcorde(3, notasIngles(), 0);
    t.obtenerNotasNecesariasAcorde(3);
    // Intervals 0 and 3 are set and 0 is optional, which leaves one required note. Without this
    // check, the 0 expected of the copy could pass merely because the original had none either.
    ASSERT_EQ(t.numeroNotasNecesarias(), 1);

    TipoAcordeBusqueda c = t.copiaMutable();
    EXPECT_EQ(c.raizTipoAcorde(), "séptima");
    EXPECT_EQ(c.tonica(), 3);
    EXPECT_EQ(c.intervalo(3), 1);
    EXPECT_EQ(c.intervalo_es_opcional(0), 1);
    EXPECT_TRUE(c.intervaloDetalle(Grado::B3));
    EXPECT_TRUE(c.add(Grado::B6));
    EXPECT_TRUE(c.omision(Omision::No5));
    EXPECT_EQ(c.textoDetalle(Grado::B3, Longitud::Texto), "m");
    EXPECT_EQ(c.textoAdd(Grado::BB7, Longitud::Corto), "x");
    EXPECT_EQ(c.textoPrefijo(Prefijo::I7, Longitud::Largo), "p");
    EXPECT_EQ(c.intervaloDetalle7SufijoTextoLargo(), "suf");
    EXPECT_EQ(c.nombreAcorde(), "nombre");
    EXPECT_EQ(c.arrayIntervalosEnTipoDeAcorde()[3], 1);
    EXPECT_EQ(nombre(c, 3), "E" + b);  // spelled names travel with the copy
    // Not carried: the stored key, the required-note count and the placement tables.
    EXPECT_EQ(c.id_acorde(), "");
    EXPECT_EQ(c.numeroNotasNecesarias(), 0);
    // Pitch class 3 is the root placed in the original, so a 0 here means the placement was
    // dropped by the copy, although the spelled name of that same note was kept.
    EXPECT_EQ(c.notaExisteEnAcorde(3), 0);
    EXPECT_EQ(c.getArrayNotasNecesariasAcorde()[3], 0);

    // These accessors return references into the copy. If it shared storage with the original, the
    // three edits would appear in the checks on t that follow.
    c.textoDetalle(Grado::B3, Longitud::Texto) += "aj";
    c.arraySimbolosIntervalos()[3] = "?";
    c.setIntervaloDetalle(Grado::B3, false);
    EXPECT_EQ(t.textoDetalle(Grado::B3, Longitud::Texto), "m");
    EXPECT_EQ(t.arraySimbolosIntervalosEnTipoDeAcorde()[3], "");
    EXPECT_TRUE(t.intervaloDetalle(Grado::B3));
}

// Follows one object through two rebuilds to show which changes wait for rellenarArraysIntervalos
// and which take effect at once.
TEST(TipoAcordeBusqueda, LasRanurasSoloSeVenTrasRellenar) {
    TipoAcordeBusqueda t;
    t.setIntervalo(0, 1);
    t.rellenarArraysIntervalos();
    t.setIntervalo(4, 1);
    t.setIntervalo(7, 5);  // kept within 0..2
    EXPECT_EQ(t.intervalo(7), 2);
    // Slot 4 was set after the rebuild, so the published list still has the old 0.
    EXPECT_EQ(t.arrayIntervalosEnTipoDeAcorde()[4], 0);
    t.obtenerNotasAcorde(0, notasIngles(), 1);
    // Placement follows the published list: it still holds the root alone, so one note is placed
    // although three slots are set by now.
    EXPECT_EQ(t.numeroNotas(), 1);
    EXPECT_EQ(t.notaExisteEnAcorde(4), 0);
    // Symbols are written straight into their table and do not go through the rebuild, unlike slot
    // values.
    t.arraySimbolosIntervalos()[4] = "3";
    t.rellenarArraysIntervalos();
    EXPECT_EQ(t.arraySimbolosIntervalosEnTipoDeAcorde()[4], "3");  // untouched by the rebuild
    t.obtenerNotasAcorde(0, notasIngles(), 1);
    // After the second rebuild intervals 0, 4 and 7 are published, so the same call now places
    // three notes.
    EXPECT_EQ(t.numeroNotas(), 3);
}

// Builds a type ready to be spelled. ranuras pairs an interval with its slot value, and
// alteraciones pairs an interval with the accidental that steers its spelling.
TipoAcordeBusqueda conRanuras(std::initializer_list<std::pair<int, int>> ranuras,
                              std::initializer_list<std::pair<int, const char*>> alteraciones) {
    TipoAcordeBusqueda t;
    for (auto [i, v] : ranuras)
        t.setIntervalo(i, v);
    // This table of note accidentals is separate from arraySimbolosIntervalos, which holds
    // interval labels such as "3".
    for (auto [i, a] : alteraciones)
        t.arraySimbolosNotasIntervalos()[i] = a;
    // Has to come after the slots are set, or the caller would spell an empty chord.
    t.rellenarArraysIntervalos();
    return t;
}

TEST(TipoAcordeBusqueda, DeletreoGeneral) {
    const auto notas = notasIngles();
    struct C {
        const char* que;
        // sostenido is 1 for sharps and 0 for flats. It matters when the root is a black key; over
        // a natural root the accidental of each interval decides.
        int tonica, sostenido;
        std::vector<std::string> enOrden;
    };
    // A minor seventh: "♭" on intervals 3 and 10.
    const C casos[] = {
        {"C, flats", 0, 0, {"C", "E" + b, "G", "B" + b}},
        {"C, sharps: the flag does not matter over a natural root", 0, 1, {"C", "E" + b, "G", "B" + b}},
        {"E♭ with flats", 3, 0, {"E" + b, "G" + b, "B" + b, "D" + b}},
        {"D♯ with sharps", 3, 1, {"D" + s, "F" + s, "A" + s, "C" + s}},
        {"A natural root", 9, 0, {"A", "C", "E", "G"}},
    };
    for (const C& c : casos) {
        // The accidental belongs to the interval and not to the resulting note. Over A, intervals
        // 3 and 10 carry "♭" but land on 0 and 7, so the names are plain C and G.
        TipoAcordeBusqueda t = conRanuras({{0, 1}, {3, 1}, {7, 1}, {10, 1}}, {{3, "\u266D"}, {10, "\u266D"}});
        t.obtenerNotasAcorde(c.tonica, notas, c.sostenido);
        ASSERT_EQ(t.numeroNotas(), 4) << c.que;
        for (int k = 0; k < 4; ++k) {
            // The order table turns a place in the chord into a pitch class. Over root 3 it gives
            // 3, 6, 10, 1, which spells E♭, G♭, B♭, D♭ with flats.
            const int p = t.getArrayNotasEnOrdenAcorde()[k];
            EXPECT_EQ(nombre(t, p), c.enOrden[k]) << c.que << " #" << k;
            EXPECT_EQ(t.arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama()[p],
                      t.arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[p]);
        }
    }

    // The note an octave higher comes last in chord order.
    TipoAcordeBusqueda add9 = conRanuras({{0, 1}, {2, 2}, {4, 1}, {7, 1}}, {});
    add9.obtenerNotasAcorde(0, notas, 1);
    EXPECT_EQ(add9.numeroNotas(), 4);
    EXPECT_EQ(add9.numeroNotasEnUnaOctavaMasAlta(), 1);
    // Slot 2 has value 2, so the D is sorted behind the first-octave notes and the order is 0, 4,
    // 7, 2.
    EXPECT_EQ(add9.getArrayNotasEnOrdenAcorde()[3], 2);
    // Positions count from 1, while the order table is indexed from 0: D is entry 3 there and
    // position 4 here.
    EXPECT_EQ(add9.obtenerPosicionOrdenNotaEnAcorde(0), 1);
    EXPECT_EQ(add9.obtenerPosicionOrdenNotaEnAcorde(4), 2);
    EXPECT_EQ(add9.obtenerPosicionOrdenNotaEnAcorde(7), 3);
    EXPECT_EQ(add9.obtenerPosicionOrdenNotaEnAcorde(2), 4);
    EXPECT_EQ(add9.obtenerSiguienteNotaEnOrdenALaRecibida(2), 0);  // last wraps to the first
    EXPECT_EQ(add9.obtenerSiguienteNotaEnOrdenALaRecibida(4), 7);

    // ♭3 and 3 together over C: "♭" and nothing, and no natural sign on the staff.
    TipoAcordeBusqueda ambas = conRanuras({{0, 1}, {3, 2}, {4, 1}, {7, 1}}, {{3, "\u266F"}});
    ambas.obtenerNotasAcorde(0, notas, 0);
    // The "♯" on interval 3 wins over the flats asked for by the flag, because the root C is
    // natural.
    EXPECT_EQ(nombre(ambas, 3), "D" + s);
    TipoAcordeBusqueda bemolYNatural = conRanuras({{0, 1}, {3, 1}, {4, 1}}, {{3, "\u266D"}});
    bemolYNatural.obtenerNotasAcorde(0, notas, 0);
    EXPECT_EQ(bemolYNatural.arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama()[3], b);
    EXPECT_EQ(bemolYNatural.arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama()[4], "");

    // A ♭♭7 over C is the natural A.
    TipoAcordeBusqueda dim7 =
        conRanuras({{0, 1}, {3, 1}, {6, 1}, {9, 1}}, {{3, "\u266D"}, {6, "\u266D"}, {9, "\u266D\u266D"}});
    dim7.obtenerNotasAcorde(0, notas, 0);
    // The double flat is used to spell the note without appearing in its name: interval 9 over C
    // is pitch class 9, which is written as plain A.
    EXPECT_EQ(nombre(dim7, 9), "A");
    EXPECT_EQ(nombre(dim7, 6), "G" + b);

    // A root outside 0..11 places nothing.
    dim7.obtenerNotasAcorde(12, notas, 0);
    // The same object was placed with four notes just before, so a count of 0 shows that a bad
    // root clears the old placement instead of leaving it standing.
    EXPECT_EQ(dim7.numeroNotas(), 0);
    EXPECT_EQ(dim7.notaExisteEnAcorde(0), 0);
}

TEST(TipoAcordeBusqueda, NotasNecesarias) {
    TipoAcordeBusqueda t;
    t.setIntervalo(0, 1);
    t.setIntervalo(2, 2);
    t.setIntervalo(7, 1);
    t.setIntervalo_es_opcional(7, true);
    t.rellenarArraysIntervalos();
    // Over root 5, intervals 0, 2 and 7 become pitch classes 5, 7 and 0. The queries below take
    // those pitch classes, not the intervals.
    t.obtenerNotasNecesariasAcorde(5);
    EXPECT_EQ(t.numeroNotasNecesarias(), 2);
    EXPECT_EQ(t.notaEsNecesariaEnAcorde(5), 1);
    EXPECT_EQ(t.notaEsNecesariaEnAcorde(7), 1);  // value 2, not optional
    EXPECT_EQ(t.notaEsNecesariaEnAcorde(0), 0);  // optional
}

TEST(TipoAcordeBusqueda, DeletreoDeLasNotasElegidas) {
    const auto notas = notasIngles();
    // Each chosen note by its interval's accidental in the reading over a natural root, by the ♭/♯
    // choice over a black one: what the general speller writes once the reading is taken over.
    struct C {
        const char* que;
        int tonica, sostenido;
        // Pitch classes to be spelled, in the order they are written into the position record.
        std::vector<int> notasElegidas;
        std::vector<std::pair<int, const char*>> alteraciones;  // interval, accidental text
        std::vector<std::string> nombres;
    };
    // In the first two cases the flag asks for the opposite sign and no accidental is supplied,
    // yet G still gets F♯ with flats chosen and F gets B♭ with sharps chosen: over a natural root
    // the flag does not decide.
    const C casos[] = {
        {"over G the major seventh is F♯", 7, 0, {7, 11, 2, 6}, {}, {"G", "B", "D", "F" + s}},
        {"over F the fourth is B♭", 5, 1, {5, 10}, {}, {"F", "B" + b}},
        {"C♯ root with sharps", 1, 1, {1}, {}, {"C" + s}},
        {"D♭ root with flats", 1, 0, {1}, {}, {"D" + b}},
        {"E♭ root with flats", 3, 0, {3}, {}, {"E" + b}},
        {"D♯ root with sharps", 3, 1, {3}, {}, {"D" + s}},
        {"A♭ root with flats", 8, 0, {8}, {}, {"A" + b}},
        {"minor third, either choice", 0, 1, {0, 3}, {{3, "\u266D"}}, {"C", "E" + b}},
        {"sharp ninth", 0, 0, {3}, {{3, "\u266F"}}, {"D" + s}},
        {"♭5", 0, 1, {6}, {{6, "\u266D"}}, {"G" + b}},
        {"#11", 0, 0, {6}, {{6, "\u266F"}}, {"F" + s}},
        {"#5", 0, 0, {8}, {{8, "\u266F"}}, {"G" + s}},
        {"♭13", 0, 1, {8}, {{8, "\u266D"}}, {"A" + b}},
        {"♭7 over D", 2, 1, {0}, {{10, "\u266D"}}, {"C"}},
        {"♭7 over E♭ with flats", 3, 0, {3, 1}, {{10, "\u266D"}}, {"E" + b, "D" + b}},
        {"♭7 over D♯ with sharps", 3, 1, {3, 1}, {{10, "\u266D"}}, {"D" + s, "C" + s}},
    };
    for (const C& c : casos) {
        // A fresh object for each case, because this speller leaves names of other notes as they
        // were and an earlier case could otherwise supply the expected text.
        TipoAcordeBusqueda t;
        for (auto [i, a] : c.alteraciones)
            t.arraySimbolosNotasIntervalos()[i] = a;
        RegistroPosicionAcorde r{};
        r.numeroNotasTocadas = static_cast<int>(c.notasElegidas.size());
        for (std::size_t k = 0; k < c.notasElegidas.size(); ++k)
            r.arrayNotasEncontradasOrdenadasDesdeCuerdaMasGrave[k] = c.notasElegidas[k];
        // Neither slots nor a rebuild are needed here: the notes come from the record and the
        // accidentals from the table filled above.
        t.obtenerNotasAcordeSegunPosicionAcorde(c.tonica, notas, r, c.sostenido);
        for (std::size_t k = 0; k < c.notasElegidas.size(); ++k) {
            EXPECT_EQ(nombre(t, c.notasElegidas[k]), c.nombres[k]) << c.que;
            EXPECT_EQ(t.arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama()[c.notasElegidas[k]],
                      t.arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[c.notasElegidas[k]])
                << c.que;
        }
    }

    // The arpeggio speller writes the selected entries only, and leaves the rest alone.
    TipoAcordeBusqueda t;
    RegistroPosicionAcorde r{};
    r.numeroNotasTocadas = 1;
    r.arrayNotasEncontradasOrdenadasDesdeCuerdaMasGrave[0] = 2;
    // Names D first, so the arpeggio call that follows has an earlier entry outside its selection
    // that it must not erase.
    t.obtenerNotasAcordeSegunPosicionAcorde(0, notas, r, 1);
    t.obtenerNotasAcordeSegunArpegio(0, notas, {1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}, 1);
    EXPECT_EQ(nombre(t, 0), "C");
    EXPECT_EQ(nombre(t, 4), "E");
    EXPECT_EQ(nombre(t, 7), "G");
    EXPECT_EQ(nombre(t, 2), "D");  // from the earlier spelling
    EXPECT_EQ(nombre(t, 1), "");
    EXPECT_EQ(t.numeroNotas(), 0);  // no placement

    // Notes and roots outside 0..11 write nothing.
    r.numeroNotasTocadas = 40;
    // The count goes far beyond the twelve pitch classes and the first note is below 0. Pitch
    // class 1 has not been named so far and must stay empty after this call and after the next,
    // which selects all twelve notes over root -3.
    r.arrayNotasEncontradasOrdenadasDesdeCuerdaMasGrave[0] = -1;
    t.obtenerNotasAcordeSegunPosicionAcorde(0, notas, r, 1);
    t.obtenerNotasAcordeSegunArpegio(-3, notas, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1);
    EXPECT_EQ(nombre(t, 1), "");
}

TEST(TipoAcordeBusqueda, ReglasDeLetraYAritmetica) {
    // -1 stands for no note and is passed through in both directions. Otherwise the two functions
    // undo each other: 2 over root 9 is (2 - 9 + 12) % 12 = 5, and (5 + 9) % 12 gives 2 again.
    EXPECT_EQ(TipoAcordeBusqueda::obtenerIntervaloDeNota(-1, 4), -1);
    EXPECT_EQ(TipoAcordeBusqueda::obtenerIntervaloDeNota(2, 9), 5);
    EXPECT_EQ(TipoAcordeBusqueda::obtenerNotaDeIntervalo(5, 9), 2);
    EXPECT_EQ(TipoAcordeBusqueda::obtenerNotaDeIntervalo(-1, 9), -1);
    EXPECT_EQ(TipoAcordeBusqueda::esNotaNatural(6), 0);
    EXPECT_EQ(TipoAcordeBusqueda::esNotaNatural(11), 1);
    EXPECT_EQ(TipoAcordeBusqueda::esNotaNatural(12), 0);
    // Over a natural root the interval's accidental decides; over a black root the flag does.
    EXPECT_EQ(TipoAcordeBusqueda::obtenerNotaNaturalDeNota(3, "\u266D", 1, 0), 2);
    // The result is a letter index with C as 0, D as 1 and E as 2. Pitch class 3 over C is
    // therefore letter 2, an E, with "♭" and letter 1, a D, with "♯".
    EXPECT_EQ(TipoAcordeBusqueda::obtenerNotaNaturalDeNota(3, "\u266F", 0, 0), 1);
    // Over the black root 3 the flag overrides even a "♭": pitch class 6 is F, index 3, with
    // sharps and G, index 4, with flats.
    EXPECT_EQ(TipoAcordeBusqueda::obtenerNotaNaturalDeNota(6, "\u266D", 1, 3), 3);
    EXPECT_EQ(TipoAcordeBusqueda::obtenerNotaNaturalDeNota(6, "", 0, 3), 4);
    // A note out of range answers 0, the same value as the letter C, so the result alone does not
    // tell the two apart.
    EXPECT_EQ(TipoAcordeBusqueda::obtenerNotaNaturalDeNota(40, "", 0, 3), 0);
    EXPECT_EQ(TipoAcordeBusqueda::obtenerNotaNaturalDeNotaAlt(1, "\u266D", 1), 0);
    EXPECT_EQ(TipoAcordeBusqueda::obtenerNotaNaturalDeNotaAlt(1, "", 0), 1);
    EXPECT_EQ(TipoAcordeBusqueda::obtenerNotaNaturalDeNotaAlt(0, "", 0), 0);
    // The second argument is the pitch class of the natural letter, and the sign tells how the
    // note lies from it: 3 is one below E, 1 is one above C. The distance wraps round the octave,
    // so 11 against 0 is a flat, and a distance of two, as in 9 against 11, gives no sign.
    EXPECT_EQ(TipoAcordeBusqueda::obtenberSimboloNota(3, 4), b);
    EXPECT_EQ(TipoAcordeBusqueda::obtenberSimboloNota(1, 0), s);
    EXPECT_EQ(TipoAcordeBusqueda::obtenberSimboloNota(11, 0), b);
    EXPECT_EQ(TipoAcordeBusqueda::obtenberSimboloNota(9, 11), "");

    TipoAcordeBusqueda uno;
    uno.setIntervalo(0, 1);
    uno.rellenarArraysIntervalos();
    uno.obtenerNotasAcorde(5, notasIngles(), 0);
    // With a single note in the chord the last note is also the first, so the step to the next one
    // returns the note itself.
    EXPECT_EQ(uno.obtenerSiguienteNotaEnOrdenALaRecibida(5), 5);
}

TEST(TipoAcordeBusqueda, PalabrasDeFamilia) {
    // Each family word must lead back to its own family, which would fail if two families shared a
    // word.
    for (Familia f :
         {Familia::Sexta, Familia::Decimotercera, Familia::Undecima, Familia::Novena, Familia::Septima,
          Familia::Quinta, Familia::Cuarta, Familia::Tercera, Familia::Otros, Familia::Incompleto})
        EXPECT_EQ(motorAcordes::familiaDePalabra(motorAcordes::palabraFamilia(f)), f);
    EXPECT_EQ(motorAcordes::palabraFamilia(Familia::Undecima), "undécima");
    // Words are matched with their accents: "séptima" is the family's word, and the unaccented
    // form is not recognised and yields Ninguna.
    EXPECT_EQ(motorAcordes::familiaDePalabra("septima"), Familia::Ninguna);
}

}  // namespace

}  // namespace motorAcordes
