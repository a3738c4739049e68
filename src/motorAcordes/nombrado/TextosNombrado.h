#pragma once

#include <array>
#include <memory>
#include <string>

#include "motorAcordes/nombrado/TipoAcordeBusqueda.h"

namespace motorAcordes {

// The long texts of chord names, looked up in the interface language and already put into their
// forms: " %@" for main and quality texts, ", %@" for alterations and added notes, " (%@)" for
// omitted notes. The naming itself never calls the string tables.
struct TextosNombrado {
    // Looked up now through modelo::localizado.
    static TextosNombrado cargar();
    // The set for the texts in effect: looked up once and shared while modelo::versionTextos stays
    // the same, so that searches after the first look nothing up. A set handed out is never
    // changed; a language change makes a new one, and results holding the old one keep it.
    static std::shared_ptr<const TextosNombrado> vigentes();

    std::string simboloFundamental;

    // Main number of each family (" Sexta" …); empty for "otros", "incompleto" and Ninguna.
    std::array<std::string, 11> principal;
    std::string principalTercera, principalCuarta, principalQuinta, principalSexta, principalSeptima;

    std::string sus2, sus4, menor, disminuido, semiDisminuido, mayor, aumentado, septimaMayorPrefijo,
        septimaMayorSufijo;

    // Added notes by degree (", segunda bemol añadida" …), with the two keys of an added ♭7.
    std::array<std::string, kGradosConTexto> add;
    std::string addB7Septima;       // ", séptima añadida"
    std::string addB7SeptimaBemol;  // ", séptima bemol añadida"

    // Alterations: ♭9, ♯9, ♭5, ♯11, ♯5.
    std::string altB9, altS9, altB5, altS11, altS5;

    std::array<std::string, kOmisiones> omision;

    // Every key the naming looks up.
    static const std::array<const char*, 49>& claves();
};

}  // namespace motorAcordes
