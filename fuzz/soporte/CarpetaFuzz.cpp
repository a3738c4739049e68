/*
 * Gives the fuzz targets a private directory to write their input files in. The constructor picks
 * a writable base and creates a uniquely named directory there, which instancia shares across the
 * process. Callers run vaciar before escribir, because escribir replaces only a file of the same
 * name. Setup and write failures abort; cleanup failures are ignored.
 */
#include "soporte/CarpetaFuzz.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace soporte {

namespace fs = std::filesystem;

CarpetaFuzz& CarpetaFuzz::instancia() {
    static CarpetaFuzz carpeta;
    return carpeta;
}

CarpetaFuzz::CarpetaFuzz() {
    std::error_code ec;
    // libFuzzer's fork mode ends its worker processes without running their destructors, so
    // scripts/fuzz names a folder of its own, removed when the run ends.
    const char* elegida = std::getenv("DQ_FUZZ_TEMPORAL");
    fs::path base = elegida && *elegida ? fs::path(elegida) : fs::path("/dev/shm");
    // A chosen folder that is missing or not writable is passed over, not created.
    if (!fs::is_directory(base, ec) || access(base.c_str(), W_OK) != 0)
        base = fs::temp_directory_path(ec);
    std::string plantilla = (base / "dq-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so plantilla then holds the real path.
    if (!mkdtemp(plantilla.data())) {
        std::perror("dq-fuzz: no scratch folder");
        std::abort();
    }
    ruta_ = plantilla;
}

CarpetaFuzz::~CarpetaFuzz() {
    std::error_code ec;
    fs::remove_all(ruta_, ec);
}

void CarpetaFuzz::vaciar() {
    std::error_code ec;
    for (const auto& entrada : fs::directory_iterator(ruta_, ec)) {
        std::error_code ec2;
        fs::remove_all(entrada.path(), ec2);
    }
}

fs::path CarpetaFuzz::escribir(const std::string& nombre, const std::uint8_t* datos, std::size_t tamano) {
    const fs::path ruta = ruta_ / nombre;
    std::ofstream salida(ruta, std::ios::binary | std::ios::trunc);
    salida.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(tamano));
    if (!salida) {
        std::fprintf(stderr, "dq-fuzz: cannot write %s\n", ruta.c_str());
        std::abort();
    }
    return ruta;
}

}  // namespace soporte
