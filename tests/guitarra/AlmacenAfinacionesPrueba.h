/*
 * Builds a throwaway tuning database for tests and opens it. The constructor writes the rows to a
 * base file in a temporary folder, opens a coordinator on that file and a user folder, then loads
 * a context on top. Tests must check contexto() for null before use, and the pointer it returns
 * lives only as long as this object.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comun/BasePrueba.h"
#include "comun/CarpetaTemporal.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/SqlEsquema.h"

namespace guitarra {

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
        // The user folder and the base file are both put in place before the coordinator is given
        // their paths.
        std::filesystem::create_directories(carpeta_.ruta() / "usuario");
        escribirBase(afinaciones);
        coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(almacen::OpcionesAlmacenes{
            carpeta_.ruta() / "Base.sqlite", carpeta_.ruta() / "usuario", "Usuario.sqlite"});
        if (coordinador_->abrir()) {
            contexto_ = std::make_unique<almacen::ContextoObjetos>(*coordinador_);
            if (!contexto_->cargar())
                contexto_.reset();
        }
    }
    // The context was built on a reference to the coordinator, so it is released first.
    ~AlmacenAfinacionesPrueba() {
        contexto_.reset();
        coordinador_.reset();
    }

    // nullptr when the store could not be opened.
    almacen::ContextoObjetos* contexto() { return contexto_.get(); }

  private:
    void escribirBase(const std::vector<Afinacion>& afinaciones) {
        comun::FilasPorEntidad filas;
        for (const auto& a : afinaciones) {
            comun::Fila f{{"identificador", a.identificador},
                          {"categoria", 0},
                          {"id_afinacion", a.clave},
                          {"numero_cuerdas", static_cast<int>(a.cuerdas.size())}};
            // The row always fills eight string columns, numbered from 1, and marks unused ones
            // with -1. A six-string tuning gets real values in cuerda1 to cuerda6 and -1 in
            // cuerda7 and cuerda8, for both note and octave.
            for (int c = 0; c < 8; ++c) {
                const bool hay = c < static_cast<int>(a.cuerdas.size());
                f["cuerda" + std::to_string(c + 1)] = hay ? a.cuerdas[c].first : -1;
                f["cuerda" + std::to_string(c + 1) + "_octava"] = hay ? a.cuerdas[c].second : -1;
            }
            filas["Afinaciones"].push_back(std::move(f));
        }
        comun::escribirBase(carpeta_.ruta() / "Base.sqlite", filas);
    }

    // Declared first so that it is destroyed last, after the context and coordinator that use
    // files inside it.
    comun::CarpetaTemporal carpeta_{"dq_guitarra_"};
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
};

}  // namespace guitarra
