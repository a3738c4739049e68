/*
 * Keeps the rows of the model in memory as shared objects, one list per entity, and writes the
 * user's changes back in one transaction. cargar fills the lists from the base and user stores,
 * and buscar then filters, sorts and sections them without running any SQL. insertar and eliminar
 * change the lists at once and keep the object as pending until guardar turns it into SQL. When a
 * save fails, deshacer returns lists and values to the last stored state. Only user entities can
 * be inserted, deleted or written.
 */
#include "plataforma/almacen/ContextoObjetos.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>

#include "plataforma/almacen/SentenciaSQLite.h"
#include "plataforma/almacen/SqlEsquema.h"

namespace almacen {

namespace {

// How many bytes of a UTF-8 text hold at most `maximo` UTF-16 units, ending between characters
// (a byte that starts no valid sequence counts as one unit).
std::size_t bytesHasta(const unsigned char* p, std::size_t n, std::size_t maximo) {
    // Steps over whole characters. With a maximum of 3 and a text of "a", "é" and an emoji (1 + 2
    // + 4 bytes), the first two take 2 units and the emoji would make 4, so the result is 3 bytes.
    std::size_t i = 0, unidades = 0;
    while (i < n) {
        const unsigned char b = p[i];
        // The leading bits give the length: 110 starts two bytes, 1110 three and 11110 four.
        // Anything else, such as a stray continuation byte, is taken as one.
        std::size_t largo = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end of the text counts as a single byte, which also keeps the
        // loop below from reading past n.
        if (i + largo > n)
            largo = 1;
        // Setting largo to 1 marks the sequence as broken and ends this loop as well.
        for (std::size_t k = 1; k < largo; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                largo = 1;
        // Four-byte characters lie above U+FFFF and take a surrogate pair in UTF-16.
        const std::size_t suyas = largo == 4 ? 2 : 1;
        if (unidades + suyas > maximo)
            break;
        unidades += suyas;
        i += largo;
    }
    return i;
}

Valor leerColumna(sqlite3_stmt* st, int columna, TipoAtributo tipo, std::size_t maximo) {
    // The type has to be asked first: reading the column as text may convert it, and SQLite leaves
    // the reported type undefined after that.
    int t = sqlite3_column_type(st, columna);
    if (t == SQLITE_NULL)
        return Valor();
    if (tipo == TipoAtributo::Texto) {
        const unsigned char* p = sqlite3_column_text(st, columna);
        // Asked after the text, so that it is the length of the UTF-8 form just returned.
        std::size_t n = static_cast<std::size_t>(sqlite3_column_bytes(st, columna));
        if (maximo > 0 && n > maximo)  // fewer bytes than the limit cannot hold more units
            n = bytesHasta(p, n, maximo);
        return Valor(std::string(reinterpret_cast<const char*>(p), n));
    }
    // A real number loses its fraction: 2.7 reads as 2.
    if (t == SQLITE_INTEGER || t == SQLITE_FLOAT)
        return Valor(static_cast<long long>(sqlite3_column_int64(st, columna)));
    // A text in an integer column reads as its number, or as absent when it is none.
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, columna));
    int n = sqlite3_column_bytes(st, columna);
    long long v = 0;
    // from_chars skips no spaces and stops at the first other character, so the check on fin
    // demands that the whole text is a number: "12" gives 12, while "12a" and " 12" read as
    // absent.
    auto [fin, ec] = std::from_chars(p, p + n, v);
    if (n == 0 || ec != std::errc() || fin != p + n)
        return Valor();
    return Valor(v);
}

// Absent first, then numbers in numeric order, then texts by code point (UTF-8 byte order).
int compararValores(const Valor& a, const Valor& b) {
    auto rango = [](const Valor& v) { return v.esNulo() ? 0 : (v.esEntero() ? 1 : 2); };
    int ra = rango(a), rb = rango(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 1) {
        auto x = *a.entero(), y = *b.entero();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ra == 2) {
        int c = a.texto().compare(b.texto());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Two absent values are equal, so a sort moves on to its next key.
    return 0;
}

}  // namespace

ContextoObjetos::ContextoObjetos(CoordinadorAlmacenes& coordinador, const RegistroClases& registro)
    : coordinador_(coordinador), registro_(registro) {}

ContextoObjetos::~ContextoObjetos() = default;

bool ContextoObjetos::cargar() {
    // cargarEntidad makes an entry even for a table without rows, so a map that isn't empty means
    // loaded. insertar makes one too, so it must not run before the first load, or the stored rows
    // would never be read.
    if (!objetos_.empty())
        return true;  // rows are loaded once, so every reader shares one object per row
    // At most two attempts. The second comes only when reading rows of the user store failed and
    // the coordinator agrees to go on; a store that is not open or a base store that can't be read
    // ends the load at once.
    for (int intento = 0;; ++intento) {
        lecturaUsuarioFallida_ = false;
        bool bien = true;
        for (const auto& e : EsquemaModelo::instancia().entidades())
            if (!(bien = cargarEntidad(e)))
                break;
        if (bien)
            return true;
        // Drops what was already read, or the next call would take a half-filled map for a
        // finished load.
        objetos_.clear();
        if (intento > 0 || !lecturaUsuarioFallida_ || !coordinador_.seguirConLoQueSePueda())
            return false;
    }
}

bool ContextoObjetos::cargarEntidad(const Entidad& e) {
    // Asked for on each call, so a second attempt works with the store the coordinator has by
    // then.
    sqlite3* db = e.esUsuario() ? coordinador_.storeUsuario() : coordinador_.storeBase();
    auto& lista = objetos_[e.nombre];
    if (!db) {
        error_ = "the store of \"" + e.nombre + "\" is not open";
        return false;
    }
    SentenciaSQLite st(db, sqlSeleccionarTodo(e));
    if (!st.valida()) {
        error_ = "cannot read \"" + e.nombre + "\": " + mensajeSqlite(db);
        return false;
    }
    int r;
    const int n = static_cast<int>(e.atributos.size());
    while ((r = st.paso()) == SQLITE_ROW) {
        std::vector<Valor> valores;
        valores.reserve(static_cast<std::size_t>(n));
        // Column 0 carries the row number and the attributes follow in schema order, hence i + 1.
        // Only texts of user entities are cut to a maximum length; 0 means no limit.
        for (int i = 0; i < n; ++i)
            valores.push_back(leerColumna(st.get(), i + 1, e.atributos[static_cast<std::size_t>(i)].tipo,
                                          e.esUsuario() ? kMaximoTextoUsuario : 0));
        Objeto o = registro_.crear(e.nombre);
        o->preparar(e, sqlite3_column_int64(st.get(), 0), std::move(valores));
        lista.push_back(std::move(o));
    }
    // The loop also ends on an error, so anything but SQLITE_DONE means the list is incomplete.
    if (r != SQLITE_DONE) {
        error_ = "cannot read \"" + e.nombre + "\": " + mensajeSqlite(db);
        // The only place that can set the flag, so cargar tries again only after a failed step on
        // a user entity.
        lecturaUsuarioFallida_ = e.esUsuario() && CoordinadorAlmacenes::lecturaFallida(db);
        return false;
    }
    return true;
}

const std::vector<Objeto>& ContextoObjetos::objetosEntidad(const std::string& entidad) const {
    static const std::vector<Objeto> vacio;
    // Looks up without creating an entry: an empty one would make cargar believe the rows were
    // loaded.
    auto it = objetos_.find(entidad);
    return it == objetos_.end() ? vacio : it->second;
}

bool ContextoObjetos::buscar(const PeticionBusqueda& p, std::vector<Objeto>& resultado,
                             std::vector<InfoSeccion>& secciones, std::string& error) const {
    // Emptied first, so a failed search leaves no earlier results behind. Entity, predicate, sort
    // keys and section key are all checked before the first row is looked at.
    resultado.clear();
    secciones.clear();
    const Entidad* e = EsquemaModelo::instancia().entidad(p.entidad);
    if (!e) {
        error = "unknown entity \"" + p.entidad + "\"";
        return false;
    }
    Predicado::Compilado filtro;
    if (!p.predicado.compilar(*e, filtro, error))
        return false;

    std::vector<std::pair<int, bool>> claves;  // attribute position, ascending
    for (const auto& o : p.ordenes) {
        int i = e->indiceAtributo(o.atributo);
        if (i < 0) {
            error = "\"" + e->nombre + "\" has no attribute \"" + o.atributo + "\" to sort by";
            return false;
        }
        claves.emplace_back(i, o.ascendente);
    }
    int seccion = -1;
    if (!p.claveSeccion.empty()) {
        seccion = e->indiceAtributo(p.claveSeccion);
        if (seccion < 0) {
            error = "\"" + e->nombre + "\" has no attribute \"" + p.claveSeccion + "\" to section by";
            return false;
        }
    }

    for (const auto& o : objetosEntidad(e->nombre))
        if (filtro.evaluar(*o))
            resultado.push_back(o);
    // The first key with different values decides, and a descending key turns the comparison
    // round, which puts absent values last. Rows equal in all keys give false, as the sort
    // requires, and keep their stored order.
    auto antes = [&](const Objeto& a, const Objeto& b) {
        for (auto [i, asc] : claves) {
            int c = compararValores(a->valorEn(i), b->valorEn(i));
            if (c != 0)
                return asc ? c < 0 : c > 0;
        }
        return false;
    };
    // Rows are usually stored in the order asked for, so look before sorting.
    if (!claves.empty() && !std::is_sorted(resultado.begin(), resultado.end(), antes))
        std::stable_sort(resultado.begin(), resultado.end(), antes);

    // Without a section key there is one unnamed section over the whole result, even when it is
    // empty.
    if (seccion < 0) {
        secciones.push_back({"", resultado.size(), 0});
        return true;
    }
    // A row opens a section when its value differs from that of the current section's first row,
    // so only neighbours are grouped. Values A, A, B, A give three sections, starting at 0, 2 and
    // 3; for one section per value the rows must be sorted by that key first.
    for (std::size_t k = 0; k < resultado.size(); ++k) {
        const Valor& v = resultado[k]->valorEn(seccion);
        if (secciones.empty() || !(resultado[secciones.back().inicio]->valorEn(seccion) == v))
            secciones.push_back({v.comoTexto(), 0, k});
        ++secciones.back().numeroObjetos;
    }
    return true;
}

Objeto ContextoObjetos::insertar(const std::string& entidad) {
    const Entidad* e = EsquemaModelo::instancia().entidad(entidad);
    if (!e || !e->esUsuario())
        return nullptr;
    Objeto o = registro_.crear(entidad);
    // Row 0 stands for not stored yet: guardar leaves such objects out of its updates and gives
    // them their real number after the commit.
    o->preparar(*e, 0, {});
    objetos_[entidad].push_back(o);
    insertados_.push_back(o);
    return o;
}

bool ContextoObjetos::eliminar(const Objeto& o) {
    if (!o || o->eliminado() || !o->entidad_ || !o->entidad_->esUsuario())
        return false;
    auto& lista = objetos_[o->nombreEntidad()];
    auto it = std::find(lista.begin(), lista.end(), o);
    if (it == lista.end())
        return false;  // not one of this context's objects
    // Leaves the list at once, so searches stop finding it before the store has changed.
    lista.erase(it);
    o->eliminado_ = true;
    auto ins = std::find(insertados_.begin(), insertados_.end(), o);
    if (ins != insertados_.end())
        insertados_.erase(ins);  // never written, so nothing to delete
    else
        eliminados_.push_back(o);
    return true;
}

bool ContextoObjetos::tieneCambios() const {
    if (!insertados_.empty() || !eliminados_.empty())
        return true;
    // An edited object is in neither pending list and only carries its own flag, so the user's
    // lists have to be searched.
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario())
            continue;
        for (const auto& o : objetosEntidad(e.nombre))
            if (o->modificado())
                return true;
    }
    return false;
}

