/*
 * Sets a store aside under a dated name beside the original. guardarConDiario ties the steps
 * together: it asks copiaIgual for a copy an earlier run made, otherwise takes a free name from
 * rutaApartada and fills it with copiar, then copies the journal to that name plus "-journal". The
 * remaining methods rename side files out of the way or delete partial copies. The class holds no
 * state: what an earlier run achieved is worked out from the names and bytes found in the
 * directory.
 */
#include "plataforma/almacen/apartado/CopiaAparte.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <system_error>
#include <vector>

#include "plataforma/almacen/LecturaArchivo.h"
#include "plataforma/almacen/propiedad/PropiedadArchivo.h"

namespace almacen {

namespace fs = std::filesystem;

namespace {

std::string marcaFecha() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char b[32];
    std::strftime(b, sizeof b, "%Y%m%d-%H%M%S", &tm);
    return b;
}

}  // namespace

fs::path CopiaAparte::rutaApartada(const fs::path& ruta) {
    std::error_code ec;
    fs::path destino = ruta.string() + ".corrupto-" + marcaFecha();
    // symlink_status looks at the name itself, so even a link that leads nowhere counts as taken.
    // The name is only checked, not reserved; a caller has to use it at once.
    for (int n = 2; fs::exists(fs::symlink_status(destino, ec)); ++n)
        destino = ruta.string() + ".corrupto-" + marcaFecha() + "-" + std::to_string(n);
    return destino;
}

void CopiaAparte::apartarLaterales(const fs::path& ruta, const fs::path& destino) {
    for (const char* sufijo : PropiedadArchivo::kLaterales) {
        const fs::path lateral = ruta.string() + sufijo;
        std::error_code ec;
        // The link itself is tested and renamed, not the file it points to.
        if (fs::exists(fs::symlink_status(lateral, ec)))
            fs::rename(lateral, destino.string() + sufijo, ec);
    }
}

bool CopiaAparte::copiar(const fs::path& ruta, const fs::path& destino, FalloArchivo& fallo) {
    const fs::path parcial = destino.string() + ".parcial";
    const int origen = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (origen < 0) {
        fallo = {true, errno};
        return false;
    }
    struct stat estado {};
    // The copy asks for the permission bits of the original, less the umask; when they cannot be
    // read, only the owner gets access.
    const mode_t modo = ::fstat(origen, &estado) == 0 ? (estado.st_mode & 0777) : 0600;
    const int copia = ::open(parcial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, modo);
    if (copia < 0) {
        // errno is saved before close, which could overwrite it.
        fallo = {false, errno};
        ::close(origen);
        return false;
    }
    std::vector<char> bufer(1 << 16);
    bool bien = true;
    // The offset advances by the whole buffer, not by what was read, so this relies on leer giving
    // a short count only at the end of the file.
    for (off_t desde = 0; bien; desde += static_cast<off_t>(bufer.size())) {
        const ssize_t leidos = LecturaArchivo::leer(origen, bufer.data(), bufer.size(), desde);
        if (leidos <= 0) {
            if (leidos < 0) {
                fallo = {true, errno};
                bien = false;
            }
            break;
        }
        // write may take fewer bytes than asked, so the rest of the block is offered again from
        // `hecho`.
        for (ssize_t hecho = 0; bien && hecho < leidos;) {
            const ssize_t escritos =
                ::write(copia, bufer.data() + hecho, static_cast<std::size_t>(leidos - hecho));
            if (escritos < 0 && errno == EINTR)
                continue;
            // A write of zero bytes sets no errno, so it is reported as EIO; retrying it could
            // loop for ever.
            if (escritos <= 0) {
                fallo = {false, escritos < 0 ? errno : EIO};
                bien = false;
            } else {
                hecho += escritos;
            }
        }
    }
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // an incomplete file.
    if (bien && ::fsync(copia) != 0) {
        fallo = {false, errno};
        bien = false;
    }
    // The copy is closed in every case, but its error is kept only when nothing failed earlier, so
    // `fallo` names the first cause.
    if (::close(copia) != 0 && bien) {
        fallo = {false, errno};
        bien = false;
    }
    ::close(origen);
    std::error_code ec;
    if (bien) {
        fs::rename(parcial, destino, ec);
        if (ec) {
            fallo = {false, ec.value()};
            bien = false;
        }
    }
    if (!bien)
        fs::remove(parcial, ec);
    return bien;
}

