#pragma once

#include <QMetaType>

namespace ui {

// A row of a sectioned table: section and row within it. The default one names no row.
struct RutaIndice {
    int seccion = -1;
    int fila = -1;

    bool valida() const { return seccion >= 0 && fila >= 0; }
    friend bool operator==(const RutaIndice&, const RutaIndice&) = default;
    friend auto operator<=>(const RutaIndice&, const RutaIndice&) = default;
};

}  // namespace ui

Q_DECLARE_METATYPE(ui::RutaIndice)
