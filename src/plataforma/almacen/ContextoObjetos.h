#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/almacen/ObjetoAlmacenado.h"
#include "plataforma/almacen/PeticionBusqueda.h"
#include "plataforma/almacen/RegistroClases.h"

namespace almacen {

// The one object context: every row of both stores is loaded once into one shared object
// (identity map), fetches run in memory over those objects, and inserts, writes and deletes of
// user-store objects are kept until guardar() writes them in one transaction.
class ContextoObjetos {
  public:
    explicit ContextoObjetos(CoordinadorAlmacenes& coordinador,
                             const RegistroClases& registro = RegistroClases::global());
    ~ContextoObjetos();
    ContextoObjetos(const ContextoObjetos&) = delete;
    ContextoObjetos& operator=(const ContextoObjetos&) = delete;

    // Loads every entity of both stores. False (with ultimoError()) when a store cannot be read. A
    // user store the disk fails to read once it is open gives way to what can still be read of it
    // (the coordinator says so in its notice), and that is loaded.
    bool cargar();

    // Live objects of an entity in row order: pending inserts included, deleted ones left out.
    // Empty for an unknown entity.
    const std::vector<Objeto>& objetosEntidad(const std::string& entidad) const;

    // Filters, sorts and sections the objects of peticion.entidad. False with `error` for an
    // unknown entity, an invalid predicate or an attribute the entity lacks.
    bool buscar(const PeticionBusqueda& peticion, std::vector<Objeto>& resultado,
                std::vector<InfoSeccion>& secciones, std::string& error) const;

    // A new object of a user-store entity, created by its registered class; nullptr otherwise.
    Objeto insertar(const std::string& entidad);
    template <class T>
    std::shared_ptr<T> insertar(const std::string& entidad) {
        return std::dynamic_pointer_cast<T>(insertar(entidad));
    }
    // Marks a user-store object deleted (it stays valid for whoever holds it). False for base objects.
    bool eliminar(const Objeto& objeto);

    bool tieneCambios() const;
    // Writes every pending change in one transaction. Nothing is written without changes.
    // On failure: false, ultimoError(), and the context goes back to the stored state.
    bool guardar();
    // Drops every pending change, back to the stored state.
    void deshacer();

    const std::string& ultimoError() const { return error_; }
    // Why the last save failed, as a CoordinadorAlmacenes::claveCausa() string-table key for the
    // user's language ("" when the failure says no more than ultimoError()).
    const std::string& claveCausaError() const { return claveCausa_; }
    CoordinadorAlmacenes& coordinador() const { return coordinador_; }

  private:
    bool cargarEntidad(const Entidad& entidad);

    CoordinadorAlmacenes& coordinador_;
    const RegistroClases& registro_;
    std::map<std::string, std::vector<Objeto>, std::less<>> objetos_;
    std::vector<Objeto> insertados_;
    std::vector<Objeto> eliminados_;
    std::string error_;
    bool lecturaUsuarioFallida_ = false;  // the last load failed on a read of the user store
    std::string claveCausa_;
};

}  // namespace almacen
