#include "plataforma/ui/CoordinadorTransicion.h"

#include <utility>

namespace ui {

void CoordinadorTransicion::animarJuntoCon(std::function<void()> junto, std::function<void()> alTerminar) {
    if (completada_) {
        if (junto)
            junto();
        if (alTerminar)
            alTerminar();
        return;
    }
    if (junto)
        junto_.push_back(std::move(junto));
    if (alTerminar)
        alTerminar_.push_back(std::move(alTerminar));
}

void CoordinadorTransicion::completar() {
    if (completada_)
        return;
    // A block may queue more blocks while it runs (a screen forwarding the change to another): those
    // run in the same pass, in the same order of alongside-then-finished.
    while (!junto_.empty() || !alTerminar_.empty()) {
        auto junto = std::exchange(junto_, {});
        for (auto& f : junto)
            f();
        auto alTerminar = std::exchange(alTerminar_, {});
        for (auto& f : alTerminar)
            f();
    }
    completada_ = true;
}

}  // namespace ui
