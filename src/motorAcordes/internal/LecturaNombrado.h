#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modelo/NotaNatural.h"
#include "motorAcordes/GeneracionRecursivaTipoAcordeBusqueda.h"
#include "motorAcordes/TextosNombrado.h"
#include "motorAcordes/TipoAcordeBusqueda.h"

namespace motorAcordes {

// Every text triple (normal, short, long) a rule of the naming can write into a piece of a reading.
// A reading being walked holds only these names; the texts are joined for the readings that are
// kept, once the search has ranked and pruned them.
enum class Pieza : std::uint8_t {
    Vacia,
    // Added notes with their usual texts, by degree.
    AddB2,
    Add2,
    AddB3,
    Add3,
    Add4,
    AddB5,
    Add5,
    AddS5,
    Add6,
    AddB7,
    Add7,
    AddB9,
    Add9,
    AddS9,
    Add11,
    AddS11,
    AddB13,
    Add13,
    // Added notes written another way in the short symbol.
    AddB9Barra,         // "/♭9"
    AddB9Tension,       // "♭9"
    Add9Solo,           // "9"
    Add9Barra,          // "/9"
    AddS9Barra,         // "/#9"
    AddS9Tension,       // "#9"
    Add11Barra,         // "/11"
    AddS11Barra,        // "/#11"
    AddS11Tension,      // "#11"
    AddB13Barra,        // "/♭13"
    AddB13Tension,      // "♭13"
    AddS5Barra,         // "/#5"
    Add7Barra,          // "/7"
    AddB7Barra,         // "/7", long "séptima bemol añadida"
    AddB7Septima,       // " add♭7", long "séptima añadida"
    AddB7BarraSeptima,  // "/7", long "séptima añadida"
    // Alterations.
    AltB9,
    AltS9,
    AltB5,
    AltS11,
    AltS5,
    // Qualities and prefixes.
    Menor,
    Disminuido,
    SemiDisminuido,
    Mayor,
    Aumentado,
    Sus2,
    Sus4,
    SeptimaMayor,
    // Omissions, in Omision order.
    No2,
    NoB3,
    No3,
    No4,
    NoB5,
    No5,
    NoS5,
    // Main numbers.
    Principal3,
    Principal4,
    Principal5,
    Principal6,
    Principal7,
    Principal9,
    Principal11,
    Principal13,
};
inline constexpr int kPiezas = static_cast<int>(Pieza::Principal13) + 1;

// The normal and short texts of a piece, and its long text among the looked-up ones.
std::string_view textoNormal(Pieza p);
std::string_view textoCorto(Pieza p);
const std::string& textoLargo(Pieza p, const TextosNombrado& t);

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

    Pieza& piezaDetalle(Grado g) { return detalleTextos_[bit(g)]; }
    Pieza piezaDetalle(Grado g) const { return detalleTextos_[bit(g)]; }
    Pieza& piezaAdd(Grado g) { return addTextos_[bit(g)]; }
    Pieza piezaAdd(Grado g) const { return addTextos_[bit(g)]; }
    Pieza& piezaOmision(Omision o) { return omisionTextos_[bit(o)]; }
    Pieza piezaOmision(Omision o) const { return omisionTextos_[bit(o)]; }
    Pieza& piezaPrefijo(Prefijo p) { return prefijoTextos_[bit(p)]; }
    Pieza piezaPrefijo(Prefijo p) const { return prefijoTextos_[bit(p)]; }
    Pieza& principal() { return principal_; }
    Pieza principal() const { return principal_; }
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
    Pieza principal_ = Pieza::Vacia;
    std::array<Pieza, kOmisiones> omisionTextos_{};
    std::array<Pieza, kPrefijos> prefijoTextos_{};
    std::array<Pieza, kGradosConTexto> detalleTextos_{};
    std::array<Pieza, kGradosConTexto> addTextos_{};
};

// Walks a seed from `intervaloActual` with counts E and A over the interval flags of its root and
// appends its finished readings, counts set but nothing assembled, to `lecturas` in depth-first order.
void nombrarLectura(VarianteBusqueda variante, LecturaNombrado semilla, int intervaloActual,
                    const std::array<int, 12>& intervalos, int numeroNotasExtra, int numeroAlteraciones,
                    std::vector<LecturaNombrado>& lecturas);

// Turns a finished reading into its result in `r` (a new reading): its flags and pieces, its symbols
// and name, its interval slots and counts, spelled from `fuente` (the notes bass first, or the
// selection by pitch class).
void ensamblarLectura(VarianteBusqueda variante, const LecturaNombrado& l, const TextosNombrado& textos,
                      const modelo::ListaNombresNotas& notas, const std::array<int, 12>& fuente,
                      int numeroNotas, TipoAcordeBusqueda& r);

// The interval flags as a bit mask (bit i = interval i).
unsigned mascaraIntervalos(const std::array<int, 12>& intervalos);

// A seed's family, root, counts and flags as a walkable reading (its texts are not read: a seed has
// none).
LecturaNombrado semillaDe(const TipoAcordeBusqueda& t, const std::array<int, 12>& intervalos);

}  // namespace motorAcordes
