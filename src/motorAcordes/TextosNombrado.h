#pragma once

#include <array>
#include <string>

#include "motorAcordes/TipoAcordeBusqueda.h"

namespace motorAcordes {

// The long texts of chord names, looked up once per search in the interface language and already
// put into their forms: " %@" for main and quality texts, ", %@" for alterations and added notes,
// " (%@)" for omitted notes. The naming itself never calls the string tables.
struct TextosNombrado {
    // Looked up now through modelo::localizado.
    static TextosNombrado cargar();
    // Each text looked up the first time texto() asks for it: a search assembles only the few
    // readings it keeps, which need few of the texts.
    static TextosNombrado aPedido();
    // `campo`, one of the texts below, looked up first when this set is filled on demand.
    const std::string& texto(const std::string& campo) const;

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

    // Alterations: ♭9, #9, ♭5, #11, #5.
    std::string altB9, altS9, altB5, altS11, altS5;

    std::array<std::string, kOmisiones> omision;

    // Every key the naming looks up.
    static const std::array<const char*, 49>& claves();

  private:
    // Fills every text, or only `solo`.
    void rellenar(const std::string* solo);
    bool aPedido_ = false;
};

}  // namespace motorAcordes
