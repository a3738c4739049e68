#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ContextoObjetos.h"
#include "CoordinadorAlmacenes.h"
#include "Esquema.h"
#include "SqlEsquema.h"

// A temporary base store holding only the built-in tunings a test adds, opened through the real
// coordinator and context.
class AlmacenAfinacionesPrueba {
  public:
    struct Afinacion {
        int identificador;
        std::string clave;
        std::vector<std::pair<int, int>> cuerdas;  // pitch class, octave; highest string first
    };

    explicit AlmacenAfinacionesPrueba(std::vector<Afinacion> afinaciones) {
        std::random_device r;
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("dq_guitarra_" + std::to_string(r()) + std::to_string(r()));
        std::filesystem::create_directories(carpeta_ / "usuario");
        escribirBase(afinaciones);
        coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(
            almacen::OpcionesAlmacenes{carpeta_ / "Base.sqlite", carpeta_ / "usuario", "Usuario.sqlite"});
        if (coordinador_->abrir()) {
            contexto_ = std::make_unique<almacen::ContextoObjetos>(*coordinador_);
            if (!contexto_->cargar())
                contexto_.reset();
        }
    }
    ~AlmacenAfinacionesPrueba() {
        contexto_.reset();
        coordinador_.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }

    // nullptr when the store could not be opened.
    almacen::ContextoObjetos* contexto() { return contexto_.get(); }

  private:
    void escribirBase(const std::vector<Afinacion>& afinaciones) {
        sqlite3* db = nullptr;
        sqlite3_open((carpeta_ / "Base.sqlite").c_str(), &db);
        for (const auto& e : almacen::EsquemaModelo::instancia().entidades()) {
            if (e.esUsuario())
                continue;
            sqlite3_exec(db, almacen::sqlCrearTabla(e).c_str(), nullptr, nullptr, nullptr);
            if (e.nombre != "Afinaciones")
                continue;
            for (const auto& a : afinaciones) {
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(db, almacen::sqlInsertar(e).c_str(), -1, &st, nullptr);
                auto fijar = [&](const std::string& atributo, int valor) {
                    const int i = e.indiceAtributo(atributo);
                    if (i >= 0)
                        sqlite3_bind_int64(st, i + 1, valor);
                };
                fijar("identificador", a.identificador);
                fijar("categoria", 0);
                fijar("numero_cuerdas", static_cast<int>(a.cuerdas.size()));
                for (int c = 0; c < 8; ++c) {
                    const bool hay = c < static_cast<int>(a.cuerdas.size());
                    fijar("cuerda" + std::to_string(c + 1), hay ? a.cuerdas[c].first : -1);
                    fijar("cuerda" + std::to_string(c + 1) + "_octava", hay ? a.cuerdas[c].second : -1);
                }
                if (int i = e.indiceAtributo("id_afinacion"); i >= 0)
                    sqlite3_bind_text(st, i + 1, a.clave.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(st);
                sqlite3_finalize(st);
            }
        }
        sqlite3_close(db);
    }

    std::filesystem::path carpeta_;
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
};
