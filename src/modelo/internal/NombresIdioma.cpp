/*
 * Picks a stored object's name in a chosen language. The two short functions at the end decide
 * which selection supplies the code; nombreEnIdioma joins the column from columnaIdioma with the
 * suffix and reads that attribute, then reads the English one if the first is empty.
 */
#include "modelo/internal/NombresIdioma.h"

#include <array>
#include <utility>

#include "modelo/SeleccionIdiomas.h"

namespace modelo {

const std::string& columnaIdioma(std::string_view codigo) {
    // Static because the function returns references into it, which must outlive the call.
    static const std::array<std::pair<std::string, std::string>, 9> tabla{{{"en", "en"},
                                                                           {"es", "es"},
                                                                           {"fr", "fr"},
                                                                           {"de", "de"},
                                                                           {"it", "it"},
                                                                           {"zh-Hans", "zh_Hans"},
                                                                           {"zh-Hant", "zh_Hant"},
                                                                           {"ja", "ja"},
                                                                           {"ko", "ko"}}};
    // The match is exact and case-sensitive: "zh-Hans" gives "zh_Hans", while "zh" or "EN" matches
    // nothing and gets the first row, so English must stay first.
    for (const auto& [c, columna] : tabla)
        if (c == codigo)
            return columna;
    return tabla[0].second;
}

std::string nombreEnIdioma(const almacen::ObjetoAlmacenado& objeto, std::string_view codigo,
                           std::string_view sufijo) {
    std::string atributo = columnaIdioma(codigo) + std::string(sufijo);
    const std::string& nombre = objeto.texto(atributo);
    if (!nombre.empty())
        return nombre;
    // The suffix is kept: for "ja" and "_alt", an empty "ja_alt" leads to "en_alt", which is
    // returned even if it is empty too.
    return objeto.texto("en" + std::string(sufijo));
}

std::string nombreEnIdiomaNombres(const almacen::ObjetoAlmacenado& objeto, std::string_view sufijo) {
    return nombreEnIdioma(objeto, seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado, sufijo);
}

std::string nombreEnIdiomaInterfaz(const almacen::ObjetoAlmacenado& objeto, std::string_view sufijo) {
    return nombreEnIdioma(objeto, seleccionIdiomas().idiomaSeleccionado, sufijo);
}

}  // namespace modelo
