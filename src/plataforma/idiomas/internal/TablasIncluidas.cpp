/*
 * Tries to load one built-in resource per known language code and collects the tables that load.
 */
#include "plataforma/idiomas/internal/TablasIncluidas.h"

#include "plataforma/idiomas/fuentes/CodigosIdioma.h"
#include "plataforma/idiomas/internal/TablaTraductor.h"

namespace idiomas {

std::vector<TablaIdioma> tablasIncluidas() {
    std::vector<TablaIdioma> tablas;
    for (const auto& codigo : codigosIdioma()) {
        // A null table is skipped, so no entry holds one.
        if (auto tabla = TablaTraductor::cargar(QStringLiteral(":/idiomas/%1.qm").arg(codigo))) {
            tablas.push_back({codigo, std::move(tabla)});
        }
    }
    return tablas;
}

}  // namespace idiomas
