/*
 * Checks the rule that decides whether the web view loads an address, refuses it or hands it to
 * the browser. The decision depends on the address, the player's address and three flags, and a
 * table of cases runs through their combinations.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "plataforma/web/PoliticaNavegacion.h"

using web::decidirNavegacion;
using web::DecisionNavegacion;

TEST(PoliticaNavegacion, SoloElReproductorDentroYLosEnlacesDelUsuarioFuera) {
    // A destination counts as the player's when scheme, host and port all agree: upper case in the
    // host makes no difference, but port 8443, plain http or a longer host name that merely begins
    // the same is refused.
    const QUrl reproductor("https://reproductor.example");
    struct Caso {
        const char* destino;
        bool principal;
        bool enlace;
        bool propia;
        DecisionNavegacion esperada;
    };
    using D = DecisionNavegacion;
    // The flags narrow each other. about:blank passes only outside the main frame, a data page
    // only in the main frame with propia set, and opening outside needs the main frame, a followed
    // link and an http or https address. Other schemes are refused even with the flags set.
    const Caso casos[] = {
        {"https://reproductor.example/video/1?h=2", false, false, false, D::Permitir},
        {"https://REPRODUCTOR.example/video/1", true, false, false, D::Permitir},
        {"https://reproductor.example:8443/video/1", false, false, false, D::Rechazar},
        {"http://reproductor.example/video/1", false, false, false, D::Rechazar},
        {"https://reproductor.example.otro.example/", false, false, false, D::Rechazar},
        {"https://otro.example/", false, false, false, D::Rechazar},
        {"about:blank", false, false, false, D::Permitir},
        {"about:blank", true, false, false, D::Rechazar},
        // Our own page, once, when it has just been handed over.
        {"data:text/html;charset=UTF-8,%3Chtml%3E", true, false, true, D::Permitir},
        {"data:text/html;charset=UTF-8,%3Chtml%3E", true, false, false, D::Rechazar},
        {"data:text/html,x", false, false, true, D::Rechazar},
        // The user follows a link out of the player: the browser takes it. A page that moves the
        // view by itself is refused.
        {"https://otro.example/ver", true, true, false, D::AbrirFuera},
        {"http://otro.example/ver", true, true, false, D::AbrirFuera},
        {"https://otro.example/ver", true, false, false, D::Rechazar},
        {"https://otro.example/ver", false, true, false, D::Rechazar},
        {"file:///etc/passwd", true, true, true, D::Rechazar},
        {"file:///etc/passwd", false, false, false, D::Rechazar},
        {"javascript:alert(1)", true, true, false, D::Rechazar},
        {"ftp://reproductor.example/x", true, true, false, D::Rechazar},
    };
    for (const Caso& c : casos) {
        // Adds the address to a failure message, since all the cases share one assertion.
        SCOPED_TRACE(c.destino);
        EXPECT_EQ(decidirNavegacion(QUrl(c.destino), reproductor, c.principal, c.enlace, c.propia),
                  c.esperada);
    }
    // With no player address nothing from outside loads.
    EXPECT_EQ(decidirNavegacion(QUrl("https://reproductor.example/video/1"), QUrl(), false, false, false),
              D::Rechazar);
    // Destination and player agree here, yet the answer is still no: a player address without
    // https lets nothing in.
    EXPECT_EQ(decidirNavegacion(QUrl("http://reproductor.example/video/1"),
                                QUrl("http://reproductor.example"), false, false, false),
              D::Rechazar);
}
