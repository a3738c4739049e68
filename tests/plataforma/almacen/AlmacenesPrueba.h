#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ContextoObjetos.h"
#include "CoordinadorAlmacenes.h"
#include "Esquema.h"
#include "SqlEsquema.h"

// A temporary folder with a small base store written from rows given as attribute -> value.
class AlmacenesPrueba {
  public:
    using Fila = std::map<std::string, almacen::Valor>;

    AlmacenesPrueba() {
        std::random_device r;
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("dq_almacen_" + std::to_string(r()) + std::to_string(r()));
        std::filesystem::create_directories(carpeta_ / "usuario");
    }
    ~AlmacenesPrueba() {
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
        sqlite3* db = nullptr;
        std::filesystem::remove(rutaBase());
        sqlite3_open(rutaBase().c_str(), &db);
        for (const auto& e : almacen::EsquemaModelo::instancia().entidades()) {
            if (e.esUsuario() || std::find(omitir.begin(), omitir.end(), e.nombre) != omitir.end())
                continue;
            sqlite3_exec(db, almacen::sqlCrearTabla(e).c_str(), nullptr, nullptr, nullptr);
            auto it = filas_.find(e.nombre);
            if (it == filas_.end())
                continue;
            for (const auto& fila : it->second) {
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(db, almacen::sqlInsertar(e).c_str(), -1, &st, nullptr);
                for (std::size_t i = 0; i < e.atributos.size(); ++i) {
                    auto v = fila.find(e.atributos[i].nombre);
                    int pos = static_cast<int>(i + 1);
                    if (v == fila.end() || v->second.esNulo())
                        sqlite3_bind_null(st, pos);
                    else if (v->second.esEntero())
                        sqlite3_bind_int64(st, pos, *v->second.entero());
                    else
                        sqlite3_bind_text(st, pos, v->second.texto().c_str(), -1, SQLITE_TRANSIENT);
                }
                sqlite3_step(st);
                sqlite3_finalize(st);
            }
        }
        sqlite3_close(db);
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
    std::map<std::string, std::vector<Fila>> filas_;
};
