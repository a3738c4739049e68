#include "plataforma/almacen/recuperacion/RecuperacionFilas.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <system_error>

#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/LecturaArchivo.h"
#include "plataforma/almacen/SentenciaSQLite.h"
#include "plataforma/almacen/SqlEsquema.h"
#include "plataforma/almacen/internal/PaginasSQLite.h"

namespace almacen {

namespace fs = std::filesystem;

namespace {

// A user table as the damaged file has it: its root page (0 when the schema cannot say) and its
// columns in record order, each with whether it is the rowid itself.
struct TablaEnArchivo {
    const Entidad* entidad = nullptr;
    int raiz = 0;
    std::vector<std::pair<std::string, bool>> columnas;
    std::set<int> hojas;  // reached from the root
};

// A query of the damaged file that failed because the disk failed a read (not because of the
// damage) makes the recovery a partial one: its errno goes to `errorLectura`.
void anotarLectura(sqlite3* origen, int* errorLectura) {
    if (origen && errorLectura && *errorLectura == 0 && falloDeLectura(origen)) {
        const int error = errnoFallo(origen);
        *errorLectura = error ? error : EIO;
    }
}

// `raices`, when given, holds the tables' root pages in place of `origen`'s own.
TablaEnArchivo tablaEnArchivo(sqlite3* origen, const Entidad& e, int* errorLectura,
                              const std::map<std::string, int>* raices = nullptr) {
    TablaEnArchivo t;
    t.entidad = &e;
    SentenciaSQLite raiz(
        origen, "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    SentenciaSQLite info(origen, "SELECT name, pk, type FROM pragma_table_info(?) ORDER BY cid");
    if (!raiz.valida() || !info.valida())
        anotarLectura(origen, errorLectura);
    int numero = 0;
    bool hay = false;
    if (raices) {
        const auto r = raices->find(e.nombre);
        hay = r != raices->end();
        numero = hay ? r->second : 0;
    } else if (raiz.valida() && raiz.enlazar(1, Valor(e.nombre))) {
        const int r = raiz.paso();
        hay = r == SQLITE_ROW;
        numero = hay ? sqlite3_column_int(raiz.get(), 0) : 0;
        if (r != SQLITE_ROW && r != SQLITE_DONE)
            anotarLectura(origen, errorLectura);
    }
    if (hay && info.valida() && info.enlazar(1, Valor(e.nombre))) {
        t.raiz = numero;
        int r;
        while ((r = info.paso()) == SQLITE_ROW) {
            const auto* nombre = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0));
            const auto* tipo = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 2));
            const bool esRowid =
                sqlite3_column_int(info.get(), 1) == 1 && tipo && std::string(tipo) == "INTEGER";
            t.columnas.emplace_back(nombre ? nombre : "", esRowid);
        }
        if (r != SQLITE_DONE)
            anotarLectura(origen, errorLectura);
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

// Only what a table's CREATE statement declares: a statement that would read or compute anything
// (CREATE TABLE … AS SELECT) is refused.
int soloDeclarar(void*, int accion, const char* tabla, const char*, const char*, const char*) {
    if (accion == SQLITE_SELECT || accion == SQLITE_RECURSIVE)
        return SQLITE_DENY;
    if (accion == SQLITE_READ && (!tabla || std::string(tabla) != "sqlite_master"))
        return SQLITE_DENY;
    return SQLITE_OK;
}

// The model's entity a table of the file is, named as SQLite names tables: with no regard to case.
const Entidad* entidadLlamada(const std::string& nombre) {
    for (const auto& e : EsquemaModelo::instancia().entidades())
        if (sqlite3_stricmp(e.nombre.c_str(), nombre.c_str()) == 0)
            return &e;
    return nullptr;
}

// The schema of a file SQLite refuses whole (its magic, page size or reserved bytes damaged) as its
// own page 1 still holds it: each user table's root page, and its columns from its CREATE statement,
// run in an empty store in memory.
class EsquemaDePaginas {
  public:
    explicit EsquemaDePaginas(const PaginasSQLite& archivo) {
        if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return;
        }
        sqlite3_set_authorizer(db_, soloDeclarar, nullptr);
        using Tipo = PaginasSQLite::Tipo;
        for (const int hoja : archivo.hojasDesde(1)) {
            std::vector<PaginasSQLite::Celda> celdas;
            archivo.leerHoja(hoja, celdas);
            for (const auto& c : celdas) {
                // type, name, tbl_name, rootpage, sql
                if (c.campos.size() != 5 || c.campos[0].tipo != Tipo::Texto || c.campos[0].bytes != "table" ||
                    c.campos[1].tipo != Tipo::Texto || c.campos[3].tipo != Tipo::Entero ||
                    c.campos[4].tipo != Tipo::Texto)
                    continue;
                const Entidad* e = entidadLlamada(c.campos[1].bytes);
                const std::string& nombre = e ? e->nombre : c.campos[1].bytes;
                const std::int64_t raiz = c.campos[3].entero;
                if (raiz <= 1 || raiz > archivo.numeroPaginas() || raices_.count(nombre))
                    continue;
                raices_.emplace(nombre, static_cast<int>(raiz));
                if (!e || !e->esUsuario())
                    continue;
                // One statement, whole: what follows it is not run.
                sqlite3_stmt* st = nullptr;
                const char* resto = nullptr;
                const std::string& sql = c.campos[4].bytes;
                if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &st, &resto) ==
                        SQLITE_OK &&
                    st && std::string(resto ? resto : "").find_first_not_of(" \t\r\n;") == std::string::npos)
                    sqlite3_step(st);
                sqlite3_finalize(st);
            }
        }
        sqlite3_set_authorizer(db_, nullptr, nullptr);
    }
    ~EsquemaDePaginas() { sqlite3_close_v2(db_); }
    EsquemaDePaginas(const EsquemaDePaginas&) = delete;
    EsquemaDePaginas& operator=(const EsquemaDePaginas&) = delete;

    sqlite3* db() const { return db_; }
    // Every table's root page, by name.
    const std::map<std::string, int>& raices() const { return raices_; }

  private:
    sqlite3* db_ = nullptr;
    std::map<std::string, int> raices_;
};

