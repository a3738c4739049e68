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
    bool ilegible = false;
    {
        llavero::LlaveroArchivo l(archivo);
        ilegible = l.archivoIlegible();
        for (const char* clave : kClaves)
            (void)l.texto(clave);
        if (!l.guardarTexto(QStringLiteral("minutosUso"), texto))
            return 0;
    }
    llavero::LlaveroArchivo leido(archivo);
    if (leido.archivoIlegible() || leido.texto(QStringLiteral("minutosUso")) != texto)
        std::abort();
    // An unreadable file is moved aside by the first save, so the folder then holds two files.
    std::size_t archivos = 0;
    for (const auto& e : std::filesystem::directory_iterator(carpeta.ruta()))
        archivos += e.is_regular_file() ? 1 : 0;
    if (archivos != (ilegible ? 2u : 1u))
        std::abort();
    return 0;
}
