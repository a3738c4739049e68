#pragma once

#include <optional>
#include <string>

#include "plataforma/almacen/ObjetoAlmacenado.h"
#include "plataforma/almacen/RegistroClases.h"

namespace modelo {

// A favourite mark: one user-store row per favourite tuning, naming it by its key.
class AfinacionesFavoritas : public almacen::ObjetoAlmacenado {
  public:
    std::optional<int> identificador() const;
    const std::string& id_afinacion() const { return texto("id_afinacion"); }
    bool definirIdentificador(int identificador) { return escribir("identificador", identificador); }
    bool definirIdAfinacion(const std::string& id) { return escribir("id_afinacion", id); }
};

inline const bool registradaAfinacionesFavoritas =
    almacen::registrarClase<AfinacionesFavoritas>("AfinacionesFavoritas");

}  // namespace modelo
