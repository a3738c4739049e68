#include "motorAcordes/nombrado/GeneracionRecursivaTipoAcordeBusqueda.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "modelo/Rango.h"
#include "motorAcordes/nombrado/internal/LecturaNombrado.h"

namespace motorAcordes {

namespace {

using G = Grado;
using F = Familia;
using O = Omision;

constexpr std::size_t ix(auto e) {
    return static_cast<std::size_t>(e);
}

// Normal and short texts of every piece, in Pieza order.
struct TextosPieza {
    std::string_view normal;
    std::string_view corto;
};
constexpr TextosPieza kTextosPieza[kPiezas] = {
    {"", ""},
    {" add\u266D2", " add\u266D2"},
    {" add2", " add2"},
    {" add\u266D3", " add\u266D3"},
    {" add3", " add3"},
    {" add4", " add4"},
    {" add\u266D5", " add\u266D5"},
    {" add5", " add5"},
    {" add#5", " add#5"},
    {" add6", " add6"},
    {" add\u266D7", " add\u266D7"},
    {" add7", " add7"},
    {" add\u266D9", " add\u266D9"},
    {" add9", " add9"},
    {" add#9", " add#9"},
    {" add11", " add11"},
    {" add#11", " add#11"},
    {" add\u266D13", " add\u266D13"},
    {" add13", " add13"},
    {"/\u266D9", " add\u266D9"},
    {"\u266D9", " add\u266D9"},
    {"9", " add9"},
    {"/9", " add9"},
    {"/#9", " add#9"},
    {"#9", " add#9"},
    {"/11", " add11"},
    {"/#11", " add#11"},
    {"#11", " add#11"},
    {"/\u266D13", " add\u266D13"},
    {"\u266D13", " add\u266D13"},
    {"/#5", " add#5"},
    {"/7", " add7"},
    {"/7", " add\u266D7"},
    {" add\u266D7", " add\u266D7"},
    {"/7", " add\u266D7"},
    {"\u266D9", "\u266D9"},
    {"#9", "#9"},
    {"\u266D5", "\u266D5"},
    {"#11", "#11"},
    {"#5", "#5"},
    {"m", "min"},
    {"\u00B0", "dim"},
    {"\u00D8", "\u00BDdim"},
    {"", "Maj"},
    {"+", "aug"},
    {"sus2", "sus2"},
    {"sus", "sus4"},
    {"M", "Maj"},
    {" (no 2)", " (no 2)"},
    {" (no \u266D3)", " (no \u266D3)"},
    {" (no 3)", " (no 3)"},
    {" (no 4)", " (no 4)"},
    {" (no \u266D5)", " (no \u266D5)"},
    {" (no 5)", " (no 5)"},
    {" (no #5)", " (no #5)"},
    {"3", "3"},
    {"4", "4"},
    {"5", "5"},
    {"6", "6"},
    {"7", "7"},
    {"9", "9"},
    {"11", "11"},
    {"13", "13"},
};

static_assert(kTextosPieza[kPiezas - 1].normal == "13", "one pair of texts per piece, in Pieza order");

// The added note of each degree with its usual texts.
constexpr Pieza kAdd[kGradosConTexto] = {
    Pieza::AddB2, Pieza::Add2,  Pieza::AddB3,  Pieza::Add3,   Pieza::Add4, Pieza::AddB5, Pieza::Add5,
    Pieza::AddS5, Pieza::Add6,  Pieza::Vacia,  Pieza::AddB7,  Pieza::Add7, Pieza::AddB9, Pieza::Add9,
    Pieza::AddS9, Pieza::Add11, Pieza::AddS11, Pieza::AddB13, Pieza::Add13};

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

namespace {
bool algunoDe(const std::array<int, 12>& f, std::initializer_list<int> is) {
    for (int i : is)
        if (f[i] != 0)
            return true;
    return false;
}
int contarNoCero(const std::array<int, 12>& f) {
    return static_cast<int>(std::count_if(f.begin(), f.end(), [](int v) { return v != 0; }));
}
}  // namespace

bool GeneracionRecursivaTipoAcordeBusqueda::puedeSerQuintaNo5(const Enteros12& f) {
    return contarNoCero(f) == 2 && !algunoDe(f, {3, 4, 5, 7});
}

bool GeneracionRecursivaTipoAcordeBusqueda::puedeSerCuartaNo4(const Enteros12& f) {
    return contarNoCero(f) == 2 && !algunoDe(f, {2, 3, 5, 7, 8, 9, 10});
}

bool GeneracionRecursivaTipoAcordeBusqueda::puedeSerTerceraNo3(const Enteros12& f) {
    return contarNoCero(f) == 2 && !algunoDe(f, {4, 6, 7, 8, 9, 10, 11});
}

namespace {

// ---- Effects on a reading ----

struct Efectos {
    // add X: the degree is an added note.
    void agregar(LecturaNombrado& r, G g, Pieza p) const {
        r.setIntervaloDetalle(g, true);
        r.setAdd(g, true);
        r.piezaAdd(g) = p;
    }
    void agregar(LecturaNombrado& r, G g) const { agregar(r, g, kAdd[ix(g)]); }
    // alt X: an altered tension or fifth of the chord.
    void alterar(LecturaNombrado& r, G g) const {
        r.setIntervaloDetalle(g, true);
        Pieza& x = r.piezaDetalle(g);
        switch (g) {
            case G::B9:
                x = Pieza::AltB9;
                break;
            case G::S9:
                x = Pieza::AltS9;
                break;
            case G::B5:
                piezasQuintaBemol(r);
                break;
            case G::S11:
                x = Pieza::AltS11;
                r.setAdd(G::S11, true);
                break;
            default:
                piezasQuintaSostenida(r);
        }
    }
    void marcar(LecturaNombrado& r, G g) const {
        r.setIntervaloDetalle(g, true);
        r.piezaDetalle(g) = Pieza::Vacia;
    }
    void desmarcar(LecturaNombrado& r, G g) const {
        r.setIntervaloDetalle(g, false);
        r.piezaDetalle(g) = Pieza::Vacia;
    }

    void piezasMenor(LecturaNombrado& r) const { r.piezaDetalle(G::B3) = Pieza::Menor; }
    void piezasDisminuido(LecturaNombrado& r) const { r.piezaDetalle(G::B3) = Pieza::Disminuido; }
    void piezasMayor(LecturaNombrado& r) const { r.piezaDetalle(G::I3) = Pieza::Mayor; }
    void piezasAumentado(LecturaNombrado& r) const { r.piezaPrefijo(Prefijo::S5) = Pieza::Aumentado; }
    void piezasSus2(LecturaNombrado& r) const { r.piezaDetalle(G::I2) = Pieza::Sus2; }
    void piezasSus4(LecturaNombrado& r) const { r.piezaDetalle(G::I4) = Pieza::Sus4; }
    void piezasSeptimaMayor(LecturaNombrado& r) const {
        r.piezaPrefijo(Prefijo::I7) = Pieza::SeptimaMayor;
        r.setSufijoSeptimaMayor(true);
    }
    void piezasQuintaBemol(LecturaNombrado& r) const { r.piezaDetalle(G::B5) = Pieza::AltB5; }
    void piezasQuintaSostenida(LecturaNombrado& r) const { r.piezaDetalle(G::S5) = Pieza::AltS5; }

