#include <gtest/gtest.h>

#include <QCoreApplication>
#include <csignal>

#include "EntornoAplicacion.h"
#include "aplicacion/SenalesSalida.h"

TEST(SenalesSalida, TermAndIntQuitThroughTheRunLoopInsteadOfEndingTheProcess) {
    prueba::aplicacionQt();
    for (const int senal : {SIGTERM, SIGINT}) {
        int salidas = 0;
        {
            aplicacion::SenalesSalida senales([&salidas] { ++salidas; });
            ASSERT_TRUE(senales.instalada());
            ASSERT_EQ(std::raise(senal), 0);  // without the handler the test process ends here
            EXPECT_EQ(salidas, 0) << "nothing runs inside the signal handler";
            QCoreApplication::processEvents();
            EXPECT_EQ(salidas, 1) << senal;
            // Two signals before the loop runs still quit once.
            std::raise(senal);
            std::raise(senal);
            QCoreApplication::processEvents();
            EXPECT_EQ(salidas, 2) << senal;
        }
    }
}
