/*
 * Turns the set of intervals sounding above a root into named chord-type readings. An entry method
 * stores pointers to the caller's arrays, then paso walks the intervals from 1 to 11 and hands
 * those that sound to a rule chosen by interval and by the reading's family. A rule sets flags and
 * text pieces on the reading through Efectos; where a note can be heard in several ways, rama
 * walks a changed copy to its end before the current reading goes on. After interval 11, ensamblar
 * joins the pieces into symbols, fills the twelve interval slots and stores the reading in the
 * shared result list. Rules rely on the ascending order: later intervals consult the quality that
 * the third or the second has already set.
 */
#include "motorAcordes/GeneracionRecursivaTipoAcordeBusqueda.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "modelo/Rango.h"

namespace motorAcordes {

namespace {

using G = Grado;
using F = Familia;
using O = Omision;

// Turns an enumerator into an array index, so each table indexed through it must list its entries
// in enumerator order.
constexpr std::size_t ix(auto e) {
    return static_cast<std::size_t>(e);
}

// Short (and default normal) texts of the added notes, by degree.
const std::array<const char*, kGradosConTexto> kAddCorto{
    " add\u266D2", " add2",   " add\u266D3",  " add3", " add4",
    " add\u266D5", " add5",   " add#5",       " add6", "",
    " add\u266D7", " add7",   " add\u266D9",  " add9", " add#9",
    " add11",      " add#11", " add\u266D13", " add13"};

// Indexed by Omision. The leading space lets a label be appended straight after the rest of a
// symbol, and the short and long symbols share the same text.
const std::array<const char*, kOmisiones> kNo{" (no 2)",       " (no \u266D3)", " (no 3)", " (no 4)",
                                              " (no \u266D5)", " (no 5)",       " (no #5)"};

// Writes the three lengths of one piece: short symbol, long symbol, full name. It replaces what
// the piece held, so the last writer wins; semiDisminuido depends on this.
void poner(Triple& t, const char* a, const char* b, const std::string& c) {
    t[0].asignar(a);
    t[1].asignar(b);
    t[2].asignar(c);
}

// Empties the text of a piece and leaves its flags alone, so a degree can count as present while
// adding nothing to the symbols.
void vaciar(Triple& t) {
    t[0].asignar({});
    t[1].asignar({});
    t[2].asignar({});
}

// ---- Effects on a reading ----

struct Efectos {
    // Held by reference: an Efectos is a short-lived helper built inside each rule and must not
    // outlive the texts it points to.
    const TextosNombrado& t;

    // add X: the degree is an added note.
    void agregar(TipoAcordeBusqueda& r, G g, const char* texto = nullptr,
                 const std::string* largo = nullptr) const {
        // Both flags are set because later steps ask for different ones: the spelling of slot 2
        // reads only the detail flag, while the major-seventh rule asks for add(S9).
        r.setIntervaloDetalle(g, true);
        r.setAdd(g, true);
        // A custom texto replaces only the short form; the long symbol keeps the default. A sixth
        // chord with a flat ninth thus gets "/♭9" in the short symbol and " add♭9" in the long
        // one. largo replaces only the text used in the full name.
        poner(r.tripleAdd(g), texto ? texto : kAddCorto[ix(g)], kAddCorto[ix(g)],
              largo ? *largo : t.add[ix(g)]);
    }
    // alt X: an altered tension or fifth of the chord.
    void alterar(TipoAcordeBusqueda& r, G g) const {
        r.setIntervaloDetalle(g, true);
        Triple& x = r.tripleDetalle(g);
        switch (g) {
            case G::B9:
                poner(x, "\u266D9", "\u266D9", t.altB9);
                break;
            case G::S9:
                poner(x, "#9", "#9", t.altS9);
                break;
            case G::B5:
                piezasQuintaBemol(r);
                break;
            case G::S11:
                poner(x, "#11", "#11", t.altS11);
                // The add flag is set but the text stays in the detail piece, so this call puts
                // the ♯11 into the symbol once.
                r.setAdd(G::S11, true);
                break;
            default:
                // Reached for every degree without a case of its own; the rules pass only the ♯5
                // this way. A new altered degree needs its own case, or it would be written as
                // "#5".
                piezasQuintaSostenida(r);
        }
    }
    // For a note the chord number or quality already implies: it is recorded as present, and any
    // text an earlier step gave it is removed.
    void marcar(TipoAcordeBusqueda& r, G g) const {
        r.setIntervaloDetalle(g, true);
        vaciar(r.tripleDetalle(g));
    }
    // Used where one pitch has two names, 2 or 9 and 6 or 13, so that only the name that fits the
    // family stays flagged.
    void desmarcar(TipoAcordeBusqueda& r, G g) const {
        r.setIntervaloDetalle(g, false);
        vaciar(r.tripleDetalle(g));
    }

    // The piezas helpers write text without touching flags. Readings with an omitted note need
    // that: they show a quality, such as "m" with " (no ♭3)", without claiming that the third
    // sounds.
    void piezasMenor(TipoAcordeBusqueda& r) const { poner(r.tripleDetalle(G::B3), "m", "min", t.menor); }
    void piezasDisminuido(TipoAcordeBusqueda& r) const {
        poner(r.tripleDetalle(G::B3), "\u00B0", "dim", t.disminuido);
    }
    // The short form is empty because a major chord carries no mark there; only the long symbol
    // says "Maj".
    void piezasMayor(TipoAcordeBusqueda& r) const { poner(r.tripleDetalle(G::I3), "", "Maj", t.mayor); }
    // Written as a prefix, which is joined before the number ("+7"), whereas the ♯5 alteration is
    // a detail joined after it ("7#5").
    void piezasAumentado(TipoAcordeBusqueda& r) const {
        poner(r.triplePrefijo(Prefijo::S5), "+", "aug", t.aumentado);
    }
    void piezasSus2(TipoAcordeBusqueda& r) const { poner(r.tripleDetalle(G::I2), "sus2", "sus2", t.sus2); }
    void piezasSus4(TipoAcordeBusqueda& r) const { poner(r.tripleDetalle(G::I4), "sus", "sus4", t.sus4); }
    // The symbols need only the prefix, as in "M7". The full name has a second part that
    // unirPiezas places after the number, hence the separate suffix.
    void piezasSeptimaMayor(TipoAcordeBusqueda& r) const {
        poner(r.triplePrefijo(Prefijo::I7), "M", "Maj", t.septimaMayorPrefijo);
        r.intervaloDetalle7SufijoTextoLargo() = t.septimaMayorSufijo;
    }
    void piezasQuintaBemol(TipoAcordeBusqueda& r) const {
        poner(r.tripleDetalle(G::B5), "\u266D5", "\u266D5", t.altB5);
    }
    void piezasQuintaSostenida(TipoAcordeBusqueda& r) const {
        poner(r.tripleDetalle(G::S5), "#5", "#5", t.altS5);
    }

