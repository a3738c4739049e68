/*
 * Holds the one shared store in a function-local static, filled on first use unless another was
 * installed.
 */
#include "plataforma/llavero/Llavero.h"

#include "plataforma/llavero/internal/LlaveroArchivo.h"

namespace llavero {

namespace {

std::unique_ptr<Llavero>& instalado() {
    static std::unique_ptr<Llavero> llavero;
    return llavero;
}

}  // namespace

Llavero& Llavero::compartido() {
    auto& llavero = instalado();
    if (!llavero) {
        llavero = std::make_unique<LlaveroArchivo>();
    }
    return *llavero;
}

// Destroys the previous store, so references from compartido() must not outlive this.
void Llavero::instalarCompartido(std::unique_ptr<Llavero> llavero) {
    instalado() = std::move(llavero);
}

}  // namespace llavero
