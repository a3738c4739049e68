// The user store on any file at its path, above all a damaged store: opening it never fails and
// never loses the file (a file set aside holds every byte it held), every row the reference reader
// reads is kept, every object loads, a change can be saved, and the next start opens the result
// without a word. The reference reader is SQLite itself on an immutable copy of the file (with its
// header's format fields mended, when they are damaged, to the page size and reserved bytes that
// give it the most rows); beside a journal whose checks pass it is SQLite on a copy it rolled back,
// and beside one whose checks fail, either. Then the same input opens again on a disk whose reads
// fail from one read on (the position chosen from the input; every position when the corpus is
// replayed): it still opens and loads, and what it tells is a read error, with nothing set aside.
// The inputs are damaged as disks damage them too, whole pages at a time, overflow pages above
// all, single bits of the 100-byte header, files cut short or grown (see the custom mutator). An
// input may end with a journal part (after kMarcaDiario): the journal a save killed mid-way leaves
// beside the store, damaged as that part says, lies beside it when it is opened.
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "comun/DiscoFallido.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/SqlEsquema.h"
#include "plataforma/almacen/propiedad/DiarioPendiente.h"
#include "soporte/CarpetaFuzz.h"

namespace {

namespace fs = std::filesystem;

std::string leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// An empty base store with every base table, made once and then copied byte for byte.
const std::string& baseVacia() {
    static const std::string bytes = [] {
        auto& carpeta = soporte::CarpetaFuzz::instancia();
        carpeta.vaciar();
        const fs::path ruta = carpeta.ruta() / "base-inicial.sqlite";
        sqlite3* db = nullptr;
        sqlite3_open(ruta.c_str(), &db);
        for (const auto& e : almacen::EsquemaModelo::instancia().entidades())
            if (!e.esUsuario())
                sqlite3_exec(db, almacen::sqlCrearTabla(e).c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return leer(ruta);
    }();
    return bytes;
}

// What follows this in an input describes the journal beside the store: its first byte how it is
// damaged, the next four where or to what, and the rest, when the store yields no journal, the
// journal's own bytes.
constexpr std::string_view kMarcaDiario{"\0DQ-DIARIO-PENDIENTE\0", 21};

// The store's part of an input and the journal's (empty when the input has none).
std::pair<std::string_view, std::string_view> partes(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view todo(reinterpret_cast<const char*>(datos), tamano);
    const std::size_t marca = todo.rfind(kMarcaDiario);
    if (marca == std::string_view::npos)
        return {todo, {}};
    return {todo.substr(0, marca), todo.substr(marca + kMarcaDiario.size())};
}

std::uint32_t leer32(std::string_view d, std::size_t i) {
    return i + 4 <= d.size() ? (std::uint32_t{static_cast<unsigned char>(d[i])} << 24) |
                                   (std::uint32_t{static_cast<unsigned char>(d[i + 1])} << 16) |
                                   (std::uint32_t{static_cast<unsigned char>(d[i + 2])} << 8) |
                                   static_cast<unsigned char>(d[i + 3])
                             : 0;
}

// The journal a save of `almacen` killed mid-way leaves (its names rewritten, favourites deleted and
// added, nothing committed), damaged as `parte` says: intact, one bit flipped, the original size,
// the record count or the sector size replaced, or cut short. Empty when the store takes no save.
std::string diarioInterrumpido(std::string_view almacen, std::string_view parte) {
    auto& carpeta = soporte::CarpetaFuzz::instancia();
    const fs::path ruta = carpeta.escribir(
        "diario.sqlite", reinterpret_cast<const std::uint8_t*>(almacen.data()), almacen.size());
    std::string diario;
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db,
                     "PRAGMA synchronous = OFF; BEGIN; UPDATE AfinacionesUsuario SET nombre_usuario = "
                     "'interrumpida ' || rowid; DELETE FROM AfinacionesFavoritas WHERE rowid % 2 = 0; "
                     "INSERT INTO AfinacionesFavoritas (id_afinacion) VALUES ('interrumpida')",
                     nullptr, nullptr, nullptr) == SQLITE_OK)
        diario = leer(ruta.string() + "-journal");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::error_code ec;
    fs::remove(ruta, ec);
    fs::remove(ruta.string() + "-journal", ec);
    if (diario.empty())
        return parte.size() > 5 ? std::string(parte.substr(5)) : std::string();
    const unsigned modo = parte.empty() ? 0 : static_cast<unsigned char>(parte[0]) % 6;
    const std::uint32_t valor = leer32(parte, 1);
    const auto poner32 = [&](std::size_t i) {
        for (int b = 0; b < 4 && i + static_cast<std::size_t>(b) < diario.size(); ++b)
            diario[i + static_cast<std::size_t>(b)] = static_cast<char>(valor >> (24 - 8 * b));
    };
    switch (modo) {
        case 1:
            diario[(valor >> 3) % diario.size()] ^= static_cast<char>(1u << (valor & 7));
            break;
        case 2:
            poner32(16);  // the store's size in pages before the save
            break;
        case 3:
            poner32(8);  // the count of page records
            break;
        case 4:
            poner32(20);  // the sector size
            break;
        case 5:
            diario.resize(valor % diario.size());
            break;
        default:
            break;
    }
    return diario;
}

}  // namespace

