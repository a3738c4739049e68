// The rules of the fourth and the fifths: 4 / 11, ♭5 / ♯11, 5, ♯5 / ♭6 / ♭13.
#include "motorAcordes/nombrado/internal/ReglasIntervalos.h"

#include "motorAcordes/nombrado/internal/EfectosLectura.h"

namespace motorAcordes {

namespace {

using G = Grado;
using F = Familia;
using O = Omision;

}  // namespace

// 4 / 11
void ReglasIntervalos::intervalo5(LecturaNombrado& r, int& e, int&) {
    const EfectosLectura x;
    // A fourth over a sus2 reading makes it sus2sus4, the fourth counted as an extra note.
    auto suspension = [&] {
        // Relies on interval 2 having been read before interval 5. Both flags are tested because
        // I2 by itself does not make a reading suspended.
        if (r.intervaloDetalle(G::I2) && r.esSuspendido())
            ++e;
        else
            r.setEsSuspendido(true);
        r.setIntervaloDetalle(G::I4, true);
        x.piezasSus4(r);
    };
    // Taken from the sounding notes and not from the reading, so the answer is the same for every
    // branch over this root.
    const bool tercera = f(3) || f(4);
    switch (r.familia()) {
        case F::Sexta:
        case F::Novena:
        case F::Septima:
            // 5, 7, 10 is a suspension and leaves `e` alone; 4, 5, 7, 10 has its third, so the
            // note is an added I11 and `e` rises. A 6 or an 8 also prevents the suspension.
            if (tercera || f(6) || f(8)) {
                x.agregar(r, G::I11, Pieza::Add11Barra);
                ++e;
            } else {
                suspension();
            }
            return;
        case F::Decimotercera:
            // Unlike in the families above, a plain fifth at 7 is enough to make the note an
            // eleventh, and it is not counted because a thirteenth chord contains it.
            if (tercera || f(6) || f(7) || f(8))
                x.marcar(r, G::I11);
            else
                suspension();
            return;
        case F::Undecima:
            x.marcar(r, G::I11);
            return;
        case F::Cuarta:
            // A fourth chord is built on this note, so it is flagged without being counted.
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
void ReglasIntervalos::intervalo6(LecturaNombrado& r, int& e, int& a) {
    const EfectosLectura x;
    // With the natural fifth sounding, the ♭5 is an extra beside it; otherwise it replaces the
    // fifth as an alteration. So 4, 6, 10 raises `a`, and 4, 6, 7, 10 raises `e`.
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
        // From `e` = 0 and `a` = 0, the branch goes on with 1 and 0 if the 7 sounds, or with 0 and
        // 1 if it does not. `r` then takes the note as S11 and ends with `e` = 1 in either case.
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
            // With no 5 sounding, the eleventh's place is free and the note is that eleventh,
            // altered. Once the 5 holds it, the note is read as a fifth.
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
            // A sounding 5 already fills the eleventh, so the note goes to the fifth. Without it
            // the note is a ♯11, and the ♭5 branch is made just when no 7 sounds, so that branch
            // is the alteration, not the added ♭5.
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
            // The ♭5 is part of a diminished quality, so it is marked and not counted. For other
            // readings, 4, 6, 7 gives an added S11 and raises `e`, while 4, 6 gives an altered
            // fifth and raises `a`.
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
            // Intervals 2 to 5 have had their own rules by now. The three readings below each
            // suppose a missing second or third, so with any of these notes sounding the reading
            // and its counts stay as they are.
            if (algunoDe(*f_, {2, 3, 4, 5}))
                return;
            // A ♭5 over the root fits three chords that lack their middle note: major without its
            // 3, sus2 without its 2, and diminished without its ♭3. The first two are walked from
            // 7 before `r` becomes the third, since they start as copies of it.
            rama(r, 7, e, a, [&](LecturaNombrado& c) {
                c.setIntervaloDetalle(G::B5, true);
                EfectosLectura::comoMayor(c);
                x.omitir(c, O::No3);
                x.piezasMayor(c);
                x.piezasQuintaBemol(c);
            });
            rama(r, 7, e, a, [&](LecturaNombrado& c) {
                c.setIntervaloDetalle(G::B5, true);
                c.setEsSuspendido(true);
                EfectosLectura::ninguno(c);
                x.omitir(c, O::No2);
                x.piezasSus2(c);
                x.piezasQuintaBemol(c);
            });
            r.setIntervaloDetalle(G::B5, true);
            // From here intervalo7 sees a diminished reading, so a 7 that also sounds becomes an
            // added I5 and raises `e`.
            r.setEsDisminuido(true);
            EfectosLectura::ninguno(r);
            x.omitir(r, O::NoB3);
            x.piezasDisminuido(r);
            return;
        default:
            return;
    }
}

// 5
void ReglasIntervalos::intervalo7(LecturaNombrado& r, int& e, int&) {
    const EfectosLectura x;
    // Quality decides here, not family: a diminished reading has its fifth at 6, so the 7 is an
    // extra, while any other reading owns it. This is what separates the two readings that
    // intervalo3 makes of 3, 6, 7.
    if (r.esDisminuido()) {
        x.agregar(r, G::I5);
        ++e;
    } else {
        x.marcar(r, G::I5);
    }
}

// ♯5 / ♭6 / ♭13
void ReglasIntervalos::intervalo8(LecturaNombrado& r, int& e, int& a) {
    const EfectosLectura x;
    // Augmented needs a sounding 4 and a reading that is not minor, and moves no count. Otherwise
    // the note is an altered fifth: 4, 8, 10 can be augmented, while 5, 8, 10 raises `a`.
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
                // The fifth is already there, so the note is an extra in either case and the
                // quality just picks its name: B13 over a minor reading, S5 over the others.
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
            // Without a 7 this note stands in for the fifth, as quality or as alteration; with one
            // it is counted as an extra.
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
            // Set before the split, so the augmented branch copied from `r` already holds S5 as
            // its fifth.
            r.setIntervaloDetalle(G::S5, true);
            if (!f(7)) {
                aumentadoOAlterado();
                return;
            }
            // With a fifth as well, a major reading may also be augmented with an added 5.
            if (!r.intervaloDetalle(G::B3))
                rama(r, 9, e + 1, a, [&](LecturaNombrado& c) {
                    // `e + 1` counts the added I5. For 4, 7, 8 the branch is an augmented chord
                    // with a 5 and `r` is a chord with an added S5, each with one extra.
                    x.aumentado(c);
                    x.agregar(c, G::I5);
                });
            x.agregar(r, G::S5);
            ++e;
            return;
        case F::Incompleto:
            if (algunoDe(*f_, {2, 3, 4, 5}))
                return;
            // The single reading is an augmented chord without its third, so nothing is branched
            // and both counts stay.
            r.setIntervaloDetalle(G::S5, true);
            x.aumentado(r);
            EfectosLectura::ninguno(r);
            x.omitir(r, O::No3);
            return;
        default:
            return;
    }
}

}  // namespace motorAcordes
