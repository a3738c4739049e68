#include "ProcesadoClic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace clics {

std::vector<float> darFormaClic(const std::vector<float>& golpe, const FormaClic& forma) {
    float picoGolpe = 0.0f;
    for (float x : golpe)
        picoGolpe = std::max(picoGolpe, std::fabs(x));
    if (!(picoGolpe > 0.0f))
        return {};

    const int n = static_cast<int>(golpe.size());
    int ataque = 0;
    while (ataque < n && std::fabs(golpe[ataque]) < forma.umbralAtaque * picoGolpe)
        ++ataque;
    const int inicio = std::max(0, ataque - forma.framesEntrada);

    // The hit's own end, if it decays before the ceiling; the fade is laid over the tail either way.
    int fin = inicio;
    for (int i = inicio; i < n && i - inicio < forma.framesMaximos; ++i)
        if (std::fabs(golpe[i]) >= forma.umbralFinal * picoGolpe)
            fin = i + 1;
    const int largo = std::max(1, fin - inicio);

    std::vector<float> clic(golpe.begin() + inicio, golpe.begin() + inicio + largo);

    const int entrada = std::min(ataque - inicio, largo);
    for (int i = 0; i < entrada; ++i)
        clic[i] *= static_cast<float>(i) / static_cast<float>(entrada);

    // Half-cosine fade whose last frame is exactly zero, so the click stops without a step.
    const int fundido = std::max(1, std::min(forma.framesFundido, largo / 3));
    for (int i = 0; i < fundido; ++i) {
        const double t = static_cast<double>(i + 1) / fundido;  // 1 at the last frame
        const double g = 0.5 * (1.0 + std::cos(std::numbers::pi * t));
        clic[largo - fundido + i] *= static_cast<float>(g);
    }
    clic[largo - 1] = 0.0f;

    float picoClic = 0.0f;
    for (float x : clic)
        picoClic = std::max(picoClic, std::fabs(x));
    if (!(picoClic > 0.0f))
        return {};
    const float ganancia = forma.pico / picoClic;
    for (float& x : clic)
        x *= ganancia;
    return clic;
}

}  // namespace clics
