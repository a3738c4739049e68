#pragma once

namespace afinador {

// An RGBA colour of the tuner display as plain data (components 0..1), so the reading pipeline
// needs no toolkit and tests can read its colours directly.
struct ColorLectura {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static constexpr ColorLectura rgb(int r, int g, int b, float alfa = 1.0f) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, alfa};
    }
    static constexpr ColorLectura transparente() { return {}; }

    friend bool operator==(const ColorLectura&, const ColorLectura&) = default;
};

}  // namespace afinador
