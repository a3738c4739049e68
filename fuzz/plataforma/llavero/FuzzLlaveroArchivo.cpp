// The keychain reader on any file at the keychain path: every item reads as a text or as nothing;
// then an item is saved, and when the save succeeds a fresh reader of the same file finds it, and
// whatever the file held before was either kept or moved aside, never lost in place.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "plataforma/llavero/internal/LlaveroArchivo.h"
#include "soporte/CarpetaFuzz.h"

namespace {

const char* const kClaves[] = {"minutosUso", "respuestaValoracion", "", "a", "\xC3\xB1"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    auto& carpeta = soporte::CarpetaFuzz::instancia();
    carpeta.vaciar();
    const auto ruta = carpeta.escribir("llavero.json", datos, tamano);
    const QString archivo = QString::fromStdString(ruta.string());

    const std::string entrada(reinterpret_cast<const char*>(datos), tamano);
    const QString texto = QString::fromUtf8(entrada.substr(entrada.rfind('\n') + 1));
    bool apartado = false;
    {
        llavero::LlaveroArchivo l(archivo);
        // A file that is not such a store is moved aside as it opens, before anything is written.
        apartado = !l.archivoApartado().isEmpty() || l.archivoIlegible();
        if (!l.archivoApartado().isEmpty() && std::filesystem::exists(ruta))
            std::abort();
        for (const char* clave : kClaves)
            (void)l.texto(clave);
        if (!l.guardarTexto(QStringLiteral("minutosUso"), texto))
            return 0;
    }
    llavero::LlaveroArchivo leido(archivo);
    if (leido.archivoIlegible() || leido.texto(QStringLiteral("minutosUso")) != texto)
        std::abort();
    // An unreadable file was moved aside, so the folder then holds two files.
    std::size_t archivos = 0;
    for (const auto& e : std::filesystem::directory_iterator(carpeta.ruta()))
        archivos += e.is_regular_file() ? 1 : 0;
    if (archivos != (apartado ? 2u : 1u))
        std::abort();
    return 0;
}
