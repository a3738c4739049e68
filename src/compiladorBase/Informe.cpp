/*
 * Turns each failure into one line of text; the overloads for tables look up the place and hand
 * over to the first one.
 */
#include "compiladorBase/Informe.h"

#include <sstream>

namespace compiladorBase {

void Informe::error(const std::filesystem::path& archivo, int linea, int columna, std::string_view atributo,
                    std::string_view mensaje) {
    std::ostringstream m;
    m << archivo.string();
    if (linea > 0)
        m << ':' << linea;
    if (linea > 0 && columna > 0)
        m << ':' << columna;
    m << ": ";
    if (!atributo.empty())
        m << atributo << ": ";
    m << mensaje;
    mensajes_.push_back(m.str());
}

void Informe::error(const TablaDatos& t, const FilaDatos& f, std::string_view atributo,
                    std::string_view mensaje) {
    error(t.archivoDe(f), f.linea, t.columna(f, atributo), atributo, mensaje);
}

void Informe::error(const TablaDatos& t, std::string_view mensaje) {
    error(t.archivo, 0, 0, "", mensaje);
}

}  // namespace compiladorBase
