#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace motorAcordes {

// One text piece of a chord-search reading. Most of a reading's pieces stay empty, so an empty
// piece owns nothing. A piece may also refer to a text that outlives every reading (the fixed
// symbol texts) instead of holding a copy; a written piece is a string of its own, never shared
// with a copy.
class PiezaTexto {
  public:
    PiezaTexto() = default;
    PiezaTexto(const PiezaTexto& o)
        : fijo_(o.fijo_), t_(o.t_ && !o.t_->empty() ? std::make_unique<std::string>(*o.t_) : nullptr) {}
    PiezaTexto& operator=(const PiezaTexto& o) {
        if (this != &o) {
            if (o.fijo_)
                referir(*o.fijo_);
            else
                asignar(o.texto());
        }
        return *this;
    }
    PiezaTexto(PiezaTexto&&) noexcept = default;
    PiezaTexto& operator=(PiezaTexto&&) noexcept = default;

    const std::string& texto() const { return fijo_ ? *fijo_ : t_ ? *t_ : vacio(); }
    // Writable text (created empty on first use; a referred text is copied first).
    std::string& texto() {
        if (fijo_) {
            t_ = std::make_unique<std::string>(*fijo_);
            fijo_ = nullptr;
        } else if (!t_) {
            t_ = std::make_unique<std::string>();
        }
        return *t_;
    }
    void asignar(std::string_view s) {
        fijo_ = nullptr;
        if (!s.empty())
            texto().assign(s);
        else if (t_)
            t_->clear();
    }
    // Refers to `fijo`, which must outlive every reading (static storage), without copying it.
    void referir(const std::string& fijo) {
        fijo_ = fijo.empty() ? nullptr : &fijo;
        if (t_)
            t_->clear();
    }
    // Empty again, keeping the storage of a written text for the next write.
    void vaciar() {
        fijo_ = nullptr;
        if (t_)
            t_->clear();
    }
    bool vacia() const { return !fijo_ && (!t_ || t_->empty()); }

  private:
    static const std::string& vacio() {
        static const std::string v;
        return v;
    }
    const std::string* fijo_ = nullptr;
    std::unique_ptr<std::string> t_;
};

}  // namespace motorAcordes
