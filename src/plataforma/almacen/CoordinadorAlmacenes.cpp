#include "plataforma/almacen/CoordinadorAlmacenes.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <vector>

#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/SentenciaSQLite.h"
#include "plataforma/almacen/SqlEsquema.h"
#include "plataforma/almacen/internal/PaginasSQLite.h"

namespace almacen {

namespace fs = std::filesystem;

namespace {

constexpr int kIdAplicacion = 0x44517546;  // "DQuF"
// Not an SQLite code: the file is an SQLite database of another program.
constexpr int kCodigoAjeno = 0x10000;

// Each step brings the user store from version i to i + 1. Append steps; never edit one.
bool pasoMigracion(sqlite3* db, int version) {
    const auto& esquema = EsquemaModelo::instancia();
    switch (version) {
        case 0:
            for (const char* n : {"AfinacionesUsuario", "AfinacionesFavoritas"}) {
                const Entidad* e = esquema.entidad(n);
                if (!ejecutarSql(db, sqlCrearTabla(*e).insert(13, "IF NOT EXISTS ")))
                    return false;
            }
            return true;
        case 1:
            // Marks the file as this application's store, so another program's is told apart.
            return ejecutarSql(db, "PRAGMA application_id = " + std::to_string(kIdAplicacion));
        default:
            return false;
    }
}

constexpr int kVersionUsuario = 2;

bool tablaExiste(sqlite3* db, const std::string& tabla) {
    SentenciaSQLite st(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    return st.valida() && st.enlazar(1, Valor(tabla)) && st.paso() == SQLITE_ROW;
}

// Column names of a table, or false when the store cannot be read.
bool columnas(sqlite3* db, const std::string& tabla, std::set<std::string>& salida) {
    SentenciaSQLite st(db, "SELECT name FROM pragma_table_info(?)");
    if (!st.valida() || !st.enlazar(1, Valor(tabla)))
        return false;
    int r;
    while ((r = st.paso()) == SQLITE_ROW)
        salida.insert(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    return r == SQLITE_DONE;
}

// Whether the file is this application's user store: it carries its application id, or it carries
// none and holds nothing but the user tables (an older store, or an empty file). False with
// `legible` false when the schema cannot be read (the file is damaged).
bool esAlmacenPropio(sqlite3* db, bool& legible) {
    legible = false;
    int id = 0;
    {
        SentenciaSQLite st(db, "PRAGMA application_id");
        if (!st.valida() || st.paso() != SQLITE_ROW)
            return false;
        id = sqlite3_column_int(st.get(), 0);
    }
    std::set<std::string> nuestras;
    for (const auto& e : EsquemaModelo::instancia().entidades())
        if (e.esUsuario())
            nuestras.insert(e.nombre);
    SentenciaSQLite st(db, "SELECT type, name, tbl_name FROM sqlite_master");
    if (!st.valida())
        return false;
    bool propio = id == kIdAplicacion || id == 0;
    int r;
    while ((r = st.paso()) == SQLITE_ROW) {
        const auto texto = [&](int i) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), i));
            return std::string(t ? t : "");
        };
        const std::string tipo = texto(0), nombre = texto(1), tabla = texto(2);
        const bool interna = nombre.rfind("sqlite_", 0) == 0;
        if (id == 0 && !interna && !((tipo == "table" || tipo == "index") && nuestras.count(tabla)))
            propio = false;
    }
    legible = r == SQLITE_DONE;
    return legible && propio;
}

int codigoPrimario(sqlite3* db) {
    return db ? (sqlite3_errcode(db) & 0xff) : SQLITE_CANTOPEN;
}

std::string marcaFecha() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char b[32];
    std::strftime(b, sizeof b, "%Y%m%d-%H%M%S", &tm);
    return b;
}

fs::path rutaApartada(const fs::path& ruta) {
    std::error_code ec;
    fs::path destino = ruta.string() + ".corrupto-" + marcaFecha();
    for (int n = 2; fs::exists(fs::symlink_status(destino, ec)); ++n)
        destino = ruta.string() + ".corrupto-" + marcaFecha() + "-" + std::to_string(n);
    return destino;
}

// Failures that say the file cannot be written now, not that it cannot be read.
bool escrituraImposible(int codigo) {
    return codigo == SQLITE_FULL || codigo == SQLITE_IOERR || codigo == SQLITE_CANTOPEN ||
           codigo == SQLITE_READONLY || codigo == SQLITE_PERM;
}

// SQLite's quick check: true when it reports "ok". A store it finds damaged (or cannot check
// because a page is damaged) gives SQLITE_CORRUPT in `codigo`; any other failure its own code.
bool integro(sqlite3* db, std::string& motivo, int& codigo) {
    SentenciaSQLite st(db, "PRAGMA quick_check");
    if (!st.valida()) {
        codigo = codigoPrimario(db);
        motivo = mensajeSqlite(db);
        return false;
    }
    int r = st.paso();
    if (r == SQLITE_ROW) {
        const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        const std::string primera = texto ? texto : "";
        if (primera == "ok" && st.paso() == SQLITE_DONE)
            return true;
        codigo = SQLITE_CORRUPT;
        motivo = "damaged: " + primera;
        return false;
    }
    codigo = (r & 0xff) == SQLITE_NOTADB ? SQLITE_CORRUPT : r & 0xff;
    motivo = mensajeSqlite(db);
    return false;
}

// A read-only URI that ignores locks and journals: the file is read exactly as it lies.
std::string uriInmutable(const fs::path& ruta) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char ch : ruta.string()) {
        if (std::isalnum(ch) || ch == '/' || ch == '-' || ch == '.' || ch == '_' || ch == '~') {
            uri += static_cast<char>(ch);
        } else {
            uri += '%';
            uri += hex[ch >> 4];
            uri += hex[ch & 15];
        }
    }
    return uri + "?immutable=1";
}

// Whose a file is, as far as one connection to it can tell.
enum class Dueno {
    Propio,    // this application's application id, or none and only the user tables
    Ajeno,     // another application id, or tables that are not the user's
    Nadie,     // no application id and no table at all: an empty file says nothing
    Ilegible,  // the schema cannot be read
};

