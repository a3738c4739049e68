// The position check: can one hand play this voicing, and with which fingers.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "modelo/Rango.h"
#include "motorAcordes/MotorAcordes.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

namespace {

using R = RegistroPosicionAcorde;

// Clears every analysis field the check writes, so a rejected voicing leaves no stale results.
void reiniciarAnalisis(R& r, int capo) {
    r.trasteMasAltoUsado = 0;
    r.trasteMasBajoUsado = capo;
    r.rasgueoPosible = 1;
    r.numeroTrastesUsados = 0;
    r.dedosNecesariosManoIzquierda = 0;
    r.puntuacionSonoridad = 0.0f;
    r.puntuacionSonoridadInvertida = 0.0f;
    r.usaDedoPulgarEnTraste = -1;
    r.tieneCuerdasEnMedioSinUsar = 0;
    r.tieneNotaEnTrasteCero = 0;
    std::memset(r.arrayBooleanTrastes, 0, sizeof r.arrayBooleanTrastes);
    r.numeroNotasTocadas = 0;
    r.numeroCuerdasTocadas = 0;
    r.numeroSaltosIntervalicosAmplios = 0;
    r.numeroNotasSaltadas = 0.0f;
    r.notasUnaOctavaMasAltaAparecenAntesDeLoDebido = 0;
    r.cuerdaMasAguda = -1;
    r.cuerdaMasGrave = -1;
    // -1 in two's complement is every byte 0xFF.
    std::memset(r.arrayTrastes, 0xFF, sizeof r.arrayTrastes);
    std::memset(r.arrayNumCuerdasPorTraste, 0, sizeof r.arrayNumCuerdasPorTraste);
    std::memset(r.arrayCuerdasEnTraste, 0xFF, sizeof r.arrayCuerdasEnTraste);
    r.esValida = 0;
}

// Inputs the tables cannot hold: no instrument, a start fret or a fret outside 0..24, a fret below
// the start fret, or nothing played.
bool cabeEnLasTablas(const R& r, int cuerdas, int ti) {
    if (cuerdas < 1 || !modelo::enRango(ti, MotorAcordes::kTrastes))
        return false;
    const std::int32_t* T = r.arrayCuerdasTrastes;
    int tocadas = 0;
    for (int k = 0; k < cuerdas; ++k) {
        if (T[k] == -1)
            continue;
        if (!modelo::enRango(T[k], MotorAcordes::kTrastes) || T[k] < ti)
            return false;
        ++tocadas;
    }
    return tocadas > 0;
}

// Inner unplayed strings; the one string next to the bass alone may stay unplayed.
void marcarCuerdasEnMedioSinUsar(R& r) {
    const std::int32_t* T = r.arrayCuerdasTrastes;
    const int aguda = r.cuerdaMasAguda;
    const int grave = r.cuerdaMasGrave;
    int sinTocar = 0;
    for (int s = aguda + 1; s < grave; ++s)
        if (T[s] == -1)
            ++sinTocar;
    // Both flags are written either way (the check cleared them to 0 and 1): a later read of a
    // field the record was just copied into waits for the whole copy to land, a read of a field
    // just stored does not.
    const bool sinUsar = sinTocar > 0 && !(sinTocar == 1 && T[grave - 1] == -1);
    r.tieneCuerdasEnMedioSinUsar = sinUsar ? 1 : 0;
    r.rasgueoPosible = sinUsar ? 0 : 1;
}

}  // namespace

const R& MotorAcordes::registroPreparado() {
    static const R plantilla = [] {
        R r{};
        reiniciarAnalisis(r, 0);
        // As the barre step clears it: -1 in two's complement is every byte 0xFF.
        std::memset(r.arrayDedosEnUsoPorTrasteCuerda, 0xFF, sizeof r.arrayDedosEnUsoPorTrasteCuerda);
        return r;
    }();
    return plantilla;
}

