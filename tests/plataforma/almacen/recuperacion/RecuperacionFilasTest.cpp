// Recovery of a damaged user store: every row on a page that is not damaged comes back, through
// SQLite's walk of the tree or through the file's pages where the tree no longer leads to them.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <optional>
#include <set>

#include "comun/FallosArchivo.h"
#include "plataforma/almacen/AlmacenUsuarioPrueba.h"
#include "plataforma/almacen/AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/SqlEsquema.h"
#include "plataforma/almacen/recuperacion/RecuperacionFilas.h"

using namespace almacen;
namespace fs = std::filesystem;

TEST(CoordinadorAlmacenes, UnaPaginaDanadaDelUsuarioSeApartaYSeRecuperaLoLegible) {
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 400, 3);
    const auto hojas = comun::paginasHoja(p.rutaUsuario(), "AfinacionesUsuario");
    ASSERT_GT(hojas.size(), 10u);
    comun::danarPagina(p.rutaUsuario(), hojas[hojas.size() / 2]);
    ASSERT_NE(comun::comprobacionRapida(p.rutaUsuario()), "ok");
    const std::string danado = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    {
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        EXPECT_FALSE(c.usuarioEnMemoria());
        EXPECT_FALSE(c.usuarioSoloLectura());
        ASSERT_FALSE(c.usuarioApartado().empty());
        EXPECT_TRUE(AlmacenesPrueba::leerArchivo(c.usuarioApartado()) == danado);  // kept byte for byte
        const int recuperadas = c.filasRecuperadas("AfinacionesUsuario");
        // One page of about twenty rows is lost; the rows before and after it are kept.
        EXPECT_LT(recuperadas, 400);
        EXPECT_GT(recuperadas, 400 - 40);
        EXPECT_EQ(c.filasRecuperadas("AfinacionesFavoritas"), 3);
        EXPECT_EQ(c.claveAviso(), "Aviso usuario recuperado");
        EXPECT_EQ(c.argumentosAviso(),
                  (std::vector<std::string>{std::to_string(recuperadas), "3", c.usuarioApartado().string()}));
        EXPECT_EQ(comun::comprobacionRapida(p.rutaUsuario()), "ok");

        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
        const auto nombres = nombresUsuario(ctx);
        ASSERT_EQ(nombres.size(), static_cast<std::size_t>(recuperadas));
        EXPECT_EQ(nombres.front(), "Afinación 1 x");
        EXPECT_EQ(nombres.back(), "Afinación 400");
        EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 3u);
        ctx.insertar("AfinacionesFavoritas")->escribir("id_afinacion", "nueva");
        ASSERT_TRUE(ctx.guardar()) << ctx.ultimoError();
    }
    // Told once: the next start finds the recovered store whole.
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir());
    EXPECT_TRUE(c.aviso().empty()) << c.aviso();
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar());
    EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 4u);
    EXPECT_EQ(archivosApartados(p.carpetaUsuario()), 1);
}

TEST(CoordinadorAlmacenes, UnaRecuperacionGuardaCadaFilaQueNoEstabaEnUnaPaginaDanada) {
    // On disk and, with no room for a copy, in memory: only the rows of the damaged pages go.
    for (const bool sinEspacio : {false, true}) {
        AlmacenesPrueba p;
        p.escribirBase();
        escribirAlmacenConFilas(p, 400, 3);
        const auto hojas = comun::paginasHoja(p.rutaUsuario(), "AfinacionesUsuario");
        ASSERT_GT(hojas.size(), 12u);
        int perdidas = 0;
        for (const std::size_t i : {std::size_t{2}, hojas.size() / 2, hojas.size() - 3}) {
            perdidas += filasDeTablaEnPagina(p.rutaUsuario(), "AfinacionesUsuario", hojas[i]);
            comun::danarPagina(p.rutaUsuario(), hojas[i]);
        }
        std::size_t filas = 0;
        std::vector<std::string> nombres;
        {
            std::optional<comun::DiscoLleno> lleno;
            if (sinEspacio)
                lleno.emplace();
            CoordinadorAlmacenes c(p.opciones());
            ASSERT_TRUE(c.abrir()) << c.error();
            EXPECT_EQ(c.usuarioEnMemoria(), sinEspacio);
            ContextoObjetos ctx(c);
            ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
            filas = ctx.objetosEntidad("AfinacionesUsuario").size();
            nombres = nombresUsuario(ctx);
        }
        EXPECT_EQ(filas, static_cast<std::size_t>(400 - perdidas)) << (sinEspacio ? "in memory" : "on disk");
        EXPECT_EQ(std::set<std::string>(nombres.begin(), nombres.end()).size(), nombres.size());
    }
}