Dueno duenoSegun(sqlite3* db) {
    int id = 0;
    {
        SentenciaSQLite st(db, "PRAGMA application_id");
        if (!db || !st.valida() || st.paso() != SQLITE_ROW)
            return Dueno::Ilegible;
        id = sqlite3_column_int(st.get(), 0);
    }
    std::set<std::string> nuestras;
    for (const auto& e : EsquemaModelo::instancia().entidades())
        if (e.esUsuario())
            nuestras.insert(e.nombre);
    SentenciaSQLite st(db, "SELECT name, tbl_name FROM sqlite_master");
    if (!st.valida())
        return Dueno::Ilegible;
    int propias = 0, ajenas = 0, r;
    while ((r = st.paso()) == SQLITE_ROW) {
        const auto* nombre = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        const auto* tabla = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1));
        if (nombre && std::string(nombre).rfind("sqlite_", 0) == 0)
            continue;
        (tabla && nuestras.count(tabla) ? propias : ajenas) += 1;
    }
    if (r != SQLITE_DONE)
        return Dueno::Ilegible;
    if (id == kIdAplicacion)
        return Dueno::Propio;
    if (id != 0 || ajenas > 0)
        return Dueno::Ajeno;
    return propias > 0 ? Dueno::Propio : Dueno::Nadie;
}

Dueno duenoArchivo(const std::string& uri, int banderas) {
    sqlite3* db = nullptr;
    Dueno d = Dueno::Ilegible;
    if (sqlite3_open_v2(uri.c_str(), &db, banderas | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK)
        d = duenoSegun(db);
    sqlite3_close_v2(db);
    return d;
}

// The side files SQLite keeps beside a database: its rollback journal, its WAL and the WAL's index.
constexpr const char* kLaterales[] = {"-journal", "-wal", "-shm"};

// Whether a journal or a WAL beside `ruta` (where SQLite looks: beside the file a link leads to)
// holds a write that opening the file would play back.
bool escrituraPendiente(const fs::path& ruta) {
    std::error_code ec;
    fs::path real = fs::canonical(ruta, ec);
    if (ec)
        real = ruta;
    for (const char* sufijo : {"-journal", "-wal"}) {
        const fs::path lateral = real.string() + sufijo;
        if (fs::is_regular_file(lateral, ec) && fs::file_size(lateral, ec) > 0 && !ec)
            return true;
    }
    return false;
}

// Whose the file at `ruta` is, judged without changing it or anything beside it: read as it lies
// (immutable, so no journal is rolled back and no WAL read), and when that cannot say and a journal
// or WAL beside it holds a write, from a copy of all of them that SQLite may recover as it likes.
Dueno duenoSinTocar(const fs::path& ruta) {
    const Dueno tal = duenoArchivo(uriInmutable(ruta), SQLITE_OPEN_READONLY);
    if ((tal != Dueno::Nadie && tal != Dueno::Ilegible) || !escrituraPendiente(ruta))
        return tal;
    std::error_code ec;
    std::string plantilla = (fs::temp_directory_path(ec) / "dq-comprobacion-XXXXXX").string();
    if (ec || !mkdtemp(plantilla.data()))
        return tal;
    const fs::path carpeta = plantilla;
    const fs::path copia = carpeta / "almacen.sqlite";
    fs::path real = fs::canonical(ruta, ec);
    if (ec)
        real = ruta;
    bool copiado = fs::copy_file(real, copia, ec) && !ec;
    for (const char* sufijo : kLaterales) {
        const fs::path lateral = real.string() + sufijo;
        if (copiado && fs::is_regular_file(lateral, ec))
            copiado = fs::copy_file(lateral, copia.string() + sufijo, ec) && !ec;
    }
    const Dueno recuperado = copiado ? duenoArchivo(copia.string(), SQLITE_OPEN_READWRITE) : tal;
    fs::remove_all(carpeta, ec);
    return recuperado;
}

// Moves the side files beside `ruta` to the same names beside `destino`: a file set aside keeps its
// pending write, and the fresh store started at `ruta` never plays back one that is not its own.
void apartarLaterales(const fs::path& ruta, const fs::path& destino) {
    for (const char* sufijo : kLaterales) {
        const fs::path lateral = ruta.string() + sufijo;
        std::error_code ec;
        if (fs::exists(fs::symlink_status(lateral, ec)))
            fs::rename(lateral, destino.string() + sufijo, ec);
    }
}

// Copies every row of `e` that `origen` can still read through its tree into the same table of
// `destino`, with the columns the old table has, and returns how many were copied. A damaged page
// ends a scan in rowid order; the scan then seeks past it (doubling the jump until a seek reads,
// then halving back to the first rowid from which one does) and goes on from that rowid itself, so
// the first row after the damage is kept too.
int copiarFilasLegibles(sqlite3* origen, sqlite3* destino, const Entidad& e) {
    if (!tablaExiste(origen, e.nombre))
        return 0;
    std::set<std::string> tiene;
    if (!columnas(origen, e.nombre, tiene))
        return 0;
    std::string lista, marcas;
    for (const auto& a : e.atributos)
        if (tiene.count(a.nombre)) {
            lista += ", " + citarIdentificador(a.nombre);
            marcas += ", ?";
        }
    const std::string tablaCitada = citarIdentificador(e.nombre);
    SentenciaSQLite leer(
        origen, "SELECT rowid" + lista + " FROM " + tablaCitada + " WHERE rowid >= ? ORDER BY rowid");
    SentenciaSQLite sondear(origen,
                            "SELECT rowid FROM " + tablaCitada + " WHERE rowid >= ? ORDER BY rowid LIMIT 1");
    SentenciaSQLite escribir(
        destino, "INSERT OR IGNORE INTO " + tablaCitada + " (rowid" + lista + ") VALUES (?" + marcas + ")");
    if (!leer.valida() || !sondear.valida() || !escribir.valida())
        return 0;
    const auto legibleDesde = [&](long long desde) {
        sondear.reiniciar();
        sqlite3_bind_int64(sondear.get(), 1, desde);
        const int r = sondear.paso();
        return r == SQLITE_ROW || r == SQLITE_DONE;
    };
    const auto mas = [](long long a, long long b) { return a > LLONG_MAX - b ? LLONG_MAX : a + b; };
    int copiadas = 0;
    long long desde = LLONG_MIN;  // the next rowid to read, itself included
    const int columnas = sqlite3_column_count(leer.get());
    for (int tramos = 0; tramos < 100000; ++tramos) {
        leer.reiniciar();
        sqlite3_bind_int64(leer.get(), 1, desde);
        int r;
        bool ultima = false;
        while ((r = leer.paso()) == SQLITE_ROW) {
            escribir.reiniciar();
            for (int i = 0; i < columnas; ++i)
                sqlite3_bind_value(escribir.get(), i + 1, sqlite3_column_value(leer.get(), i));
            if (escribir.paso() == SQLITE_DONE && sqlite3_changes(destino) > 0)
                ++copiadas;
            const long long rowid = sqlite3_column_int64(leer.get(), 0);
            ultima = rowid == LLONG_MAX;
            desde = mas(rowid, 1);
        }
        if (r == SQLITE_DONE || ultima)
            break;
        // `desde` cannot be read from: find the first rowid after it from which a seek reads.
        long long salto = 1;
        while (salto < (1LL << 62) && !legibleDesde(mas(desde, salto)))
            salto *= 2;
        if (salto >= (1LL << 62))
            break;
        long long bueno = mas(desde, salto);
        long long malo = salto == 1 ? desde : mas(desde, salto / 2);
        while (bueno - malo > 1) {
            const long long medio = malo + (bueno - malo) / 2;
            (legibleDesde(medio) ? bueno : malo) = medio;
        }
        desde = bueno;
    }
    return copiadas;
}

// A user table as the damaged file has it: its root page (0 when the schema cannot say) and its
// columns in record order, each with whether it is the rowid itself.
struct TablaEnArchivo {
    const Entidad* entidad = nullptr;
    int raiz = 0;
    std::vector<std::pair<std::string, bool>> columnas;
    std::set<int> hojas;  // reached from the root
};

TablaEnArchivo tablaEnArchivo(sqlite3* origen, const Entidad& e) {
    TablaEnArchivo t;
    t.entidad = &e;
    SentenciaSQLite raiz(origen, "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?");
    SentenciaSQLite info(origen, "SELECT name, pk, type FROM pragma_table_info(?) ORDER BY cid");
    if (raiz.valida() && raiz.enlazar(1, Valor(e.nombre)) && raiz.paso() == SQLITE_ROW && info.valida() &&
        info.enlazar(1, Valor(e.nombre))) {
        t.raiz = sqlite3_column_int(raiz.get(), 0);
        while (info.paso() == SQLITE_ROW) {
            const auto* nombre = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0));
            const auto* tipo = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 2));
            const bool esRowid =
                sqlite3_column_int(info.get(), 1) == 1 && tipo && std::string(tipo) == "INTEGER";
            t.columnas.emplace_back(nombre ? nombre : "", esRowid);
        }
    }
    if (t.columnas.empty()) {
        // The schema is unreadable (page 1 is damaged): the columns are the ones this
        // application creates, in its order.
        t.raiz = 0;
        t.columnas.emplace_back("rowid", true);
        for (const auto& a : e.atributos)
            t.columnas.emplace_back(a.nombre, false);
    }
    return t;
}

