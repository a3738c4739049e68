#include "plataforma/recursos/Recursos.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "comun/CarpetaTemporal.h"

namespace {

class RecursosTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(carpeta.ruta() / "3-4.caf") << "x";
        habiaPrevio = std::getenv("DQ_RECURSOS") != nullptr;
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

}  // namespace