TEST(CoordinadorAlmacenes, UnaTablaConLaRaizOLaPaginaUnoDanadaConservaLasFilasDeSusHojas) {
    // Page 1 holds the header and the schema; pages 2 and 3 are the roots of the two user tables,
    // interior pages here since both tables span several leaves.
    for (const int danada : {1, 2, 3}) {
        AlmacenesPrueba p;
        p.escribirBase();
        {
            CoordinadorAlmacenes c(p.opciones());
            ASSERT_TRUE(c.abrir()) << c.error();
            ContextoObjetos ctx(c);
            ASSERT_TRUE(ctx.cargar());
            for (int i = 1; i <= 300; ++i) {
                auto t = ctx.insertar("AfinacionesUsuario");
                t->escribir("nombre_usuario", "Afinación " + std::to_string(i) + " " + std::string(200, 'x'));
                t->escribir("identificador", i);
                t->escribir("cuerda1", i % 12);
            }
            for (int i = 1; i <= 50; ++i)
                ctx.insertar("AfinacionesFavoritas")
                    ->escribir("id_afinacion", "favorita_" + std::to_string(i) + std::string(150, 'f'));
            ASSERT_TRUE(ctx.guardar()) << ctx.ultimoError();
        }
        const int perdidasAfinaciones = filasDeTablaEnPagina(p.rutaUsuario(), "AfinacionesUsuario", danada);
        const int perdidasFavoritas = filasDeTablaEnPagina(p.rutaUsuario(), "AfinacionesFavoritas", danada);
        comun::danarPagina(p.rutaUsuario(), danada);
        const std::string danado = AlmacenesPrueba::leerArchivo(p.rutaUsuario());

        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        ASSERT_FALSE(c.usuarioApartado().empty()) << "page " << danada;
        EXPECT_TRUE(AlmacenesPrueba::leerArchivo(c.usuarioApartado()) == danado) << "page " << danada;
        EXPECT_EQ(c.filasRecuperadas("AfinacionesUsuario"), 300 - perdidasAfinaciones) << "page " << danada;
        EXPECT_EQ(c.filasRecuperadas("AfinacionesFavoritas"), 50 - perdidasFavoritas) << "page " << danada;
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
        const auto& afinaciones = ctx.objetosEntidad("AfinacionesUsuario");
        ASSERT_EQ(afinaciones.size(), static_cast<std::size_t>(300 - perdidasAfinaciones))
            << "page " << danada;
        // Every column comes back where it was, long names through their overflow pages.
        const auto& ultima = afinaciones.back();
        EXPECT_EQ(ultima->texto("nombre_usuario"), "Afinación 300 " + std::string(200, 'x'));
        EXPECT_EQ(ultima->entero("identificador"), 300);
        EXPECT_EQ(ultima->entero("cuerda1"), 0);
        EXPECT_FALSE(ultima->entero("cuerda2").has_value());
        EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(),
                  static_cast<std::size_t>(50 - perdidasFavoritas));
    }
}

