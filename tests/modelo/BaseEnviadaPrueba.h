#pragma once

// The shipped base store, as built from the repository's sources, opened once per suite beside an
// empty user store of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comun/CarpetaTemporal.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/recursos/Recursos.h"

class BaseEnviada : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
        ASSERT_FALSE(base.empty()) << "the base store has not been built";
        carpeta = std::make_unique<comun::CarpetaTemporal>("dq_base_enviada_");
        coordinador = new almacen::CoordinadorAlmacenes({base, carpeta->ruta(), "Usuario.sqlite"});
        ASSERT_TRUE(coordinador->abrir()) << coordinador->error();
        contexto = new almacen::ContextoObjetos(*coordinador);
        ASSERT_TRUE(contexto->cargar()) << contexto->ultimoError();
    }
    static void TearDownTestSuite() {
        // The context goes before the coordinator it was built on, and the folder last. If setup
        // stopped early the pointers are still null, which delete accepts.
        delete contexto;
        delete coordinador;
        contexto = nullptr;
        coordinador = nullptr;
        carpeta.reset();
    }

    // Every loaded object of `entidad` that is a T.
    template <class T>
    static std::vector<std::shared_ptr<T>> todos(const std::string& entidad) {
        std::vector<std::shared_ptr<T>> v;
        // Objects of another class are skipped silently, so an empty result can also mean the
        // wrong T.
        for (const auto& o : contexto->objetosEntidad(entidad))
            if (auto t = std::dynamic_pointer_cast<T>(o))
                v.push_back(t);
        return v;
    }

    static inline std::unique_ptr<comun::CarpetaTemporal> carpeta;
    static inline almacen::CoordinadorAlmacenes* coordinador = nullptr;
    static inline almacen::ContextoObjetos* contexto = nullptr;
};
