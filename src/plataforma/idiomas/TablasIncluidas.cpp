/*
 * Loads one table per known language from the application's resources, in the order of
 * codigosIdioma(), leaving out those that do not load.
 */
#include "TablasIncluidas.h"

#include "CodigosIdioma.h"
#include "TablaTraductor.h"

namespace idiomas {

std::vector<TablaIdioma> tablasIncluidas() {
    std::vector<TablaIdioma> tablas;
    for (const auto& codigo : codigosIdioma()) {
        if (auto tabla = TablaTraductor::cargar(QStringLiteral(":/idiomas/%1.qm").arg(codigo))) {
            tablas.push_back({codigo, std::move(tabla)});
        }
    }
    return tablas;
}

}  // namespace idiomas