// Whether SQLite reads the file's schema at all.
bool esquemaLegible(sqlite3* origen, int* errorLectura) {
    SentenciaSQLite st(origen, "SELECT name FROM sqlite_master LIMIT 1");
    const int r = st.valida() ? st.paso() : SQLITE_ERROR;
    if (r != SQLITE_ROW && r != SQLITE_DONE)
        anotarLectura(origen, errorLectura);
    return r == SQLITE_ROW || r == SQLITE_DONE;
}

// Whether a record can be a row of `t`: no value past its columns (SQLite reads a record with
// more fields as the row of its first ones, and so does this), the rowid column empty, and every
// value of the kind its attribute holds. Garbage that happens to parse as a cell fails here.
bool registroEncaja(const PaginasSQLite::Celda& celda, const TablaEnArchivo& t) {
    using Tipo = PaginasSQLite::Tipo;
    for (std::size_t i = t.columnas.size(); i < celda.campos.size(); ++i)
        if (celda.campos[i].tipo != Tipo::Nulo)
            return false;
    // A run of zeros parses as a cell of rowid 0 whose record has no value at all: no row the
    // application wrote is empty.
    bool alguno = false;
    for (const auto& campo : celda.campos)
        alguno = alguno || campo.tipo != Tipo::Nulo;
    if (!alguno)
        return false;
    for (std::size_t i = 0; i < celda.campos.size() && i < t.columnas.size(); ++i) {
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

// Whether a text is one this application could have written: UTF-8 with no NUL. An overflow page
// that was zeroed, overwritten or cut off the file's end still chains (SQLite reads a page past the
// end as zeros), but the text it carried is gone.
bool textoIntacto(const char* texto, std::size_t bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(texto);
    const auto* fin = p + bytes;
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
    return true;
}

// The texts of the columns this application reads, as `t` names them: a damaged schema's column of
// no attribute is never kept, and a bit flipped in its text costs the row nothing.
bool textosIntactos(const PaginasSQLite::Celda& celda, const TablaEnArchivo& t) {
    for (std::size_t i = 0; i < celda.campos.size() && i < t.columnas.size(); ++i) {
        const auto& campo = celda.campos[i];
        if (campo.tipo == PaginasSQLite::Tipo::Texto && t.entidad->indiceAtributo(t.columnas[i].first) >= 0 &&
            !textoIntacto(campo.bytes.data(), campo.bytes.size()))
            return false;
    }
    return true;
}

// How many cells of the file's table leaves, read in the format `archivo` gives, could be rows this
// application wrote to one of `tablas`: what tells a page size or a reserved-bytes count that is
// true from one a damaged header gives.
int filasQueEncajan(const PaginasSQLite& archivo, const std::vector<TablaEnArchivo>& tablas) {
    int filas = 0;
    for (const int hoja : archivo.hojasTabla()) {
        if (hoja == 1)
            continue;
        std::vector<PaginasSQLite::Celda> celdas;
        archivo.leerHoja(hoja, celdas);
        for (const auto& c : celdas)
            for (const auto& t : tablas)
                if (registroEncaja(c, t) && textosIntactos(c, t)) {
                    ++filas;
                    break;
                }
    }
    return filas;
}

// The format to read the file's pages in: the header's when it is this application's own; otherwise
// each page size with no bytes reserved or as many as the header says, the one whose leaves give the
// most rows, this application's own size first among equals.
PaginasSQLite formatoConMasFilas(const PaginasSQLite& leido, const std::vector<TablaEnArchivo>& tablas) {
    if (leido.formatoPropio())
        return leido;
    PaginasSQLite mejor = leido;
    int filasMejor = leido.valido() ? filasQueEncajan(leido, tablas) : -1;
    for (const int tamano : {4096, 512, 1024, 2048, 8192, 16384, 32768, 65536})
        for (const int reservado : std::set<int>{0, leido.reservadoCabecera()}) {
            const bool propio = tamano == 4096 && reservado == 0;
            const bool delaCabecera = leido.cabeceraValida() && tamano == leido.tamanoPagina() &&
                                      reservado == leido.reservadoCabecera();
            const PaginasSQLite otro = leido.conFormato(tamano, reservado);
            if (!otro.valido() || delaCabecera)
                continue;
            // This application's own format wins a tie with the damaged header's.
            const int filas = filasQueEncajan(otro, tablas);
            if (filas > filasMejor || (filas == filasMejor && propio)) {
                filasMejor = filas;
                mejor = otro;
            }
        }
    return mejor;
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

// The name a row's id reads by in `db`'s table: a damaged schema may declare a column of its own
// named rowid (its PRIMARY KEY garbled), which then reads in place of the id. Empty when every
// name for the id is a column's.
std::string nombreId(sqlite3* db, const std::string& tabla) {
    std::set<std::string> tiene;
    columnas(db, tabla, tiene);
    std::set<std::string> minusculas;
    for (std::string c : tiene) {
        for (auto& ch : c)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        minusculas.insert(c);
    }
    for (const char* nombre : {"rowid", "_rowid_", "oid"})
        if (!minusculas.count(nombre))
            return nombre;
    return {};
}

}  // namespace

int RecuperacionFilas::porArbol(sqlite3* origen, sqlite3* destino, const Entidad& e, int* errorLectura) {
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
    const std::string id = nombreId(origen, e.nombre);
    if (id.empty())
        return 0;  // the page reader reads the ids from the cells
    SentenciaSQLite leer(
        origen, "SELECT " + id + lista + " FROM " + tablaCitada + " WHERE " + id + " >= ? ORDER BY " + id);
    // The probe reads the row's values as the scan does: a row whose own cell or overflow chain is
    // damaged is then passed over at once, not reached again from every rowid before it.
    SentenciaSQLite sondear(origen, "SELECT " + id + lista + " FROM " + tablaCitada + " WHERE " + id +
                                        " >= ? ORDER BY " + id + " LIMIT 1");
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
            // Zeros where a leaf's cells were (the end of a file cut short) read as a row with no
            // value at all, which the application never writes.
            bool vacia = true;
            for (int i = 1; i < columnas; ++i)
                vacia = vacia && sqlite3_column_type(leer.get(), i) == SQLITE_NULL;
            escribir.reiniciar();
            for (int i = 0; i < columnas; ++i)
                sqlite3_bind_value(escribir.get(), i + 1, sqlite3_column_value(leer.get(), i));
            if (!vacia && escribir.paso() == SQLITE_DONE && sqlite3_changes(destino) > 0)
                ++copiadas;
            // A damaged tree can give a row below the one it gave before: it is kept, but the
            // scan never goes back, or it would read the same rows again and again.
            const long long rowid = sqlite3_column_int64(leer.get(), 0);
            ultima = ultima || rowid == LLONG_MAX;
            desde = std::max(desde, mas(rowid, 1));
        }
        if (r == SQLITE_DONE || ultima)
            break;
        if (errorLectura && *errorLectura == 0 && falloDeLectura(origen)) {
            const int error = errnoFallo(origen);
            *errorLectura = error ? error : EIO;
        }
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

bool RecuperacionFilas::porPaginas(const fs::path& ruta, sqlite3* origen, sqlite3* destino,
                                   std::vector<std::pair<std::string, int>>& recuperadas, int* errorLectura) {
    constexpr std::uintmax_t kTamanoMaximo = 256u << 20;
    std::error_code ec;
    const std::uintmax_t tamano = fs::file_size(ruta, ec);
    if (ec || tamano > kTamanoMaximo)
        return false;
    std::string bytes;
    int error = 0;
    // A spot the disk cannot read costs the rows on it, not the pages around it.
    const bool abierto = LecturaArchivo::leerLoQueSePueda(ruta, bytes, error);
    if (errorLectura && error != 0 && *errorLectura == 0)
        *errorLectura = error;
    if (!abierto)
        return false;
    // UTF-16 texts are SQLite's own reader's to convert. A header that says UTF-16 over a schema
    // written in UTF-8 (this application writes nothing else) is damaged: the records are read as
    // the bytes they are.
    const bool utf16 =
        bytes.size() >= 60 && bytes.compare(0, 15, "SQLite format 3") == 0 &&
        (bytes[56] != 0 || bytes[57] != 0 || bytes[58] != 0 || (bytes[59] != 1 && bytes[59] != 0));
    if (utf16 && bytes.find("CREATE TABLE ") == std::string::npos)
        return false;
    std::vector<TablaEnArchivo> tablas;
    for (const auto& e : EsquemaModelo::instancia().entidades())
        if (e.esUsuario())
            tablas.push_back(tablaEnArchivo(origen, e, errorLectura));
    const PaginasSQLite archivo = formatoConMasFilas(PaginasSQLite(std::move(bytes)), tablas);
    if (!archivo.valido())
        return false;
    // A file whose schema SQLite cannot read may still hold it on page 1: an older store's tables,
    // whose records can fit another table of today's, are then read as the tables they are.
    std::map<std::string, int> raices;
    if (!esquemaLegible(origen, errorLectura)) {
        const EsquemaDePaginas esquema(archivo);
        raices = esquema.raices();
        for (auto& t : tablas) {
            TablaEnArchivo leida = tablaEnArchivo(esquema.db(), *t.entidad, nullptr, &raices);
            if (leida.raiz > 1)
                t = std::move(leida);
        }
    } else {
        SentenciaSQLite otras(origen, "SELECT name, rootpage FROM sqlite_master WHERE rootpage > 1");
        int r = otras.valida() ? SQLITE_ROW : SQLITE_ERROR;
        while (r == SQLITE_ROW && (r = otras.paso()) == SQLITE_ROW) {
            const auto* nombre = reinterpret_cast<const char*>(sqlite3_column_text(otras.get(), 0));
            if (nombre)
                raices.emplace(nombre, sqlite3_column_int(otras.get(), 1));
        }
        if (r != SQLITE_DONE)
            anotarLectura(origen, errorLectura);
    }
    for (auto& t : tablas)
        if (t.raiz > 1)
            t.hojas = archivo.hojasDesde(t.raiz);
    // Leaves of the schema and of any other table are not the user's rows.
    std::set<int> ajenas = archivo.paginasLibres();
    for (const int h : archivo.hojasDesde(1))
        ajenas.insert(h);
    for (const auto& [nombre, raiz] : raices) {
        bool deUsuario = false;
        for (const auto& t : tablas)
            deUsuario = deUsuario || sqlite3_stricmp(t.entidad->nombre.c_str(), nombre.c_str()) == 0;
        if (!deUsuario)
            for (const int h : archivo.hojasDesde(raiz))
                ajenas.insert(h);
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
            if (registroEncaja(c, tablas[duena]) && textosIntactos(c, tablas[duena]))
                validas.push_back(std::move(c));
        porTabla[duena] += insertarCeldas(destino, tablas[duena], validas);
    }
    for (std::size_t i = 0; i < tablas.size(); ++i)
        recuperadas.emplace_back(tablas[i].entidad->nombre, porTabla[i]);
    return true;
}

bool RecuperacionFilas::faltanFilas(sqlite3* origen, sqlite3* destino) {
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario() || !tablaExiste(origen, e.nombre))
            continue;
        const std::string tabla = citarIdentificador(e.nombre);
        const std::string id = nombreId(origen, e.nombre), suyo = nombreId(destino, e.nombre);
        if (id.empty() || suyo.empty())
            continue;
        SentenciaSQLite leer(origen, "SELECT " + id + " FROM " + tabla);
        SentenciaSQLite buscar(destino, "SELECT 1 FROM " + tabla + " WHERE " + suyo + " = ?");
        if (!leer.valida())
            continue;
        if (!buscar.valida())
            return true;
        // A damaged page ends the scan: the rows before it are the ones asked about.
        while (leer.paso() == SQLITE_ROW) {
            buscar.reiniciar();
            sqlite3_bind_int64(buscar.get(), 1, sqlite3_column_int64(leer.get(), 0));
            if (buscar.paso() != SQLITE_ROW)
                return true;
        }
    }
    return false;
}

}  // namespace almacen
