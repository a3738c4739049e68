// construir_base --datos <folder of .tsv> [--salida <file.sqlite>]
// Without --salida only the checks run. Exit status 1 when any check fails.
#include <cstdio>
#include <string>

#include "compiladorBase/CompiladorBase.h"

// Turns the command line into two paths, passes them with an empty report to compilarBase, then
// prints the report to stderr and maps the returned bool to the exit status.
int main(int argc, char** argv) {
    std::filesystem::path datos, salida;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // As the last argument, --datos has no value, fails this test and ends in the usage
        // branch.
        if (a == "--datos" && i + 1 < argc)
            datos = argv[++i];
        else if (a == "--salida" && i + 1 < argc)
            salida = argv[++i];
        else {
            std::fprintf(stderr, "usage: construir_base --datos <folder> [--salida <file.sqlite>]\n");
            return 2;
        }
    }
    // Catches a run without --datos, and status 2 keeps usage errors apart from failed checks.
    if (datos.empty()) {
        std::fprintf(stderr, "usage: construir_base --datos <folder> [--salida <file.sqlite>]\n");
        return 2;
    }
    compiladorBase::Informe informe;
    bool bien = compiladorBase::compilarBase(datos, salida, informe);
    // Messages are printed before the result is tested, so they also appear on success.
    for (const auto& m : informe.mensajes())
        std::fprintf(stderr, "%s\n", m.c_str());
    if (!bien)
        std::fprintf(stderr, "construir_base: %zu problem(s); no base store written\n",
                     informe.mensajes().size());
    return bien ? 0 : 1;
}