bool MotorAcordes::verificarPosicionInterna(R& r, int ti, bool preparado) const {
    // Each table fill costs a string store with its start-up; a prepared record already holds the
    // cleared values, so only the field that depends on the instrument is set.
    if (preparado)
        r.trasteMasBajoUsado = instrumento_.capo;
    else
        reiniciarAnalisis(r, instrumento_.capo);
    if (!cabeEnLasTablas(r, instrumento_.cuerdas, ti))
        return false;
    if (!recorrerCuerdas(r))
        return false;
    const int cuerdasPisadas = recorrerTrastes(r, ti);
    if (cuerdasPisadas < 0)
        return false;
    marcarCuerdasEnMedioSinUsar(r);
    // The note-order scores and the weighted finger distance enter none of the finger steps. A
    // record checked in place keeps them whatever the outcome (the chord search shows a hand it
    // cannot finger with its scores); a prepared record is dropped whole when rejected, so it gets
    // them only once the hand can make it, and a third of the fingerings the generator hands over
    // never do.
    if (!preparado)
        puntuarOrdenNotas(r);
    colocarPulgar(r, ti, cuerdasPisadas);
    buscarCejillas(r, ti, preparado);
    if (!listarDedos(r, ti))
        return false;
    if (!preparado)
        r.distanciaTotal = distanciaPonderadaDedos(r);
    return terminarVerificacion(r, ti, preparado);
}

// Neighbouring strings may not sound the same pitch class. Counts the strings and distinct notes
// played and finds the highest and lowest fretted frets.
bool MotorAcordes::recorrerCuerdas(R& r) const {
    const Instrumento& in = instrumento_;
    const int c = in.capo;
    const std::int32_t* T = r.arrayCuerdasTrastes;
    // Counted in locals and written once: the record's fields would be reloaded at every string.
    // The walk starts from the cleared values (highest fret 0, lowest the capo fret) rather than
    // reading them back: the record was just copied or cleared, and a load from it waits for that.
    //
    // Played and unplayed strings come in no order a branch could learn, so each string is folded
    // in with selects; the stop at two neighbours sounding the same pitch class is all but never
    // taken (the generator drops such fingerings before).
    constexpr int kSinNota = -100;  // no neighbour below: matches no pitch class, nor -1
    const int n = in.cuerdas;
    int tocadas = 0;
    int notas = 0;
    int alto = 0;
    int bajo = c;
    int anterior = kSinNota;  // pitch class of string k-1 when it is played
    unsigned vistas = 0;
    bool valida = true;
    for (int k = 0; k < n; ++k) {
        const int f = T[k];
        const bool jugada = f != -1;
        const int nota = in.nota[k][jugada ? f : 0];
        tocadas += jugada ? 1 : 0;
        const unsigned bit = jugada && nota >= 0 ? 1u << nota : 0u;
        notas += (vistas & bit) == 0u && bit != 0u ? 1 : 0;
        vistas |= bit;
        if (jugada && nota == anterior) {
            valida = false;
            break;
        }
        alto = jugada && f > alto ? f : alto;
        bajo = jugada && f > c && (f < bajo || bajo == c) ? f : bajo;
        anterior = jugada ? nota : kSinNota;
    }
    r.numeroCuerdasTocadas = tocadas;
    r.numeroNotasTocadas = notas;
    r.trasteMasAltoUsado = alto;
    r.trasteMasBajoUsado = bajo;
    return valida;
}

// The used frets, ascending, and the strings at each; the highest and lowest played strings.
// Answers the number of fretted strings, or -1 when more than four frets are fretted.
//
// The tables start cleared, so the walk keeps the fret set and the per-fret counts in locals and
// only stores into the record: reading a table back right after the record was copied waits for
// the copy to land. The set of frets, one bit each, gives them in ascending order with no sort.
int MotorAcordes::recorrerTrastes(R& r, int ti) const {
    const int c = instrumento_.capo;
    const std::int32_t* T = r.arrayCuerdasTrastes;
    std::uint32_t usados = 0;  // bit f: fret f in use
    std::uint8_t enTraste[kTrastes] = {};
    int cuerdasPisadas = 0;
    int aguda = -1;
    int grave = -1;
    // In a local: the stores into the record below would otherwise reload it at every string.
    const int n = instrumento_.cuerdas;
    for (int k = 0; k < n; ++k) {
        const int f = T[k];
        if (f == -1)
            continue;
        usados |= 1u << f;
        if (f > c)
            ++cuerdasPisadas;
        const int rel = f - ti;
        r.arrayCuerdasEnTraste[rel][enTraste[rel]++] = k;
        if (aguda == -1)
            aguda = k;
        grave = k;
    }
    int numero = 0;
    int trastesPisados = 0;
    for (std::uint32_t resto = usados; resto != 0; resto &= resto - 1) {
        const int f = std::countr_zero(resto);
        r.arrayBooleanTrastes[f] = 1;
        r.arrayTrastes[numero++] = f;
        r.arrayNumCuerdasPorTraste[f - ti] = enTraste[f - ti];
        if (f > c)
            ++trastesPisados;
    }
    r.tieneNotaEnTrasteCero = modelo::enRango(c, kTrastes) && (usados >> c & 1u) ? 1 : 0;
    r.numeroTrastesUsados = numero;
    r.cuerdaMasAguda = aguda;
    r.cuerdaMasGrave = grave;
    return trastesPisados > 4 ? -1 : cuerdasPisadas;
}