    void menor(TipoAcordeBusqueda& r) const {
        r.setIntervaloDetalle(G::B3, true);
        r.setEsMenor(true);
        piezasMenor(r);
    }
    // Clears the minor flag so that later tests of esMenor, such as the choice between ♯5 and ♭13,
    // do not take a diminished reading for a minor one.
    void disminuido(TipoAcordeBusqueda& r) const {
        r.setIntervaloDetalle(G::B3, true);
        r.setEsDisminuido(true);
        r.setEsMenor(false);
        piezasDisminuido(r);
    }
    // Runs disminuido first and then overwrites its text, so esDisminuido is true for
    // half-diminished readings too. The rules for intervals 6, 7, 9, 10 and 11 count on that.
    void semiDisminuido(TipoAcordeBusqueda& r) const {
        disminuido(r);
        poner(r.tripleDetalle(G::B3), "\u00D8", "\u00BDdim", t.semiDisminuido);
    }
    void mayor(TipoAcordeBusqueda& r) const {
        r.setIntervaloDetalle(G::I3, true);
        piezasMayor(r);
    }
    // Does not flag the ♯5 itself: callers do so when the note sounds, and leave it unflagged when
    // the reading omits it.
    void aumentado(TipoAcordeBusqueda& r) const {
        r.setEsAumentado(true);
        r.setEsMayor(false);
        piezasAumentado(r);
    }
    // The pair of flags set here is what intervalo5 looks for to recognise a fourth on top of a
    // sus2.
    void sus2(TipoAcordeBusqueda& r) const {
        r.setIntervaloDetalle(G::I2, true);
        r.setEsSuspendido(true);
        piezasSus2(r);
    }
    void sus4(TipoAcordeBusqueda& r) const {
        r.setIntervaloDetalle(G::I4, true);
        r.setEsSuspendido(true);
        piezasSus4(r);
    }
    // The detail text is cleared because the prefix already names the seventh; otherwise it could
    // appear both before and after the number.
    void septimaMayor(TipoAcordeBusqueda& r) const {
        r.setIntervaloDetalle(G::I7, true);
        piezasSeptimaMayor(r);
        vaciar(r.tripleDetalle(G::I7));
    }
    // Sets the omission flag and its label only. The interval slot of the missing note is filled
    // later by escribirIntervalosOmitidos, which reads this flag.
    void omitir(TipoAcordeBusqueda& r, O o) const {
        r.setOmision(o, true);
        poner(r.tripleOmision(o), kNo[ix(o)], kNo[ix(o)], t.omision[ix(o)]);
    }
    // Needed by incomplete readings, for which paso writes no number. The rules for both sevenths
    // read this text back to find out whether the sixth has already made the reading a "6".
    void principal(TipoAcordeBusqueda& r, const char* numero, const std::string& largo) const {
        poner(r.triplePrincipal(), numero, numero, largo);
    }

