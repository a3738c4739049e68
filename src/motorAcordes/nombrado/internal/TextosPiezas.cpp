#include "motorAcordes/nombrado/internal/TextosPiezas.h"

#include <array>
#include <cstddef>

namespace motorAcordes {

namespace {

using G = Grado;
using F = Familia;

constexpr std::size_t ix(auto e) {
    return static_cast<std::size_t>(e);
}

struct TextosPieza {
    Pieza pieza;
    std::string_view normal;
    std::string_view corto;
};

// One row per piece, in Pieza order, so a text is found by its piece's number. The columns are kept
// aligned by hand, to be read as a table.
// clang-format off
constexpr TextosPieza kTextosPieza[kPiezas] = {
    // piece                   short       long symbol
    {Pieza::Vacia,             "",         ""},
    {Pieza::AddB2,             " add♭2",   " add♭2"},
    {Pieza::Add2,              " add2",    " add2"},
    {Pieza::AddB3,             " add♭3",   " add♭3"},
    {Pieza::Add3,              " add3",    " add3"},
    {Pieza::Add4,              " add4",    " add4"},
    {Pieza::AddB5,             " add♭5",   " add♭5"},
    {Pieza::Add5,              " add5",    " add5"},
    {Pieza::AddS5,             " add#5",   " add#5"},
    {Pieza::Add6,              " add6",    " add6"},
    {Pieza::AddB7,             " add♭7",   " add♭7"},
    {Pieza::Add7,              " add7",    " add7"},
    {Pieza::AddB9,             " add♭9",   " add♭9"},
    {Pieza::Add9,              " add9",    " add9"},
    {Pieza::AddS9,             " add#9",   " add#9"},
    {Pieza::Add11,             " add11",   " add11"},
    {Pieza::AddS11,            " add#11",  " add#11"},
    {Pieza::AddB13,            " add♭13",  " add♭13"},
    {Pieza::Add13,             " add13",   " add13"},
    {Pieza::AddB9Barra,        "/♭9",      " add♭9"},
    {Pieza::AddB9Tension,      "♭9",       " add♭9"},
    {Pieza::Add9Solo,          "9",        " add9"},
    {Pieza::Add9Barra,         "/9",       " add9"},
    {Pieza::AddS9Barra,        "/#9",      " add#9"},
    {Pieza::AddS9Tension,      "#9",       " add#9"},
    {Pieza::Add11Barra,        "/11",      " add11"},
    {Pieza::AddS11Barra,       "/#11",     " add#11"},
    {Pieza::AddS11Tension,     "#11",      " add#11"},
    {Pieza::AddB13Barra,       "/♭13",     " add♭13"},
    {Pieza::AddB13Tension,     "♭13",      " add♭13"},
    {Pieza::AddS5Barra,        "/#5",      " add#5"},
    {Pieza::Add7Barra,         "/7",       " add7"},
    {Pieza::AddB7Barra,        "/7",       " add♭7"},
    {Pieza::AddB7Septima,      " add♭7",   " add♭7"},
    {Pieza::AddB7BarraSeptima, "/7",       " add♭7"},
    {Pieza::AltB9,             "♭9",       "♭9"},
    {Pieza::AltS9,             "#9",       "#9"},
    {Pieza::AltB5,             "♭5",       "♭5"},
    {Pieza::AltS11,            "#11",      "#11"},
    {Pieza::AltS5,             "#5",       "#5"},
    {Pieza::Menor,             "m",        "min"},
    {Pieza::Disminuido,        "°",        "dim"},
    {Pieza::SemiDisminuido,    "Ø",        "½dim"},
    {Pieza::Mayor,             "",         "Maj"},
    {Pieza::Aumentado,         "+",        "aug"},
    {Pieza::Sus2,              "sus2",     "sus2"},
    {Pieza::Sus4,              "sus",      "sus4"},
    {Pieza::SeptimaMayor,      "M",        "Maj"},
    {Pieza::No2,               " (no 2)",  " (no 2)"},
    {Pieza::NoB3,              " (no ♭3)", " (no ♭3)"},
    {Pieza::No3,               " (no 3)",  " (no 3)"},
    {Pieza::No4,               " (no 4)",  " (no 4)"},
    {Pieza::NoB5,              " (no ♭5)", " (no ♭5)"},
    {Pieza::No5,               " (no 5)",  " (no 5)"},
    {Pieza::NoS5,              " (no #5)", " (no #5)"},
    {Pieza::Principal3,        "3",        "3"},
    {Pieza::Principal4,        "4",        "4"},
    {Pieza::Principal5,        "5",        "5"},
    {Pieza::Principal6,        "6",        "6"},
    {Pieza::Principal7,        "7",        "7"},
    {Pieza::Principal9,        "9",        "9"},
    {Pieza::Principal11,       "11",       "11"},
    {Pieza::Principal13,       "13",       "13"},
};
// clang-format on

constexpr bool enOrden() {
    for (int k = 0; k < kPiezas; ++k)
        if (kTextosPieza[k].pieza != static_cast<Pieza>(k))
            return false;
    return true;
}
static_assert(enOrden(), "one row of texts per piece, in Pieza order");

}  // namespace

std::string_view textoNormal(Pieza p) {
    return kTextosPieza[ix(p)].normal;
}

std::string_view textoCorto(Pieza p) {
    return kTextosPieza[ix(p)].corto;
}

const std::string& textoFijo(Pieza p, Longitud l) {
    static const auto fijos = [] {
        std::array<std::array<std::string, 2>, kPiezas> f;
        for (int k = 0; k < kPiezas; ++k)
            f[static_cast<std::size_t>(k)] = {std::string(textoNormal(static_cast<Pieza>(k))),
                                              std::string(textoCorto(static_cast<Pieza>(k)))};
        return f;
    }();
    return fijos[ix(p)][l == Longitud::Texto ? 0 : 1];
}

const std::string& textoLargo(Pieza p, const TextosNombrado& t) {
    static const std::string vacio;
    auto add = [&](G g) -> const std::string& { return t.add[ix(g)]; };
    auto familia = [&](F f) -> const std::string& { return t.principal[ix(f)]; };
    switch (p) {
        case Pieza::AddB2:
            return add(G::B2);
        case Pieza::Add2:
            return add(G::I2);
        case Pieza::AddB3:
            return add(G::B3);
        case Pieza::Add3:
            return add(G::I3);
        case Pieza::Add4:
            return add(G::I4);
        case Pieza::AddB5:
            return add(G::B5);
        case Pieza::Add5:
            return add(G::I5);
        case Pieza::AddS5:
        case Pieza::AddS5Barra:
            return add(G::S5);
        case Pieza::Add6:
            return add(G::I6);
        case Pieza::AddB7:
        case Pieza::AddB7Barra:
            return add(G::B7);
        case Pieza::AddB7Septima:
        case Pieza::AddB7BarraSeptima:
            return t.addB7Septima;
        case Pieza::Add7:
        case Pieza::Add7Barra:
            return add(G::I7);
        case Pieza::AddB9:
        case Pieza::AddB9Barra:
        case Pieza::AddB9Tension:
            return add(G::B9);
        case Pieza::Add9:
        case Pieza::Add9Solo:
        case Pieza::Add9Barra:
            return add(G::I9);
        case Pieza::AddS9:
        case Pieza::AddS9Barra:
        case Pieza::AddS9Tension:
            return add(G::S9);
        case Pieza::Add11:
        case Pieza::Add11Barra:
            return add(G::I11);
        case Pieza::AddS11:
        case Pieza::AddS11Barra:
        case Pieza::AddS11Tension:
            return add(G::S11);
        case Pieza::AddB13:
        case Pieza::AddB13Barra:
        case Pieza::AddB13Tension:
            return add(G::B13);
        case Pieza::Add13:
            return add(G::I13);
        case Pieza::AltB9:
            return t.altB9;
        case Pieza::AltS9:
            return t.altS9;
        case Pieza::AltB5:
            return t.altB5;
        case Pieza::AltS11:
            return t.altS11;
        case Pieza::AltS5:
            return t.altS5;
        case Pieza::Menor:
            return t.menor;
        case Pieza::Disminuido:
            return t.disminuido;
        case Pieza::SemiDisminuido:
            return t.semiDisminuido;
        case Pieza::Mayor:
            return t.mayor;
        case Pieza::Aumentado:
            return t.aumentado;
        case Pieza::Sus2:
            return t.sus2;
        case Pieza::Sus4:
            return t.sus4;
        case Pieza::SeptimaMayor:
            return t.septimaMayorPrefijo;
        case Pieza::No2:
        case Pieza::NoB3:
        case Pieza::No3:
        case Pieza::No4:
        case Pieza::NoB5:
        case Pieza::No5:
        case Pieza::NoS5:
            return t.omision[ix(p) - ix(Pieza::No2)];
        case Pieza::Principal3:
            return familia(F::Tercera);
        case Pieza::Principal4:
            return familia(F::Cuarta);
        case Pieza::Principal5:
            return familia(F::Quinta);
        case Pieza::Principal6:
            return familia(F::Sexta);
        case Pieza::Principal7:
            return familia(F::Septima);
        case Pieza::Principal9:
            return familia(F::Novena);
        case Pieza::Principal11:
            return familia(F::Undecima);
        case Pieza::Principal13:
            return familia(F::Decimotercera);
        default:
            return vacio;
    }
}

}  // namespace motorAcordes