bool ContextoObjetos::guardar() {
    if (!tieneCambios())
        return true;  // nothing to write, so the file stays untouched
    sqlite3* db = coordinador_.storeUsuario();
    // The new row numbers wait here until the commit, so that objects don't keep the numbers of
    // rows that were rolled back.
    std::vector<std::pair<Objeto, std::int64_t>> filasNuevas;
    claveCausa_.clear();
    // Message and error codes are read before the ROLLBACK, which runs on the same connection and
    // would replace them. deshacer then drops the pending changes, so after a failed save they are
    // gone from memory too.
    auto fallar = [&](const std::string& que) {
        error_ = que + ": " + mensajeSqlite(db);
        if (db)
            claveCausa_ =
                CoordinadorAlmacenes::claveCausa(sqlite3_extended_errcode(db), errnoFallo(db), false);
        if (db)
            ejecutarSql(db, "ROLLBACK");
        deshacer();
        return false;
    };
    if (!db)
        return fallar("the user store is not open");
    if (coordinador_.usuarioSoloLectura()) {
        error_ = "the saved tunings can only be read in this session";
        deshacer();
        return false;
    }
    // IMMEDIATE takes the write lock at the start, so a locked file fails here and not halfway
    // through the changes.
    if (!ejecutarSql(db, "BEGIN IMMEDIATE"))
        return fallar("cannot start saving");

    for (const auto& o : eliminados_) {
        SentenciaSQLite st(db, "DELETE FROM " + citarIdentificador(o->nombreEntidad()) + " WHERE rowid = ?");
        if (!st.valida() || !st.enlazar(1, Valor(static_cast<long long>(o->fila_))) ||
            st.paso() != SQLITE_DONE)
            return fallar("cannot delete from \"" + o->nombreEntidad() + "\"");
    }
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario())
            continue;
        for (const auto& o : objetosEntidad(e.nombre)) {
            // Objects with row 0 are the inserted ones, written further down.
            if (!o->modificado() || o->fila_ == 0)
                continue;
            // Writes all attributes, not just the changed ones. With two attributes the values are
            // parameters 1 and 2 and the row number is 3, so valores_ must be as long as the list
            // of attributes.
            std::string sql = "UPDATE " + citarIdentificador(e.nombre) + " SET ";
            for (std::size_t i = 0; i < e.atributos.size(); ++i)
                sql += (i ? ", " : "") + citarIdentificador(e.atributos[i].nombre) + " = ?";
            SentenciaSQLite st(db, sql + " WHERE rowid = ?");
            bool bien = st.valida();
            for (std::size_t i = 0; bien && i < o->valores_.size(); ++i)
                bien = st.enlazar(static_cast<int>(i + 1), o->valores_[i]);
            if (!bien ||
                !st.enlazar(static_cast<int>(o->valores_.size() + 1),
                            Valor(static_cast<long long>(o->fila_))) ||
                st.paso() != SQLITE_DONE)
                return fallar("cannot update \"" + e.nombre + "\"");
        }
    }
    for (const auto& o : insertados_) {
        SentenciaSQLite st(db, sqlInsertar(o->entidad()));
        bool bien = st.valida();
        for (std::size_t i = 0; bien && i < o->valores_.size(); ++i)
            bien = st.enlazar(static_cast<int>(i + 1), o->valores_[i]);
        if (!bien || st.paso() != SQLITE_DONE)
            return fallar("cannot insert into \"" + o->nombreEntidad() + "\"");
        // Read straight after its own INSERT, because the next one replaces it.
        filasNuevas.emplace_back(o, sqlite3_last_insert_rowid(db));
    }
    if (!ejecutarSql(db, "COMMIT"))
        return fallar("cannot finish saving");

    // Stored: the pending state becomes the stored state.
    for (auto& [o, fila] : filasNuevas)
        o->fila_ = fila;
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario())
            continue;
        for (const auto& o : objetosEntidad(e.nombre)) {
            // guardados_ is what deshacer goes back to, so it is renewed only after the commit has
            // gone through.
            o->guardados_ = o->valores_;
            o->modificado_ = false;
        }
    }
    insertados_.clear();
    eliminados_.clear();
    error_.clear();
    return true;
}

