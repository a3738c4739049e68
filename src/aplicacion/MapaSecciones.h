#pragma once

#include <optional>
#include <vector>

namespace aplicacion {

// How the tuning table's sections map onto the two fetched lists. In basic mode the table shows
// the built-in sections only. In advanced mode the user's section (the user list's first) joins
// them: right after category 0 when the built-in list starts with it, first otherwise, so user
// tunings (category 1) fall between category 0 and the others.
class MapaSecciones {
  public:
    enum class Lista { Base, Usuario };
    struct Seccion {
        Lista lista;
        int indice;  // section of that list; rows keep their numbers
        bool operator==(const Seccion&) const = default;
    };

    // `categoriasBase`: the category number of each built-in section, in order; `filasUsuario`:
    // the rows of the user list's first section (0 when it has none), whose category is
    // `categoriaUsuario`.
    MapaSecciones(bool modoBasico, std::vector<int> categoriasBase, int filasUsuario,
                  std::optional<int> categoriaUsuario = 1);

    int numeroSecciones() const;
    // The list section behind a table section (it may not exist: it then has no rows).
    Seccion seccion(int seccionTabla) const;
    // The table section that shows a list section; nullopt when none does.
    std::optional<int> seccionTabla(Seccion s) const;
    // 0 for category 0's section (it has no visible header) and for an empty user section after
    // it; 30 otherwise.
    float alturaCabecera(int seccionTabla) const;
    // The category whose name heads the section; nullopt for a header with nothing to name. An
    // empty user section shown first carries the name of built-in section 0, whose own header
    // then has height 0, so that name still stands above those rows.
    std::optional<int> categoriaCabecera(int seccionTabla) const;

    static constexpr float kAlturaCabecera = 30;

  private:
    bool baseEmpiezaEnCategoria0() const;
    bool usuarioPrimero() const;

    bool modoBasico_;
    std::vector<int> categoriasBase_;
    int filasUsuario_;
    std::optional<int> categoriaUsuario_;
};

}  // namespace aplicacion