// Whether a record can be a row of `t`: no more fields than columns, the rowid column empty, and
// every value of the kind its attribute holds. Garbage that happens to parse as a cell fails here.
bool registroEncaja(const PaginasSQLite::Celda& celda, const TablaEnArchivo& t) {
    using Tipo = PaginasSQLite::Tipo;
    if (celda.campos.size() > t.columnas.size())
        return false;
    for (std::size_t i = 0; i < celda.campos.size(); ++i) {
        const auto& campo = celda.campos[i];
        if (campo.tipo == Tipo::Nulo)
            continue;
        if (t.columnas[i].second)
            return campo.tipo == Tipo::Entero && campo.entero == celda.rowid;
        const int indice = t.entidad->indiceAtributo(t.columnas[i].first);
        if (indice < 0)
            continue;  // a column this application does not read
        const bool entero =
            t.entidad->atributos[static_cast<std::size_t>(indice)].tipo == TipoAtributo::Entero;
        if (entero ? (campo.tipo != Tipo::Entero && campo.tipo != Tipo::Real) : campo.tipo != Tipo::Texto)
            return false;
    }
    return true;
}

// Whether every text of a record is one this application could have written: UTF-8 with no NUL. An
// overflow page that was zeroed or overwritten still chains, but the text it carried is gone.
bool textosIntactos(const PaginasSQLite::Celda& celda) {
    for (const auto& campo : celda.campos) {
        if (campo.tipo != PaginasSQLite::Tipo::Texto)
            continue;
        const auto* p = reinterpret_cast<const unsigned char*>(campo.bytes.data());
        const auto* fin = p + campo.bytes.size();
        while (p < fin) {
            const unsigned char b = *p++;
            if (b == 0)
                return false;
            if (b < 0x80)
                continue;
            int siguen = b >= 0xc2 && b <= 0xdf   ? 1
                         : b >= 0xe0 && b <= 0xef ? 2
                         : b >= 0xf0 && b <= 0xf4 ? 3
                                                  : -1;
            if (siguen < 0 || fin - p < siguen)
                return false;
            for (; siguen > 0; --siguen)
                if ((*p++ & 0xc0) != 0x80)
                    return false;
        }
    }
    return true;
}

int insertarCeldas(sqlite3* destino, const TablaEnArchivo& t,
                   const std::vector<PaginasSQLite::Celda>& celdas) {
    using Tipo = PaginasSQLite::Tipo;
    // Only the columns this application reads, at their place in the file's records.
    std::vector<std::size_t> posiciones;
    std::string lista, marcas;
    for (std::size_t i = 0; i < t.columnas.size(); ++i)
        if (!t.columnas[i].second && t.entidad->indiceAtributo(t.columnas[i].first) >= 0) {
            posiciones.push_back(i);
            lista += ", " + citarIdentificador(t.columnas[i].first);
            marcas += ", ?";
        }
    SentenciaSQLite escribir(destino, "INSERT OR IGNORE INTO " + citarIdentificador(t.entidad->nombre) +
                                          " (rowid" + lista + ") VALUES (?" + marcas + ")");
    if (!escribir.valida())
        return 0;
    int copiadas = 0;
    for (const auto& celda : celdas) {
        escribir.reiniciar();
        sqlite3_bind_int64(escribir.get(), 1, celda.rowid);
        for (std::size_t j = 0; j < posiciones.size(); ++j) {
            const int lugar = static_cast<int>(j) + 2;
            if (posiciones[j] >= celda.campos.size())
                continue;  // a row older than the column: absent
            const auto& campo = celda.campos[posiciones[j]];
            switch (campo.tipo) {
                case Tipo::Entero:
                    sqlite3_bind_int64(escribir.get(), lugar, campo.entero);
                    break;
                case Tipo::Real:
                    sqlite3_bind_double(escribir.get(), lugar, campo.real);
                    break;
                case Tipo::Texto:
                    sqlite3_bind_text(escribir.get(), lugar, campo.bytes.data(),
                                      static_cast<int>(campo.bytes.size()), SQLITE_TRANSIENT);
                    break;
                case Tipo::Blob:
                case Tipo::Nulo:
                    break;
            }
        }
        if (escribir.paso() == SQLITE_DONE && sqlite3_changes(destino) > 0)
            ++copiadas;
    }
    return copiadas;
}

