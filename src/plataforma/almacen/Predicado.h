#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/Valor.h"

namespace almacen {

class ObjetoAlmacenado;
struct NodoPredicado;

// A filter written as a format string with arguments, evaluated in memory:
//   comparisons  =  ==  !=  <>  >  >=  <  <=   of an attribute with a literal or an argument
//   AND / && , OR / || , parentheses
//   CONTAINS, CONTAINS[c], CONTAINS[d], CONTAINS[cd]   (substring; c folds case, d diacritics)
//   %@ (any value), %i (integer), %K (attribute name, must belong to the entity),
//   integer literals and quoted strings ('…' or "…", backslash escapes the next character).
// Arguments are data: their text is never parsed, so quotes, %, _ or "OR 1=1" match literally.
class Predicado {
  public:
    Predicado();  // the empty predicate: matches every object
    ~Predicado();
    Predicado(const Predicado&);
    Predicado& operator=(const Predicado&);
    Predicado(Predicado&&) noexcept;
    Predicado& operator=(Predicado&&) noexcept;

    // Parses the format; on a syntax error or a missing/mistyped argument the result is not valid().
    static Predicado desdeFormato(const std::string& formato, const std::vector<Valor>& argumentos = {});

    bool valido() const { return error_.empty(); }
    bool vacio() const { return !raiz_ && valido(); }
    const std::string& error() const { return error_; }
    const std::string& formato() const { return formato_; }

    // Binds attribute names to positions of `entidad` once; an attribute the entity lacks
    // (including one passed through %K) makes it fail with a message.
    class Compilado {
      public:
        bool evaluar(const ObjetoAlmacenado& objeto) const;

      private:
        friend class Predicado;
        std::shared_ptr<const NodoPredicado> raiz_;
    };
    bool compilar(const Entidad& entidad, Compilado& salida, std::string& error) const;

  private:
    std::shared_ptr<const NodoPredicado> raiz_;
    std::string formato_;
    std::string error_;
};

}  // namespace almacen
