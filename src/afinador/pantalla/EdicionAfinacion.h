#pragma once

#include <QDateTime>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modelo/NotaNatural.h"

namespace almacen {
class ContextoObjetos;
}
namespace modelo {
class Afinaciones;
}

namespace afinador::pantalla {

// One user tuning being edited, as a value: the editor works on this copy and touches the user
// store only to save or delete, so leaving without saving needs no undo and another screen that
// saves the store meanwhile never writes half an edit.
class EdicionAfinacion {
  public:
    static constexpr int kElementosSelector = 84;  // C0 .. B6
    static constexpr int kCuerdasMaximas = 7;

    struct Cuerda {
        int nota = -1;  // pitch class, -1 for a string the tuning lacks
        int octava = -1;
        std::string simbolo;
    };

    // A new tuning (E4 B3 G3 D3 A2 E2, no name) when recibida is null, else a copy of it.
    explicit EdicionAfinacion(std::shared_ptr<modelo::Afinaciones> recibida = nullptr);

    // "yyyyMMddTHHmmss", the offset ("Z" or +HH:MM / -HH:MM), then 100000 + aleatorio % 899999,
    // all in ASCII digits so ids compare as text.
    static std::string nuevoIdAfinacion(const QDateTime& ahora, std::uint32_t aleatorio);
    // The sharp sign of the stored notes, the one accidental the strip spells with.
    static constexpr std::string_view kSostenido = modelo::NotaNatural::kSostenido;
    // The written accidental of a pitch class: the sharp for a black key, "" for a natural one.
    static std::string alteracion(int nota);
    // Item i of the strip: pitch class i % 12 in octave i / 12, named from the twelve names.
    static std::vector<std::string> etiquetasSelector(const std::array<std::string, 12>& nombres);

    const std::string& nombre() const { return nombre_; }
    void fijarNombre(std::string n) { nombre_ = std::move(n); }
    int numeroCuerdas() const { return numeroCuerdas_; }
    const Cuerda& cuerda(int i) const { return cuerdas_[static_cast<std::size_t>(i)]; }
    int cuerdaSeleccionada() const { return seleccionada_; }
    bool esNueva() const { return !recibida_; }

    // 6 or 7 strings; 7 always sets string 7 to B1. Any other count is refused (false).
    bool fijarNumeroCuerdas(int n);
    // Selects string s (0 .. count-1) and returns its strip item, or -1 when the string is absent.
    int seleccionarCuerda(int s);
    // The strip item of string s, clamped to the strip; -1 for an absent string.
    int indiceSelector(int s) const;
    // The strip item i becomes the selected string's note and octave.
    void elegirElemento(int i);

    // Writes the edit into the user store (a new row for a new tuning, with a fresh id) and saves.
    // On failure nothing is written, the edit is kept, `error` says why and causaFallo() names the
    // cause for the user where the store knows it.
    bool guardar(almacen::ContextoObjetos& contexto, std::string& error, const QDateTime& ahora,
                 std::uint32_t aleatorio);
    // Deletes the stored tuning (nothing to do for one never saved).
    bool borrar(almacen::ContextoObjetos& contexto, std::string& error);

    const std::shared_ptr<modelo::Afinaciones>& afinacionEnEdicion() const { return recibida_; }
    bool guardado() const { return guardado_; }
    // The string-table key of why the last save failed ("Causa sin espacio", …); empty when the
    // store named no cause or the save did not fail.
    const std::string& causaFallo() const { return causaFallo_; }

    // The edit as a user tuning that belongs to no store, for the neck and the private instrument.
    std::shared_ptr<modelo::Afinaciones> vistaPrevia() const;

  private:
    // Every edited attribute but the id; false when the tuning refused one.
    bool escribirEn(modelo::Afinaciones& destino) const;

    std::shared_ptr<modelo::Afinaciones> recibida_;
    std::string nombre_;
    int numeroCuerdas_ = 6;
    std::array<Cuerda, 8> cuerdas_{};
    int seleccionada_ = 5;
    bool guardado_ = false;
    std::string causaFallo_;
};

}  // namespace afinador::pantalla
