/*
 * Names the chords a set of notes can be read as. Each distinct note is tried as root: its
 * intervals seed one or more families, nombrarLectura walks every seed into readings, and these
 * are ranked, pruned against the best one and only then assembled into results. The fretboard
 * search first fills and checks the position record, then hands its distinct notes to the note
 * search; the arpeggio search starts from a selection by pitch class. The variant of the last
 * search is remembered, because selecting and respelling depend on it. Old results are set aside
 * before each search so their storage can be reused.
 */
#include "motorAcordes/nombrado/BusquedaTiposAcorde.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "guitarra/Dudavura.h"
#include "modelo/Rango.h"
#include "motorAcordes/MotorAcordes.h"
#include "motorAcordes/nombrado/TextosNombrado.h"
#include "motorAcordes/nombrado/internal/CaminoNombrado.h"
#include "motorAcordes/nombrado/internal/EnsambladoLectura.h"
#include "motorAcordes/nombrado/internal/LecturaNombrado.h"

using guitarra::Dudavura;
using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

namespace {

using F = Familia;
using G = Grado;
using O = Omision;

// While podarLista has met only these families, incomplete readings may stay; the first family
// outside this set makes them go.
bool familiaPequena(F f) {
    return f == F::Incompleto || f == F::Quinta || f == F::Cuarta || f == F::Tercera;
}

// These get no tolerance for another root when the best reading is a Sexta, Quinta, Cuarta,
// Tercera or Otros. Otros itself belongs neither here nor in familiaPequena.
bool familiaCompleta(F f) {
    return f == F::Decimotercera || f == F::Sexta || f == F::Undecima || f == F::Novena || f == F::Septima;
}

// Readings whose notes clash among themselves, whatever the best reading is.
template <typename L>
bool combinacionImposible(const L& r, VarianteBusqueda variante) {
    const F f = r.familia();
    const int extra = r.numeroNotasExtra();
    const int alteraciones = r.numeroAlteraciones();
    const int total = r.numeroTotalNotasExtraYAlteraciones();
    auto ad = [&](G g) { return r.add(g); };
    auto det = [&](G g) { return r.intervaloDetalle(g); };

    // The total has its own cap: two extras with one alteration pass (3), while two with two fail
    // (4) although each count alone is allowed.
    if (extra > 2 || alteraciones > 2 || total > 3)
        return true;
    // At most one added fifth of any kind.
    if ((ad(G::B5) && ad(G::S5)) || (ad(G::I5) && ad(G::S5)) || (ad(G::I5) && ad(G::B5)))
        return true;
    if (ad(G::B9) && ad(G::I9))
        return true;
    if ((ad(G::I11) && ad(G::S11)) || (det(G::I4) && ad(G::S11)) || (det(G::I11) && ad(G::S11)))
        return true;
    if ((r.esAumentado() && ad(G::S11)) || (r.esDisminuido() && ad(G::S5)))
        return true;
    // This family carries a seventh as an added note, so the seventh is looked up among the added
    // degrees and not in the interval detail.
    if (f == F::Otros) {
        const bool septima = ad(G::I7) || ad(G::B7);
        if (septima && (ad(G::I9) || ad(G::I11)))
            return true;
        if (ad(G::I7) && ad(G::I13))
            return true;
        // The arpeggio search also refuses a ♭7 added together with a 13.
        if (variante == VarianteBusqueda::Arpegios && ad(G::B7) && ad(G::I13))
            return true;
        if (ad(G::I2) && septima)
            return true;
    }
    if (f == F::Sexta && !r.esMenor() && ad(G::B7))
        return true;
    if (r.esSuspendido() && total > 1)
        return true;
    // With no natural fifth in the detail, a lowered fifth (or its equal in pitch, the raised
    // eleventh) cannot stand beside a raised one.
    if ((f == F::Sexta || f == F::Undecima || f == F::Novena || f == F::Decimotercera) && !det(G::I5) &&
        (det(G::B5) || det(G::S11)) && det(G::S5))
        return true;
    return false;
}

// The best reading's figures, copied out once so that every later reading is measured against the
// same values while the list is being compacted.
struct Referencia {
    int total, extra, alteraciones, tonica;
    F familia;
};

// A reading that needs more extra notes or alterations than the best one, by how the two families
// compare. d gives one more of tolerance to a reading on another root.
template <typename L>
bool dominada(const Referencia& cero, const L& r) {
    const int S = r.numeroTotalNotasExtraYAlteraciones();
    const int U = r.numeroNotasExtra();
    const int V = r.numeroAlteraciones();
    const F f = r.familia();
    const int d = r.tonica() != cero.tonica ? 1 : 0;
    // Tolerance for one alteration on another root, given only while the best reading has none.
    const int dp = (r.tonica() != cero.tonica && cero.alteraciones == 0) ? 1 : 0;
    const bool inc = f == F::Incompleto;
    const int T0 = cero.total;
    const int E0 = cero.extra;
    const int A0 = cero.alteraciones;
    // The strictest limit: at most one extra or alteration, and no more than the best reading has.
    // With T0 = 3 a reading with 2 is still dropped, and with T0 = 0 so is one with 1.
    const bool quintaUOtra = S > 1 || S > T0;

    switch (cero.familia) {
        // With T0 = 1, a ninth on another root is kept up to S = 2, but on the best reading's root
        // only up to 1. A sixth has a fixed margin whatever its root: one over a ninth, two over
        // an eleventh or thirteenth.
        case F::Decimotercera:
        case F::Undecima:
        case F::Novena:
            switch (f) {
                case F::Decimotercera:
                case F::Undecima:
                case F::Novena:
                case F::Septima:
                    return S > T0 + d;
                case F::Sexta:
                    return S > T0 + (cero.familia == F::Novena ? 1 : 2);
                case F::Quinta:
                    return quintaUOtra;
                default:
                    return S > T0 + d || inc;
            }
        case F::Sexta:
        case F::Quinta:
            if (familiaCompleta(f))
                return S > T0;
            if (f == F::Quinta)
                return quintaUOtra;
            return S > T0 + d || inc;
        // Sevenths are compared with sevenths count by count, so an extra cannot be traded for an
        // alteration. With E0 = 1 and A0 = 0, a seventh on the same root with no extra and one
        // alteration is dropped, while a ninth with those counts stays because only its sum is
        // compared.
        case F::Septima:
            switch (f) {
                case F::Decimotercera:
                case F::Sexta:
                case F::Undecima:
                    return S > T0 + d;
                case F::Novena:
                    return S > T0;
                case F::Septima:
                    return U > E0 || V > A0 + dp;
                case F::Quinta:
                    return S > 1 || U > E0 || V > A0 + dp;
                default:
                    return U > E0 + d || V > A0 + dp || inc;
            }
        case F::Cuarta:
        case F::Tercera:
            if (familiaCompleta(f))
                return S > T0;
            return quintaUOtra;
        // A fifth may have one extra note more than the best reading on any root, but its
        // alterations follow the tighter dp.
        case F::Otros:
            if (familiaCompleta(f))
                return S > T0;
            if (f == F::Quinta)
                return U > E0 + 1 || V > A0 + dp;
            return S > T0 + d || inc;
        // An incomplete best reading dominates nothing; podarLista removes the incomplete readings
        // itself once it meets a full chord.
        default:
            return false;
    }
}

// Counts the omitted degrees; podarLista accepts one at the most.
template <typename L>
int omisiones(const L& r) {
    int n = 0;
    for (int o = 0; o < kOmisiones; ++o)
        n += r.omision(static_cast<O>(o)) ? 1 : 0;
    return n;
}

// Counts the qualities set at once, where more than one makes a contradictory name. Being
// incomplete is not a quality and is left out of the sum.
template <typename L>
int calidades(const L& r) {
    return int(r.esMenor()) + int(r.esMayor()) + int(r.esAumentado()) + int(r.esDisminuido()) +
           int(r.esSuspendido());
}

// Marks which intervals sound above the root. Notes 0, 4 and 7 give flags 0, 4 and 7 on root 0,
// but 0, 3 and 8 on root 4, which is why each root can be read as a different chord. Notes outside
// 0..11 are skipped.
std::array<int, 12> banderas(const std::array<int, 12>& notas, int numero, int tonica) {
    std::array<int, 12> f{};
    for (int k = 0; k < numero; ++k)
        if (modelo::enRango(notas[k], 12))
            f[intervaloSobre(notas[k], tonica)] = 1;
    return f;
}

// Builds the starting value of a walk. The incomplete flag must agree with the family, since the
// ranking reads the flag and the pruning reads both.
LecturaNombrado semilla(int numeroNotas, F familia, int tonica, int prioridad, unsigned intervalos) {
    LecturaNombrado l;
    l.setNumeroNotas(std::clamp(numeroNotas, 0, 12));
    l.setFamilia(familia);
    l.setTonica(tonica);
    l.setPrioridadTipo(prioridad);
    l.setEsIncompleto(familia == F::Incompleto);
    l.setIntervalos(intervalos);
    return l;
}

// Results are several kilobytes of texts each, so one nobody holds any more (not the screen, not
// the selection) is refilled in place rather than freed and allocated again.
std::shared_ptr<TipoAcordeBusqueda> resultadoLibre(ListaTiposAcordeBusqueda& reserva,
                                                   const std::string& simboloFundamental) {
    // Searches from the most recently set aside backwards. A use count of 1 means the reserve is
    // the sole owner; a result held elsewhere is passed over, because refilling it would change
    // what its holder sees.
    for (auto it = reserva.rbegin(); it != reserva.rend(); ++it) {
        if (it->use_count() != 1)
            continue;
        std::shared_ptr<TipoAcordeBusqueda> t = std::move(*it);
        // The pointer was moved out first, so erasing its slot does not free the result. The base
        // of the next reverse iterator is the forward iterator to this same slot; the loop must
        // end here, as the erase invalidates its iterators.
        reserva.erase(std::next(it).base());
        t->reiniciar(simboloFundamental);
        return t;
    }
    return std::make_shared<TipoAcordeBusqueda>(simboloFundamental);
}

// The results of the readings kept, in their order, spelled from `fuente`.
void ensamblarTodas(VarianteBusqueda variante, const std::vector<LecturaNombrado>& lecturas,
                    const modelo::ListaNombresNotas& notas, const std::array<int, 12>& fuente,
                    int numeroNotas, int sostenidoOBemol, ListaTiposAcordeBusqueda& resultados,
                    ListaTiposAcordeBusqueda& reserva) {
    // Cleared before the early return, so a search without readings leaves no earlier results
    // behind.
    resultados.clear();
    if (lecturas.empty())
        return;
    // One set of texts serves the whole list, and holding the pointer keeps it alive until the
    // last result is assembled.
    const std::shared_ptr<const TextosNombrado> textos = TextosNombrado::vigentes();
    resultados.reserve(lecturas.size());
    for (const LecturaNombrado& l : lecturas) {
        auto t = resultadoLibre(reserva, textos->simboloFundamental);
        ensamblarLectura(variante, l, textos, notas, fuente, numeroNotas, sostenidoOBemol, *t);
        resultados.push_back(std::move(t));
    }
}

// The walked readings of a search; their storage is kept for the next one.
std::vector<LecturaNombrado>& lecturasVacias() {
    // Clearing keeps the capacity. Each call on a thread returns the same vector, so a search must
    // be done with its readings before another one on that thread begins.
    thread_local std::vector<LecturaNombrado> lecturas;
    lecturas.clear();
    return lecturas;
}

}  // namespace

