#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/Valor.h"

namespace almacen {

class ContextoObjetos;

// One stored row as an object. The context hands out exactly one shared object per row, so
// derived state built by a subclass is shared by every reader. Objects outlive their deletion:
// a deleted object keeps its values and answers eliminado() == true.
class ObjetoAlmacenado {
  public:
    ObjetoAlmacenado() = default;
    virtual ~ObjetoAlmacenado() = default;
    ObjetoAlmacenado(const ObjetoAlmacenado&) = delete;
    ObjetoAlmacenado& operator=(const ObjetoAlmacenado&) = delete;

    // An object made outside a context and never filled has an empty entity with no attributes.
    const Entidad& entidad() const { return entidad_ ? *entidad_ : entidadVacia(); }
    const std::string& nombreEntidad() const { return entidad().nombre; }
    // Row identity in its store; 0 for an inserted object not saved yet.
    std::int64_t identidadFila() const { return fila_; }

    // Typed reads by attribute name. An unknown attribute reads as absent.
    std::optional<std::int64_t> entero(std::string_view atributo) const;
    // Absent (or non-text) reads as "".
    const std::string& texto(std::string_view atributo) const;
    const Valor& valor(std::string_view atributo) const;
    // Reads by position (Entidad::indiceAtributo), for loops that must not look names up.
    const Valor& valorEn(int indice) const {
        return indice >= 0 && static_cast<std::size_t>(indice) < valores_.size()
                   ? valores_[static_cast<std::size_t>(indice)]
                   : valorNulo();
    }
    const std::vector<Valor>& valores() const { return valores_; }
    // The attribute's text folded for case and diacritics (as CONTAINS[cd] compares it), kept
    // until the value changes, so repeated name searches fold each name once.
    const std::string& textoPlegadoEn(int indice) const;

    // Writes are allowed only on user-store entities and known attributes; false otherwise.
    // The context saves them on guardar(). alCargarValores() runs again after a write.
    bool escribir(std::string_view atributo, Valor valor);

    bool eliminado() const { return eliminado_; }
    bool modificado() const { return modificado_; }

  protected:
    // Called after the stored values are loaded, after each write and after a rollback,
    // so a subclass can (re)build its derived, unstored state.
    virtual void alCargarValores() {}

  private:
    static const Valor& valorNulo();
    static const Entidad& entidadVacia();
    friend class ContextoObjetos;
    friend void prepararObjetoSuelto(ObjetoAlmacenado&, const Entidad&, std::vector<Valor>);
    void preparar(const Entidad& entidad, std::int64_t fila, std::vector<Valor> valores);

    const Entidad* entidad_ = nullptr;
    std::int64_t fila_ = 0;
    std::vector<Valor> valores_;
    std::vector<Valor> guardados_;  // values as stored, for rollback
    bool eliminado_ = false;
    bool modificado_ = false;
    mutable std::vector<std::string> plegados_;  // by attribute position, filled on demand
    mutable std::vector<bool> plegadoListo_;
};

using Objeto = std::shared_ptr<ObjetoAlmacenado>;

}  // namespace almacen
