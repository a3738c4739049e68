#include "afinador/PitchTracker.h"

#include <kiss_fft.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace afinador {

struct PitchTrackerState::Transformada {
    kiss_fft_cfg plan = nullptr;
    // Out of place: an in-place call would make KISS FFT allocate a temporary on every call.
    std::vector<kiss_fft_cpx> entrada;
    std::vector<kiss_fft_cpx> salida;

    ~Transformada() { kiss_fft_free(plan); }
};

namespace {

constexpr int kNumeroParciales = 16;
constexpr float kPesoParcial = 7.0f;
// How far (relative) a peak may sit from a multiple of the candidate and still count as its partial.
constexpr float kToleranciaArmonico = 0.023f;
// The first partial is the pitch itself; every other partial tells it only through the string's
// stretch, which real strings follow loosely (sampled low strings put partials 2-5 several cents
// above the line through the first), so a measured first partial outweighs them.
constexpr double kPesoPrimerParcial = 8.0;

// Interpolation kernel that turns the modulated H-point transform of this hop and the previous
// hop's into the 2H-sample frame's spectrum on the 4H-point grid.
constexpr float c1 = 0.613527f, c2 = 0.1511925f, c3 = 0.047663f, c4 = 0.011374f, c5 = 0.0012665f;
constexpr double r = 0.7071067811865476;

// 48 * log2(j + 1): how far below a peak's own pitch its j-th sub-harmonic lies.
const std::array<float, kNumeroParciales> kDesplazamientoParcial = [] {
    std::array<float, kNumeroParciales> d{};
    for (int j = 0; j < kNumeroParciales; ++j) {
        d[j] = static_cast<float>(48.0 * std::log2(j + 1.0));
    }
    return d;
}();

bool potenciaDeDos(int v) {
    return v > 0 && (v & (v - 1)) == 0;
}

int log2Entero(int v) {
    int l = 0;
    while ((1 << l) < v) {
        ++l;
    }
    return l;
}

float amplitudDeNivel(float nivelDb) {
    return static_cast<float>(std::exp(static_cast<double>(nivelDb) / 20.0 * 2.302585092994046));
}

// Shift by one analysis bin (a quarter of the H-point transform's spacing), the offset the
// interpolation expects, and transform the hop.
const kiss_fft_cpx* transformarHop(PitchTrackerState& s) {
    auto& fft = *s.transformada;
    for (int i = 0; i < s.hopSize; ++i) {
        fft.entrada[i].r = s.hopBuffer[i] * s.modulation[2 * i];
        fft.entrada[i].i = s.hopBuffer[i] * s.modulation[2 * i + 1];
    }
    kiss_fft(fft.plan, fft.entrada.data(), fft.salida.data());
    return fft.salida.data();
}

// Rearrange into S: the first half of the transform interleaved with the conjugated second half
// reversed, then mirrored at both ends so that the kernel can reach past them.
void reordenarTransformada(const kiss_fft_cpx* F, int H, float* S) {
    const int n = 2 * H;
    for (int u = 0; u < H; u += 2) {
        S[10 + 2 * u] = F[u / 2].r;
        S[11 + 2 * u] = F[u / 2].i;
    }
    for (int u = n - 2, m = 0; u >= 0; u -= 2, ++m) {
        S[12 + 4 * m] = F[u / 2].r;
        S[13 + 4 * m] = -F[u / 2].i;
    }
    for (int t = 0; t < 5; ++t) {
        S[8 - 2 * t] = S[10 + 2 * t];
        S[9 - 2 * t] = -S[11 + 2 * t];
    }
    // The upper mirror negates each odd slot's own value instead of copying it: that only reaches
    // the bins next to Nyquist, which no pitch depends on.
    for (int u = n + 8, k = n + 10; u >= 0; u -= 2, k += 2) {
        S[k] = S[u];
        S[k + 1] = -S[k + 1];
    }
}

// The frame's spectrum in X from this hop's rearranged transform S and the previous hop's P.
// Every bracket is the symmetric difference or sum of the two hops' neighbouring values; its exact
// pairing is pinned by the comparison with a direct DFT.
void combinarConHopAnterior(const float* P, const float* S, int H, float* X) {
    for (int i = 0; i < H / 2; ++i) {
        const float* p = P + 11 + 4 * i;
        const float* q = S + 11 + 4 * i;
        float* x = X + 16 * i;
        const float re1 = c1 * (p[-3] - p[0] + q[-3] - q[0]) - c2 * (p[-4] - p[1] + q[-4] - q[1]) +
                          c3 * (p[4] - p[-7] - q[-7] + q[4]) - c4 * (p[5] - p[-8] - q[-8] + q[5]) +
                          c5 * (p[-11] - p[8] + q[-11] - q[8]);
        const float im1 = c1 * (p[-2] + p[-1] + q[-2] + q[-1]) - c2 * (-p[-5] - p[2] - q[-5] - q[2]) +
                          c3 * (-p[-6] - p[3] - q[-6] - q[3]) - c4 * (p[-9] + p[6] + q[-9] + q[6]) +
                          c5 * (p[-10] + p[7] + q[-10] + q[7]);
        x[0] = static_cast<float>((im1 + re1) * r);
        x[1] = static_cast<float>((im1 - re1) * r);
        x[4] = p[-1] + q[0];
        x[5] = p[0] - q[-1];
        const float re2 = c1 * (p[-1] - p[2] - q[-1] + q[2]) - c2 * (p[-2] - p[3] - q[-2] + q[3]) +
                          c3 * (p[6] - p[-5] + q[-5] - q[6]) - c4 * (p[7] - p[-6] + q[-6] - q[7]) +
                          c5 * (p[-9] - p[10] - q[-9] + q[10]);
        const float im2 = c1 * (p[0] + p[1] - q[0] - q[1]) - c2 * (-p[-3] - p[4] + q[-3] + q[4]) +
                          c3 * (-p[-4] - p[5] + q[-4] + q[5]) - c4 * (p[-7] + p[8] - q[-7] - q[8]) +
                          c5 * (p[-8] + p[9] - q[-8] - q[9]);
        x[8] = static_cast<float>((im2 + re2) * r);
        x[9] = static_cast<float>((im2 - re2) * r);
        x[12] = p[1] - q[2];
        x[13] = p[2] + q[1];
    }
}

// Power of the Hann-windowed spectrum (the window is the kernel 1, -1/2, -1/2 at +-2 bins) into
// each bin's third slot, the running total into its fourth. Answers the total.
float potenciaConVentana(float* X, int n) {
    X[2] = X[3] = X[6] = X[7] = X[10] = X[11] = 0.0f;
    float total = 0.0f;
    for (int m = 3; m <= n - 3; ++m) {
        const int i = 4 * m;
        const float re = X[i] - 0.5f * (X[i - 8] + X[i + 8]);
        const float im = X[i + 1] - 0.5f * (X[i - 7] + X[i + 9]);
        X[i + 2] = re * re + im * im;
        total += X[i + 2];
        X[i + 3] = total;
    }
    return total;
}

// Whether bin m is a local maximum of the power whose neighbours both stand above the floor.
bool esMaximoLocal(const float* X, int m, double umbralVecino) {
    const int i = 4 * m;
    const float h = X[i + 2], h1 = X[i - 2], h2 = X[i + 6];
    return h >= h1 && h >= h2 && static_cast<double>(h1) >= umbralVecino &&
           static_cast<double>(h2) >= umbralVecino;
}

// Offset from bin m of the peak there (in bins) and the spread of its three estimates, made from
// the bin itself and from each neighbour.
struct EstimacionPico {
    float media = 0.0f;
    float varianza = 0.0f;
};

EstimacionPico estimarPico(const float* X, int m) {
    const int i = 4 * m;
    const float h = X[i + 2], h1 = X[i - 2], h2 = X[i + 6];
    const auto d = [](float v) { return static_cast<double>(v); };
    const float f0 = static_cast<float>(((2.0 * X[i] - X[i + 8] - X[i - 8]) * d(X[i - 8] - X[i + 8]) +
                                         (2.0 * X[i + 1] - X[i + 9] - X[i - 7]) * d(X[i - 7] - X[i + 9])) /
                                        (2.0 * h));
    const float f1 = static_cast<float>(((2.0 * X[i - 4] - X[i + 4] - X[i - 12]) * d(X[i - 12] - X[i + 4]) +
                                         (2.0 * X[i - 3] - X[i + 5] - X[i - 11]) * d(X[i - 11] - X[i + 5])) /
                                            (2.0 * h1) -
                                        1.0);
    const float f2 = static_cast<float>(((2.0 * X[i + 4] - X[i + 12] - X[i - 4]) * d(X[i - 4] - X[i + 12]) +
                                         (2.0 * X[i + 5] - X[i + 13] - X[i - 3]) * d(X[i - 3] - X[i + 13])) /
                                            (2.0 * h2) +
                                        1.0);
    EstimacionPico e;
    e.media = static_cast<float>((d(f0) + d(f1) + d(f2)) * 0.333333333333);
    e.varianza = 0.5f * ((f0 - e.media) * (f0 - e.media) + (f1 - e.media) * (f1 - e.media) +
                         (f2 - e.media) * (f2 - e.media));
    return e;
}

// Peaks: local maxima of the power whose three-point frequency estimates agree. Answers how many
// were written to s.peaks.
int buscarPicos(PitchTrackerState& s, const float* X, int n, float total) {
    int numeroPicos = 0;
    const double umbralVecino = 1e-5 * static_cast<double>(total);
    for (int m = 3; m <= n - 3 && numeroPicos < s.peakCount; ++m) {
        if (!esMaximoLocal(X, m, umbralVecino)) {
            continue;
        }
        const float h = X[4 * m + 2];
        const auto [media, var] = estimarPico(X, m);
        // Written so that a NaN variance is skipped too.
        if (!(var >= 1e-30f && 10.0f * h >= total * var)) {
            continue;
        }
        PitchTrackerPeak& pico = s.peaks[numeroPicos++];
        pico.frequency = std::max(static_cast<float>(m) + media, 4.0f);
        pico.width = std::sqrt(var);
        pico.power = h;
        pico.loudness = static_cast<float>(std::sqrt(std::sqrt(static_cast<double>(h))));
    }
    return numeroPicos;
}

// Histogram of candidate fundamentals, 48 bins per octave, in S from index 10: every peak votes
// for its 16 possible fundamentals. For hops below 256 it reaches the slots the next analysis's
// upper mirror reuses, so there results depend a little on the previous analysis; at the tuner's
// 4096 the two never meet. Answers the winning fundamental in bins.
float votarFundamental(PitchTrackerState& s, int n, float sonoridadTotal) {
    const int K = 48 * (log2Entero(n) - 2);
    float* G = s.mirrorSpectrum.data() + 10;
    const int ultimoIndiceG = static_cast<int>(s.mirrorSpectrum.size()) - 11;
    std::fill(G, G + K, 0.0f);
    for (int p = 0; p < s.numeroPicos; ++p) {
        const PitchTrackerPeak& pico = s.peaks[p];
        const float tono =
            static_cast<float>(69.24936196 * std::log(static_cast<double>(pico.frequency)) - 96.0);
        const float ancho =
            static_cast<float>(static_cast<double>(pico.width) * 275.00292190604523 / pico.frequency);
        const float dispersion = std::max(ancho, 2.0f);
        const float peso = std::max(ancho, 1.0f);
        const float fuerza = static_cast<float>(4.0 * static_cast<double>(pico.loudness) /
                                                static_cast<double>(sonoridadTotal));
        const float curvatura = 1.0f / (dispersion * dispersion);
        for (int j = 0; j < kNumeroParciales; ++j) {
            const float bin = tono - kDesplazamientoParcial[j];
            if (bin >= static_cast<float>(K)) {
                continue;
            }
            const int primero = static_cast<int>(static_cast<double>(bin) + 0.5 - dispersion / 2.0);
            const int ultimo = std::min(static_cast<int>(dispersion / 2.0 + bin + 0.5), ultimoIndiceG);
            if (primero < -10) {
                break;
            }
            if (ultimo < primero) {
                continue;
            }
            const float puntuacion = 30.0f * fuerza / (peso * (kPesoParcial + static_cast<float>(j)));
            float fase = static_cast<float>(primero) - bin;
            for (int k = primero; k <= ultimo; ++k) {
                G[k] = static_cast<float>(static_cast<double>(G[k]) +
                                          puntuacion * (1.0f - curvatura * fase * fase));
                fase += 1.0f;
            }
        }
    }
    const int ganador = pitchTrackerWinnerIndex(G, K);
    return std::exp(static_cast<float>((ganador + 96) * 0.014440566262222353));
}

// Weighted straight-line fit of f_n / n against n^2 - 1 over the partials of one series. A stiff
// string's partials stretch sharp, f_n = n f0 sqrt(1 + B n^2), so f_n / n grows almost linearly in
// n^2 and the line's value at n = 1 is the first partial, the pitch a guitarist tunes to; a mean of
// f_n / n reads above it by the stretch of the upper partials.
struct AjusteCuerdaRigida {
    double sw = 0.0, swx = 0.0, swxx = 0.0, swy = 0.0, swxy = 0.0;
    int menor = kNumeroParciales + 1, mayor = 0;