// Copies into `destino` every row of the user tables found on the intact table leaves of the file
// at `ruta`, whether or not its schema and tree still reach them: a leaf reached from a table's
// root is that table's; any other leaf goes to the one table all its records fit. Pages on the
// free list hold deleted rows and are skipped. False when the file cannot be read so (too large to
// hold in memory, or not in UTF-8): the caller then reads through SQLite only.
bool copiarFilasPorPaginas(const fs::path& ruta, sqlite3* origen, sqlite3* destino,
                           std::vector<std::pair<std::string, int>>& recuperadas) {
    constexpr std::uintmax_t kTamanoMaximo = 256u << 20;
    std::error_code ec;
    const std::uintmax_t tamano = fs::file_size(ruta, ec);
    if (ec || tamano > kTamanoMaximo)
        return false;
    std::string bytes;
    {
        std::ifstream f(ruta, std::ios::binary);
        if (!f)
            return false;
        bytes.assign(std::istreambuf_iterator<char>(f), {});
    }
    if (bytes.size() >= 60 && bytes.compare(0, 15, "SQLite format 3") == 0 &&
        (bytes[56] != 0 || bytes[57] != 0 || bytes[58] != 0 || (bytes[59] != 1 && bytes[59] != 0)))
        return false;  // UTF-16 texts: SQLite's own reader converts them
    const PaginasSQLite archivo(std::move(bytes));
    if (!archivo.valido())
        return false;
    std::vector<TablaEnArchivo> tablas;
    for (const auto& e : EsquemaModelo::instancia().entidades())
        if (e.esUsuario()) {
            tablas.push_back(tablaEnArchivo(origen, e));
            if (tablas.back().raiz > 1)
                tablas.back().hojas = archivo.hojasDesde(tablas.back().raiz);
        }
    // Leaves of the schema and of any other table are not the user's rows.
    std::set<int> ajenas = archivo.paginasLibres();
    for (const int h : archivo.hojasDesde(1))
        ajenas.insert(h);
    {
        SentenciaSQLite otras(origen, "SELECT name, rootpage FROM sqlite_master WHERE rootpage > 1");
        while (otras.valida() && otras.paso() == SQLITE_ROW) {
            const auto* nombre = reinterpret_cast<const char*>(sqlite3_column_text(otras.get(), 0));
            bool deUsuario = false;
            for (const auto& t : tablas)
                deUsuario = deUsuario || (nombre && t.entidad->nombre == nombre);
            if (!deUsuario)
                for (const int h : archivo.hojasDesde(sqlite3_column_int(otras.get(), 1)))
                    ajenas.insert(h);
        }
    }
    std::vector<int> porTabla(tablas.size(), 0);
    for (const int hoja : archivo.hojasTabla()) {
        if (hoja == 1 || ajenas.count(hoja))
            continue;
        std::vector<PaginasSQLite::Celda> celdas;
        archivo.leerHoja(hoja, celdas);
        if (celdas.empty())
            continue;
        std::size_t duena = tablas.size();
        for (std::size_t i = 0; i < tablas.size(); ++i)
            if (tablas[i].hojas.count(hoja))
                duena = i;
        if (duena == tablas.size()) {
            // Not reached from any root: the table whose columns every record fits, the one whose
            // records fill all its columns when two do.
            int mejor = -1;
            for (std::size_t i = 0; i < tablas.size(); ++i) {
                bool encajan = true;
                int completas = 0;
                for (const auto& c : celdas) {
                    encajan = encajan && registroEncaja(c, tablas[i]);
                    completas += c.campos.size() == tablas[i].columnas.size();
                }
                if (encajan && completas > mejor) {
                    mejor = completas;
                    duena = i;
                }
            }
            if (duena == tablas.size())
                continue;
        }
        std::vector<PaginasSQLite::Celda> validas;
        for (auto& c : celdas)
            if (registroEncaja(c, tablas[duena]) && textosIntactos(c))
                validas.push_back(std::move(c));
        porTabla[duena] += insertarCeldas(destino, tablas[duena], validas);
    }
    for (std::size_t i = 0; i < tablas.size(); ++i)
        recuperadas.emplace_back(tablas[i].entidad->nombre, porTabla[i]);
    return true;
}

}  // namespace

CoordinadorAlmacenes::CoordinadorAlmacenes(OpcionesAlmacenes opciones) : opciones_(std::move(opciones)) {}

CoordinadorAlmacenes::~CoordinadorAlmacenes() {
    sqlite3_close_v2(base_);
    cerrarUsuario();
}

int CoordinadorAlmacenes::versionUsuario() {
    return kVersionUsuario;
}

fs::path CoordinadorAlmacenes::carpetaDatosUsuario() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "DudavuQuillfret";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "DudavuQuillfret";
}

fs::path CoordinadorAlmacenes::rutaUsuario() const {
    return opciones_.carpetaUsuario / opciones_.nombreArchivoUsuario;
}

int CoordinadorAlmacenes::filasRecuperadas(const std::string& entidad) const {
    for (const auto& [nombre, n] : recuperadas_)
        if (nombre == entidad)
            return n;
    return 0;
}

bool CoordinadorAlmacenes::abrir() {
    error_.clear();
    aviso_.clear();
    claveAviso_.clear();
    argumentoAviso_.clear();
    argumentosAviso_.clear();
    claveCausa_.clear();
    enMemoria_ = false;
    soloLectura_ = false;
    baseDanada_ = false;
    recuperadas_.clear();
    apartado_.clear();
    if (!abrirBase())
        return false;
    return abrirUsuario();
}

bool CoordinadorAlmacenes::abrirBase() {
    const fs::path& ruta = opciones_.rutaBase;
    std::error_code ec;
    if (ruta.empty() || !fs::is_regular_file(ruta, ec)) {
        error_ = "the base store was not found" + (ruta.empty() ? std::string() : " at " + ruta.string());
        return false;
    }
    // Opened as the unchanging file it is: SQLite then never looks for a journal beside it, which a
    // FIFO in its place would make wait for ever, and takes no locks.
    if (sqlite3_open_v2(uriInmutable(ruta).c_str(), &base_,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        error_ = "the base store " + ruta.string() + " cannot be opened: " + mensajeSqlite(base_);
        sqlite3_close_v2(base_);
        base_ = nullptr;
        return false;
    }
    configurarConexion(base_, opciones_.esperaOcupadoMs);
    ejecutarSql(base_, "PRAGMA journal_mode=DELETE");
    // Every base entity must be there with every attribute, or the app would show empty lists.
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (e.esUsuario())
            continue;
        SentenciaSQLite st(base_, sqlSeleccionarTodo(e) + " LIMIT 0");
        if (!st.valida()) {
            error_ = "the base store " + ruta.string() + " is unreadable (" + e.nombre +
                     "): " + mensajeSqlite(base_);
            sqlite3_close_v2(base_);
            base_ = nullptr;
            return false;
        }
    }
    // A damaged page would only show when a screen first reads it: check every page now.
    std::string motivo;
    int codigo = SQLITE_OK;
    if (!integro(base_, motivo, codigo)) {
        baseDanada_ = codigo == SQLITE_CORRUPT;
        error_ = "the base store " + ruta.string() +
                 (baseDanada_ ? " is damaged (" : " cannot be checked (") + motivo + ")";
        sqlite3_close_v2(base_);
        base_ = nullptr;
        return false;
    }
    return true;
}

