// The base-store compiler's readers on any source folder. The input holds files, each starting
// at a line "@@ <name>": the name (letters, digits, "." and "_", ending in ".tsv") is the file's in
// the folder and the lines up to the next "@@ " line are its text; anything else before the first
// such line is ignored. The folder is read, converted and checked as the build does (the base
// store itself is not written): every fault must be a message naming its file, none a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "compiladorBase/CompiladorBase.h"
#include "compiladorBase/Comprobaciones.h"
#include "compiladorBase/Informe.h"
#include "soporte/CarpetaFuzz.h"

namespace {

constexpr std::string_view kMarca = "@@ ";
constexpr std::size_t kArchivosMaximos = 12;

bool nombreAceptable(std::string_view n) {
    if (n.size() < 5 || n.size() > 60 || !n.ends_with(".tsv") || n[0] == '.')
        return false;
    return std::all_of(n.begin(), n.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_';
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    auto& carpeta = soporte::CarpetaFuzz::instancia();
    carpeta.vaciar();
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);

    // Start of every "@@ " line.
    std::size_t archivos = 0;
    std::size_t p = texto.starts_with(kMarca) ? 0 : texto.find("\n@@ ");
    if (p != std::string_view::npos && p != 0)
        ++p;
    while (p != std::string_view::npos && archivos < kArchivosMaximos) {
        const std::size_t finNombre = std::min(texto.find('\n', p), texto.size());
        const std::string_view nombre = texto.substr(p + kMarca.size(), finNombre - p - kMarca.size());
        std::size_t siguiente = texto.find("\n@@ ", finNombre);
        const std::size_t inicio = std::min(finNombre + 1, texto.size());
        const std::size_t fin = siguiente == std::string_view::npos ? texto.size() : siguiente + 1;
        if (nombreAceptable(nombre)) {
            carpeta.escribir(std::string(nombre), datos + inicio, fin - inicio);
            ++archivos;
        }
        p = siguiente == std::string_view::npos ? siguiente : siguiente + 1;
    }

    compiladorBase::Informe informe;
    const compiladorBase::DatosBase base = compiladorBase::cargarDatos(carpeta.ruta(), informe);
    compiladorBase::comprobarGenerales(base, informe);
    compiladorBase::ejecutarComprobaciones(base, informe);
    for (const auto& m : informe.mensajes())
        if (m.empty())
            std::abort();
    return 0;
}
