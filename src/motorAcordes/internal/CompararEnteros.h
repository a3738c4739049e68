#pragma once

namespace motorAcordes {

// Ordering function for std::qsort over int values: the value at a minus the value at b, so the
// sort runs ascending. Callers sort small values (fret numbers), where the difference cannot overflow.
int compararEnteros(const void* a, const void* b);

}  // namespace motorAcordes