void ContextoObjetos::deshacer() {
    for (const auto& o : insertados_) {
        // Whoever still holds the object can see from this flag that it is no longer part of the
        // context.
        o->eliminado_ = true;
        auto& lista = objetos_[o->nombreEntidad()];
        lista.erase(std::remove(lista.begin(), lista.end(), o), lista.end());
    }
    insertados_.clear();
    for (const auto& o : eliminados_) {
        o->eliminado_ = false;
        auto& lista = objetos_[o->nombreEntidad()];
        // Finds the place by row number, with row 0 counted as last: row 2 goes between 1 and 3.
        // The list must already be in that order for the search to work.
        auto pos = std::lower_bound(lista.begin(), lista.end(), o, [](const Objeto& a, const Objeto& b) {
            return a->fila_ != 0 && (b->fila_ == 0 || a->fila_ < b->fila_);
        });
        lista.insert(pos, o);
    }
    eliminados_.clear();
    // Comes after the deleted objects are back in their lists, so that edits made to them before
    // the deletion are undone as well.
    for (const auto& e : EsquemaModelo::instancia().entidades()) {
        if (!e.esUsuario())
            continue;
        for (const auto& o : objetosEntidad(e.nombre)) {
            if (!o->modificado_)
                continue;
            o->valores_ = o->guardados_;
            o->plegadoListo_.clear();
            o->modificado_ = false;
            // Called last, when the object already has its stored values back.
            o->alCargarValores();
        }
    }
}

}  // namespace almacen
