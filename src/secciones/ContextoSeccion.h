#pragma once

#include <functional>
#include <memory>
#include <string>

namespace almacen {
class ContextoObjetos;
}
namespace guitarra {
class Dudavura;
}

namespace secciones {

// What a section screen takes from the application: the object context, the shared instrument and
// the interface and note-naming languages, read at every load.
struct ContextoSeccion {
    almacen::ContextoObjetos* contexto = nullptr;
    std::shared_ptr<guitarra::Dudavura> guitarra;
    // Interface language code ("en", "es", ...).
    std::function<std::string()> idiomaSeleccionado;
    // 0 the original note names, 1 English.
    std::function<int()> idiomaNotas;
};

}  // namespace secciones
