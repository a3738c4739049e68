/*
 * Gives the editing tests a real store to write to: a coordinator opens the base resource together
 * with Usuario.sqlite in a temporary folder, and an object context is loaded on top of it. Calling
 * abrir again replaces both over the same folder, so what a test then finds was loaded anew.
 * References taken from contexto() or coordinador() before that call must not be used after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/recursos/Recursos.h"

namespace afinador::pantalla {

// The shipped base store with a user store in a folder of its own, reopened as after a restart.
class AlmacenEdicion {
  public:
    AlmacenEdicion()
        : carpeta_(std::filesystem::temp_directory_path() /
                   ("dq_edicion_" + std::to_string(std::random_device{}()))) {
        abrir();
    }
    ~AlmacenEdicion() {
        // The context was built on the coordinator, so it goes first; both are released before
        // their folder is removed, and a failed removal lands in ec instead of throwing.
        contexto_.reset();
        coordinador_.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }
    // ASSERT_TRUE needs a function returning void, so these checks cannot sit in the constructor
    // itself.
    void abrir() {
        contexto_.reset();
        coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(almacen::OpcionesAlmacenes{
            recursos::rutaRecurso("DudavuQuillfretBase", "sqlite"), carpeta_, "Usuario.sqlite"});
        ASSERT_TRUE(coordinador_->abrir());
        contexto_ = std::make_unique<almacen::ContextoObjetos>(*coordinador_);
        ASSERT_TRUE(contexto_->cargar());
    }
    almacen::ContextoObjetos& contexto() { return *contexto_; }
    almacen::CoordinadorAlmacenes& coordinador() { return *coordinador_; }
    // Returns the first user tuning with this id, or null when none matches.
    std::shared_ptr<modelo::Afinaciones> buscar(const std::string& id) {
        for (const auto& o : contexto_->objetosEntidad("AfinacionesUsuario")) {
            auto a = std::dynamic_pointer_cast<modelo::Afinaciones>(o);
            if (a && a->id_afinacion() == id) {
                return a;
            }
        }
        return nullptr;
    }
    std::size_t usuario() { return contexto_->objetosEntidad("AfinacionesUsuario").size(); }

  private:
    std::filesystem::path carpeta_;
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
};

}  // namespace afinador::pantalla
