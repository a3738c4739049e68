/*
 * Builds a throwaway folder holding a base store, plus an empty subfolder where a coordinator can
 * keep its user store, and removes both on destruction. Rows gathered through agregar() stay in
 * memory until escribirBase() writes them, so rows must be added first. The paths in opciones()
 * then let a coordinator open the same files that the tests read, damage or replace directly.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "comun/BasePrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/SqlEsquema.h"

// A temporary folder with a small base store written from rows given as attribute -> value.
class AlmacenesPrueba {
  public:
    using Fila = comun::Fila;

    AlmacenesPrueba() {
        std::random_device r;
        // Two random numbers in the name keep fixtures that live at the same time in separate
        // folders.
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("dq_almacen_" + std::to_string(r()) + std::to_string(r()));
        // Creates the parent folder too, so this one call prepares both.
        std::filesystem::create_directories(carpeta_ / "usuario");
    }
    ~AlmacenesPrueba() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }

    const std::filesystem::path& carpeta() const { return carpeta_; }
    std::filesystem::path rutaBase() const { return carpeta_ / "Base.sqlite"; }
    std::filesystem::path carpetaUsuario() const { return carpeta_ / "usuario"; }
    std::filesystem::path rutaUsuario() const { return carpetaUsuario() / "DudavuQuillfretUsuario.sqlite"; }
    almacen::OpcionesAlmacenes opciones() const {
        return {rutaBase(), carpetaUsuario(), "DudavuQuillfretUsuario.sqlite"};
    }

    void agregar(const std::string& entidad, Fila fila) { filas_[entidad].push_back(std::move(fila)); }

    // Writes the base store with every base table (empty unless rows were added).
    void escribirBase(const std::vector<std::string>& omitir = {}) const {
        comun::escribirBase(rutaBase(), filas_, omitir);
    }

    static std::string leerArchivo(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static void escribirArchivo(const std::filesystem::path& p, const std::string& contenido) {
        std::ofstream f(p, std::ios::binary);
        f << contenido;
    }

  private:
    std::filesystem::path carpeta_;
    comun::FilasPorEntidad filas_;
};
