#pragma once

// How a musician writes the notes of a chord or scale type placed on a root, worked out here from
// the written rules alone so the walks can read a screen's note names against it: the model's own
// spelling code is what is under test and is never called. A type is given by what it stores (which
// intervals it holds, the accidental each interval asks for, and for spelling by degree each
// interval's symbol); the rest is the root, the sharp-or-flat choice and the naming.
#include <array>
#include <cctype>
#include <string>

namespace comun {

// A written note: a letter 0-6 (C D E F G A B) and its signs (-2 ♭♭ .. +2 ♯♯). Letter -1: not a member.
struct NotaEscrita {
    int letra = -1;
    int signos = 0;
    bool operator==(const NotaEscrita&) const = default;
};

enum class ReglaDeletreo { Acorde, Escala };

namespace deletreo {

inline constexpr int kClaseDeLetra[7] = {0, 2, 4, 5, 7, 9, 11};
inline bool natural(int pc) {
    return pc == 0 || pc == 2 || pc == 4 || pc == 5 || pc == 7 || pc == 9 || pc == 11;
}
inline int letraNatural(int pc) {
    for (int l = 0; l < 7; ++l)
        if (kClaseDeLetra[l] == pc)
            return l;
    return 0;
}
// A black key's letter below it (C for C♯/D♭) and above it (D).
inline int letraInferior(int pc) {
    return letraNatural((pc + 11) % 12);
}
inline int letraSuperior(int pc) {
    return letraNatural((pc + 1) % 12);
}
inline bool bemol(const std::string& s) {
    return s == "♭" || s == "♭♭";
}
// The degree an interval symbol names ("♭3" 3, "♯11" 4, "13" 6), 0 for none.
inline int grado(const std::string& simbolo) {
    int n = 0;
    bool digito = false;
    for (char c : simbolo)
        if (std::isdigit(static_cast<unsigned char>(c))) {
            n = n * 10 + (c - '0');
            digito = true;
        }
    if (!digito || n < 1)
        return 0;
    return (n - 1) % 7 + 1;
}

}  // namespace deletreo

// The twelve written notes, by pitch class, of the type on `raiz`. `miembros[i]` is nonzero for the
// intervals the type holds, `textos[i]` the accidental interval i asks for, `simbolos[i]` its
// interval symbol (read only when `porGrado`, a scale spelled by degree).
inline std::array<NotaEscrita, 12> deletrear(ReglaDeletreo regla, int raiz,
                                             const std::array<int, 12>& miembros,
                                             const std::array<std::string, 12>& textos, bool sostenidos,
                                             const std::array<std::string, 12>& simbolos = {},
                                             bool porGrado = false) {
    using namespace deletreo;
    std::array<NotaEscrita, 12> n{};
    if (raiz < 0 || raiz > 11)
        return n;
    auto contiene = [&](int pc) { return miembros[static_cast<std::size_t>((pc - raiz + 12) % 12)] != 0; };
    // A chord type without its root in slot 0 takes its root for a natural one.
    const bool raizNegra = !natural(raiz) && (regla == ReglaDeletreo::Escala || miembros[0] != 0);
    for (int i = 0; i < 12; ++i) {
        if (!miembros[static_cast<std::size_t>(i)])
            continue;
        const int h = (raiz + i) % 12;
        const std::string& s = textos[static_cast<std::size_t>(i)];
        int letra;
        if (natural(h)) {
            letra = letraNatural(h);
        } else if (i == 0) {
            letra = sostenidos ? letraInferior(h) : letraSuperior(h);
        } else if (regla == ReglaDeletreo::Acorde) {
            // A perfect fourth over a natural root is the fourth letter (F: B♭, never A♯): the one
            // unaltered degree that lands on a black key there, which the application writes so.
            if (bemol(s) && !raizNegra)
                letra = letraSuperior(h);
            else if (s.empty() && natural(raiz) && i == 5)
                letra = letraSuperior(h);
            else if (raizNegra && !sostenidos)
                letra = letraSuperior(h);
            else
                letra = letraInferior(h);
        } else {
            if (s == "♯")
                letra = letraInferior(h);
            else if (bemol(s) && !raizNegra)
                letra = letraSuperior(h);
            else if (raizNegra && !sostenidos)
                letra = letraSuperior(h);
            else if (h == 1)
                letra = contiene(0) && !contiene(2) ? letraSuperior(h) : letraInferior(h);
            else if (h == 3)
                letra = contiene(2) && !contiene(4) ? letraSuperior(h) : letraInferior(h);
            else if (h == 6)
                letra = contiene(5) && !contiene(7) ? letraSuperior(h) : letraInferior(h);
            else if (h == 8)
                letra = contiene(7) && !contiene(9) ? letraSuperior(h) : letraInferior(h);
            else if (contiene(9) && !contiene(11))
                letra = letraSuperior(h);
            else if (!contiene(8))
                letra = letraInferior(h);
            else
                letra = bemol(textos[static_cast<std::size_t>((8 - raiz + 12) % 12)]) ? letraSuperior(h)
                                                                                      : letraInferior(h);
        }
        int signos = 0;
        if (i == 0) {
            signos = natural(h) ? 0 : (sostenidos ? 1 : -1);
        } else {
            // The sign the distance from the letter's own note asks for, both measured over the root.
            const int j = (kClaseDeLetra[letra] - raiz + 12) % 12;
            const int d = i - j;
            signos = d == -1 || d == 11 ? -1 : d == 1 ? 1 : 0;
        }
        n[static_cast<std::size_t>(h)] = {letra, signos};
    }
    if (!porGrado)
        return n;
    // By degree: every note but the root on the letter its symbol's degree counts from the root's,
    // with up to two signs; a note that names no degree or would need more keeps the plain spelling.
    const int letraRaiz = n[static_cast<std::size_t>(raiz)].letra;
    for (int i = 1; i < 12; ++i) {
        const int g = grado(simbolos[static_cast<std::size_t>(i)]);
        if (!miembros[static_cast<std::size_t>(i)] || g == 0)
            continue;
        const int h = (raiz + i) % 12;
        const int letra = (letraRaiz + g - 1) % 7;
        int d = (h - kClaseDeLetra[letra] + 12) % 12;
        if (d > 6)
            d -= 12;
        if (d >= -2 && d <= 2)
            n[static_cast<std::size_t>(h)] = {letra, d};
    }
    return n;
}

// The letter's name as the screens write it: English letters, or the interface language's own names
// of the notes where the user chose them.
inline std::string nombreLetra(int letra, const std::string& idioma, bool letrasInglesas) {
    static const char* ingles[7] = {"C", "D", "E", "F", "G", "A", "B"};
    static const char* latino[7] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
    static const char* frances[7] = {"Do", "Ré", "Mi", "Fa", "Sol", "La", "Si"};
    static const char* japones[7] = {"ド", "レ", "ミ", "ファ", "ソ", "ラ", "シ"};
    if (letra < 0 || letra > 6)
        return {};
    if (letrasInglesas)
        return ingles[letra];
    if (idioma == "es" || idioma == "it")
        return latino[letra];
    if (idioma == "fr")
        return frances[letra];
    if (idioma == "ja")
        return japones[letra];
    return ingles[letra];
}

inline std::string signos(int n) {
    switch (n) {
        case -2:
            return "♭♭";
        case -1:
            return "♭";
        case 1:
            return "♯";
        case 2:
            return "♯♯";
        default:
            return {};
    }
}

inline std::string escribir(const NotaEscrita& n, const std::string& idioma, bool letrasInglesas) {
    return n.letra < 0 ? std::string() : nombreLetra(n.letra, idioma, letrasInglesas) + signos(n.signos);
}

}  // namespace comun