// -1 stands for no root and no bass note until a search sets them.
BusquedaTiposAcorde::BusquedaTiposAcorde() {
    posicionAcordeEnModoBusqueda.tonica = -1;
    posicionAcordeEnModoBusqueda.notaBajoOAguda = -1;
}

namespace {

// The families a root's notes can be read as, in seeding order: `semillaDe` receives each family
// and its priority.
template <typename Semilla>
void sembrarFamilias(const std::array<int, 12>& fl, int numeroNotas, Semilla&& semillaDe) {
    // The tests are not exclusive: one root may seed several families, and each seed is walked on
    // its own. A lower priority number ranks first, but only between readings with equal totals
    // and equal extras.
    auto f = [&](int i) { return fl[i] != 0; };
    const int n = numeroNotas;
    const bool tercera = f(3) || f(4);
    // What a sixth chord needs beside its sixth: a third, or a second or fourth standing in for it
    // together with the fifth.
    const bool conSexta = tercera || (f(2) && f(7)) || (f(5) && f(7));
    const bool septima = f(10) || f(11);
    bool sembrado = false;
    auto semilla = [&](F familia, int prioridad) {
        sembrado = true;
        semillaDe(familia, prioridad);
    };
    // Requires that no seventh sounds, while the branch below requires one, so a root seeds Sexta
    // at most once. Intervals 0, 4, 7, 9 come in here.
    if (f(9) && !f(10) && !f(11) && conSexta)
        semilla(F::Sexta, 3);
    if (n >= 4 && septima && f(9)) {
        semilla(F::Decimotercera, 6);
        if (conSexta)
            semilla(F::Sexta, 3);
    }
    // Without a third at 4, the second can also be heard as the main colour, so the ninth is
    // seeded beside the eleventh.
    if (n >= 4 && septima && f(5) && !f(9)) {
        semilla(F::Undecima, 5);
        if (f(2) && !f(4))
            semilla(F::Novena, 4);
    }
    if (n >= 4 && septima && f(2) && !f(5) && !f(9))
        semilla(F::Novena, 4);
    // Here a second or fourth is accepted only in place of the third, not next to it. Interval 9
    // is accepted only with 3 and 6, where it acts as the diminished seventh: 0, 3, 6, 9 seeds
    // this family with neither 10 nor 11 present.
    if ((f(2) || f(3) || f(4) || f(5)) && (septima || (f(3) && f(6) && f(9))) && !(f(2) && tercera) &&
        !(f(5) && tercera) && (!f(9) || (f(3) && f(6))))
        semilla(F::Septima, 2);
    // The three small families apply to two or three notes and are told apart mostly by the
    // intervals that must be absent.
    const bool pocas = n == 2 || n == 3;
    if (pocas && f(7) && !f(3) && !f(4) && !f(5))
        semilla(F::Quinta, 7);
    if (pocas && f(5) && !f(2) && !f(3) && !f(7) && !f(8) && !f(9) && !f(10))
        semilla(F::Cuarta, 7);
    if (pocas && f(4) && !f(6) && !f(7) && !f(8) && !f(9) && !f(10) && !f(11))
        semilla(F::Tercera, 7);
    // Plain triads arrive here: 0, 4, 7 passes none of the earlier tests and seeds this family
    // alone.
    if ((f(2) || f(3) || f(4) || f(5)) && (f(6) || f(7) || f(8)))
        semilla(F::Otros, 1);
    // Guarantees at least one seed per root; a single note, with only interval 0, ends up here.
    if (!sembrado)
        semilla(F::Incompleto, 8);
}

}  // namespace

