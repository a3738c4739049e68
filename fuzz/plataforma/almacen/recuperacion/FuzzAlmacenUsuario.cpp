// The user store on any file at its path, above all a damaged store: opening it never fails and
// never loses the file (a file set aside holds every byte it held), every object loads, a change
// can be saved, and the next start opens the result without a word. The inputs are damaged as disks
// damage them too, whole pages at a time, overflow pages above all, single bits of the 100-byte
// header, files cut short or grown (see the custom mutator). An input may end with a journal part
// (after kMarcaDiario): the journal a save killed mid-way leaves beside the store, damaged as that
// part says, lies beside it when it is opened.
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/SqlEsquema.h"
#include "soporte/CarpetaFuzz.h"

namespace {

namespace fs = std::filesystem;

std::string leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// An empty base store with every base table, made once and then copied byte for byte.
const std::string& baseVacia() {
    static const std::string bytes = [] {
        auto& carpeta = soporte::CarpetaFuzz::instancia();
        carpeta.vaciar();
        const fs::path ruta = carpeta.ruta() / "base-inicial.sqlite";
        sqlite3* db = nullptr;
        sqlite3_open(ruta.c_str(), &db);
        for (const auto& e : almacen::EsquemaModelo::instancia().entidades())
            if (!e.esUsuario())
                sqlite3_exec(db, almacen::sqlCrearTabla(e).c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return leer(ruta);
    }();
    return bytes;
}

// What follows this in an input describes the journal beside the store: its first byte how it is
// damaged, the next four where or to what, and the rest, when the store yields no journal, the
// journal's own bytes.
constexpr std::string_view kMarcaDiario{"\0DQ-DIARIO-PENDIENTE\0", 21};

// The store's part of an input and the journal's (empty when the input has none).
std::pair<std::string_view, std::string_view> partes(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view todo(reinterpret_cast<const char*>(datos), tamano);
    const std::size_t marca = todo.rfind(kMarcaDiario);
    if (marca == std::string_view::npos)
        return {todo, {}};
    return {todo.substr(0, marca), todo.substr(marca + kMarcaDiario.size())};
}

std::uint32_t leer32(std::string_view d, std::size_t i) {
    return i + 4 <= d.size() ? (std::uint32_t{static_cast<unsigned char>(d[i])} << 24) |
                                   (std::uint32_t{static_cast<unsigned char>(d[i + 1])} << 16) |
                                   (std::uint32_t{static_cast<unsigned char>(d[i + 2])} << 8) |
                                   static_cast<unsigned char>(d[i + 3])
                             : 0;
}

// The journal a save of `almacen` killed mid-way leaves (its names rewritten, favourites deleted and
// added, nothing committed), damaged as `parte` says: intact, one bit flipped, the original size,
// the record count or the sector size replaced, or cut short. Empty when the store takes no save.
std::string diarioInterrumpido(std::string_view almacen, std::string_view parte) {
    auto& carpeta = soporte::CarpetaFuzz::instancia();
    const fs::path ruta = carpeta.escribir(
        "diario.sqlite", reinterpret_cast<const std::uint8_t*>(almacen.data()), almacen.size());
    std::string diario;
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db,
                     "PRAGMA synchronous = OFF; BEGIN; UPDATE AfinacionesUsuario SET nombre_usuario = "
                     "'interrumpida ' || rowid; DELETE FROM AfinacionesFavoritas WHERE rowid % 2 = 0; "
                     "INSERT INTO AfinacionesFavoritas (id_afinacion) VALUES ('interrumpida')",
                     nullptr, nullptr, nullptr) == SQLITE_OK)
        diario = leer(ruta.string() + "-journal");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::error_code ec;
    fs::remove(ruta, ec);
    fs::remove(ruta.string() + "-journal", ec);
    if (diario.empty())
        return parte.size() > 5 ? std::string(parte.substr(5)) : std::string();
    const unsigned modo = parte.empty() ? 0 : static_cast<unsigned char>(parte[0]) % 6;
    const std::uint32_t valor = leer32(parte, 1);
    const auto poner32 = [&](std::size_t i) {
        for (int b = 0; b < 4 && i + static_cast<std::size_t>(b) < diario.size(); ++b)
            diario[i + static_cast<std::size_t>(b)] = static_cast<char>(valor >> (24 - 8 * b));
    };
    switch (modo) {
        case 1:
            diario[(valor >> 3) % diario.size()] ^= static_cast<char>(1u << (valor & 7));
            break;
        case 2:
            poner32(16);  // the store's size in pages before the save
            break;
        case 3:
            poner32(8);  // the count of page records
            break;
        case 4:
            poner32(20);  // the sector size
            break;
        case 5:
            diario.resize(valor % diario.size());
            break;
        default:
            break;
    }
    return diario;
}

}  // namespace

