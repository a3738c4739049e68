#pragma once

namespace secciones {

// A frame in points, kept fractional while a layout is computed; rounded only when applied.
struct Marco {
    double x = 0, y = 0, w = 0, h = 0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool operator==(const Marco&) const = default;
};

}  // namespace secciones
