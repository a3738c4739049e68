#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AcordesPrueba.h"
#include "comun/BasePrueba.h"
#include "comun/CarpetaTemporal.h"
#include "comun/NotasIngles.h"
#include "modelo/NotaNatural.h"
#include "modelo/Notas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/SqlEsquema.h"

// A temporary base store with the rows a test adds, opened through the real coordinator and context,
// so the classes under test are built exactly as at run time.
class EscalasAlmacenPrueba {
  public:
    using Fila = comun::Fila;

    EscalasAlmacenPrueba() {
        std::filesystem::create_directories(carpeta_.ruta() / "usuario");
        // The twelve notes with English letters as their keys (a key without text reads as itself).
        const auto lista = comun::notasIngles();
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
        coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(almacen::OpcionesAlmacenes{
            carpeta_.ruta() / "Base.sqlite", carpeta_.ruta() / "usuario", "Usuario.sqlite"});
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

  private:
    void escribirBase() const { comun::escribirBase(carpeta_.ruta() / "Base.sqlite", filas_); }

    comun::CarpetaTemporal carpeta_{"dq_modelo_"};
    comun::FilasPorEntidad filas_;
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
};