// Note order from the bass up. Notes outside the chord (the chord search passes any notes) have no
// place in the order and are left out of the scores.
void MotorAcordes::puntuarOrdenNotas(R& r) const {
    const int N = numeroNotasTipoAcorde;
    if (N <= 0) {
        // The cleared values, stored so that the last step adds to a fresh store.
        r.puntuacionSonoridad = r.puntuacionSonoridadInvertida = 0.0f;
        return;
    }
    const Instrumento& in = instrumento_;
    const std::int32_t* T = r.arrayCuerdasTrastes;
    const int aguda = r.cuerdaMasAguda;
    const int grave = r.cuerdaMasGrave;
    const int q = arrayNotasEnOrdenAcorde[0];
    const int octavaGrave = in.octava[grave][T[grave]];
    // Scores counted in locals from their cleared values and written once after the walk; whole
    // counts, which a float holds exactly.
    int saltadas = 0;
    int sonoridad = 0;
    int invertida = 0;
    bool antes = false;
    auto orden = [&](int k) {
        const int nota = static_cast<int>(in.nota[k][T[k]]);
        return modelo::enRango(nota, 12) ? arrayOrdenNotasAcorde[static_cast<std::size_t>(nota)] : 0;
    };
    // Each played string is compared with the one below it: its place carries on to the next step.
    int ob = orden(grave);
    for (int s = grave - 1; s >= aguda; --s) {
        if (T[s] == -1)
            continue;
        const int oc = orden(s);
        if (oc < 1 || oc > N || ob < 1 || ob > N) {
            ob = oc;
            continue;
        }
        if (!antes) {
            const int v = arrayNotasEnOrdenAcorde[static_cast<std::size_t>(oc - 1)];
            antes = modelo::enRango(v, 12) && arrayNotasAcorde[static_cast<std::size_t>(v)] == 2 &&
                    12 * (in.octava[s][T[s]] - octavaGrave) + (v - q) <= 11;
        }
        const int u = oc - ob + (ob > oc ? N : 0);
        if (u != 1) {
            ++sonoridad;
            if (u >= 2)
                saltadas += u - 1;
        }
        const int w = ob - oc + (ob < oc ? N : 0);
        if (w != 1)
            ++invertida;
        ob = oc;
    }
    r.puntuacionSonoridad = static_cast<float>(sonoridad);
    r.puntuacionSonoridadInvertida = static_cast<float>(invertida);
    r.notasUnaOctavaMasAltaAparecenAntesDeLoDebido = antes ? 1 : 0;
    r.numeroNotasSaltadas = static_cast<float>(saltadas) / static_cast<float>(r.numeroCuerdasTocadas);
}

// Clears the finger rows and, where the option allows it, puts the thumb on the lowest string at
// the lowest fret.
void MotorAcordes::colocarPulgar(R& r, int ti, int cuerdasPisadas) const {
    const int n = instrumento_.cuerdas;
    const std::int32_t* T = r.arrayCuerdasTrastes;
    for (int f = 0; f < 5; ++f)
        r.arrayPosicionDedos[f][0] = r.arrayPosicionDedos[f][1] = r.arrayPosicionDedos[f][2] = -1;
    // -1 is its cleared value; stored here anyway so the later steps read a fresh store.
    r.usaDedoPulgarEnTraste = -1;
    if (opciones.configPosicionUsoPulgar && n >= 2 && cuerdasPisadas >= 5 && T[n - 1] != T[n - 2] &&
        r.arrayNumCuerdasPorTraste[r.trasteMasBajoUsado - ti] > 1 &&
        r.trasteMasAltoUsado - r.trasteMasBajoUsado <= 3) {
        r.usaDedoPulgarEnTraste = r.trasteMasBajoUsado;
        r.arrayPosicionDedos[4][0] = r.trasteMasBajoUsado;
        r.arrayPosicionDedos[4][1] = n - 1;
        r.arrayPosicionDedos[4][2] = -1;
    }
}

