// The user store on any file at its path, above all a damaged store: opening it never fails and
// never loses the file (a file set aside holds every byte it held), every object loads, a change
// can be saved, and the next start opens the result without a word.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