namespace {

// The page size the file's header gives, or 4096 (the usual) when the header is damaged.
std::size_t tamanoPaginaDe(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano < 100 || std::memcmp(datos, "SQLite format 3", 16) != 0)
        return 4096;
    std::size_t t = (std::size_t{datos[16]} << 8) | datos[17];
    if (t == 1)
        t = 65536;
    return t >= 512 && t <= 65536 && (t & (t - 1)) == 0 ? t : 4096;
}

// Whether a page reads as an overflow page of a file of `paginas` pages: it begins with the number of
// the chain's next page (0 at its end), which no B-tree page header does.
bool pareceDesborde(const std::uint8_t* p, std::size_t paginas) {
    const std::uint32_t siguiente =
        (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    return siguiente <= paginas && p[0] != 0x02 && p[0] != 0x05 && p[0] != 0x0a && p[0] != 0x0d;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* datos, std::size_t tamano, std::size_t maximo)
    __attribute__((weak));

// Beside libFuzzer's own byte mutations, two times in three damages whole pages the way disks do:
// zeroed, erased to 0xFF or overwritten, or only the link to the next page of a chain, preferring the
// overflow pages that carry long tuning names.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* datos, std::size_t tamano, std::size_t maximo,
                                               unsigned semilla) {
    std::minstd_rand azar(semilla);
    const auto [almacen, diario] = partes(datos, tamano);
    const std::size_t largo = almacen.size();
    switch (azar() % 8) {
        case 0:
            // One bit of the 100-byte header, as a disk flips it.
            if (largo >= 100) {
                datos[azar() % 100] ^= static_cast<std::uint8_t>(1u << (azar() % 8));
                return tamano;
            }
            break;
        case 1: {
            // The store cut short, its journal part kept.
            if (largo == 0)
                break;
            const std::size_t corte = azar() % 2 ? azar() % (largo < 4096 ? largo : 4096) : azar() % largo;
            std::memmove(datos + largo - corte, datos + largo, tamano - largo);
            return tamano - corte;
        }
        case 2: {
            // The store grown by zeros or garbage, as a write past its end leaves it.
            const std::size_t mas = std::min<std::size_t>(maximo - tamano, 1 + azar() % 8192);
            if (mas == 0)
                break;
            std::memmove(datos + largo + mas, datos + largo, tamano - largo);
            const bool ceros = azar() % 2;
            for (std::size_t i = 0; i < mas; ++i)
                datos[largo + i] = ceros ? 0 : static_cast<std::uint8_t>(azar());
            return tamano + mas;
        }
        case 3: {
            // A journal beside the store, left by a save killed mid-way, damaged one way or another.
            std::uint8_t parte[5];
            for (auto& b : parte)
                b = static_cast<std::uint8_t>(azar());
            const std::size_t nuevo = largo + kMarcaDiario.size() + sizeof parte;
            if (nuevo > maximo)
                break;
            std::memcpy(datos + largo, kMarcaDiario.data(), kMarcaDiario.size());
            std::memcpy(datos + largo + kMarcaDiario.size(), parte, sizeof parte);
            return nuevo;
        }
        default:
            break;
    }
    (void)diario;
    const std::size_t pagina = tamanoPaginaDe(datos, tamano);
    const std::size_t paginas = tamano / pagina;
    if (paginas < 2 || azar() % 3 == 0 || !LLVMFuzzerMutate)
        return LLVMFuzzerMutate ? LLVMFuzzerMutate(datos, tamano, maximo) : tamano;
    const int cuantas = azar() % 4 == 0 ? 1 + static_cast<int>(azar() % 10) : 1;
    for (int n = 0; n < cuantas; ++n) {
        // Page 1 holds the header: the others are the ones worth hitting most.
        std::size_t elegida = 1 + azar() % (paginas - 1);
        for (int intento = 0; intento < 8 && !pareceDesborde(datos + elegida * pagina, paginas); ++intento)
            elegida = 1 + azar() % (paginas - 1);
        std::uint8_t* p = datos + elegida * pagina;
        switch (azar() % 5) {
            case 0:
                std::memset(p, 0, pagina);
                break;
            case 1:
                std::memset(p, 0xff, pagina);
                break;
            case 2:
                for (std::size_t i = 0; i < pagina; ++i)
                    p[i] = static_cast<std::uint8_t>(azar());
                break;
            case 3: {
                // The chain's link alone: to nowhere, to itself, to another page, or cut short.
                const std::uint32_t destino = azar() % 4 == 0   ? 0
                                              : azar() % 3 == 0 ? static_cast<std::uint32_t>(elegida + 1)
                                              : azar() % 2 == 0
                                                  ? static_cast<std::uint32_t>(azar())
                                                  : static_cast<std::uint32_t>(1 + azar() % paginas);
                p[0] = static_cast<std::uint8_t>(destino >> 24);
                p[1] = static_cast<std::uint8_t>(destino >> 16);
                p[2] = static_cast<std::uint8_t>(destino >> 8);
                p[3] = static_cast<std::uint8_t>(destino);
                break;
            }
            default:
                // The tail of the page: the end of a long name.
                std::memset(p + pagina / 2, azar() % 2 ? 0 : 0xff, pagina - pagina / 2);
        }
    }
    return tamano;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const std::string& base = baseVacia();
    auto& carpeta = soporte::CarpetaFuzz::instancia();
    carpeta.vaciar();
    carpeta.escribir("Base.sqlite", reinterpret_cast<const std::uint8_t*>(base.data()), base.size());
    fs::create_directories(carpeta.ruta() / "usuario");
    const auto [almacen, parteDiario] = partes(datos, tamano);
    const std::string entrada(almacen);
    const std::string diario = parteDiario.data() ? diarioInterrumpido(almacen, parteDiario) : std::string();
    carpeta.escribir("usuario/DudavuQuillfretUsuario.sqlite",
                     reinterpret_cast<const std::uint8_t*>(entrada.data()), entrada.size());
    if (!diario.empty())
        carpeta.escribir("usuario/DudavuQuillfretUsuario.sqlite-journal",
                         reinterpret_cast<const std::uint8_t*>(diario.data()), diario.size());
    const almacen::OpcionesAlmacenes opciones{carpeta.ruta() / "Base.sqlite", carpeta.ruta() / "usuario",
                                              "DudavuQuillfretUsuario.sqlite", 50};
    {
        almacen::CoordinadorAlmacenes c(opciones);
        if (!c.abrir())
            std::abort();  // a user store can always be had
        // Whatever was set aside is the user's file exactly as it was.
        if (!c.usuarioApartado().empty() && leer(c.usuarioApartado()) != entrada)
            std::abort();
        // A journal beside it too, when it was set aside with the store.
        const fs::path diarioApartado = c.usuarioApartado().string() + "-journal";
        if (!diario.empty() && !c.usuarioApartado().empty() && fs::exists(diarioApartado) &&
            leer(diarioApartado) != diario)
            std::abort();
        almacen::ContextoObjetos ctx(c);
        if (!ctx.cargar())
            std::abort();  // the application would stop here
        if (c.usuarioSoloLectura())
            return 0;
        auto favorita = ctx.insertar("AfinacionesFavoritas");
        if (!favorita)
            std::abort();
        favorita->escribir("id_afinacion", "fuzz");
        if (!ctx.guardar())
            std::abort();
        if (c.usuarioEnMemoria())
            return 0;
    }
    // Told once: the next start finds a whole store of ours, with the saved change in it.
    almacen::CoordinadorAlmacenes c(opciones);
    if (!c.abrir() || !c.aviso().empty() || !c.usuarioApartado().empty())
        std::abort();
    almacen::ContextoObjetos ctx(c);
    if (!ctx.cargar())
        std::abort();
    bool hallada = false;
    for (const auto& o : ctx.objetosEntidad("AfinacionesFavoritas"))
        hallada = hallada || o->texto("id_afinacion") == "fuzz";
    if (!hallada)
        std::abort();
    return 0;
}
