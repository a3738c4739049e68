/*
 * Builds the object model once, on first use. One helper per kind of entity fills a list of typed
 * attributes; the EsquemaModelo constructor gathers the results and then maps each attribute name
 * to its position. The order of the agregar, serie and nombres calls fixes those positions, and
 * ObjetoAlmacenado keeps its values in a vector by the same positions, so moving a call moves
 * columns. The finished model is handed out only as const, so pointers to its entities stay good
 * while it lives.
 */
#include "plataforma/almacen/Esquema.h"

namespace almacen {

namespace {

void agregar(std::vector<Atributo>& lista, const std::string& nombre, TipoAtributo tipo) {
    lista.push_back({nombre, tipo});
}

// `prefijo` + N + `sufijo` for N in [desde, hasta].
void serie(std::vector<Atributo>& lista, const std::string& prefijo, int desde, int hasta,
           const std::string& sufijo, TipoAtributo tipo) {
    // `hasta` is included: "cuerda", 1, 8, "_octava" appends cuerda1_octava to cuerda8_octava,
    // eight attributes. If `desde` is above `hasta`, nothing is appended.
    for (int i = desde; i <= hasta; ++i)
        agregar(lista, prefijo + std::to_string(i) + sufijo, tipo);
}

void nombres(std::vector<Atributo>& lista, const std::string& sufijo) {
    // One text attribute per language, in columnasIdioma() order: with "_alt" the first is en_alt,
    // with "" just en.
    for (const auto& c : EsquemaModelo::columnasIdioma())
        agregar(lista, c + sufijo, TipoAtributo::Texto);
}

constexpr auto E = TipoAtributo::Entero;
constexpr auto T = TipoAtributo::Texto;

Entidad notas() {
    // The braces follow the member order of Entidad: name, store, attributes, indexes, unique
    // attributes, positions. The positions stay empty until the constructor of EsquemaModelo fills
    // them.
    Entidad e{"Notas", Configuracion::Base, {}, {}, {}, {}};
    agregar(e.atributos, "identificador", E);
    for (const char* n :
         {"nombre", "simbolo", "nombre_alt", "simbolo_alt", "nombre_sostenido", "nombre_bemol",
          "nombre_bemol2", "nombre_disminuido", "nombre_disminuido2", "simbolo_sostenido", "simbolo_bemol",
          "simbolo_bemol2", "simbolo_disminuido", "simbolo_disminuido2"})
        agregar(e.atributos, n, T);
    return e;
}

Entidad acordes() {
    // The inner list is one index over two attributes, categoria first, not two indexes.
    Entidad e{"Acordes", Configuracion::Base, {}, {{"categoria", "identificador"}}, {"id_acorde"}, {}};
    agregar(e.atributos, "identificador", E);
    agregar(e.atributos, "id_acorde", T);
    agregar(e.atributos, "categoria", E);
    agregar(e.atributos, "basico", E);
    // Each call lays down twelve neighbours: with four attributes before it, intervalo0 sits at
    // position 4 and intervalo11 at 15, and the optional flags follow from 16.
    serie(e.atributos, "intervalo", 0, 11, "", E);
    serie(e.atributos, "intervalo_es_opcional", 0, 11, "", E);
    serie(e.atributos, "intervalo", 0, 11, "_simbolo", T);
    serie(e.atributos, "intervalo", 0, 11, "_simbolo_nota", T);
    for (const char* n : {"simbolo_corto_principal", "simbolo_largo_principal",
                          "simbolos_cortos_alternativos", "simbolos_largos_alternativos"})
        agregar(e.atributos, n, T);
    nombres(e.atributos, "");
    nombres(e.atributos, "_alt");
    return e;
}

Entidad escalas() {
    Entidad e{"Escalas", Configuracion::Base, {}, {}, {}, {}};
    agregar(e.atributos, "identificador", E);
    agregar(e.atributos, "categoria", E);
    agregar(e.atributos, "origen", T);
    serie(e.atributos, "intervalo", 0, 11, "", E);
    serie(e.atributos, "intervalo", 0, 11, "_simbolo", T);
    serie(e.atributos, "intervalo", 0, 11, "_simbolo_nota", T);
    nombres(e.atributos, "");
    nombres(e.atributos, "_alt");
    return e;
}

// The base and the user tunings share this list, so they differ only in name and store; an
// attribute added here appears in both.
Entidad afinaciones(const std::string& nombre, Configuracion conf) {
    Entidad e{nombre, conf, {}, {}, {}, {}};
    agregar(e.atributos, "identificador", E);
    agregar(e.atributos, "categoria", E);
    agregar(e.atributos, "id_afinacion", T);
    agregar(e.atributos, "id_afinacion_compatible", T);
    serie(e.atributos, "cuerda", 1, 8, "", E);
    serie(e.atributos, "cuerda", 1, 8, "_octava", E);
    serie(e.atributos, "cuerda", 1, 8, "_simbolo", T);
    agregar(e.atributos, "numero_cuerdas", E);
    agregar(e.atributos, "nombre_usuario", T);
    nombres(e.atributos, "");
    return e;
}

Entidad categorias(const std::string& nombre) {
    Entidad e{nombre, Configuracion::Base, {}, {}, {}, {}};
    agregar(e.atributos, "identificador", E);
    nombres(e.atributos, "");
    return e;
}

Entidad favoritas() {
    Entidad e{"AfinacionesFavoritas", Configuracion::Usuario, {}, {}, {}, {}};
    agregar(e.atributos, "identificador", E);
    agregar(e.atributos, "id_afinacion", T);
    return e;
}

Entidad posiciones() {
    Entidad e{
        "PosicionesAcordesRecomendadas", Configuracion::Base, {}, {{"id_acorde", "id_afinacion"}}, {}, {}};
    agregar(e.atributos, "identificador", E);
    agregar(e.atributos, "id_acorde", T);
    agregar(e.atributos, "id_afinacion", T);
    serie(e.atributos, "intervalo_cuerda", 1, 8, "", E);
    agregar(e.atributos, "tipo", T);
    agregar(e.atributos, "numero_cuerdas", E);
    return e;
}

}  // namespace

int Entidad::indiceAtributo(std::string_view n) const {
    // The map compares with std::less<>, so the string_view is looked up without building a
    // std::string.
    auto it = posiciones.find(n);
    return it == posiciones.end() ? -1 : it->second;
}

const std::vector<std::string>& EsquemaModelo::columnasIdioma() {
    static const std::vector<std::string> c{"en", "es", "fr", "de", "it", "zh_Hans", "zh_Hant", "ja", "ko"};
    return c;
}

EsquemaModelo::EsquemaModelo() {
    entidades_ = {notas(),
                  acordes(),
                  categorias("CategoriasAcordes"),
                  escalas(),
                  categorias("CategoriasEscalas"),
                  afinaciones("Afinaciones", Configuracion::Base),
                  afinaciones("AfinacionesUsuario", Configuracion::Usuario),
                  categorias("CategoriasAfinaciones"),
                  favoritas(),
                  posiciones()};
    // Runs once the lists are complete, since a position is just the index in `atributos`. If a
    // name occurred twice in an entity, the later position would win.
    for (auto& e : entidades_)
        for (int i = 0; i < static_cast<int>(e.atributos.size()); ++i)
            e.posiciones[e.atributos[i].nombre] = i;
}

const EsquemaModelo& EsquemaModelo::instancia() {
    // A function-local static: built by the first caller, with the language making concurrent
    // first calls wait.
    static const EsquemaModelo esquema;
    return esquema;
}

const Entidad* EsquemaModelo::entidad(std::string_view nombre) const {
    for (const auto& e : entidades_)
        if (e.nombre == nombre)
            return &e;
    return nullptr;
}

}  // namespace almacen
