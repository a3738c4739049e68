#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The application's resources (base store, note samples, click sounds, lesson pictures and
// documents) as a read-only bundle found by name and type, like a main bundle: the folder named by
// the environment variable DQ_RECURSOS and only that one when it is set (so a file missing there is
// missing, not taken from elsewhere); otherwise "recursos/" beside the executable, then the folder an
// installation puts beside its bin/ (share/DudavuQuillfret/recursos under the chosen prefix), then
// the build tree.
namespace recursos {

// Folders searched, in order; those that do not exist are left out.
std::vector<std::filesystem::path> carpetasRecursos();
// Where an executable in `carpetaEjecutable` looks when DQ_RECURSOS is not set, existing or not.
std::vector<std::filesystem::path> carpetasCandidatas(const std::filesystem::path& carpetaEjecutable);

// Full path of "nombre.tipo" (tipo may be empty), or an empty path when no folder holds it.
// Names with a path separator or ".." are refused, so a name taken from data cannot leave the bundle,
// and a file that resolves (through symbolic links) outside its folder is not handed out.
std::filesystem::path rutaRecurso(const std::string& nombre, const std::string& tipo);

}  // namespace recursos
