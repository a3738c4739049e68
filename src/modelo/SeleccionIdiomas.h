#pragma once

#include <cstdint>
#include <string>

namespace modelo {

// The three language choices every name getter reads at the moment it is called:
// the interface language, the language of chord, scale and tuning names, and the note-naming
// system (0 = the interface language's own note names, 1 = English letter names).
struct SeleccionIdiomas {
    std::string idiomaSeleccionado = "en";
    std::string idiomaNombresAcordesEscalasSeleccionado = "en";
    std::uint8_t idiomaNotas = 0;
};

// The process-wide selections (main thread), set by the application delegate and by tests.
SeleccionIdiomas& seleccionIdiomas();

// Sets the selections for a scope and puts the previous ones back at its end (tests).
class SeleccionIdiomasTemporal {
  public:
    explicit SeleccionIdiomasTemporal(SeleccionIdiomas nueva) : previa_(seleccionIdiomas()) {
        seleccionIdiomas() = std::move(nueva);
    }
    ~SeleccionIdiomasTemporal() { seleccionIdiomas() = previa_; }
    SeleccionIdiomasTemporal(const SeleccionIdiomasTemporal&) = delete;
    SeleccionIdiomasTemporal& operator=(const SeleccionIdiomasTemporal&) = delete;

  private:
    SeleccionIdiomas previa_;
};

}  // namespace modelo
