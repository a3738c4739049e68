/*
 * Builds in-memory model objects and fretboard records, so drawing code gets the same input on
 * every run. The chord and scale builders fill a value map from a degree string, turn it into a
 * loose object, and only then have that object work out its notes from the English note table. The
 * hand-shape builders start from a plain list of frets, from which the pitches and fret span are
 * computed, then add by hand the barre and finger data that frets alone can't give.
 */
#pragma once

// Chord and scale types written as degrees, the twelve stored notes and chord voicings, for the
// notation views (chord charts, tablatures, staves) without a store.

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "comun/FixturaMastil.h"
#include "comun/NotasIngles.h"
#include "comun/ValoresGrados.h"
#include "modelo/Acordes.h"
#include "modelo/Escalas.h"
#include "modelo/Notas.h"
#include "plataforma/almacen/ObjetoSuelto.h"

namespace comun {

// A stored chord type placed on `tonica` (sharps when `sostenido` is 1).
inline std::shared_ptr<modelo::Acordes> tipoAcorde(const std::string& degrees, int tonica, int sostenido = 1,
                                                   const std::string& simboloLargo = "",
                                                   const std::string& nombre = "") {
    auto v = comun::valoresGrados(degrees);
    v["simbolo_largo_principal"] = simboloLargo;
    v["en"] = nombre;
    v["identificador"] = 1;
    // The map must be complete by here, since the object is created from it. Every chord gets
    // identifier 1, so identifiers can't tell two of them apart.
    auto a = almacen::crearObjetoSuelto<modelo::Acordes>("Acordes", v);
    a->obtenerNotasAcorde(tonica, comun::notasIngles(), sostenido);
    return a;
}

// Works like tipoAcorde, but the caller may choose the identifier, which lets several scales
// coexist with distinct ones.
inline std::shared_ptr<modelo::Escalas> tipoEscala(const std::string& degrees, int tonica, int sostenido = 1,
                                                   const std::string& nombre = "", int identificador = 1) {
    auto v = comun::valoresGrados(degrees);
    v["en"] = nombre;
    v["en_alt"] = nombre;
    v["identificador"] = identificador;
    auto e = almacen::crearObjetoSuelto<modelo::Escalas>("Escalas", v);
    e->obtenerNotasEscala(tonica, comun::notasIngles(), sostenido);
    return e;
}

// A stored note: "Do" .. "Si" keys with the accidentals of its sharp and flat spellings.
inline std::shared_ptr<modelo::Notas> nota(int pc) {
    const char* claves[7] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
    const int letraSostenido[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    const int letraBemol[12] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
    // A pitch is a black key when its two spellings use different letters: 1 gives Do and Re, so
    // it gets both signs, while 4 gives Mi twice and gets none. `pc` must be 0 to 11, as it
    // indexes both tables unchecked.
    const bool negra = letraSostenido[pc] != letraBemol[pc];
    return almacen::crearObjetoSuelto<modelo::Notas>("Notas",
                                                     {{"identificador", pc},
                                                      {"nombre", std::string(claves[letraSostenido[pc]])},
                                                      {"nombre_alt", std::string(claves[letraBemol[pc]])},
                                                      {"simbolo", std::string(negra ? "♯" : "")},
                                                      {"simbolo_alt", std::string(negra ? "♭" : "")}});
}

inline std::vector<std::shared_ptr<modelo::Notas>> doceNotas() {
    std::vector<std::shared_ptr<modelo::Notas>> v;
    for (int i = 0; i < 12; ++i)
        v.push_back(nota(i));
    return v;
}

// Frets from the first string (-1 muted), with pitch classes from the standard tuning.
inline guitarra::RegistroPosicionAcorde voicing(std::vector<int> trastes, int inicio, int tonica) {
    const int abiertas[7] = {4, 11, 7, 2, 9, 4, 11};
    guitarra::RegistroPosicionAcorde r = registroVacio();
    int alto = 0, bajo = 99;
    for (int s = 0; s < 7; ++s) {
        // A list shorter than seven strings is padded with muted ones, and entries past the
        // seventh are ignored.
        const int t = s < static_cast<int>(trastes.size()) ? trastes[s] : -1;
        r.arrayCuerdasTrastes[s] = t;
        // String 1 at fret 4 gives (11 + 4) % 12 = 3.
        r.arrayCuerdasNotas[s] = t < 0 ? -1 : (abiertas[s] + t) % 12;
        // Open and muted strings stay out of the span, so an open string doesn't pull the lowest
        // fret down to 0.
        if (t > 0) {
            alto = std::max(alto, t);
            bajo = std::min(bajo, t);
        }
    }
    r.tonica = tonica;
    r.trasteInicio = inicio;
    r.usaDedoPulgarEnTraste = -1;
    r.trasteMasAltoUsado = alto;
    r.trasteMasBajoUsado = bajo == 99 ? 0 : bajo;
    // The span counts both end frets: 2 to 4 gives 3. If `bajo` is still 99 nothing was fretted,
    // and the span is 0.
    r.distanciaEnTrastesEntrePrimerYUltimoDedo = bajo == 99 ? 0 : alto - bajo + 1;
    r.esValida = 1;
    return r;
}

// B major with the index across strings 1 to 5 on fret 2: x24442.
inline guitarra::RegistroPosicionAcorde siMayorCejilla() {
    guitarra::RegistroPosicionAcorde r = voicing({2, 4, 4, 4, 2, -1}, 2, 11);
    // The first index of these arrays is the fret minus `trasteInicio`, so fret 2 is row 0 and
    // fret 4 is row 2.
    r.arrayCejillaEsPosibleEnTrastes[0] = 1;
    for (int s = 0; s <= 4; ++s)
        r.arrayCejillaSeUsaEnTrastesCuerdas[0][s] = 1;
    // Counts the strings that sound at the fret, not those the barre crosses: five are under it,
    // but only strings 0 and 4 stop at fret 2.
    r.arrayNumCuerdasPorTraste[0] = 2;
    r.arrayNumCuerdasPorTraste[2] = 3;
    r.arrayDedosEnUsoPorTrasteCuerda[0][0] = 1;
    r.arrayDedosEnUsoPorTrasteCuerda[0][4] = 1;
    r.arrayDedosEnUsoPorTrasteCuerda[2][1] = 4;
    r.arrayDedosEnUsoPorTrasteCuerda[2][2] = 3;
    r.arrayDedosEnUsoPorTrasteCuerda[2][3] = 2;
    return r;
}

// A major at fret 5 with the thumb over the sixth string, which the barre also covers: 5 5 6 7 7 5.
inline guitarra::RegistroPosicionAcorde laMayorPulgar() {
    guitarra::RegistroPosicionAcorde r = voicing({5, 5, 6, 7, 7, 5}, 5, 9);
    r.arrayCejillaEsPosibleEnTrastes[0] = 1;
    // Unlike siMayorCejilla, only the strings sounding at the barre's fret are marked, leaving a
    // gap at strings 2 to 4.
    for (int s : {0, 1, 5})
        r.arrayCejillaSeUsaEnTrastesCuerdas[0][s] = 1;
    r.arrayNumCuerdasPorTraste[0] = 3;
    r.arrayNumCuerdasPorTraste[1] = 1;
    r.arrayNumCuerdasPorTraste[2] = 2;
    // This is the real fret number, not a row offset, and replaces the -1 set by voicing.
    r.usaDedoPulgarEnTraste = 5;
    r.arrayDedosEnUsoPorTrasteCuerda[0][0] = 1;
    r.arrayDedosEnUsoPorTrasteCuerda[0][1] = 1;
    // Here 5 stands for the thumb, beside 1 to 4 for the other fingers; it isn't the fret.
    r.arrayDedosEnUsoPorTrasteCuerda[0][5] = 5;
    r.arrayDedosEnUsoPorTrasteCuerda[1][2] = 2;
    r.arrayDedosEnUsoPorTrasteCuerda[2][3] = 4;
    r.arrayDedosEnUsoPorTrasteCuerda[2][4] = 3;
    return r;
}

}  // namespace comun