TEST(RecuperacionFilas, UnAlmacenCortadoNoRecuperaFilasQueNoTenia) {
    // Cut by its last bytes, as a copy or a disk ended early leaves it. The favourites saved last
    // fill the last pages, so the cut takes the end of a leaf, where its cells lie: the zeros SQLite
    // and the page reader find in their place are no row.
    AlmacenesPrueba original;
    original.escribirBase();
    escribirAlmacenConFilas(original, 200, 0);
    {
        CoordinadorAlmacenes c(original.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar());
        for (int i = 1; i <= 60; ++i)
            ctx.insertar("AfinacionesFavoritas")
                ->escribir("id_afinacion", "favorita_" + std::to_string(i) + std::string(100, 'f'));
        ASSERT_TRUE(ctx.guardar()) << ctx.ultimoError();
    }
    const std::string entero = AlmacenesPrueba::leerArchivo(original.rutaUsuario());
    for (const std::size_t cortados : {100u, 1000u, 3000u}) {
        AlmacenesPrueba p;
        p.escribirBase();
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), entero.substr(0, entero.size() - cortados));
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        // A cut store is a damaged one: kept aside as it was, and what is left of it recovered.
        EXPECT_FALSE(c.usuarioApartado().empty()) << cortados;
        EXPECT_EQ(c.claveAviso(), "Aviso usuario recuperado") << cortados;
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
        const auto& favoritas = ctx.objetosEntidad("AfinacionesFavoritas");
        EXPECT_LE(favoritas.size(), 60u) << cortados;
        for (const auto& f : favoritas)
            EXPECT_EQ(f->texto("id_afinacion").substr(0, 9), "favorita_") << cortados << " bytes cut";
        EXPECT_EQ(c.filasRecuperadas("AfinacionesFavoritas"), static_cast<int>(favoritas.size())) << cortados;
        EXPECT_EQ(c.filasRecuperadas("AfinacionesUsuario"), 200) << cortados;
    }
}

namespace {
// The tunings that read under their own id, as the fixture wrote them ("Afinación <id> …").
int afinacionesEnSuSitio(ContextoObjetos& ctx) {
    std::set<long long> ids;
    for (const auto& a : ctx.objetosEntidad("AfinacionesUsuario")) {
        const std::string suyo = "Afinación " + std::to_string(a->identidadFila()) + " ";
        if (a->texto("nombre_usuario").substr(0, suyo.size()) == suyo)
            ids.insert(a->identidadFila());
    }
    return static_cast<int>(ids.size());
}
}  // namespace

TEST(RecuperacionFilas, UnAlmacenQueAcabaAMitadDePaginaSeDiceDanadoUnaVez) {
    // Cut part-way through its last page, with the header's page count no longer kept (its change
    // counter and that count's own copy differ): SQLite goes by the file's size and reads the missing
    // end as zeros. It is told as cut at once, not after the next save makes the count valid again.
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 200, 3);
    std::string bytes = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    bytes.resize(bytes.size() - 48);
    bytes[95] ^= 0x01;  // the count's copy of the change counter
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), bytes);
    {
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
        EXPECT_EQ(c.claveAviso(), "Aviso usuario recuperado") << c.aviso();
        ASSERT_FALSE(c.usuarioApartado().empty());
        EXPECT_TRUE(AlmacenesPrueba::leerArchivo(c.usuarioApartado()) == bytes);
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
        EXPECT_EQ(afinacionesEnSuSitio(ctx), 200);
        EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 3u);
        ctx.insertar("AfinacionesFavoritas")->escribir("id_afinacion", "nueva");
        ASSERT_TRUE(ctx.guardar()) << ctx.ultimoError();
    }
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_TRUE(c.aviso().empty()) << c.aviso();
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 4u);
}

