#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modelo/NotaNatural.h"
#include "plataforma/almacen/ObjetoAlmacenado.h"
#include "plataforma/almacen/RegistroClases.h"

namespace modelo {

class Notas;

// A tuning: pitch class, octave and written accidental of up to eight open strings. The same class
// serves the built-in tunings (entity "Afinaciones", read-only) and the user's own ones
// ("AfinacionesUsuario"). String index 0 is the first, highest string (attribute cuerda1).
class Afinaciones : public almacen::ObjetoAlmacenado {
  public:
    static constexpr int kMaximoCuerdas = 8;

    // Rebuilds arrayCuerdasNotas / arrayCuerdasOctavas from the stored attributes. Whoever changes
    // strings calls it afterwards; until then the lists keep their previous values.
    void inicializarArrays();

    // Pitch class per string (cuerda1..cuerda8), -1 for a string the tuning lacks. A stored value
    // outside -1..11 (or absent) reads as -1 here, so no caller indexes a table with it.
    const std::array<int, kMaximoCuerdas>& arrayCuerdasNotas() const { return cuerdasNotas_; }
    // Octave per string, -1 for a string the tuning lacks; values outside -1..8 read as -1.
    const std::array<int, kMaximoCuerdas>& arrayCuerdasOctavas() const { return cuerdasOctavas_; }

    // Stored pitch class / octave of string 0..7 (absent, or beyond an int, reads as 0); any other
    // index gives 0.
    int notaCuerda(int cuerda) const;
    int octavaCuerda(int cuerda) const;
    // Accidental text of string 0..7 ("" when absent or for another index).
    const std::string& simboloCuerda(int cuerda) const;

    // Stores pitch class, octave and accidental of string 0..7 (user tunings only; the base store is
    // read-only). Refused, changing nothing, for another index, a pitch class outside -1..11 or an
    // octave outside -1..8. The derived lists are not rebuilt. True when the string was stored.
    bool definirNota(int nota, int octava, const std::string& simbolo, int cuerda);

    // Text of string 0..7's note, from the texts of the twelve notes (entry i = pitch class i): its
    // name (the flat name when its accidental is "♭") followed by its accidental. Empty for another
    // index, for a string the tuning lacks or a pitch class outside 0..11. A black key stored without
    // accidental is written with its sharp spelling rather than as the bare natural letter.
    std::string nombreNotaAfinacionUsuarioEnCuerda(int cuerda, const ListaNombresNotas& notas) const;
    // The notes from the lowest-sounding string to the highest, separated by single blanks.
    std::string obtenerNombresNotas(const ListaNombresNotas& notas) const;
    // The same from the twelve stored notes, named in the current note language.
    std::string nombreNotaAfinacionUsuarioEnCuerda(int cuerda,
                                                   const std::vector<std::shared_ptr<Notas>>& notas) const;
    std::string obtenerNombresNotas(const std::vector<std::shared_ptr<Notas>>& notas) const;

    // Name in the chord/scale/tuning name language (the user's typed name is nombre_usuario).
    std::string nombreAfinacion() const;
    // The same for a given language code ("en", "zh-Hans", ...); a code outside the nine reads `en`.
    std::string nombreAfinacionEnIdioma(const std::string& codigo) const;

    // Stored attributes. Numbers that may be absent stay optional; one beyond an int is absent too.
    std::optional<int> identificador() const;
    std::optional<int> categoria() const;
    std::optional<int> numero_cuerdas() const;
    const std::string& id_afinacion() const { return texto("id_afinacion"); }
    const std::string& id_afinacion_compatible() const { return texto("id_afinacion_compatible"); }
    const std::string& nombre_usuario() const { return texto("nombre_usuario"); }

    // Writers for user tunings (false on a built-in one).
    bool definirNumeroCuerdas(int numero);
    bool definirIdAfinacion(const std::string& id);
    bool definirIdAfinacionCompatible(const std::string& id);
    bool definirCategoria(int categoria);
    bool definirIdentificador(int identificador);
    bool definirNombreUsuario(const std::string& nombre);

  protected:
    void alCargarValores() override;

  private:
    std::optional<int> numero(const char* atributo) const;

    std::array<int, kMaximoCuerdas> cuerdasNotas_{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, kMaximoCuerdas> cuerdasOctavas_{-1, -1, -1, -1, -1, -1, -1, -1};
    // Set while definirNota writes, so the store's after-write hook leaves the lists stale as
    // documented; a load or a rollback still rebuilds them.
    bool escribiendoCuerda_ = false;
};

inline const bool registradaAfinaciones = almacen::registrarClase<Afinaciones>("Afinaciones");
inline const bool registradaAfinacionesUsuario = almacen::registrarClase<Afinaciones>("AfinacionesUsuario");

}  // namespace modelo
