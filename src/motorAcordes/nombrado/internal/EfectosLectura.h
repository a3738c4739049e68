#pragma once

#include <cstddef>

#include "motorAcordes/nombrado/internal/LecturaNombrado.h"

namespace motorAcordes {

// The effects the interval rules are written in: a note as an added note, an altered tension or fifth,
// a quality, a suspension or an omission, a tone the family implies (marked) or one it does not
// (unmarked), and the pieces of an effect written without its flags. Each sets the flags and writes
// the pieces of its row; the counts are the rules' to change.
class EfectosLectura {
    using G = Grado;
    using O = Omision;

  public:
    // add X: the degree is an added note.
    void agregar(LecturaNombrado& r, G g, Pieza p) const {
        r.setIntervaloDetalle(g, true);
        r.setAdd(g, true);
        r.piezaAdd(g) = p;
    }
    void agregar(LecturaNombrado& r, G g) const { agregar(r, g, kAdd[static_cast<std::size_t>(g)]); }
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
        r.piezaOmision(o) = static_cast<Pieza>(static_cast<int>(Pieza::No2) + static_cast<int>(o));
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

  private:
    // The added note of each degree with its usual texts.
    static constexpr Pieza kAdd[kGradosConTexto] = {
        Pieza::AddB2, Pieza::Add2,  Pieza::AddB3,  Pieza::Add3,   Pieza::Add4, Pieza::AddB5, Pieza::Add5,
        Pieza::AddS5, Pieza::Add6,  Pieza::Vacia,  Pieza::AddB7,  Pieza::Add7, Pieza::AddB9, Pieza::Add9,
        Pieza::AddS9, Pieza::Add11, Pieza::AddS11, Pieza::AddB13, Pieza::Add13};
};

}  // namespace motorAcordes