    void sumar(int armonico, double frecuencia, double w) {
        const double x = static_cast<double>(armonico) * armonico - 1.0;
        const double y = frecuencia / armonico;
        sw += w;
        swx += w * x;
        swxx += w * x * x;
        swy += w * y;
        swxy += w * x * y;
        menor = std::min(menor, armonico);
        mayor = std::max(mayor, armonico);
    }

    // The first partial, or `media` when the partials cannot place a line (one harmonic only) or
    // the line's value strays beyond the harmonic match from it.
    double primerParcial(double media) const {
        const double det = sw * swxx - swx * swx;
        if (mayor <= menor || !(det > 0.0)) {
            return media;
        }
        const double pendiente = (sw * swxy - swx * swy) / det;
        const double enUno = (swy - pendiente * swx) / sw;
        return std::fabs(enUno - media) < kToleranciaArmonico * media ? enUno : media;
    }
};

// The first partial of a low string can be too weak for its three estimates to agree well enough
// to be recorded, while the series it heads is plain. It is then taken from the spectrum itself:
// the strongest local maximum within the harmonic match of the candidate, weighted by its spread.
void rescatarPrimerParcial(const float* X, int n, float total, float candidato, AjusteCuerdaRigida& ajuste) {
    const double umbralVecino = 1e-5 * static_cast<double>(total);
    const int desde = std::max(3, static_cast<int>(candidato * (1.0f - kToleranciaArmonico)));
    const int hasta = std::min(n - 3, static_cast<int>(candidato * (1.0f + kToleranciaArmonico)) + 1);
    int mejor = -1;
    for (int m = desde; m <= hasta; ++m) {
        if (esMaximoLocal(X, m, umbralVecino) && (mejor < 0 || X[4 * m + 2] > X[4 * mejor + 2])) {
            mejor = m;
        }
    }
    if (mejor < 0) {
        return;
    }
    const EstimacionPico e = estimarPico(X, mejor);
    const double frecuencia = mejor + static_cast<double>(e.media);
    const double desvio = 1.0 - frecuencia / candidato;
    if (!std::isfinite(e.varianza) || !(desvio > -kToleranciaArmonico && desvio < kToleranciaArmonico)) {
        return;
    }
    const double desviacion = std::max(std::sqrt(static_cast<double>(e.varianza)), 0.03);
    ajuste.sumar(1, frecuencia, kPesoPrimerParcial / (desviacion * desviacion));
}

// Refine over the peaks that fit the candidate's harmonic series, trusting narrow peaks and low
// partials more. The estimate changes only when enough partials agree; it is then the series'
// first partial.
void refinarEstimacion(PitchTrackerState& s, const float* X, float candidato, int n, float total) {
    int parciales = 0, bajo8 = 0;
    float potenciaAcumulada = 0.0f, num = 0.0f, den = 0.0f;
    AjusteCuerdaRigida ajuste;
    for (int p = 0; p < s.numeroPicos; ++p) {
        const PitchTrackerPeak& pico = s.peaks[p];
        const float razon = pico.frequency / candidato;
        const int armonico = static_cast<int>(razon + 0.5f);
        if (armonico < 1 || armonico > kNumeroParciales) {
            continue;
        }
        const float desvio = 1.0f - razon / static_cast<float>(armonico);
        if (!(desvio > -kToleranciaArmonico && desvio < kToleranciaArmonico)) {
            continue;
        }
        ++parciales;
        if (armonico < 8) {
            ++bajo8;
        }
        potenciaAcumulada += pico.power;
        const float desviacion = pico.width > 0.03f ? pico.width : 0.03f;
        const float w = 1.0f / ((desviacion * armonico) * (desviacion * armonico));
        den += w;
        num += w * pico.frequency / static_cast<float>(armonico);
        ajuste.sumar(armonico, pico.frequency, armonico == 1 ? kPesoPrimerParcial * w : w);
    }
    const bool acordes = (bajo8 >= 4 && parciales >= 7) ||
                         static_cast<double>(potenciaAcumulada) >= 0.01 * static_cast<double>(total);
    if (acordes && den > 0.0f && num / den >= 5.0f) {
        if (ajuste.menor > 1) {
            rescatarPrimerParcial(X, n, total, candidato, ajuste);
        }
        const double primero = ajuste.primerParcial(static_cast<double>(num / den));
        s.estimate = (s.sampleRate / static_cast<float>(2 * n)) * static_cast<float>(primero);
        ++s.analisisMedidos;
    }
}

void analizar(PitchTrackerState& s) {
    const int H = s.hopSize;
    const int n = 2 * H;
    float* X = s.workSpectrum.data();
    float* S = s.mirrorSpectrum.data();

    s.levelIndex = (s.levelIndex + 1) % PitchTrackerState::kNumeroNiveles;
    reordenarTransformada(transformarHop(s), H, S);
    combinarConHopAnterior(s.previousSpectrum.data(), S, H, X);
    std::copy(S, S + n + 20, s.previousSpectrum.begin());
    const float total = potenciaConVentana(X, n);

    const NivelEspectro nivel = pitchTrackerLevelFromTotal(total, n);
    s.levels[s.levelIndex] = static_cast<float>(static_cast<double>(nivel.nivel) - 92.3);
    s.amplitud = amplitudDeNivel(s.levels[s.levelIndex]);
    s.numeroPicos = 0;
    if (!pitchTrackerPassesGate(nivel.nivel) || s.peakCount <= 0) {
        return;
    }
    s.numeroPicos = buscarPicos(s, X, n, total);
    refinarEstimacion(s, X, votarFundamental(s, n, nivel.sonoridadTotal), n, total);
}

}  // namespace

