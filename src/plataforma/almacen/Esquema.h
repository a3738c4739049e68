#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace almacen {

enum class TipoAtributo { Entero, Texto };

// The longest text of the user store that is read whole, in UTF-16 units: the tuning editor's name
// field (a QLineEdit) takes no more. A longer one can only come from outside the application; it
// is read cut to this, so no list ever lays out megabytes of one name.
inline constexpr std::size_t kMaximoTextoUsuario = 32767;

// Which store holds an entity: the read-only base store or the writable user store.
enum class Configuracion { Base, Usuario };

struct Atributo {
    std::string nombre;
    TipoAtributo tipo;
};

struct Entidad {
    std::string nombre;  // also the table name
    Configuracion configuracion;
    std::vector<Atributo> atributos;
    // Indexes as lists of attribute names, created by the base-store compiler.
    std::vector<std::vector<std::string>> indices;
    // Attributes whose values must be unique within the entity.
    std::vector<std::string> unicos;

    // Position of an attribute in `atributos`, or -1. Resolve once, then read by position.
    int indiceAtributo(std::string_view nombre) const;
    bool esUsuario() const { return configuracion == Configuracion::Usuario; }

    // Filled by the schema: name -> position, so lookups do not scan the attribute list.
    std::map<std::string, int, std::less<>> posiciones;
};

// The object model: the ten entities with their exact attribute names, shared by the base-store
// compiler and the run-time layer so that both agree on every column.
class EsquemaModelo {
  public:
    static const EsquemaModelo& instancia();

    const std::vector<Entidad>& entidades() const { return entidades_; }
    // The entity of that name, or nullptr.
    const Entidad* entidad(std::string_view nombre) const;

    // The nine per-language name attributes, in this order: en es fr de it zh_Hans zh_Hant ja ko.
    static const std::vector<std::string>& columnasIdioma();

  private:
    EsquemaModelo();
    std::vector<Entidad> entidades_;
};

}  // namespace almacen
