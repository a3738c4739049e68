#include "motorAcordes/nombrado/internal/EnsambladoLectura.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "modelo/Rango.h"
#include "motorAcordes/nombrado/internal/TextosPiezas.h"

namespace motorAcordes {

namespace {

using G = Grado;
using F = Familia;
using O = Omision;

bool esFamiliaCompleta(F f) {
    return f == F::Decimotercera || f == F::Undecima || f == F::Novena || f == F::Septima;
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

void ensamblarLectura(VarianteBusqueda variante, const LecturaNombrado& l,
                      const std::shared_ptr<const TextosNombrado>& textosLargos,
                      const modelo::ListaNombresNotas& notas, const std::array<int, 12>& fuente,
                      int numeroNotas, int sostenidoOBemol, TipoAcordeBusqueda& r) {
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
        r.obtenerNotasAcordeSegunArpegio(r.tonica(), notas, fuente, sostenidoOBemol);
    else
        r.obtenerNotasAcordeSegunNotasElegidas(r.tonica(), notas, fuente, n, sostenidoOBemol);
    r.rellenarArraysIntervalos();
}

}  // namespace motorAcordes
