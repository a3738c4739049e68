#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guitarra/RegistroPosicionAcorde.h"
#include "modelo/InterfazTipoAcorde.h"
#include "modelo/NotaNatural.h"

namespace modelo {
class Notas;
}  // namespace modelo

namespace motorAcordes {

// Degrees a reading can name. The first 19 carry a detail flag and a triple of added-note texts;
// B11 and B6 exist only as added-note flags (no text ever names them), and BB7 has texts but no
// added-note flag.
enum class Grado : std::uint8_t {
    B2,
    I2,
    B3,
    I3,
    I4,
    B5,
    I5,
    S5,
    I6,
    BB7,
    B7,
    I7,
    B9,
    I9,
    S9,
    I11,
    S11,
    B13,
    I13,
    B11,
    B6
};
inline constexpr int kGradosConTexto = 19;
inline constexpr int kGrados = 21;

// Implied notes a reading leaves out, in the order their texts close a chord symbol.
enum class Omision : std::uint8_t { No2, NoB3, No3, No4, NoB5, No5, NoS5 };
inline constexpr int kOmisiones = 7;

// Texts written in front of the main number: flat fifth, augmented, major seventh.
enum class Prefijo : std::uint8_t { B5, S5, I7 };
inline constexpr int kPrefijos = 3;

// Every text piece comes in three lengths: for the short symbol, the long symbol and the name.
enum class Longitud : std::uint8_t { Texto, Corto, Largo };

// Every text triple (normal, short, long) a rule of the naming can write into a text slot of a
// reading. Readings hold only these names; a text is looked up when it is read.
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
    AddS9Barra,         // "/♯9"
    AddS9Tension,       // "♯9"
    Add11Barra,         // "/11"
    AddS11Barra,        // "/♯11"
    AddS11Tension,      // "♯11"
    AddB13Barra,        // "/♭13"
    AddB13Tension,      // "♭13"
    AddS5Barra,         // "/♯5"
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

// A reading's text slots in one table: the omitted notes, the degrees' own texts (the first
// kGradosConTexto degrees), the prefixes, the main number and the added notes' texts.
inline constexpr int kRanuraPrincipal = kOmisiones + kGradosConTexto + kPrefijos;
inline constexpr int kRanurasTexto = kRanuraPrincipal + 1 + kGradosConTexto;
using PiezasLectura = std::array<Pieza, kRanurasTexto>;
static_assert(kRanurasTexto <= 64, "a reading marks its written slots in one 64-bit mask");
constexpr int ranuraOmision(Omision o) {
    return static_cast<int>(o);
}
constexpr int ranuraPrefijo(Prefijo p) {
    return kOmisiones + kGradosConTexto + static_cast<int>(p);
}
// -1 for the degrees without texts.
constexpr int ranuraDetalle(Grado g) {
    return static_cast<int>(g) < kGradosConTexto ? kOmisiones + static_cast<int>(g) : -1;
}
constexpr int ranuraAdd(Grado g) {
    return static_cast<int>(g) < kGradosConTexto ? kRanuraPrincipal + 1 + static_cast<int>(g) : -1;
}

struct TextosNombrado;

// The family a reading was seeded as; compared as an enum, shown nowhere.
enum class Familia : std::uint8_t {
    Ninguna,
    Sexta,
    Decimotercera,
    Undecima,
    Novena,
    Septima,
    Quinta,
    Cuarta,
    Tercera,
    Otros,
    Incompleto
};
// The family word ("sexta", "undécima", …; "" for Ninguna) and back (unknown words give Ninguna).
const std::string& palabraFamilia(Familia familia);
Familia familiaDePalabra(std::string_view palabra);

// One reading of a set of notes as a chord type on a root: the interval slots of the type found,
// the flags and text pieces its symbols and name are built from, its ranking values and its
// spelled notes. Answers InterfazTipoAcorde like a stored chord type, so a screen can take it over
// as its current chord type.
//
// Texts start empty; indexed reads outside their tables answer 0 or an empty text. Copies are made
// only through copiaMutable(), which leaves out what a copy must not carry (the key of a stored
// type, the required-note count and the note tables filled by a placement), and through copia(),
// the whole reading as a screen takes it over.
class TipoAcordeBusqueda : public modelo::InterfazTipoAcorde {
  public:
    using InterfazTipoAcorde::obtenerNotasAcorde;
    using InterfazTipoAcorde::obtenerNotasNecesariasAcorde;

