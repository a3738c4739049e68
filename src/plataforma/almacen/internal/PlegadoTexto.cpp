/*
 * Folds text so that searches can ignore case, diacritics or both, with a quick path for ASCII and
 * ICU for the rest; contieneTexto folds both sides with the same flags before it searches.
 */
#include "plataforma/almacen/internal/PlegadoTexto.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace almacen {

namespace {

// Reading as unsigned char matters: where char is signed, no byte would compare as 0x80 or more.
bool esAscii(std::string_view t) {
    for (unsigned char c : t)
        if (c >= 0x80)
            return false;
    return true;
}

}  // namespace

std::string plegarTexto(std::string_view texto, bool mayusculas, bool diacriticos) {
    if (!mayusculas && !diacriticos)
        return std::string(texto);
    // Plain ASCII has no diacritics and folds by lowering, which is most of the data.
    if (esAscii(texto)) {
        std::string s(texto);
        if (mayusculas)
            for (char& c : s)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
        return s;
    }
    icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(texto.data(), static_cast<int32_t>(texto.size())));
    if (diacriticos) {
        UErrorCode estado = U_ZERO_ERROR;
        const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(estado);
        // If ICU fails here the marks stay, and case folding still goes ahead.
        if (U_SUCCESS(estado)) {
            icu::UnicodeString descompuesto = nfd->normalize(u, estado);
            if (U_SUCCESS(estado)) {
                icu::UnicodeString sinMarcas;
                for (int32_t i = 0; i < descompuesto.length();) {
                    UChar32 c = descompuesto.char32At(i);
                    // An accented "é" decomposes into "e" and U+0301, and the mark is dropped. The
                    // text is not recomposed afterwards.
                    if (u_charType(c) != U_NON_SPACING_MARK)
                        sinMarcas.append(c);
                    i += U16_LENGTH(c);
                }
                u = sinMarcas;
            }
        }
    }
    // Folding can lengthen text: "ß" becomes "ss", so "Straße" matches "STRASSE".
    if (mayusculas)
        u.foldCase();
    std::string salida;
    u.toUTF8String(salida);
    return salida;
}

bool contieneTexto(std::string_view pajar, std::string_view aguja, bool mayusculas, bool diacriticos) {
    if (aguja.empty())
        return false;
    std::string a = plegarTexto(aguja, mayusculas, diacriticos);
    // A needle made only of marks folds to nothing, and find would report an empty string in any
    // text.
    if (a.empty())
        return false;
    return plegarTexto(pajar, mayusculas, diacriticos).find(a) != std::string::npos;
}

}  // namespace almacen
