/*
 * Exercises AppDelegate against real SQLite stores in temporary folders: building its context and
 * result controllers, looking up a saved tuning, saving on termination, passing on language
 * choices, and starting on missing or damaged stores. The delegate takes a base store path, a user
 * folder and a notice callback; an empty base path selects the built-in store. Notices and fatal
 * messages are checked after managedObjectContext has been called, since that call brings the
 * stores up. Fatal stops go through a shared handler, which the tests concerned replace with a
 * recorder. Stores are damaged on disk before the delegate under test is built.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QApplication>

#include "aplicacion/AppDelegate.h"
#include "comun/CarpetaTemporal.h"
#include "comun/FallosArchivo.h"
#include "modelo/Localizador.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/almacen/FalloFatal.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/recursos/Recursos.h"

namespace aplicacion {

namespace fs = std::filesystem;

TEST(AppDelegate, ConstruyeLaPilaConElAlmacenBaseCompilado) {
    ASSERT_FALSE(recursos::rutaRecurso(AppDelegate::nombreStoreBase(), "sqlite").empty());
    comun::CarpetaTemporal usuario{"dq_app_"};
    std::vector<std::string> avisos;
    AppDelegate d({{}, usuario.ruta(), [&](const std::string& m) { avisos.push_back(m); }});
    auto& ctx = d.managedObjectContext();
    EXPECT_EQ(&ctx, &d.managedObjectContext());  // built once, then kept
    EXPECT_NE(d.storeBase(), nullptr);
    EXPECT_NE(d.storeUsuario(), nullptr);
    EXPECT_TRUE(fs::exists(usuario.ruta() / "DudavuQuillfretUsuario.sqlite"));
    EXPECT_EQ(ctx.objetosEntidad("Notas").size(), 12u);
    EXPECT_TRUE(avisos.empty());

    auto& base = d.fetchedResultsControllerAfinaciones();
    EXPECT_EQ(&base, &d.fetchedResultsControllerAfinaciones());
    ASSERT_TRUE(base.ejecutar()) << base.error();
    EXPECT_EQ(base.peticion().tamanoLote, 100);
    // Over the shipped tunings: sections are the categories in ascending order, each ordered by
    // identificador, and together they hold every built-in tuning.
    ASSERT_FALSE(base.secciones().empty());
    // Counting per section and comparing with the context's own total catches a tuning the
    // sections drop or repeat.
    std::size_t total = 0;
    for (std::size_t sec = 0; sec < base.secciones().size(); ++sec) {
        const auto& info = base.secciones()[sec];
        if (sec > 0) {
            // Section names are text, so they are compared as numbers: as strings "10" would sort
            // before "9".
            EXPECT_LT(std::stoi(base.secciones()[sec - 1].nombre), std::stoi(info.nombre));
        }
        for (std::size_t fila = 0; fila < info.numeroObjetos; ++fila) {
            auto t = base.objetoEn(sec, fila);
            ASSERT_TRUE(t);
            // A tuning without a category reads as -1, so it cannot pass as a member of category
            // 0.
            EXPECT_EQ(std::to_string(t->categoria().value_or(-1)), info.nombre);
            if (fila > 0) {
                // Strictly less, so two equal identifiers in a section fail as well as a wrong
                // order.
                EXPECT_LT(base.objetoEn(sec, fila - 1)->identificador(), t->identificador());
            }
        }
        total += info.numeroObjetos;
    }
    EXPECT_EQ(total, ctx.objetosEntidad("Afinaciones").size());
    EXPECT_EQ(base.secciones()[0].nombre, "0");  // the standard tuning's group comes first
    auto& deUsuario = d.fetchedResultsControllerAfinacionesUsuario();
    ASSERT_TRUE(deUsuario.ejecutar()) << deUsuario.error();
    EXPECT_TRUE(deUsuario.objetos().empty());
    EXPECT_TRUE(d.applicationWillTerminate());
}

TEST(AppDelegate, LaAfinacionGuardadaSeBuscaPrimeroEntreLasIncorporadas) {
    comun::CarpetaTemporal usuario{"dq_app_"};
    AppDelegate d({{}, usuario.ruta(), {}});
    auto& ctx = d.managedObjectContext();
    auto mia = ctx.insertar<modelo::Afinaciones>("AfinacionesUsuario");
    ASSERT_TRUE(mia);
    mia->escribir("id_afinacion", "usuario_1");
    mia->escribir("categoria", 1);
    // This row has the same key as a built-in tuning, which makes the search order visible: the
    // entity name checked below tells which of the two won.
    auto copia = ctx.insertar<modelo::Afinaciones>("AfinacionesUsuario");
    copia->escribir("id_afinacion",
                    "standard");  // a user row reusing a built-in key loses to the built-in one

    // A screen's predicate on the shared controller survives the lookup.
    ASSERT_TRUE(d.fetchedResultsControllerAfinaciones().establecerPredicado("categoria = %i", {0}));

    auto estandar = d.afinacionGuardada("standard");
    ASSERT_TRUE(estandar);
    EXPECT_EQ(estandar->nombreEntidad(), "Afinaciones");
    EXPECT_EQ(d.afinacionGuardada("usuario_1"), mia);
    EXPECT_EQ(d.afinacionGuardada("no_existe"), nullptr);
    // The quote is part of a key and not of a query's syntax: spliced into SQL the condition would
    // match every row, whereas here nothing is found.
    EXPECT_EQ(d.afinacionGuardada("x' OR 1=1 --"), nullptr);
    EXPECT_EQ(d.fetchedResultsControllerAfinaciones().peticion().predicado.formato(), "categoria = %i");
}

TEST(AppDelegate, AlTerminarGuardaLosCambiosOAvisaDelFallo) {
    comun::CarpetaTemporal usuario{"dq_app_"};
    std::vector<std::string> avisos;
    {
        AppDelegate d({{}, usuario.ruta(), [&](const std::string& m) { avisos.push_back(m); }});
        auto favorita = d.managedObjectContext().insertar("AfinacionesFavoritas");
        ASSERT_TRUE(favorita);
        favorita->escribir("id_afinacion", "standard");
        EXPECT_TRUE(d.applicationWillTerminate());
    }
    {
        AppDelegate d({{}, usuario.ruta(), [&](const std::string& m) { avisos.push_back(m); }});
        ASSERT_EQ(d.managedObjectContext().objetosEntidad("AfinacionesFavoritas").size(), 1u);
        d.managedObjectContext().insertar("AfinacionesFavoritas")->escribir("id_afinacion", "drop_d");
        // Another connection holds the write lock: the save fails, the user is told, nothing crashes.
        sqlite3* otra = nullptr;
        sqlite3_open((usuario.ruta() / "DudavuQuillfretUsuario.sqlite").c_str(), &otra);
        // An exclusive transaction keeps other connections from writing until its ROLLBACK, so the
        // save fails for a cause the test controls.
        sqlite3_exec(otra, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        EXPECT_FALSE(d.applicationWillTerminate());
        sqlite3_exec(otra, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(otra);
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_NE(avisos[0].find("could not be saved"), std::string::npos);
        // The expected text is built from the delegate's own localized strings, so the check holds
        // in whatever language it runs and pins the cause to the locked store.
        EXPECT_EQ(QString::fromStdString(avisos[0]),
                  d.textoConArgumento("Aviso guardado fallido", d.bundle().texto("Causa bloqueado")));
        // Before the failed save the context held two favourites, standard and drop_d; the unsaved
        // one is dropped, which leaves 1 and no pending changes.
        EXPECT_EQ(d.managedObjectContext().objetosEntidad("AfinacionesFavoritas").size(),
                  1u);  // back to the stored state
        EXPECT_FALSE(d.managedObjectContext().tieneCambios());
    }
}

TEST(AppDelegate, UnGuardadoQueTopaConElLimiteDeTamanoNoSeLlamaErrorDeDisco) {
    comun::CarpetaTemporal usuario{"dq_app_"};
    std::vector<std::string> avisos;
    AppDelegate d({{}, usuario.ruta(), [&](const std::string& m) { avisos.push_back(m); }});
    d.managedObjectContext()
        .insertar("AfinacionesUsuario")
        ->escribir("nombre_usuario", std::string(20000, 'n'));
    comun::DiscoLleno lleno;
    ASSERT_TRUE(lleno.activo());
    const bool guardado = d.guardarContexto();
    lleno.liberar();
    EXPECT_FALSE(guardado);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(QString::fromStdString(avisos[0]),
              d.textoConArgumento("Aviso guardado fallido", d.bundle().texto("Causa limite tamano")));
    // SQLite's generic text for a failed read or write contains "disk I/O"; the user must be told
    // of the limit instead.
    EXPECT_EQ(avisos[0].find("disk I/O"), std::string::npos) << avisos[0];
}

TEST(AppDelegate, SinAlmacenBaseElArranqueSeDetieneConUnMensaje) {
    comun::CarpetaTemporal usuario{"dq_app_"};
    std::vector<std::string> fatales;
    // The recorder returns instead of ending the process, which is how the test can look at the
    // delegate after a fatal stop. The previous handler has to go back before the vector this one
    // refers to is destroyed.
    auto previo =
        almacen::FalloFatal::establecerManejador([&](const std::string& m) { fatales.push_back(m); });
    {
        AppDelegate d({usuario.ruta() / "no-existe.sqlite", usuario.ruta(), {}});
        auto& ctx = d.managedObjectContext();
        ASSERT_EQ(fatales.size(), 1u);
        EXPECT_NE(fatales[0].find("no-existe.sqlite"), std::string::npos) << fatales[0];
        EXPECT_TRUE(
            ctx.objetosEntidad("Notas").empty());  // the test handler returned: nothing to show, no crash
        EXPECT_TRUE(d.applicationWillTerminate());
    }
    almacen::FalloFatal::establecerManejador(previo);
}

TEST(AppDelegate, UnAlmacenBaseQueFaltaEnElPaqueteSeNombraConLaCarpetaDondeSeBusco) {
    comun::CarpetaTemporal usuario{"dq_app_"};
    comun::CarpetaTemporal recursosVacios{"dq_recursos_"};
    const char* previa = std::getenv("DQ_RECURSOS");
    // setenv may invalidate the pointer getenv returned, so the value is copied first. Afterwards
    // previa serves just to tell unset from set.
    const std::string guardada = previa ? previa : "";
    setenv("DQ_RECURSOS", recursosVacios.ruta().c_str(), 1);
    std::vector<std::string> fatales;
    auto previo =
        almacen::FalloFatal::establecerManejador([&](const std::string& m) { fatales.push_back(m); });
    {
        AppDelegate d({{}, usuario.ruta(), {}});
        d.managedObjectContext();
        ASSERT_EQ(fatales.size(), 1u);
        const std::string archivo = AppDelegate::nombreStoreBase() + ".sqlite";
        // The message takes two values in order, the file name with its extension and the folder
        // searched, which here is the empty one from DQ_RECURSOS.
        EXPECT_EQ(QString::fromStdString(fatales[0]),
                  d.textoConArgumentos("Error base no encontrada",
                                       {QString::fromStdString(archivo),
                                        QString::fromStdString(recursosVacios.ruta().string())}));
        EXPECT_NE(fatales[0].find(recursosVacios.ruta().string()), std::string::npos) << fatales[0];
    }
    almacen::FalloFatal::establecerManejador(previo);
    // An unset variable is removed again rather than set to an empty string, which getenv would
    // report as present.
    if (previa)
        setenv("DQ_RECURSOS", guardada.c_str(), 1);
    else
        unsetenv("DQ_RECURSOS");
}

TEST(AppDelegate, LasSeleccionesSonLasQueLeeElModelo) {
    modelo::SeleccionIdiomasTemporal guardada({});
    AppDelegate d;
    d.setIdiomaSeleccionado("fr");
    d.setIdiomaNombresAcordesEscalasSeleccionado("zh-Hant");
    d.setIdiomaNotas(1);
    // Read through modelo::seleccionIdiomas() and not through the delegate, so a setter that kept
    // its own copy would fail here.
    EXPECT_EQ(modelo::seleccionIdiomas().idiomaSeleccionado, "fr");
    EXPECT_EQ(modelo::seleccionIdiomas().idiomaNombresAcordesEscalasSeleccionado, "zh-Hant");
    EXPECT_EQ(modelo::seleccionIdiomas().idiomaNotas, 1);
    EXPECT_FALSE(d.runningOnMacCatalyst());
}

TEST(AppDelegate, UnAlmacenDeUsuarioDanadoNoDetieneElArranqueYSeDiceQueSeConservo) {
    comun::CarpetaTemporal usuario{"dq_app_"};
    const auto ruta = usuario.ruta() / "DudavuQuillfretUsuario.sqlite";
    {
        AppDelegate d({{}, usuario.ruta(), {}});
        auto& ctx = d.managedObjectContext();
        // Padding each name by 200 characters spreads the 300 rows over several leaf pages, so
        // damaging one loses some tunings and leaves the others readable.
        for (int i = 0; i < 300; ++i)
            ctx.insertar("AfinacionesUsuario")
                ->escribir("nombre_usuario", "Mía " + std::to_string(i) + std::string(200, '.'));
        ASSERT_TRUE(d.guardarContexto());
    }
    const auto hojas = comun::paginasHoja(ruta, "AfinacionesUsuario");
    // More than four leaves make hojas[2] an inner one, with neighbours on both sides still
    // holding rows.
    ASSERT_GT(hojas.size(), 4u);
    comun::danarPagina(ruta, hojas[2]);

    std::vector<std::string> fatales, avisos;
    auto previo =
        almacen::FalloFatal::establecerManejador([&](const std::string& m) { fatales.push_back(m); });
    {
        AppDelegate d({{}, usuario.ruta(), [&](const std::string& m) { avisos.push_back(m); }});
        const auto n = d.managedObjectContext().objetosEntidad("AfinacionesUsuario").size();
        EXPECT_TRUE(fatales.empty()) << fatales.front();  // before, the first load ended the application
        // The bounds accept from 251 to 299: at least one tuning must be lost, or the damage
        // missed the table, and at most 49.
        EXPECT_GT(n, 250u);
        EXPECT_LT(n, 300u);
        const auto& c = d.persistentStoreCoordinator();
        ASSERT_EQ(avisos.size(), 1u);
        // The notice must report the same count the context loaded, 0 favourites since none were
        // saved, and the path the coordinator gives for the store kept aside.
        EXPECT_EQ(
            QString::fromStdString(avisos[0]),
            d.textoConArgumentos("Aviso usuario recuperado",
                                 {QString::number(n), "0", QString::fromStdString(c.usuarioApartado())}));
        EXPECT_NE(avisos[0].find(c.usuarioApartado().string()), std::string::npos) << avisos[0];
    }
    almacen::FalloFatal::establecerManejador(previo);
}

TEST(AppDelegate, UnAlmacenDanadoQueNoSePuedeRepararDicePorQueEnElIdiomaDelUsuario) {
    comun::CarpetaTemporal usuario{"dq_app_"};
    const auto ruta = usuario.ruta() / "DudavuQuillfretUsuario.sqlite";
    {
        AppDelegate d({{}, usuario.ruta(), {}});
        for (int i = 0; i < 200; ++i)
            d.managedObjectContext()
                .insertar("AfinacionesUsuario")
                ->escribir("nombre_usuario", "Mía " + std::to_string(i) + std::string(200, '.'));
        ASSERT_TRUE(d.guardarContexto());
    }
    // at(2) throws if the table has fewer than three leaf pages, so a store too small for the test
    // fails here and not later.
    comun::danarPagina(ruta, comun::paginasHoja(ruta, "AfinacionesUsuario").at(2));
    std::vector<std::string> avisos;
    AppDelegate d({{}, usuario.ruta(), [&](const std::string& m) { avisos.push_back(m); }});
    std::size_t n = 0;
    {
        // The copy aside meets a file-size limit: the notice names that, in the interface's words.
        comun::DiscoLleno lleno;
        ASSERT_TRUE(lleno.activo());
        // This call loads the store and so must run while the limit is on; the notice is checked
        // after the limit is lifted.
        n = d.managedObjectContext().objetosEntidad("AfinacionesUsuario").size();
    }
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(QString::fromStdString(avisos[0]),
              d.textoConArgumentos("Aviso usuario danado sin reparar",
                                   {QString::number(n), "0", QString::fromStdString(usuario.ruta().string()),
                                    d.bundle().texto("Causa limite tamano")}));
}

TEST(AppDelegate, UnAlmacenBaseDanadoDiceQueLaInstalacionEstaDanada) {
    comun::CarpetaTemporal carpeta{"dq_app_"};
    const auto base = carpeta.ruta() / "Base.sqlite";
    // The damage goes into a copy, so the built-in store stays intact for the other tests.
    std::filesystem::copy_file(recursos::rutaRecurso(AppDelegate::nombreStoreBase(), "sqlite"), base);
    const auto hojas = comun::paginasHoja(base, "Acordes");
    ASSERT_GT(hojas.size(), 1u);
    comun::danarPagina(base, hojas[1]);
    std::vector<std::string> fatales;
    auto previo =
        almacen::FalloFatal::establecerManejador([&](const std::string& m) { fatales.push_back(m); });
    {
        AppDelegate d({base, carpeta.ruta() / "usuario", {}});
        d.managedObjectContext();
        ASSERT_EQ(fatales.size(), 1u);
        // The coordinator's own error is placed inside the localized sentence, and that is where
        // the base file's path comes from.
        EXPECT_EQ(QString::fromStdString(fatales[0]),
                  d.textoConArgumento("Error instalacion danada",
                                      QString::fromStdString(d.persistentStoreCoordinator().error())));
        EXPECT_NE(fatales[0].find(base.string()), std::string::npos) << fatales[0];
        EXPECT_EQ(fatales[0].find("DudavuQuillfretUsuario"), std::string::npos) << fatales[0];
    }
    almacen::FalloFatal::establecerManejador(previo);
}

}  // namespace aplicacion