    TipoAcordeBusqueda();
    // The same with the root's interval symbol already looked up.
    explicit TipoAcordeBusqueda(const std::string& simboloFundamental);
    TipoAcordeBusqueda(TipoAcordeBusqueda&&) noexcept = default;
    TipoAcordeBusqueda& operator=(TipoAcordeBusqueda&&) noexcept = default;
    ~TipoAcordeBusqueda() override = default;

    // An independent reading with every property of this one except those named above.
    TipoAcordeBusqueda copiaMutable() const;
    // The same copy built in place (e.g. by std::make_shared).
    struct Copia {};
    TipoAcordeBusqueda(Copia, const TipoAcordeBusqueda& origen);
    // Turns this reading into what a copy of it would be, for a reading nobody reads again.
    void quitarLoQueNoSeCopia();
    // Makes this reading what TipoAcordeBusqueda(simboloFundamental) would be, keeping the storage
    // its texts already hold, so a search can refill a result nobody else holds.
    void reiniciar(const std::string& simboloFundamental);

    // Everything of this reading, its key and placement included, in an object of its own.
    std::shared_ptr<modelo::InterfazTipoAcorde> copia() const override;

    // Rebuilds the slot-value and optional lists from the slots; nothing else.
    void rellenarArraysIntervalos();

    // ---- InterfazTipoAcorde ----
    int identificador() const override { return -1; }  // a reading is never a stored row
    const std::string& id_acorde() const override { return id_acorde_; }
    int intervalo(int i) const override;
    int intervalo_es_opcional(int i) const override;
    // A reading carries its symbols in the lists below; these stay empty.
    const std::string& intervalo_simbolo(int i) const override;
    const std::string& intervalo_simbolo_nota(int i) const override;
    const std::string& simbolo_corto_principal() const override { return simbolo_corto_principal_; }
    const std::string& simbolo_largo_principal() const override { return simbolo_largo_principal_; }
    const Enteros12& arrayIntervalosEnTipoDeAcorde() const override { return intervalos_; }
    const Enteros12& arrayIntervalosOmisionAceptadaEnTipoDeAcorde() const override { return omisiones_; }
    const Textos12& arraySimbolosIntervalosEnTipoDeAcorde() const override { return simbolosIntervalos_; }
    const Textos12& arraySimbolosNotasIntervalosEnTipoDeAcorde() const override {
        return simbolosNotasIntervalos_;
    }
    const Textos12& arrayNombresNotasEnTipoDeAcordeSegunSeleccion() const override { return nombresNotas_; }
    const Textos12& arraySimbolosNotasEnTipoDeAcordeSegunSeleccion() const override { return simbolosNotas_; }
    const Textos12& arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama() const override {
        return simbolosNotasPentagrama_;
    }
    std::string nombreAcorde() const override { return nombreAcorde_; }
    int numeroNotas() const override { return numeroNotas_; }
    int numeroNotasNecesarias() const override { return numeroNotasNecesarias_; }

    // General speller: places the reading (its slot-value list, as of the last
    // rellenarArraysIntervalos) on `tonica` by the chord letter rule. Unlike a stored type it never
    // writes a natural sign on the staff. A root outside 0..11 leaves an empty placement.
    void obtenerNotasAcorde(int tonica, const modelo::ListaNombresNotas& notas, int sostenidoOBemol) override;
    void obtenerNotasNecesariasAcorde(int tonica) override;