void CoordinadorAlmacenes::anotarFallo() {
    errnoEscritura_ = usuario_ ? sqlite3_system_errno(usuario_) : 0;
    extendido_ = usuario_ ? sqlite3_extended_errcode(usuario_) : 0;
}

void CoordinadorAlmacenes::cerrarUsuario() {
    sqlite3_close_v2(usuario_);
    usuario_ = nullptr;
}

bool CoordinadorAlmacenes::conectarUsuario(const std::string& ruta, std::string& motivo, int& codigo) {
    motivo.clear();
    codigo = SQLITE_OK;
    // Every failure below records SQLite's own reason, which decides whether the file is set aside.
    const auto fallo = [&](std::string texto) {
        codigo = codigoPrimario(usuario_);
        anotarFallo();
        if (motivo.empty())
            motivo = std::move(texto);
        cerrarUsuario();
        return false;
    };
    const int abierto = sqlite3_open_v2(
        ruta.c_str(), &usuario_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (abierto != SQLITE_OK) {
        motivo = mensajeSqlite(usuario_);
        codigo = abierto & 0xff;
        anotarFallo();
        cerrarUsuario();
        return false;
    }
    configurarConexion(usuario_, opciones_.esperaOcupadoMs);
    // Reading the version is also the first real read: a file that is not a store fails here.
    int version = -1;
    {
        SentenciaSQLite st(usuario_, "PRAGMA user_version");
        if (st.valida() && st.paso() == SQLITE_ROW)
            version = sqlite3_column_int(st.get(), 0);
    }
    if (version < 0)
        return fallo(mensajeSqlite(usuario_));
    // Nothing is written before the file is known to be this application's and whole: another
    // program's file is left as it is, and a damaged one is copied aside exactly as it was.
    bool legible = false;
    if (!esAlmacenPropio(usuario_, legible)) {
        if (!legible)
            return fallo(mensajeSqlite(usuario_));
        motivo = "the file is another program's SQLite database";
        codigo = kCodigoAjeno;
        cerrarUsuario();
        return false;
    }
    if (!integro(usuario_, motivo, codigo)) {
        anotarFallo();
        cerrarUsuario();
        return false;
    }
    if (!ejecutarSql(usuario_, "PRAGMA journal_mode=DELETE"))
        return fallo(mensajeSqlite(usuario_));
    // Tables or columns missing from the file (an older version, or a partly made file).
    std::vector<std::string> faltan;
    bool sinTablas = false;
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario())
            continue;
        if (!tablaExiste(usuario_, e.nombre)) {
            sinTablas = true;
            continue;
        }
        std::set<std::string> tiene;
        if (!columnas(usuario_, e.nombre, tiene))
            return fallo(mensajeSqlite(usuario_));
        for (const auto& a : e.atributos)
            if (!tiene.count(a.nombre))
                faltan.push_back("ALTER TABLE " + citarIdentificador(e.nombre) + " ADD COLUMN " +
                                 citarIdentificador(a.nombre) +
                                 (a.tipo == TipoAtributo::Entero ? " INTEGER" : " TEXT"));
    }
    if (version >= kVersionUsuario && faltan.empty() && !sinTablas) {
        if (tablasLegibles(motivo))
            return true;  // nothing to write
        return fallo(motivo);
    }

    bool bien = ejecutarSql(usuario_, "BEGIN IMMEDIATE");
    for (int v = version; bien && v < kVersionUsuario; ++v)
        bien = pasoMigracion(usuario_, v);
    if (bien && sinTablas && version >= kVersionUsuario)
        bien = pasoMigracion(usuario_, 0);
    for (std::size_t i = 0; bien && i < faltan.size(); ++i)
        bien = ejecutarSql(usuario_, faltan[i]);
    if (bien && version < kVersionUsuario)
        bien = ejecutarSql(usuario_, "PRAGMA user_version = " + std::to_string(kVersionUsuario));
    // Checked before committing, so a migration that cannot give readable tables changes nothing.
    if (bien)
        bien = tablasLegibles(motivo);
    if (bien)
        bien = ejecutarSql(usuario_, "COMMIT");
    if (!bien) {
        if (motivo.empty())
            motivo = "migration failed: " + mensajeSqlite(usuario_);
        codigo = codigoPrimario(usuario_);
        anotarFallo();
        ejecutarSql(usuario_, "ROLLBACK");
        cerrarUsuario();
        return false;
    }
    return true;
}

bool CoordinadorAlmacenes::tablasLegibles(std::string& motivo) {
    // Every user table must read with every attribute, or loading would fail after start-up.
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario())
            continue;
        SentenciaSQLite st(usuario_, sqlSeleccionarTodo(e) + " LIMIT 0");
        if (!st.valida()) {
            motivo = e.nombre + " cannot be read: " + mensajeSqlite(usuario_);
            return false;
        }
    }
    return true;
}

bool CoordinadorAlmacenes::apartarUsuario(std::string& motivo) {
    const fs::path ruta = rutaUsuario();
    std::error_code ec;
    if (!fs::exists(ruta, ec))
        return true;
    const fs::path destino = rutaApartada(ruta);
    fs::rename(ruta, destino, ec);
    if (ec) {
        motivo = "cannot move " + ruta.string() + " aside: " + ec.message();
        return false;
    }
    // A journal or WAL left by the old file goes with it, never to be played into the fresh one.
    apartarLaterales(ruta, destino);
    apartado_ = destino;
    return true;
}

