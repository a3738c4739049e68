/*
 * Registers a QApplication test environment with Google Test during static initialisation.
 */
#include <QApplication>

#include "comun/EntornoQt.h"

namespace {

[[maybe_unused]] auto* const entorno =
    ::testing::AddGlobalTestEnvironment(new comun::EntornoQt<QApplication>);

}  // namespace