    // Spellers of the notes actually chosen: each chosen note is named as the general speller names
    // it once the reading is taken over (by the accidental of its interval in the reading over a
    // natural root, by the ♭/♯ choice `sostenidoOBemol` over a black one), so a chord reads one way
    // in the results and on the screen. They read the interval texts the naming wrote and may run
    // before rellenarArraysIntervalos; only the chosen notes' entries of the three name lists are
    // written. From a fretted search record (its first numeroNotasTocadas found notes).
    void obtenerNotasAcordeSegunPosicionAcorde(int tonica, const modelo::ListaNombresNotas& notas,
                                               const guitarra::RegistroPosicionAcorde& posicion,
                                               int sostenidoOBemol);
    void obtenerNotasAcordeSegunPosicionAcorde(const modelo::Notas& tonica,
                                               const std::vector<std::shared_ptr<modelo::Notas>>& notas,
                                               const guitarra::RegistroPosicionAcorde& posicion,
                                               int sostenidoOBemol);
    // From a list of chosen notes (its first `numero` entries), as found in a search record.
    void obtenerNotasAcordeSegunNotasElegidas(int tonica, const modelo::ListaNombresNotas& notas,
                                              const std::array<int, 12>& elegidas, int numero,
                                              int sostenidoOBemol);
    // From a pitch-class selection (entries equal to 1 are chosen), ascending.
    void obtenerNotasAcordeSegunArpegio(int tonica, const modelo::ListaNombresNotas& notas,
                                        const std::array<int, 12>& seleccion, int sostenidoOBemol);
    void obtenerNotasAcordeSegunArpegio(const modelo::Notas& tonica,
                                        const std::vector<std::shared_ptr<modelo::Notas>>& notas,
                                        const std::array<int, 12>& seleccion, int sostenidoOBemol);

    const Enteros12& getArrayNotasAcorde() const override { return notasAcorde_; }
    const Enteros12& getArrayOrdenNotasAcorde() const override { return ordenNotas_; }
    const Enteros12& getArrayNotasEnOrdenAcorde() const override { return notasEnOrden_; }
    const Enteros12& getArrayNotasNaturalesDeNotasEnTipoDeAcorde() const override { return notasNaturales_; }
    const Enteros12& getArrayNotasNecesariasAcorde() const override { return notasNecesarias_; }
    int notaEsNecesariaEnAcorde(int nota) const;

    // Spelling rules (chord letter rule, shared with the stored chord types).
    static int esNotaNatural(int nota);
    static int obtenerNotaNaturalDeNota(int nota, const std::string& simboloIntervalo,
                                        int seleccionSostenidoOBemol, int tonica);
    static int obtenerNotaNaturalDeNotaAlt(int nota, const std::string& simboloIntervalo,
                                           int seleccionSostenidoOBemol);
    static std::string obtenberSimboloNota(int intervalo, int intervaloNotaNatural);

    // ---- Own properties ----
    void setId_acorde(std::string id) { id_acorde_ = std::move(id); }
    // Copied into the reading's own strings, which keep their storage from one refill to the next.
    void setNombreAcorde(std::string_view t) { nombreAcorde_.assign(t); }
    void setSimbolo_corto_principal(std::string_view t) { simbolo_corto_principal_.assign(t); }
    void setSimbolo_largo_principal(std::string_view t) { simbolo_largo_principal_.assign(t); }

    Familia familia() const { return familia_; }
    void setFamilia(Familia f) { familia_ = f; }
    const std::string& raizTipoAcorde() const { return palabraFamilia(familia_); }
    void setRaizTipoAcorde(std::string_view palabra) { familia_ = familiaDePalabra(palabra); }

    // Slot values are kept within 0..2, so the counts and the order always agree.
    void setIntervalo(int i, int valor);
    void setIntervalo_es_opcional(int i, bool opcional);
    Textos12& arraySimbolosIntervalos() { return simbolosIntervalos_; }
    Textos12& arraySimbolosNotasIntervalos() { return simbolosNotasIntervalos_; }

