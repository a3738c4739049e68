/*
 * Builds the whole set of chord-name texts in one go: each key is looked up through
 * modelo::localizado and stored with the punctuation that lets it be appended straight to a name.
 * Three small helpers fix that punctuation, so the stored texts need no further joining marks. The
 * texts go either into arrays indexed by the Familia, Grado and Omision enums or into named
 * fields, and a few are stored in both. The list of keys stands apart from the code that fills the
 * set, so the two have to be kept in step.
 */
#include "motorAcordes/TextosNombrado.h"

#include "modelo/Localizador.h"

namespace motorAcordes {

namespace {

// Built by appending: concatenating temporaries trips a false overlap warning in GCC 12.
std::string forma(const char* antes, const char* clave, const char* despues = "") {
    // The separator goes in first and the looked-up text is appended to it, so the table entries
    // themselves need no leading space, comma or bracket.
    std::string s(antes);
    s += modelo::localizado(clave);
    s += despues;
    return s;
}
// The leading space separates the text from whatever precedes it: a table text "minor" would be
// stored as " minor", and appending it to "C" gives "C minor".
std::string espacio(const char* clave) {
    return forma(" ", clave);
}
// The comma form lets several texts follow one another without the caller tracking which is first:
// two appended in a row read ", x, y".
std::string coma(const char* clave) {
    return forma(", ", clave);
}
// Opens and closes the bracket around a single text, so two omissions in a row give two bracketed
// groups, " (x) (y)", not one shared list.
std::string parentesis(const char* clave) {
    return forma(" (", clave, ")");
}

}  // namespace

// Built once on the first call and handed out by reference, which stays valid until the program
// ends. The strings are lookup keys, so accents, capitals and spelling must match the literals
// used in cargar exactly. A key added there needs an entry here and a new array size, 49 at
// present. The order does not matter to cargar, which names each key itself.
const std::array<const char*, 49>& TextosNombrado::claves() {
    static const std::array<const char*, 49> c{"SimboloFundamental",
                                               "Sexta",
                                               "Decimotercera",
                                               "Undécima",
                                               "Novena",
                                               "Séptima",
                                               "Quinta",
                                               "con cuarta",
                                               "con tercera",
                                               "con segunda suspendida",
                                               "con cuarta suspendida",
                                               "Menor",
                                               "Disminuido",
                                               "Semi-desminuido",
                                               "Mayor",
                                               "Aumentado",
                                               "séptima mayor prefijo",
                                               "séptima mayor sufijo",
                                               "sin segunda",
                                               "sin tercera bemol",
                                               "sin tercera",
                                               "sin cuarta",
                                               "sin quinta bemol",
                                               "sin quinta",
                                               "sin quinta sostenido",
                                               "segunda bemol añadida",
                                               "segunda añadida",
                                               "tercera bemol añadida",
                                               "tercera añadida",
                                               "cuarta añadida",
                                               "quinta bemol añadida",
                                               "quinta añadida",
                                               "quinta sostenido añadida",
                                               "sexta añadida",
                                               "séptima bemol añadida",
                                               "séptima añadida",
                                               "mayor séptima añadida",
                                               "novena bemol añadida",
                                               "novena añadida",
                                               "novena sostenido añadida",
                                               "undécima añadida",
                                               "undécima sostenido añadida",
                                               "decimotercera bemol añadida",
                                               "decimotercera añadida",
                                               "novena bemol",
                                               "novena sostenido",
                                               "quinta bemol",
                                               "undécima sostenido",
                                               "quinta sostenido"};
    return c;
}

// Does all the lookups at the moment of the call and returns the set by value. The texts are
// copies, so a set already filled does not follow a later change of language and has to be loaded
// again.
TextosNombrado TextosNombrado::cargar() {
    TextosNombrado t;
    // The root symbol is stored bare, with no separator, unlike the other texts here.
    t.simboloFundamental = modelo::localizado("SimboloFundamental");

    // Returns a reference into t, so each assignment below fills the array slot whose index is the
    // enum value. Reordering the enum moves the slots with it, and readers must index by the same
    // enum.
    auto fam = [&](Familia f) -> std::string& { return t.principal[static_cast<std::size_t>(f)]; };
    fam(Familia::Sexta) = espacio("Sexta");
    fam(Familia::Decimotercera) = espacio("Decimotercera");
    fam(Familia::Undecima) = espacio("Undécima");
    fam(Familia::Novena) = espacio("Novena");
    fam(Familia::Septima) = espacio("Séptima");
    fam(Familia::Quinta) = espacio("Quinta");
    fam(Familia::Cuarta) = espacio("con cuarta");
    fam(Familia::Tercera) = espacio("con tercera");
    // These fields repeat family texts, so they must be copied after the assignments above; moved
    // earlier they would take empty strings.
    t.principalTercera = fam(Familia::Tercera);
    t.principalCuarta = fam(Familia::Cuarta);
    t.principalQuinta = fam(Familia::Quinta);
    t.principalSexta = fam(Familia::Sexta);
    t.principalSeptima = fam(Familia::Septima);

    t.sus2 = espacio("con segunda suspendida");
    t.sus4 = espacio("con cuarta suspendida");
    t.menor = espacio("Menor");
    t.disminuido = espacio("Disminuido");
    t.semiDisminuido = espacio("Semi-desminuido");
    t.mayor = espacio("Mayor");
    t.aumentado = espacio("Aumentado");
    t.septimaMayorPrefijo = espacio("séptima mayor prefijo");
    t.septimaMayorSufijo = espacio("séptima mayor sufijo");

    // Same scheme as fam, indexed by degree. Grado::BB7 gets no text here, in line with
    // TipoAcordeBusqueda, which refuses that degree as an added note.
    auto add = [&](Grado g) -> std::string& { return t.add[static_cast<std::size_t>(g)]; };
    add(Grado::B2) = coma("segunda bemol añadida");
    add(Grado::I2) = coma("segunda añadida");
    add(Grado::B3) = coma("tercera bemol añadida");
    add(Grado::I3) = coma("tercera añadida");
    add(Grado::I4) = coma("cuarta añadida");
    add(Grado::B5) = coma("quinta bemol añadida");
    add(Grado::I5) = coma("quinta añadida");
    add(Grado::S5) = coma("quinta sostenido añadida");
    add(Grado::I6) = coma("sexta añadida");
    add(Grado::B7) = coma("séptima bemol añadida");
    // The seventh keys are easy to swap: the major seventh uses "mayor séptima añadida", while
    // plain "séptima añadida" is one of the two wordings for the flat seventh and goes to
    // addB7Septima below.
    add(Grado::I7) = coma("mayor séptima añadida");
    add(Grado::B9) = coma("novena bemol añadida");
    add(Grado::I9) = coma("novena añadida");
    add(Grado::S9) = coma("novena sostenido añadida");
    add(Grado::I11) = coma("undécima añadida");
    add(Grado::S11) = coma("undécima sostenido añadida");
    add(Grado::B13) = coma("decimotercera bemol añadida");
    add(Grado::I13) = coma("decimotercera añadida");
    // Copied from the array, so it has to follow the B7 assignment above. The array slot and this
    // field then hold the same wording.
    t.addB7SeptimaBemol = add(Grado::B7);
    t.addB7Septima = coma("séptima añadida");

    // Alterations share the comma form with added notes but use their own keys, without "añadida",
    // so a flat ninth that alters the chord and one that is added to it read differently.
    t.altB9 = coma("novena bemol");
    t.altS9 = coma("novena sostenido");
    t.altB5 = coma("quinta bemol");
    t.altS11 = coma("undécima sostenido");
    t.altS5 = coma("quinta sostenido");

    auto no = [&](Omision o) -> std::string& { return t.omision[static_cast<std::size_t>(o)]; };
    no(Omision::No2) = parentesis("sin segunda");
    no(Omision::NoB3) = parentesis("sin tercera bemol");
    no(Omision::No3) = parentesis("sin tercera");
    no(Omision::No4) = parentesis("sin cuarta");
    no(Omision::NoB5) = parentesis("sin quinta bemol");
    no(Omision::No5) = parentesis("sin quinta");
    no(Omision::NoS5) = parentesis("sin quinta sostenido");
    return t;
}

}  // namespace motorAcordes
