#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ContextoObjetos.h"
#include "CoordinadorAlmacenes.h"
#include "Esquema.h"
#include "NotaNatural.h"
#include "Notas.h"
#include "SqlEsquema.h"

// A temporary base store with the rows a test adds, opened through the real coordinator and context,
// so the classes under test are built exactly as at run time.
class EscalasAlmacenPrueba {
  public:
    using Fila = std::map<std::string, almacen::Valor>;

    EscalasAlmacenPrueba() {
        std::random_device r;
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("dq_modelo_" + std::to_string(r()) + "_" + std::to_string(r()));
        std::filesystem::create_directories(carpeta_ / "usuario");
        // The twelve notes with English letters as their keys (a key without text reads as itself).
        const auto lista = notas();
        for (int i = 0; i < 12; ++i)
            agregar("Notas", {{"identificador", i},
                              {"nombre", lista[i].nombreNota},
                              {"simbolo", lista[i].simbolo},
                              {"nombre_alt", lista[i].nombreNotaAlt},
                              {"simbolo_alt", lista[i].simbolo_alt}});
    }
    ~EscalasAlmacenPrueba() {
        contexto_.reset();
        coordinador_.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }

    void agregar(const std::string& entidad, Fila fila) { filas_[entidad].push_back(std::move(fila)); }

    // Writes the base store and opens both stores; false with a message on failure.
    bool abrir() {
        escribirBase();
        return reabrir();
    }
    // Opens the same files again with a fresh context (what a new launch sees).
    bool reabrir() {
        contexto_.reset();
        coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(
            almacen::OpcionesAlmacenes{carpeta_ / "Base.sqlite", carpeta_ / "usuario", "Usuario.sqlite"});
        if (!coordinador_->abrir())
            return false;
        contexto_ = std::make_unique<almacen::ContextoObjetos>(*coordinador_);
        return contexto_->cargar();
    }

    almacen::ContextoObjetos& contexto() { return *contexto_; }

    template <class T>
    std::vector<std::shared_ptr<T>> objetos(const std::string& entidad) const {
        std::vector<std::shared_ptr<T>> v;
        for (const auto& o : contexto_->objetosEntidad(entidad))
            v.push_back(std::dynamic_pointer_cast<T>(o));
        return v;
    }
    // The texts of the twelve notes with English letters, entry i = pitch class i.
    static modelo::ListaNombresNotas notas() {
        const char* sostenidos[12] = {"C", "C", "D", "D", "E", "F", "F", "G", "G", "A", "A", "B"};
        const char* bemoles[12] = {"C", "D", "D", "E", "E", "F", "G", "G", "A", "A", "B", "B"};
        modelo::ListaNombresNotas lista;
        for (int i = 0; i < 12; ++i) {
            const bool negra = std::string(sostenidos[i]) != bemoles[i];
            lista[i] = {sostenidos[i], bemoles[i], negra ? "♯" : "", negra ? "♭" : ""};
        }
        return lista;
    }

  private:
    void escribirBase() const {
        const auto ruta = carpeta_ / "Base.sqlite";
        std::filesystem::remove(ruta);
        sqlite3* db = nullptr;
        sqlite3_open(ruta.c_str(), &db);
        for (const auto& e : almacen::EsquemaModelo::instancia().entidades()) {
            if (e.esUsuario())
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
                    const int pos = static_cast<int>(i + 1);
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

    std::filesystem::path carpeta_;
    std::map<std::string, std::vector<Fila>> filas_;
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
};
