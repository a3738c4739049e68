#pragma once

#include <cstdint>
#include <type_traits>

namespace guitarra {

// One chord voicing as a plain fixed-size record, copied by value and read by the chord diagram,
// the fretboard, chord playback and the chord-search speller.
//
// Strings are indexed 0 (highest) to 6; slots the instrument lacks hold -1 in the per-string
// arrays. Frets are absolute (0-24) except in the tables sized [25], which are indexed by the
// relative fret (absolute fret - trasteInicio); arrayBooleanTrastes alone is by absolute fret.
// -1 marks an absent value. Every field starts at 0: a record is built from the all-zero value.
struct RegistroPosicionAcorde {
    std::int32_t arrayCuerdasTrastes[7]{};  // absolute fret per string, -1 not played
    std::int32_t arrayCuerdasNotas[7]{};    // pitch class per string, -1 not played
    std::int32_t arrayContadorIntervalos[12]{};
    std::int32_t arrayContadorNotas[12]{};
    std::int32_t arrayNotasEncontradasOrdenadasDesdeCuerdaMasGrave[12]{};
    std::int32_t tonica = 0;
    std::int32_t notaBajoOAguda = 0;
    std::int32_t trasteInicio = 0;
    std::uint8_t forzarValidez = 0;
    std::uint8_t arrayBooleanTrastes[25]{};  // by absolute fret
    std::int32_t arrayTrastes[25]{};
    std::int32_t numeroTrastesUsados = 0;
    std::int32_t arrayCuerdasEnTraste[25][7]{};
    std::int32_t arrayNumCuerdasPorTraste[25]{};
    std::uint8_t arrayCejillaSeUsaEnTrastesCuerdas[25][7]{};
    std::int32_t arrayDedosEnUsoPorTrasteCuerda[25][7]{};
    std::uint8_t arrayCejillaEsPosibleEnTrastes[25]{};
    std::int32_t arrayNumDedosNecesariosEnTraste[25]{};
    std::int32_t dedosNecesariosManoIzquierda = 0;
    std::int32_t distanciaEnTrastesEntrePrimerYUltimoDedo = 0;
    std::int32_t arrayPosicionDedos[7][3]{};  // per finger: {absolute fret, string, finger number}
    std::int32_t cuerdaMasGrave = 0;
    std::int32_t cuerdaMasAguda = 0;
    std::int32_t trasteMasBajoUsado = 0;
    std::int32_t trasteMasAltoUsado = 0;
    std::uint8_t tieneNotaEnTrasteCero = 0;
    float puntuacionSonoridad = 0.0f;
    float puntuacionSonoridadInvertida = 0.0f;
    std::int32_t usaDedoPulgarEnTraste = 0;
    std::uint8_t tieneCuerdasEnMedioSinUsar = 0;
    std::uint8_t esValida = 0;
    std::uint8_t rasgueoPosible = 0;
    std::int32_t numeroNotasTocadas = 0;
    std::int32_t numeroCuerdasTocadas = 0;
    std::int32_t numeroSaltosIntervalicosAmplios = 0;
    float numeroNotasSaltadas = 0.0f;
    std::uint8_t notasUnaOctavaMasAltaAparecenAntesDeLoDebido = 0;
    std::int64_t hashOrigen = 0;
    std::int64_t hashBasico = 0;
    std::int64_t identificadorDB = 0;
    float distanciaTotal = 0.0f;
    std::int32_t identificadorPosicionRecomendada = 0;
    std::uint8_t esBasico = 0;
    std::int32_t tipoPosicion = 0;
};

static_assert(std::is_trivially_copyable_v<RegistroPosicionAcorde>);

}  // namespace guitarra
