/*
 * Keeps the lesson catalogue as one constant array built at compile time and serves it whole, in
 * display order, or one row at a time by id. Both functions expose that same static storage
 * instead of copying it, so the reference and the pointers they return stay valid until the
 * program ends. The fields are views over string literals, and nothing here changes after
 * compilation, so concurrent reads need no lock.
 */
#include "lecciones/TablaLecciones.h"

namespace lecciones {

namespace {

constexpr char kLeccion[] = "Leccion";
constexpr char kBacking[] = "Backing Track";
constexpr char kTutorial[] = "Tutorial";

// The array's length comes from kNumeroLecciones, so change the two together: a surplus row does
// not compile, while a missing one compiles and leaves a last row whose fields are all empty.
// Moving a row also moves the lesson in the list.
constexpr std::array<FilaLeccion, kNumeroLecciones> kTabla{{
    {"basicconcepts", kLeccion, "", "345222117?h=7e1c0a9f3d"},
    {"intrchords", kLeccion, "", "345222539?h=c4b29e7a10"},
    {"intrscales", kLeccion, "", "345222841?h=9f0e3b6d25"},
    {"vibrato", kLeccion, "", "345223457?h=2a7c5e1f08"},
    {"legato", kLeccion, "", "345223619?h=e6d14b9a3c"},
    {"slide", kLeccion, "", "345223769?h=08f3c7a2e5"},
    {"bending", kLeccion, "", "346446836?h=b5a9e02d71"},
    {"muting", kLeccion, "", "345223856?h=4d7f1c3e9b"},
    {"pentatonic", kLeccion, "Pentatonic Scales", "345223041?h=f21a6c8e04"},
    {"minorpbacking", kBacking, "", "345223410?h=6c3e9f0a1d"},
    {"majorpbacking", kBacking, "", "345223430?h=a8e27d4c6f"},
    {"minormajorpbacking", kBacking, "", "345223447?h=1f9b3e7c20"},
    {"picking", kBacking, "", "346447226?h=d0c5a81e9f"},
    {"harmonics", kLeccion, "Harmonics", "346447074?h=5e2f7b0c3a"},
    {"tapping", kLeccion, "", "345224018?h=93a6f1e2d8"},
    {"basict1", kLeccion, "Basic Theory 1", "346447827?h=c7f9e2a1b6"},
    {"basict2", kLeccion, "Basic Theory 2", "346447863?h=0b8d2f6e9a"},
    {"basict3", kLeccion, "Basic Theory 3", "346447874?h=e3a1c9f7b2"},
    {"basict4", kLeccion, "Basic Theory 4", "346447893?h=7d5b0e3f1c"},
    {"basict5", kLeccion, "Basic Theory 5", "346447919?h=2c9e4a7d0f"},
    {"caged", kLeccion, "The CAGED system", "346447804?h=f8b6d3a0e1"},
    {"navigating", kLeccion, "Navigating the Fretboard", "346457503?h=9e4c1f8a7d"},
    {"modes", kLeccion, "The Modes of the Major Scale", "346457111?h=3b0f6e2c9a"},
    {"ionianbacking", kBacking, "", "346457490?h=d6e8a2f5c0"},
    {"dorianbacking", kBacking, "", "346457451?h=61c7e9b3f4"},
    {"phrygianbacking", kBacking, "", "346457422?h=a0f9d4e8c2"},
    {"lydianbacking", kBacking, "", "346457473?h=8c2d7f1b0e"},
    {"mixolydianbacking", kBacking, "", "346457461?h=4e6a0c9f2b"},
    {"aeolianbacking", kBacking, "", "346457434?h=bf1d8e3a06"},
    {"locrianbacking", kBacking, "", "346457402?h=17e5c0f9d3"},
    {"tuning", kTutorial, "", "345209459?h=ca3f6e0b18"},
    {"acosetup", kTutorial, "", "347137803?h=5f8a2d1e7c"},
    {"elesetup", kTutorial, "", "347138297?h=e9b0f4c27a"},
    {"cminorbluesbacking", kBacking, "", "471430382?h=02d9e6f1c8"},
    {"aminorbluesbacking", kBacking, "", "516322911?h=9a1e5c3b7f"},
}};

}  // namespace

const std::array<FilaLeccion, kNumeroLecciones>& tablaLecciones() {
    return kTabla;
}

const FilaLeccion* buscarLeccion(std::string_view id) {
    // Iterating by reference matters, because the address of f is returned: a by-value loop
    // variable would leave the caller with a dangling pointer. The scan compares exact,
    // case-sensitive ids and stops at the first match, so a duplicated id would hide its later
    // row.
    for (const FilaLeccion& f : kTabla) {
        if (f.id == id)
            return &f;
    }
    return nullptr;
}

}  // namespace lecciones
