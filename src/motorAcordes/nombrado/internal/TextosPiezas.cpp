/*
 * Finds a piece's text by using the piece's number as the row of one table built at compile time.
 * textoNormal and textoCorto read the two fixed columns, and textoFijo serves the same texts from
 * strings it builds once. textoLargo instead follows the row's TextoNombre to a field or an array
 * entry of the TextosNombrado it is given. All of them depend on the rows being in Pieza order,
 * which is checked during the build.
 */
#include "motorAcordes/nombrado/internal/TextosPiezas.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace motorAcordes {

namespace {

using G = Grado;
using F = Familia;
using O = Omision;

// Turns an enum value or an int into an index. A negative number would wrap to a huge one, so a
// single upper bound check, as in textoLargo, covers both ends.
constexpr std::size_t ix(auto e) {
    return static_cast<std::size_t>(e);
}

using T = TextosNombrado;

// Where a piece's name text is looked up among the texts in the interface language.
struct TextoNombre {
    // Tells which of the fields below counts: Campo uses campo, the next three use indice, and
    // Ninguno uses neither.
    enum class De : std::uint8_t { Ninguno, Campo, Anadida, Principal, Omitida };
    De de = De::Ninguno;
    // A pointer to a member and not to a string, because the table is fixed at compile time while
    // the texts of the language only arrive with the call to textoLargo.
    const std::string T::*campo = nullptr;
    // The number of the Grado, Familia or Omision itself, so the arrays add, principal and omision
    // must be laid out in the order of those enums.
    int indice = 0;
};
constexpr TextoNombre ninguno() {
    return {};
}
// For texts that have a field of their own: campo(&T::menor) is later read as t.menor.
constexpr TextoNombre campo(const std::string T::*c) {
    return {TextoNombre::De::Campo, c, 0};
}
// The added note of a degree, the main number of a family, an omitted note.
constexpr TextoNombre anadida(G g) {
    // The degree's number becomes the array index: anadida(G::B7) is later read as the entry of
    // t.add at the number of B7.
    return {TextoNombre::De::Anadida, nullptr, static_cast<int>(g)};
}
constexpr TextoNombre principal(F f) {
    return {TextoNombre::De::Principal, nullptr, static_cast<int>(f)};
}
constexpr TextoNombre omitida(O o) {
    return {TextoNombre::De::Omitida, nullptr, static_cast<int>(o)};
}

// A piece's three texts: in the short symbol, in the long symbol, and where its text in the name is.
struct TextosPieza {
    // Repeats the row's own number so that enOrden can check it; the lookups go by position and
    // don't read it.
    Pieza pieza;
    // Both views point at string literals, so they stay valid for the whole run and can be handed
    // out by value. A space at the front is part of the text: " add9" has one, "/9" and "9" don't.
    std::string_view normal;
    // This column is the long symbol's, whatever the field is called: Menor has "m" in normal and
    // "min" here.
    std::string_view corto;
    TextoNombre nombre;
};

// One row per piece, in Pieza order, so a text is found by its piece's number: the rows the interval
// rules' effects write. The columns are kept aligned by hand, to be read as a table.
// clang-format off
constexpr TextosPieza kTextosPieza[kPiezas] = {
    // piece                   short       long        name
    {Pieza::Vacia,             "",         "",         ninguno()},
    {Pieza::AddB2,             " add♭2",   " add♭2",   anadida(G::B2)},
    {Pieza::Add2,              " add2",    " add2",    anadida(G::I2)},
    {Pieza::AddB3,             " add♭3",   " add♭3",   anadida(G::B3)},
    {Pieza::Add3,              " add3",    " add3",    anadida(G::I3)},
    {Pieza::Add4,              " add4",    " add4",    anadida(G::I4)},
    {Pieza::AddB5,             " add♭5",   " add♭5",   anadida(G::B5)},
    {Pieza::Add5,              " add5",    " add5",    anadida(G::I5)},
    {Pieza::AddS5,             " add♯5",   " add♯5",   anadida(G::S5)},
    {Pieza::Add6,              " add6",    " add6",    anadida(G::I6)},
    {Pieza::AddB7,             " add♭7",   " add♭7",   anadida(G::B7)},
    {Pieza::Add7,              " add7",    " add7",    anadida(G::I7)},
    {Pieza::AddB9,             " add♭9",   " add♭9",   anadida(G::B9)},
    {Pieza::Add9,              " add9",    " add9",    anadida(G::I9)},
    {Pieza::AddS9,             " add♯9",   " add♯9",   anadida(G::S9)},
    {Pieza::Add11,             " add11",   " add11",   anadida(G::I11)},
    {Pieza::AddS11,            " add♯11",  " add♯11",  anadida(G::S11)},
    {Pieza::AddB13,            " add♭13",  " add♭13",  anadida(G::B13)},
    {Pieza::Add13,             " add13",   " add13",   anadida(G::I13)},
    {Pieza::AddB9Barra,        "/♭9",      " add♭9",   anadida(G::B9)},
    {Pieza::AddB9Tension,      "♭9",       " add♭9",   anadida(G::B9)},
    {Pieza::Add9Solo,          "9",        " add9",    anadida(G::I9)},
    {Pieza::Add9Barra,         "/9",       " add9",    anadida(G::I9)},
    {Pieza::AddS9Barra,        "/♯9",      " add♯9",   anadida(G::S9)},
    {Pieza::AddS9Tension,      "♯9",       " add♯9",   anadida(G::S9)},
    {Pieza::Add11Barra,        "/11",      " add11",   anadida(G::I11)},
    {Pieza::AddS11Barra,       "/♯11",     " add♯11",  anadida(G::S11)},
    {Pieza::AddS11Tension,     "♯11",      " add♯11",  anadida(G::S11)},
    {Pieza::AddB13Barra,       "/♭13",     " add♭13",  anadida(G::B13)},
    {Pieza::AddB13Tension,     "♭13",      " add♭13",  anadida(G::B13)},
    {Pieza::AddS5Barra,        "/♯5",      " add♯5",   anadida(G::S5)},
    {Pieza::Add7Barra,         "/7",       " add7",    anadida(G::I7)},
    {Pieza::AddB7Barra,        "/7",       " add♭7",   anadida(G::B7)},
    {Pieza::AddB7Septima,      " add♭7",   " add♭7",   campo(&T::addB7Septima)},
    {Pieza::AddB7BarraSeptima, "/7",       " add♭7",   campo(&T::addB7Septima)},
    {Pieza::AltB9,             "♭9",       "♭9",       campo(&T::altB9)},
    {Pieza::AltS9,             "♯9",       "♯9",       campo(&T::altS9)},
    {Pieza::AltB5,             "♭5",       "♭5",       campo(&T::altB5)},
    {Pieza::AltS11,            "♯11",      "♯11",      campo(&T::altS11)},
    {Pieza::AltS5,             "♯5",       "♯5",       campo(&T::altS5)},
    {Pieza::Menor,             "m",        "min",      campo(&T::menor)},
    {Pieza::Disminuido,        "°",        "dim",      campo(&T::disminuido)},
    {Pieza::SemiDisminuido,    "Ø",        "½dim",     campo(&T::semiDisminuido)},
    {Pieza::Mayor,             "",         "Maj",      campo(&T::mayor)},
    {Pieza::Aumentado,         "+",        "aug",      campo(&T::aumentado)},
    {Pieza::Sus2,              "sus2",     "sus2",     campo(&T::sus2)},
    {Pieza::Sus4,              "sus",      "sus4",     campo(&T::sus4)},
    {Pieza::SeptimaMayor,      "M",        "Maj",      campo(&T::septimaMayorPrefijo)},
    {Pieza::No2,               " (no 2)",  " (no 2)",  omitida(O::No2)},
    {Pieza::NoB3,              " (no ♭3)", " (no ♭3)", omitida(O::NoB3)},
    {Pieza::No3,               " (no 3)",  " (no 3)",  omitida(O::No3)},
    {Pieza::No4,               " (no 4)",  " (no 4)",  omitida(O::No4)},
    {Pieza::NoB5,              " (no ♭5)", " (no ♭5)", omitida(O::NoB5)},
    {Pieza::No5,               " (no 5)",  " (no 5)",  omitida(O::No5)},
    {Pieza::NoS5,              " (no ♯5)", " (no ♯5)", omitida(O::NoS5)},
    {Pieza::Principal3,        "3",        "3",        principal(F::Tercera)},
    {Pieza::Principal4,        "4",        "4",        principal(F::Cuarta)},
    {Pieza::Principal5,        "5",        "5",        principal(F::Quinta)},
    {Pieza::Principal6,        "6",        "6",        principal(F::Sexta)},
    {Pieza::Principal7,        "7",        "7",        principal(F::Septima)},
    {Pieza::Principal9,        "9",        "9",        principal(F::Novena)},
    {Pieza::Principal11,       "11",       "11",       principal(F::Undecima)},
    {Pieza::Principal13,       "13",       "13",       principal(F::Decimotercera)},
};
// clang-format on

constexpr bool enOrden() {
    // The array's length is fixed by kPiezas, so a forgotten row would still compile and leave a
    // zeroed one at the end. Its piece would be number 0 at a higher position, which fails here
    // just as two swapped rows do.
    for (int k = 0; k < kPiezas; ++k)
        if (kTextosPieza[k].pieza != static_cast<Pieza>(k))
            return false;
    return true;
}
static_assert(enOrden(), "one row of texts per piece, in Pieza order");

}  // namespace