    void menor(LecturaNombrado& r) const {
        r.setIntervaloDetalle(G::B3, true);
        r.setEsMenor(true);
        piezasMenor(r);
    }
    void disminuido(LecturaNombrado& r) const {
        r.setIntervaloDetalle(G::B3, true);
        r.setEsDisminuido(true);
        r.setEsMenor(false);
        piezasDisminuido(r);
    }
    void semiDisminuido(LecturaNombrado& r) const {
        disminuido(r);
        r.piezaDetalle(G::B3) = Pieza::SemiDisminuido;
    }
    void mayor(LecturaNombrado& r) const {
        r.setIntervaloDetalle(G::I3, true);
        piezasMayor(r);
    }
    void aumentado(LecturaNombrado& r) const {
        r.setEsAumentado(true);
        r.setEsMayor(false);
        piezasAumentado(r);
    }
    void sus2(LecturaNombrado& r) const {
        r.setIntervaloDetalle(G::I2, true);
        r.setEsSuspendido(true);
        piezasSus2(r);
    }
    void sus4(LecturaNombrado& r) const {
        r.setIntervaloDetalle(G::I4, true);
        r.setEsSuspendido(true);
        piezasSus4(r);
    }
    void septimaMayor(LecturaNombrado& r) const {
        r.setIntervaloDetalle(G::I7, true);
        piezasSeptimaMayor(r);
        r.piezaDetalle(G::I7) = Pieza::Vacia;
    }
    void omitir(LecturaNombrado& r, O o) const {
        r.setOmision(o, true);
        r.piezaOmision(o) = static_cast<Pieza>(ix(Pieza::No2) + ix(o));
    }

    static void comoMayor(LecturaNombrado& r) {
        r.setEsMayor(true);
        r.setEsMenor(false);
    }
    static void comoMenor(LecturaNombrado& r) {
        r.setEsMenor(true);
        r.setEsMayor(false);
    }
    static void ninguno(LecturaNombrado& r) {
        r.setEsMayor(false);
        r.setEsMenor(false);
    }
};

bool esFamiliaCompleta(F f) {
    return f == F::Decimotercera || f == F::Undecima || f == F::Novena || f == F::Septima;
}

// The walk of one seed over the intervals of its root: each finished reading, its counts set, is
// appended to `salida`, depth first.
class Camino {
  public:
    using Enteros12 = std::array<int, 12>;
    Camino(VarianteBusqueda variante, const Enteros12& f, std::vector<LecturaNombrado>& salida)
        : variante_(variante), f_(&f), salida_(salida) {}

    void paso(LecturaNombrado& r, int i, int e, int a);

  private:
    void aplicarRegla(LecturaNombrado& r, int i, int& e, int& a);
    void intervalo1(LecturaNombrado& r, int& e, int& a);
    void intervalo2(LecturaNombrado& r, int& e, int& a);
    void intervalo3(LecturaNombrado& r, int& e, int& a);
    void intervalo4(LecturaNombrado& r, int& e, int& a);
    void intervalo5(LecturaNombrado& r, int& e, int& a);
    void intervalo6(LecturaNombrado& r, int& e, int& a);
    void intervalo7(LecturaNombrado& r, int& e, int& a);
    void intervalo8(LecturaNombrado& r, int& e, int& a);
    void intervalo9(LecturaNombrado& r, int& e, int& a);
    void intervalo10(LecturaNombrado& r, int& e, int& a);
    void intervalo11(LecturaNombrado& r, int& e, int& a);
    bool f(int i) const { return (*f_)[i] != 0; }
    // A copy of `r` as it is now, changed by `cambio`, walked from `siguiente` with counts e, a.
    template <typename Cambio>
    void rama(const LecturaNombrado& r, int siguiente, int e, int a, Cambio&& cambio) {
        LecturaNombrado copia = r;
        cambio(copia);
        paso(copia, siguiente, e, a);
    }

