#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The metronome screen's arithmetic: tempo names, the knob's steps, tap intervals, time signatures
// and their accents, and the shape of the beat-button grid. Pure functions, so each rule is tested
// on its own numbers.
namespace metronomo::pantalla {

inline constexpr int kNumBotonesTick = 32;

// The Italian name of a tempo (shown as it is in every language).
QString nombreTempo(std::int64_t tempo);

// Tempo step for a knob turn from `anterior` to `posicion` (radians): 16 degrees make one beat per
// minute, and any movement changes the tempo by at least 1 in its direction.
std::int64_t pasoKnob(float posicion, float anterior);

// The tempo of a tap pair `segundos` apart, within 40..330; an interval of 0 or less (two taps
// with the same time stamp) gives the fastest tempo.
std::int64_t tempoDeIntervalo(double segundos);

// The time signatures the meter picker offers (a grouping in brackets gives the sizes of the
// accented groups) and the beat units by engine index.
const QStringList& textosMeter();
const QStringList& textosUnidad();

// Beats per bar of a meter text: its leading integer; 0 when it has none.
int meterDeTexto(const QString& texto);
// "7 (3+4)" with unit "8" shows as "7/8".
QString textoCompas(const QString& texto, const QString& unidad);
// Sets the accents of a meter's beats from its grouping: each group starts on an accented beat
// and goes on with plain ones; a meter without a grouping is one group. Entries past the meter keep
// their states; the list grows to hold the meter if it is short. Group sizes that are not numbers,
// or that would run past the meter, end the pattern there (the rest of the bar is plain).
void aplicarAcentos(const QString& texto, std::vector<int>& acentos);

// Next accent of a beat button's cycle: plain -> accented -> silent -> plain.
int siguienteEstado(int estado);

// Rows and columns of the beat-button grid for n beats: up to 4 to a row while they fit in four
// rows. 0 rows for n < 1.
int filasTicks(int n);
int columnasTicks(int n);

}  // namespace metronomo::pantalla
