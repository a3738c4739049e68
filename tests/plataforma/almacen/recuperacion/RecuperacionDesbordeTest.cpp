// Recovery of a user store whose long tuning names spill into overflow pages, some of them damaged:
// every row SQLite itself can still read one rowid at a time comes back as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "comun/FallosArchivo.h"
#include "plataforma/almacen/AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/almacen/Esquema.h"

using namespace almacen;

namespace {

constexpr int kAfinaciones = 2000;

// Every row of the user tunings as text, by rowid: each attribute's kind and bytes.
using Filas = std::map<long long, std::string>;

std::string columnasAfinaciones() {
    std::string lista;
    for (const auto& a : EsquemaModelo::instancia().entidad("AfinacionesUsuario")->atributos)
        lista += ", \"" + a.nombre + "\"";
    return lista;
}

std::string filaComoTexto(sqlite3_stmt* st, int desde) {
    std::string t;
    for (int i = desde; i < sqlite3_column_count(st); ++i) {
        const int tipo = sqlite3_column_type(st, i);
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, i));
        t += std::to_string(tipo) + ":" + std::string(bytes ? bytes : "", sqlite3_column_bytes(st, i)) + "|";
    }
    return t;
}

// The rows SQLite reads from `ruta` asking for each rowid of `rowids` alone.
Filas filasUnaAUna(const std::filesystem::path& ruta, const std::vector<long long>& rowids) {
    Filas filas;
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db, ("SELECT rowid" + columnasAfinaciones() + " FROM AfinacionesUsuario WHERE rowid = ?").c_str(), -1,
        &st, nullptr);
    for (const long long rowid : rowids) {
        sqlite3_reset(st);
        sqlite3_bind_int64(st, 1, rowid);
        if (st && sqlite3_step(st) == SQLITE_ROW)
            filas[rowid] = filaComoTexto(st, 1);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return filas;
}

Filas todasLasFilas(const std::filesystem::path& ruta) {
    Filas filas;
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, ("SELECT rowid" + columnasAfinaciones() + " FROM AfinacionesUsuario").c_str(), -1,
                       &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW)
        filas[sqlite3_column_int64(st, 0)] = filaComoTexto(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return filas;
}

// 2,000 user tunings written as the application writes them; every 40th has a name long enough to
// fill three overflow pages, the rest a few hundred bytes, so a leaf holds rows of both kinds.
const std::string& almacenConNombresLargos() {
    static const std::string bytes = [] {
        AlmacenesPrueba p;
        p.escribirBase();
        CoordinadorAlmacenes c(p.opciones());
        EXPECT_TRUE(c.abrir()) << c.error();
        ContextoObjetos ctx(c);
        EXPECT_TRUE(ctx.cargar());
        for (int i = 1; i <= kAfinaciones; ++i) {
            auto t = ctx.insertar("AfinacionesUsuario");
            const std::size_t largo = i % 40 == 0 ? 16000 : 150;
            t->escribir("nombre_usuario", "Afinación " + std::to_string(i) + " " + std::string(largo, 'n'));
            t->escribir("identificador", i);
            t->escribir("cuerda1", i % 12);
            t->escribir("numero_cuerdas", 6);
        }
        for (int i = 1; i <= 30; ++i)
            ctx.insertar("AfinacionesFavoritas")->escribir("id_afinacion", "favorita_" + std::to_string(i));
        EXPECT_TRUE(ctx.guardar()) << ctx.ultimoError();
        return AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    }();
    return bytes;
}

struct Recuperado {
    Filas filas;
    int contadas = 0;
    std::string clave;
    bool apartado = false;
};

// Opens the store at `p` as the application does, then reads back the rebuilt store's rows.
Recuperado abrirYLeer(const AlmacenesPrueba& p) {
    Recuperado r;
    {
        CoordinadorAlmacenes c(p.opciones());
        EXPECT_TRUE(c.abrir()) << c.error();
        EXPECT_FALSE(c.usuarioEnMemoria());
        r.contadas = c.filasRecuperadas("AfinacionesUsuario");
        r.clave = c.claveAviso();
        r.apartado = !c.usuarioApartado().empty();
        ContextoObjetos ctx(c);
        EXPECT_TRUE(ctx.cargar()) << ctx.ultimoError();
    }
    r.filas = todasLasFilas(p.rutaUsuario());
    return r;
}

