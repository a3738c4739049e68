/*
 * Turns table section numbers into list sections and back by arithmetic on the category numbers,
 * without touching the lists themselves. seccion holds the layout rule, and the reverse lookup and
 * header categories are derived from it. An object is a snapshot, so a new fetch needs a new one.
 */
#include "aplicacion/MapaSecciones.h"

#include <utility>

namespace aplicacion {

MapaSecciones::MapaSecciones(bool modoBasico, std::vector<int> categoriasBase, int filasUsuario,
                             std::optional<int> categoriaUsuario)
    : modoBasico_(modoBasico),
      categoriasBase_(std::move(categoriasBase)),
      filasUsuario_(filasUsuario),
      categoriaUsuario_(categoriaUsuario) {}

bool MapaSecciones::baseEmpiezaEnCategoria0() const {
    return !categoriasBase_.empty() && categoriasBase_.front() == 0;
}

bool MapaSecciones::usuarioPrimero() const {
    return !modoBasico_ && !baseEmpiezaEnCategoria0();
}

int MapaSecciones::numeroSecciones() const {
    const int base = static_cast<int>(categoriasBase_.size());
    return modoBasico_ ? base : base + 1;
}

MapaSecciones::Seccion MapaSecciones::seccion(int s) const {
    if (modoBasico_)
        return {Lista::Base, s};
    // With built-in categories {0, 2, 3}, table sections 0 to 3 are built-in 0, user, built-in 1,
    // built-in 2. With {2, 3} they are user, built-in 0, built-in 1. From section 2 on, both
    // layouts are shifted by one.
    if (s >= 2)
        return {Lista::Base, s - 1};
    const bool esUsuario = baseEmpiezaEnCategoria0() ? s == 1 : s == 0;
    return esUsuario ? Seccion{Lista::Usuario, 0} : Seccion{Lista::Base, 0};
}

std::optional<int> MapaSecciones::seccionTabla(Seccion s) const {
    // Tries seccion on each table section, so the two directions cannot disagree; in basic mode
    // the user's section gives nullopt.
    for (int t = 0; t < numeroSecciones(); ++t)
        if (seccion(t) == s)
            return t;
    return std::nullopt;
}

float MapaSecciones::alturaCabecera(int s) const {
    if (s == 0 && baseEmpiezaEnCategoria0())
        return 0;
    if (!modoBasico_ && s == 1 && filasUsuario_ == 0)
        return 0;
    return kAlturaCabecera;
}

std::optional<int> MapaSecciones::categoriaCabecera(int s) const {
    if (s < 0 || s >= numeroSecciones())
        return std::nullopt;
    const Seccion m = seccion(s);
    if (m.lista == Lista::Usuario) {
        if (filasUsuario_ > 0)
            return categoriaUsuario_;
        if (usuarioPrimero() && !categoriasBase_.empty())
            return categoriasBase_.front();
        return std::nullopt;
    }
    if (m.indice < 0 || m.indice >= static_cast<int>(categoriasBase_.size()))
        return std::nullopt;
    return categoriasBase_[static_cast<std::size_t>(m.indice)];
}

}  // namespace aplicacion
