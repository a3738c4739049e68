/*
 * Prints a text to stderr the first time it arrives; a mutex guards the set of texts already
 * printed, which is kept until exit.
 */
#include "guitarra/internal/Avisos.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace guitarra::avisos {

void avisarUnaVez(const std::string& texto) {
    static std::mutex mutex;
    static std::set<std::string> dados;
    std::lock_guard<std::mutex> bloqueo(mutex);
    if (dados.insert(texto).second)
        std::fprintf(stderr, "guitarra: %s\n", texto.c_str());
}

}  // namespace guitarra::avisos
