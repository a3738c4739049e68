/*
 * Runs the resource lookup against a temporary folder that DQ_RECURSOS points to, so results don't
 * depend on what is installed. The fixture puts a single file there and swaps the variable before
 * each test, then puts the old environment back, because the variable is shared by the whole
 * process. The tests join a name and a type into a path and expect an empty path for a missing
 * resource or one outside the folder.
 */
#include "plataforma/recursos/Recursos.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "comun/CarpetaTemporal.h"

namespace {

class RecursosTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(carpeta.ruta() / "3-4.caf") << "x";
        // An unset variable and one set to empty text are different states, so a flag is kept
        // beside the text.
        habiaPrevio = std::getenv("DQ_RECURSOS") != nullptr;
        // The value is copied into a string because setenv may invalidate the pointer getenv
        // returned.
        previo = habiaPrevio ? std::getenv("DQ_RECURSOS") : "";
        ::setenv("DQ_RECURSOS", carpeta.ruta().c_str(), 1);
    }
    void TearDown() override {
        if (habiaPrevio) {
            ::setenv("DQ_RECURSOS", previo.c_str(), 1);
        } else {
            ::unsetenv("DQ_RECURSOS");
        }
    }
    comun::CarpetaTemporal carpeta{"dq_recursos_"};
    std::string previo;
    bool habiaPrevio = false;
};

TEST_F(RecursosTest, FindsByNameAndType) {
    EXPECT_EQ(recursos::rutaRecurso("3-4", "caf"), carpeta.ruta() / "3-4.caf");
    EXPECT_TRUE(recursos::rutaRecurso("no-existe-9", "caf").empty());
}

TEST_F(RecursosTest, RefusesNamesThatLeaveTheBundle) {
    for (const char* nombre : {"../3-4", "sub/3-4", "..", ""}) {
        EXPECT_TRUE(recursos::rutaRecurso(nombre, "caf").empty()) << nombre;
    }
    EXPECT_TRUE(recursos::rutaRecurso("3-4", "../caf").empty());
}

TEST_F(RecursosTest, LinksThatLeaveTheFolderAreNotHandedOut) {
    comun::CarpetaTemporal fuera{"dq_fuera_"};
    std::ofstream(fuera.ruta() / "secreto.txt") << "no es un recurso";
    namespace fs = std::filesystem;
    // The link itself sits in the folder under a plain name, so checking the name is not enough:
    // its target decides.
    fs::create_symlink(fuera.ruta() / "secreto.txt", carpeta.ruta() / "escapa.caf");
    fs::create_symlink("3-4.caf", carpeta.ruta() / "alias.caf");
    EXPECT_TRUE(recursos::rutaRecurso("escapa", "caf").empty());
    // The path handed out is the link's own, not that of 3-4.caf.
    EXPECT_EQ(recursos::rutaRecurso("alias", "caf"), carpeta.ruta() / "alias.caf")
        << "a link inside stays usable";
}

TEST_F(RecursosTest, TheFolderNamedByTheEnvironmentIsTheOnlyOneSearched) {
    ASSERT_EQ(recursos::carpetasRecursos(), std::vector<std::filesystem::path>{carpeta.ruta()});
    // The build tree's note samples are not taken in place of ones missing from the named folder.
    EXPECT_TRUE(recursos::rutaRecurso("0-0", "caf").empty());
    ::setenv("DQ_RECURSOS", (carpeta.ruta() / "no-existe").c_str(), 1);
    EXPECT_TRUE(recursos::carpetasRecursos().empty());
    EXPECT_TRUE(recursos::rutaRecurso("3-4", "caf").empty());
}

}  // namespace