bool CoordinadorAlmacenes::conectarSoloLectura(std::string& motivo, int& codigo) {
    cerrarUsuario();
    const auto fallo = [&]() {
        codigo = codigoPrimario(usuario_);
        anotarFallo();
        motivo = mensajeSqlite(usuario_);
        cerrarUsuario();
        return false;
    };
    if (sqlite3_open_v2(rutaUsuario().c_str(), &usuario_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return fallo();
    configurarConexion(usuario_, opciones_.esperaOcupadoMs);
    // The views below live in memory: the disk may have no room even for a temporary file.
    if (!ejecutarSql(usuario_, "PRAGMA temp_store = MEMORY"))
        return fallo();
    if (!integro(usuario_, motivo, codigo)) {
        anotarFallo();
        cerrarUsuario();
        return false;
    }
    // An older file lacks tables or columns the migration would have added: temporary views of
    // the same names (found before the file's own tables) read them as absent values.
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario())
            continue;
        std::set<std::string> tiene;
        const bool existe = tablaExiste(usuario_, e.nombre);
        if (existe && !columnas(usuario_, e.nombre, tiene))
            return fallo();
        bool completa = existe;
        std::string lista;
        for (const auto& a : e.atributos) {
            const bool esta = tiene.count(a.nombre) > 0;
            completa = completa && esta;
            lista += ", " + (esta ? citarIdentificador(a.nombre) : "NULL AS " + citarIdentificador(a.nombre));
        }
        if (completa)
            continue;
        const std::string vista =
            "CREATE TEMP VIEW " + citarIdentificador(e.nombre) +
            (existe ? " AS SELECT rowid AS rowid" + lista + " FROM main." + citarIdentificador(e.nombre)
                    : " AS SELECT NULL AS rowid" + lista + " WHERE 0");
        if (!ejecutarSql(usuario_, vista))
            return fallo();
    }
    if (!tablasLegibles(motivo)) {
        codigo = SQLITE_ERROR;
        cerrarUsuario();
        return false;
    }
    soloLectura_ = true;
    return true;
}

bool CoordinadorAlmacenes::copiarLegibles(const fs::path& desde) {
    recuperadas_.clear();
    sqlite3* origen = nullptr;
    if (sqlite3_open_v2(uriInmutable(desde).c_str(), &origen,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(origen);
        origen = nullptr;  // its schema cannot be asked: the pages alone are read
    }
    configurarConexion(origen, opciones_.esperaOcupadoMs);
    bool bien = ejecutarSql(usuario_, "BEGIN");
    // Both readers, each keeping what the other missed: SQLite's tree walk first, as it knows which
    // rows are live, then the pages, which reach leaves a damaged tree no longer leads to. Where
    // one row has a cell that neither can read, only that row is left out.
    if (bien) {
        for (const auto& e : EsquemaModelo::instancia().entidades())
            if (e.esUsuario())
                recuperadas_.emplace_back(e.nombre, origen ? copiarFilasLegibles(origen, usuario_, e) : 0);
        std::vector<std::pair<std::string, int>> porPaginas;
        if (copiarFilasPorPaginas(desde, origen, usuario_, porPaginas))
            for (std::size_t i = 0; i < porPaginas.size() && i < recuperadas_.size(); ++i)
                recuperadas_[i].second += porPaginas[i].second;
    }
    bien = bien && ejecutarSql(usuario_, "COMMIT");
    if (!bien) {
        anotarFallo();
        ejecutarSql(usuario_, "ROLLBACK");
        recuperadas_.clear();
    }
    sqlite3_close_v2(origen);
    return bien;
}

namespace {

// Copies the damaged file byte for byte under a ".parcial" name, flushed to the disk, and renames
// it to `destino` only once whole: a run ended mid-copy leaves no empty copy posing as the user's.
// On failure `fallo` says whether reading the file or writing the copy failed, and why.
bool copiarAparte(const fs::path& ruta, const fs::path& destino, FalloArchivo& fallo) {
    const fs::path parcial = destino.string() + ".parcial";
    const int origen = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (origen < 0) {
        fallo = {true, errno};
        return false;
    }
    struct stat estado {};
    const mode_t modo = ::fstat(origen, &estado) == 0 ? (estado.st_mode & 0777) : 0600;
    const int copia = ::open(parcial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, modo);
    if (copia < 0) {
        fallo = {false, errno};
        ::close(origen);
        return false;
    }
    std::vector<char> bufer(1 << 16);
    bool bien = true;
    while (bien) {
        const ssize_t leidos = ::read(origen, bufer.data(), bufer.size());
        if (leidos < 0 && errno == EINTR)
            continue;
        if (leidos <= 0) {
            if (leidos < 0) {
                fallo = {true, errno};
                bien = false;
            }
            break;
        }
        for (ssize_t hecho = 0; bien && hecho < leidos;) {
            const ssize_t escritos =
                ::write(copia, bufer.data() + hecho, static_cast<std::size_t>(leidos - hecho));
            if (escritos < 0 && errno == EINTR)
                continue;
            if (escritos <= 0) {
                fallo = {false, escritos < 0 ? errno : EIO};
                bien = false;
            } else {
                hecho += escritos;
            }
        }
    }
    if (bien && ::fsync(copia) != 0) {
        fallo = {false, errno};
        bien = false;
    }
    if (::close(copia) != 0 && bien) {
        fallo = {false, errno};
        bien = false;
    }
    ::close(origen);
    std::error_code ec;
    if (bien) {
        fs::rename(parcial, destino, ec);
        if (ec) {
            fallo = {false, ec.value()};
            bien = false;
        }
    }
    if (!bien)
        fs::remove(parcial, ec);
    return bien;
}

// Whether two files hold the same bytes.
bool mismoContenido(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec)
        return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    std::vector<char> ba(1 << 16), bb(1 << 16);
    while (fa && fb) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (fa.gcount() != fb.gcount() || !std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin()))
            return false;
    }
    return fa.eof() && fb.eof();
}

// A copy aside of the file at `ruta` already made, byte for byte the file as it is now: what a run
// ended between copying the file and replacing it leaves. Empty when there is none.
fs::path copiaApartadaIgual(const fs::path& ruta) {
    const std::string prefijo = ruta.filename().string() + ".corrupto-";
    std::error_code ec;
    for (fs::directory_iterator it(ruta.parent_path(), ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        const auto termina = [&](const std::string& sufijo) {
            return nombre.size() >= sufijo.size() &&
                   nombre.compare(nombre.size() - sufijo.size(), sufijo.size(), sufijo) == 0;
        };
        if (nombre.rfind(prefijo, 0) != 0 || termina(".parcial") || termina("-journal") || termina("-wal") ||
            termina("-shm") || !it->is_regular_file(ec) || it->is_symlink(ec))
            continue;
        if (mismoContenido(ruta, it->path()))
            return it->path();
    }
    return {};
}

}  // namespace