// Offers the seeds the searches use, but as full results. Each is moved into `nombrar`, which
// decides whether it lives on.
void BusquedaTiposAcorde::sembrar(const Enteros12& fl, int numeroNotas, int tonica,
                                  const std::function<void(std::shared_ptr<TipoAcordeBusqueda>)>& nombrar) {
    sembrarFamilias(fl, numeroNotas, [&](F familia, int prioridad) {
        auto t = std::make_shared<TipoAcordeBusqueda>();
        t->setNumeroNotas(numeroNotas);
        t->setFamilia(familia);
        t->setTonica(tonica);
        t->setPrioridadTipo(prioridad);
        t->setEsIncompleto(familia == F::Incompleto);
        nombrar(std::move(t));
    });
}

namespace {

// The searches rank and prune the walked readings before they are assembled; the tests rank and
// prune finished results. Both go through the same steps.
const TipoAcordeBusqueda& de(const std::shared_ptr<TipoAcordeBusqueda>& t) {
    return *t;
}
const LecturaNombrado& de(const LecturaNombrado& l) {
    return l;
}

// Puts the best reading first, which podarLista relies on.
template <typename Lista>
void ordenarLista(Lista& lista) {
    auto clave = [](const auto& x) {
        const auto& t = de(x);
        // Compared from left to right, false before true: incomplete readings go last whatever
        // their counts, and a total of 1 with priority 6 goes ahead of a total of 2 with priority
        // 1.
        return std::make_tuple(t.esIncompleto(), t.numeroTotalNotasExtraYAlteraciones(), t.numeroNotasExtra(),
                               t.prioridadTipo(), t.numeroAlteraciones());
    };
    // The lists are short: a stable insertion sort, with no buffer to allocate.
    for (std::size_t i = 1; i < lista.size(); ++i) {
        // The key holds copies of the values, so it stays usable after the element is moved out
        // below.
        const auto k = clave(lista[i]);
        // Strictly less, here and in the shift, so equal readings keep the order in which the
        // roots and families produced them.
        if (!(k < clave(lista[i - 1])))
            continue;
        auto x = std::move(lista[i]);
        std::size_t j = i;
        for (; j > 0 && k < clave(lista[j - 1]); --j)
            lista[j] = std::move(lista[j - 1]);
        lista[j] = std::move(x);
    }
}

// Expects a ranked list. The first reading is the yardstick and is not judged itself, though the
// last step can still remove it when it is incomplete.
template <typename Lista>
void podarLista(Lista& lista, VarianteBusqueda variante) {
    if (lista.empty())
        return;
    const auto& fila0 = de(lista[0]);
    const Referencia cero{fila0.numeroTotalNotasExtraYAlteraciones(), fila0.numeroNotasExtra(),
                          fila0.numeroAlteraciones(), fila0.tonica(), fila0.familia()};
    // Once a full chord is seen (even in a reading dropped below) the incomplete readings go.
    bool completo = !familiaPequena(cero.familia);
    // Kept readings are moved down over the dropped ones: [0, w) is kept, [i, end) still to judge.
    std::size_t w = 1;
    for (std::size_t i = 1; i < lista.size(); ++i) {
        const auto& r = de(lista[i]);
        if (!completo && !familiaPequena(r.familia()))
            completo = true;
        bool rechazar = combinacionImposible(r, variante) || dominada(cero, r);
        // A reading may leave out one degree at the most. An incomplete one with several notes
        // must say what it lacks, while a lone note may stay without naming any omission.
        rechazar = rechazar || omisiones(r) > 1 ||
                   (r.esIncompleto() && r.numeroNotas() > 1 && omisiones(r) == 0) || calidades(r) > 1;
        if (!rechazar && r.familia() == F::Otros) {
            // A sixth on the same root says the same more simply.
            auto sexta = [&](const auto& o) {
                return de(o).familia() == F::Sexta && de(o).tonica() == r.tonica();
            };
            const auto j = lista.begin() + static_cast<std::ptrdiff_t>(i);
            // Looks through the kept range and the part not yet judged, skipping the gap between
            // them, which holds dropped or moved-from elements. A sixth further on counts even if
            // it is itself dropped later.
            rechazar = std::any_of(lista.begin(), lista.begin() + static_cast<std::ptrdiff_t>(w), sexta) ||
                       std::any_of(j, lista.end(), sexta);
        }
        if (rechazar)
            continue;
        // Moved only after the last use of `r`, which refers to this element.
        if (w != i)
            lista[w] = std::move(lista[i]);
        ++w;
    }
    lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(w), lista.end());
    // Incomplete readings kept before the first full chord turned up are removed here.
    if (completo)
        std::erase_if(lista, [](const auto& o) { return de(o).familia() == F::Incompleto; });
}

}  // namespace

