#pragma once

#include <QString>

#include <memory>

namespace idiomas {

// One language's string table. Tables are immutable once built and may be read from any thread.
class TablaTextos {
  public:
    virtual ~TablaTextos() = default;

    // The table's text for the key, or a null string when the table has none.
    virtual QString buscar(const QString& clave) const = 0;
};

// A table with the language code it serves.
struct TablaIdioma {
    QString codigo;
    std::shared_ptr<const TablaTextos> tabla;
};

}  // namespace idiomas