namespace {

// The page size the file's header gives, or 4096 (the usual) when the header is damaged.
std::size_t tamanoPaginaDe(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano < 100 || std::memcmp(datos, "SQLite format 3", 16) != 0)
        return 4096;
    std::size_t t = (std::size_t{datos[16]} << 8) | datos[17];
    if (t == 1)
        t = 65536;
    return t >= 512 && t <= 65536 && (t & (t - 1)) == 0 ? t : 4096;
}

// Whether a page reads as an overflow page of a file of `paginas` pages: it begins with the number of
// the chain's next page (0 at its end), which no B-tree page header does.
bool pareceDesborde(const std::uint8_t* p, std::size_t paginas) {
    const std::uint32_t siguiente =
        (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    return siguiente <= paginas && p[0] != 0x02 && p[0] != 0x05 && p[0] != 0x0a && p[0] != 0x0d;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* datos, std::size_t tamano, std::size_t maximo)
    __attribute__((weak));

// Beside libFuzzer's own byte mutations, two times in three damages whole pages the way disks do:
// zeroed, erased to 0xFF or overwritten, or only the link to the next page of a chain, preferring the
// overflow pages that carry long tuning names.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* datos, std::size_t tamano, std::size_t maximo,
                                               unsigned semilla) {
    std::minstd_rand azar(semilla);
    const auto [almacen, diario] = partes(datos, tamano);
    const std::size_t largo = almacen.size();
    switch (azar() % 8) {
        case 0:
            // One bit of the 100-byte header, as a disk flips it.
            if (largo >= 100) {
                datos[azar() % 100] ^= static_cast<std::uint8_t>(1u << (azar() % 8));
                return tamano;
            }
            break;
        case 1: {
            // The store cut short, its journal part kept.
            if (largo == 0)
                break;
            const std::size_t corte = azar() % 2 ? azar() % (largo < 4096 ? largo : 4096) : azar() % largo;
            std::memmove(datos + largo - corte, datos + largo, tamano - largo);
            return tamano - corte;
        }
        case 2: {
            // The store grown by zeros or garbage, as a write past its end leaves it. Minimizing,
            // libFuzzer asks for inputs shorter than the one it gives.
            if (tamano >= maximo)
                break;
            const std::size_t mas = std::min<std::size_t>(maximo - tamano, 1 + azar() % 8192);
            if (mas == 0)
                break;
            std::memmove(datos + largo + mas, datos + largo, tamano - largo);
            const bool ceros = azar() % 2;
            for (std::size_t i = 0; i < mas; ++i)
                datos[largo + i] = ceros ? 0 : static_cast<std::uint8_t>(azar());
            return tamano + mas;
        }
        case 3: {
            // A journal beside the store, left by a save killed mid-way, damaged one way or another.
            std::uint8_t parte[5];
            for (auto& b : parte)
                b = static_cast<std::uint8_t>(azar());
            const std::size_t nuevo = largo + kMarcaDiario.size() + sizeof parte;
            if (nuevo > maximo)
                break;
            std::memcpy(datos + largo, kMarcaDiario.data(), kMarcaDiario.size());
            std::memcpy(datos + largo + kMarcaDiario.size(), parte, sizeof parte);
            return nuevo;
        }
        default:
            break;
    }
    (void)diario;
    const std::size_t pagina = tamanoPaginaDe(datos, tamano);
    const std::size_t paginas = tamano / pagina;
    if (paginas < 2 || azar() % 3 == 0 || !LLVMFuzzerMutate)
        return LLVMFuzzerMutate ? LLVMFuzzerMutate(datos, tamano, maximo) : tamano;
    const int cuantas = azar() % 4 == 0 ? 1 + static_cast<int>(azar() % 10) : 1;
    for (int n = 0; n < cuantas; ++n) {
        // Page 1 holds the header: the others are the ones worth hitting most.
        std::size_t elegida = 1 + azar() % (paginas - 1);
        for (int intento = 0; intento < 8 && !pareceDesborde(datos + elegida * pagina, paginas); ++intento)
            elegida = 1 + azar() % (paginas - 1);
        std::uint8_t* p = datos + elegida * pagina;
        switch (azar() % 5) {
            case 0:
                std::memset(p, 0, pagina);
                break;
            case 1:
                std::memset(p, 0xff, pagina);
                break;
            case 2:
                for (std::size_t i = 0; i < pagina; ++i)
                    p[i] = static_cast<std::uint8_t>(azar());
                break;
            case 3: {
                // The chain's link alone: to nowhere, to itself, to another page, or cut short.
                const std::uint32_t destino = azar() % 4 == 0   ? 0
                                              : azar() % 3 == 0 ? static_cast<std::uint32_t>(elegida + 1)
                                              : azar() % 2 == 0
                                                  ? static_cast<std::uint32_t>(azar())
                                                  : static_cast<std::uint32_t>(1 + azar() % paginas);
                p[0] = static_cast<std::uint8_t>(destino >> 24);
                p[1] = static_cast<std::uint8_t>(destino >> 16);
                p[2] = static_cast<std::uint8_t>(destino >> 8);
                p[3] = static_cast<std::uint8_t>(destino);
                break;
            }
            default:
                // The tail of the page: the end of a long name.
                std::memset(p + pagina / 2, azar() % 2 ? 0 : 0xff, pagina - pagina / 2);
        }
    }
    return tamano;
}

