#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace motorAcordes {

// One text piece of a chord-search reading. Most of a reading's pieces stay empty, and readings
// are copied at every branch of the naming, so an empty piece owns nothing and costs nothing to
// copy; a written piece is a string of its own, never shared with a copy.
class PiezaTexto {
  public:
    PiezaTexto() = default;
    PiezaTexto(const PiezaTexto& o)
        : t_(o.t_ && !o.t_->empty() ? std::make_unique<std::string>(*o.t_) : nullptr) {}
    PiezaTexto& operator=(const PiezaTexto& o) {
        if (this != &o)
            asignar(o.texto());
        return *this;
    }
    PiezaTexto(PiezaTexto&&) noexcept = default;
    PiezaTexto& operator=(PiezaTexto&&) noexcept = default;

    const std::string& texto() const { return t_ ? *t_ : vacio(); }
    // Writable text (created empty on first use).
    std::string& texto() {
        if (!t_)
            t_ = std::make_unique<std::string>();
        return *t_;
    }
    void asignar(std::string_view s) {
        if (!s.empty())
            texto().assign(s);
        else if (t_)
            t_->clear();
    }
    bool vacia() const { return !t_ || t_->empty(); }

  private:
    static const std::string& vacio() {
        static const std::string v;
        return v;
    }
    std::unique_ptr<std::string> t_;
};

}  // namespace motorAcordes