void BusquedaTiposAcorde::ordenar(ListaTiposAcordeBusqueda& lista) {
    ordenarLista(lista);
}

// The list must have gone through ordenar first, since its first element is taken as the best
// reading.
void BusquedaTiposAcorde::podar(ListaTiposAcordeBusqueda& lista, VarianteBusqueda variante) {
    podarLista(lista, variante);
}

EstadoBusqueda BusquedaTiposAcorde::buscarTiposDeAcordeParaPosibles(
    const std::int32_t (&trastes)[7], const Dudavura& guitarra, const modelo::ListaNombresNotas& notas,
    const VerificadorPosicion& verificarPosicion) {
    variante_ = VarianteBusqueda::Acordes;
    // Done before any return, so a search without notes also leaves the result list empty.
    apartarResultados();
    RegistroPosicionAcorde& rec = posicionAcordeEnModoBusqueda;

    // Strings the instrument lacks, and frets off the neck, are not played: no lookup reads past
    // the note table whatever the fretboard hands over.
    const int numeroCuerdas = std::clamp(guitarra.numeroCuerdas(), 0, 7);
    auto usada = [&](int s) {
        return s < numeroCuerdas && trastes[s] >= 0 && trastes[s] <= 24 &&
               guitarra.obtenerNotaEnTraste(trastes[s], s) >= 0;
    };
    contadorCuerdasUsadasParaModoBusquedaAcorde = 0;
    for (int s = 0; s < 7; ++s)
        contadorCuerdasUsadasParaModoBusquedaAcorde += usada(s) ? 1 : 0;
    if (contadorCuerdasUsadasParaModoBusquedaAcorde == 0) {
        rec.numeroNotasTocadas = 0;
        contadorTiposAcordeEncontradosEnBusqueda = 0;
        return EstadoBusqueda::SinNotas;
    }

    // One above the highest accepted fret, 24, so the first played string replaces it.
    rec.trasteInicio = 25;
    rec.tonica = -1;
    rec.notaBajoOAguda = -1;
    std::fill(std::begin(rec.arrayContadorNotas), std::end(rec.arrayContadorNotas), 0);
    // Goes from the highest string index down, the bass side, so the first played string found
    // gives the bass note.
    for (int s = 6; s >= 0; --s) {
        if (!usada(s)) {
            rec.arrayCuerdasTrastes[s] = -1;
            rec.arrayCuerdasNotas[s] = -1;
            continue;
        }
        rec.arrayCuerdasTrastes[s] = trastes[s];
        rec.trasteInicio = std::min(rec.trasteInicio, trastes[s]);
        const int nota = guitarra.obtenerNotaEnTraste(trastes[s], s);
        if (rec.notaBajoOAguda == -1)
            rec.notaBajoOAguda = nota;
        rec.arrayCuerdasNotas[s] = nota;
        rec.arrayContadorNotas[nota] += 1;
    }

    // The record must be complete by now, because the check receives it together with the lowest
    // played fret.
    if (!verificarPosicion || !verificarPosicion(rec, rec.trasteInicio)) {
        // Unplayable (or unchecked): the notes are still named, shown without fingers.
        for (int t = 0; t < 25; ++t) {
            for (int s = 0; s < 7; ++s) {
                rec.arrayCejillaSeUsaEnTrastesCuerdas[t][s] = 0;
                rec.arrayDedosEnUsoPorTrasteCuerda[t][s] = -1;
            }
            rec.arrayCejillaEsPosibleEnTrastes[t] = 0;
            rec.arrayNumDedosNecesariosEnTraste[t] = 0;
        }
    }

    // Distinct notes, bass first.
    Enteros12 lista{};
    int n = 0;
    bool vista[12] = {};
    for (int s = numeroCuerdas - 1; s >= 0; --s) {
        if (!usada(s))
            continue;
        const int nota = guitarra.obtenerNotaEnTraste(trastes[s], s);
        if (vista[nota])
            continue;
        vista[nota] = true;
        lista[n++] = nota;
    }
    // The note search sets results aside again, which finds the list already empty and changes
    // nothing.
    return buscarTiposDeAcordeParaNotas(lista, n, notas);
}

