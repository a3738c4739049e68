// The rules of the sixth and the sevenths: 6 / 13 / ♭♭7, ♭7, 7.
#include "motorAcordes/nombrado/internal/ReglasIntervalos.h"

#include "motorAcordes/nombrado/internal/EfectosLectura.h"

namespace motorAcordes {

namespace {

using G = Grado;
using F = Familia;
using O = Omision;

}  // namespace

// 6 / 13 / ♭♭7
void ReglasIntervalos::intervalo9(LecturaNombrado& r, int& e, int& a) {
    // The family already chosen for the reading decides whether this note is its 6 or its 13. r
    // and e are references, so what a case leaves in them goes back to the caller, and e grows by
    // one for each note named as added.
    const EfectosLectura x;
    switch (r.familia()) {
        case F::Sexta:
            // The 6 and the 13 are the same pitch, so this case and the next mark one and unmark
            // the other. The note belongs to the family's own name here, so e stays as it is.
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
            // Runs whether or not a 13 was added, so I6 is also unmarked when the note was taken
            // as the ♭♭7.
            x.desmarcar(r, G::I6);
            return;
        case F::Quinta:
        case F::Cuarta:
        case F::Tercera:
            x.agregar(r, G::I6);
            ++e;
            return;
        case F::Otros:
            // The numbers given to f count semitones, as the method names do. With neither a 3 nor
            // a 6 in the chord the note is a 13; one of them, say 3 without 6, is enough to make
            // it a 6.
            x.agregar(r, !f(3) && !f(6) ? G::I13 : G::I6);
            ++e;
            return;
        case F::Incompleto:
            // A note 2 to 5 semitones up (a second, a third or a fourth) leaves nothing to guess
            // about the third, so one added 6 is enough. Without one the sixth becomes the main
            // number and the reading splits below.
            if (algunoDe(*f_, {2, 3, 4, 5})) {
                x.agregar(r, G::I6);
                ++e;
                return;
            }
            // Nothing tells major from minor, so the branch takes the major reading and r itself
            // goes on as the minor one. The split comes before r gets its minor marks. 10 is the
            // next interval, and e is passed unchanged because a main 6 is not an added note.
            rama(r, 10, e, a, [&](LecturaNombrado& c) {
                c.principal() = Pieza::Principal6;
                c.setIntervaloDetalle(G::I6, true);
                EfectosLectura::comoMayor(c);
                x.omitir(c, O::No3);
            });
            r.principal() = Pieza::Principal6;
            r.setIntervaloDetalle(G::I6, true);
            EfectosLectura::comoMenor(r);
            x.omitir(r, O::NoB3);
            x.piezasMenor(r);
            return;
        default:
            return;
    }
}

// ♭7
void ReglasIntervalos::intervalo10(LecturaNombrado& r, int& e, int& a) {
    const EfectosLectura x;
    switch (r.familia()) {
        case F::Sexta:
            // With a 3 in the chord the short symbol gets "/7", without it " add♭7". The long
            // symbol and the name come out the same for both pieces.
            x.agregar(r, G::B7, f(3) ? Pieza::AddB7BarraSeptima : Pieza::AddB7Septima);
            ++e;
            return;
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
            // These families are built on the ♭7, so it is marked as their own and not counted in
            // e.
            x.marcar(r, G::B7);
            return;
        case F::Septima:
            // The 9 is the ♭♭7 of the diminished seventh. Only beside it is the ♭7 an extra note;
            // a diminished chord without it takes the ♭7 as its own seventh in the other branch.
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
            // Principal6 is what intervalo9 leaves in an incomplete chord with a sixth. The 6
            // stays the main number and the ♭7 is added in both readings, so the branch is handed
            // e + 1, as the ++e for r only comes after it.
            if (r.principal() == Pieza::Principal6) {
                rama(r, 11, e + 1, a, [&](LecturaNombrado& c) {
                    EfectosLectura::comoMayor(c);
                    x.omitir(c, O::No3);
                    x.agregar(c, G::B7);
                });
                EfectosLectura::comoMenor(r);
                x.omitir(r, O::NoB3);
                x.piezasMenor(r);
                x.agregar(r, G::B7, Pieza::AddB7Barra);
                ++e;
                return;
            }
            // Without a sixth the ♭7 is the main number, set before the branches because their
            // lambdas don't set it. The missing third gives four readings: major, minor and sus4
            // as branches, and sus2 in r. None of them adds a note, so they all keep e.
            r.principal() = Pieza::Principal7;
            rama(r, 11, e, a, [&](LecturaNombrado& c) {
                EfectosLectura::comoMayor(c);
                x.omitir(c, O::No3);
            });
            rama(r, 11, e, a, [&](LecturaNombrado& c) {
                EfectosLectura::comoMenor(c);
                x.omitir(c, O::NoB3);
                x.piezasMenor(c);
            });
            // A suspended reading has no third to miss, so the omitted note it names is the 4, or
            // the 2 in r below.
            rama(r, 11, e, a, [&](LecturaNombrado& c) {
                c.setEsSuspendido(true);
                EfectosLectura::ninguno(c);
                x.omitir(c, O::No4);
                x.piezasSus4(c);
            });
            r.setEsSuspendido(true);
            EfectosLectura::ninguno(r);
            x.omitir(r, O::No2);
            x.piezasSus2(r);
            return;
        }
        default:
            return;
    }
}

