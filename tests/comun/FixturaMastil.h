/*
 * Builds in-memory fixtures that share one numbering: strings count from 0 at the thinnest, and
 * notes are pitch classes with C as 0. The scale and chord builders turn interval lists into
 * attribute maps, make loose model objects from them and work out their notes for a tonic. A
 * pattern is read off an instrument that already exists, so its tuning and capo must be set first.
 * The chord positions are filled by hand over a blank record, with -1 marking a muted string or a
 * place without a finger.
 */
#pragma once

// Instruments, types and positions to put on a fretboard without a store or a sound device.

#include <array>
#include <memory>
#include <string>

#include "comun/NotasIngles.h"
#include "guitarra/Dudavura.h"
#include "guitarra/PatronCuerdasTrastes.h"
#include "guitarra/RegistroPosicionAcorde.h"
#include "modelo/Acordes.h"
#include "modelo/Escalas.h"
#include "plataforma/almacen/ObjetoSuelto.h"
#include "plataforma/audio/DispositivoNulo.h"

namespace comun {

// Standard tuning from the first string: E4 B3 G3 D3 A2 E2, and B1 on a seventh.
inline std::shared_ptr<guitarra::Dudavura> crearDudavura(int cuerdas = 6, int capo = 0) {
    guitarra::OpcionesDudavura o;
    o.dispositivo = std::make_shared<audio::DispositivoNulo>();
    // Any lookup gets the same non-empty path, which the loader below never opens: it answers a
    // null buffer whatever it is asked for.
    o.buscarRecurso = [](const std::string&, const std::string&) {
        return std::filesystem::path("silencio");
    };
    o.cargarMuestra = [](const std::filesystem::path&, double) { return audio::BufferPcmPtr(); };
    auto d = std::make_shared<guitarra::Dudavura>(o);
    guitarra::DescripcionAfinacion a;
    a.numeroCuerdas = cuerdas;
    // Pitch classes and octaves run in parallel, so 4 with octave 4 is E4; `afinacionEstandar`
    // repeats both tables, and the two must stay equal for instrument and stored tuning to agree.
    const int notas[7] = {4, 11, 7, 2, 9, 4, 11};
    const int octavas[7] = {4, 3, 3, 3, 2, 2, 1};
    for (int i = 0; i < cuerdas && i < 7; ++i) {
        a.arrayCuerdasNotas[i] = notas[i];
        a.arrayCuerdasOctavas[i] = octavas[i];
    }
    // Outside 1 to 7 strings the tables cannot describe the instrument, so it keeps the tuning it
    // was constructed with.
    if (cuerdas >= 1 && cuerdas <= 7)
        d->afinar(a);
    d->setCapoEnTraste(capo);
    return d;
}

// The pair {4, "3"} becomes `intervalo4` = 1 and `intervalo4_simbolo` = "3"; intervals not listed
// get no key at all.
inline std::map<std::string, almacen::Valor> intervalos(
    std::initializer_list<std::pair<int, const char*>> lista) {
    std::map<std::string, almacen::Valor> v;
    for (auto [i, simbolo] : lista) {
        v["intervalo" + std::to_string(i)] = 1;
        v["intervalo" + std::to_string(i) + "_simbolo"] = std::string(simbolo);
    }
    return v;
}

inline std::shared_ptr<modelo::Escalas> escalaMayor(int tonica) {
    auto e = almacen::crearObjetoSuelto<modelo::Escalas>(
        "Escalas", intervalos({{0, "1"}, {2, "2"}, {4, "3"}, {5, "4"}, {7, "5"}, {9, "6"}, {11, "7"}}));
    e->obtenerNotasEscala(tonica, comun::notasIngles(), 1);
    return e;
}

inline std::shared_ptr<modelo::Acordes> acordeMayor(int tonica) {
    auto a =
        almacen::crearObjetoSuelto<modelo::Acordes>("Acordes", intervalos({{0, "1"}, {4, "3"}, {7, "5"}}));
    a->obtenerNotasAcorde(tonica, comun::notasIngles(), 1);
    return a;
}

// Every note of the instrument whose pitch class the type holds (intervals above `tonica`), on
// frets 0..24; the position: the same notes on frets lo..hi only.
inline guitarra::PatronCuerdasTrastes patron(const guitarra::Dudavura& d,
                                             std::initializer_list<int> intervalosTipo, int tonica,
                                             int lo = 0, int hi = 24) {
    guitarra::PatronCuerdasTrastes p = guitarra::PatronCuerdasTrastes::vacio();
    for (int s = 0; s < d.numeroCuerdas(); ++s)
        for (int f = lo; f <= hi; ++f) {
            const int n = d.obtenerNotaEnTraste(f, s);
            // The sum wraps at the octave: interval 5 above tonic 7 gives 12, hence 0, a C. Note
            // the argument orders: fret then string when asking the instrument, string then fret
            // when marking the pattern.
            for (int i : intervalosTipo)
                if (n == (i + tonica) % 12)
                    p.fijar(s, f, n);
        }
    return p;
}

inline guitarra::RegistroPosicionAcorde registroVacio() {
    // Zeroing alone would leave finger 0 everywhere, hence the -1 fill. The string frets stay at
    // 0, which reads as open, so callers must write all seven.
    guitarra::RegistroPosicionAcorde r{};
    for (auto& fila : r.arrayDedosEnUsoPorTrasteCuerda)
        for (auto& d : fila)
            d = -1;
    return r;
}

// C major in the open position, sixth string muted.
inline guitarra::RegistroPosicionAcorde doMayorAbierto() {
    guitarra::RegistroPosicionAcorde r = registroVacio();
    const int trastes[7] = {0, 1, 0, 2, 3, -1, -1};
    const int notas[7] = {4, 0, 7, 4, 0, -1, -1};
    for (int s = 0; s < 7; ++s) {
        r.arrayCuerdasTrastes[s] = trastes[s];
        r.arrayCuerdasNotas[s] = notas[s];
    }
    r.tonica = 0;
    r.trasteInicio = 0;
    r.trasteMasAltoUsado = 3;
    r.tieneNotaEnTrasteCero = 1;
    r.esValida = 1;
    // Indexed by fret minus `trasteInicio`, then string; the value is the finger. With a start of
    // 0 the row is the fret itself.
    r.arrayDedosEnUsoPorTrasteCuerda[1][1] = 1;
    r.arrayDedosEnUsoPorTrasteCuerda[2][3] = 2;
    r.arrayDedosEnUsoPorTrasteCuerda[3][4] = 3;
    return r;
}

// A barre chord: F major with the index across all six strings on fret 1 (or `inicio`).
inline guitarra::RegistroPosicionAcorde faMayorCejilla(int inicio = 1) {
    guitarra::RegistroPosicionAcorde r = registroVacio();
    const int rel[7] = {0, 0, 1, 2, 2, 0, -1};
    const int notas[7] = {5, 0, 9, 5, 0, 5, -1};
    for (int s = 0; s < 7; ++s) {
        r.arrayCuerdasTrastes[s] = rel[s] < 0 ? -1 : inicio + rel[s];
        // The shape slides up by semitones: `inicio` 3 turns 5 into 7, giving G major. It must be
        // at least 1, or note 0 would become -1, the muted mark.
        r.arrayCuerdasNotas[s] = rel[s] < 0 ? -1 : (notas[s] + inicio - 1) % 12;
    }
    r.tonica = (5 + inicio - 1) % 12;
    r.trasteInicio = inicio;
    r.trasteMasAltoUsado = inicio + 2;
    r.esValida = 1;
    r.arrayCejillaEsPosibleEnTrastes[0] = 1;
    // These strings sound at the barre fret itself; the other three are stopped higher up by
    // fingers 2 to 4.
    for (int s : {0, 1, 5}) {
        r.arrayCejillaSeUsaEnTrastesCuerdas[0][s] = 1;
        r.arrayDedosEnUsoPorTrasteCuerda[0][s] = 1;
    }
    r.arrayDedosEnUsoPorTrasteCuerda[1][2] = 2;
    r.arrayDedosEnUsoPorTrasteCuerda[2][4] = 3;
    r.arrayDedosEnUsoPorTrasteCuerda[2][3] = 4;
    return r;
}

}  // namespace comun

#include "modelo/Afinaciones.h"

namespace comun {

// The standard tuning as stored, with the strings the instrument lacks stored as -1.
inline std::shared_ptr<modelo::Afinaciones> afinacionEstandar(int cuerdas = 6) {
    const int notas[7] = {4, 11, 7, 2, 9, 4, 11};
    const int octavas[7] = {4, 3, 3, 3, 2, 2, 1};
    std::map<std::string, almacen::Valor> v{{"numero_cuerdas", cuerdas},
                                            {"id_afinacion", std::string("standard")}};
    // Eight strings are written though the tables hold seven, so the `i < 7` test guards the index
    // and `cuerda8` is always -1.
    for (int i = 0; i < 8; ++i) {
        const std::string c = "cuerda" + std::to_string(i + 1);
        v[c] = i < cuerdas && i < 7 ? notas[i] : -1;
        v[c + "_octava"] = i < cuerdas && i < 7 ? octavas[i] : -1;
    }
    return almacen::crearObjetoSuelto<modelo::Afinaciones>("Afinaciones", v);
}

}  // namespace comun