PitchTrackerState::PitchTrackerState() = default;
PitchTrackerState::~PitchTrackerState() = default;

std::unique_ptr<PitchTrackerState> pitchTrackerCreate() {
    return std::make_unique<PitchTrackerState>();
}

bool pitchTrackerInit(PitchTrackerState& s, int sampleRate, int hopSize, int peakCount) {
    s.listo = false;
    const long n = 2L * hopSize;
    if (!potenciaDeDos(static_cast<int>(std::min(n, 1L << 30))) || n < 128 || n > 8192) {
        std::fputs("Woops\n", stderr);
        return false;
    }
    if (sampleRate <= 0) {
        return false;
    }
    const int H = hopSize;
    s.hopSize = H;
    s.peakCount = std::clamp(peakCount, 0, static_cast<int>(n));
    s.sampleCount = 0;
    s.sampleRate = static_cast<float>(sampleRate);
    s.estimate = 100.0f;
    s.analisisMedidos = 0;
    s.levels.fill(-144.0f);
    s.levelIndex = 0;
    s.amplitud = amplitudDeNivel(s.levels[0]);
    s.hopBuffer.assign(H, 0.0f);
    s.modulation.assign(2 * H, 0.0f);
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < H; ++i) {
        s.modulation[2 * i] = static_cast<float>(std::cos(pi * i / n));
        s.modulation[2 * i + 1] = static_cast<float>(-std::sin(pi * i / n));
    }
    // The peak search reads up to four bins past the last one: pad X so that stays in bounds.
    s.workSpectrum.assign(4 * n + 16, 0.0f);
    s.mirrorSpectrum.assign(4 * n + 20, 0.0f);
    s.previousSpectrum.assign(n + 20, 0.0f);
    s.peaks.assign(s.peakCount + 1, PitchTrackerPeak{});
    s.numeroPicos = 0;
    s.transformada = std::make_unique<PitchTrackerState::Transformada>();
    s.transformada->plan = kiss_fft_alloc(H, 0, nullptr, nullptr);
    s.transformada->entrada.assign(H, kiss_fft_cpx{0.0f, 0.0f});
    s.transformada->salida.assign(H, kiss_fft_cpx{0.0f, 0.0f});
    if (s.transformada->plan == nullptr) {
        return false;
    }
    s.listo = true;
    return true;
}

