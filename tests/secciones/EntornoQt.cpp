#include <QApplication>

#include <gtest/gtest.h>

#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"

namespace {

// One application for the suite, the packaged fonts loaded by path, an English phone.
class EntornoQt : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char nombre[] = "tests_secciones";
        static char* argv[] = {nombre, nullptr};
        app_ = new QApplication(argc, argv);
        ui::Fuentes::cargarArchivos();
        ui::Dispositivo::establecer(ui::Dispositivo::telefono());
    }
    void TearDown() override { delete app_; }

  private:
    QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const entorno = ::testing::AddGlobalTestEnvironment(new EntornoQt);

}  // namespace