    VarianteBusqueda variante_;
    const Enteros12* f_;
    std::vector<LecturaNombrado>& salida_;
};

void Camino::paso(LecturaNombrado& r, int i, int e, int a) {
    // The main number of the family is written at every step; "otros" and "incompleto" keep
    // whatever their branches wrote.
    static constexpr Pieza kNumero[] = {Pieza::Vacia,       Pieza::Principal6, Pieza::Principal13,
                                        Pieza::Principal11, Pieza::Principal9, Pieza::Principal7,
                                        Pieza::Principal5,  Pieza::Principal4, Pieza::Principal3,
                                        Pieza::Vacia,       Pieza::Vacia};
    for (;; ++i) {
        if (const Pieza numero = kNumero[ix(r.familia())]; numero != Pieza::Vacia)
            r.principal() = numero;
        if (i >= 12) {
            r.setCuentas(e, a);
            salida_.push_back(r);
            return;
        }
        if (f(i))
            aplicarRegla(r, i, e, a);
    }
}

void Camino::aplicarRegla(LecturaNombrado& r, int i, int& e, int& a) {
    switch (i) {
        case 1:
            return intervalo1(r, e, a);
        case 2:
            return intervalo2(r, e, a);
        case 3:
            return intervalo3(r, e, a);
        case 4:
            return intervalo4(r, e, a);
        case 5:
            return intervalo5(r, e, a);
        case 6:
            return intervalo6(r, e, a);
        case 7:
            return intervalo7(r, e, a);
        case 8:
            return intervalo8(r, e, a);
        case 9:
            return intervalo9(r, e, a);
        case 10:
            return intervalo10(r, e, a);
        case 11:
            return intervalo11(r, e, a);
        default:
            return;
    }
}

// ♭2 / ♭9
void Camino::intervalo1(LecturaNombrado& r, int& e, int& a) {
    const Efectos x;
    switch (r.familia()) {
        case F::Sexta:
            x.agregar(r, G::B9, Pieza::AddB9Barra);
            ++e;
            return;
        case F::Decimotercera:
        case F::Undecima:
            if (f(2)) {
                x.agregar(r, G::B9);
                ++e;
            } else {
                x.alterar(r, G::B9);
                ++a;
            }
            return;
        case F::Septima:
            x.agregar(r, G::B9, Pieza::AddB9Tension);
            ++e;
            return;
        case F::Quinta:
        case F::Cuarta:
        case F::Tercera:
            x.agregar(r, G::B2);
            ++e;
            return;
        case F::Incompleto:
            // Two notes a semitone apart may also be a third, fourth or fifth chord with a ♭2.
            if (!algunoDe(*f_, {2, 3, 4, 5, 6, 7, 8})) {
                if (GeneracionRecursivaTipoAcordeBusqueda::puedeSerTerceraNo3(*f_))
                    rama(r, 2, e + 1, a, [&](LecturaNombrado& c) {
                        c.principal() = Pieza::Principal3;
                        x.agregar(c, G::B2);
                        x.omitir(c, O::No3);
                    });
                if (GeneracionRecursivaTipoAcordeBusqueda::puedeSerCuartaNo4(*f_))
                    rama(r, 2, e + 1, a, [&](LecturaNombrado& c) {
                        c.principal() = Pieza::Principal4;
                        x.agregar(c, G::B2);
                        x.omitir(c, O::No4);
                    });
                if (GeneracionRecursivaTipoAcordeBusqueda::puedeSerQuintaNo5(*f_))
                    rama(r, 2, e + 1, a, [&](LecturaNombrado& c) {
                        c.principal() = Pieza::Principal5;
                        x.agregar(c, G::B2);
                        x.omitir(c, O::No5);
                    });
            }
            x.agregar(r, G::B9);
            ++e;
            return;
        case F::Otros:
        case F::Novena:
            x.agregar(r, G::B9);
            ++e;
            return;
        default:
            return;
    }
}

// 2 / 9
void Camino::intervalo2(LecturaNombrado& r, int& e, int& a) {
    const Efectos x;
    const bool tercera = f(3) || f(4);
    auto segundaONovena = [&] {
        rama(r, 3, e + 1, a, [&](LecturaNombrado& c) { x.agregar(c, G::I2); });
        x.agregar(r, G::I9);
        ++e;
    };
    switch (r.familia()) {
        case F::Sexta:
            if (!tercera) {
                x.sus2(r);
            } else {
                // 6/9: the ninth belongs to the chord and is not counted as an extra note.
                const bool solo = !algunoDe(*f_, {6, 8, 10, 11});
                r.setIntervaloDetalle(G::I9, true);
                r.setAdd(G::I9, true);
                r.piezaAdd(G::I9) = solo ? Pieza::Add9Solo : Pieza::Add9Barra;
            }
            return;
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
            x.desmarcar(r, G::I2);
            x.marcar(r, G::I9);
            return;
        case F::Septima:
            if (!tercera)
                x.sus2(r);
            else
                segundaONovena();
            return;
        case F::Otros:
            if (algunoDe(*f_, {6, 7, 8}) && !tercera)
                x.sus2(r);
            else
                segundaONovena();
            return;
        case F::Incompleto:
            if (tercera) {
                x.omitir(r, O::No5);
                x.agregar(r, G::I9);
                return;
            }
            rama(r, 3, e, a, [&](LecturaNombrado& c) {
                x.sus2(c);
                Efectos::ninguno(c);
                x.omitir(c, O::No5);
            });
            if (GeneracionRecursivaTipoAcordeBusqueda::puedeSerQuintaNo5(*f_))
                rama(r, 3, e + 1, a, [&](LecturaNombrado& c) {
                    c.principal() = Pieza::Principal5;
                    x.agregar(c, G::I9);
                    x.omitir(c, O::No5);
                });
            rama(r, 3, e, a, [&](LecturaNombrado& c) {
                x.sus2(c);
                Efectos::ninguno(c);
                x.piezasQuintaBemol(c);
                x.omitir(c, O::NoB5);
            });
            x.sus2(r);
            Efectos::ninguno(r);
            x.piezasQuintaSostenida(r);
            x.omitir(r, O::NoS5);
            return;
        case F::Quinta:
        case F::Cuarta:
            x.desmarcar(r, G::I2);
            x.agregar(r, G::I9);
            ++e;
            return;
        case F::Tercera:
            x.agregar(r, G::I2);
            ++e;
            return;
        default:
            return;
    }
}

// ♭3 / ♯9
void Camino::intervalo3(LecturaNombrado& r, int& e, int& a) {
    const Efectos x;
    switch (r.familia()) {
        case F::Sexta:
            if (f(4)) {
                x.agregar(r, G::S9, Pieza::AddS9Barra);
                ++e;
            } else {
                x.menor(r);
            }
            return;
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
            if (!f(4)) {
                x.menor(r);
            } else if (f(2)) {
                x.agregar(r, G::S9);
                ++e;
            } else {
                x.alterar(r, G::S9);
                ++a;
            }
            return;
        case F::Septima:
            if (f(4)) {
                x.agregar(r, G::S9, Pieza::AddS9Tension);
                ++e;
            } else if (f(6) && f(9) && !f(8)) {
                x.disminuido(r);
            } else if (f(6) && f(10) && !f(8)) {
                x.semiDisminuido(r);
            } else {
                x.menor(r);
            }
            return;
        case F::Tercera:
        case F::Quinta:
        case F::Cuarta:
            x.agregar(r, G::B3);
            ++e;
            return;
        case F::Otros:
            if (f(4)) {
                x.agregar(r, G::S9);
                ++e;
                return;
            }
            r.setIntervaloDetalle(G::B3, true);
            if (f(6) && !f(8)) {
                if (f(7))
                    rama(r, 4, e, a, [&](LecturaNombrado& c) { x.menor(c); });
                x.disminuido(r);
            } else {
                x.menor(r);
            }
            return;
        case F::Incompleto:
            rama(r, 4, e, a, [&](LecturaNombrado& c) {
                x.menor(c);
                x.omitir(c, O::No5);
            });
            x.disminuido(r);
            x.omitir(r, O::NoB5);
            return;
        default:
            return;
    }
}

// 3
void Camino::intervalo4(LecturaNombrado& r, int& e, int& a) {
    const Efectos x;
    switch (r.familia()) {
        case F::Sexta:
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
        case F::Septima:
            x.marcar(r, G::I3);
            return;
        case F::Tercera:
            r.setIntervaloDetalle(G::I3, true);
            return;
        case F::Quinta:
        case F::Cuarta:
            x.agregar(r, G::I3);
            ++e;
            return;
        case F::Otros:
            if (!algunoDe(*f_, {3, 7, 8}))
                x.mayor(r);
            else
                x.marcar(r, G::I3);
            return;
        case F::Incompleto:
            // Over a minor third the major third can only be an added note.
            if (r.intervaloDetalle(G::B3)) {
                x.agregar(r, G::I3);
                ++e;
                return;
            }
            rama(r, 5, e, a, [&](LecturaNombrado& c) {
                Efectos::comoMayor(c);
                x.omitir(c, O::No5);
                x.mayor(c);
            });
            rama(r, 5, e, a, [&](LecturaNombrado& c) {
                Efectos::comoMayor(c);
                x.omitir(c, O::NoB5);
                x.mayor(c);
                x.piezasQuintaBemol(c);
            });
            r.setIntervaloDetalle(G::I3, true);
            x.aumentado(r);
            Efectos::ninguno(r);
            x.omitir(r, O::NoS5);
            return;
        default:
            return;
    }
}

// 4 / 11
void Camino::intervalo5(LecturaNombrado& r, int& e, int&) {
    const Efectos x;
    // A fourth over a sus2 reading makes it sus2sus4, the fourth counted as an extra note.
    auto suspension = [&] {
        if (r.intervaloDetalle(G::I2) && r.esSuspendido())
            ++e;
        else
            r.setEsSuspendido(true);
        r.setIntervaloDetalle(G::I4, true);
        x.piezasSus4(r);
    };
    const bool tercera = f(3) || f(4);
    switch (r.familia()) {
        case F::Sexta:
        case F::Novena:
        case F::Septima:
            if (tercera || f(6) || f(8)) {
                x.agregar(r, G::I11, Pieza::Add11Barra);
                ++e;
            } else {
                suspension();
            }
            return;
        case F::Decimotercera:
            if (tercera || f(6) || f(7) || f(8))
                x.marcar(r, G::I11);
            else
                suspension();
            return;
        case F::Undecima:
            x.marcar(r, G::I11);
            return;
        case F::Cuarta:
            r.setIntervaloDetalle(G::I4, true);
            return;
        case F::Otros:
            if (!tercera) {
                suspension();
            } else {
                x.agregar(r, G::I11);
                ++e;
            }
            return;
        case F::Tercera:
        case F::Quinta:
        case F::Incompleto:
            x.agregar(r, G::I4);
            ++e;
            return;
        default:
            return;
    }
}

// ♭5 / ♯11
void Camino::intervalo6(LecturaNombrado& r, int& e, int& a) {
    const Efectos x;
    auto quintaSegunQuinta = [&] {
        if (f(7)) {
            x.agregar(r, G::B5);
            ++e;
        } else {
            x.alterar(r, G::B5);
            ++a;
        }
    };
    // The note may also be a ♭5, read first: an alteration of the fifth, or an added ♭5 where the
    // fifth sounds too ("♭5" alone would hide it).
    auto onceOQuintaBemol = [&](bool conRama) {
        if (conRama && f(7))
            rama(r, 7, e + 1, a, [&](LecturaNombrado& c) { x.agregar(c, G::B5); });
        else if (conRama)
            rama(r, 7, e, a + 1, [&](LecturaNombrado& c) { x.alterar(c, G::B5); });
        x.agregar(r, G::S11, Pieza::AddS11Tension);
        ++e;
    };
    switch (r.familia()) {
        case F::Sexta:
            if (!f(7)) {
                x.alterar(r, G::B5);
                ++a;
            } else {
                x.agregar(r, G::S11, Pieza::AddS11Barra);
                ++e;
            }
            return;
        case F::Decimotercera:
            if (!f(5)) {
                x.alterar(r, G::S11);
                ++a;
            } else {
                quintaSegunQuinta();
            }
            return;
        case F::Undecima:
            quintaSegunQuinta();
            return;
        case F::Novena:
            if (f(5))
                quintaSegunQuinta();
            else
                onceOQuintaBemol(!f(7));
            return;
        case F::Septima:
            // Only a diminished or half-diminished reading has its ♭5 in its quality ("°7", "Ø7");
            // any other reading must name the note.
            if (f(7) || !f(3) || !(f(9) || f(10)) || !r.esDisminuido())
                onceOQuintaBemol(true);
            else
                x.marcar(r, G::BB7);
            return;
        case F::Quinta:
        case F::Cuarta:
        case F::Tercera:
            x.agregar(r, G::B5);
            ++e;
            return;
        case F::Otros:
            if (r.esDisminuido()) {
                x.marcar(r, G::B5);
            } else if (f(7) || f(8)) {
                x.agregar(r, G::S11);
                ++e;
            } else {
                x.alterar(r, G::B5);
                ++a;
            }
            return;
        case F::Incompleto:
            if (algunoDe(*f_, {2, 3, 4, 5}))
                return;
            rama(r, 7, e, a, [&](LecturaNombrado& c) {
                c.setIntervaloDetalle(G::B5, true);
                Efectos::comoMayor(c);
                x.omitir(c, O::No3);
                x.piezasMayor(c);
                x.piezasQuintaBemol(c);
            });
            rama(r, 7, e, a, [&](LecturaNombrado& c) {
                c.setIntervaloDetalle(G::B5, true);
                c.setEsSuspendido(true);
                Efectos::ninguno(c);
                x.omitir(c, O::No2);
                x.piezasSus2(c);
                x.piezasQuintaBemol(c);
            });
            r.setIntervaloDetalle(G::B5, true);
            r.setEsDisminuido(true);
            Efectos::ninguno(r);
            x.omitir(r, O::NoB3);
            x.piezasDisminuido(r);
            return;
        default:
            return;
    }
}

// 5
void Camino::intervalo7(LecturaNombrado& r, int& e, int&) {
    const Efectos x;
    if (r.esDisminuido()) {
        x.agregar(r, G::I5);
        ++e;
    } else {
        x.marcar(r, G::I5);
    }
}

// ♯5 / ♭6 / ♭13
void Camino::intervalo8(LecturaNombrado& r, int& e, int& a) {
    const Efectos x;
    auto aumentadoOAlterado = [&] {
        if (f(4) && !r.esMenor()) {
            r.setIntervaloDetalle(G::S5, true);
            x.aumentado(r);
        } else {
            x.alterar(r, G::S5);
            ++a;
        }
    };
    switch (r.familia()) {
        case F::Sexta:
            if (!f(7)) {
                x.alterar(r, G::S5);
                ++a;
            } else {
                if (r.esMenor())
                    x.agregar(r, G::B13, Pieza::AddB13Barra);
                else
                    x.agregar(r, G::S5, Pieza::AddS5Barra);
                ++e;
            }
            return;
        case F::Decimotercera:
            if (!f(7)) {
                x.alterar(r, G::S5);
                ++a;
            } else {
                x.agregar(r, G::S5);
                ++e;
            }
            return;
        case F::Undecima:
        case F::Novena:
        case F::Septima:
            if (!f(7)) {
                aumentadoOAlterado();
            } else {
                if (r.esMenor())
                    x.agregar(r, G::B13, Pieza::AddB13Tension);
                else
                    x.agregar(r, G::S5);
                ++e;
            }
            return;
        case F::Quinta:
        case F::Cuarta:
        case F::Tercera:
            x.agregar(r, G::S5);
            ++e;
            return;
        case F::Otros:
            r.setIntervaloDetalle(G::S5, true);
            if (!f(7)) {
                aumentadoOAlterado();
                return;
            }
            // With a fifth as well, a major reading may also be augmented with an added 5.
            if (!r.intervaloDetalle(G::B3))
                rama(r, 9, e + 1, a, [&](LecturaNombrado& c) {
                    x.aumentado(c);
                    x.agregar(c, G::I5);
                });
            x.agregar(r, G::S5);
            ++e;
            return;
        case F::Incompleto:
            if (algunoDe(*f_, {2, 3, 4, 5}))
                return;
            r.setIntervaloDetalle(G::S5, true);
            x.aumentado(r);
            Efectos::ninguno(r);
            x.omitir(r, O::No3);
            return;
        default:
            return;
    }
}

// 6 / 13 / ♭♭7
void Camino::intervalo9(LecturaNombrado& r, int& e, int& a) {
    const Efectos x;
    switch (r.familia()) {
        case F::Sexta:
            x.desmarcar(r, G::I13);
            x.marcar(r, G::I6);
            return;
        case F::Decimotercera:
            x.marcar(r, G::I13);
            x.desmarcar(r, G::I6);
            return;
        case F::Undecima:
        case F::Novena:
        case F::Septima:
            // A diminished seventh names this note as its ♭♭7; any other reading names it as a 13.
            if (!r.intervaloDetalle(G::BB7) && !r.esDisminuido()) {
                x.agregar(r, G::I13);
                ++e;
            }
            x.desmarcar(r, G::I6);
            return;
        case F::Quinta:
        case F::Cuarta:
        case F::Tercera:
            x.agregar(r, G::I6);
            ++e;
            return;
        case F::Otros:
            x.agregar(r, !f(3) && !f(6) ? G::I13 : G::I6);
            ++e;
            return;
        case F::Incompleto:
            if (algunoDe(*f_, {2, 3, 4, 5})) {
                x.agregar(r, G::I6);
                ++e;
                return;
            }
            rama(r, 10, e, a, [&](LecturaNombrado& c) {
                c.principal() = Pieza::Principal6;
                c.setIntervaloDetalle(G::I6, true);
                Efectos::comoMayor(c);
                x.omitir(c, O::No3);
            });
            r.principal() = Pieza::Principal6;
            r.setIntervaloDetalle(G::I6, true);
            Efectos::comoMenor(r);
            x.omitir(r, O::NoB3);
            x.piezasMenor(r);
            return;
        default:
            return;
    }
}

// ♭7
void Camino::intervalo10(LecturaNombrado& r, int& e, int& a) {
    const Efectos x;
    switch (r.familia()) {
        case F::Sexta:
            x.agregar(r, G::B7, f(3) ? Pieza::AddB7BarraSeptima : Pieza::AddB7Septima);
            ++e;
            return;
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
            x.marcar(r, G::B7);
            return;
        case F::Septima:
            if (r.esDisminuido() && f(9)) {
                // A ♭7 over a diminished seventh is named but not counted.
                r.setIntervaloDetalle(G::B7, true);
                r.setAdd(G::B7, true);
                r.piezaAdd(G::B7) = Pieza::AddB7Septima;
            } else {
                x.marcar(r, G::B7);
            }
            return;
        case F::Quinta:
            x.agregar(r, G::B7);
            ++e;
            return;
        case F::Otros:
        case F::Cuarta:
        case F::Tercera:
            x.agregar(r, G::B7, Pieza::AddB7Septima);
            ++e;
            return;
        case F::Incompleto: {
            if (algunoDe(*f_, {2, 3, 4, 5}))
                return;
            r.setIntervaloDetalle(G::B7, true);
            if (r.principal() == Pieza::Principal6) {
                rama(r, 11, e + 1, a, [&](LecturaNombrado& c) {
                    Efectos::comoMayor(c);
                    x.omitir(c, O::No3);
                    x.agregar(c, G::B7);
                });
                Efectos::comoMenor(r);
                x.omitir(r, O::NoB3);
                x.piezasMenor(r);
                x.agregar(r, G::B7, Pieza::AddB7Barra);
                ++e;
                return;
            }
            r.principal() = Pieza::Principal7;
            rama(r, 11, e, a, [&](LecturaNombrado& c) {
                Efectos::comoMayor(c);
                x.omitir(c, O::No3);
            });
            rama(r, 11, e, a, [&](LecturaNombrado& c) {
                Efectos::comoMenor(c);
                x.omitir(c, O::NoB3);
                x.piezasMenor(c);
            });
            rama(r, 11, e, a, [&](LecturaNombrado& c) {
                c.setEsSuspendido(true);
                Efectos::ninguno(c);
                x.omitir(c, O::No4);
                x.piezasSus4(c);
            });
            r.setEsSuspendido(true);
            Efectos::ninguno(r);
            x.omitir(r, O::No2);
            x.piezasSus2(r);
            return;
        }
        default:
            return;
    }
}

// 7
void Camino::intervalo11(LecturaNombrado& r, int& e, int& a) {
    const Efectos x;
    const bool arpegio = variante_ == VarianteBusqueda::Arpegios;
    // The chord naming empties the long name's major-seventh suffix where the arpeggio naming keeps it.
    switch (r.familia()) {
        case F::Sexta:
            x.agregar(r, G::I7, !f(10) && (!f(3) || r.add(G::S9)) ? Pieza::Add7Barra : Pieza::Add7);
            ++e;
            r.piezaPrefijo(Prefijo::I7) = Pieza::Vacia;
            r.setSufijoSeptimaMayor(false);
            return;
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
        case F::Septima:
            r.setIntervaloDetalle(G::I7, true);
            if (!f(10) && r.esDisminuido()) {
                // "°7" already names the ♭♭7: a major seventh over it is an added note, as it is
                // beside a ♭7 ("°M7" would hide the ♭♭7).
                x.agregar(r, G::I7);
                ++e;
            } else if (!f(10)) {
                x.septimaMayor(r);
            } else if (r.esDisminuido()) {
                r.setIntervaloDetalle(G::B7, true);
                x.agregar(r, G::I7);
                ++e;
            } else {
                // Both sevenths: a dominant with an added major seventh, or a major seventh with an
                // added ♭7.
                rama(r, 12, e + 1, a, [&](LecturaNombrado& c) {
                    c.setIntervaloDetalle(G::B7, true);
                    x.agregar(c, G::I7);
                });
                r.setIntervaloDetalle(G::B7, true);
                x.agregar(r, G::B7);
                r.piezaPrefijo(Prefijo::I7) = Pieza::SeptimaMayor;
                r.setSufijoSeptimaMayor(arpegio);
                r.piezaDetalle(G::I7) = Pieza::Vacia;
                ++e;
            }
            return;
        case F::Quinta:
        case F::Cuarta:
        case F::Tercera:
            x.agregar(r, G::I7);
            ++e;
            return;
        case F::Otros:
            x.agregar(r, G::I7);
            ++e;
            r.piezaPrefijo(Prefijo::I7) = Pieza::Vacia;
            r.setSufijoSeptimaMayor(arpegio);
            return;
        case F::Incompleto: {
            if (algunoDe(*f_, {2, 3, 4, 5}))
                return;
            const bool sexta = r.principal() == Pieza::Principal6;
            if (!sexta)
                r.principal() = Pieza::Principal7;
            if (!f(10)) {
                if (sexta) {
                    r.setIntervaloDetalle(G::I7, true);
                    Efectos::comoMayor(r);
                    x.agregar(r, G::I7, Pieza::Add7Barra);
                    x.omitir(r, O::No3);
                    ++e;
                    return;
                }
                rama(r, 12, e, a, [&](LecturaNombrado& c) {
                    c.setIntervaloDetalle(G::I7, true);
                    Efectos::comoMayor(c);
                    x.piezasSeptimaMayor(c);
                    x.omitir(c, O::No3);
                });
                if (!arpegio)
                    r.setIntervaloDetalle(G::I7, true);
                Efectos::comoMenor(r);
                x.omitir(r, O::NoB3);
                x.piezasMenor(r);
                x.piezasSeptimaMayor(r);
                return;
            }
            r.setIntervaloDetalle(G::B7, true);
            r.setIntervaloDetalle(G::I7, true);
            if (sexta) {
                rama(r, 12, e + 2, a, [&](LecturaNombrado& c) {
                    Efectos::comoMayor(c);
                    x.agregar(c, G::I7, Pieza::Add7Barra);
                    x.agregar(c, G::B7);
                    x.omitir(c, O::No3);
                });
                Efectos::comoMenor(r);
                x.piezasMenor(r);
                x.agregar(r, G::I7);
                x.agregar(r, G::B7, Pieza::AddB7Barra);
                x.omitir(r, O::NoB3);
                e += 2;
                return;
            }
            rama(r, 12, e + 1, a, [&](LecturaNombrado& c) {
                Efectos::comoMayor(c);
                x.agregar(c, G::I7);
                x.omitir(c, O::No3);
            });
            rama(r, 12, e + 1, a, [&](LecturaNombrado& c) {
                Efectos::comoMenor(c);
                x.piezasMenor(c);
                x.agregar(c, G::I7);
                x.omitir(c, O::NoB3);
            });
            rama(r, 12, e + 1, a, [&](LecturaNombrado& c) {
                Efectos::comoMayor(c);
                x.agregar(c, G::B7);
                x.piezasSeptimaMayor(c);
                x.omitir(c, O::No3);
            });
            rama(r, 12, e + 1, a, [&](LecturaNombrado& c) {
                Efectos::comoMenor(c);
                x.piezasMenor(c);
                x.agregar(c, G::B7);
                x.piezasSeptimaMayor(c);
                x.omitir(c, O::NoB3);
            });
            rama(r, 12, e + 1, a, [&](LecturaNombrado& c) {
                c.setEsSuspendido(true);
                Efectos::ninguno(c);
                x.piezasSus4(c);
                x.agregar(c, G::I7);
                x.omitir(c, O::No4);
            });
            r.setEsSuspendido(true);
            Efectos::ninguno(r);
            x.piezasSus2(r);
            x.agregar(r, G::I7);
            x.omitir(r, O::No2);
            ++e;
            return;
        }
        default:
            return;
    }
}

// Blanks at both ends go: spaces and tabs, and with `todos` also the other whitespace characters.
void recortar(std::string& s, bool todos) {
    auto blanco = [todos](char c) {
        return c == ' ' || c == '\t' || (todos && (c == '\n' || c == '\r' || c == '\f' || c == '\v'));
    };
    std::size_t fin = s.size();
    while (fin > 0 && blanco(s[fin - 1]))
        --fin;
    std::size_t inicio = 0;
    while (inicio < fin && blanco(s[inicio]))
        ++inicio;
    s.erase(fin);
    s.erase(0, inicio);
}

// Two spaces become one, left to right without overlap: three spaces become two.
void juntarEspacios(std::string& s) {
    // Through a plain pointer and length: writes through the string's own accessors would make the
    // compiler reload them at every character. The first pair is found by the last two characters
    // read, one test per character, since most names have none.
    char* const d = s.data();
    const std::size_t n = s.size();
    std::size_t i = 1;
    for (unsigned dos = n > 0 ? static_cast<unsigned char>(d[0]) : 0u; i < n; ++i) {
        dos = ((dos << 8) | static_cast<unsigned char>(d[i])) & 0xFFFFu;
        if (dos == 0x2020u)
            break;
    }
    if (i >= n)
        return;
    --i;                // the pair's first space
    std::size_t w = i;  // everything before the pair stays where it is
    for (; i < n; ++i) {
        d[w++] = d[i];
        if (d[i] == ' ' && i + 1 < n && d[i + 1] == ' ')
            ++i;
    }
    s.resize(w);
}

constexpr std::array<G, 18> kOrdenDetalle{G::I3, G::B2, G::I2, G::I4, G::B5, G::I5,  G::S5,  G::I6,  G::BB7,
                                          G::B7, G::I7, G::B9, G::I9, G::S9, G::I11, G::S11, G::B13, G::I13};

// The written pieces of a reading, in the order its symbols join them (at most every slot, plus
// the dominant prefix and the major-seventh suffix, which stand apart as Vacia).
struct PiezasEnOrden {
    std::array<Pieza, kGradosConTexto * 2 + kOmisiones + kPrefijos + 3> p{};
    int n = 0;
    int dominante = -1, sufijo = -1;  // their places, or -1
};

PiezasEnOrden piezasEnOrden(const LecturaNombrado& r, bool dominante) {
    PiezasEnOrden o;
    auto pieza = [&](Pieza p) {
        if (p != Pieza::Vacia)
            o.p[static_cast<std::size_t>(o.n++)] = p;
    };
    pieza(r.piezaDetalle(G::B3));
    pieza(r.piezaPrefijo(Prefijo::B5));
    pieza(r.piezaPrefijo(Prefijo::S5));
    pieza(r.piezaPrefijo(Prefijo::I7));
    if (dominante)
        o.dominante = o.n++;
    pieza(r.principal());
    if (r.sufijoSeptimaMayor())
        o.sufijo = o.n++;
    for (G g : kOrdenDetalle)
        pieza(r.piezaDetalle(g));
    for (int g = 0; g < kGradosConTexto; ++g)
        pieza(r.piezaAdd(static_cast<G>(g)));
    for (int o2 = 0; o2 < kOmisiones; ++o2)
        pieza(r.piezaOmision(static_cast<O>(o2)));
    return o;
}

// One length of the symbol, joined into `s`. The dominant prefix belongs to the short texts only,
// the major-seventh suffix to the long ones.
void unirPiezas(const PiezasEnOrden& o, Longitud L, const std::string& dominante, const TextosNombrado& t,
                std::string& s) {
    s.clear();
    for (int k = 0; k < o.n; ++k) {
        if (k == o.dominante) {
            if (L == Longitud::Corto)
                s += dominante;
        } else if (k == o.sufijo) {
            if (L == Longitud::Largo)
                s += t.septimaMayorSufijo;
        } else {
            const Pieza p = o.p[static_cast<std::size_t>(k)];
            s += L == Longitud::Texto   ? textoNormal(p)
                 : L == Longitud::Corto ? textoCorto(p)
                                        : std::string_view(textoLargo(p, t));
        }
    }
}

constexpr std::string_view kBemol = "\u266D";
constexpr std::string_view kSostenido = "\u266F";

// One interval slot: its value (1 within the octave, 2 as a tension), symbol and accidental.
void escribirIntervalo(TipoAcordeBusqueda& r, int i, int valor, std::string_view simbolo,
                       std::string_view alteracion) {
    r.setIntervalo(i, valor);
    r.arraySimbolosIntervalos()[i] = simbolo;
    r.arraySimbolosNotasIntervalos()[i] = alteracion;
}

// The slot of a sounding pitch class, spelled by what the reading made of its interval above the root.
void escribirIntervaloSonando(TipoAcordeBusqueda& r, int nota, const std::string& simboloFundamental) {
    if (!modelo::enRango(nota, 12))
        return;
    switch (intervaloSobre(nota, r.tonica())) {
        case 0:
            escribirIntervalo(r, 0, 1, simboloFundamental, "");
            break;
        case 1:
            if (r.intervaloDetalle(G::B2) || r.add(G::B2))
                escribirIntervalo(r, 1, 1, "\u266D2", kBemol);
            else
                escribirIntervalo(r, 1, 2, "\u266D9", kBemol);
            break;
        case 2:
            if (r.intervaloDetalle(G::I9))
                escribirIntervalo(r, 2, 2, "9", "");
            else
                escribirIntervalo(r, 2, 1, "2", "");
            break;
        case 3:
            if (r.intervaloDetalle(G::S9) || r.add(G::S9))
                escribirIntervalo(r, 3, 2, "\u266F9", kSostenido);
            else
                escribirIntervalo(r, 3, 1, "\u266D3", kBemol);
            break;
        case 4:
            if (r.intervaloDetalle(G::I3) || r.add(G::I3))
                escribirIntervalo(r, 4, 1, "3", "");
            else
                escribirIntervalo(r, 4, 2, "\u266D11", kBemol);
            break;
        case 5:
            if (r.intervaloDetalle(G::I4) || r.add(G::I4))
                escribirIntervalo(r, 5, 1, "4", "");
            else
                escribirIntervalo(r, 5, 2, "11", "");
            break;
        case 6:
            if (r.intervaloDetalle(G::S11) || r.add(G::S11))
                escribirIntervalo(r, 6, 2, "\u266F11", kSostenido);
            else
                escribirIntervalo(r, 6, 1, "\u266D5", kBemol);
            break;
        case 7:
            escribirIntervalo(r, 7, 1, "5", "");
            break;
        case 8:
            if (r.intervaloDetalle(G::B13) || r.add(G::B13))
                escribirIntervalo(r, 8, 2, "\u266D13", kBemol);
            else if (r.intervaloDetalle(G::S5) || r.add(G::S5))
                escribirIntervalo(r, 8, 1, "\u266F5", kSostenido);
            else
                escribirIntervalo(r, 8, 1, "\u266D6", kBemol);
            break;
        case 9:
            if (r.intervaloDetalle(G::BB7))
                escribirIntervalo(r, 9, 1, "\u266D\u266D7", "\u266D\u266D");
            else if (r.intervaloDetalle(G::I13) || r.add(G::I13))
                escribirIntervalo(r, 9, 2, "13", "");
            else
                escribirIntervalo(r, 9, 1, "6", "");
            break;
        case 10:
            escribirIntervalo(r, 10, 1, "\u266D7", kBemol);
            break;
        default:
            escribirIntervalo(r, 11, 1, "7", "");
    }
}

// An omitted note still belongs to the type; its absence is in the symbols.
void escribirIntervalosOmitidos(TipoAcordeBusqueda& r) {
    if (r.omision(O::No2))
        escribirIntervalo(r, 2, 1, "2", "");
    if (r.omision(O::No3))
        escribirIntervalo(r, 4, 1, "3", "");
    if (r.omision(O::No4))
        escribirIntervalo(r, 5, 1, "4", "");
    if (r.omision(O::No5))
        escribirIntervalo(r, 7, 1, "5", "");
    if (r.omision(O::NoB3))
        escribirIntervalo(r, 3, 1, "\u266D3", kBemol);
    if (r.omision(O::NoB5))
        escribirIntervalo(r, 6, 1, "\u266D5", kBemol);
    if (r.omision(O::NoS5))
        escribirIntervalo(r, 8, 1, "\u266F5", kSostenido);
}

// Tones the family implies, which a voicing may leave out: written where absent, and optional.
void escribirIntervalosImplicados(TipoAcordeBusqueda& r) {
    const F familia = r.familia();
    const bool trece = familia == F::Decimotercera;
    const bool trOnce = trece || familia == F::Undecima;
    const bool trOnceNueve = trOnce || familia == F::Novena;
    if (esFamiliaCompleta(familia))
        r.setIntervalo_es_opcional(0, true);
    if (trOnce) {
        if (r.intervaloDetalle(G::I9)) {
            r.setIntervalo_es_opcional(2, true);
        } else if (!r.intervaloDetalle(G::B9) && !r.intervaloDetalle(G::S9) && !r.intervaloDetalle(G::I2)) {
            escribirIntervalo(r, 2, 2, "9", "");
            r.setIntervalo_es_opcional(2, true);
        }
    }
    if (trOnceNueve) {
        if (r.intervaloDetalle(G::I3)) {
            r.setIntervalo_es_opcional(4, true);
        } else if (!r.intervaloDetalle(G::B3)) {
            escribirIntervalo(r, 4, 1, "3", "");
            r.setIntervalo_es_opcional(4, true);
        }
    }
    if (trece) {
        if (r.intervaloDetalle(G::I11)) {
            r.setIntervalo_es_opcional(5, true);
        } else if (!r.intervaloDetalle(G::I4) && !r.intervaloDetalle(G::S11)) {
            escribirIntervalo(r, 5, 2, "11", "");
            r.setIntervalo_es_opcional(5, true);
        }
    }
    if (esFamiliaCompleta(familia) || familia == F::Sexta) {
        if (r.intervaloDetalle(G::I5)) {
            r.setIntervalo_es_opcional(7, true);
        } else if (!r.intervaloDetalle(G::B5) && !r.intervaloDetalle(G::S5) && !r.intervaloDetalle(G::BB7)) {
            // A diminished or half-diminished seventh has its ♭5 (marked with the ♭♭7 flag): no 5.
            escribirIntervalo(r, 7, 1, "5", "");
            r.setIntervalo_es_opcional(7, true);
        }
    }
}

// The short and long symbols and the name, each joined from the reading's pieces.
void escribirSimbolos(TipoAcordeBusqueda& r, const LecturaNombrado& l, VarianteBusqueda variante,
                      const TextosNombrado& t) {
    const bool conSeptimaMayor = ((l.intervalos() >> 11) & 1u) != 0;
    if (esFamiliaCompleta(r.familia()) && !r.esMenor() && !conSeptimaMayor && !r.esAumentado() &&
        !r.esDisminuido())
        r.prefijoPrincipalCorto() = "dom";
    const std::string& dominante = std::as_const(r).prefijoPrincipalCorto();
    const PiezasEnOrden piezas = piezasEnOrden(l, !dominante.empty());
    // Joined in a buffer that keeps its storage, then copied into the result's own strings.
    thread_local std::string texto;
    unirPiezas(piezas, Longitud::Texto, dominante, t, texto);
    r.setSimbolo_corto_principal(texto);
    unirPiezas(piezas, Longitud::Corto, dominante, t, texto);
    r.setSimbolo_largo_principal(texto);
    unirPiezas(piezas, Longitud::Largo, dominante, t, texto);
    recortar(texto, variante != VarianteBusqueda::Arpegios);
    juntarEspacios(texto);
    r.setNombreAcorde(texto);
}

}  // namespace

void nombrarLectura(VarianteBusqueda variante, LecturaNombrado semilla, int intervaloActual,
                    const std::array<int, 12>& intervalos, int numeroNotasExtra, int numeroAlteraciones,
                    std::vector<LecturaNombrado>& lecturas) {
    Camino camino(variante, intervalos, lecturas);
    camino.paso(semilla, std::max(intervaloActual, 1), numeroNotasExtra, numeroAlteraciones);
}

void ensamblarLectura(VarianteBusqueda variante, const LecturaNombrado& l,
                      const std::shared_ptr<const TextosNombrado>& textosLargos,
                      const modelo::ListaNombresNotas& notas, const std::array<int, 12>& fuente,
                      int numeroNotas, TipoAcordeBusqueda& r) {
    const TextosNombrado& textos = *textosLargos;
    r.setNumeroNotas(l.numeroNotas());
    r.setFamilia(l.familia());
    r.setTonica(l.tonica());
    r.setPrioridadTipo(l.prioridadTipo());
    r.setEsMenor(l.esMenor());
    r.setEsMayor(l.esMayor());
    r.setEsAumentado(l.esAumentado());
    r.setEsDisminuido(l.esDisminuido());
    r.setEsSuspendido(l.esSuspendido());
    r.setEsIncompleto(l.esIncompleto());
    r.setGrados(l.mascaraDetalle(), l.mascaraAdd(), l.mascaraOmision());
    // The pieces' texts are read from their names when asked for.
    r.setPiezas(l.piezas(), textosLargos);
    if (l.sufijoSeptimaMayor())
        r.intervaloDetalle7SufijoTextoLargo() = textos.septimaMayorSufijo;

    escribirSimbolos(r, l, variante, textos);
    const int n = std::clamp(numeroNotas, 0, 12);
    if (variante == VarianteBusqueda::Arpegios) {
        for (int p = 0; p < 12; ++p)
            if (fuente[p] == 1)
                escribirIntervaloSonando(r, p, textos.simboloFundamental);
    } else {
        for (int k = 0; k < n; ++k)
            escribirIntervaloSonando(r, fuente[k], textos.simboloFundamental);
    }
    escribirIntervalosOmitidos(r);
    escribirIntervalosImplicados(r);
    r.setNumeroAlteraciones(l.numeroAlteraciones());
    r.setNumeroNotasExtra(l.numeroNotasExtra());
    r.setNumeroTotalNotasExtraYAlteraciones(l.numeroTotalNotasExtraYAlteraciones());

    // Spelled from the chosen notes.
    if (variante == VarianteBusqueda::Arpegios)
        r.obtenerNotasAcordeSegunArpegio(r.tonica(), notas, fuente);
    else
        r.obtenerNotasAcordeSegunNotasElegidas(r.tonica(), notas, fuente, n);
    r.rellenarArraysIntervalos();
}

unsigned mascaraIntervalos(const std::array<int, 12>& intervalos) {
    unsigned m = 0;
    for (int i = 0; i < 12; ++i)
        if (intervalos[i] != 0)
            m |= 1u << i;
    return m;
}

GeneracionRecursivaTipoAcordeBusqueda::GeneracionRecursivaTipoAcordeBusqueda(
    VarianteBusqueda variante, const TextosNombrado& textos, const modelo::ListaNombresNotas& notas,
    ListaTiposAcordeBusqueda& resultados, int& contador)
    : variante_(variante),
      textos_(std::make_shared<const TextosNombrado>(textos)),
      notas_(notas),
      resultados_(resultados),
      contador_(contador) {}

void GeneracionRecursivaTipoAcordeBusqueda::generacionRecursivaTipoAcordeBusqueda(
    std::shared_ptr<TipoAcordeBusqueda> lectura, int intervaloActual, const Enteros12& intervalos,
    int numeroNotasExtra, int numeroAlteraciones, int numeroNotas,
    const Enteros12& notasEnAcordeOrdenadasDesdeCuerdaMasGrave) {
    nombrarYGuardar(std::move(lectura), intervaloActual, intervalos, numeroNotasExtra, numeroAlteraciones,
                    numeroNotas, notasEnAcordeOrdenadasDesdeCuerdaMasGrave);
}

void GeneracionRecursivaTipoAcordeBusqueda::generacionRecursivaTipoAcordeBusquedaArpegio(
    std::shared_ptr<TipoAcordeBusqueda> lectura, int intervaloActual, const Enteros12& intervalos,
    int numeroNotasExtra, int numeroAlteraciones, int numeroNotas,
    const Enteros12& notasSeleccionadasParaArpegio) {
    nombrarYGuardar(std::move(lectura), intervaloActual, intervalos, numeroNotasExtra, numeroAlteraciones,
                    numeroNotas, notasSeleccionadasParaArpegio);
}

void GeneracionRecursivaTipoAcordeBusqueda::nombrarYGuardar(std::shared_ptr<TipoAcordeBusqueda> lectura,
                                                            int intervaloActual, const Enteros12& intervalos,
                                                            int numeroNotasExtra, int numeroAlteraciones,
                                                            int numeroNotas, const Enteros12& fuente) {
    if (!lectura)
        return;
    std::vector<LecturaNombrado> lecturas;
    nombrarLectura(variante_, semillaDe(*lectura, intervalos), intervaloActual, intervalos, numeroNotasExtra,
                   numeroAlteraciones, lecturas);
    for (std::size_t k = 0; k < lecturas.size(); ++k) {
        // The seed itself becomes the last of its readings.
        std::shared_ptr<TipoAcordeBusqueda> resultado =
            k + 1 == lecturas.size() ? lectura : std::make_shared<TipoAcordeBusqueda>();
        if (resultado == lectura)
            *resultado = TipoAcordeBusqueda();
        ensamblarLectura(variante_, lecturas[k], textos_, notas_, fuente, numeroNotas, *resultado);
        // The counter counts every reading appended; once a ranking pass has shortened the list it
        // lies past the end, where inserting means appending.
        const auto donde =
            std::min<std::size_t>(static_cast<std::size_t>(std::max(contador_, 0)), resultados_.size());
        resultados_.insert(resultados_.begin() + static_cast<std::ptrdiff_t>(donde), std::move(resultado));
        ++contador_;
    }
}

LecturaNombrado semillaDe(const TipoAcordeBusqueda& t, const std::array<int, 12>& intervalos) {
    LecturaNombrado l;
    l.setNumeroNotas(t.numeroNotas());
    l.setFamilia(t.familia());
    l.setTonica(t.tonica());
    l.setPrioridadTipo(t.prioridadTipo());
    l.setIntervalos(mascaraIntervalos(intervalos));
    l.setEsMenor(t.esMenor());
    l.setEsMayor(t.esMayor());
    l.setEsAumentado(t.esAumentado());
    l.setEsDisminuido(t.esDisminuido());
    l.setEsSuspendido(t.esSuspendido());
    l.setEsIncompleto(t.esIncompleto());
    for (int g = 0; g < kGrados; ++g) {
        l.setIntervaloDetalle(static_cast<G>(g), t.intervaloDetalle(static_cast<G>(g)));
        l.setAdd(static_cast<G>(g), t.add(static_cast<G>(g)));
    }
    for (int o = 0; o < kOmisiones; ++o)
        l.setOmision(static_cast<O>(o), t.omision(static_cast<O>(o)));
    return l;
}

}  // namespace motorAcordes
