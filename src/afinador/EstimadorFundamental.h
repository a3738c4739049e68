#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

// Measures the frequency of a plucked note's first partial, for tuning the rendered samples and
// for checking them. The note is expected within a semitone of fNominal: the Hann-windowed
// spectrum is searched over that span (no other partial lies in it) and its peak is refined by
// golden-section search, which is exact to a small fraction of a cent on a second of sound.
namespace afinador::estimador {

inline double frecuenciaMidi(int nota) {
    return 440.0 * std::pow(2.0, (nota - 69) / 12.0);
}

inline double centsEntre(double f, double referencia) {
    return 1200.0 * std::log2(f / referencia);
}

// Magnitude of the windowed DTFT of x at frequency f (Hz).
inline double magnitud(const std::vector<double>& x, const std::vector<double>& ventana, double tasa,
                       double f) {
    const double w = 2.0 * M_PI * f / tasa;
    // Rotating phasor by recurrence, renormalised now and then so rounding does not drift.
    double re = 0.0, im = 0.0;
    double c = 1.0, s = 0.0;
    const double dc = std::cos(w), ds = std::sin(w);
    for (std::size_t n = 0; n < x.size(); ++n) {
        const double v = x[n] * ventana[n];
        re += v * c;
        im -= v * s;
        const double c2 = c * dc - s * ds;
        s = s * dc + c * ds;
        c = c2;
        if ((n & 1023) == 1023) {
            const double norma = std::sqrt(c * c + s * s);
            c /= norma;
            s /= norma;
        }
    }
    return std::sqrt(re * re + im * im);
}

// Frequency of the strongest partial within +-margenCents of fNominal, measured on
// muestras[inicio, inicio + longitud). NaN when the span is too short or the peak lies on the
// edge of the search (the note is further off than the margin, or there is no partial there).
inline double medirFundamental(const float* muestras, std::size_t total, double tasa, double fNominal,
                               double inicioSegundos = 0.1, double duracionSegundos = 1.0,
                               double margenCents = 100.0) {
    const auto inicio = static_cast<std::size_t>(inicioSegundos * tasa);
    std::size_t longitud = static_cast<std::size_t>(duracionSegundos * tasa);
    if (inicio >= total)
        return std::numeric_limits<double>::quiet_NaN();
    longitud = std::min(longitud, total - inicio);
    // At least eight periods and a window whose main lobe is narrower than the partial spacing.
    if (longitud < static_cast<std::size_t>(8.0 * tasa / fNominal) || longitud < 2048)
        return std::numeric_limits<double>::quiet_NaN();
    std::vector<double> x(longitud), ventana(longitud);
    for (std::size_t n = 0; n < longitud; ++n) {
        x[n] = muestras[inicio + n];
        ventana[n] =
            0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(n) / static_cast<double>(longitud - 1));
    }
    auto en = [&](double cents) {
        return magnitud(x, ventana, tasa, fNominal * std::pow(2.0, cents / 1200.0));
    };

    // Coarse scan in 2-cent steps, then golden-section search around the best step.
    double mejor = -margenCents, valorMejor = -1.0;
    for (double c = -margenCents; c <= margenCents + 1e-9; c += 2.0) {
        const double v = en(c);
        if (v > valorMejor) {
            valorMejor = v;
            mejor = c;
        }
    }
    if (valorMejor <= 0.0 || mejor <= -margenCents + 1e-9 || mejor >= margenCents - 1e-9)
        return std::numeric_limits<double>::quiet_NaN();
    double a = mejor - 2.0, b = mejor + 2.0;
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    double c1 = b - g * (b - a), c2 = a + g * (b - a);
    double v1 = en(c1), v2 = en(c2);
    while (b - a > 0.005) {
        if (v1 > v2) {
            b = c2;
            c2 = c1;
            v2 = v1;
            c1 = b - g * (b - a);
            v1 = en(c1);
        } else {
            a = c1;
            c1 = c2;
            v1 = v2;
            c2 = a + g * (b - a);
            v2 = en(c2);
        }
    }
    return fNominal * std::pow(2.0, ((a + b) / 2.0) / 1200.0);
}

}  // namespace afinador::estimador
