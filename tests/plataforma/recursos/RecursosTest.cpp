#include "plataforma/recursos/Recursos.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

namespace {

class RecursosTest : public ::testing::Test {
  protected:
    void SetUp() override {
        carpeta = std::filesystem::temp_directory_path() / ("dq_recursos_" + std::to_string(::getpid()));
        std::filesystem::create_directories(carpeta);
        std::ofstream(carpeta / "3-4.caf") << "x";
        habiaPrevio = std::getenv("DQ_RECURSOS") != nullptr;
        previo = habiaPrevio ? std::getenv("DQ_RECURSOS") : "";
        ::setenv("DQ_RECURSOS", carpeta.c_str(), 1);
    }
    void TearDown() override {
        if (habiaPrevio) {
            ::setenv("DQ_RECURSOS", previo.c_str(), 1);
        } else {
            ::unsetenv("DQ_RECURSOS");
        }
        std::filesystem::remove_all(carpeta);
    }
    std::filesystem::path carpeta;
    std::string previo;
    bool habiaPrevio = false;
};

TEST_F(RecursosTest, FindsByNameAndType) {
    EXPECT_EQ(recursos::rutaRecurso("3-4", "caf"), carpeta / "3-4.caf");
    EXPECT_TRUE(recursos::rutaRecurso("no-existe-9", "caf").empty());
}

TEST_F(RecursosTest, RefusesNamesThatLeaveTheBundle) {
    for (const char* nombre : {"../3-4", "sub/3-4", "..", ""}) {
        EXPECT_TRUE(recursos::rutaRecurso(nombre, "caf").empty()) << nombre;
    }
    EXPECT_TRUE(recursos::rutaRecurso("3-4", "../caf").empty());
}

}  // namespace
