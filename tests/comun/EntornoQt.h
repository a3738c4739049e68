#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace comun {

// One Qt application for a whole test program, made before its first test and destroyed after its
// last, so the tests share one event loop and whatever the preparation step loads. `Aplicacion` is
// QGuiApplication for suites without widgets and QApplication for those with.
template <class Aplicacion>
class EntornoQt : public ::testing::Environment {
  public:
    // `antes` runs before the application is made (what Qt reads once at its start), `preparar` after.
    explicit EntornoQt(std::function<void()> preparar = {}, std::function<void()> antes = {})
        : preparar_(std::move(preparar)), antes_(std::move(antes)) {}

    void SetUp() override {
        if (antes_)
            antes_();
        static int argc = 1;
        static char nombre[] = "tests";
        static char* argv[] = {nombre, nullptr};
        app_ = std::make_unique<Aplicacion>(argc, argv);
        if (preparar_)
            preparar_();
    }
    void TearDown() override { app_.reset(); }

  private:
    std::function<void()> preparar_;
    std::function<void()> antes_;
    std::unique_ptr<Aplicacion> app_;
};

}  // namespace comun
