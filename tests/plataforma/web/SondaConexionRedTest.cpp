#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>

#include "plataforma/web/SondaConexionRed.h"

using namespace std::chrono_literals;

namespace {

// A local web server that answers every request with `respuesta`, or never answers when it is empty.
class Servidor {
  public:
    explicit Servidor(QByteArray respuesta) : respuesta_(std::move(respuesta)) {
        EXPECT_TRUE(servidor_.listen(QHostAddress::LocalHost));
        QObject::connect(&servidor_, &QTcpServer::newConnection, &servidor_, [this] {
            while (QTcpSocket* s = servidor_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    s->readAll();
                    if (!respuesta_.isEmpty()) {
                        s->write(respuesta_);
                        s->disconnectFromHost();
                    }
                });
            }
        });
    }
    QUrl direccion(const char* ruta = "/") const {
        return QUrl(
            QStringLiteral("http://127.0.0.1:%1%2").arg(servidor_.serverPort()).arg(QLatin1String(ruta)));
    }

  private:
    QByteArray respuesta_;
    QTcpServer servidor_;
};

// Runs one probe and waits for its answer (the probe's own time-out bounds the wait).
std::optional<bool> probar(web::SondaConexionRed& sonda, const QUrl& url, bool* dentro = nullptr) {
    std::optional<bool> r;
    bool enLlamada = true;
    sonda.comprobar(url, [&](bool ok) {
        r = ok;
        if (dentro)
            *dentro = enLlamada;
    });
    enLlamada = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.has_value(); }, 10000));
    return r;
}

}  // namespace

TEST(SondaConexionRed, RespuestasDelServidor) {
    struct Caso {
        const char* nombre;
        QByteArray respuesta;
        bool alcanzable;
    };
    const Caso casos[] = {
        {"200", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello", true},
        {"204", "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n", true},
        {"404", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", false},
        {"500", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
         false},
        {"basura", "not http at all\r\n\r\n", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Servidor s(c.respuesta);
        web::SondaConexionRed sonda(5s);
        EXPECT_EQ(probar(sonda, s.direccion()), c.alcanzable);
    }
}

// A server that never answers costs the time-out, not more; a closed port, an empty address or a
// non-web scheme answers no, and never from inside the call that asked.
TEST(SondaConexionRed, SinServidorOSinRespuestaEsNo) {
    Servidor mudo{QByteArray()};
    web::SondaConexionRed rapida(150ms);
    EXPECT_EQ(probar(rapida, mudo.direccion()), false);

    QTcpServer cerrado;
    ASSERT_TRUE(cerrado.listen(QHostAddress::LocalHost));
    const quint16 puerto = cerrado.serverPort();
    cerrado.close();
    web::SondaConexionRed sonda(5s);
    EXPECT_EQ(probar(sonda, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(puerto))), false);
    for (const char* url : {"", "file:///etc/hosts", "ftp://127.0.0.1/", "https://"}) {
        SCOPED_TRACE(url);
        bool dentro = true;
        EXPECT_EQ(probar(sonda, QUrl(QString::fromLatin1(url)), &dentro), false);
        EXPECT_FALSE(dentro);
    }
}

// A cancelled or destroyed probe never answers: a probe of the same silent server, waited out to
// its longer time-out, outlasts the time-outs the cancelled ones had.
TEST(SondaConexionRed, CancelarCallaLaRespuesta) {
    Servidor mudo{QByteArray()};
    int calladas = 0;
    web::SondaConexionRed sonda(100ms);
    sonda.comprobar(mudo.direccion(), [&](bool) { ++calladas; });
    sonda.cancelar();
    auto efimera = std::make_unique<web::SondaConexionRed>(100ms);
    efimera->comprobar(mudo.direccion(), [&](bool) { ++calladas; });
    efimera.reset();
    // A new probe replaces the one running.
    web::SondaConexionRed otra(100ms);
    otra.comprobar(mudo.direccion(), [&](bool) { ++calladas; });

    web::SondaConexionRed testigo(400ms);
    EXPECT_EQ(probar(otra, mudo.direccion()), false);
    EXPECT_EQ(probar(testigo, mudo.direccion()), false);
    EXPECT_EQ(calladas, 0);
}
