#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace modelo {

class Notas;

// The texts a spelling takes from one of the twelve notes, already looked up in the chosen
// note-naming language: the letter name and accidental of its sharp spelling and of its flat one.
struct NombreNota {
    std::string nombreNota;     // letter name, sharp spelling (a natural note: its own letter)
    std::string nombreNotaAlt;  // letter name, flat spelling
    std::string simbolo;        // "♯" for a black key, "" for a natural note
    std::string simbolo_alt;    // "♭" for a black key, "" for a natural note
};

// Entry i is pitch class i (C = 0).
using ListaNombresNotas = std::array<NombreNota, 12>;

using TextosNotas = std::array<std::string, 12>;
using EnterosNotas = std::array<int, 12>;

// Which letter rule names the black keys of a type placed on a root.
enum class ReglaLetra { Acorde, Escala };

// Note spelling shared by chord and scale types: gives every member of a type placed on a root a
// letter (0 = C ... 6 = B), the accidental written in text and the accidental written on a staff.
// Pitch classes are 0..11 with C = 0; letters are 0..6. No table is read outside its bounds
// whatever value comes in.
class NotaNatural {
  public:
    static constexpr std::string_view kBemol = "\u266D";
    static constexpr std::string_view kDobleBemol = "\u266D\u266D";
    static constexpr std::string_view kSostenido = "\u266F";
    static constexpr std::string_view kBecuadro = "\u266E";

    // 1 for C D E F G A B (0 2 4 5 7 9 11), 0 for the black keys and for anything outside 0..11.
    static int esNotaNatural(int nota);
    // Pitch class of a letter 0..6; -1 outside.
    static int notaDeLetra(int letra);
    // Letter of a natural pitch class; 0 for any other value.
    static int letraDeNotaNatural(int nota);
    // Lower (sharp) and upper (flat) letter of a black key: 1 C/D, 3 D/E, 6 F/G, 8 G/A, 10 A/B.
    // Naturals give their own letter; values outside 0..11 give 0.
    static int letraInferior(int nota);
    static int letraSuperior(int nota);

    // Accidental for a note at interval `intervaloNota` whose letter's natural note lies at interval
    // `intervaloNotaNatural` over the same root: d = 0 "", d = -1 or 11 "♭", d = 1 "♯", else "".
    static std::string obtenberSimboloNota(int intervaloNota, int intervaloNotaNatural);

    // Letter of pitch class `nota` by the chord rule: a flatted slot over a natural root and every
    // black member over a black root spelled with flats take the upper letter, and so does the plain
    // fourth over a natural root (F: B♭); the rest take the lower one. `simboloIntervalo` is the note
    // accidental of the type's slot for that note; `tonicaEnTipo` is false for a type without its root
    // (slot 0 = 0), whose root then counts as natural. Naturals give their own letter; 0 or any value
    // outside 1..11 gives 0.
    static int obtenerNotaNaturalDeNotaAcorde(int nota, std::string_view simboloIntervalo,
                                              int sostenidoOBemol, int tonica, bool tonicaEnTipo = true);

    // Letter of pitch class `nota` by the scale rule: a "♯" slot takes the lower letter first, then
    // the flat cases, then the neighbouring members decide. `notasEnTipo` is the membership of every
    // pitch class (non-zero = member) and `simbolosNotasIntervalos` the note accidental by slot.
    static int obtenerNotaNaturalDeNotaEscala(int nota, std::string_view simboloIntervalo,
                                              int sostenidoOBemol, int tonica,
                                              const EnterosNotas& notasEnTipo,
                                              const TextosNotas& simbolosNotasIntervalos);

    // The spelling procedure. `orden` holds the `numeroNotas` members in the type's order (pitch
    // classes upward from the root); `notasEnTipo` the membership by pitch class and
    // `simbolosNotasIntervalos` the note accidental of each slot. The three text lists are replaced by
    // twelve empty texts and filled for members only; `notasNaturales` is written for members only.
    // A root outside 0..11 leaves the texts empty.
    static void deletrear(ReglaLetra regla, int tonica, const ListaNombresNotas& notas, int sostenidoOBemol,
                          const EnterosNotas& orden, int numeroNotas, const EnterosNotas& notasEnTipo,
                          const TextosNotas& simbolosNotasIntervalos, TextosNotas& nombres,
                          TextosNotas& simbolos, TextosNotas& simbolosPentagrama,
                          EnterosNotas& notasNaturales);

    // The texts of the stored notes in the current note-naming language, placed by each note's
    // `identificador`; missing notes or ids outside 0..11 leave empty entries.
    static ListaNombresNotas listaDeNotas(const std::vector<std::shared_ptr<Notas>>& notas);

    // (n - r) mod 12 in 0..11 for any integers.
    static int intervalo(int nota, int tonica);
};

}  // namespace modelo
