/*
 * Turns what the metronome screen receives (a tempo, a knob angle, the time between two taps, a
 * time-signature text, a beat count) into the values it shows or hands to its engine. The
 * functions keep no state beyond two constant text lists, so they can be called in any order. The
 * meter texts are also parsed: meterDeTexto reads the leading number, and aplicarAcentos and
 * textoCompas build on it. Grid columns likewise follow from grid rows.
 */
#include "metronomo/pantalla/LogicaMetronomo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "metronomo/AritmeticaPulso.h"
#include "metronomo/EstadoTick.h"

namespace metronomo::pantalla {

QString nombreTempo(std::int64_t t) {
    // Each bound is the first tempo of its name.
    struct Tramo {
        std::int64_t desde;
        const char* nombre;
    };
    // The order must stay descending because the first bound reached wins: 120 misses 121, reaches
    // 109 and is Moderato. Anything below 41 falls out of the loop.
    static constexpr Tramo kTramos[] = {{201, "Prestissimo"}, {169, "Presto"},   {121, "Allegro"},
                                        {109, "Moderato"},    {81, "Andante"},   {77, "Adagietto"},
                                        {67, "Adagio"},       {61, "Larghetto"}, {41, "Largo"}};
    for (const Tramo& tramo : kTramos)
        if (t >= tramo.desde)
            return QString::fromLatin1(tramo.nombre);
    return QStringLiteral("Larghissimo");
}

std::int64_t pasoKnob(float posicion, float anterior) {
    constexpr double pi = 3.141592653589793;
    // Radians become degrees and 0.0625 is 1/16: a turn of 0.5 rad is about 28.6 degrees, so d is
    // about 1.79 and the step is 2.
    const double d =
        (static_cast<double>(posicion) * 180.0 / pi - static_cast<double>(anterior) * 180.0 / pi) * 0.0625;
    // A NaN would pass through clamp, and converting it to an integer is undefined.
    if (!std::isfinite(d))
        return 0;
    // The knob's position is unbounded; a step beyond the tempo range is as good as the range.
    const double limite = static_cast<double>(kTempoMaximo - kTempoMinimo) + 1.0;
    // Rounds away from zero, so a tiny turn still counts; d equal to 0 stays 0.
    const double paso = d > 0 ? std::ceil(d) : std::floor(d);
    return static_cast<std::int64_t>(std::clamp(paso, -limite, limite));
}

// Half a second gives 120; 0.1 s would give 600 and is held at the maximum. The negated test also
// catches NaN.
std::int64_t tempoDeIntervalo(double segundos) {
    // 60 / 0 is infinite and has no integer value: clamp before converting.
    if (!(segundos > 0))
        return kTempoMaximo;
    const double v = 60.0 / segundos;
    if (v > static_cast<double>(kTempoMaximo))
        return kTempoMaximo;
    if (v < static_cast<double>(kTempoMinimo))
        return kTempoMinimo;
    return static_cast<std::int64_t>(std::lround(v));
}

const QStringList& textosMeter() {
    static const QStringList kTextos = [] {
        QStringList t{QStringLiteral("2"),
                      QStringLiteral("3"),
                      QStringLiteral("4"),
                      QStringLiteral("4 (2+2)"),
                      QStringLiteral("5"),
                      QStringLiteral("5 (2+3)"),
                      QStringLiteral("5 (2+2+1)"),
                      QStringLiteral("6"),
                      QStringLiteral("6 (3+3)"),
                      QStringLiteral("7"),
                      QStringLiteral("7 (3+4)"),
                      QStringLiteral("7 (4+3)"),
                      QStringLiteral("7 (2+2+3)"),
                      QStringLiteral("7 (3+3+1)"),
                      QStringLiteral("8"),
                      QStringLiteral("8 (3+3+2)"),
                      QStringLiteral("9"),
                      QStringLiteral("9 (3+3+3)"),
                      QStringLiteral("10"),
                      QStringLiteral("11"),
                      QStringLiteral("12"),
                      QStringLiteral("12 (3+3+3+3)"),
                      QStringLiteral("12 (3+3+2+2+2)")};
        for (int n = 13; n <= 32; ++n)
            t << QString::number(n);
        return t;
    }();
    return kTextos;
}

const QStringList& textosUnidad() {
    static const QStringList kTextos{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                                     QStringLiteral("8"), QStringLiteral("16")};
    return kTextos;
}

int meterDeTexto(const QString& texto) {
    int n = 0;
    for (QChar c : texto) {
        // isDigit accepts digits of other scripts, for which subtracting '0' would give a wrong
        // value.
        if (!c.isDigit() || c.unicode() > 127)
            break;
        n = n * 10 + (c.unicode() - '0');
        // The cap keeps a long run of digits from overflowing the int.
        if (n > 1000)
            return 1000;
    }
    return n;
}

QString textoCompas(const QString& texto, const QString& unidad) {
    return QString::number(meterDeTexto(texto)) + QLatin1Char('/') + unidad;
}

void aplicarAcentos(const QString& texto, std::vector<int>& acentos) {
    const int meter = meterDeTexto(texto);
    if (meter < 1)
        return;
    if (acentos.size() < static_cast<std::size_t>(meter))
        acentos.resize(static_cast<std::size_t>(meter), EstadoTickUpbeat);
    std::fill(acentos.begin(), acentos.begin() + meter, static_cast<int>(EstadoTickUpbeat));
    acentos[0] = EstadoTickDownbeat;
    const qsizetype abre = texto.indexOf(QLatin1Char('('));
    if (abre < 0)
        return;
    QString grupos = texto.mid(abre + 1);
    grupos.remove(QLatin1Char(')'));
    // b is the first beat of the current group: "7 (2+2+3)" accents beats 0, 2 and 4 and leaves b
    // at 7.
    int b = 0;
    for (const QString& g : grupos.split(QLatin1Char('+'))) {
        bool ok = false;
        const int tamano = g.trimmed().toInt(&ok);
        if (!ok || tamano < 1 || b >= meter)
            return;
        acentos[static_cast<std::size_t>(b)] = EstadoTickDownbeat;
        b += tamano;
    }
}

int siguienteEstado(int estado) {
    // Any state outside the cycle starts it again as if it were silent.
    return estado == EstadoTickUpbeat     ? EstadoTickDownbeat
           : estado == EstadoTickDownbeat ? EstadoTickSilencio
                                          : EstadoTickUpbeat;
}

int filasTicks(int n) {
    if (n < 1)
        return 0;
    // Rounds up to rows of four, then stops at four rows: 5 beats take 2 rows of 3 columns, 18
    // beats take 4 rows of 5.
    return std::min((n + 3) / 4, 4);
}

int columnasTicks(int n) {
    const int filas = filasTicks(n);
    return filas == 0 ? 0 : (n + filas - 1) / filas;
}

}  // namespace metronomo::pantalla