// Every row SQLite reads one by one from the damaged file is in the rebuilt store, unchanged; every
// row of the rebuilt store is one the file held (as written, or as SQLite reads it now).
void compararConLoLegible(const Filas& originales, const Filas& legibles, const Recuperado& r,
                          const std::string& caso) {
    for (const auto& [rowid, fila] : legibles) {
        const auto it = r.filas.find(rowid);
        ASSERT_NE(it, r.filas.end()) << caso << ": row " << rowid << " was readable and is lost";
        EXPECT_TRUE(it->second == fila) << caso << ": row " << rowid << " changed";
    }
    for (const auto& [rowid, fila] : r.filas) {
        const auto original = originales.find(rowid);
        const auto legible = legibles.find(rowid);
        const bool conocida = (original != originales.end() && original->second == fila) ||
                              (legible != legibles.end() && legible->second == fila);
        EXPECT_TRUE(conocida) << caso << ": row " << rowid << " is not one the file held";
    }
    if (r.apartado) {
        EXPECT_EQ(r.contadas, static_cast<int>(r.filas.size())) << caso;
        EXPECT_EQ(r.clave, "Aviso usuario recuperado") << caso;
    }
}

std::vector<long long> rowids(const Filas& filas) {
    std::vector<long long> v;
    for (const auto& [rowid, _] : filas)
        v.push_back(rowid);
    return v;
}

}  // namespace

TEST(RecuperacionDesborde, UnaPaginaDeDesbordeDanadaSoloCuestaLaFilaQueLaUsa) {
    const std::string& sano = almacenConNombresLargos();
    AlmacenesPrueba molde;
    AlmacenesPrueba::escribirArchivo(molde.rutaUsuario(), sano);
    const Filas originales = todasLasFilas(molde.rutaUsuario());
    ASSERT_EQ(originales.size(), static_cast<std::size_t>(kAfinaciones));
    const auto cadenas = comun::cadenasDesborde(molde.rutaUsuario(), "AfinacionesUsuario");
    ASSERT_GE(cadenas.size(), 40u);
    ASSERT_GE(cadenas[20].size(), 3u);

    struct Caso {
        const char* nombre;
        std::size_t cadena;
        int lugar;  // 0 first, 1 middle, 2 last page of the chain
        char relleno;
    };
    const Caso casos[] = {
        {"first page, zeros", 20, 0, '\0'},  {"middle page, zeros", 20, 1, '\0'},
        {"last page, zeros", 20, 2, '\0'},   {"first page, 0xFF", 7, 0, '\xff'},
        {"middle page, 0xFF", 7, 1, '\xff'}, {"last page, 0xFF", 7, 2, '\xff'},
    };
    for (const auto& caso : casos) {
        AlmacenesPrueba p;
        p.escribirBase();
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), sano);
        const auto& cadena = cadenas[caso.cadena];
        const int pagina = caso.lugar == 0 ? cadena.front() : caso.lugar == 2 ? cadena.back() : cadena[1];
        comun::rellenarPagina(p.rutaUsuario(), pagina, caso.relleno);
        const Filas legibles = filasUnaAUna(p.rutaUsuario(), rowids(originales));
        // SQLite loses at most the one row whose chain it is.
        ASSERT_GE(legibles.size(), originales.size() - 1) << caso.nombre;
        const Recuperado r = abrirYLeer(p);
        compararConLoLegible(originales, legibles, r, caso.nombre);
    }
}

TEST(RecuperacionDesborde, DiezPaginasDanadasAlAzarGuardanCadaFilaLegible) {
    const std::string& sano = almacenConNombresLargos();
    AlmacenesPrueba molde;
    AlmacenesPrueba::escribirArchivo(molde.rutaUsuario(), sano);
    const Filas originales = todasLasFilas(molde.rutaUsuario());
    const int paginas = static_cast<int>(sano.size() / comun::tamanoPagina(molde.rutaUsuario()));
    for (const unsigned semilla : {1u, 2u, 3u, 4u, 5u, 6u}) {
        AlmacenesPrueba p;
        p.escribirBase();
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), sano);
        std::mt19937 azar(semilla);
        std::uniform_int_distribution<int> cualquiera(2, paginas);
        std::set<int> danadas;
        while (danadas.size() < 10)
            danadas.insert(cualquiera(azar));
        // Zeros, 0xFF and garbage by turns.
        for (const int pagina : danadas)
            if (semilla % 3 == 0)
                comun::danarPagina(p.rutaUsuario(), pagina);
            else
                comun::rellenarPagina(p.rutaUsuario(), pagina, semilla % 3 == 1 ? '\0' : '\xff');
        const Filas legibles = filasUnaAUna(p.rutaUsuario(), rowids(originales));
        const Recuperado r = abrirYLeer(p);
        compararConLoLegible(originales, legibles, r, "seed " + std::to_string(semilla));
    }
}
