/*
 * Builds the localized long texts used in chord names and keeps one finished set per thread.
 * cargar() looks each key up through modelo::localizado, puts the separator of its role around it
 * and stores it in a field or, for families, degrees and omissions, in an array entry chosen by
 * enum value. vigentes() serves repeated use: it runs cargar() only when the thread has no set yet
 * or modelo::versionTextos has changed, and otherwise shares the set it holds. claves() lists the
 * same keys without looking them up, so a key added to cargar() has to be added there too.
 */
#include "motorAcordes/nombrado/TextosNombrado.h"

#include "modelo/Localizador.h"

namespace motorAcordes {

namespace {

// Built by appending: concatenating temporaries trips a false overlap warning in GCC 12.
std::string forma(const char* antes, const char* clave, const char* despues = "") {
    // With " (", "sin quinta" and ")" the result is the looked-up text inside parentheses with a
    // space in front; with the default despues nothing follows the text. The separator is stored
    // as part of the text, so code that joins pieces must not add another.
    std::string s(antes);
    s += modelo::localizado(clave);
    s += despues;
    return s;
}
std::string espacio(const char* clave) {
    return forma(" ", clave);
}
std::string coma(const char* clave) {
    return forma(", ", clave);
}
std::string parentesis(const char* clave) {
    return forma(" (", clave, ")");
}

}  // namespace

const std::array<const char*, 49>& TextosNombrado::claves() {
    // The size is written by hand: a longer list does not compile, but a shorter one does and
    // leaves null pointers at the end, so change the number here and in the header together with
    // the list. cargar() looks up by key and not by position, so the order is free.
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

TextosNombrado TextosNombrado::cargar() {
    TextosNombrado t;
    // Runs valor at once and assigns its result, so the temporary lambdas passed below are not
    // needed after the call.
    auto poner = [](std::string& campo, auto&& valor) { campo = valor(); };
    poner(t.simboloFundamental, [] { return modelo::localizado("SimboloFundamental"); });

    // The explicit reference return type is needed: without it the lambda would return a copy,
    // which poner's std::string& cannot bind to. The index is the enum value, for example 6 for
    // Familia::Quinta, so principal needs an entry for each value from 0 to 10.
    auto fam = [&](Familia f) -> std::string& { return t.principal[static_cast<std::size_t>(f)]; };
    poner(fam(Familia::Sexta), [] { return espacio("Sexta"); });
    poner(fam(Familia::Decimotercera), [] { return espacio("Decimotercera"); });
    poner(fam(Familia::Undecima), [] { return espacio("Undécima"); });
    poner(fam(Familia::Novena), [] { return espacio("Novena"); });
    poner(fam(Familia::Septima), [] { return espacio("Séptima"); });
    poner(fam(Familia::Quinta), [] { return espacio("Quinta"); });
    poner(fam(Familia::Cuarta), [] { return espacio("con cuarta"); });
    poner(fam(Familia::Tercera), [] { return espacio("con tercera"); });
    // These five repeat texts already placed in principal, in fields that can be read without a
    // Familia. A new key for one of these families has to be entered in both places.
    poner(t.principalTercera, [] { return espacio("con tercera"); });
    poner(t.principalCuarta, [] { return espacio("con cuarta"); });
    poner(t.principalQuinta, [] { return espacio("Quinta"); });
    poner(t.principalSexta, [] { return espacio("Sexta"); });
    poner(t.principalSeptima, [] { return espacio("Séptima"); });

    poner(t.sus2, [] { return espacio("con segunda suspendida"); });
    poner(t.sus4, [] { return espacio("con cuarta suspendida"); });
    poner(t.menor, [] { return espacio("Menor"); });
    poner(t.disminuido, [] { return espacio("Disminuido"); });
    // Key and field are spelled differently; the key has to match the entry in claves() letter for
    // letter.
    poner(t.semiDisminuido, [] { return espacio("Semi-desminuido"); });
    poner(t.mayor, [] { return espacio("Mayor"); });
    poner(t.aumentado, [] { return espacio("Aumentado"); });
    poner(t.septimaMayorPrefijo, [] { return espacio("séptima mayor prefijo"); });
    poner(t.septimaMayorSufijo, [] { return espacio("séptima mayor sufijo"); });

    // Valid only for the first 19 degrees: B11 and B6 have the values 19 and 20 and would index
    // past the end. BB7, index 9, is given no text below, so its entry stays empty.
    auto add = [&](Grado g) -> std::string& { return t.add[static_cast<std::size_t>(g)]; };
    poner(add(Grado::B2), [] { return coma("segunda bemol añadida"); });
    poner(add(Grado::I2), [] { return coma("segunda añadida"); });
    poner(add(Grado::B3), [] { return coma("tercera bemol añadida"); });
    poner(add(Grado::I3), [] { return coma("tercera añadida"); });
    poner(add(Grado::I4), [] { return coma("cuarta añadida"); });
    poner(add(Grado::B5), [] { return coma("quinta bemol añadida"); });
    poner(add(Grado::I5), [] { return coma("quinta añadida"); });
    poner(add(Grado::S5), [] { return coma("quinta sostenido añadida"); });
    poner(add(Grado::I6), [] { return coma("sexta añadida"); });
    poner(add(Grado::B7), [] { return coma("séptima bemol añadida"); });
    // The major seventh takes the key with "mayor", because the plain "séptima añadida" is one of
    // the two wordings of the added ♭7.
    poner(add(Grado::I7), [] { return coma("mayor séptima añadida"); });
    poner(add(Grado::B9), [] { return coma("novena bemol añadida"); });
    poner(add(Grado::I9), [] { return coma("novena añadida"); });
    poner(add(Grado::S9), [] { return coma("novena sostenido añadida"); });
    poner(add(Grado::I11), [] { return coma("undécima añadida"); });
    poner(add(Grado::S11), [] { return coma("undécima sostenido añadida"); });
    poner(add(Grado::B13), [] { return coma("decimotercera bemol añadida"); });
    poner(add(Grado::I13), [] { return coma("decimotercera añadida"); });
    // The first of these holds the same text as add[B7]; the second is the shorter wording. Pieces
    // such as AddB7Septima and AddB7BarraSeptima ask for that one.
    poner(t.addB7SeptimaBemol, [] { return coma("séptima bemol añadida"); });
    poner(t.addB7Septima, [] { return coma("séptima añadida"); });

    // Alterations take the comma form like added notes, but their keys lack "añadida", so a ♭9
    // that alters the chord and a ♭9 added to it have separate texts.
    poner(t.altB9, [] { return coma("novena bemol"); });
    poner(t.altS9, [] { return coma("novena sostenido"); });
    poner(t.altB5, [] { return coma("quinta bemol"); });
    poner(t.altS11, [] { return coma("undécima sostenido"); });
    poner(t.altS5, [] { return coma("quinta sostenido"); });

    // Omision runs from 0 to 6 and each value is assigned below; a new value needs a line here and
    // a larger kOmisiones.
    auto no = [&](Omision o) -> std::string& { return t.omision[static_cast<std::size_t>(o)]; };
    poner(no(Omision::No2), [] { return parentesis("sin segunda"); });
    poner(no(Omision::NoB3), [] { return parentesis("sin tercera bemol"); });
    poner(no(Omision::No3), [] { return parentesis("sin tercera"); });
    poner(no(Omision::No4), [] { return parentesis("sin cuarta"); });
    poner(no(Omision::NoB5), [] { return parentesis("sin quinta bemol"); });
    poner(no(Omision::No5), [] { return parentesis("sin quinta"); });
    poner(no(Omision::NoS5), [] { return parentesis("sin quinta sostenido"); });
    return t;
}

std::shared_ptr<const TextosNombrado> TextosNombrado::vigentes() {
    // Per thread, like the lookup itself; a search runs on one thread.
    thread_local std::shared_ptr<const TextosNombrado> vigente;
    // The starting 0 cannot cause a false match, since an empty vigente forces the first load
    // whatever number versionTextos returns.
    thread_local std::uint64_t version = 0;
    // Read before loading, so that a change during the load is noticed later. If 4 is read and the
    // texts move on to 5 meanwhile, the set is kept under 4 and the next call loads again.
    const std::uint64_t ahora = modelo::versionTextos();
    if (!vigente || ahora != version) {
        // The set is complete before it replaces the old one. If cargar() throws, vigente and
        // version keep their values and the next call tries again.
        vigente = std::make_shared<const TextosNombrado>(cargar());
        version = ahora;
    }
    // Returns a share of the ownership, so the caller's set outlives a later replacement of this
    // thread's pointer.
    return vigente;
}

}  // namespace motorAcordes
