// The chord-type searches on any notes. The input's bytes, read in order (missing ones are 0):
//   1       strings: 1 + b % 7
//   7 + 7   each string's pitch class (b % 12) and octave (b % 9), first (highest) string first
//   1 + 1   capo (b % 13), left-handed (b & 1)
//   7       frets per string as signed bytes (-1 unused; anything outside 0..24 must count as unused)
//   2 + 12  arpeggio selection: bit p of the two bytes selects pitch class p, otherwise entry p is
//           the signed byte (only 1 selects)
//   1 + 12  notes from the bass: count b % 13, then signed bytes (repeats and values outside 0..11
//           must be skipped)
// The fretted search runs with the chord engine's own position check on that instrument, then the
// naming of the notes from the bass and the arpeggio search, each replacing the previous results.
// After each: the state agrees with the list (no results, or row 0 selected with roots in
// 0..11), and every row, and no row outside the list, can be selected.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "guitarra/DescripcionAfinacion.h"
#include "guitarra/Dudavura.h"
#include "modelo/NotaNatural.h"
#include "motorAcordes/MotorAcordes.h"
#include "motorAcordes/nombrado/BusquedaTiposAcorde.h"
#include "plataforma/audio/DispositivoNulo.h"

namespace {

using motorAcordes::BusquedaTiposAcorde;
using motorAcordes::EstadoBusqueda;

class Lector {
  public:
    Lector(const std::uint8_t* datos, std::size_t tamano) : datos_(datos), tamano_(tamano) {}
    std::uint8_t byte() { return pos_ < tamano_ ? datos_[pos_++] : 0; }
    std::int32_t conSigno() { return static_cast<std::int8_t>(byte()); }

  private:
    const std::uint8_t* datos_;
    std::size_t tamano_;
    std::size_t pos_ = 0;
};

modelo::ListaNombresNotas notasInglesas() {
    static const char* sostenidos[12] = {"C", "C", "D", "D", "E", "F", "F", "G", "G", "A", "A", "B"};
    static const char* bemoles[12] = {"C", "D", "D", "E", "E", "F", "G", "G", "A", "A", "B", "B"};
    modelo::ListaNombresNotas l;
    for (int p = 0; p < 12; ++p) {
        const bool negra = std::string(sostenidos[p]) != bemoles[p];
        l[p] = {sostenidos[p], bemoles[p], negra ? "\u266F" : "", negra ? "\u266D" : ""};
    }
    return l;
}

struct Instrumento {
    Instrumento() : guitarra(opciones()), motor(&guitarra) { motor.arrayNotas = notasInglesas(); }
    static guitarra::OpcionesDudavura opciones() {
        guitarra::OpcionesDudavura o;
        o.dispositivo = std::make_shared<audio::DispositivoNulo>();
        o.buscarRecurso = [](const std::string&, const std::string&) { return std::filesystem::path{}; };
        return o;
    }
    guitarra::Dudavura guitarra;
    motorAcordes::MotorAcordes motor;
};

void comprobar(BusquedaTiposAcorde& b, EstadoBusqueda estado) {
    const auto& lista = b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    if (estado == EstadoBusqueda::ConResultados) {
        if (lista.empty() || b.tipoAcordeSeleccionadoEnModoBusqueda != lista[0])
            std::abort();
    } else if (!lista.empty()) {
        std::abort();
    }
    for (const auto& t : lista)
        if (!t || t->tonica() < 0 || t->tonica() > 11)
            std::abort();
    const int n = static_cast<int>(lista.size());
    for (int fila = 0; fila < n; ++fila)
        if (!b.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(fila))
            std::abort();
    if (b.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(-1) ||
        b.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(n))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    static Instrumento instrumento;
    Lector l(datos, tamano);

    guitarra::DescripcionAfinacion afinacion;
    afinacion.arrayCuerdasNotas.fill(-1);
    afinacion.arrayCuerdasOctavas.fill(-1);
    afinacion.numeroCuerdas = 1 + l.byte() % 7;
    for (int c = 0; c < 7; ++c)
        afinacion.arrayCuerdasNotas[static_cast<std::size_t>(c)] = l.byte() % 12;
    for (int c = 0; c < 7; ++c)
        afinacion.arrayCuerdasOctavas[static_cast<std::size_t>(c)] = l.byte() % 9;
    for (int c = afinacion.numeroCuerdas; c < 7; ++c) {
        afinacion.arrayCuerdasNotas[static_cast<std::size_t>(c)] = -1;
        afinacion.arrayCuerdasOctavas[static_cast<std::size_t>(c)] = -1;
    }
    guitarra::Dudavura& guitarra = instrumento.guitarra;
    if (!guitarra.afinar(afinacion))
        std::abort();  // every description built above is a valid tuning
    guitarra.setCapoEnTraste(l.byte() % 13);
    guitarra.setModoZurdo(l.byte() & 1);

    std::int32_t trastes[7];
    for (auto& t : trastes)
        t = l.conSigno();
    const unsigned mascara = l.byte() | (unsigned{l.byte()} << 8);
    std::int32_t seleccion[12];
    for (int p = 0; p < 12; ++p) {
        const std::int32_t crudo = l.conSigno();
        seleccion[p] = (mascara >> p) & 1 ? 1 : crudo;
    }
    const int numero = l.byte() % 13;
    BusquedaTiposAcorde::Enteros12 desdeElBajo{};
    for (auto& n : desdeElBajo)
        n = l.conSigno();

    BusquedaTiposAcorde b;
    comprobar(b, b.buscarTiposDeAcordeParaPosibles(trastes, instrumento.motor));
    comprobar(b, b.buscarTiposDeAcordeParaNotas(desdeElBajo, numero, instrumento.motor.arrayNotas));
    comprobar(
        b, b.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(seleccion, instrumento.motor.arrayNotas));
    return 0;
}
