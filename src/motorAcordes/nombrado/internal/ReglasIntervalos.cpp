// Which rule an interval takes, and the rules of the seconds and thirds: ♭2 / ♭9, 2 / 9, ♭3 / ♯9, 3.
// The fourth and the fifths, and the sixth and the sevenths, have a file each beside this one.
#include "motorAcordes/nombrado/internal/ReglasIntervalos.h"

#include "motorAcordes/nombrado/internal/EfectosLectura.h"

namespace motorAcordes {

namespace {

using G = Grado;
using F = Familia;
using O = Omision;

}  // namespace

// Interval 0 (the root) and any value outside 1..11 fall to the default and change nothing. `e`
// and `a` are references, so a rule raises the counts of the reading that goes on, whereas a
// branch gets its own by value.
void ReglasIntervalos::aplicar(LecturaNombrado& r, int i, int& e, int& a) {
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
void ReglasIntervalos::intervalo1(LecturaNombrado& r, int& e, int& a) {
    const EfectosLectura x;
    switch (r.familia()) {
        case F::Sexta:
            x.agregar(r, G::B9, Pieza::AddB9Barra);
            ++e;
            return;
        case F::Decimotercera:
        case F::Undecima:
            // With the natural 2 sounding as well, the ♭9 is an extra beside it; without the 2 it
            // takes the ninth's place as an alteration. So 1, 4, 10 raises `a`, and 1, 2, 4, 10
            // raises `e`.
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
                // The three tests are independent, so one reading may hand over several branches,
                // each with its own principal and omission. They copy `r` before B9 is added to it
                // below, and resume at 2 because interval 1 is settled in them.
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
            // The reading that goes on takes the same note as an added B9. `e` rises after the
            // branches, which have already passed `e + 1` for their B2.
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
void ReglasIntervalos::intervalo2(LecturaNombrado& r, int& e, int& a) {
    const EfectosLectura x;
    // A third at 3 or 4 rules out a suspended second in the cases that test this.
    const bool tercera = f(3) || f(4);
    // Splits the reading in two: the branch names the note I2 and is walked from 3 to its end,
    // then `r` names it I9. The branch has to come first, since a copy taken later would carry
    // both names. Starting from `e` = 0, each of the two goes on with 1.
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
                // With 2, 4, 7, 9 none of 6, 8, 10 and 11 sounds, so the piece is Add9Solo; a
                // sounding 10 would make it Add9Barra.
                r.piezaAdd(G::I9) = solo ? Pieza::Add9Solo : Pieza::Add9Barra;
            }
            return;
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
            // These families contain the ninth, so the note goes by I9 instead of I2 and neither
            // count moves.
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
            // A suspension here needs some fifth (6, 7 or 8) and no third: 2, 7 becomes sus2,
            // while 2, 9 or 2, 4, 7 splits into an added second and an added ninth.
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
            // A second without a third may be a sus2 chord lacking its natural, flat or sharp
            // fifth. The first two are branches and the last is left to `r`, which must change
            // after them because each branch starts as a copy of it. The second belongs to the
            // chord in all three, so `e` is passed on as it is.
            rama(r, 3, e, a, [&](LecturaNombrado& c) {
                x.sus2(c);
                EfectosLectura::ninguno(c);
                x.omitir(c, O::No5);
            });
            // Here the chord is a fifth whose 5 is missing, so the second is an added ninth and
            // the branch gets `e + 1`.
            if (GeneracionRecursivaTipoAcordeBusqueda::puedeSerQuintaNo5(*f_))
                rama(r, 3, e + 1, a, [&](LecturaNombrado& c) {
                    c.principal() = Pieza::Principal5;
                    x.agregar(c, G::I9);
                    x.omitir(c, O::No5);
                });
            rama(r, 3, e, a, [&](LecturaNombrado& c) {
                x.sus2(c);
                EfectosLectura::ninguno(c);
                x.piezasQuintaBemol(c);
                x.omitir(c, O::NoB5);
            });
            x.sus2(r);
            EfectosLectura::ninguno(r);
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
void ReglasIntervalos::intervalo3(LecturaNombrado& r, int& e, int& a) {
    const EfectosLectura x;
    switch (r.familia()) {
        case F::Sexta:
            // A sounding 4 is taken as the chord's third, which leaves the note at 3 as a ♯9 and
            // an extra. Without the 4 it is the minor third and neither count moves.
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
                // A natural ninth at 2 makes the ♯9 an extra beside it; otherwise the ♯9 is the
                // ninth, altered. So 3, 4, 10 raises `a`, and 2, 3, 4, 10 raises `e`.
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
                // 3, 6, 9 reads as diminished and 3, 6, 10 as half-diminished; with both 9 and 10
                // this first test wins. A sounding 8 excludes both and leaves a minor reading. The
                // quality has to be settled here because intervalo6 and intervalo7 consult it.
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
                // With both 6 and 7 either one may be the fifth, so the minor reading is branched
                // off before `r` turns diminished. For 3, 6, 7 the minor branch later gets the 6
                // as an added S11, and the diminished reading gets the 7 as an added I5.
                if (f(7))
                    rama(r, 4, e, a, [&](LecturaNombrado& c) { x.menor(c); });
                x.disminuido(r);
            } else {
                x.menor(r);
            }
            return;
        case F::Incompleto:
            // A minor third fits a minor chord without its 5 or a diminished one without its ♭5.
            // The branch takes the first and `r` the second, and no count moves because nothing is
            // added.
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
void ReglasIntervalos::intervalo4(LecturaNombrado& r, int& e, int& a) {
    const EfectosLectura x;
    switch (r.familia()) {
        case F::Sexta:
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
        case F::Septima:
            x.marcar(r, G::I3);
            return;
        case F::Tercera:
            // The third is this family's own note, so its flag is enough and `e` stays. In a fifth
            // or fourth chord, below, the same note is an extra.
            r.setIntervaloDetalle(G::I3, true);
            return;
        case F::Quinta:
        case F::Cuarta:
            x.agregar(r, G::I3);
            ++e;
            return;
        case F::Otros:
            // 4, 6 takes the major quality here, while in 4, 7 or 4, 8 the third is just marked.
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
            // The missing fifth may be natural, flat or sharp, so a major third gives three
            // readings: two major branches and `r` as augmented. Omissions are not counted, so all
            // three keep `e` and `a`.
            rama(r, 5, e, a, [&](LecturaNombrado& c) {
                EfectosLectura::comoMayor(c);
                x.omitir(c, O::No5);
                x.mayor(c);
            });
            rama(r, 5, e, a, [&](LecturaNombrado& c) {
                EfectosLectura::comoMayor(c);
                x.omitir(c, O::NoB5);
                x.mayor(c);
                x.piezasQuintaBemol(c);
            });
            // Changed last, because a branch copied after this point would start out augmented.
            r.setIntervaloDetalle(G::I3, true);
            x.aumentado(r);
            EfectosLectura::ninguno(r);
            x.omitir(r, O::NoS5);
            return;
        default:
            return;
    }
}

}  // namespace motorAcordes
