#pragma once

#include <vector>

// Shaping of one rendered percussion hit into a click file: the attack first, a fixed ceiling on
// length so clicks never overlap at the fastest beat, a decay that reaches exact silence, and a
// chosen peak level.
namespace clics {

struct FormaClic {
    int framesMaximos = 1920;    // 40 ms at 48 kHz
    int framesFundido = 480;     // fade that ends the click (at most a third of its length)
    int framesEntrada = 8;       // frames kept before the attack, faded in
    float umbralAtaque = 0.01f;  // attack = first frame above this fraction of the peak
    float umbralFinal = 0.001f;  // the hit has ended below this fraction (-60 dB) of the peak
    float pico = 0.9f;           // peak of the result
};

// Returns the click cut from a rendered hit; empty when the hit is silent.
std::vector<float> darFormaClic(const std::vector<float>& golpe, const FormaClic& forma);

}  // namespace clics
