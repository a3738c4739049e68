/*
 * Tells whose SQLite file lies at a path by weighing its application id against the tables its
 * schema names, and whether a save beside it was left unfinished or the file has lost its end.
 * duenoSinTocar reads the file through an immutable URI first, and turns to a temporary copy with
 * its side files only when that gives no answer and a write is pending. Both reads go through
 * duenoArchivo, which opens a connection, has duenoSegun judge it and closes it. diarioCaliente
 * and cortado work from raw bytes, sizes and locks, with no SQLite connection.
 */
#include "plataforma/almacen/propiedad/PropiedadArchivo.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <set>
#include <system_error>

#include "plataforma/almacen/Esquema.h"
#include "plataforma/almacen/LecturaArchivo.h"
#include "plataforma/almacen/SentenciaSQLite.h"

namespace almacen {

namespace fs = std::filesystem;

bool PropiedadArchivo::esAlmacenPropio(sqlite3* db, bool& legible) {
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
    // A foreign id already settles the answer, but the scan below still runs to its end, because
    // only that tells the caller whether the schema is legible.
    bool propio = id == kIdAplicacion || id == 0;
    int r;
    while ((r = st.paso()) == SQLITE_ROW) {
        const auto texto = [&](int i) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), i));
            return std::string(t ? t : "");
        };
        const std::string tipo = texto(0), nombre = texto(1), tabla = texto(2);
        const bool interna = nombre.rfind("sqlite_", 0) == 0;
        // With no id, a view or trigger disqualifies the file even when it hangs on a user table.
        // Under our own id the objects are not checked at all.
        if (id == 0 && !interna && !((tipo == "table" || tipo == "index") && nuestras.count(tabla)))
            propio = false;
    }
    legible = r == SQLITE_DONE;
    return legible && propio;
}

std::string PropiedadArchivo::uriInmutable(const fs::path& ruta) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    // Bytes are taken unsigned so that the shift below gives an index from 0 to 15. A space (0x20)
    // becomes %20, and a '?' or '#' left bare would end the path inside the URI.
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

PropiedadArchivo::Dueno PropiedadArchivo::duenoSegun(sqlite3* db) {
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
        // SQLite's own objects count for neither side: sqlite_sequence, for one, names itself as
        // its table and would pass for a foreign one.
        if (nombre && std::string(nombre).rfind("sqlite_", 0) == 0)
            continue;
        (tabla && nuestras.count(tabla) ? propias : ajenas) += 1;
    }
    if (r != SQLITE_DONE)
        return Dueno::Ilegible;
    if (id == kIdAplicacion)
        return Dueno::Propio;
    // Tables outweigh the id here, so this test must come before the one that calls any other id
    // foreign. Three user tables under id 5 give PropioDanado; the same three plus one unknown
    // table give Ajeno.
    if (ajenas == 0 && propias > 0)
        return id == 0 ? Dueno::Propio : Dueno::PropioDanado;
    if (id != 0 || ajenas > 0)
        return Dueno::Ajeno;
    return propias > 0 ? Dueno::Propio : Dueno::Nadie;
}

