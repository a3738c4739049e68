/*
 * Checks how the service set fills its gaps and how the recording doubles for opening URLs and
 * delivering tokens answer, with no real browser or messaging behind them.
 */
#include <gtest/gtest.h>

#include "plataforma/servicios/AbridorUrlEscritorio.h"
#include "plataforma/servicios/AbridorUrlRegistro.h"
#include "plataforma/servicios/MensajeriaRegistro.h"
#include "plataforma/servicios/ServiciosAplicacion.h"

using namespace servicios;

TEST(Servicios, CompletarDaLosPropiosYRespetaLosDados) {
    ServiciosAplicacion s;
    auto abridor = std::make_shared<AbridorUrlRegistro>();
    // Set before completar(), which fills what is missing and must keep this same object.
    s.abridorUrl = abridor;
    s.completar();
    EXPECT_TRUE(s.analitica && s.mensajeria && s.eventosSociales && s.resena);
    EXPECT_EQ(s.abridorUrl, abridor);
    ServiciosAplicacion propios;
    propios.completar();
    EXPECT_NE(dynamic_cast<AbridorUrlEscritorio*>(propios.abridorUrl.get()), nullptr);
}

TEST(Servicios, AbridorRegistraYRespondeComoSeLeDice) {
    AbridorUrlRegistro a;
    a.acepta = [](const QUrl& u) { return u.scheme() != QStringLiteral("mailto"); };
    EXPECT_FALSE(a.abrir(QUrl(QStringLiteral("mailto:x@y.example"))));
    EXPECT_TRUE(a.abrir(QUrl(QStringLiteral("https://y.example"))));
    // Both URLs count, so the refused mailto is recorded too: acepta decides the answer, not the
    // record.
    EXPECT_EQ(a.abiertas.size(), 2);
}

TEST(Servicios, MensajeriaSinReceptorNoEntregaNada) {
    MensajeriaRegistro m;
    // With no receiver the delivery reports false; the same call succeeds once one is set.
    EXPECT_FALSE(m.entregarToken(QStringLiteral("t")));
    QString recibido;
    m.establecerReceptorToken([&](const QString& t) { recibido = t; });
    EXPECT_TRUE(m.entregarToken(QStringLiteral("t")));
    EXPECT_EQ(recibido, QStringLiteral("t"));
}
