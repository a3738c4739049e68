/*
 * Checks the object context end to end: rows in a base and a user store become shared objects,
 * result controllers fetch and section them, and changes are saved or undone. The fixture
 * registers classes, writes the base store, then opens a coordinator and loads a context on it.
 * Calling abrir() again discards both and reads the files anew, which is how tests tell what
 * reached the disk from what is only in memory. A few tests at the end of the chain build their
 * own store or need none.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "comun/FallosArchivo.h"
#include "plataforma/almacen/AlmacenUsuarioPrueba.h"
#include "plataforma/almacen/AlmacenesPrueba.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/ControladorResultados.h"
#include "plataforma/almacen/ObjetoSuelto.h"
#include "plataforma/almacen/RegistroClases.h"

using namespace almacen;

namespace {

// A subclass with derived state, to show that readers share it and that the hook runs.
class AcordePrueba : public ObjetoAlmacenado {
  public:
    // Counts the intervals above zero: the major chord sets intervals 0, 4 and 7, so it gets 3.
    int notas = 0;        // derived from the intervals
    int colocacion = -1;  // state a reader sets, seen by every other reader
    // Counts runs of the load hook; it is not reset there, so a second load of the same object
    // would show as 2.
    int cargas = 0;

  protected:
    // Starts the count from zero so that running the hook again replaces the derived value instead
    // of adding to it. An absent interval counts as 0.
    void alCargarValores() override {
        ++cargas;
        notas = 0;
        for (int i = 0; i < 12; ++i)
            notas += entero("intervalo" + std::to_string(i)).value_or(0) > 0;
    }
};

class AfinacionPrueba : public ObjetoAlmacenado {
  public:
    int cuerdas = 0;

  protected:
    // An object without a string count gets 0 rather than a leftover value.
    void alCargarValores() override { cuerdas = static_cast<int>(entero("numero_cuerdas").value_or(0)); }
};

class Contexto : public ::testing::Test {
  protected:
    // Registration and base rows come before abrir(), because loading the context needs both the
    // classes to create and the file to read.
    void SetUp() override {
        registro.registrar("Acordes", [] { return std::make_shared<AcordePrueba>(); });
        registro.registrar("Afinaciones", [] { return std::make_shared<AfinacionPrueba>(); });
        registro.registrar("AfinacionesUsuario", [] { return std::make_shared<AfinacionPrueba>(); });
        p.agregar("Acordes", {{"identificador", 1},
                              {"id_acorde", "maj"},
                              {"categoria", 1},
                              {"intervalo0", 1},
                              {"intervalo4", 1},
                              {"intervalo7", 1},
                              {"en", "Major"}});
        p.agregar("Acordes", {{"identificador", 2},
                              {"id_acorde", "min"},
                              {"categoria", 1},
                              {"intervalo0", 1},
                              {"intervalo3", 1},
                              {"intervalo7", 1},
                              {"en", "Minor"}});
        // Built-in tunings stored out of order, so the sort has work to do.
        const std::vector<std::tuple<int, int, const char*>> afinaciones = {
            {5, 2, "open_g"},    {1, 0, "standard"}, {3, 2, "open_d"},
            {4, 3, "half_down"}, {2, 0, "drop_d"},   {6, 3, "full_down"}};
        for (auto [id, cat, clave] : afinaciones)
            p.agregar(
                "Afinaciones",
                {{"identificador", id}, {"categoria", cat}, {"id_afinacion", clave}, {"numero_cuerdas", 6}});
        p.escribirBase();
        abrir();
    }

    // Starts over from the files: unsaved changes are lost, and objects obtained earlier belong to
    // the discarded context. The context is dropped first because it was built on the coordinator
    // about to be replaced. Tests fetch their objects again after calling this.
    void abrir() {
        ctx.reset();
        coord = std::make_unique<CoordinadorAlmacenes>(p.opciones());
        ASSERT_TRUE(coord->abrir()) << coord->error();
        ctx = std::make_unique<ContextoObjetos>(*coord, registro);
        ASSERT_TRUE(ctx->cargar()) << ctx->ultimoError();
    }

    // Inserts a user tuning but does not save it, so the caller decides whether it reaches the
    // file. The id goes into an ordinary attribute and is not the row identity. A default Valor as
    // the name leaves it absent.
    std::shared_ptr<ObjetoAlmacenado> tuningUsuario(int id, int categoria, Valor nombre, const char* clave) {
        auto t = ctx->insertar("AfinacionesUsuario");
        EXPECT_TRUE(t->escribir("identificador", id));
        EXPECT_TRUE(t->escribir("categoria", categoria));
        EXPECT_TRUE(t->escribir("nombre_usuario", nombre));
        EXPECT_TRUE(t->escribir("id_afinacion", clave));
        EXPECT_TRUE(t->escribir("numero_cuerdas", 6));
        return t;
    }

    AlmacenesPrueba p;
    RegistroClases registro;
    // Declared before the context so that it is destroyed after it; members go in reverse order.
    std::unique_ptr<CoordinadorAlmacenes> coord;
    std::unique_ptr<ContextoObjetos> ctx;
};

// Sorting first by the section attribute keeps the rows of a category together, so each category
// forms one section. The identifier settles the order within it.
PeticionBusqueda peticionAfinaciones() {
    return {"Afinaciones", {}, {{"categoria"}, {"identificador"}}, "categoria", 100, ""};
}
// Same sections as the built-in tunings, but within a category the order comes from the typed
// name, not the identifier.
PeticionBusqueda peticionAfinacionesUsuario() {
    return {"AfinacionesUsuario", {}, {{"categoria"}, {"nombre_usuario"}}, "categoria", 0, ""};
}

// Keeps the order of the fetched list, so comparing the result checks both which objects came back
// and how they were sorted.
std::vector<std::string> claves(const std::vector<std::shared_ptr<AfinacionPrueba>>& lista,
                                const char* atributo) {
    std::vector<std::string> s;
    for (const auto& o : lista)
        s.push_back(o->valor(atributo).comoTexto());
    return s;
}

}  // namespace

// Two controllers with different sort orders, sections and predicates must still hand out one
// object per row, or state set through one would be invisible to the other.
TEST_F(Contexto, DosControladoresDanElMismoObjetoPorFila) {
    ControladorResultados<AcordePrueba> a(*ctx, {"Acordes", {}, {{"identificador"}}, "", 0, "A"});
    ControladorResultados<AcordePrueba> b(*ctx,
                                          {"Acordes", {}, {{"identificador", false}}, "categoria", 0, "B"});
    ASSERT_TRUE(a.ejecutar());
    ASSERT_TRUE(b.establecerPredicado("id_acorde = %@", {"maj"}));
    ASSERT_TRUE(b.ejecutar());
    ASSERT_EQ(a.objetos().size(), 2u);
    ASSERT_EQ(b.objetos().size(), 1u);
    // Compares addresses, not values: equal copies would fail here.
    EXPECT_EQ(a.objetos()[0].get(), b.objetos()[0].get());
    EXPECT_EQ(a.objetos()[0]->notas, 3);
    EXPECT_EQ(a.objetos()[0]->cargas, 1);  // loaded once, not once per fetch

    b.objetoEn(0, 0)->colocacion = 7;  // a placement through one reader…
    // Fetching again must return the live object, not rebuild it, or the placement would fall back
    // to -1.
    ASSERT_TRUE(a.ejecutar());
    EXPECT_EQ(a.objetoEn(0, 0)->colocacion, 7);  // …is seen through the other
}

TEST_F(Contexto, SeccionesYOrdenDeLosDosControladoresDeAfinaciones) {
    ControladorResultados<AfinacionPrueba> base(*ctx, peticionAfinaciones());
    ASSERT_TRUE(base.ejecutar()) << base.error();
    // Category 0 gives identifiers 1 and 2, category 2 gives 3 and 5, category 3 gives 4 and 6,
    // whatever the order of insertion.
    EXPECT_EQ(claves(base.objetos(), "id_afinacion"),
              (std::vector<std::string>{"standard", "drop_d", "open_d", "open_g", "half_down", "full_down"}));
    ASSERT_EQ(base.secciones().size(), 3u);
    // A section is named by the text of its category value. Category 1 has no rows and therefore
    // no section, so section indexes do not match category numbers.
    const std::vector<std::pair<std::string, std::size_t>> esperadas = {{"0", 2}, {"2", 2}, {"3", 2}};
    for (std::size_t s = 0; s < esperadas.size(); ++s) {
        EXPECT_EQ(base.secciones()[s].nombre, esperadas[s].first);
        EXPECT_EQ(base.secciones()[s].numeroObjetos, esperadas[s].second);
    }
    EXPECT_EQ(base.objetoEn(1, 1)->texto("id_afinacion"), "open_g");
    // One past the end in either direction gives null: section 1 holds two objects, and there are
    // three sections.
    EXPECT_EQ(base.objetoEn(1, 2), nullptr);
    EXPECT_EQ(base.objetoEn(3, 0), nullptr);
    EXPECT_EQ(base.objetoEn(0, 0)->cuerdas, 6);

    // User tunings: by category, then by the typed name; an absent name sorts first,
    // and texts compare by code point (upper case before lower case, accents after).
    tuningUsuario(10, 1, "zeta", "u1");
    tuningUsuario(11, 1, "Alfa", "u2");
    tuningUsuario(12, 1, Valor(), "u3");
    tuningUsuario(13, 1, "Ámbar", "u4");
    tuningUsuario(14, 1, "alfa", "u5");
    tuningUsuario(15, 4, "Beta", "u6");
    ASSERT_TRUE(ctx->guardar()) << ctx->ultimoError();
    abrir();  // read back from the file
    ControladorResultados<AfinacionPrueba> usuario(*ctx, peticionAfinacionesUsuario());
    ASSERT_TRUE(usuario.ejecutar()) << usuario.error();
    // The category outranks the name: "Beta" comes after "zeta" and "Ámbar" because it is in
    // category 4. The identifiers 10 to 15 play no part in the order.
    EXPECT_EQ(claves(usuario.objetos(), "id_afinacion"),
              (std::vector<std::string>{"u3", "u2", "u5", "u1", "u4", "u6"}));
    ASSERT_EQ(usuario.secciones().size(), 2u);
    EXPECT_EQ(usuario.secciones()[0].nombre, "1");
    // The tuning without a name still counts in its section.
    EXPECT_EQ(usuario.secciones()[0].numeroObjetos, 5u);
    EXPECT_EQ(usuario.secciones()[1].nombre, "4");
    EXPECT_EQ(usuario.objetoEn(1, 0)->texto("nombre_usuario"), "Beta");
}

// The same predicate goes to both entities, and a key must be found only in the one that holds it.
// The user tuning is never saved here, so its match also shows that a fetch sees pending
// insertions.
TEST_F(Contexto, LaAfinacionGuardadaSeBuscaEnSuAlmacen) {
    tuningUsuario(20, 1, "Mía", "usuario_1");
    ControladorResultados<AfinacionPrueba> base(*ctx, peticionAfinaciones());
    ControladorResultados<AfinacionPrueba> usuario(*ctx, peticionAfinacionesUsuario());
    // One key for the built-in tunings, one for the user's, and one that matches neither; a fetch
    // with no match still succeeds, with an empty list.
    for (const char* clave : {"standard", "usuario_1", "ninguna"}) {
        ASSERT_TRUE(base.establecerPredicado("(id_afinacion = %@)", {clave}));
        ASSERT_TRUE(usuario.establecerPredicado("(id_afinacion = %@)", {clave}));
        ASSERT_TRUE(base.ejecutar());
        ASSERT_TRUE(usuario.ejecutar());
        EXPECT_EQ(base.objetos().size(), std::string(clave) == "standard" ? 1u : 0u) << clave;
        EXPECT_EQ(usuario.objetos().size(), std::string(clave) == "usuario_1" ? 1u : 0u) << clave;
    }
    // Replacing the predicate again, or removing it, changes the next fetch.
    base.quitarPredicado();
    // Without a predicate the six built-in tunings come back, so nothing of the last search
    // remains.
    ASSERT_TRUE(base.ejecutar());
    EXPECT_EQ(base.objetos().size(), 6u);
}

// A bad request can be built without trouble; the mistake comes out when it is executed, as false
// and a message.
TEST_F(Contexto, ErroresDeLaPeticion) {
    struct Caso {
        PeticionBusqueda peticion;
        const char* mensaje;
    };
    // The cases cover an unknown entity, then an unknown attribute as sort key, as section key and
    // as a %K name in the predicate, and last a predicate with no value after the equals sign.
    std::vector<Caso> casos = {
        {{"NoExiste", {}, {}, "", 0, ""}, "unknown entity"},
        {{"Afinaciones", {}, {{"no_existe"}}, "", 0, ""}, "no_existe"},
        {{"Afinaciones", {}, {}, "no_existe", 0, ""}, "no_existe"},
        {{"Afinaciones",
          Predicado::desdeFormato("(%K CONTAINS[cd] %@)", {"no_such_col", "x"}),
          {},
          "",
          0,
          ""},
         "no_such_col"},
        {{"Afinaciones", Predicado::desdeFormato("categoria = ", {}), {}, "", 0, ""}, "expected a value"},
    };
    for (auto& caso : casos) {
        ControladorResultados<> c(*ctx, caso.peticion);
        EXPECT_FALSE(c.ejecutar()) << caso.mensaje;
        // Looks for a fragment, usually the offending name, so the rest of the message can be
        // reworded freely.
        EXPECT_NE(c.error().find(caso.mensaje), std::string::npos) << c.error();
        EXPECT_TRUE(c.objetos().empty());
        EXPECT_TRUE(c.secciones().empty());
    }
    // Asking for a class the entity's objects do not have fails instead of handing out a wrong type.
    ControladorResultados<AcordePrueba> mal(*ctx, peticionAfinaciones());
    EXPECT_FALSE(mal.ejecutar());
}

// The base store is read-only through the context. Each refused operation must leave the object
// and the list of pending changes as they were.
TEST_F(Contexto, LosObjetosBaseNoSeEscribenNiSeBorran) {
    auto acorde = ctx->objetosEntidad("Acordes").front();
    EXPECT_FALSE(acorde->escribir("en", "Otro"));
    EXPECT_EQ(acorde->texto("en"), "Major");
    EXPECT_FALSE(ctx->eliminar(acorde));
    // Insertion reports refusal as null, while a write or a deletion returns false.
    EXPECT_EQ(ctx->insertar("Acordes"), nullptr);
    EXPECT_FALSE(ctx->tieneCambios());
}

TEST_F(Contexto, InsertarEscribirBorrarYGuardar) {
    auto t = tuningUsuario(1, 1, "Primera", "u1");
    // No class is registered for favourites, so this works with a plain stored object.
    auto f = ctx->insertar("AfinacionesFavoritas");
    ASSERT_TRUE(f);
    // Refused writes return false and must not spoil the save that follows.
    EXPECT_FALSE(t->escribir("numero_cuerdas", "seis"));  // a text in an integer attribute
    EXPECT_FALSE(t->escribir("no_existe", 1));
    EXPECT_TRUE(f->escribir("id_afinacion", "u1"));
    EXPECT_TRUE(ctx->tieneCambios());
    ASSERT_TRUE(ctx->guardar()) << ctx->ultimoError();
    EXPECT_FALSE(ctx->tieneCambios());
    // Saving gives the inserted object its row identity; the same pointer stays valid for later
    // writes and deletions.
    EXPECT_GT(t->identidadFila(), 0);

    // A write, then a delete of the favourite: both reach the file.
    EXPECT_TRUE(t->escribir("nombre_usuario", "Renombrada"));
    EXPECT_TRUE(ctx->tieneCambios());
    EXPECT_TRUE(ctx->eliminar(f));
    EXPECT_TRUE(f->eliminado());
    EXPECT_EQ(f->texto("id_afinacion"), "u1");  // a holder still reads a deleted object
    EXPECT_FALSE(f->escribir("id_afinacion", "u2"));
    ASSERT_TRUE(ctx->guardar()) << ctx->ultimoError();

    // Reopening proves that the rename and the deletion are in the file and not just in the
    // objects.
    abrir();
    ASSERT_EQ(ctx->objetosEntidad("AfinacionesUsuario").size(), 1u);
    EXPECT_EQ(ctx->objetosEntidad("AfinacionesUsuario")[0]->texto("nombre_usuario"), "Renombrada");
    EXPECT_TRUE(ctx->objetosEntidad("AfinacionesFavoritas").empty());

    // Writing a value back to what is stored leaves nothing to save.
    auto u = ctx->objetosEntidad("AfinacionesUsuario")[0];
    u->escribir("nombre_usuario", "Otra");
    u->escribir("nombre_usuario", "Renombrada");
    // Pending changes are judged against the stored value, so two writes that end where they began
    // cancel out.
    EXPECT_FALSE(ctx->tieneCambios());
}

// The insertion and the deletion cancel each other: there is no row to remove, so nothing may be
// left to save and the object must leave the entity's list.
TEST_F(Contexto, UnObjetoInsertadoYBorradoAntesDeGuardarNoDejaRastro) {
    auto t = tuningUsuario(1, 1, "Efímera", "u1");
    EXPECT_TRUE(ctx->eliminar(t));
    EXPECT_FALSE(ctx->tieneCambios());
    EXPECT_TRUE(ctx->objetosEntidad("AfinacionesUsuario").empty());
}

// Compares both the bytes and the modification time, since a rewrite with identical contents would
// show only in the time.
TEST_F(Contexto, GuardarSinCambiosNoEscribeNada) {
    tuningUsuario(1, 1, "Guardada", "u1");
    ASSERT_TRUE(ctx->guardar());
    abrir();  // a second start opens the existing file: opening must not write either
    const std::string antes = AlmacenesPrueba::leerArchivo(p.rutaUsuario());
    struct stat s1 {};
    ASSERT_EQ(stat(p.rutaUsuario().c_str(), &s1), 0);
    // A fetch on its own must not mark anything as changed.
    ControladorResultados<> c(*ctx, peticionAfinacionesUsuario());
    ASSERT_TRUE(c.ejecutar());
    EXPECT_FALSE(ctx->tieneCambios());
    EXPECT_TRUE(ctx->guardar());
    // The reopening lies between the two time readings, so an open that touched the file would be
    // caught as well.
    abrir();
    EXPECT_TRUE(ctx->guardar());
    struct stat s2 {};
    ASSERT_EQ(stat(p.rutaUsuario().c_str(), &s2), 0);
    EXPECT_EQ(AlmacenesPrueba::leerArchivo(p.rutaUsuario()), antes);
    EXPECT_EQ(s1.st_mtim.tv_sec, s2.st_mtim.tv_sec);
    EXPECT_EQ(s1.st_mtim.tv_nsec, s2.st_mtim.tv_nsec);
    // A leftover rollback journal beside the store would mean that a write transaction had been
    // started and not finished.
    EXPECT_FALSE(std::filesystem::exists(p.rutaUsuario().string() + "-journal"));
}

// Leaves one insertion, one write and one deletion pending when the save fails, since each is
// undone in its own way.
TEST_F(Contexto, UnGuardadoFallidoSeInformaYVuelveAlEstadoGuardado) {
    auto guardada = tuningUsuario(1, 1, "Guardada", "u1");
    auto favorita = ctx->insertar("AfinacionesFavoritas");
    favorita->escribir("id_afinacion", "u1");
    // This first save sets the state that the failed one must return to.
    ASSERT_TRUE(ctx->guardar());

    auto nueva = tuningUsuario(2, 1, "Nueva", "u2");
    guardada->escribir("nombre_usuario", "Cambiada");
    ctx->eliminar(favorita);

    // Another connection holds the write lock, so the save cannot start.
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(p.rutaUsuario().c_str(), &otra), SQLITE_OK);
    // The exclusive transaction keeps the lock until the rollback below, which must come before
    // the last save of the test.
    ASSERT_EQ(sqlite3_exec(otra, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(ctx->guardar());
    EXPECT_FALSE(ctx->ultimoError().empty());
    EXPECT_EQ(ctx->claveCausaError(), "Causa bloqueado");
    sqlite3_exec(otra, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(otra);

    // A failed save drops its pending changes instead of keeping them for a retry.
    EXPECT_FALSE(ctx->tieneCambios());
    // The object that never got a row counts as deleted for whoever still holds it, with identity
    // 0. The changed name goes back to the stored one, and the deleted favourite is alive again.
    EXPECT_TRUE(nueva->eliminado());
    EXPECT_EQ(nueva->identidadFila(), 0);
    EXPECT_EQ(guardada->texto("nombre_usuario"), "Guardada");
    EXPECT_FALSE(favorita->eliminado());
    EXPECT_EQ(ctx->objetosEntidad("AfinacionesUsuario").size(), 1u);
    EXPECT_EQ(ctx->objetosEntidad("AfinacionesFavoritas").size(), 1u);

    // The context keeps working: the next save goes through.
    tuningUsuario(3, 1, "Otra", "u3");
    ASSERT_TRUE(ctx->guardar()) << ctx->ultimoError();
    abrir();
    // "Guardada" and "Otra": the tuning from the failed save must not slip in with the later one.
    EXPECT_EQ(ctx->objetosEntidad("AfinacionesUsuario").size(), 2u);
}

// Uses a registry of its own, apart from the fixture's. An entity without a registered class
// yields the plain type, and registering one changes what later calls create.
TEST_F(Contexto, ElRegistroGlobalCreaLaClaseRegistrada) {
    RegistroClases r;
    EXPECT_NE(std::dynamic_pointer_cast<ObjetoAlmacenado>(r.crear("Notas")),
              nullptr);  // plain object by default
    r.registrar("Notas", [] { return std::make_shared<AcordePrueba>(); });
    EXPECT_NE(std::dynamic_pointer_cast<AcordePrueba>(r.crear("Notas")), nullptr);
}

TEST(ObjetoSuelto, CreaUnObjetoConValoresSinAlmacen) {
    // The values are given directly, with no coordinator or context, yet the load hook runs just
    // as for a stored row. An attribute left out reads as absent, and an unknown entity gives
    // null.
    auto o = crearObjetoSuelto<AfinacionPrueba>("Afinaciones",
                                                {{"numero_cuerdas", 7}, {"en", "Seven"}, {"nada", 1}});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->cuerdas, 7);  // the load hook ran
    EXPECT_EQ(o->texto("en"), "Seven");
    EXPECT_FALSE(o->entero("categoria").has_value());
    EXPECT_EQ(crearObjetoSuelto("NoExiste", {}), nullptr);

    AfinacionPrueba vacia;  // made by hand, never filled: reads absent, refuses writes, never crashes
    EXPECT_EQ(vacia.nombreEntidad(), "");
    EXPECT_FALSE(vacia.entero("numero_cuerdas").has_value());
    EXPECT_EQ(vacia.texto("en"), "");
    EXPECT_FALSE(vacia.escribir("en", "x"));
    EXPECT_EQ(vacia.textoPlegadoEn(0), "");
}

// Guards against a stale folded name: the search ignores case and accents, so any folded text it
// keeps must follow both writes and rollbacks.
TEST_F(Contexto, LaBusquedaPorNombreSigueCadaCambioDelNombre) {
    auto t = tuningUsuario(1, 1, "Drop Ré", "u1");
    // Saved first, so that the rollback below has a stored name to return to.
    ASSERT_TRUE(ctx->guardar());
    ControladorResultados<> c(*ctx, peticionAfinacionesUsuario());
    // Replaces the predicate on the same controller at each call, so a result kept from the
    // previous search would show up as a wrong count.
    auto busca = [&](const char* texto) {
        EXPECT_TRUE(c.establecerPredicado("(%K CONTAINS[cd] %@)", {"nombre_usuario", texto}));
        EXPECT_TRUE(c.ejecutar());
        return c.objetos().size();
    };
    // "re" finds "Drop Ré" because case and accent are both ignored.
    EXPECT_EQ(busca("re"), 1u);
    t->escribir("nombre_usuario", "Abierta en Sol");
    EXPECT_EQ(busca("re"), 0u);  // the folded name is not kept past a write
    EXPECT_EQ(busca("SOL"), 1u);
    // Drops the unsaved rename, and the name is "Drop Ré" once more.
    ctx->deshacer();
    EXPECT_EQ(busca("sol"), 0u);  // nor past a rollback
    EXPECT_EQ(busca("RÉ"), 1u);
}

// The limit counts UTF-16 units, not bytes or characters: "ñ" is two bytes but one unit, so the
// full limit of them fits, while a four-byte character takes two units and only half as many fit.
TEST(ContextoObjetosTextos, UnNombreDeUsuarioEnormeEscritoFueraSeLeeCortadoEntreCaracteres) {
    AlmacenesPrueba p;
    p.escribirBase();
    {
        // Opening once creates the user store with its tables, and the scope closes it before the
        // direct insertions below.
        CoordinadorAlmacenes c(p.opciones());
        ASSERT_TRUE(c.abrir()) << c.error();
    }
    // Repeats whole characters, so the expected text never ends in the middle of one.
    auto repetir = [](const std::string& s, std::size_t n) {
        std::string r;
        for (std::size_t i = 0; i < n; ++i)
            r += s;
        return r;
    };
    // Written by another program: a megabyte of one letter, two-byte and four-byte characters
    // past the limit, and a name of ordinary length.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {std::string(1 << 20, 'a'), std::string(kMaximoTextoUsuario, 'a')},
        {repetir("ñ", 40000), repetir("ñ", kMaximoTextoUsuario)},
        {repetir("\xF0\x9D\x84\x9E", 20000),
         repetir("\xF0\x9D\x84\x9E", kMaximoTextoUsuario / 2)},  // 𝄞: two units
        {"Drop D mía", "Drop D mía"},
    };
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(p.rutaUsuario().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO AfinacionesUsuario (rowid, nombre_usuario) VALUES (?, ?)", -1,
                           &st, nullptr);
        for (std::size_t i = 0; i < casos.size(); ++i) {
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(st);
            // Row ids follow the order of the cases from 1, so that the loaded list can be
            // compared with them index by index.
            sqlite3_bind_int64(st, 1, static_cast<sqlite3_int64>(i + 1));
            sqlite3_bind_text(st, 2, casos[i].first.data(), static_cast<int>(casos[i].first.size()),
                              SQLITE_TRANSIENT);
            ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    CoordinadorAlmacenes c(p.opciones());
    ASSERT_TRUE(c.abrir()) << c.error();
    ContextoObjetos ctx(c);
    ASSERT_TRUE(ctx.cargar()) << ctx.ultimoError();
    const auto& lista = ctx.objetosEntidad("AfinacionesUsuario");
    ASSERT_EQ(lista.size(), casos.size());
    // Compares inside EXPECT_TRUE and prints only the index, so a failure does not dump a megabyte
    // of text.
    for (std::size_t i = 0; i < casos.size(); ++i)
        EXPECT_TRUE(lista[i]->texto("nombre_usuario") == casos[i].second) << i;
    EXPECT_FALSE(ctx.tieneCambios());  // cut for the eyes only: nothing is written back
}

TEST_F(Contexto, UnGuardadoQueTopaConElLimiteDeTamanoLoDiceAsi) {
    // A file-size limit is not a disk error: the failed save names it as what it is, whether the
    // journal meets it or, under a limit the journal stays within, the store's file at the commit.
    for (const bool alConfirmar : {false, true}) {
        // Each round starts on a new user store, because the previous one deletes the file at its
        // end.
        abrir();
        tuningUsuario(1, 1, "Guardada", "u1");
        ASSERT_TRUE(ctx->guardar());
        // A name of 20000 bytes does not fit in the space the file already has, so this save has
        // to make it grow.
        tuningUsuario(2, 1, std::string(20000, 'n'), "u2");
        // Measured after the first save: with this as the limit the existing file still fits, but
        // growth does not. A limit of 0 stops the journal at its first byte.
        const auto tamano = static_cast<long>(std::filesystem::file_size(p.rutaUsuario()));
        comun::DiscoLleno limite(alConfirmar ? tamano : 0);
        ASSERT_TRUE(limite.activo());
        // The result is kept so that the limit is lifted before an expectation can fail and write
        // its report.
        const bool guardado = ctx->guardar();
        limite.liberar();
        EXPECT_FALSE(guardado);
        EXPECT_EQ(ctx->claveCausaError(), "Causa limite tamano") << alConfirmar << ": " << ctx->ultimoError();
        // Only "Guardada" is left; the long name went with the failed save.
        EXPECT_EQ(ctx->objetosEntidad("AfinacionesUsuario").size(), 1u);
        tuningUsuario(3, 1, "Otra", "u3");
        EXPECT_TRUE(ctx->guardar()) << ctx->ultimoError();
        // A save that succeeds also clears the cause left by the earlier failure.
        EXPECT_TRUE(ctx->claveCausaError().empty());
        // The context goes before its coordinator, and both before the file is removed, so no open
        // connection is left on a deleted store.
        ctx.reset();
        coord.reset();
        std::filesystem::remove(p.rutaUsuario());
    }
}
