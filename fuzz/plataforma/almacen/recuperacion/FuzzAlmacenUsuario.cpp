// The user store on any file at its path, above all a damaged store: opening it never fails and
// never loses the file (a file set aside holds every byte it held), every object loads, a change
// can be saved, and the next start opens the result without a word. The inputs are damaged as disks
// damage them too, whole pages at a time, overflow pages above all (see the custom mutator).
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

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
    carpeta.escribir("usuario/DudavuQuillfretUsuario.sqlite", datos, tamano);
    const std::string entrada(reinterpret_cast<const char*>(datos), tamano);
    const almacen::OpcionesAlmacenes opciones{carpeta.ruta() / "Base.sqlite", carpeta.ruta() / "usuario",
                                              "DudavuQuillfretUsuario.sqlite", 50};
    {
        almacen::CoordinadorAlmacenes c(opciones);
        if (!c.abrir())
            std::abort();  // a user store can always be had
        // Whatever was set aside is the user's file exactly as it was.
        if (!c.usuarioApartado().empty() && leer(c.usuarioApartado()) != entrada)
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
