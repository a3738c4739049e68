/*
 * Packs a search result and its twelve interval flags into the compact reading that the naming
 * rules copy and change, leaving the text pieces, the major-seventh suffix and the end counts at
 * their defaults.
 */
#include "motorAcordes/nombrado/internal/LecturaNombrado.h"

namespace motorAcordes {

namespace {

using G = Grado;
using O = Omision;

}  // namespace

// Any nonzero entry counts as sounding: flags set at 0, 4 and 7 give 1 + 16 + 128 = 145.
unsigned mascaraIntervalos(const std::array<int, 12>& intervalos) {
    unsigned m = 0;
    for (int i = 0; i < 12; ++i)
        if (intervalos[i] != 0)
            m |= 1u << i;
    return m;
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
    // The setters drop the degrees they have no bit for.
    for (int g = 0; g < kGrados; ++g) {
        l.setIntervaloDetalle(static_cast<G>(g), t.intervaloDetalle(static_cast<G>(g)));
        l.setAdd(static_cast<G>(g), t.add(static_cast<G>(g)));
    }
    for (int o = 0; o < kOmisiones; ++o)
        l.setOmision(static_cast<O>(o), t.omision(static_cast<O>(o)));
    return l;
}

}  // namespace motorAcordes