EstadoBusqueda BusquedaTiposAcorde::buscarTiposDeAcordeParaNotas(const Enteros12& notasDesdeElBajo,
                                                                 int numero,
                                                                 const modelo::ListaNombresNotas& notas) {
    variante_ = VarianteBusqueda::Acordes;
    auto& resultados = arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    apartarResultados();
    RegistroPosicionAcorde& rec = posicionAcordeEnModoBusqueda;
    Enteros12 lista{};
    int n = 0;
    bool vista[12] = {};
    for (int k = 0; k < std::clamp(numero, 0, 12); ++k) {
        const int nota = notasDesdeElBajo[k];
        // Repeated and out-of-range notes are dropped while the order is kept: 4, 4, 7 becomes 4,
        // 7. The range test comes first because the note indexes `vista`.
        if (!modelo::enRango(nota, 12) || vista[nota])
            continue;
        vista[nota] = true;
        lista[n] = nota;
        rec.arrayNotasEncontradasOrdenadasDesdeCuerdaMasGrave[n] = nota;
        ++n;
    }
    // Only this many entries of the record's ordered notes belong to this search; later ones may
    // be left from an earlier one.
    rec.numeroNotasTocadas = n;
    contadorTiposAcordeEncontradosEnBusqueda = 0;

    // Readings are walked, ranked and pruned as plain values; only the ones kept are assembled.
    std::vector<LecturaNombrado>& lecturas = lecturasVacias();
    // The bass is tried as root first, and since the sort is stable its readings come before equal
    // ones on other roots.
    for (int k = 0; k < n; ++k) {
        const int tonica = lista[k];
        const Enteros12 f = banderas(lista, n, tonica);
        const unsigned intervalos = mascaraIntervalos(f);
        sembrarFamilias(f, n, [&](F familia, int prioridad) {
            nombrarLectura(VarianteBusqueda::Acordes, semilla(n, familia, tonica, prioridad, intervalos), 1,
                           f, 0, 0, lecturas);
        });
    }
    // Taken before pruning, so this count can be larger than the number of results.
    contadorTiposAcordeEncontradosEnBusqueda = static_cast<int>(lecturas.size());
    ordenarLista(lecturas);
    podarLista(lecturas, VarianteBusqueda::Acordes);
    ensamblarTodas(VarianteBusqueda::Acordes, lecturas, notas, lista, n, sostenidoOBemol, resultados,
                   reserva_);
    if (resultados.empty())
        return EstadoBusqueda::SinLecturas;
    seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(0);
    return EstadoBusqueda::ConResultados;
}