std::string_view textoNormal(Pieza p) {
    // The number is used as it comes, so p must be below kPiezas here, in textoCorto and in
    // textoFijo. Only textoLargo checks it.
    return kTextosPieza[ix(p)].normal;
}

std::string_view textoCorto(Pieza p) {
    return kTextosPieza[ix(p)].corto;
}

const std::string& textoFijo(Pieza p, Longitud l) {
    // Filled for all pieces on the first call and only read afterwards. The language makes the
    // initialization of a local static happen once, even when several threads call at the same
    // time.
    static const auto fijos = [] {
        std::array<std::array<std::string, 2>, kPiezas> f;
        for (int k = 0; k < kPiezas; ++k)
            f[static_cast<std::size_t>(k)] = {std::string(textoNormal(static_cast<Pieza>(k))),
                                              std::string(textoCorto(static_cast<Pieza>(k)))};
        return f;
    }();
    // Any length other than Texto gets the second string, Largo included, since this table holds
    // no name texts.
    return fijos[ix(p)][l == Longitud::Texto ? 0 : 1];
}

const std::string& textoLargo(Pieza p, const TextosNombrado& t) {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string vacio;
    // A number outside the table, kPiezas itself included, gives the empty text instead of reading
    // past the last row.
    if (ix(p) >= ix(kPiezas))
        return vacio;
    // What the first four cases return belongs to t, so the reference lasts only as long as the
    // caller's TextosNombrado.
    const TextoNombre& n = kTextosPieza[ix(p)].nombre;
    switch (n.de) {
        case TextoNombre::De::Campo:
            return t.*n.campo;
        case TextoNombre::De::Anadida:
            // Several pieces share one entry: AddB9, AddB9Barra and AddB9Tension differ in the
            // short symbol but all end at the text for B9.
            return t.add[ix(n.indice)];
        case TextoNombre::De::Principal:
            return t.principal[ix(n.indice)];
        case TextoNombre::De::Omitida:
            return t.omision[ix(n.indice)];
        // Reached by rows made with ninguno(), which in the table is just Vacia.
        default:
            return vacio;
    }
}

}  // namespace motorAcordes