namespace {

// A row of a user table (table, rowid) and its values as SQLite reads them, by column: each one's kind
// and bytes. A column the file lacks is not there.
using Valores = std::map<std::string, std::string>;
using Filas = std::map<std::pair<std::string, long long>, Valores>;

// Whether the value is one the application could have written to a column of that kind: the page
// reader leaves out a row whose bytes could not be the application's.
bool valorPropio(int tipo, const std::string& bytes, almacen::TipoAtributo atributo) {
    if (tipo == SQLITE_NULL)
        return true;
    if (atributo == almacen::TipoAtributo::Entero)
        return tipo == SQLITE_INTEGER || tipo == SQLITE_FLOAT;
    if (tipo != SQLITE_TEXT || bytes.find('\0') != std::string::npos)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* fin = p + bytes.size();
    while (p < fin) {
        const unsigned char b = *p++;
        int siguen = b < 0x80                 ? 0
                     : b >= 0xc2 && b <= 0xdf ? 1
                     : b >= 0xe0 && b <= 0xef ? 2
                     : b >= 0xf0 && b <= 0xf4 ? 3
                                              : -1;
        if (siguen < 0 || fin - p < siguen)
            return false;
        for (; siguen > 0; --siguen)
            if ((*p++ & 0xc0) != 0x80)
                return false;
    }
    return true;
}

// The rows of the user tables that `db` reads, each table scanned in rowid order up to the first
// failure; rows with no value at all (zeros where a page was) are none the application wrote.
// With `propias`, only rows whose every value could be the application's.
Filas filasDe(sqlite3* db, bool propias) {
    Filas filas;
    // A quoted name of a column the file lacks must fail, not read as a text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    for (const auto& e : almacen::EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario())
            continue;
        std::string lista;
        std::vector<const almacen::Atributo*> atributos;
        for (const auto& a : e.atributos) {
            sqlite3_stmt* st = nullptr;
            const std::string sql = "SELECT " + almacen::citarIdentificador(a.nombre) + " FROM " +
                                    almacen::citarIdentificador(e.nombre) + " LIMIT 0";
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
                lista += ", " + almacen::citarIdentificador(a.nombre);
                atributos.push_back(&a);
            }
            sqlite3_finalize(st);
        }
        // A damaged schema may declare a column of its own named rowid, which then reads in place of
        // the row's id (NULL, say, for every row): the id is read by a name no column takes.
        std::set<std::string> columnas;
        {
            sqlite3_stmt* info = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT lower(name) FROM pragma_table_info(?)", -1, &info, nullptr) ==
                SQLITE_OK) {
                sqlite3_bind_text(info, 1, e.nombre.c_str(), -1, SQLITE_TRANSIENT);
                while (sqlite3_step(info) == SQLITE_ROW)
                    if (const auto* nombre = sqlite3_column_text(info, 0))
                        columnas.insert(reinterpret_cast<const char*>(nombre));
            }
            sqlite3_finalize(info);
        }
        std::string id;
        for (const char* alias : {"rowid", "_rowid_", "oid"})
            if (id.empty() && !columnas.count(alias))
                id = alias;
        if (id.empty())
            continue;
        sqlite3_stmt* st = nullptr;
        const std::string sql =
            "SELECT " + id + lista + " FROM " + almacen::citarIdentificador(e.nombre) + " ORDER BY " + id;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                Valores valores;
                bool alguno = false, propia = true;
                for (std::size_t i = 0; i < atributos.size(); ++i) {
                    const int c = static_cast<int>(i) + 1;
                    const int tipo = sqlite3_column_type(st, c);
                    const auto* b = static_cast<const char*>(sqlite3_column_blob(st, c));
                    const std::string bytes(b ? b : "",
                                            static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
                    alguno = alguno || tipo != SQLITE_NULL;
                    propia = propia && valorPropio(tipo, bytes, atributos[i]->tipo);
                    // As text: a column's affinity in the repaired store may turn 111 into "111".
                    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                    valores[atributos[i]->nombre] =
                        tipo == SQLITE_NULL ? "null"
                        : tipo == SQLITE_BLOB
                            ? "blob:" + bytes
                            : "valor:" + std::string(texto ? texto : "",
                                                     static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
                }
                if (alguno && (propia || !propias))
                    filas[{e.nombre, sqlite3_column_int64(st, 0)}] = valores;
            }
        }
        sqlite3_finalize(st);
    }
    return filas;
}