    // Counts are kept within 0..12 where a reader indexes by them.
    void setNumeroNotas(int n);
    int numeroNotasEnUnaOctavaMasAlta() const { return numeroNotasEnUnaOctavaMasAlta_; }
    int numeroNotasExtra() const { return numeroNotasExtra_; }
    void setNumeroNotasExtra(int n) { numeroNotasExtra_ = n; }
    int numeroAlteraciones() const { return numeroAlteraciones_; }
    void setNumeroAlteraciones(int n) { numeroAlteraciones_ = n; }
    int numeroTotalNotasExtraYAlteraciones() const { return numeroTotalNotasExtraYAlteraciones_; }
    void setNumeroTotalNotasExtraYAlteraciones(int n) { numeroTotalNotasExtraYAlteraciones_ = n; }
    int prioridadTipo() const { return prioridadTipo_; }
    void setPrioridadTipo(int p) { prioridadTipo_ = p; }
    int tonica() const { return tonica_; }
    void setTonica(int t) { tonica_ = t; }

    bool descartable() const { return descartable_; }
    void setDescartable(bool b) { descartable_ = b; }
    bool esMenor() const { return esMenor_; }
    void setEsMenor(bool b) { esMenor_ = b; }
    bool esMayor() const { return esMayor_; }
    void setEsMayor(bool b) { esMayor_ = b; }
    bool esAumentado() const { return esAumentado_; }
    void setEsAumentado(bool b) { esAumentado_ = b; }
    bool esDisminuido() const { return esDisminuido_; }
    void setEsDisminuido(bool b) { esDisminuido_ = b; }
    bool esSuspendido() const { return esSuspendido_; }
    void setEsSuspendido(bool b) { esSuspendido_ = b; }
    bool esIncompleto() const { return esIncompleto_; }
    void setEsIncompleto(bool b) { esIncompleto_ = b; }

    // intervaloDetalleX: the degree is part of the chord in that role (first 19 degrees).
    bool intervaloDetalle(Grado g) const;
    void setIntervaloDetalle(Grado g, bool b);
    // addX: the degree is an added note (every degree but BB7).
    bool add(Grado g) const;
    void setAdd(Grado g, bool b);
    bool omision(Omision o) const;
    void setOmision(Omision o, bool b);

    // The flags at once, as bit masks (bit i = Grado i or Omision i); bits the setters above
    // refuse are dropped.
    void setGrados(std::uint32_t detalle, std::uint32_t add, std::uint32_t omision);

    // Text pieces. Each is read from the name of the piece the naming put in its slot (the long
    // texts from the set in effect when the reading was named), so a result carries no texts
    // of its own until one is written: a writable piece keeps its own three texts from then on.
    // A degree outside the first 19 answers (and takes) a scratch text that nothing reads.
    const std::string& textoDetalle(Grado g, Longitud l) const { return textoRanura(ranuraDetalle(g), l); }
    std::string& textoDetalle(Grado g, Longitud l) { return textoEscrito(ranuraDetalle(g), l); }
    const std::string& textoAdd(Grado g, Longitud l) const { return textoRanura(ranuraAdd(g), l); }
    std::string& textoAdd(Grado g, Longitud l) { return textoEscrito(ranuraAdd(g), l); }
    const std::string& textoOmision(Omision o, Longitud l) const { return textoRanura(ranuraOmision(o), l); }
    std::string& textoOmision(Omision o, Longitud l) { return textoEscrito(ranuraOmision(o), l); }
    const std::string& textoPrefijo(Prefijo p, Longitud l) const { return textoRanura(ranuraPrefijo(p), l); }
    std::string& textoPrefijo(Prefijo p, Longitud l) { return textoEscrito(ranuraPrefijo(p), l); }
    const std::string& textoPrincipal(Longitud l) const { return textoRanura(kRanuraPrincipal, l); }
    std::string& textoPrincipal(Longitud l) { return textoEscrito(kRanuraPrincipal, l); }
    const std::string& intervaloDetalle7SufijoTextoLargo() const { return sufijo7Largo_; }
    std::string& intervaloDetalle7SufijoTextoLargo() { return sufijo7Largo_; }
    const std::string& prefijoPrincipalCorto() const { return prefijoPrincipalCorto_; }
    std::string& prefijoPrincipalCorto() { return prefijoPrincipalCorto_; }

    // The naming's pieces, slot by slot, with the long texts they are read from (kept alive by
    // this reading). Texts written before are dropped.
    void setPiezas(const PiezasLectura& piezas, std::shared_ptr<const TextosNombrado> textosLargos);