// 7
void ReglasIntervalos::intervalo11(LecturaNombrado& r, int& e, int& a) {
    // f(10), the ♭7, decides most cases here. Without it the 7 can be the chord's own seventh;
    // beside it, at least one of the two has to be an added note.
    const EfectosLectura x;
    const bool arpegio = variante_ == VarianteBusqueda::Arpegios;
    // The chord naming empties the long name's major-seventh suffix where the arpeggio naming keeps it.
    switch (r.familia()) {
        case F::Sexta:
            // The short symbol gets "/7" only when there is no ♭7 and the 3 is absent or was read
            // as an added ♯9. A ♭7 in this family can already be written "/7" (see intervalo10),
            // so beside one the 7 is spelled " add7".
            x.agregar(r, G::I7, !f(10) && (!f(3) || r.add(G::S9)) ? Pieza::Add7Barra : Pieza::Add7);
            ++e;
            r.piezaPrefijo(Prefijo::I7) = Pieza::Vacia;
            // The suffix goes in both namings here, while in the Otros case the arpeggio naming
            // keeps it.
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
                // Only the 7 is counted; intervalo10 left e alone for the ♭7 of these families.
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
                // The seventh already shows as the prefix, "M" or "Maj", so its own detail piece
                // is emptied.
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
            // Read before the main number is overwritten: a 6 set by intervalo9 stays, anything
            // else becomes a 7.
            const bool sexta = r.principal() == Pieza::Principal6;
            if (!sexta)
                r.principal() = Pieza::Principal7;
            if (!f(10)) {
                if (sexta) {
                    r.setIntervaloDetalle(G::I7, true);
                    EfectosLectura::comoMayor(r);
                    x.agregar(r, G::I7, Pieza::Add7Barra);
                    x.omitir(r, O::No3);
                    ++e;
                    return;
                }
                // A lone 7 gives two readings, major in the branch and minor in r, with no
                // suspended ones as a lone ♭7 has in intervalo10.
                rama(r, 12, e, a, [&](LecturaNombrado& c) {
                    c.setIntervaloDetalle(G::I7, true);
                    EfectosLectura::comoMayor(c);
                    x.piezasSeptimaMayor(c);
                    x.omitir(c, O::No3);
                });
                // The major branch marks the 7 in both namings, the minor reading only outside the
                // arpeggio naming.
                if (!arpegio)
                    r.setIntervaloDetalle(G::I7, true);
                EfectosLectura::comoMenor(r);
                x.omitir(r, O::NoB3);
                x.piezasMenor(r);
                x.piezasSeptimaMayor(r);
                return;
            }
            // Both sevenths are marked before any branch, since none of the lambdas below marks
            // them.
            r.setIntervaloDetalle(G::B7, true);
            r.setIntervaloDetalle(G::I7, true);
            if (sexta) {
                // Beside a main 6 both sevenths are added notes: with e at 0, the branch starts
                // from 2 and r also ends with 2.
                rama(r, 12, e + 2, a, [&](LecturaNombrado& c) {
                    EfectosLectura::comoMayor(c);
                    x.agregar(c, G::I7, Pieza::Add7Barra);
                    x.agregar(c, G::B7);
                    x.omitir(c, O::No3);
                });
                EfectosLectura::comoMenor(r);
                x.piezasMenor(r);
                x.agregar(r, G::I7);
                x.agregar(r, G::B7, Pieza::AddB7Barra);
                x.omitir(r, O::NoB3);
                e += 2;
                return;
            }
            // Six readings follow, five branches and r, and each adds just one of the two
            // sevenths, hence e + 1. Major and minor come once with an added 7 and once with an
            // added ♭7; sus4 and sus2 come only with an added 7.
            rama(r, 12, e + 1, a, [&](LecturaNombrado& c) {
                EfectosLectura::comoMayor(c);
                x.agregar(c, G::I7);
                x.omitir(c, O::No3);
            });
            rama(r, 12, e + 1, a, [&](LecturaNombrado& c) {
                EfectosLectura::comoMenor(c);
                x.piezasMenor(c);
                x.agregar(c, G::I7);
                x.omitir(c, O::NoB3);
            });
            rama(r, 12, e + 1, a, [&](LecturaNombrado& c) {
                EfectosLectura::comoMayor(c);
                x.agregar(c, G::B7);
                x.piezasSeptimaMayor(c);
                x.omitir(c, O::No3);
            });
            rama(r, 12, e + 1, a, [&](LecturaNombrado& c) {
                EfectosLectura::comoMenor(c);
                x.piezasMenor(c);
                x.agregar(c, G::B7);
                x.piezasSeptimaMayor(c);
                x.omitir(c, O::NoB3);
            });
            rama(r, 12, e + 1, a, [&](LecturaNombrado& c) {
                c.setEsSuspendido(true);
                EfectosLectura::ninguno(c);
                x.piezasSus4(c);
                x.agregar(c, G::I7);
                x.omitir(c, O::No4);
            });
            // r becomes the sus2 reading last, once the five branches have been started from the
            // undecided one.
            r.setEsSuspendido(true);
            EfectosLectura::ninguno(r);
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

}  // namespace motorAcordes
