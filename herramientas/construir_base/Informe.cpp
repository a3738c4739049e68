/*
 * Formats each error as one line, archivo:linea:columna: atributo: mensaje, and appends it to
 * mensajes_. The overloads taking a table find the position and pass it to the first one.
 */
#include "Informe.h"

namespace construir_base {

void Informe::error(const std::filesystem::path& archivo, int linea, int columna, std::string_view atributo,
                    std::string_view mensaje) {
    std::string m = archivo.string();
    if (linea > 0)
        m += ":" + std::to_string(linea);
    // A column needs a line before it: 12 and 0 give ":12", 0 and 5 give nothing.
    if (linea > 0 && columna > 0)
        m += ":" + std::to_string(columna);
    m += ": ";
    if (!atributo.empty())
        m += std::string(atributo) + ": ";
    m += mensaje;
    mensajes_.push_back(std::move(m));
}

void Informe::error(const TablaDatos& t, const FilaDatos& f, std::string_view atributo,
                    std::string_view mensaje) {
    error(t.archivo, f.linea, t.columna(atributo), atributo, mensaje);
}

void Informe::error(const TablaDatos& t, std::string_view mensaje) {
    error(t.archivo, 0, 0, "", mensaje);
}

}  // namespace construir_base
