#pragma once

#include <string>

// Diagnostics of the instrument for problems that data or the machine cause (a missing sample,
// a refused tuning, no audio device): written to stderr, each distinct text only once per run so
// a repeated tap does not flood the log.
namespace guitarra::avisos {
void avisarUnaVez(const std::string& texto);
}  // namespace guitarra::avisos