bool CoordinadorAlmacenes::recuperarUsuario(std::string& motivo) {
    const fs::path ruta = rutaUsuario();
    cerrarUsuario();
    std::error_code ec;
    // The damaged file is copied, never moved, until a fresh store holding its rows replaces it:
    // at every moment one of the two is at the store's path, and the copy aside stays.
    // A copy a run ended part-way already made serves: one copy aside per damaged file.
    const fs::path hecha = copiaApartadaIgual(ruta);
    const fs::path destino = hecha.empty() ? rutaApartada(ruta) : hecha;
    const fs::path nuevo = ruta.string() + ".nuevo";
    int codigo = SQLITE_OK;
    const auto quitarNuevo = [&] {
        cerrarUsuario();
        fs::remove(nuevo, ec);
        fs::remove(nuevo.string() + "-journal", ec);
    };
    quitarNuevo();
    fallo_ = {};
    if ((!hecha.empty() || copiarAparte(ruta, destino, fallo_)) &&
        conectarUsuario(nuevo.string(), motivo, codigo) && copiarLegibles(destino)) {
        cerrarUsuario();
        fs::rename(nuevo, ruta, ec);
        if (!ec) {
            // A journal or WAL left by the damaged file belongs to its copy, not to the fresh store.
            apartarLaterales(ruta, destino);
            apartado_ = destino;
            return conectarUsuario(ruta.string(), motivo, codigo);
        }
        motivo = "cannot replace " + ruta.string() + ": " + ec.message();
    }
    // No room for the copy or the fresh store: the damaged file stays exactly as it is, and this
    // run keeps in memory what can be read of it.
    if (fallo_.error)
        motivo = (fallo_.alLeer ? "cannot read " + ruta.string() : "cannot write " + destino.string()) +
                 ": " + std::generic_category().message(fallo_.error);
    quitarNuevo();
    if (hecha.empty())
        fs::remove(destino, ec);
    enMemoria_ = true;
    const std::string porque = motivo;
    if (!conectarUsuario(":memory:", motivo, codigo) || !copiarLegibles(ruta))
        return false;
    motivo = porque;
    return true;
}

void CoordinadorAlmacenes::avisar(std::string aviso, std::string clave, std::vector<std::string> argumentos,
                                  std::string causa) {
    claveCausa_ = std::move(causa);
    aviso_ = std::move(aviso);
    claveAviso_ = std::move(clave);
    argumentosAviso_ = std::move(argumentos);
    argumentoAviso_ = argumentosAviso_.empty() ? std::string() : argumentosAviso_.front();
}

const char* CoordinadorAlmacenes::claveCausa(int extendido, int errnoSistema, bool alLeer) {
    const int primario = extendido & 0xff;
    // SQLite calls a write refused for want of room a full disk only for ENOSPC; a quota comes back
    // as an I/O error with its own errno and means the same to the user. A file-size limit does not:
    // freeing space would not help.
    if (primario == SQLITE_FULL || errnoSistema == ENOSPC || errnoSistema == EDQUOT)
        return "Causa sin espacio";
    if (errnoSistema == EFBIG)
        return "Causa limite tamano";
    if (primario == SQLITE_READONLY || primario == SQLITE_PERM || errnoSistema == EROFS ||
        errnoSistema == EACCES || errnoSistema == EPERM)
        return "Causa solo lectura";
    if (primario == SQLITE_BUSY || primario == SQLITE_LOCKED)
        return "Causa bloqueado";
    if (primario == SQLITE_CORRUPT || primario == SQLITE_NOTADB)
        return "Causa danado";
    if (primario == SQLITE_IOERR)
        return extendido == SQLITE_IOERR_READ || extendido == SQLITE_IOERR_SHORT_READ
                   ? "Causa error lectura"
                   : "Causa error escritura";
    if (extendido == 0 && errnoSistema == EIO)
        return alLeer ? "Causa error lectura" : "Causa error escritura";
    return "";
}

const char* CoordinadorAlmacenes::claveAvisoEscritura(int codigo, int errnoSistema) {
    const std::string causa = claveCausa(codigo, errnoSistema, false);
    if (causa == "Causa sin espacio")
        return "Aviso usuario sin espacio";
    if (causa == "Causa limite tamano")
        return "Aviso usuario limite tamano";
    if ((codigo & 0xff) == SQLITE_IOERR)
        return "Aviso usuario error escritura";
    return "Aviso usuario solo lectura";
}

void CoordinadorAlmacenes::avisarSoloLectura(int codigo, int errnoSistema) {
    const std::string carpeta = opciones_.carpetaUsuario.string();
    const std::string clave = claveAvisoEscritura(codigo, errnoSistema);
    if (clave == "Aviso usuario sin espacio")
        avisar("The saved tunings can be read, but changes cannot be saved in " + carpeta +
                   " until there is free space.",
               clave, {carpeta});
    else if (clave == "Aviso usuario limite tamano")
        avisar("The saved tunings can be read, but changes cannot be saved in " + carpeta +
                   ": the file has reached the largest size this system allows.",
               clave, {carpeta});
    else if (clave == "Aviso usuario error escritura")
        avisar("The saved tunings can be read, but the disk reported an error while writing to " + carpeta +
                   ": changes cannot be saved.",
               clave, {carpeta});
    else
        avisar(
            "The saved tunings can be read, but " + carpeta + " cannot be written: changes cannot be saved.",
            clave, {carpeta});
}

void CoordinadorAlmacenes::comprobarEscritura() {
    // A store that opens and needs no migration writes nothing at start, so a folder or file that
    // cannot be written would only show at the first save: try the folder now.
    int error = 0;
    std::string prueba = (opciones_.carpetaUsuario / ".escritura-XXXXXX").string();
    const int fd = mkstemp(prueba.data());
    if (fd < 0) {
        error = errno;
    } else {
        close(fd);
        unlink(prueba.c_str());
    }
    if (error == 0 && sqlite3_db_readonly(usuario_, "main") != 1)
        return;
    soloLectura_ = true;
    avisarSoloLectura(error == EIO ? SQLITE_IOERR : SQLITE_READONLY, error);
}

