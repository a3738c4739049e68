#include "motorAcordes/nombrado/internal/ReglasIntervalos.h"

#include "motorAcordes/nombrado/internal/EfectosLectura.h"

namespace motorAcordes {

namespace {

using G = Grado;
using F = Familia;
using O = Omision;

}  // namespace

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
void ReglasIntervalos::intervalo2(LecturaNombrado& r, int& e, int& a) {
    const EfectosLectura x;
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
                EfectosLectura::ninguno(c);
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
            r.setIntervaloDetalle(G::I3, true);
            x.aumentado(r);
            EfectosLectura::ninguno(r);
            x.omitir(r, O::NoS5);
            return;
        default:
            return;
    }
}

// 4 / 11
void ReglasIntervalos::intervalo5(LecturaNombrado& r, int& e, int&) {
    const EfectosLectura x;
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
void ReglasIntervalos::intervalo6(LecturaNombrado& r, int& e, int& a) {
    const EfectosLectura x;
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
            EfectosLectura::ninguno(r);
            x.omitir(r, O::No3);
            return;
        default:
            return;
    }
}

// 6 / 13 / ♭♭7
void ReglasIntervalos::intervalo9(LecturaNombrado& r, int& e, int& a) {
    const EfectosLectura x;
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
    const EfectosLectura x;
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
                    EfectosLectura::comoMayor(r);
                    x.agregar(r, G::I7, Pieza::Add7Barra);
                    x.omitir(r, O::No3);
                    ++e;
                    return;
                }
                rama(r, 12, e, a, [&](LecturaNombrado& c) {
                    c.setIntervaloDetalle(G::I7, true);
                    EfectosLectura::comoMayor(c);
                    x.piezasSeptimaMayor(c);
                    x.omitir(c, O::No3);
                });
                if (!arpegio)
                    r.setIntervaloDetalle(G::I7, true);
                EfectosLectura::comoMenor(r);
                x.omitir(r, O::NoB3);
                x.piezasMenor(r);
                x.piezasSeptimaMayor(r);
                return;
            }
            r.setIntervaloDetalle(G::B7, true);
            r.setIntervaloDetalle(G::I7, true);
            if (sexta) {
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
