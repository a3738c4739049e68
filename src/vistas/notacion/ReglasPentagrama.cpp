/*
 * Works out staff steps, ledger lines and column spacing by plain arithmetic, keeping no state
 * between calls.
 */
#include "vistas/notacion/ReglasPentagrama.h"

#include <algorithm>
#include <cmath>

namespace vistas {

std::vector<int> ReglasPentagrama::pasos(const std::array<int, 12>& orden, const std::array<int, 12>& letras,
                                         int n) {
    std::vector<int> r;
    n = std::clamp(n, 0, 12);
    int previo = 0;
    for (int i = 0; i < n; ++i) {
        const int p = orden[static_cast<std::size_t>(i)];
        int t = (p >= 0 && p < 12) ? letras[static_cast<std::size_t>(p)] : 0;
        if (t < 0 || t > 6)
            t = 0;
        // Letters 0, 2, 4, 6, 1 give steps 0, 2, 4, 6, 8. A following letter 0 then needs both
        // octaves: 7 is still below 8, so it becomes 14.
        if (t < previo)
            t += 7;
        if (t < previo)
            t += 7;
        previo = t;
        r.push_back(t);
    }
    return r;
}

std::vector<int> ReglasPentagrama::lineasAdicionales(int paso) {
    std::vector<int> r;
    if (paso == 0)
        r.push_back(0);
    for (int j = 12; j <= paso; j += 2)
        r.push_back(j);
    return r;
}

int ReglasPentagrama::espaciado(double k, int n) {
    if (n <= 0)
        return 0;
    // At k = 1, seven notes get min(32, 32) = 32 and eight get min(32, 28) = 28.
    return static_cast<int>(std::min(32 * k, std::ceil(220 * k / n)));
}

}  // namespace vistas