bool CopiaAparte::mismoContenido(const fs::path& a, const fs::path& b) {
    return LecturaArchivo::mismoContenido(a, b);
}

fs::path CopiaAparte::copiaIgual(const fs::path& ruta) {
    const std::string prefijo = ruta.filename().string() + ".corrupto-";
    std::error_code ec;
    for (fs::directory_iterator it(ruta.parent_path(), ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        const auto termina = [&](const std::string& sufijo) {
            return nombre.size() >= sufijo.size() &&
                   nombre.compare(nombre.size() - sufijo.size(), sufijo.size(), sufijo) == 0;
        };
        // Side files moved by apartarLaterales share this prefix, as do partial copies; neither
        // can stand for the store, so both are passed over before any contents are compared.
        if (nombre.rfind(prefijo, 0) != 0 || termina(".parcial") || termina("-journal") || termina("-wal") ||
            termina("-shm") || !it->is_regular_file(ec) || it->is_symlink(ec))
            continue;
        if (mismoContenido(ruta, it->path()))
            return it->path();
    }
    return {};
}

void CopiaAparte::limpiarAMedias(const fs::path& ruta) {
    // A copy aside is written under a ".parcial" name and renamed only once complete: a file with
    // that name is what a run ended mid-copy left, never a copy anyone can use.
    const std::string prefijo = ruta.filename().string() + ".corrupto-";
    std::error_code ec;
    // increment sets `ec` afresh, so one file that cannot be removed does not stop the rest from
    // being tried.
    for (fs::directory_iterator it(ruta.parent_path(), ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        if (nombre.rfind(prefijo, 0) == 0 && nombre.size() > 8 &&
            nombre.compare(nombre.size() - 8, 8, ".parcial") == 0 && it->is_regular_file(ec))
            fs::remove(it->path(), ec);
    }
}

bool CopiaAparte::apartarNoRegulares(const fs::path& ruta) {
    // SQLite opens the journal beside the store to see whether a write was left half done: a FIFO
    // there would block that open for ever. Whatever is not a regular file goes aside unopened.
    for (const char* sufijo : PropiedadArchivo::kLaterales) {
        const fs::path lateral = ruta.string() + sufijo;
        std::error_code ec;
        const fs::file_status estado = fs::status(lateral, ec);
        // status follows links and symlink_status does not. A link to a missing file fails the
        // first test but passes the second, so it goes on to be moved; a link to a regular file
        // stays.
        if (!fs::exists(estado) && !fs::is_symlink(fs::symlink_status(lateral, ec)))
            continue;
        if (fs::is_regular_file(estado))
            continue;
        // The new name is built from the side file's own, giving "-journal.corrupto-<date>".
        fs::rename(lateral, rutaApartada(lateral), ec);
        if (ec)
            return false;
    }
    return true;
}

fs::path CopiaAparte::guardarConDiario(const fs::path& ruta, FalloArchivo& fallo) {
    std::error_code ec;
    // SQLite keeps the journal beside the file a link leads to, so the journal is looked for
    // there, while the copies go beside `ruta`.
    fs::path real = fs::canonical(ruta, ec);
    if (ec)
        real = ruta;
    const fs::path diario = real.string() + "-journal";
    fallo = {};
    // A try ended part-way (a kill after the store's copy, before its journal's) left a copy of this
    // very store: it is the copy, and only the journal is copied beside it.
    fs::path destino = copiaIgual(ruta);
    if (!destino.empty()) {
        const fs::path suyo = destino.string() + "-journal";
        if (fs::exists(fs::symlink_status(suyo, ec)) && !mismoContenido(diario, suyo))
            destino.clear();  // another journal's pair
    }
    const bool reutilizada = !destino.empty();
    if (!reutilizada) {
        destino = rutaApartada(ruta);
        if (!copiar(real, destino, fallo))
            return {};
    }
    const fs::path suyo = destino.string() + "-journal";
    // A reused copy that already has a journal passed the comparison above, so nothing is copied.
    // If the journal's copy fails, only a store copy made by this call is removed.
    if (!(reutilizada && fs::exists(suyo, ec)) && !copiar(diario, suyo, fallo)) {
        if (!reutilizada)
            fs::remove(destino, ec);
        return {};
    }
    return destino;
}

}  // namespace almacen
