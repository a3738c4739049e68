// The user store's outcomes as a user meets them at start-up: the application starts on a folder
// holding a store in a given state, and the notice it gives, the tunings it shows and the files left
// in the folder are what a guitarist would see.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "aplicacion/AppDelegate.h"
#include "comun/CarpetaTemporal.h"
#include "comun/DiscoFallido.h"
#include "comun/FallosArchivo.h"
#include "plataforma/almacen/FalloFatal.h"

namespace aplicacion {

namespace fs = std::filesystem;

namespace {

std::string leer(const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void escribir(const fs::path& ruta, const std::string& bytes) {
    std::ofstream f(ruta, std::ios::binary);
    f << bytes;
}

std::vector<std::string> archivos(const fs::path& carpeta) {
    std::vector<std::string> nombres;
    for (const auto& f : fs::directory_iterator(carpeta))
        nombres.push_back(f.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

// A user folder whose store holds `n` tunings with long names and three favourites, saved as the
// application saves them.
struct CarpetaConAfinaciones {
    explicit CarpetaConAfinaciones(int n) {
        // The delegate is local to the constructor and is destroyed when it returns, before a test
        // alters the file.
        AppDelegate d({{}, carpeta.ruta(), {}});
        auto& ctx = d.managedObjectContext();
        for (int i = 1; i <= n; ++i)
            ctx.insertar("AfinacionesUsuario")
                ->escribir("nombre_usuario", "Mía " + std::to_string(i) + " " + std::string(200, '.'));
        for (int i = 1; i <= 3; ++i)
            ctx.insertar("AfinacionesFavoritas")->escribir("id_afinacion", "usuario_" + std::to_string(i));
        EXPECT_TRUE(d.guardarContexto());
    }
    fs::path almacen() const { return carpeta.ruta() / "DudavuQuillfretUsuario.sqlite"; }
    fs::path diario() const { return almacen().string() + "-journal"; }

    comun::CarpetaTemporal carpeta{"dq_app_almacen_"};
};

// What one start shows: its notices and how many user tunings and favourites it loaded. A fatal
// stop is a failure of the test.
struct Arranque {
    std::vector<std::string> avisos;
    std::size_t afinaciones = 0, favoritas = 0;
};

Arranque arrancar(const fs::path& carpeta) {
    Arranque a;
    std::vector<std::string> fatales;
    // The handler captures a local vector by reference, so the previous one has to be back before
    // this function returns.
    auto previo =
        almacen::FalloFatal::establecerManejador([&](const std::string& m) { fatales.push_back(m); });
    {
        AppDelegate d({{}, carpeta, [&](const std::string& m) { a.avisos.push_back(m); }});
        auto& ctx = d.managedObjectContext();
        a.afinaciones = ctx.objetosEntidad("AfinacionesUsuario").size();
        a.favoritas = ctx.objetosEntidad("AfinacionesFavoritas").size();
    }
    almacen::FalloFatal::establecerManejador(previo);
    // The streamed message is evaluated just when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(fatales.empty()) << fatales.front();
    return a;
}

// The journal a save of the store leaves when it is killed once SQLite has written its pages to the
// store and only the journal was still to be deleted.
std::string capturaAlmacen_, capturaDiario_, rutaCaptura_;
// Stands in for unlink inside SQLite. A plain function pointer cannot carry captures, hence the
// namespace-level strings; both files are read before the real unlink removes the journal.
int unlinkCapturando(const char* ruta) {
    if (std::string(ruta) == rutaCaptura_ + "-journal") {
        capturaAlmacen_ = leer(rutaCaptura_);
        capturaDiario_ = leer(ruta);
    }
    return ::unlink(ruta);
}
// Runs a real save to its end, copying store and journal at the instant the journal is about to be
// deleted, then puts that pair back on disk as a process killed there would leave it.
void matarUnGuardado(const fs::path& ruta) {
    sqlite3* db = nullptr;
    sqlite3_open(ruta.c_str(), &db);
    // The update rewrites every existing tuning, so the journal must hold their original pages.
    // The 100 inserts make a missing undo visible in the count: 300 tunings instead of 200.
    std::string sql = "BEGIN; UPDATE AfinacionesUsuario SET nombre_usuario = 'never saved';";
    for (int i = 0; i < 100; ++i)
        sql +=
            "INSERT INTO AfinacionesUsuario (nombre_usuario) VALUES ('added " + std::string(300, 'y') + "');";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    // The hook compares path strings, so symbolic links are resolved here to match the full path
    // SQLite passes to unlink.
    rutaCaptura_ = fs::canonical(ruta).string();
    // The replacement applies to the whole VFS, so it is in place just around COMMIT, the step
    // where a rollback journal is deleted; passing null afterwards restores the default call.
    unix->xSetSystemCall(unix, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(unlinkCapturando));
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    unix->xSetSystemCall(unix, "unlink", nullptr);
    sqlite3_close(db);
    escribir(ruta, capturaAlmacen_);
    escribir(ruta.string() + "-journal", capturaDiario_);
}

bool contiene(const std::string& texto, const std::string& parte) {
    return texto.find(parte) != std::string::npos;
}

}  // namespace

TEST(AlmacenAlArrancar, UnSectorIlegibleMuestraLoLegibleYNoCambiaNada) {
    CarpetaConAfinaciones c(200);
    // The first start finds out how many reads loading takes; half that count then places the
    // fault in the middle of the second load, however many pages the store has. With 40 reads, for
    // instance, the argument is 20.
    long lecturas = 0;
    {
        comun::DiscoFallido contar({c.almacen()}, 0);
        arrancar(c.carpeta.ruta());
        lecturas = contar.lecturas();
    }
    const std::string antes = leer(c.almacen());
    const auto nombres = archivos(c.carpeta.ruta());
    comun::DiscoFallido disco({c.almacen()}, lecturas / 2);
    const Arranque a = arrancar(c.carpeta.ruta());
    ASSERT_TRUE(disco.fallo());
    ASSERT_EQ(a.avisos.size(), 1u);
    EXPECT_TRUE(contiene(a.avisos[0], "cannot be read from " + c.carpeta.ruta().string() +
                                          " because the disk reported an error"))
        << a.avisos[0];
    EXPECT_GT(a.afinaciones, 150u);
    EXPECT_TRUE(leer(c.almacen()) == antes);
    EXPECT_EQ(archivos(c.carpeta.ruta()), nombres);
}

TEST(AlmacenAlArrancar, UnGuardadoMatadoSeDeshaceSinDecirNada) {
    CarpetaConAfinaciones c(200);
    matarUnGuardado(c.almacen());
    ASSERT_TRUE(fs::exists(c.diario()));
    const Arranque a = arrancar(c.carpeta.ruta());
    EXPECT_TRUE(a.avisos.empty()) << a.avisos.front();
    // 200 and not 300: the 100 rows the killed save added have been undone.
    EXPECT_EQ(a.afinaciones, 200u);
    EXPECT_EQ(archivos(c.carpeta.ruta()), std::vector<std::string>{"DudavuQuillfretUsuario.sqlite"});
}

TEST(AlmacenAlArrancar, UnDiarioDanadoEnUnDiscoLlenoNoSeReproduceYSeMuestraSoloParaLeer) {
    CarpetaConAfinaciones c(200);
    matarUnGuardado(c.almacen());
    std::string diario = leer(c.diario());
    // The four bytes are a big-endian page count in the journal header, so 0, 0, 0, 1 reads as 1.
    // Played back, this journal would make SQLite cut the store to a single page.
    diario[16] = diario[17] = diario[18] = 0;  // the store's size before the save: one page
    diario[19] = 1;
    escribir(c.diario(), diario);
    const std::string almacen = leer(c.almacen());
    Arranque a;
    {
        comun::DiscoLleno lleno;
        ASSERT_TRUE(lleno.activo());
        a = arrancar(c.carpeta.ruta());
    }
    ASSERT_EQ(a.avisos.size(), 1u);
    EXPECT_TRUE(contiene(a.avisos[0], "could not be kept aside in " + c.carpeta.ruta().string()));
    EXPECT_TRUE(contiene(a.avisos[0], "shown read-only")) << a.avisos[0];
    // The store's pages already include the killed save's rows, so a store that is not rolled back
    // can show up to 300 tunings; the lower bound is what matters.
    EXPECT_GE(a.afinaciones, 200u);
    EXPECT_EQ(a.favoritas, 3u);
    EXPECT_TRUE(leer(c.almacen()) == almacen);
    EXPECT_TRUE(leer(c.diario()) == diario);
    EXPECT_EQ(archivos(c.carpeta.ruta()).size(), 2u);
}

TEST(AlmacenAlArrancar, UnDiarioQueLaCarpetaDeSoloLecturaNoDejaDeshacerSeDeshaceEnMemoria) {
    CarpetaConAfinaciones c(200);
    matarUnGuardado(c.almacen());
    const std::string almacen = leer(c.almacen()), diario = leer(c.diario());
    const auto permisos = fs::status(c.carpeta.ruta()).permissions();
    // Rolling back needs to write the store and delete the journal; 0444 blocks the first and 0555
    // on the folder the second.
    chmod(c.almacen().c_str(), 0444);
    chmod(c.carpeta.ruta().c_str(), 0555);
    Arranque a;
    {
        comun::SinPrivilegiosArchivos sinPrivilegios;
        if (!sinPrivilegios.activo()) {
            // The folder becomes writable again before leaving, since its files could not be
            // removed otherwise.
            fs::permissions(c.carpeta.ruta(), permisos);
            GTEST_SKIP() << "file permissions cannot be enforced on this process";
        }
        a = arrancar(c.carpeta.ruta());
    }
    // Restored before the first ASSERT, which may return early.
    fs::permissions(c.carpeta.ruta(), permisos);
    chmod(c.almacen().c_str(), 0644);
    ASSERT_EQ(a.avisos.size(), 1u);
    EXPECT_TRUE(contiene(a.avisos[0], "cannot be undone in " + c.carpeta.ruta().string() +
                                          " (the folder or the file cannot be written)"))
        << a.avisos[0];
    EXPECT_EQ(a.afinaciones, 200u);
    EXPECT_EQ(a.favoritas, 3u);
    // The loaded count shows the save undone while both files keep their bytes, so the undo took
    // place in memory alone.
    EXPECT_TRUE(leer(c.almacen()) == almacen);
    EXPECT_TRUE(leer(c.diario()) == diario);
    // Writable again, the next start rolls the file back and says nothing.
    const Arranque despues = arrancar(c.carpeta.ruta());
    EXPECT_TRUE(despues.avisos.empty()) << despues.avisos.front();
    EXPECT_EQ(despues.afinaciones, 200u);
}

TEST(AlmacenAlArrancar, UnaCabeceraQueDicePaginasDe512NoCuestaAfinaciones) {
    CarpetaConAfinaciones c(2060);
    std::string bytes = leer(c.almacen());
    // Bytes 16 and 17 of a SQLite file hold the page size, big-endian: 2 * 256 + 0 = 512.
    bytes[16] = 2;
    bytes[17] = 0;
    escribir(c.almacen(), bytes);
    const Arranque a = arrancar(c.carpeta.ruta());
    ASSERT_EQ(a.avisos.size(), 1u);
    EXPECT_TRUE(contiene(a.avisos[0], "2060 tunings and 3 favourites")) << a.avisos[0];
    EXPECT_EQ(a.afinaciones, 2060u);
}

TEST(AlmacenAlArrancar, UnDisparadorPlantadoNoBorraLasAfinacionesAlMarcarUnaFavorita) {
    CarpetaConAfinaciones c(5);
    sqlite3* db = nullptr;
    sqlite3_open(c.almacen().c_str(), &db);
    // If it fired, marking one favourite would empty the tunings table while the save itself still
    // succeeded.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER borrarTodo AFTER INSERT ON AfinacionesFavoritas BEGIN DELETE FROM "
                           "AfinacionesUsuario; END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    {
        AppDelegate d({{}, c.carpeta.ruta(), {}});
        d.managedObjectContext().insertar("AfinacionesFavoritas")->escribir("id_afinacion", "usuario_4");
        ASSERT_TRUE(d.guardarContexto());
    }
    // A fresh start counts what reached the file, not what the saving context held: 5 tunings
    // untouched, 3 + 1 = 4 favourites.
    const Arranque a = arrancar(c.carpeta.ruta());
    EXPECT_EQ(a.afinaciones, 5u);
    EXPECT_EQ(a.favoritas, 4u);
}

}  // namespace aplicacion
