#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

// Animations tick through the application's timer machinery, so the suite runs inside one app.
class EntornoQt : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char nombre[] = "tests_animacion";
        static char* argv[] = {nombre, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

  private:
    QGuiApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const entorno = ::testing::AddGlobalTestEnvironment(new EntornoQt);

}  // namespace
