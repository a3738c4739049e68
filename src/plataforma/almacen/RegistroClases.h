#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "plataforma/almacen/ObjetoAlmacenado.h"

namespace almacen {

// Entity name -> factory of its class, so the context creates Notas, Acordes, ... objects.
// Entities without a registered class get plain ObjetoAlmacenado objects.
class RegistroClases {
  public:
    using Fabrica = std::function<std::shared_ptr<ObjetoAlmacenado>()>;

    static RegistroClases& global();

    void registrar(const std::string& entidad, Fabrica fabrica);
    std::shared_ptr<ObjetoAlmacenado> crear(const std::string& entidad) const;

  private:
    std::map<std::string, Fabrica, std::less<>> fabricas_;
};

// For a class header: `inline const bool registradaNotas = almacen::registrarClase<Notas>("Notas");`
// Every translation unit that uses the class then registers it before main().
template <class T>
bool registrarClase(const std::string& entidad) {
    static_assert(std::is_base_of_v<ObjetoAlmacenado, T>);
    RegistroClases::global().registrar(entidad, [] { return std::make_shared<T>(); });
    return true;
}

}  // namespace almacen