void pitchTrackerCompute(PitchTrackerState& s, float muestra, float& frecuencia, float& amplitud) {
    if (!s.listo) {
        frecuencia = 0.0f;
        amplitud = 0.0f;
        return;
    }
    if (s.sampleCount == s.hopSize) {
        analizar(s);
        s.sampleCount = 0;
    }
    const bool valida = std::isfinite(muestra) && std::fabs(muestra) <= PitchTrackerState::kMuestraMaxima;
    s.hopBuffer[s.sampleCount] = valida ? PitchTrackerState::kEscalaEntrada * muestra : 0.0f;
    frecuencia = s.estimate;
    amplitud = s.amplitud;
    ++s.sampleCount;
}

void pitchTrackerDestroy(std::unique_ptr<PitchTrackerState>& state) {
    state.reset();
}

NivelEspectro pitchTrackerLevelFromTotal(float total, int n) {
    NivelEspectro r;
    if (std::isfinite(total) && static_cast<double>(total) > 1e-9 && n > 0) {
        r.nivel = std::max(0.0f, 3.333f * std::log(total / static_cast<float>(n)));
        r.sonoridadTotal = std::sqrt(std::sqrt(total));
    }
    return r;
}

int pitchTrackerWinnerIndex(const float* G, int K) {
    float mejor = 0.0f;
    int indice = -1;
    for (int k = 0; k < K; ++k) {
        if (G[k] > mejor) {
            mejor = G[k];
            indice = k;
        }
    }
    return indice;
}

}  // namespace afinador
