#include "plataforma/almacen/propiedad/DiarioPendiente.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <set>
#include <system_error>
#include <vector>

#include "plataforma/almacen/LecturaArchivo.h"

namespace almacen {

namespace fs = std::filesystem;

namespace {

constexpr unsigned char kMagia[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

std::uint32_t leer32(const std::string& d, std::size_t i) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + i;
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool potencia(std::uint32_t v, std::uint32_t menor, std::uint32_t mayor) {
    return v >= menor && v <= mayor && (v & (v - 1)) == 0;
}

fs::path real(const fs::path& ruta) {
    std::error_code ec;
    fs::path r = fs::canonical(ruta, ec);
    return ec ? ruta : r;
}

// One page record of the journal: which page, and where its bytes as they were lie in the journal.
struct Registro {
    std::uint32_t pagina = 0;
    std::size_t datos = 0;
};

// The journal read as SQLite reads it for a playback: its segments (each a header and the page records
// it counts) in order. Failing a check fills `motivo`.
struct Lectura {
    std::uint32_t tamanoPagina = 0;
    std::uint32_t paginasAntes = 0;  // the store's size in pages before the save
    std::vector<Registro> registros;
    // Records written after the journal's last sync: SQLite plays none of them back, and never
    // wrote their pages to the store, but they tell which pages the save had changed.
    std::vector<Registro> sinSincronizar;
    std::string motivo;
};

// The records of the segment after the last synced one, whose header SQLite wrote with its magic and
// count still zero: as many whole records as follow, each checked, up to the first that fails.
void leerSinSincronizar(const std::string& diario, std::size_t desde, Lectura& l) {
    if (desde + 28 > diario.size() || l.tamanoPagina == 0)
        return;
    static const char kCeros[12] = {};
    const std::uint32_t sector = leer32(diario, desde + 20);
    if (std::memcmp(diario.data() + desde, kCeros, sizeof kCeros) != 0 || !potencia(sector, 32, 65536) ||
        leer32(diario, desde + 24) != l.tamanoPagina)
        return;
    const std::uint32_t suma = leer32(diario, desde + 12);
    const std::size_t tamano = l.tamanoPagina, largo = tamano + 8;
    for (desde += sector; desde + largo <= diario.size(); desde += largo) {
        std::uint32_t comprobada = suma;
        for (int b = static_cast<int>(tamano) - 200; b > 0; b -= 200)
            comprobada += static_cast<unsigned char>(diario[desde + 4 + static_cast<std::size_t>(b)]);
        if (comprobada != leer32(diario, desde + 4 + tamano))
            return;
        l.sinSincronizar.push_back({leer32(diario, desde), desde + 4});
    }
}

Lectura leerDiario(const std::string& diario, std::uint32_t tamanoAlmacen) {
    Lectura l;
    std::size_t desde = 0;
    std::set<std::uint32_t> vistas;
    for (int segmento = 0; desde + 28 <= diario.size(); ++segmento) {
        if (std::memcmp(diario.data() + desde, kMagia, sizeof kMagia) != 0) {
            if (segmento == 0)
                l.motivo = "the journal's header is not a journal's";
            else
                leerSinSincronizar(diario, desde, l);
            break;  // SQLite plays nothing past a segment that does not begin with a header
        }
        std::uint32_t registros = leer32(diario, desde + 8);
        const std::uint32_t suma = leer32(diario, desde + 12);
        const std::uint32_t paginas = leer32(diario, desde + 16);
        const std::uint32_t sector = leer32(diario, desde + 20);
        const std::uint32_t tamano = leer32(diario, desde + 24);
        if (!potencia(sector, 32, 65536) || !potencia(tamano, 512, 65536)) {
            l.motivo = "the journal's sector or page size is impossible";
            return l;
        }
        if (segmento == 0) {
            if (tamanoAlmacen && tamano != tamanoAlmacen) {
                l.motivo = "the journal's page size is not the store's";
                return l;
            }
            if (paginas == 0) {
                l.motivo = "the journal gives the store no pages before the save";
                return l;
            }
            l.tamanoPagina = tamano;
            l.paginasAntes = paginas;
        } else if (tamano != l.tamanoPagina) {
            l.motivo = "the journal's segments disagree on the page size";
            return l;
        }
        const std::size_t largo = std::size_t{tamano} + 8;
        desde += sector;
        const bool sinSincronizar = registros == 0xffffffffu;
        if (sinSincronizar)
            registros =
                desde < diario.size() ? static_cast<std::uint32_t>((diario.size() - desde) / largo) : 0;
        for (std::uint32_t i = 0; i < registros; ++i, desde += largo) {
            if (desde + largo > diario.size()) {
                l.motivo = "the journal ends before the records it counts";
                return l;
            }
            const std::uint32_t pagina = leer32(diario, desde);
            // SQLite's check of a record: its own sum of every 200th byte of the page, from the end.
            std::uint32_t comprobada = suma;
            for (int b = static_cast<int>(tamano) - 200; b > 0; b -= 200)
                comprobada += static_cast<unsigned char>(diario[desde + 4 + static_cast<std::size_t>(b)]);
            if (comprobada != leer32(diario, desde + 4 + tamano)) {
                // A record torn by the kill ends a journal written without syncing; anywhere
                // else the journal is damaged.
                if (sinSincronizar && i + 1 == registros)
                    return l;
                l.motivo = "a record of the journal fails its check";
                return l;
            }
            // Only pages the store had before the save are journalled, each once.
            if (pagina == 0 || pagina > l.paginasAntes || !vistas.insert(pagina).second) {
                l.motivo = "the journal holds a page the store did not have before the save";
                return l;
            }
            l.registros.push_back({pagina, desde + 4});
        }
        // The next segment begins at the next sector boundary.
        desde = (desde + sector - 1) / sector * sector;
    }
    if (l.tamanoPagina == 0 && l.motivo.empty())
        l.motivo = "the journal has no header";
    return l;
}

// The journal, and the store (whole, or only its first 64 KiB, enough for its first page, with
// `tamanoAlmacen` its size); false when the disk fails to read either, or either is too large to read.
bool leerAmbos(const fs::path& ruta, std::string& almacen, std::string& diario, int& error, bool entero,
               std::uintmax_t& tamanoAlmacen) {
    const fs::path r = real(ruta);
    int errorDiario = 0;
    std::error_code ec;
    tamanoAlmacen = fs::file_size(r, ec);
    if (ec) {
        error = ec.value();
        return false;
    }
    if (entero ? !LecturaArchivo::leerLoQueSePueda(r, almacen, error) || error != 0
               : !LecturaArchivo::leerInicio(r, 65536, almacen, error))
        return false;
    if (!LecturaArchivo::leerLoQueSePueda(r.string() + "-journal", diario, errorDiario) || errorDiario != 0) {
        error = errorDiario;
        return false;
    }
    return true;
}

std::uint32_t tamanoPaginaAlmacen(const std::string& almacen) {
    if (almacen.size() < 100 || almacen.compare(0, 16, std::string("SQLite format 3", 16)) != 0)
        return 0;
    const std::uint32_t t = (std::uint32_t{static_cast<unsigned char>(almacen[16])} << 8) |
                            static_cast<unsigned char>(almacen[17]);
    const std::uint32_t tamano = t == 1 ? 65536 : t;
    return potencia(tamano, 512, 65536) ? tamano : 0;
}

}  // namespace

DiarioPendiente::Juicio DiarioPendiente::juzgar(const fs::path& ruta) {
    Juicio j;
    std::string almacen, diario;
    std::uintmax_t tamanoAlmacen = 0;
    if (!leerAmbos(ruta, almacen, diario, j.error, false, tamanoAlmacen)) {
        // Too large to read in memory is no read error: the journal cannot be checked, and is kept.
        j.estado = j.error == EFBIG ? Estado::Danado : Estado::Ilegible;
        if (j.error == EFBIG)
            j.motivo = "the journal is too large to check";
        return j;
    }
    const Lectura l = leerDiario(diario, tamanoPaginaAlmacen(almacen));
    j.motivo = l.motivo;
    if (j.motivo.empty()) {
        // A save changes the first page (its change counter, the size, the free list) whenever it
        // grows the store or commits, and writes that page only at the new counter. So the first
        // page on disk is the journalled one, or that one at the next count; and a store larger
        // than before the save has its first page in the journal. Anything else is a journal
        // written for another copy of the store.
        const std::size_t tamano = l.tamanoPagina;
        const Registro* primera = nullptr;
        for (const auto* lista : {&l.sinSincronizar, &l.registros})
            for (const auto& r : *lista)
                if (r.pagina == 1)
                    primera = &r;
        if (primera) {
            const bool igual =
                almacen.size() >= tamano && almacen.compare(0, tamano, diario, primera->datos, tamano) == 0;
            const bool siguiente =
                almacen.size() >= 100 && leer32(almacen, 24) == leer32(diario, primera->datos + 24) + 1;
            if (!igual && !siguiente)
                j.motivo = "the journal's first page is not this store's";
        } else if (tamanoAlmacen > std::uintmax_t{l.paginasAntes} * tamano) {
            j.motivo = "the store grew past the journal's size without its first page changing";
        }
        // The application never shrinks its store, so before a save it held no more pages than the
        // file or the journal's records reach; playback grows the file to the size the journal gives.
        std::uintmax_t alcanzadas = tamanoAlmacen / tamano;
        for (const auto* lista : {&l.sinSincronizar, &l.registros})
            for (const auto& r : *lista)
                alcanzadas = std::max<std::uintmax_t>(alcanzadas, r.pagina);
        if (l.paginasAntes > 2 * alcanzadas + 64) {
            j.motivo = "the journal gives the store far more pages than it or the journal holds";
            j.reproducible = false;
        }
    }
    j.estado = j.motivo.empty() ? Estado::Intacto : Estado::Danado;
    return j;
}

bool DiarioPendiente::deshacerEnMemoria(const fs::path& ruta, std::string& bytes, int& error) {
    std::string diario;
    error = 0;
    std::uintmax_t tamanoAlmacen = 0;
    if (!leerAmbos(ruta, bytes, diario, error, true, tamanoAlmacen)) {
        if (error == EFBIG)
            error = 0;  // too large to hold in memory, not unreadable
        return false;
    }
    const Lectura l = leerDiario(diario, tamanoPaginaAlmacen(bytes));
    if (!l.motivo.empty() || std::uintmax_t{l.paginasAntes} * l.tamanoPagina > (std::uintmax_t{256} << 20))
        return false;
    const std::size_t tamano = l.tamanoPagina;
    bytes.resize(std::size_t{l.paginasAntes} * tamano, '\0');
    for (const auto& r : l.registros)
        bytes.replace((r.pagina - 1) * tamano, tamano, diario, r.datos, tamano);
    return true;
}

}  // namespace almacen