  private:
    TipoAcordeBusqueda(const TipoAcordeBusqueda&) = default;
    TipoAcordeBusqueda& operator=(const TipoAcordeBusqueda&) = default;

    template <typename E>
    static constexpr std::size_t idx(E e) {
        return static_cast<std::size_t>(e);
    }
    void escribirNotaElegida(int tonica, const modelo::ListaNombresNotas& notas, int nota,
                             int sostenidoOBemol);
    const std::string& textoRanura(int ranura, Longitud l) const;
    std::string& textoEscrito(int ranura, Longitud l);

    // The three texts of the slots written through a writable piece; made on the first write (the
    // searches never write one), and copied whole with the reading.
    class TextosEscritos {
      public:
        using Textos = std::array<std::string, 3>;
        TextosEscritos() = default;
        TextosEscritos(const TextosEscritos& o) : t_(o.t_ ? std::make_unique<Tabla>(*o.t_) : nullptr) {}
        TextosEscritos& operator=(const TextosEscritos& o) {
            if (this != &o)
                t_ = o.t_ ? std::make_unique<Tabla>(*o.t_) : nullptr;
            return *this;
        }
        TextosEscritos(TextosEscritos&&) noexcept = default;
        TextosEscritos& operator=(TextosEscritos&&) noexcept = default;
        ~TextosEscritos() = default;
        Textos& operator[](int ranura) {
            if (!t_)
                t_ = std::make_unique<Tabla>();
            return (*t_)[static_cast<std::size_t>(ranura)];
        }
        // Only for a slot written before.
        const Textos& operator[](int ranura) const { return (*t_)[static_cast<std::size_t>(ranura)]; }

      private:
        using Tabla = std::array<Textos, kRanurasTexto>;
        std::unique_ptr<Tabla> t_;
    };

    // Note tables of the last placement.
    Enteros12 notasAcorde_{};
    Enteros12 notasNecesarias_{};
    Enteros12 ordenNotas_{};
    Enteros12 notasEnOrden_{};
    Enteros12 notasNaturales_{};

    bool descartable_ = false;
    bool esMenor_ = false, esMayor_ = false, esAumentado_ = false, esDisminuido_ = false,
         esSuspendido_ = false, esIncompleto_ = false;
    std::array<bool, 12> opcionales_{};
    std::uint32_t detalle_ = 0;  // bit i = Grado i, the first kGradosConTexto
    std::uint32_t add_ = 0;      // bit i = Grado i, every degree but BB7
    std::uint32_t omision_ = 0;  // bit i = Omision i

    std::array<std::int16_t, 12> slots_{};

    int numeroNotas_ = 0;
    int numeroNotasNecesarias_ = 0;
    int numeroNotasEnUnaOctavaMasAlta_ = 0;
    int numeroNotasExtra_ = 0;
    int numeroAlteraciones_ = 0;
    int numeroTotalNotasExtraYAlteraciones_ = 0;
    int prioridadTipo_ = 0;
    int tonica_ = 0;

    std::string id_acorde_;
    std::string nombreAcorde_;
    std::string simbolo_corto_principal_;
    std::string simbolo_largo_principal_;
    Familia familia_ = Familia::Ninguna;

    PiezasLectura piezas_{};
    std::shared_ptr<const TextosNombrado> textosLargos_;
    std::uint64_t escritas_ = 0;  // bit r: slot r holds its own texts
    TextosEscritos escritos_;
    std::string sufijo7Largo_;
    std::string prefijoPrincipalCorto_;

    Enteros12 intervalos_{};
    Enteros12 omisiones_{};
    Textos12 simbolosIntervalos_;
    Textos12 simbolosNotasIntervalos_;
    Textos12 nombresNotas_;
    Textos12 simbolosNotas_;
    Textos12 simbolosNotasPentagrama_;
};

using ListaTiposAcordeBusqueda = std::vector<std::shared_ptr<TipoAcordeBusqueda>>;

}  // namespace motorAcordes
