#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modelo/NotaNatural.h"
#include "motorAcordes/nombrado/GeneracionRecursivaTipoAcordeBusqueda.h"
#include "motorAcordes/nombrado/TextosNombrado.h"
#include "motorAcordes/nombrado/TipoAcordeBusqueda.h"

namespace motorAcordes {

// A reading while the naming walks it: the same flags as a TipoAcordeBusqueda and, for each text
// piece, the name of the triple written there. Small and flat, so a branch is a plain copy.
class LecturaNombrado {
  public:
    Familia familia() const { return familia_; }
    void setFamilia(Familia f) { familia_ = f; }
    int tonica() const { return tonica_; }
    void setTonica(int t) { tonica_ = static_cast<std::int8_t>(t); }
    int numeroNotas() const { return numeroNotas_; }
    void setNumeroNotas(int n) { numeroNotas_ = static_cast<std::int8_t>(n); }
    int prioridadTipo() const { return prioridad_; }
    void setPrioridadTipo(int p) { prioridad_ = p; }
    // The intervals that sound above the root (bit i = interval i).
    unsigned intervalos() const { return intervalos_; }
    void setIntervalos(unsigned m) { intervalos_ = static_cast<std::uint16_t>(m); }

    bool esMenor() const { return calidad(kMenor); }
    void setEsMenor(bool b) { poner(kMenor, b); }
    bool esMayor() const { return calidad(kMayor); }
    void setEsMayor(bool b) { poner(kMayor, b); }
    bool esAumentado() const { return calidad(kAumentado); }
    void setEsAumentado(bool b) { poner(kAumentado, b); }
    bool esDisminuido() const { return calidad(kDisminuido); }
    void setEsDisminuido(bool b) { poner(kDisminuido, b); }
    bool esSuspendido() const { return calidad(kSuspendido); }
    void setEsSuspendido(bool b) { poner(kSuspendido, b); }
    bool esIncompleto() const { return calidad(kIncompleto); }
    void setEsIncompleto(bool b) { poner(kIncompleto, b); }

    bool intervaloDetalle(Grado g) const { return g < Grado::B11 && ((detalle_ >> bit(g)) & 1u) != 0; }
    void setIntervaloDetalle(Grado g, bool b) {
        if (g < Grado::B11)
            detalle_ = b ? detalle_ | (1u << bit(g)) : detalle_ & ~(1u << bit(g));
    }
    bool add(Grado g) const { return g != Grado::BB7 && ((add_ >> bit(g)) & 1u) != 0; }
    void setAdd(Grado g, bool b) {
        if (g != Grado::BB7)
            add_ = b ? add_ | (1u << bit(g)) : add_ & ~(1u << bit(g));
    }
    bool omision(Omision o) const { return ((omision_ >> bit(o)) & 1u) != 0; }
    void setOmision(Omision o, bool b) {
        omision_ = static_cast<std::uint8_t>(b ? omision_ | (1u << bit(o)) : omision_ & ~(1u << bit(o)));
    }

    // Degrees name the first kGradosConTexto only.
    Pieza& piezaDetalle(Grado g) { return piezas_[ranura(ranuraDetalle(g))]; }
    Pieza piezaDetalle(Grado g) const { return piezas_[ranura(ranuraDetalle(g))]; }
    Pieza& piezaAdd(Grado g) { return piezas_[ranura(ranuraAdd(g))]; }
    Pieza piezaAdd(Grado g) const { return piezas_[ranura(ranuraAdd(g))]; }
    Pieza& piezaOmision(Omision o) { return piezas_[ranura(ranuraOmision(o))]; }
    Pieza piezaOmision(Omision o) const { return piezas_[ranura(ranuraOmision(o))]; }
    Pieza& piezaPrefijo(Prefijo p) { return piezas_[ranura(ranuraPrefijo(p))]; }
    Pieza piezaPrefijo(Prefijo p) const { return piezas_[ranura(ranuraPrefijo(p))]; }
    Pieza& principal() { return piezas_[ranura(kRanuraPrincipal)]; }
    Pieza principal() const { return piezas_[ranura(kRanuraPrincipal)]; }
    // Every slot at once, as a result holds them.
    const PiezasLectura& piezas() const { return piezas_; }
    // The flags as bit masks (bit i = Grado i or Omision i), as a result takes them.
    std::uint32_t mascaraDetalle() const { return detalle_; }
    std::uint32_t mascaraAdd() const { return add_; }
    std::uint8_t mascaraOmision() const { return omision_; }
    // The long name's major-seventh suffix: written or empty.
    bool sufijoSeptimaMayor() const { return sufijo7_; }
    void setSufijoSeptimaMayor(bool b) { sufijo7_ = b; }

    // The counts the walk ends with.
    int numeroNotasExtra() const { return extra_; }
    int numeroAlteraciones() const { return alteraciones_; }
    int numeroTotalNotasExtraYAlteraciones() const { return extra_ + alteraciones_; }
    void setCuentas(int extra, int alteraciones) {
        extra_ = static_cast<std::int8_t>(extra);
        alteraciones_ = static_cast<std::int8_t>(alteraciones);
    }

  private:
    static constexpr std::uint8_t kMenor = 1, kMayor = 2, kAumentado = 4, kDisminuido = 8, kSuspendido = 16,
                                  kIncompleto = 32;
    template <typename E>
    static constexpr unsigned bit(E e) {
        return static_cast<unsigned>(e);
    }
    static constexpr std::size_t ranura(int r) { return static_cast<std::size_t>(r); }
    bool calidad(std::uint8_t c) const { return (calidades_ & c) != 0; }
    void poner(std::uint8_t c, bool b) {
        calidades_ = static_cast<std::uint8_t>(b ? calidades_ | c : calidades_ & ~c);
    }

    std::uint32_t detalle_ = 0;
    std::uint32_t add_ = 0;
    std::int32_t prioridad_ = 0;
    std::uint16_t intervalos_ = 0;
    std::uint8_t omision_ = 0;
    std::uint8_t calidades_ = 0;
    Familia familia_ = Familia::Ninguna;
    std::int8_t tonica_ = 0;
    std::int8_t numeroNotas_ = 0;
    std::int8_t extra_ = 0;
    std::int8_t alteraciones_ = 0;
    bool sufijo7_ = false;
    PiezasLectura piezas_{};
};

// The interval of `nota` over `tonica`, as modelo::NotaNatural::intervalo gives it, inline: the
// naming asks for it in its inner loops.
constexpr int intervaloSobre(int nota, int tonica) {
    return (nota % 12 - tonica % 12 + 24) % 12;
}

// The interval flags as a bit mask (bit i = interval i).
unsigned mascaraIntervalos(const std::array<int, 12>& intervalos);

// Whether any of the intervals `is` sounds in the flags `f`.
inline bool algunoDe(const std::array<int, 12>& f, std::initializer_list<int> is) {
    for (int i : is)
        if (f[i] != 0)
            return true;
    return false;
}

// A seed's family, root, counts and flags as a walkable reading (its texts are not read: a seed has
// none).
LecturaNombrado semillaDe(const TipoAcordeBusqueda& t, const std::array<int, 12>& intervalos);

}  // namespace motorAcordes