TEST(RecuperacionFilas, UnNombreDeTablaConOtraMayusculaEsLaMismaTabla) {
    // SQLite names tables with no regard to case: one bit of the schema's name column flipped
    // ("afinacionesUsuario") leaves the table as it was to SQLite, and its rows are the user's
    // tunings, also when a damaged leaf elsewhere makes the store recovered.
    AlmacenesPrueba origen;
    origen.escribirBase();
    escribirAlmacenConFilas(origen, 200, 3);
    const std::string sano = AlmacenesPrueba::leerArchivo(origen.rutaUsuario());
    const std::size_t registro = sano.find("tableAfinacionesUsuarioAfinacionesUsuario", 100);
    ASSERT_NE(registro, std::string::npos);
    ASSERT_LT(registro, 4096u);
    std::string otraMayuscula = sano;
    otraMayuscula[registro + 5] ^= 0x20;
    std::string conHoja = otraMayuscula;
    const auto hojas = comun::paginasHoja(origen.rutaUsuario(), "AfinacionesFavoritas");
    ASSERT_FALSE(hojas.empty());
    conHoja.replace(static_cast<std::size_t>(hojas[0] - 1) * 4096, 4096, std::string(4096, '\xff'));
    struct Caso {
        const char* nombre;
        const std::string& bytes;
        std::size_t favoritas;
    };
    for (const Caso& caso :
         {Caso{"name alone", otraMayuscula, 3u}, Caso{"and the favourites' leaf erased", conHoja, 0u}}) {
        AlmacenesPrueba p;
        p.escribirBase();
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), caso.bytes);
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << caso.nombre << ": " << c.error();
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << caso.nombre << ": " << ctx.ultimoError();
        EXPECT_EQ(afinacionesEnSuSitio(ctx), 200) << caso.nombre;
        EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), caso.favoritas) << caso.nombre;
    }
}

TEST(RecuperacionFilas, UnArbolQueVuelveAFilasAnterioresNoSeLeeUnaYOtraVez) {
    // The first leaf's last row given rowid 0, below the rows before it, and the next leaf damaged:
    // SQLite's walk reads row 0 just before it fails. The walk goes on past the failure from the
    // highest row it read, never from a lower one: from row 1 every pass sought back to row 2, read
    // the same rows and failed again, until its limit of passes, and no row after the damage came
    // back. SQLite's own work on the file is counted, against that of a walk of the sound store.
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 400, 0);
    const auto hojas = comun::paginasHoja(p.rutaUsuario(), "AfinacionesUsuario");
    ASSERT_GT(hojas.size(), 2u);
    const auto tamano = static_cast<std::size_t>(comun::tamanoPagina(p.rutaUsuario()));
    std::string bytes = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    const std::size_t hoja = static_cast<std::size_t>(hojas[0] - 1) * tamano;
    const auto leer16 = [&](std::size_t i) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[i]) << 8 |
                                        static_cast<unsigned char>(bytes[i + 1]));
    };
    ASSERT_EQ(bytes[hoja], '\x0d');  // a table leaf
    const std::size_t celdas = leer16(hoja + 3);
    ASSERT_GT(celdas, 2u);
    // The last cell: its payload's size, then its rowid, one byte while under 128.
    std::size_t rowid = hoja + leer16(hoja + 8 + 2 * (celdas - 1));
    while (static_cast<unsigned char>(bytes[rowid]) >= 0x80)
        ++rowid;
    ++rowid;
    ASSERT_EQ(static_cast<std::size_t>(bytes[rowid]), celdas);
    bytes[rowid] = '\0';
    bytes.replace(static_cast<std::size_t>(hojas[1] - 1) * tamano, tamano, tamano, '\xff');
    const fs::path danado = p.carpetaUsuario() / "danado.sqlite";
    AlmacenesPrueba::escribirArchivo(danado, bytes);
    const Entidad& entidad = *EsquemaModelo::instancia().entidad("AfinacionesUsuario");
    const auto recorrer = [&](const fs::path& ruta, long long& pasos) {
        sqlite3* origen = nullptr;
        sqlite3* destino = nullptr;
        sqlite3_open_v2(("file:" + ruta.string() + "?immutable=1").c_str(), &origen,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_open(":memory:", &destino);
        sqlite3_exec(destino, sqlCrearTabla(entidad).c_str(), nullptr, nullptr, nullptr);
        pasos = 0;
        sqlite3_progress_handler(
            origen, 100, [](void* n) { return ++*static_cast<long long*>(n) > 10'000'000 ? 1 : 0; }, &pasos);
        const int copiadas = RecuperacionFilas::porArbol(origen, destino, entidad);
        sqlite3_close(origen);
        sqlite3_close(destino);
        return copiadas;
    };
    long long sano = 0, enDanado = 0;
    ASSERT_EQ(recorrer(p.rutaUsuario(), sano), 400);
    const int enHojaDanada = filasDeTablaEnPagina(p.rutaUsuario(), "AfinacionesUsuario", hojas[1]);
    EXPECT_EQ(recorrer(danado, enDanado), 400 - enHojaDanada);
    EXPECT_LT(enDanado, 50 * std::max(sano, 1LL))
        << "SQLite's work on the damaged file, in hundreds of steps";
}

