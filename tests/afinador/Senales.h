#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace afinador {

// Test signals for the tracker, synthesized so that the true frequency of every partial is known.
namespace senales {

constexpr double kPi = 3.14159265358979323846;

struct Parcial {
    int numero = 1;  // harmonic number
    double amplitud = 1.0;
    double decaimiento = 0.0;  // 1/s of the exponential envelope
};

struct Tono {
    double f0 = 110.0;  // nominal fundamental
    std::vector<Parcial> parciales{{1, 1.0, 0.0}};
    double inarmonicidad = 0.0;  // B of a stiff string: f_k = k f0 sqrt(1 + B k^2)
    double amplitud = 1.0;       // peak of the sum before noise
    double ruidoDb = -200.0;     // white noise RMS relative to the tone's amplitude
    double ataque = 0.0;         // s of linear fade-in
    std::uint32_t semilla = 1;
};

inline double frecuenciaParcial(const Tono& t, int k) {
    return k * t.f0 * std::sqrt(1.0 + t.inarmonicidad * k * k);
}

inline std::vector<float> sintetizar(const Tono& t, int frames, double tasa = 48000.0) {
    std::vector<float> s(frames, 0.0f);
    double suma = 0.0;
    for (const Parcial& p : t.parciales) {
        suma += std::fabs(p.amplitud);
    }
    const double escala = suma > 0.0 ? t.amplitud / suma : 0.0;
    std::mt19937 gen(t.semilla);
    std::uniform_real_distribution<double> fase(0.0, 2.0 * kPi);
    std::normal_distribution<double> ruido(0.0, t.amplitud * std::pow(10.0, t.ruidoDb / 20.0));
    std::vector<double> fases;
    for (std::size_t i = 0; i < t.parciales.size(); ++i) {
        fases.push_back(fase(gen));
    }
    for (int i = 0; i < frames; ++i) {
        const double tiempo = i / tasa;
        double v = 0.0;
        for (std::size_t j = 0; j < t.parciales.size(); ++j) {
            const Parcial& p = t.parciales[j];
            const double f = frecuenciaParcial(t, p.numero);
            if (f >= tasa / 2.0) {
                continue;
            }
            v += p.amplitud * std::exp(-p.decaimiento * tiempo) * std::sin(2.0 * kPi * f * tiempo + fases[j]);
        }
        v *= escala;
        if (t.ataque > 0.0 && tiempo < t.ataque) {
            v *= tiempo / t.ataque;
        }
        s[i] = static_cast<float>(v + ruido(gen));
    }
    return s;
}

inline Tono seno(double f, double amplitud = 1.0) {
    Tono t;
    t.f0 = f;
    t.amplitud = amplitud;
    return t;
}

// Harmonics 1..n with amplitudes 1/k.
inline Tono armonico(double f, int n = 8, double amplitud = 1.0) {
    Tono t;
    t.f0 = f;
    t.amplitud = amplitud;
    t.parciales.clear();
    for (int k = 1; k <= n; ++k) {
        t.parciales.push_back({k, 1.0 / k, 0.0});
    }
    return t;
}

// A plucked string: a pluck at a fifth of the length shapes the partials, higher ones die sooner.
inline Tono pulsada(double f, double amplitud = 1.0) {
    Tono t;
    t.f0 = f;
    t.amplitud = amplitud;
    t.parciales.clear();
    for (int k = 1; k <= 20; ++k) {
        const double forma = std::fabs(std::sin(kPi * k * 0.2)) / k;
        if (forma > 1e-6) {
            t.parciales.push_back({k, forma, 0.8 + 0.35 * k});
        }
    }
    t.ataque = 0.003;
    return t;
}

inline std::vector<float> ruidoBlanco(int frames, double rms, std::uint32_t semilla) {
    std::mt19937 gen(semilla);
    std::normal_distribution<double> d(0.0, rms);
    std::vector<float> s(frames);
    for (float& v : s) {
        v = static_cast<float>(d(gen));
    }
    return s;
}

inline double centsEntre(double medida, double verdadera) {
    return 1200.0 * std::log2(medida / verdadera);
}

}  // namespace senales

}  // namespace afinador