EstadoBusqueda BusquedaTiposAcorde::buscarTiposDeAcordeParaPosibles(const std::int32_t (&trastes)[7],
                                                                    MotorAcordes& motor) {
    if (!motor.guitarra) {
        apartarResultados();
        contadorCuerdasUsadasParaModoBusquedaAcorde = 0;
        posicionAcordeEnModoBusqueda.numeroNotasTocadas = 0;
        return EstadoBusqueda::SinNotas;
    }
    // The callback holds the engine by reference and is used only while this call lasts.
    return buscarTiposDeAcordeParaPosibles(
        trastes, *motor.guitarra, motor.arrayNotas,
        [&motor](RegistroPosicionAcorde& r, int ti) { return motor.verificarPosicion(&r, ti); });
}

EstadoBusqueda BusquedaTiposAcorde::buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(
    const std::int32_t (&seleccion)[12], const modelo::ListaNombresNotas& notas) {
    variante_ = VarianteBusqueda::Arpegios;
    auto& lista = arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    apartarResultados();
    contadorNotasSeleccionadasParaModoBusquedaArpegio = 0;
    for (int p = 0; p < 12; ++p) {
        // Only the value 1 selects a note. The normalised copy is kept in the object because
        // deletrearResultados spells from it later.
        arrayNotasSeleccionadasEnModoBusquedaArpegio[p] = seleccion[p] == 1 ? 1 : 0;
        contadorNotasSeleccionadasParaModoBusquedaArpegio += arrayNotasSeleccionadasEnModoBusquedaArpegio[p];
    }
    if (contadorNotasSeleccionadasParaModoBusquedaArpegio == 0)
        return EstadoBusqueda::SinNotas;

    contadorTiposAcordeEncontradosEnBusqueda = 0;
    const int n = contadorNotasSeleccionadasParaModoBusquedaArpegio;
    const Enteros12& sel = arrayNotasSeleccionadasEnModoBusquedaArpegio;
    std::vector<LecturaNombrado>& lecturas = lecturasVacias();
    bool nuevas = false;
    // Roots go by ascending pitch class, as a selection has no bass.
    for (int tonica = 0; tonica < 12; ++tonica) {
        if (sel[tonica] == 1) {
            Enteros12 f{};
            for (int p = 0; p < 12; ++p)
                if (sel[p] == 1)
                    f[intervaloSobre(p, tonica)] = 1;
            const unsigned intervalos = mascaraIntervalos(f);
            const std::size_t antes = lecturas.size();
            sembrarFamilias(f, n, [&](F familia, int prioridad) {
                nombrarLectura(VarianteBusqueda::Arpegios, semilla(n, familia, tonica, prioridad, intervalos),
                               1, f, 0, 0, lecturas);
            });
            // Added up root by root because the list shrinks between roots; its final size would
            // miss the readings already pruned.
            contadorTiposAcordeEncontradosEnBusqueda += static_cast<int>(lecturas.size() - antes);
            nuevas = nuevas || lecturas.size() != antes;
        }
        // Ranked and pruned after every root: a reading dropped against an earlier best never
        // returns. Only the state after the last pass is shown, so the screen refreshes once. A
        // pass over a list that is already ranked and pruned leaves it as it is, so it is skipped.
        if (nuevas) {
            ordenarLista(lecturas);
            podarLista(lecturas, VarianteBusqueda::Arpegios);
            nuevas = false;
        }
    }
    // The source here is the selection flags by pitch class, not a list of notes, and the variant
    // passed along goes with that layout.
    ensamblarTodas(VarianteBusqueda::Arpegios, lecturas, notas, sel, n, sostenidoOBemol, lista, reserva_);
    if (lista.empty())
        return EstadoBusqueda::SinLecturas;
    seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(0);
    return EstadoBusqueda::ConResultados;
}