void CoordinadorAlmacenes::limpiarCopiasAMedias() {
    // A copy aside is written under a ".parcial" name and renamed only once complete: a file with
    // that name is what a run ended mid-copy left, never a copy anyone can use.
    const std::string prefijo = opciones_.nombreArchivoUsuario + ".corrupto-";
    std::error_code ec;
    for (fs::directory_iterator it(opciones_.carpetaUsuario, ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        if (nombre.rfind(prefijo, 0) == 0 && nombre.size() > 8 &&
            nombre.compare(nombre.size() - 8, 8, ".parcial") == 0 && it->is_regular_file(ec))
            fs::remove(it->path(), ec);
    }
}

bool CoordinadorAlmacenes::apartarArchivosLaterales() {
    // SQLite opens the journal beside the store to see whether a write was left half done: a FIFO
    // there would block that open for ever. Whatever is not a regular file goes aside unopened.
    for (const char* sufijo : {"-journal", "-wal", "-shm"}) {
        const fs::path lateral = rutaUsuario().string() + sufijo;
        std::error_code ec;
        const fs::file_status estado = fs::status(lateral, ec);
        if (!fs::exists(estado) && !fs::is_symlink(fs::symlink_status(lateral, ec)))
            continue;
        if (fs::is_regular_file(estado))
            continue;
        fs::rename(lateral, rutaApartada(lateral), ec);
        if (ec)
            return false;
    }
    return true;
}

bool CoordinadorAlmacenes::abrirUsuario() {
    std::error_code ec;
    fs::create_directories(opciones_.carpetaUsuario, ec);
    const fs::path ruta = rutaUsuario();
    const std::string carpeta = opciones_.carpetaUsuario.string();
    std::string motivo;
    int codigo = SQLITE_OK;
    limpiarCopiasAMedias();
    if (!ec && !apartarArchivosLaterales()) {
        ec = std::make_error_code(std::errc::permission_denied);
        motivo = "a file beside the store cannot be moved";
    }
    // A FIFO, a device or a folder at the store's path would block or fail SQLite on every start:
    // it is moved aside like a damaged store, without being opened.
    std::error_code ecEstado;
    const fs::file_status estado = fs::status(ruta, ecEstado);
    const bool noEsArchivo = fs::exists(estado) && !fs::is_regular_file(estado);
    const bool teniaDatos =
        !noEsArchivo && fs::exists(estado) && fs::file_size(ruta, ecEstado) > 0 && !ecEstado;
    const auto apartadoYNuevo = [&] {
        if (!apartarUsuario(motivo) || !conectarUsuario(ruta.string(), motivo, codigo))
            return false;
        avisar("The saved tunings could not be read. The old file was kept as " + apartado_.string() +
                   " and a new one was started.",
               "Aviso usuario apartado", {apartado_.string()});
        return true;
    };
    if (!ec && noEsArchivo && apartadoYNuevo())
        return true;
    if (!ec && !noEsArchivo) {
        // Judged before SQLite opens it for writing, which would play back a journal or a WAL
        // beside it: another program's files must keep every byte.
        if (fs::exists(estado) && duenoSinTocar(ruta) == Dueno::Ajeno) {
            codigo = kCodigoAjeno;
        } else if (conectarUsuario(ruta.string(), motivo, codigo)) {
            comprobarEscritura();
            return true;
        }
        if (codigo == kCodigoAjeno) {
            // Only the name at the store's path moves (a link stays a link): the other program's
            // file itself is never opened for writing.
            if (apartarUsuario(motivo) && conectarUsuario(ruta.string(), motivo, codigo)) {
                avisar(ruta.string() +
                           " is another program's database; it was left untouched and moved aside as " +
                           apartado_.string() + ", and a new file was started for the tunings.",
                       "Aviso usuario ajeno", {ruta.string(), apartado_.string()});
                return true;
            }
        }
        // Readable but not writable now: the user's rows are shown from the untouched file.
        const int codigoEscritura = codigo;
        if (teniaDatos && escrituraImposible(codigo) && conectarSoloLectura(motivo, codigo)) {
            avisarSoloLectura(codigoEscritura, errnoEscritura_);
            return true;
        }
        if ((codigo == SQLITE_CORRUPT || codigo == SQLITE_ERROR || codigo == SQLITE_NOTADB) &&
            recuperarUsuario(motivo)) {
            const int afinaciones = filasRecuperadas("AfinacionesUsuario");
            const int favoritas = filasRecuperadas("AfinacionesFavoritas");
            if (enMemoria_) {
                // Said as it happened: no room, a file-size limit, the damaged file itself failing
                // to read, a write error, a folder that cannot be written.
                const std::string causa = fallo_.error ? claveCausa(0, fallo_.error, fallo_.alLeer)
                                                       : claveCausa(extendido_, errnoEscritura_, false);
                const std::string leidas =
                    std::to_string(afinaciones) + " tunings and " + std::to_string(favoritas) +
                    " favourites could be read and are shown for this run; the damaged "
                    "file was left as it is, and changes will be lost when the "
                    "application ends.";
                if (causa == "Causa sin espacio")
                    avisar("The saved tunings are damaged and there is no room in " + carpeta +
                               " to repair them (" + motivo + "): " + leidas,
                           "Aviso usuario danado sin espacio",
                           {std::to_string(afinaciones), std::to_string(favoritas), carpeta});
                else
                    avisar("The saved tunings are damaged and could not be repaired in " + carpeta + " (" +
                               motivo + "): " + leidas,
                           "Aviso usuario danado sin reparar",
                           {std::to_string(afinaciones), std::to_string(favoritas), carpeta, motivo}, causa);
            } else if (afinaciones + favoritas > 0) {
                avisar("The saved tunings were damaged. " + std::to_string(afinaciones) + " tunings and " +
                           std::to_string(favoritas) +
                           " favourites could be read and were kept; the damaged file was kept as " +
                           apartado_.string() + ".",
                       "Aviso usuario recuperado",
                       {std::to_string(afinaciones), std::to_string(favoritas), apartado_.string()});
            } else {
                avisar("The saved tunings could not be read. The old file was kept as " + apartado_.string() +
                           " and a new one was started.",
                       "Aviso usuario apartado", {apartado_.string()});
            }
            return true;
        }
    }
    // No writable user store at all: keep running on an in-memory one and say so.
    std::string razon = ec ? (motivo.empty() ? ec.message() : motivo) : motivo;
    const bool bloqueado = !ec && (codigo == SQLITE_BUSY || codigo == SQLITE_LOCKED);
    // The file is there but the disk failed reading it: a read, not a write, went wrong.
    const bool errorLectura =
        !ec && teniaDatos && apartado_.empty() &&
        std::string(claveCausa(extendido_, errnoEscritura_, true)) == "Causa error lectura";
    enMemoria_ = true;
    soloLectura_ = false;
    if (!conectarUsuario(":memory:", motivo, codigo)) {
        error_ = "no user store can be created: " + motivo;
        return false;
    }
    if (bloqueado) {
        // The file is fine and is left alone; only this run goes without it.
        avisar("The saved tunings could not be read for this run: " + ruta.string() +
                   " is in use by another program. Changes made now will be lost when the application ends.",
               "Aviso usuario bloqueado", {ruta.string()});
        return true;
    }
    if (errorLectura) {
        avisar("The saved tunings could not be read: the disk reported an error while reading " +
                   ruta.string() + " (" + razon +
                   "). The file was left as it is; changes made now will be lost when the "
                   "application ends.",
               "Aviso usuario error lectura", {ruta.string()});
        return true;
    }
    std::string aviso = "The saved tunings cannot be stored in " + carpeta + " (" + razon +
                        "); changes will be lost when the application ends.";
    if (!apartado_.empty())
        aviso += " The unreadable file was kept as " + apartado_.string() + ".";
    avisar(std::move(aviso), "Aviso usuario en memoria", {carpeta});
    return true;
}

}  // namespace almacen
