/*
 * Registers a QGuiApplication test environment with Google Test during static initialisation.
 */
#include <QGuiApplication>

#include "comun/EntornoQt.h"

namespace {

[[maybe_unused]] auto* const entorno =
    ::testing::AddGlobalTestEnvironment(new comun::EntornoQt<QGuiApplication>);

}  // namespace