// Finger list in fret order, from the bass side within a fret. A fifth finger rejects at once,
// before it could be written over the thumb's row.
bool MotorAcordes::listarDedos(R& r, int ti) const {
    const int c = instrumento_.capo;
    // The thumb's row and the used frets in locals: the loop stores finger rows 0..3, which would
    // otherwise reload them at every string.
    const bool pulgar = r.usaDedoPulgarEnTraste > c;
    const int pulgarTraste = r.arrayPosicionDedos[4][0];
    const int pulgarCuerda = r.arrayPosicionDedos[4][1];
    const int U = r.numeroTrastesUsados;
    int d = 0;
    for (int j = 0; j < U; ++j) {
        const int f = r.arrayTrastes[j];
        if (f <= c)
            continue;
        const int rel = f - ti;
        const int m = r.arrayNumCuerdasPorTraste[rel];
        const bool pulgarAqui = pulgar && m > 1 && pulgarTraste == f;
        for (int i = m - 1; i >= 0; --i) {
            const int s = r.arrayCuerdasEnTraste[rel][i];
            const bool cejilla = m > 1 && r.arrayCejillaSeUsaEnTrastesCuerdas[rel][s];
            if (!cejilla && pulgarAqui && pulgarCuerda == s)
                continue;
            if (d == 4) {
                r.dedosNecesariosManoIzquierda = 5;
                return false;
            }
            r.arrayPosicionDedos[d][0] = f;
            r.arrayPosicionDedos[d][1] = s;
            ++d;
            if (cejilla || m == 1)
                break;
        }
    }
    r.dedosNecesariosManoIzquierda = d;
    return true;
}

// Weighted distance along the finger list: a third step that keeps the direction of the second
// costs half again.
float MotorAcordes::distanciaPonderadaDedos(const R& r) const {
    const int d = r.dedosNecesariosManoIzquierda;
    float total = 0.0f;
    for (int k = 0; k + 1 < d; ++k) {
        float peso = 1.0f;
        if (k >= 2) {
            const bool baja1 = r.arrayPosicionDedos[k - 1][1] < r.arrayPosicionDedos[k - 2][1];
            const bool baja2 = r.arrayPosicionDedos[k][1] < r.arrayPosicionDedos[k - 1][1];
            peso = baja1 == baja2 ? 1.5f : 1.0f;
        }
        total += peso * distanciaRealDedos(r.arrayPosicionDedos[k], r.arrayPosicionDedos[k + 1]);
    }
    return total;
}

// Finger numbers and stretch limits; then, for a hand that can make it, the fingers-in-use table
// (and, on a prepared record, the note-order scores and the weighted distance) and the span and
// finger count added to the sound score.
bool MotorAcordes::terminarVerificacion(R& r, int ti, bool preparado) const {
    const int d = r.dedosNecesariosManoIzquierda;
    bool ok = true;
    if (d >= 1)
        ok = asignarNumerosDedos(&r, ti);
    if (ok) {
        averiguarDedosEnUso(r, ti, preparado);
        if (preparado) {
            puntuarOrdenNotas(r);
            r.distanciaTotal = distanciaPonderadaDedos(r);
        }
    }
    r.distanciaEnTrastesEntrePrimerYUltimoDedo =
        d == 0 ? 2 : r.arrayPosicionDedos[d - 1][0] - r.arrayPosicionDedos[0][0] + 1;
    if (ok)
        r.puntuacionSonoridad += static_cast<float>(d + (r.trasteMasAltoUsado - r.trasteMasBajoUsado) + 1);
    r.esValida = ok ? 1 : 0;
    return ok;
}

}  // namespace motorAcordes