PropiedadArchivo::Dueno PropiedadArchivo::duenoArchivo(const std::string& uri, int banderas,
                                                       int* errorLectura) {
    sqlite3* db = nullptr;
    Dueno d = Dueno::Ilegible;
    if (sqlite3_open_v2(uri.c_str(), &db, banderas | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK)
        d = duenoSegun(db);
    // The error is read before the close below, since it belongs to the connection. EIO stands in
    // when no errno is known, so that a failed read never reports 0.
    if (d == Dueno::Ilegible && errorLectura && falloDeLectura(db)) {
        const int error = errnoFallo(db);
        *errorLectura = error ? error : EIO;
    }
    sqlite3_close_v2(db);
    return d;
}

bool PropiedadArchivo::escrituraPendiente(const fs::path& ruta) {
    std::error_code ec;
    fs::path real = fs::canonical(ruta, ec);
    if (ec)
        real = ruta;
    for (const char* sufijo : {"-journal", "-wal"}) {
        const fs::path lateral = real.string() + sufijo;
        // file_size returns the largest value on failure, so without the last test of ec a size
        // that could not be read would pass for a pending write.
        if (fs::is_regular_file(lateral, ec) && fs::file_size(lateral, ec) > 0 && !ec)
            return true;
    }
    return false;
}

PropiedadArchivo::Dueno PropiedadArchivo::duenoSinTocar(const fs::path& ruta, int* errorLectura) {
    const Dueno tal = duenoArchivo(uriInmutable(ruta), SQLITE_OPEN_READONLY, errorLectura);
    // The caller must pass the error in as 0: a value left from an earlier call would end the
    // check here.
    if (errorLectura && *errorLectura != 0)
        return tal;
    // Nadie is not final while a write is pending, because the tables may so far exist only in the
    // WAL.
    if ((tal != Dueno::Nadie && tal != Dueno::Ilegible) || !escrituraPendiente(ruta))
        return tal;
    std::error_code ec;
    std::string plantilla = (fs::temp_directory_path(ec) / "dq-comprobacion-XXXXXX").string();
    // mkdtemp fills in the X's in place, so from here on the string holds the real folder name.
    if (ec || !mkdtemp(plantilla.data()))
        return tal;
    const fs::path carpeta = plantilla;
    const fs::path copia = carpeta / "almacen.sqlite";
    fs::path real = fs::canonical(ruta, ec);
    if (ec)
        real = ruta;
    bool copiado = fs::copy_file(real, copia, ec) && !ec;
    // The side files keep their suffixes on the copy's name, or SQLite would not find them. One
    // failed copy drops the whole attempt, since a store without its journal could be misjudged.
    for (const char* sufijo : kLaterales) {
        const fs::path lateral = real.string() + sufijo;
        if (copiado && fs::is_regular_file(lateral, ec))
            copiado = fs::copy_file(lateral, copia.string() + sufijo, ec) && !ec;
    }
    // Opened for writing so that SQLite can roll the journal back. No error is collected, as a
    // failure here concerns the copy and not the user's file.
    const Dueno recuperado = copiado ? duenoArchivo(copia.string(), SQLITE_OPEN_READWRITE, nullptr) : tal;
    fs::remove_all(carpeta, ec);
    return recuperado;
}

bool PropiedadArchivo::diarioCaliente(const fs::path& ruta) {
    std::error_code ec;
    fs::path real = fs::canonical(ruta, ec);
    if (ec)
        real = ruta;
    const fs::path diario = real.string() + "-journal";
    if (!fs::is_regular_file(diario, ec) || fs::file_size(diario, ec) == 0 || ec ||
        fs::file_size(real, ec) == 0 || ec)
        return false;
    std::string primero;
    int error = 0;
    // A journal that cannot be read is judged as SQLite would find it: hot, and its checks then fail.
    if (LecturaArchivo::leerInicio(diario, 1, primero, error) && (primero.empty() || primero[0] == 0))
        return false;  // a journal SQLite emptied: nothing to play back
    // A writer holds SQLite's reserved byte while its journal is live (locks of this process are
    // not seen; its own connections are opened after this look).
    const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock cerrojo {};
    // Asking about a write lock makes a lock of either kind conflict. F_GETLK takes nothing: it
    // sets the type to F_UNLCK when the byte is free.
    cerrojo.l_type = F_WRLCK;
    cerrojo.l_whence = SEEK_SET;
    cerrojo.l_start = 0x40000001;  // SQLite's reserved byte: the one after its pending byte
    cerrojo.l_len = 1;
    // Closing the descriptor drops every POSIX lock this process holds on the store, so this must
    // run before the process opens its own connections to it.
    const bool libre = ::fcntl(fd, F_GETLK, &cerrojo) == 0 && cerrojo.l_type == F_UNLCK;
    ::close(fd);
    return libre;
}

bool PropiedadArchivo::cortado(const fs::path& ruta) {
    std::string cabecera;
    int error = 0;
    // The length of 16 takes in the NUL that ends the magic.
    if (!LecturaArchivo::leerInicio(ruta, 100, cabecera, error) || cabecera.size() < 100 ||
        cabecera.compare(0, 16, std::string("SQLite format 3", 16)) != 0)
        return false;
    const auto* c = reinterpret_cast<const unsigned char*>(cabecera.data());
    const auto leer32 = [&](int i) {
        return (std::uint32_t{c[i]} << 24) | (std::uint32_t{c[i + 1]} << 16) |
               (std::uint32_t{c[i + 2]} << 8) | c[i + 3];
    };
    // The size is big-endian: bytes 0x10 0x00 give 4096. 65536 does not fit in two bytes and is
    // stored as 1.
    const std::uintmax_t tamanoPagina =
        c[16] == 0 && c[17] == 1 ? 65536u : (std::uintmax_t{c[16]} << 8) | c[17];
    // A power of two shares no bit with the number below it (4096 & 4095 is 0). This also keeps a
    // zero size out of the modulo below.
    if (tamanoPagina < 512 || (tamanoPagina & (tamanoPagina - 1)) != 0)
        return false;
    std::error_code ec;
    const std::uintmax_t tamano = fs::file_size(ruta, ec);
    if (ec)
        return false;
    // SQLite writes whole pages: a file that ends part-way through one lost its end, whatever the
    // header says. The count is only kept while the change counter matches its own copy; SQLite goes
    // by the file's size otherwise, and so does this.
    if (tamano % tamanoPagina != 0)
        return true;
    // The product is taken in the wider type, so a large page count cannot wrap. Ten pages of 4096
    // need 40960 bytes, so a file of 36864 is cut although it ends on a page boundary.
    return leer32(24) == leer32(92) && leer32(28) != 0 && tamano < leer32(28) * tamanoPagina;
}

}  // namespace almacen
