#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/PeticionBusqueda.h"

namespace almacen {

// A fetched-results controller: runs its request over the context and keeps the result as
// objects of class T, in sort order and by (section, row). The predicate can be replaced
// between fetches.
template <class T = ObjetoAlmacenado>
class ControladorResultados {
  public:
    ControladorResultados(ContextoObjetos& contexto, PeticionBusqueda peticion)
        : contexto_(&contexto), peticion_(std::move(peticion)) {}

    PeticionBusqueda& peticion() { return peticion_; }
    const PeticionBusqueda& peticion() const { return peticion_; }

    // Replaces the predicate; false (predicate left unchanged) when the format does not parse.
    bool establecerPredicado(const std::string& formato, const std::vector<Valor>& argumentos = {}) {
        Predicado p = Predicado::desdeFormato(formato, argumentos);
        if (!p.valido()) {
            error_ = p.error();
            return false;
        }
        peticion_.predicado = std::move(p);
        return true;
    }
    void quitarPredicado() { peticion_.predicado = Predicado(); }

    // False (with error()) for an unknown entity or attribute, or an object not of class T;
    // the previous result is then cleared.
    bool ejecutar() {
        std::vector<Objeto> crudos;
        objetos_.clear();
        secciones_.clear();
        if (!contexto_->buscar(peticion_, crudos, secciones_, error_)) {
            secciones_.clear();
            return false;
        }
        objetos_.reserve(crudos.size());
        for (auto& o : crudos) {
            auto t = std::dynamic_pointer_cast<T>(o);
            if (!t) {
                error_ = "objects of \"" + peticion_.entidad + "\" are not of the requested class";
                objetos_.clear();
                secciones_.clear();
                return false;
            }
            objetos_.push_back(std::move(t));
        }
        error_.clear();
        return true;
    }

    const std::vector<std::shared_ptr<T>>& objetos() const { return objetos_; }
    // nullptr outside the fetched sections and rows.
    std::shared_ptr<T> objetoEn(std::size_t seccion, std::size_t fila) const {
        if (seccion >= secciones_.size() || fila >= secciones_[seccion].numeroObjetos)
            return nullptr;
        return objetos_[secciones_[seccion].inicio + fila];
    }
    const std::vector<InfoSeccion>& secciones() const { return secciones_; }
    const std::string& error() const { return error_; }

    // Results are never cached on disk, so there is nothing to delete.
    static void borrarCache(const std::string&) {}

  private:
    ContextoObjetos* contexto_;
    PeticionBusqueda peticion_;
    std::vector<std::shared_ptr<T>> objetos_;
    std::vector<InfoSeccion> secciones_;
    std::string error_;
};

}  // namespace almacen
