#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace almacen {

// One stored value: absent (SQL NULL), an integer or a UTF-8 text. Predicate arguments are
// values too, so outside text never becomes part of a query.
class Valor {
  public:
    Valor() = default;
    Valor(std::nullptr_t) {}
    Valor(int v) : dato_(static_cast<std::int64_t>(v)) {}
    Valor(unsigned v) : dato_(static_cast<std::int64_t>(v)) {}
    Valor(long v) : dato_(static_cast<std::int64_t>(v)) {}
    Valor(long long v) : dato_(static_cast<std::int64_t>(v)) {}
    Valor(bool v) : dato_(static_cast<std::int64_t>(v ? 1 : 0)) {}
    Valor(std::string v) : dato_(std::move(v)) {}
    Valor(std::string_view v) : dato_(std::string(v)) {}
    Valor(const char* v) : dato_(std::string(v ? v : "")) {}
    Valor(std::optional<std::int64_t> v) {
        if (v)
            dato_ = *v;
    }

    bool esNulo() const { return std::holds_alternative<std::monostate>(dato_); }
    bool esEntero() const { return std::holds_alternative<std::int64_t>(dato_); }
    bool esTexto() const { return std::holds_alternative<std::string>(dato_); }

    // Absent unless the value is an integer.
    std::optional<std::int64_t> entero() const {
        if (auto* p = std::get_if<std::int64_t>(&dato_))
            return *p;
        return std::nullopt;
    }
    // Pointer to the integer, or nullptr: the cheap test for loops over many values.
    const std::int64_t* siEntero() const { return std::get_if<std::int64_t>(&dato_); }
    // The text, or "" unless the value is a text.
    const std::string& texto() const;
    // The value as text: decimal for integers, "" for absent (section names, messages).
    std::string comoTexto() const;

    bool operator==(const Valor& otro) const = default;

  private:
    std::variant<std::monostate, std::int64_t, std::string> dato_;
};

}  // namespace almacen