TEST(RecuperacionFilas, UnaFilaIlegibleLejosDeLaAnteriorNoCuestaLasQueLaSiguen) {
    // Rowids far apart, as a store edited for years can hold them; the middle row's long name has
    // a damaged overflow page, so its own cell reads while its value does not.
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 0, 0);
    {
        sqlite3* db = nullptr;
        sqlite3_open(p.rutaUsuario().c_str(), &db);
        for (const auto& [rowid, largo] : std::vector<std::pair<long long, int>>{
                 {1, 10}, {2, 10}, {3000000, 20000}, {3000001, 10}, {6000000, 10}}) {
            const std::string sql = "INSERT INTO AfinacionesUsuario (rowid, nombre_usuario) VALUES (" +
                                    std::to_string(rowid) + ", 'Afinación " + std::to_string(rowid) + " " +
                                    std::string(static_cast<std::size_t>(largo), 'x') + "')";
            ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        sqlite3_close(db);
    }
    const auto cadenas = comun::cadenasDesborde(p.rutaUsuario(), "AfinacionesUsuario");
    ASSERT_EQ(cadenas.size(), 1u);
    comun::danarPagina(p.rutaUsuario(), cadenas[0][1]);
    // SQLite's walk alone, as the page reader would find the same rows and hide a walk that stops.
    sqlite3* origen = nullptr;
    sqlite3* destino = nullptr;
    ASSERT_EQ(sqlite3_open_v2(("file:" + p.rutaUsuario().string() + "?immutable=1").c_str(), &origen,
                              SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr),
              SQLITE_OK);
    sqlite3_open(":memory:", &destino);
    const Entidad& entidad = *EsquemaModelo::instancia().entidad("AfinacionesUsuario");
    ASSERT_EQ(sqlite3_exec(destino, sqlCrearTabla(entidad).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(RecuperacionFilas::porArbol(origen, destino, entidad), 4);
    std::vector<std::string> nombres;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(destino, "SELECT substr(nombre_usuario, 1, 17) FROM AfinacionesUsuario ORDER BY rowid",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        nombres.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(destino);
    sqlite3_close(origen);
    std::vector<std::string> esperados;
    for (const long long rowid : {1LL, 2LL, 3000001LL, 6000000LL})
        esperados.push_back(
            ("Afinación " + std::to_string(rowid) + " " + std::string(10, 'x')).substr(0, 18));
    EXPECT_EQ(nombres, esperados);
}

TEST(RecuperacionFilas, UnTextoDanadoEnUnaColumnaQueNoSeLeeNoCuestaLaFila) {
    // SQLite cannot open the file (its magic wiped), so its pages alone give the rows. The schema's
    // name column lost a bit ("nolbre_usuario"), so the application reads no column of that name, and
    // one row's text in it lost one too (no longer UTF-8): the row still gives every value that is
    // read, as do the rows around it.
    AlmacenesPrueba origen;
    origen.escribirBase();
    escribirAlmacenConFilas(origen, 200, 3);
    std::string bytes = AlmacenesPrueba::leerArchivo(origen.rutaUsuario());
    const std::size_t columna = bytes.find("nombre_usuario\" TEXT");
    ASSERT_LT(columna, 4096u);
    bytes[columna + 2] ^= 0x01;
    const std::size_t texto = bytes.find("Afinación 7 x", 4096);
    ASSERT_NE(texto, std::string::npos);
    bytes[texto + std::string("Afinación 7 ").size()] = '\x8c';
    bytes.replace(0, 16, 16, '\0');
    AlmacenesPrueba p;
    p.escribirBase();
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), bytes);
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_EQ(c.claveAviso(), "Aviso usuario recuperado") << c.aviso();
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    std::set<long long> identificadores;
    for (const auto& a : ctx.objetosEntidad("AfinacionesUsuario"))
        if (a->entero("identificador") == std::optional<std::int64_t>(a->identidadFila()))
            identificadores.insert(a->identidadFila());
    EXPECT_EQ(identificadores.size(), 200u);
    EXPECT_EQ(identificadores.count(7), 1u);
    EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 3u);
}

