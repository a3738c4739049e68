/*
 * Turns a resource name into a path by listing candidate folders, dropping those that are not
 * directories and probing the rest in order. Nothing is cached: each lookup reads the environment
 * and the disk again, so a change to either shows at the next call. A failed query yields an empty
 * path or a skipped folder.
 */
#include "plataforma/recursos/Recursos.h"

#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace recursos {

namespace {

std::filesystem::path carpetaEjecutable() {
    std::error_code error;
    auto ruta = std::filesystem::read_symlink("/proc/self/exe", error);
    // The empty path makes carpetasCandidatas leave out both folders derived from the executable,
    // so just the build tree remains.
    return error ? std::filesystem::path{} : ruta.parent_path();
}

bool nombreSeguro(const std::string& nombre) {
    return !nombre.empty() && nombre.find('/') == std::string::npos &&
           nombre.find('\\') == std::string::npos && nombre != "." && nombre != "..";
}

}  // namespace

std::vector<std::filesystem::path> carpetasCandidatas(const std::filesystem::path& carpetaEjecutable) {
    std::vector<std::filesystem::path> candidatas;
    if (!carpetaEjecutable.empty()) {
        candidatas.push_back(carpetaEjecutable / "recursos");
        // Relative to the binary, so an installation works under whatever prefix it was given.
        candidatas.push_back((carpetaEjecutable / DQ_RECURSOS_INSTALADOS).lexically_normal());
    }
    candidatas.emplace_back(DQ_RECURSOS_COMPILACION);
    return candidatas;
}

std::vector<std::filesystem::path> carpetasRecursos() {
    std::vector<std::filesystem::path> candidatas;
    // A variable that is set but empty counts as unset.
    if (const char* entorno = std::getenv("DQ_RECURSOS"); entorno && *entorno) {
        candidatas.emplace_back(entorno);
    } else {
        candidatas = carpetasCandidatas(carpetaEjecutable());
    }

    std::vector<std::filesystem::path> existentes;
    for (const auto& c : candidatas) {
        std::error_code error;
        if (std::filesystem::is_directory(c, error)) {
            existentes.push_back(c);
        }
    }
    return existentes;
}

std::filesystem::path rutaRecurso(const std::string& nombre, const std::string& tipo) {
    const std::string archivo = tipo.empty() ? nombre : nombre + "." + tipo;
    // The type is checked too, since it ends up in the same path: "a" with type "/../b" would
    // otherwise climb out of the folder.
    if (!nombreSeguro(nombre) || !(tipo.empty() || nombreSeguro(tipo))) {
        return {};
    }
    for (const auto& carpeta : carpetasRecursos()) {
        std::error_code error;
        auto ruta = carpeta / archivo;
        if (!std::filesystem::is_regular_file(ruta, error)) {
            continue;
        }
        // A link may point anywhere on the system; only what resolves inside the folder is ours.
        const auto real = std::filesystem::canonical(ruta, error);
        if (error) {
            continue;
        }
        const auto carpetaReal = std::filesystem::canonical(carpeta, error);
        // The parent must match exactly, so a link into a subfolder of the bundle is refused as
        // well. Both sides are resolved, which lets a bundle folder that is itself a link still
        // match.
        if (!error && real.parent_path() == carpetaReal) {
            return ruta;
        }
    }
    return {};
}

}  // namespace recursos