    // These three helpers keep the major and minor flags from being true together; ninguno leaves
    // both off for suspended, diminished or augmented readings.
    static void comoMayor(TipoAcordeBusqueda& r) {
        r.setEsMayor(true);
        r.setEsMenor(false);
    }
    static void comoMenor(TipoAcordeBusqueda& r) {
        r.setEsMenor(true);
        r.setEsMayor(false);
    }
    static void ninguno(TipoAcordeBusqueda& r) {
        r.setEsMayor(false);
        r.setEsMenor(false);
    }
};

// Families whose number stands for a seventh chord or a stack above it. Sixth chords are left out:
// they take no "dom" prefix and their root is not made optional, though their fifth is.
bool esFamiliaCompleta(F f) {
    return f == F::Decimotercera || f == F::Undecima || f == F::Novena || f == F::Septima;
}

}  // namespace

GeneracionRecursivaTipoAcordeBusqueda::GeneracionRecursivaTipoAcordeBusqueda(
    VarianteBusqueda variante, const TextosNombrado& textos, const modelo::ListaNombresNotas& notas,
    ListaTiposAcordeBusqueda& resultados, int& contador)
    : variante_(variante), textos_(textos), notas_(notas), resultados_(resultados), contador_(contador) {}

// The reading passed in is changed in place and finally stored in the result list itself, so the
// caller must not start a second walk with the same object. A null reading produces no result.
void GeneracionRecursivaTipoAcordeBusqueda::generacionRecursivaTipoAcordeBusqueda(
    std::shared_ptr<TipoAcordeBusqueda> lectura, int intervaloActual, const Enteros12& intervalos,
    int numeroNotasExtra, int numeroAlteraciones, int numeroNotas,
    const Enteros12& notasEnAcordeOrdenadasDesdeCuerdaMasGrave) {
    if (!lectura)
        return;
    // Addresses are kept, not copies. The whole recursion finishes before this method returns, so
    // the caller's arrays need to live only that long; a later call must set them again.
    f_ = &intervalos;
    fuente_ = &notasEnAcordeOrdenadasDesdeCuerdaMasGrave;
    // Limits the count to the size of the note array, because it bounds the loop that reads it: 15
    // becomes 12 and a negative value becomes 0.
    numeroNotas_ = std::clamp(numeroNotas, 0, 12);
    // Interval 0 is the root and has no rule, so the walk starts at 1 at the earliest. A start of
    // 12 or more goes straight to assembly.
    paso(lectura, std::max(intervaloActual, 1), numeroNotasExtra, numeroAlteraciones);
}

// Here the source array has one entry per pitch class, set to 1 when chosen, instead of a list of
// notes. Which layout is read depends on variante_, not on the method called, so the object must
// have been built for arpeggios.
void GeneracionRecursivaTipoAcordeBusqueda::generacionRecursivaTipoAcordeBusquedaArpegio(
    std::shared_ptr<TipoAcordeBusqueda> lectura, int intervaloActual, const Enteros12& intervalos,
    int numeroNotasExtra, int numeroAlteraciones, int numeroNotas,
    const Enteros12& notasSeleccionadasParaArpegio) {
    if (!lectura)
        return;
    f_ = &intervalos;
    fuente_ = &notasSeleccionadasParaArpegio;
    numeroNotas_ = std::clamp(numeroNotas, 0, 12);
    paso(lectura, std::max(intervaloActual, 1), numeroNotasExtra, numeroAlteraciones);
}

namespace {
// Slot 0 is counted too, so with the root in the set a count of 2 means the root and one other
// note.
int contarNoCero(const std::array<int, 12>& f) {
    return static_cast<int>(std::count_if(f.begin(), f.end(), [](int v) { return v != 0; }));
}
// The indices are used unchecked and must lie between 0 and 11.
bool algunoDe(const std::array<int, 12>& f, std::initializer_list<int> is) {
    for (int i : is)
        if (f[i] != 0)
            return true;
    return false;
}
}  // namespace

// True for two notes whose other note is neither a third, a fourth nor a fifth. Root and 2 pass,
// and can be read as a "5" chord lacking its fifth; root and 7 fail, because there the fifth does
// sound.
bool GeneracionRecursivaTipoAcordeBusqueda::puedeSerQuintaNo5(const Enteros12& f) {
    return contarNoCero(f) == 2 && !algunoDe(f, {3, 4, 5, 7});
}

// Of the two-note sets that include the root, those with 1, 4, 6 or 11 pass. The only caller is
// the rule for interval 1, so in practice it decides root plus ♭2.
bool GeneracionRecursivaTipoAcordeBusqueda::puedeSerCuartaNo4(const Enteros12& f) {
    return contarNoCero(f) == 2 && !algunoDe(f, {2, 3, 5, 7, 8, 9, 10});
}

bool GeneracionRecursivaTipoAcordeBusqueda::puedeSerTerceraNo3(const Enteros12& f) {
    return contarNoCero(f) == 2 && !algunoDe(f, {4, 6, 7, 8, 9, 10, 11});
}

// Copies the reading as it stands, applies the change and walks the copy to its end before
// returning. Callers pass the interval after their own, since passing the same one would apply the
// rule again. The counts go by value, so what a branch adds does not reach the reading that
// continues.
template <typename Cambio>
void GeneracionRecursivaTipoAcordeBusqueda::rama(const TipoAcordeBusqueda& r, int siguiente, int e, int a,
                                                 Cambio&& cambio) {
    auto copia = std::make_shared<TipoAcordeBusqueda>(TipoAcordeBusqueda::Copia{}, r);
    cambio(*copia);
    paso(copia, siguiente, e, a);
}

// e counts extra notes and a counts alterations. The rule receives them by reference, and the
// updated values travel on to the next interval.
void GeneracionRecursivaTipoAcordeBusqueda::paso(const std::shared_ptr<TipoAcordeBusqueda>& lectura, int i,
                                                 int e, int a) {
    TipoAcordeBusqueda& r = *lectura;
    // The main number of the family is written at every step; "otros" and "incompleto" keep
    // whatever their branches wrote.
    static constexpr const char* kNumero[] = {nullptr, "6", "13", "11",    "9",    "7",
                                              "5",     "4", "3",  nullptr, nullptr};
    // The text is compared before writing so that the three strings are not assigned again at
    // every interval. The const view is used for the comparison because reading through it does
    // not allocate the piece.
    if (const char* numero = kNumero[ix(r.familia())])
        if (std::as_const(r).textoPrincipal(Longitud::Texto) != numero)
            poner(r.triplePrincipal(), numero, numero, textos_.principal[ix(r.familia())]);

    // All eleven intervals are done. Each path of the recursion ends here once, so every branch
    // yields one stored reading.
    if (i >= 12) {
        ensamblar(lectura, e, a);
        return;
    }
    if (f(i))
        aplicarRegla(r, i, e, a);
    paso(lectura, i + 1, e, a);
}

void GeneracionRecursivaTipoAcordeBusqueda::aplicarRegla(TipoAcordeBusqueda& r, int i, int& e, int& a) {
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
void GeneracionRecursivaTipoAcordeBusqueda::intervalo1(TipoAcordeBusqueda& r, int& e, int& a) {
    const Efectos x{textos_};
    switch (r.familia()) {
        case F::Sexta:
            x.agregar(r, G::B9, "/\u266D9");
            ++e;
            return;
        case F::Decimotercera:
        case F::Undecima:
            // With a natural 9 sounding as well, the ♭9 is one note more than the chord needs;
            // without it, the ♭9 takes the ninth's place. A 13 chord with ♭9 and no 9 becomes
            // "13♭9" and adds 1 to the alterations, not to the extra notes.
            if (f(2)) {
                x.agregar(r, G::B9);
                ++e;
            } else {
                x.alterar(r, G::B9);
                ++a;
            }
            return;
        case F::Septima:
            x.agregar(r, G::B9, "\u266D9");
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
                // With only root and ♭2 all three tests hold, which gives "3 add♭2 (no 3)", "4
                // add♭2 (no 4)" and "5 add♭2 (no 5)" before this reading goes on as " add♭9". If a
                // 6, ♭7 or 7 sounds too, the count is 3 and no branch is taken.
                if (puedeSerTerceraNo3(*f_))
                    rama(r, 2, e + 1, a, [&](TipoAcordeBusqueda& c) {
                        x.principal(c, "3", textos_.principalTercera);
                        x.agregar(c, G::B2);
                        x.omitir(c, O::No3);
                    });
                if (puedeSerCuartaNo4(*f_))
                    rama(r, 2, e + 1, a, [&](TipoAcordeBusqueda& c) {
                        x.principal(c, "4", textos_.principalCuarta);
                        x.agregar(c, G::B2);
                        x.omitir(c, O::No4);
                    });
                if (puedeSerQuintaNo5(*f_))
                    rama(r, 2, e + 1, a, [&](TipoAcordeBusqueda& c) {
                        x.principal(c, "5", textos_.principalQuinta);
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
void GeneracionRecursivaTipoAcordeBusqueda::intervalo2(TipoAcordeBusqueda& r, int& e, int& a) {
    const Efectos x{textos_};
    // Looks ahead to the thirds, not yet visited: without either, the 2 can stand in for the third
    // as a suspension; with one, it is an added note.
    const bool tercera = f(3) || f(4);
    // Yields two readings, add2 in the branch and add9 in the current one, each with one extra
    // note.
    auto segundaONovena = [&] {
        rama(r, 3, e + 1, a, [&](TipoAcordeBusqueda& c) { x.agregar(c, G::I2); });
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
                // solo makes the short symbol "69"; with a ♭5, ♯5, ♭7 or 7 also sounding, a slash
                // keeps the numbers apart, as in "6/9".
                r.setIntervaloDetalle(G::I9, true);
                r.setAdd(G::I9, true);
                poner(r.tripleAdd(G::I9), solo ? "9" : "/9", kAddCorto[ix(G::I9)], textos_.add[ix(G::I9)]);
            }
            return;
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
            // The same pitch may carry the flag of a 2; it is dropped so that slot 2 is spelled
            // once, as a 9 with value 2.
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
            // Root and 2 alone end as four readings: "sus2 (no 5)", "5 add9 (no 5)", "sus2♭5 (no
            // ♭5)" and "sus2#5 (no #5)". The current reading is changed last, because each branch
            // copies it as it stands and would otherwise inherit the marks of the final case.
            rama(r, 3, e, a, [&](TipoAcordeBusqueda& c) {
                x.sus2(c);
                Efectos::ninguno(c);
                x.omitir(c, O::No5);
            });
            if (puedeSerQuintaNo5(*f_))
                rama(r, 3, e + 1, a, [&](TipoAcordeBusqueda& c) {
                    x.principal(c, "5", textos_.principalQuinta);
                    x.agregar(c, G::I9);
                    x.omitir(c, O::No5);
                });
            rama(r, 3, e, a, [&](TipoAcordeBusqueda& c) {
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
void GeneracionRecursivaTipoAcordeBusqueda::intervalo3(TipoAcordeBusqueda& r, int& e, int& a) {
    const Efectos x{textos_};
    switch (r.familia()) {
        case F::Sexta:
            // When the major third sounds too, three semitones cannot be the chord's third and are
            // named ♯9; otherwise they make the reading minor.
            if (f(4)) {
                x.agregar(r, G::S9, "/#9");
                ++e;
            } else {
                x.menor(r);
            }
            return;
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
            // Without a major third this is the minor third. With one it is a ♯9: added if the
            // natural 9 also sounds, an alteration if it does not.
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
            // The ♭5 and the sevenths are checked ahead because the quality must be known before
            // their own rules run. Nine semitones are tested before ten, so a chord with both is
            // read as "°7", and the ♭7 is then named on top of it by intervalo10.
            if (f(4)) {
                x.agregar(r, G::S9, "#9");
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
                // With both fifths two readings fit. For 0, 3, 6, 7 the branch goes on to "m
                // add#11" and the current reading to "° add5", one extra note each.
                if (f(7))
                    rama(r, 4, e, a, [&](TipoAcordeBusqueda& c) { x.menor(c); });
                x.disminuido(r);
            } else {
                x.menor(r);
            }
            return;
        case F::Incompleto:
            // Root and ♭3 alone may lack either fifth: the branch becomes "m (no 5)" and the
            // current reading "° (no ♭5)".
            rama(r, 4, e, a, [&](TipoAcordeBusqueda& c) {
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
void GeneracionRecursivaTipoAcordeBusqueda::intervalo4(TipoAcordeBusqueda& r, int& e, int& a) {
    const Efectos x{textos_};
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
            // The "Maj" text is written only when no fifth, ♯5 or ♭3 sounds. For 0, 4, 6 the long
            // symbol becomes "Maj♭5", while a plain major triad gets no text at all.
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
            // Root and 3 alone give three readings, one for each kind of missing fifth. Their long
            // symbols are "Maj (no 5)", "Maj♭5 (no ♭5)" and "aug (no #5)".
            rama(r, 5, e, a, [&](TipoAcordeBusqueda& c) {
                Efectos::comoMayor(c);
                x.omitir(c, O::No5);
                x.mayor(c);
            });
            rama(r, 5, e, a, [&](TipoAcordeBusqueda& c) {
                Efectos::comoMayor(c);
                x.omitir(c, O::NoB5);
                x.mayor(c);
                x.piezasQuintaBemol(c);
            });
            r.setIntervaloDetalle(G::I3, true);
            x.aumentado(r);
            // Must follow the quality change: aumentado clears only the major flag, and this
            // leaves the minor one off as well.
            Efectos::ninguno(r);
            x.omitir(r, O::NoS5);
            return;
        default:
            return;
    }
}

// 4 / 11
void GeneracionRecursivaTipoAcordeBusqueda::intervalo5(TipoAcordeBusqueda& r, int& e, int&) {
    const Efectos x{textos_};
    // A fourth over a sus2 reading makes it sus2sus4, the fourth counted as an extra note.
    auto suspension = [&] {
        // Works only because interval 2 was handled earlier. The fourth is then counted as extra
        // and both texts stay, giving "sus2sus4" in the long symbol; a fourth alone just suspends
        // the chord and is not counted.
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
            // A fourth replaces the third only if no third sounds and the fifth is not altered. In
            // a seventh chord with 3 and 4 both sounding it is written "7/11" and counted.
            if (tercera || f(6) || f(8)) {
                x.agregar(r, G::I11, "/11");
                ++e;
            } else {
                suspension();
            }
            return;
        case F::Decimotercera:
            // A 13 chord implies its 11, so with a third or any kind of fifth present the note
            // needs no text. Only without them does it count as a suspension.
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
void GeneracionRecursivaTipoAcordeBusqueda::intervalo6(TipoAcordeBusqueda& r, int& e, int& a) {
    const Efectos x{textos_};
    // Beside a natural 5 the ♭5 is an added note; without it the ♭5 replaces the fifth and counts
    // as an alteration.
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
            rama(r, 7, e + 1, a, [&](TipoAcordeBusqueda& c) { x.agregar(c, G::B5); });
        else if (conRama)
            rama(r, 7, e, a + 1, [&](TipoAcordeBusqueda& c) { x.alterar(c, G::B5); });
        // The current reading continues as ♯11. A seventh chord without a 5 therefore yields "7♭5"
        // from the branch, with one alteration, and "7#11" here, with one extra note.
        x.agregar(r, G::S11, "#11");
        ++e;
    };
    switch (r.familia()) {
        case F::Sexta:
            if (!f(7)) {
                x.alterar(r, G::B5);
                ++a;
            } else {
                x.agregar(r, G::S11, "/#11");
                ++e;
            }
            return;
        case F::Decimotercera:
            // If no 11 sounds, the note is taken as the chord's own eleventh, raised. If an 11
            // does sound, that place is filled and the note must be a ♭5.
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
            // With the 11 sounding the note is a ♭5. Otherwise it is a ♯11, and the ♭5 reading is
            // tried as well only when no natural 5 sounds.
            if (f(5))
                quintaSegunQuinta();
            else
                onceOQuintaBemol(!f(7));
            return;
        // The ♭♭7 flag doubles as a sign that the ♭5 is part of the quality, and is set for
        // half-diminished readings too. It keeps intervalo9 from adding a 13 and
        // escribirIntervalosImplicados from filling in a natural 5.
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
            // An incomplete reading with a 2, ♭3, 3 or 4 already got its quality from that note,
            // so nothing is added here.
            if (algunoDe(*f_, {2, 3, 4, 5}))
                return;
            // Root and ♭5 alone leave the quality open, so three readings follow: "♭5 (no 3)",
            // "sus2♭5 (no 2)" and, in the current reading, "° (no ♭3)".
            rama(r, 7, e, a, [&](TipoAcordeBusqueda& c) {
                c.setIntervaloDetalle(G::B5, true);
                Efectos::comoMayor(c);
                x.omitir(c, O::No3);
                x.piezasMayor(c);
                x.piezasQuintaBemol(c);
            });
            rama(r, 7, e, a, [&](TipoAcordeBusqueda& c) {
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
void GeneracionRecursivaTipoAcordeBusqueda::intervalo7(TipoAcordeBusqueda& r, int& e, int&) {
    const Efectos x{textos_};
    // A diminished quality already contains the ♭5, so a natural 5 beside it is an extra note. In
    // any other reading the 5 is expected and stays out of the symbols.
    if (r.esDisminuido()) {
        x.agregar(r, G::I5);
        ++e;
    } else {
        x.marcar(r, G::I5);
    }
}

// ♯5 / ♭6 / ♭13
void GeneracionRecursivaTipoAcordeBusqueda::intervalo8(TipoAcordeBusqueda& r, int& e, int& a) {
    const Efectos x{textos_};
    auto aumentadoOAlterado = [&] {
        // With a major third and no minor quality the ♯5 makes the chord augmented and is not
        // counted: 0, 4, 8, 10 gives "+7". Over a minor third it is an alteration: 0, 3, 8, 10
        // gives "m7#5" and adds 1 to the alterations.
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
                // Beside a natural 5 the note is an extra one, named ♭13 over a minor chord and ♯5
                // over the others.
                if (r.esMenor())
                    x.agregar(r, G::B13, "/\u266D13");
                else
                    x.agregar(r, G::S5, "/#5");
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
                    x.agregar(r, G::B13, "\u266D13");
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
            // Set before the branch below so that the augmented copy carries the flag, which
            // aumentado does not set. For 0, 4, 7, 8 the branch gives "+ add5" and the current
            // reading " add#5".
            r.setIntervaloDetalle(G::S5, true);
            if (!f(7)) {
                aumentadoOAlterado();
                return;
            }
            // With a fifth as well, a major reading may also be augmented with an added 5.
            if (!r.intervaloDetalle(G::B3))
                rama(r, 9, e + 1, a, [&](TipoAcordeBusqueda& c) {
                    x.aumentado(c);
                    x.agregar(c, G::I5);
                });
            x.agregar(r, G::S5);
            ++e;
            return;
        case F::Incompleto:
            if (algunoDe(*f_, {2, 3, 4, 5}))
                return;
            // Root and ♯5 alone have a single reading, "+ (no 3)".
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
void GeneracionRecursivaTipoAcordeBusqueda::intervalo9(TipoAcordeBusqueda& r, int& e, int& a) {
    const Efectos x{textos_};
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
            // Done in both cases, so that this pitch does not keep a flag as a 6.
            x.desmarcar(r, G::I6);
            return;
        case F::Quinta:
        case F::Cuarta:
        case F::Tercera:
            x.agregar(r, G::I6);
            ++e;
            return;
        case F::Otros:
            // Named 13 only when neither ♭3 nor ♭5 sounds; beside either of them it is a 6.
            x.agregar(r, !f(3) && !f(6) ? G::I13 : G::I6);
            ++e;
            return;
        case F::Incompleto:
            if (algunoDe(*f_, {2, 3, 4, 5})) {
                x.agregar(r, G::I6);
                ++e;
                return;
            }
            // Root and 6 alone become "6 (no 3)" in the branch and "m6 (no ♭3)" in the current
            // reading. Both carry the number "6", which the rules for the sevenths look for.
            rama(r, 10, e, a, [&](TipoAcordeBusqueda& c) {
                x.principal(c, "6", textos_.principalSexta);
                c.setIntervaloDetalle(G::I6, true);
                Efectos::comoMayor(c);
                x.omitir(c, O::No3);
            });
            x.principal(r, "6", textos_.principalSexta);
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
void GeneracionRecursivaTipoAcordeBusqueda::intervalo10(TipoAcordeBusqueda& r, int& e, int& a) {
    const Efectos x{textos_};
    switch (r.familia()) {
        case F::Sexta:
            x.agregar(r, G::B7, f(3) ? "/7" : nullptr, &textos_.addB7Septima);
            ++e;
            return;
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
            x.marcar(r, G::B7);
            return;
        case F::Septima:
            // Both conditions matter: a half-diminished reading is also flagged diminished, but
            // its ♭7 belongs to the "7" and gets no text.
            if (r.esDisminuido() && f(9)) {
                // A ♭7 over a diminished seventh is named but not counted.
                r.setIntervaloDetalle(G::B7, true);
                r.setAdd(G::B7, true);
                poner(r.tripleAdd(G::B7), kAddCorto[ix(G::B7)], kAddCorto[ix(G::B7)], textos_.addB7Septima);
            } else {
                x.marcar(r, G::B7);
            }
            return;
        case F::Quinta:
            x.agregar(r, G::B7, nullptr, &textos_.addB7SeptimaBemol);
            ++e;
            return;
        case F::Otros:
        case F::Cuarta:
        case F::Tercera:
            x.agregar(r, G::B7, nullptr, &textos_.addB7Septima);
            ++e;
            return;
        case F::Incompleto: {
            if (algunoDe(*f_, {2, 3, 4, 5}))
                return;
            // Flagged before any branch is made, so that every copy below carries the ♭7.
            r.setIntervaloDetalle(G::B7, true);
            if (std::as_const(r).textoPrincipal(Longitud::Texto) == "6") {
                rama(r, 11, e + 1, a, [&](TipoAcordeBusqueda& c) {
                    Efectos::comoMayor(c);
                    x.omitir(c, O::No3);
                    x.agregar(c, G::B7);
                });
                Efectos::comoMenor(r);
                x.omitir(r, O::NoB3);
                x.piezasMenor(r);
                x.agregar(r, G::B7, "/7");
                ++e;
                return;
            }
            // Root and ♭7 alone give four readings: "7 (no 3)", "m7 (no ♭3)", "7sus (no 4)" and
            // "7sus2 (no 2)". The number is written first so that all the branches inherit it.
            x.principal(r, "7", textos_.principalSeptima);
            rama(r, 11, e, a, [&](TipoAcordeBusqueda& c) {
                Efectos::comoMayor(c);
                x.omitir(c, O::No3);
            });
            rama(r, 11, e, a, [&](TipoAcordeBusqueda& c) {
                Efectos::comoMenor(c);
                x.omitir(c, O::NoB3);
                x.piezasMenor(c);
            });
            rama(r, 11, e, a, [&](TipoAcordeBusqueda& c) {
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
void GeneracionRecursivaTipoAcordeBusqueda::intervalo11(TipoAcordeBusqueda& r, int& e, int& a) {
    const Efectos x{textos_};
    const bool arpegio = variante_ == VarianteBusqueda::Arpegios;
    // The chord naming empties the long name's major-seventh suffix where the arpeggio naming keeps it.
    static const std::string sinSufijo;
    const std::string& sufijo = arpegio ? textos_.septimaMayorSufijo : sinSufijo;
    switch (r.familia()) {
        case F::Sexta:
            // The slash form is used when no ♭7 sounds and a note three semitones up, if there is
            // one, was read as a ♯9. In the other cases the short symbol spells out " add7".
            x.agregar(r, G::I7, !f(10) && (!f(3) || r.add(G::S9)) ? "/7" : nullptr);
            ++e;
            // The seventh is now an added note, so the prefix and the name's suffix are cleared to
            // keep it from being named twice.
            vaciar(r.triplePrefijo(Prefijo::I7));
            r.intervaloDetalle7SufijoTextoLargo().clear();
            return;
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
        case F::Septima:
            // The four cases turn on two questions: whether a ♭7 sounds too, and whether the
            // reading is diminished. Only a seventh without either becomes the chord's own, as in
            // "M7", and is not counted.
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
                rama(r, 12, e + 1, a, [&](TipoAcordeBusqueda& c) {
                    c.setIntervaloDetalle(G::B7, true);
                    x.agregar(c, G::I7);
                });
                r.setIntervaloDetalle(G::B7, true);
                x.agregar(r, G::B7);
                // Writes the prefix directly instead of calling piezasSeptimaMayor, because the
                // suffix here depends on the variant. For 0, 4, 7, 10, 11 the branch reads "7
                // add7" and this reading "M7 add♭7".
                poner(r.triplePrefijo(Prefijo::I7), "M", "Maj", textos_.septimaMayorPrefijo);
                r.intervaloDetalle7SufijoTextoLargo() = sufijo;
                vaciar(r.tripleDetalle(G::I7));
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
            vaciar(r.triplePrefijo(Prefijo::I7));
            r.intervaloDetalle7SufijoTextoLargo() = sufijo;
            return;
        case F::Incompleto: {
            if (algunoDe(*f_, {2, 3, 4, 5}))
                return;
            // Must be read before the number is set to "7" below, since the text is the only sign
            // that the sixth was already taken as the main number.
            const bool sexta = std::as_const(r).textoPrincipal(Longitud::Texto) == "6";
            if (!sexta)
                x.principal(r, "7", textos_.principalSeptima);
            if (!f(10)) {
                if (sexta) {
                    r.setIntervaloDetalle(G::I7, true);
                    Efectos::comoMayor(r);
                    x.agregar(r, G::I7, "/7");
                    x.omitir(r, O::No3);
                    ++e;
                    return;
                }
                // Root and 7 alone give "M7 (no 3)" here and "mM7 (no ♭3)" in the current reading;
                // the seventh is the chord's own, so neither counts an extra note.
                rama(r, 12, e, a, [&](TipoAcordeBusqueda& c) {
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
            // Both flags are set before the split so that all copies carry them.
            r.setIntervaloDetalle(G::B7, true);
            r.setIntervaloDetalle(G::I7, true);
            if (sexta) {
                // The number is "6" here, so both sevenths are extra notes and the count rises by
                // 2.
                rama(r, 12, e + 2, a, [&](TipoAcordeBusqueda& c) {
                    Efectos::comoMayor(c);
                    x.agregar(c, G::I7, "/7");
                    x.agregar(c, G::B7);
                    x.omitir(c, O::No3);
                });
                Efectos::comoMenor(r);
                x.piezasMenor(r);
                x.agregar(r, G::I7);
                x.agregar(r, G::B7, "/7");
                x.omitir(r, O::NoB3);
                e += 2;
                return;
            }
            // A reading that arrives here splits into six: a dominant with added 7 or a major
            // seventh with added ♭7, each as major and as minor, then sus4 and sus2 with added 7.
            // One seventh belongs to the "7", so each counts only one extra note.
            rama(r, 12, e + 1, a, [&](TipoAcordeBusqueda& c) {
                Efectos::comoMayor(c);
                x.agregar(c, G::I7);
                x.omitir(c, O::No3);
            });
            rama(r, 12, e + 1, a, [&](TipoAcordeBusqueda& c) {
                Efectos::comoMenor(c);
                x.piezasMenor(c);
                x.agregar(c, G::I7);
                x.omitir(c, O::NoB3);
            });
            rama(r, 12, e + 1, a, [&](TipoAcordeBusqueda& c) {
                Efectos::comoMayor(c);
                x.agregar(c, G::B7);
                x.piezasSeptimaMayor(c);
                x.omitir(c, O::No3);
            });
            rama(r, 12, e + 1, a, [&](TipoAcordeBusqueda& c) {
                Efectos::comoMenor(c);
                x.piezasMenor(c);
                x.agregar(c, G::B7);
                x.piezasSeptimaMayor(c);
                x.omitir(c, O::NoB3);
            });
            rama(r, 12, e + 1, a, [&](TipoAcordeBusqueda& c) {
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

namespace {

// Cuts the given characters from both ends and leaves those inside. A string made only of them
// becomes empty; after that test the search from the end is certain to find something.
void recortar(std::string& s, const char* blancos) {
    const auto inicio = s.find_first_not_of(blancos);
    if (inicio == std::string::npos) {
        s.clear();
        return;
    }
    const auto fin = s.find_last_not_of(blancos);
    s = s.substr(inicio, fin - inicio + 1);
}

// Two spaces become one, left to right without overlap: three spaces become two.
void juntarEspacios(std::string& s) {
    // The usual case has no double space, and returning here avoids building a second string.
    if (s.find("  ") == std::string::npos)
        return;
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        r += s[i];
        if (s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ')
            ++i;
    }
    s = std::move(r);
}

// The ♭3 is missing because unirPiezas writes it first, ahead of the prefixes. A degree left out
// of this list would have its detail text dropped from every symbol.
constexpr std::array<G, 18> kOrdenDetalle{G::I3, G::B2, G::I2, G::I4, G::B5, G::I5,  G::S5,  G::I6,  G::BB7,
                                          G::B7, G::I7, G::B9, G::I9, G::S9, G::I11, G::S11, G::B13, G::I13};

// The pieces of one length of the symbol, in reading order. Most pieces are empty; they add nothing.
void unirPiezas(const TipoAcordeBusqueda& r, Longitud L, std::string& s) {
    auto unir = [&s](const std::string& pieza) {
        if (!pieza.empty())
            s += pieza;
    };
    // Quality and prefixes come before the number, details, added notes and omissions after it:
    // "m", "M" and "7" join into "mM7".
    unir(r.textoDetalle(G::B3, L));
    unir(r.textoPrefijo(Prefijo::B5, L));
    unir(r.textoPrefijo(Prefijo::S5, L));
    unir(r.textoPrefijo(Prefijo::I7, L));
    if (L == Longitud::Corto)
        unir(r.prefijoPrincipalCorto());
    unir(r.textoPrincipal(L));
    if (L == Longitud::Largo)
        unir(r.intervaloDetalle7SufijoTextoLargo());
    for (G g : kOrdenDetalle)
        unir(r.textoDetalle(g, L));
    // Walks the degrees by number, so added notes appear in enumerator order, whatever order the
    // rules wrote them in.
    for (int g = 0; g < kGradosConTexto; ++g)
        unir(r.textoAdd(static_cast<G>(g), L));
    for (int o = 0; o < kOmisiones; ++o)
        unir(r.textoOmision(static_cast<O>(o), L));
}

const char* const kBemol = "\u266D";
// Interval symbols use the ♯ character, while the chord symbols are written with a plain "#".
// Comparing texts across the two would fail.
const char* const kSostenido = "\u266F";

// One interval slot: its value (1 within the octave, 2 as a tension), symbol and accidental.
void escribirIntervalo(TipoAcordeBusqueda& r, int i, int valor, std::string_view simbolo,
                       const char* alteracion) {
    r.setIntervalo(i, valor);
    r.arraySimbolosIntervalos()[i] = simbolo;
    r.arraySimbolosNotasIntervalos()[i] = alteracion;
}

// The slot of a sounding pitch class, spelled by what the reading made of its interval above the root.
void escribirIntervaloSonando(TipoAcordeBusqueda& r, int nota, const std::string& simboloFundamental) {
    if (!modelo::enRango(nota, 12))
        return;
    // The slots are filled by interval above the tonic, not by pitch, and the flags left by the
    // rules choose between two names for one pitch.
    switch (modelo::NotaNatural::intervalo(nota, r.tonica())) {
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
            // The order of the tests decides the name: ♭13 first, then ♯5, and ♭6 when neither was
            // flagged.
            if (r.intervaloDetalle(G::B13) || r.add(G::B13))
                escribirIntervalo(r, 8, 2, "\u266D13", kBemol);
            else if (r.intervaloDetalle(G::S5) || r.add(G::S5))
                escribirIntervalo(r, 8, 1, "\u266F5", kSostenido);
            else
                escribirIntervalo(r, 8, 1, "\u266D6", kBemol);
            break;
        case 9:
            // Tested first because a diminished seventh names this note ♭♭7. Half-diminished
            // readings can carry the flag too, but the seventh-chord rule picks them only when
            // this note does not sound.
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
    // Separate tests rather than a chain, because a reading can carry more than one omission. Each
    // slot gets value 1, within the octave.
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
    // Each flag includes the one before: a 13 chord implies all that an 11 does, and an 11 all
    // that a 9 does. A 13 chord sounding only 0, 4, 9 and 10 gets slots 2, 5 and 7 filled with
    // "9", "11" and "5"; these, the root and the 3 become optional, while the 13 and the ♭7 do
    // not.
    const bool trece = familia == F::Decimotercera;
    const bool trOnce = trece || familia == F::Undecima;
    const bool trOnceNueve = trOnce || familia == F::Novena;
    if (esFamiliaCompleta(familia))
        r.setIntervalo_es_opcional(0, true);
    if (trOnce) {
        // A 9 that sounds is only marked optional. It is filled in only when no altered ninth and
        // no sus2 already takes its place.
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

}  // namespace

void GeneracionRecursivaTipoAcordeBusqueda::ensamblar(const std::shared_ptr<TipoAcordeBusqueda>& lectura,
                                                      int e, int a) {
    TipoAcordeBusqueda& r = *lectura;
    // The order matters at the end: guardarResultado stores this same object, so the symbols,
    // slots and counts must all be written before it runs.
    escribirSimbolos(r);
    escribirIntervalosSonando(r);
    escribirIntervalosOmitidos(r);
    escribirIntervalosImplicados(r);
    r.setNumeroAlteraciones(a);
    r.setNumeroNotasExtra(e);
    r.setNumeroTotalNotasExtraYAlteraciones(e + a);
    guardarResultado(lectura);
}

// The short and long symbols and the name, each joined from the reading's pieces.
void GeneracionRecursivaTipoAcordeBusqueda::escribirSimbolos(TipoAcordeBusqueda& r) const {
    // The short symbol of a dominant chord carries an explicit prefix: 0, 4, 7, 10 in the seventh
    // family gives "dom7", while the long symbol stays "7".
    if (esFamiliaCompleta(r.familia()) && !r.esMenor() && !f(11) && !r.esAumentado() && !r.esDisminuido())
        r.prefijoPrincipalCorto() = "dom";

    const TipoAcordeBusqueda& lr = r;  // reads only: an unwritten piece stays unallocated
    std::string simbolos[3];
    // The index doubles as the text length: 0 short symbol, 1 long symbol, 2 full name. The
    // reserved sizes only save reallocations and set no limit.
    for (int l = 0; l < 3; ++l) {
        simbolos[l].reserve(l == 2 ? 128 : 32);
        unirPiezas(lr, static_cast<Longitud>(l), simbolos[l]);
    }
    // Only the name is trimmed and has its spaces joined, so a symbol may begin with a space, as "
    // (no 5)" does. Arpeggio names lose just spaces and tabs at their ends.
    recortar(simbolos[2], variante_ == VarianteBusqueda::Arpegios ? " \t" : " \t\n\r\f\v");
    juntarEspacios(simbolos[2]);
    r.setSimbolo_corto_principal(std::move(simbolos[0]));
    r.setSimbolo_largo_principal(std::move(simbolos[1]));
    r.setNombreAcorde(std::move(simbolos[2]));
}

void GeneracionRecursivaTipoAcordeBusqueda::escribirIntervalosSonando(TipoAcordeBusqueda& r) const {
    if (variante_ == VarianteBusqueda::Arpegios) {
        // The index is itself the pitch class, and only the value 1 marks it as chosen.
        for (int p = 0; p < 12; ++p)
            if ((*fuente_)[p] == 1)
                escribirIntervaloSonando(r, p, textos_.simboloFundamental);
    } else {
        // The entries are pitch classes, one per chosen note. A note doubled in another octave
        // writes the same slot again with the same values.
        for (int k = 0; k < numeroNotas_; ++k)
            escribirIntervaloSonando(r, (*fuente_)[k], textos_.simboloFundamental);
    }
}

// The finished reading is stored as a copy and spelled from the chosen notes. The walked reading is
// not read again after this step, so it becomes that copy itself.
void GeneracionRecursivaTipoAcordeBusqueda::guardarResultado(
    const std::shared_ptr<TipoAcordeBusqueda>& lectura) {
    // Drops whatever a copy would not have carried, so that storing the walked object gives the
    // same result as storing a copy.
    lectura->quitarLoQueNoSeCopia();
    std::shared_ptr<TipoAcordeBusqueda> resultado = lectura;
    const int tonica = resultado->tonica();
    if (variante_ == VarianteBusqueda::Arpegios) {
        resultado->obtenerNotasAcordeSegunArpegio(tonica, notas_, *fuente_);
    } else {
        resultado->obtenerNotasAcordeSegunNotasElegidas(tonica, notas_, *fuente_, numeroNotas_);
    }
    // Runs after the notes have been spelled and the slots written, and before the reading enters
    // the list.
    resultado->rellenarArraysIntervalos();
    // The counter counts every reading appended; once a ranking pass has shortened the list it lies
    // past the end, where inserting means appending.
    const auto donde =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(contador_, 0)), resultados_.size());
    // With a counter of 5 and a list cut down to 3 entries, the reading goes in at position 3; a
    // negative counter would insert at the front.
    resultados_.insert(resultados_.begin() + static_cast<std::ptrdiff_t>(donde), std::move(resultado));
    ++contador_;
}

}  // namespace motorAcordes
