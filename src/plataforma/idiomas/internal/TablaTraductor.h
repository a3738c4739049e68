#pragma once

#include "plataforma/idiomas/TablaTextos.h"

#include <QTranslator>

#include <memory>

namespace idiomas {

// A compiled Qt translation file (.qm) read as a string table: the key is the source text of the
// tables' single context. The translator is never installed nor changed after loading, so reading
// it from several threads is safe.
class TablaTraductor : public TablaTextos {
  public:
    // Null when the file is missing or not a translation file.
    static std::unique_ptr<TablaTraductor> cargar(const QString& ruta);

    QString buscar(const QString& clave) const override;

  private:
    TablaTraductor() = default;

    QTranslator traductor_;
};

}  // namespace idiomas
