#include "modelo/NotaNatural.h"

#include "modelo/Notas.h"
#include "modelo/Rango.h"

namespace modelo {

namespace {

constexpr std::array<int, 7> kNotaDeLetra{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 12> kEsNatural{1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};
// Natural pitch class -> its letter; black keys -> their lower letter (the flat letter is one more).
constexpr std::array<int, 12> kLetraInferior{0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};

bool esBemol(std::string_view s) {
    return s == NotaNatural::kBemol || s == NotaNatural::kDobleBemol;
}

}  // namespace

int NotaNatural::esNotaNatural(int nota) {
    return enRango(nota, 12) ? kEsNatural[nota] : 0;
}

int NotaNatural::notaDeLetra(int letra) {
    return letra >= 0 && letra < 7 ? kNotaDeLetra[letra] : -1;
}

int NotaNatural::letraDeNotaNatural(int nota) {
    return esNotaNatural(nota) ? kLetraInferior[nota] : 0;
}

int NotaNatural::letraInferior(int nota) {
    return enRango(nota, 12) ? kLetraInferior[nota] : 0;
}

int NotaNatural::letraSuperior(int nota) {
    if (!enRango(nota, 12))
        return 0;
    return kEsNatural[nota] ? kLetraInferior[nota] : kLetraInferior[nota] + 1;
}

ListaNombresNotas NotaNatural::listaDeNotas(const std::vector<std::shared_ptr<Notas>>& notas) {
    ListaNombresNotas lista;
    for (const auto& nota : notas) {
        if (!nota)
            continue;
        const int id = nota->identificador();
        if (enRango(id, 12))
            lista[id] = {nota->nombreNota(), nota->nombreNotaAlt(), nota->simbolo(), nota->simbolo_alt()};
    }
    return lista;
}

int NotaNatural::intervalo(int nota, int tonica) {
    // Reduced before subtracting, so no pair of ints can overflow.
    return (nota % 12 - tonica % 12 + 24) % 12;
}

std::string NotaNatural::obtenberSimboloNota(int intervaloNota, int intervaloNotaNatural) {
    const int d = intervaloNota - intervaloNotaNatural;
    if (d == -1 || d == 11)
        return std::string(kBemol);
    if (d == 1)
        return std::string(kSostenido);
    return {};
}

int NotaNatural::obtenerNotaNaturalDeNotaAcorde(int nota, std::string_view simboloIntervalo,
                                                int sostenidoOBemol, int tonica, bool tonicaEnTipo) {
    if (nota <= 0 || nota >= 12)
        return 0;
    if (kEsNatural[nota])
        return kLetraInferior[nota];
    const bool tonicaNatural = !tonicaEnTipo || esNotaNatural(tonica);
    if (esBemol(simboloIntervalo) && tonicaNatural)
        return letraSuperior(nota);
    // A perfect fourth (or eleventh) is the only unaltered degree that lands on a black key above a
    // natural root (F: B♭); it takes the fourth letter, the upper one, never A♯.
    if (simboloIntervalo.empty() && esNotaNatural(tonica) && intervalo(nota, tonica) == 5)
        return letraSuperior(nota);
    if (!tonicaNatural && sostenidoOBemol == 0)
        return letraSuperior(nota);
    return letraInferior(nota);
}

int NotaNatural::obtenerNotaNaturalDeNotaEscala(int nota, std::string_view simboloIntervalo,
                                                int sostenidoOBemol, int tonica,
                                                const EnterosNotas& notasEnTipo,
                                                const TextosNotas& simbolosNotasIntervalos) {
    if (nota <= 0 || nota >= 12)
        return 0;
    if (kEsNatural[nota])
        return kLetraInferior[nota];
    if (simboloIntervalo == kSostenido)
        return letraInferior(nota);
    const bool tonicaNatural = esNotaNatural(tonica) != 0;
    if (esBemol(simboloIntervalo) && tonicaNatural)
        return letraSuperior(nota);
    if (!tonicaNatural && sostenidoOBemol == 0)
        return letraSuperior(nota);

    // The neighbours decide: a black key whose lower neighbour is in the type and whose upper
    // neighbour is not reads as the flat of the upper letter, so no letter is used twice.
    auto contiene = [&](int p) { return notasEnTipo[p] != 0; };
    if (nota == 10) {
        if (contiene(9) && !contiene(11))
            return letraSuperior(nota);
        if (!contiene(8))
            return letraInferior(nota);
        const int ranura = enRango(tonica, 12) ? intervalo(8, tonica) : 8;
        return simbolosNotasIntervalos[ranura] == kBemol ? letraSuperior(nota) : letraInferior(nota);
    }
    return contiene(nota - 1) && !contiene(nota + 1) ? letraSuperior(nota) : letraInferior(nota);
}

void NotaNatural::deletrear(ReglaLetra regla, int tonica, const ListaNombresNotas& notas, int sostenidoOBemol,
                            const EnterosNotas& orden, int numeroNotas, const EnterosNotas& notasEnTipo,
                            const TextosNotas& simbolosNotasIntervalos, TextosNotas& nombres,
                            TextosNotas& simbolos, TextosNotas& simbolosPentagrama,
                            EnterosNotas& notasNaturales) {
    nombres = {};
    simbolos = {};
    simbolosPentagrama = {};
    if (!enRango(tonica, 12))
        return;
    if (numeroNotas > 12)
        numeroNotas = 12;
    // 1 asks for sharps; anything else is read as flats, the same way in every step.
    sostenidoOBemol = sostenidoOBemol == 1 ? 1 : 0;
    const bool tonicaEnTipo = notasEnTipo[tonica] != 0;

    for (int k = 0; k < numeroNotas; ++k) {
        const int h = orden[k];
        if (!enRango(h, 12))
            continue;
        const int i = intervalo(h, tonica);
        int letra;
        if (kEsNatural[h]) {
            letra = kLetraInferior[h];
            nombres[h] = notas[h].nombreNota;
        } else if (i == 0) {
            if (sostenidoOBemol == 1) {
                letra = letraInferior(h);
                nombres[h] = notas[h].nombreNota;
                simbolos[h] = notas[h].simbolo;
            } else {
                letra = letraSuperior(h);
                nombres[h] = notas[h].nombreNotaAlt;
                simbolos[h] = notas[h].simbolo_alt;
            }
            simbolosPentagrama[h] = simbolos[h];
        } else if (regla == ReglaLetra::Acorde) {
            letra = obtenerNotaNaturalDeNotaAcorde(h, simbolosNotasIntervalos[i], sostenidoOBemol, tonica,
                                                   tonicaEnTipo);
        } else {
            letra = obtenerNotaNaturalDeNotaEscala(h, simbolosNotasIntervalos[i], sostenidoOBemol, tonica,
                                                   notasEnTipo, simbolosNotasIntervalos);
        }

        if (i >= 1) {
            const int m = kNotaDeLetra[letra];
            const int j = intervalo(m, tonica);
            nombres[h] = notas[m].nombreNota;
            simbolos[h] = obtenberSimboloNota(i, j);
            simbolosPentagrama[h] = simbolos[h];
            // A natural right after its own flatted letter needs the natural sign on a staff.
            if (k > 0 && h - orden[k - 1] == 1 && h >= 1 && simbolosPentagrama[h - 1] == kBemol)
                simbolosPentagrama[h] = std::string(kBecuadro);
        }
        notasNaturales[h] = letra;
    }
}

}  // namespace modelo