TEST(RecuperacionFilas, UnaHojaConSuCabeceraDanadaDaSusFilas) {
    // SQLite cannot open the file (its magic wiped), so its pages alone give the rows. One leaf's
    // header says its cells start past the page's end, or counts so many cells that their pointers
    // run into the cells themselves; SQLite reads the cells by their pointers all the same, and so
    // does the page reader.
    AlmacenesPrueba origen;
    origen.escribirBase();
    escribirAlmacenConFilas(origen, 200, 3);
    const auto hojas = comun::paginasHoja(origen.rutaUsuario(), "AfinacionesUsuario");
    ASSERT_GT(hojas.size(), 2u);
    const std::string sano = AlmacenesPrueba::leerArchivo(origen.rutaUsuario());
    const std::size_t hoja = static_cast<std::size_t>(hojas[1] - 1) * 4096;
    ASSERT_EQ(sano[hoja], '\x0d');
    struct Caso {
        const char* nombre;
        std::size_t byte;
        char bits;
    };
    for (const Caso& caso : {Caso{"cells start at 16,384 or more, in a page of 4,096", 5, '\x40'},
                             Caso{"512 more cells than the page holds", 3, '\x02'}}) {
        std::string bytes = sano;
        bytes[hoja + caso.byte] = static_cast<char>(bytes[hoja + caso.byte] | caso.bits);
        bytes.replace(0, 16, 16, '\0');
        AlmacenesPrueba p;
        p.escribirBase();
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), bytes);
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << caso.nombre << ": " << c.error();
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << caso.nombre << ": " << ctx.ultimoError();
        EXPECT_EQ(afinacionesEnSuSitio(ctx), 200) << caso.nombre;
        EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 3u) << caso.nombre;
    }
}

TEST(RecuperacionFilas, UnaCabeceraConElFormatoDanadoNoCuestaFilas) {
    // Damage to the header's magic or page size leaves the page size to be found, and a reserved-bytes
    // field the pages never had leaves every row's bytes whole: each reading keeps every row.
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenConFilas(p, 2060, 3);
    const std::string intacto = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    std::vector<std::string> esperados;
    {
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir());
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar());
        esperados = nombresUsuario(ctx);
    }
    ASSERT_EQ(esperados.size(), 2060u);
    struct Caso {
        const char* nombre;
        std::size_t desde;
        std::string bytes;
    };
    const Caso casos[] = {
        {"magic wiped", 0, std::string(16, '\0')},
        {"page size 512", 16, std::string("\x02\x00", 2)},
        {"page size impossible", 16, std::string("\x12\x34", 2)},
        {"64 reserved bytes", 20, std::string("\x40", 1)},
    };
    for (const auto& caso : casos) {
        AlmacenesPrueba q;
        q.escribirBase();
        std::string danado = intacto;
        danado.replace(caso.desde, caso.bytes.size(), caso.bytes);
        AlmacenesPrueba::escribirArchivo(q.rutaUsuario(), danado);
        CoordinadorAlmacenes c(q.opciones());
        ASSERT_TRUE(c.abrir()) << caso.nombre << ": " << c.error();
        EXPECT_EQ(c.filasRecuperadas("AfinacionesUsuario"), 2060) << caso.nombre << ": " << c.aviso();
        EXPECT_EQ(c.filasRecuperadas("AfinacionesFavoritas"), 3) << caso.nombre;
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << caso.nombre << ": " << ctx.ultimoError();
        EXPECT_EQ(nombresUsuario(ctx), esperados) << caso.nombre;
    }
}