// Spells the present results again in place, without a new search, from the source the last search
// used: the arpeggio selection or the position record. Roots, ranking and the selected row stay as
// they were.
void BusquedaTiposAcorde::deletrearResultados(const modelo::ListaNombresNotas& notas) {
    const RegistroPosicionAcorde& rec = posicionAcordeEnModoBusqueda;
    for (const auto& t : arrayTiposAcordeParaPosicionAcordeEnModoBusqueda) {
        if (!t)
            continue;
        if (variante_ == VarianteBusqueda::Arpegios)
            t->obtenerNotasAcordeSegunArpegio(t->tonica(), notas,
                                              arrayNotasSeleccionadasEnModoBusquedaArpegio, sostenidoOBemol);
        else
            t->obtenerNotasAcordeSegunPosicionAcorde(t->tonica(), notas, rec, sostenidoOBemol);
    }
}

void BusquedaTiposAcorde::apartarResultados() {
    // Enough for any one search's results; beyond that the oldest are freed.
    constexpr std::size_t kReserva = 16;
    auto& lista = arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    for (auto& t : lista)
        if (t)
            reserva_.push_back(std::move(t));
    lista.clear();
    // The newest sit at the back, so the front is cut: of 20 set aside, the first 4 go. One that
    // is still held elsewhere only leaves the reserve.
    if (reserva_.size() > kReserva)
        reserva_.erase(reserva_.begin(), reserva_.end() - static_cast<std::ptrdiff_t>(kReserva));
}

// A row outside the list returns false and leaves the earlier selection untouched.
bool BusquedaTiposAcorde::seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(int fila) {
    const auto& lista = arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    if (fila < 0 || fila >= static_cast<int>(lista.size()))
        return false;
    // Shares ownership, which raises the use count and keeps resultadoLibre from refilling this
    // result while it is selected.
    tipoAcordeSeleccionadoEnModoBusqueda = lista[static_cast<std::size_t>(fila)];
    // Only a chord search has a position whose root must follow the chosen reading; after an
    // arpeggio search the record is left alone.
    if (variante_ == VarianteBusqueda::Acordes)
        posicionAcordeEnModoBusqueda.tonica = tipoAcordeSeleccionadoEnModoBusqueda->tonica();
    return true;
}

}  // namespace motorAcordes