Filas filasInmutables(const fs::path& ruta, bool propias) {
    sqlite3* db = nullptr;
    Filas filas;
    if (sqlite3_open_v2(("file:" + ruta.string() + "?immutable=1").c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK)
        filas = filasDe(db, propias);
    sqlite3_close(db);
    return filas;
}

// The reference rows of the store `bytes`: SQLite reading it as it lies, or, when its header's
// magic, page size or reserved bytes are damaged, reading its whole pages with them mended to
// whichever page size (the application's first) and reserved bytes give the most rows the
// application could have written.
Filas filasReferencia(const std::string& bytes) {
    auto& carpeta = soporte::CarpetaFuzz::instancia();
    const auto escribir = [&](const std::string& datos) {
        return carpeta.escribir("referencia.sqlite", reinterpret_cast<const std::uint8_t*>(datos.data()),
                                datos.size());
    };
    Filas mejor = filasInmutables(escribir(bytes), false);
    const bool cabecera =
        bytes.size() >= 100 && bytes.compare(0, 16, std::string("SQLite format 3", 16)) == 0;
    const unsigned tamano = bytes.size() >= 18 ? (static_cast<unsigned char>(bytes[16]) << 8) |
                                                     static_cast<unsigned char>(bytes[17])
                                               : 0;
    const bool tamanoValido = tamano == 1 || (tamano >= 512 && (tamano & (tamano - 1)) == 0);
    const unsigned reservado = bytes.size() > 20 ? static_cast<unsigned char>(bytes[20]) : 0;
    if (bytes.size() < 512 || (cabecera && tamanoValido && reservado == 0))
        return mejor;
    std::size_t filasMejor = filasInmutables(escribir(bytes), true).size();
    for (unsigned t : {4096u, 512u, 1024u, 2048u, 8192u, 16384u, 32768u, 65536u})
        for (unsigned r : std::set<unsigned>{0u, reservado}) {
            if (t > bytes.size() || t - r < 480)
                continue;
            // SQLite reads the page a file ends inside as zeros where the file has no bytes, and
            // may build a row of those zeros: only whole pages are the file's.
            std::string mendado = bytes.substr(0, bytes.size() / t * t);
            std::memcpy(mendado.data(), "SQLite format 3", 16);
            mendado[16] = static_cast<char>(t == 65536 ? 0 : t >> 8);
            mendado[17] = static_cast<char>(t == 65536 ? 1 : t & 0xff);
            mendado[20] = static_cast<char>(r);
            const Filas filas = filasInmutables(escribir(mendado), true);
            if (filas.size() > filasMejor) {
                filasMejor = filas.size();
                mejor = filas;
            }
        }
    return mejor;
}

// The rows SQLite gives after rolling back the journal beside a copy of the store; `sano` tells
// whether the store the rollback left passes SQLite's quick check.
Filas filasDeshechas(const std::string& almacen, const std::string& diario, bool& sano) {
    auto& carpeta = soporte::CarpetaFuzz::instancia();
    const fs::path ruta = carpeta.escribir(
        "deshecho.sqlite", reinterpret_cast<const std::uint8_t*>(almacen.data()), almacen.size());
    carpeta.escribir("deshecho.sqlite-journal", reinterpret_cast<const std::uint8_t*>(diario.data()),
                     diario.size());
    sqlite3* db = nullptr;
    Filas filas;
    sano = false;
    if (sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        filas = filasDe(db, false);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            sano = texto && std::string(texto) == "ok" && sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return filas;
}

// Whether two values are the same one: the same text, or the same number written two ways (a real
// an integer column keeps as an integer).
bool mismoValor(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    if (a.rfind("valor:", 0) != 0 || b.rfind("valor:", 0) != 0)
        return false;
    char* finA = nullptr;
    char* finB = nullptr;
    const double x = std::strtod(a.c_str() + 6, &finA), y = std::strtod(b.c_str() + 6, &finB);
    return a.size() > 6 && b.size() > 6 && *finA == 0 && *finB == 0 && x == y;
}

// Whether `tiene` holds a row with every value of `fila`.
bool contiene(const Valores& tiene, const Valores& fila) {
    for (const auto& [columna, valor] : fila) {
        const auto hay = tiene.find(columna);
        if (hay == tiene.end() || !mismoValor(hay->second, valor))
            return false;
    }
    return true;
}

// Whether every reference row is among `tiene`, or (for a journal that fails its checks) as either
// of two references has it.
bool guardaTodas(const Filas& tiene, const Filas& referencia, const Filas* otra = nullptr) {
    for (const auto& [clave, valores] : referencia) {
        const auto hay = tiene.find(clave);
        if (hay == tiene.end())
            return false;
        if (contiene(hay->second, valores))
            continue;
        const auto suya = otra ? otra->find(clave) : Filas::const_iterator{};
        if (!otra || suya == otra->end() || !contiene(hay->second, suya->second))
            return false;
    }
    return true;
}

std::vector<std::string> nombresEn(const fs::path& carpeta) {
    std::vector<std::string> nombres;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(carpeta, ec))
        nombres.push_back(f.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

// The input's files as the application finds them at start: the base store, the user store and the
// journal beside it when the input has one.
almacen::OpcionesAlmacenes prepararCarpeta(const std::string& almacen, const std::string& diario) {
    const std::string& base = baseVacia();
    auto& carpeta = soporte::CarpetaFuzz::instancia();
    carpeta.vaciar();
    carpeta.escribir("Base.sqlite", reinterpret_cast<const std::uint8_t*>(base.data()), base.size());
    fs::create_directories(carpeta.ruta() / "usuario");
    carpeta.escribir("usuario/DudavuQuillfretUsuario.sqlite",
                     reinterpret_cast<const std::uint8_t*>(almacen.data()), almacen.size());
    if (!diario.empty())
        carpeta.escribir("usuario/DudavuQuillfretUsuario.sqlite-journal",
                         reinterpret_cast<const std::uint8_t*>(diario.data()), diario.size());
    return {carpeta.ruta() / "Base.sqlite", carpeta.ruta() / "usuario", "DudavuQuillfretUsuario.sqlite", 50};
}

// One start on a disk whose reads of the user's files fail from read `fallida` on (Modo::Desde) or at
// the bytes read `fallida` covered (Modo::Sector): it opens and loads, and once a read failed it
// tells nothing but a read error and sets nothing aside.
void abrirConLecturaFallida(const std::string& almacen, const std::string& diario, bool diarioDanado,
                            long fallida, comun::DiscoFallido::Modo modo) {
    const almacen::OpcionesAlmacenes opciones = prepararCarpeta(almacen, diario);
    const std::vector<std::string> antes = nombresEn(opciones.carpetaUsuario);
    const fs::path ruta = opciones.carpetaUsuario / opciones.nombreArchivoUsuario;
    comun::DiscoFallido disco({ruta, ruta.string() + "-journal"}, fallida, modo);
    almacen::CoordinadorAlmacenes c(opciones);
    if (!c.abrir())
        std::abort();
    almacen::ContextoObjetos ctx(c);
    if (!ctx.cargar())
        std::abort();
    if (!disco.fallo())
        return;
    // Another program's file is moved aside whole whatever the disk does.
    if (c.claveAviso() == "Aviso usuario ajeno")
        return;
    static const std::set<std::string> kApartan = {"Aviso usuario apartado", "Aviso usuario recuperado",
                                                   "Aviso usuario danado sin espacio",
                                                   "Aviso usuario danado sin reparar"};
    if (kApartan.count(c.claveAviso()) || !c.usuarioApartado().empty())
        std::abort();  // an I/O error sets nothing aside
    // Nor leaves a file of its own, but for the store and its damaged journal (its checks fail, or
    // its playback damages the store) kept aside, byte for byte, before the journal was played and
    // the disk failed.
    for (const auto& nombre : nombresEn(opciones.carpetaUsuario)) {
        if (std::binary_search(antes.begin(), antes.end(), nombre))
            continue;
        const std::string bytes = leer(opciones.carpetaUsuario / nombre);
        if (!diarioDanado || (bytes != almacen && bytes != diario))
            std::abort();
    }
}

}  // namespace

namespace {

// The first start on the input's files, and the next one: answers how many reads of the user's
// files the first one's opening made.
long abrirDosVeces(const std::string& entrada, const std::string& diario, bool& diarioDanado) {
    auto& carpeta = soporte::CarpetaFuzz::instancia();
    carpeta.vaciar();
    // What must be kept: the rows SQLite reads from the file, or from the file as its journal rolls it
    // back when the journal passes its checks; either, when it fails them.
    const Filas comoEsta = filasReferencia(entrada);
    Filas deshechas;
    auto juicio = almacen::DiarioPendiente::Estado::Intacto;
    const bool conDiario = !diario.empty() && diario[0] != 0;
    if (conDiario) {
        const fs::path ruta = carpeta.escribir(
            "juicio.sqlite", reinterpret_cast<const std::uint8_t*>(entrada.data()), entrada.size());
        carpeta.escribir("juicio.sqlite-journal", reinterpret_cast<const std::uint8_t*>(diario.data()),
                         diario.size());
        juicio = almacen::DiarioPendiente::juzgar(ruta).estado;
        bool sano = false;
        deshechas = filasDeshechas(entrada, diario, sano);
        // A journal whose checks pass is damaged all the same when its playback damages the store:
        // the checks sum only some of each page's bytes.
        diarioDanado = juicio != almacen::DiarioPendiente::Estado::Intacto || !sano;
    }
    const almacen::OpcionesAlmacenes opciones = prepararCarpeta(entrada, diario);
    long lecturas = 0;
    {
        const fs::path ruta = opciones.carpetaUsuario / opciones.nombreArchivoUsuario;
        comun::DiscoFallido contador({ruta, ruta.string() + "-journal"}, 0);
        almacen::CoordinadorAlmacenes c(opciones);
        if (!c.abrir())
            std::abort();  // a user store can always be had
        lecturas = contador.lecturas();
        // Every row the reference reads is kept, but in another program's file, moved aside whole.
        const Filas tiene = filasDe(c.storeUsuario(), false);
        const bool guarda =
            !conDiario ? guardaTodas(tiene, comoEsta)
            : juicio == almacen::DiarioPendiente::Estado::Intacto
                ? guardaTodas(tiene, deshechas)
                : guardaTodas(tiene, comoEsta, &deshechas) || guardaTodas(tiene, deshechas, &comoEsta);
        if (!guarda && c.claveAviso() != "Aviso usuario ajeno")
            std::abort();
        // Whatever was set aside is the user's file exactly as it was.
        if (!c.usuarioApartado().empty() && leer(c.usuarioApartado()) != entrada)
            std::abort();
        // A journal beside it too, when it was set aside with the store.
        const fs::path diarioApartado = c.usuarioApartado().string() + "-journal";
        if (!diario.empty() && !c.usuarioApartado().empty() && fs::exists(diarioApartado) &&
            leer(diarioApartado) != diario)
            std::abort();
        almacen::ContextoObjetos ctx(c);
        if (!ctx.cargar())
            std::abort();  // the application would stop here
        if (c.usuarioSoloLectura())
            return lecturas;
        auto favorita = ctx.insertar("AfinacionesFavoritas");
        if (!favorita)
            std::abort();
        favorita->escribir("id_afinacion", "fuzz");
        if (!ctx.guardar())
            std::abort();
        if (c.usuarioEnMemoria())
            return lecturas;
    }
    // Told once: the next start finds a whole store of ours, with the saved change in it.
    almacen::CoordinadorAlmacenes c(opciones);
    if (!c.abrir() || !c.aviso().empty() || !c.usuarioApartado().empty())
        std::abort();
    almacen::ContextoObjetos ctx(c);
    if (!ctx.cargar())
        std::abort();
    bool hallada = false;
    for (const auto& o : ctx.objetosEntidad("AfinacionesFavoritas"))
        hallada = hallada || o->texto("id_afinacion") == "fuzz";
    if (!hallada)
        std::abort();
    return lecturas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    const auto [almacen, parteDiario] = partes(datos, tamano);
    const std::string entrada(almacen);
    baseVacia();
    const std::string diario = parteDiario.data() ? diarioInterrumpido(almacen, parteDiario) : std::string();
    bool diarioDanado = false;
    const long lecturas = abrirDosVeces(entrada, diario, diarioDanado);
    if (lecturas <= 0)
        return 0;
    // The same files on a disk that fails. Replaying the corpus, at every read; fuzzing, at one the
    // input chooses, so that each input costs two starts.
    static const bool todas = std::getenv("DQ_FUZZ_REPRODUCCION") != nullptr;
    using Modo = comun::DiscoFallido::Modo;
    if (todas) {
        for (long n = 1; n <= lecturas; ++n)
            for (const Modo modo : {Modo::Sector, Modo::Desde})
                abrirConLecturaFallida(entrada, diario, diarioDanado, n, modo);
        return 0;
    }
    const std::uint32_t suma = static_cast<std::uint32_t>(
        std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(datos), tamano)));
    abrirConLecturaFallida(entrada, diario, diarioDanado,
                           1 + static_cast<long>(suma % static_cast<std::uint32_t>(lecturas)),
                           suma & 0x80000000u ? Modo::Desde : Modo::Sector);
    return 0;
}