TEST(RecuperacionFilas, UnaCabeceraDanadaDeUnAlmacenAntiguoDevuelveCadaFilaASuTabla) {
    // SQLite reads nothing of a file whose magic is damaged, but its schema is still on page 1: an
    // older store's tunings, whose records have the shape of today's favourites, are read as the
    // tunings its schema says they are.
    AlmacenesPrueba p;
    p.escribirBase();
    escribirAlmacenAntiguo(p.rutaUsuario(), 7);
    std::string danado = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    danado[0] ^= 0x20;  // "sQLite format 3"
    AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), danado);
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    EXPECT_EQ(c.claveAviso(), "Aviso usuario recuperado") << c.aviso();
    EXPECT_EQ(c.filasRecuperadas("AfinacionesUsuario"), 7) << c.aviso();
    EXPECT_EQ(c.filasRecuperadas("AfinacionesFavoritas"), 0);
    ASSERT_FALSE(c.usuarioApartado().empty());
    EXPECT_TRUE(AlmacenesPrueba::leerArchivo(c.usuarioApartado()) == danado);
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    const std::vector<std::string> esperados = {"Mía 1", "Mía 2", "Mía 3", "Mía 4",
                                                "Mía 5", "Mía 6", "Mía 7"};
    EXPECT_EQ(nombresUsuario(ctx), esperados);
    EXPECT_TRUE(ctx.objetosEntidad("AfinacionesFavoritas").empty());
}

TEST(RecuperacionFilas, UnEsquemaQueYaNoDiceClavePrimariaNoCuestaLasFilas) {
    // One bit of "PRIMARY" lost in the schema on page 1 leaves a column named rowid of a garbled type,
    // NULL in every record, which then reads in place of each row's id. Alone, or with a damaged leaf
    // beside it, every tuning still comes back under its own id.
    AlmacenesPrueba origen;
    origen.escribirBase();
    escribirAlmacenConFilas(origen, 200, 3);
    std::string sano = AlmacenesPrueba::leerArchivo(origen.rutaUsuario());
    const std::size_t clave = sano.find("AfinacionesUsuario\" (rowid INTEGER PRIMARY KEY");
    ASSERT_NE(clave, std::string::npos);
    std::string sinClave = sano;
    sinClave[sano.find("PRIMARY", clave) + 1] ^= 0x10;  // "PBIMARY"
    std::string conHoja = sinClave;
    const auto hojas = comun::paginasHoja(origen.rutaUsuario(), "AfinacionesUsuario");
    ASSERT_GT(hojas.size(), 4u);
    const int hoja = hojas[2];
    const int enHoja = filasDeTablaEnPagina(origen.rutaUsuario(), "AfinacionesUsuario", hoja);
    ASSERT_GT(enHoja, 0);
    conHoja.replace(static_cast<std::size_t>(hoja - 1) * 4096, 4096, std::string(4096, '\xff'));
    struct Caso {
        const char* nombre;
        const std::string& bytes;
        int perdidas;
    };
    for (const Caso& caso : {Caso{"schema alone", sinClave, 0}, Caso{"and a leaf erased", conHoja, enHoja}}) {
        AlmacenesPrueba p;
        p.escribirBase();
        AlmacenesPrueba::escribirArchivo(p.rutaUsuario(), caso.bytes);
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << caso.nombre << ": " << c.error();
        ContextoObjetos ctx(c);
        ASSERT_TRUE(ctx.cargar()) << caso.nombre << ": " << ctx.ultimoError();
        const auto& afinaciones = ctx.objetosEntidad("AfinacionesUsuario");
        EXPECT_EQ(afinaciones.size(), static_cast<std::size_t>(200 - caso.perdidas)) << caso.nombre;
        std::set<long long> ids;
        for (const auto& a : afinaciones) {
            ids.insert(a->identidadFila());
            const std::string suyo = "Afinación " + std::to_string(a->identidadFila()) + " ";
            EXPECT_EQ(a->texto("nombre_usuario").substr(0, suyo.size()), suyo) << caso.nombre;
        }
        EXPECT_EQ(ids.size(), afinaciones.size()) << caso.nombre;
        EXPECT_EQ(ctx.objetosEntidad("AfinacionesFavoritas").size(), 3u) << caso.nombre;
    }
}
