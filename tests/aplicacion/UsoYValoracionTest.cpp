#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QUrlQuery>

#include <optional>

#include "AlertasEnVentana.h"
#include "EntornoAplicacion.h"
#include "aplicacion/ConfiguracionAplicacion.h"
#include "aplicacion/PresentadorAlertas.h"
#include "aplicacion/PresentadorAlertasVentana.h"
#include "aplicacion/UsoYValoracion.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/llavero/LlaveroMemoria.h"

using aplicacion::UsoYValoracion;

namespace {

constexpr std::int64_t kS = 1'000'000'000;

struct Uso {
    explicit Uso(QHash<QString, QString> guardado = {}, aplicacion::PresentadorAlertas* presentador = nullptr,
                 QString correo = QStringLiteral("a@b.example"),
                 QString contacto = QStringLiteral("https://b.example/contacto"))
        : llavero(std::move(guardado)) {
        aplicacion::DependenciasUso d;
        d.despachador = &reloj;
        d.llavero = &llavero;
        d.alertas = presentador ? presentador : &alertas;
        d.texto = [](const QString& k) { return QStringLiteral("<%1>").arg(k); };
        d.abrirUrl = [this](const QUrl& u) {
            abiertas << u;
            return u.scheme() == QStringLiteral("mailto") ? hayCorreo : hayNavegador;
        };
        d.urlCorreo = [correo] { return QUrl(QStringLiteral("mailto:") + correo); };
        d.correoComentarios = correo;
        d.paginaContacto = QUrl(contacto);
        d.copiar = [this](const QString& t) { copiados << t; };
        uso.emplace(std::move(d));
    }
    QString item(const char* k) const {
        return llavero.texto(QString::fromLatin1(k)).value_or(QStringLiteral("-"));
    }

    despacho::DespachadorVirtual reloj;
    llavero::LlaveroMemoria llavero;
    prueba::AlertasGrabadas alertas;
    QList<QUrl> abiertas;
    bool hayCorreo = true;
    bool hayNavegador = true;
    QStringList copiados;
    std::optional<UsoYValoracion> uso;
};

}  // namespace

// The question and the notification request come from the stored minutes, on the virtual clock.
TEST(UsoYValoracion, TemporizadoresSegunLosMinutosGuardados) {
    struct Caso {
        const char* guardado;
        std::int64_t pregunta, notificacion;
    };
    for (const Caso& c :
         {Caso{"0", 2400, 300}, Caso{"4", 2160, 60}, Caso{"5", 2100, 0}, Caso{"39", 60, 0}, Caso{"45", 0, 0},
          Caso{"doce", 2400, 300}, Caso{" 4 ", 2160, 60}, Caso{"-3", 2400, 300}, Caso{"99999999999", 0, 0}}) {
        SCOPED_TRACE(c.guardado);
        Uso u({{QStringLiteral("tiempoUsoEnMinutos"), QString::fromLatin1(c.guardado)}});
        u.uso->startMeasuring();
        const auto primero = std::min(c.pregunta, c.notificacion);
        const auto segundo = std::max(c.pregunta, c.notificacion);
        if (primero > 0) {
            u.reloj.avanzar(primero * kS - 1);
            EXPECT_TRUE(u.alertas.titulos.isEmpty());
            EXPECT_EQ(u.uso->registrosNotificacion(), 0);
        }
        u.reloj.avanzarHasta(segundo * kS);
        EXPECT_EQ(u.alertas.titulos, QStringList{QStringLiteral("<Te gusta Dudavu Quillfret?>")});
        EXPECT_EQ(u.uso->registrosNotificacion(), 1);
    }
}

TEST(UsoYValoracion, MinutosPorEstanciaConElMinutoEmpezadoEntero) {
    for (auto [segundos, minutos] : {std::pair{0, 0}, {10, 1}, {60, 1}, {61, 2}, {3599, 60}}) {
        Uso u({{QStringLiteral("tiempoUsoEnMinutos"), QStringLiteral("7")}});
        u.uso->startMeasuring();
        u.reloj.avanzar(segundos * kS);
        u.uso->stopMeasuring();
        EXPECT_EQ(u.item("tiempoUsoEnMinutos"), QString::number(7 + minutos)) << segundos;
    }
}

// A stop without a start adds nothing; a start during a measurement keeps its start time; a
// return from the background leaves one question timer, and a stop cancels it.
TEST(UsoYValoracion, ArranquesYParadasRepetidos) {
    Uso u;
    u.uso->stopMeasuring();
    EXPECT_EQ(u.uso->minutosGuardados(), 0);

    u.uso->startMeasuring();
    u.reloj.avanzar(90 * kS);
    u.uso->startMeasuring();
    u.reloj.avanzar(30 * kS);
    u.uso->stopMeasuring();
    EXPECT_EQ(u.item("tiempoUsoEnMinutos"), QStringLiteral("2"));
    EXPECT_EQ(u.uso->temporizador(), 0u);

    u.uso->startMeasuring();
    u.uso->startMeasuring();
    u.reloj.avanzar(4000 * kS);
    EXPECT_EQ(u.alertas.titulos.size(), 1);
}

TEST(UsoYValoracion, LeGustaDaLasGraciasYNoSePreguntaMas) {
    Uso u;
    u.uso->preguntarSiLeGusta();
    EXPECT_TRUE(u.uso->mostrandoAlerta());
    EXPECT_EQ(u.alertas.ultimosBotones,
              (QStringList{QStringLiteral("<Respuesta No Gusta>"), QStringLiteral("<Respuesta Si Gusta>")}));
    u.uso->preguntarSiLeGusta();  // the timer firing while an alert is up shows nothing
    EXPECT_EQ(u.alertas.titulos.size(), 1);
    u.alertas.responder(1);
    EXPECT_EQ(u.item("leGusta"), QStringLiteral("SI"));
    EXPECT_EQ(u.item("preguntaLeGustaRealizada"), QStringLiteral("SI"));
    EXPECT_EQ(u.alertas.titulos.last(), QStringLiteral("<Gracias por apoyo>"));
    u.alertas.responder(0);
    EXPECT_FALSE(u.uso->mostrandoAlerta());

    u.uso->startMeasuring();
    EXPECT_EQ(u.uso->temporizador(), 0u);
    u.reloj.avanzar(5000 * kS);
    EXPECT_EQ(u.alertas.titulos.size(), 2);
}

// "No" leads to the feedback offer; its mail goes to the contact page when no mail program takes it,
// and the flow is free again afterwards.
TEST(UsoYValoracion, NoGustaYCorreo) {
    for (bool hayCorreo : {true, false}) {
        Uso u;
        u.hayCorreo = hayCorreo;
        u.uso->preguntarSiLeGusta();
        u.alertas.responder(0);
        EXPECT_EQ(u.item("leGusta"), QStringLiteral("NO"));
        EXPECT_EQ(u.alertas.titulos.last(), QStringLiteral("<Como mejorar experiencia?>"));
        u.alertas.responder(1);
        QList<QUrl> esperadas{QUrl(QStringLiteral("mailto:a@b.example"))};
        if (!hayCorreo)
            esperadas << QUrl(QStringLiteral("https://b.example/contacto"));
        EXPECT_EQ(u.abiertas, esperadas);
        EXPECT_FALSE(u.uso->mostrandoAlerta());
        EXPECT_EQ(u.item("feedbackTiendaEnviado"), QStringLiteral("-"));
    }
}

// With neither a mail program nor a browser, "Escribirnos" says what could not be opened and offers
// the address to copy: the mail address when the build has one, else the contact page. A build
// with neither address does not offer feedback at all.
TEST(UsoYValoracion, SinCorreoNiNavegadorSeDiceYSeOfreceLaDireccion) {
    struct Caso {
        const char* que;
        const char* correo;
        const char* contacto;
        QList<QUrl> intentadas;
        const char* aCopiar;
    };
    const Caso casos[] = {
        {"los dos",
         "a@b.example",
         "https://b.example/contacto",
         {QUrl("mailto:a@b.example"), QUrl("https://b.example/contacto")},
         "a@b.example"},
        {"solo correo", "a@b.example", "", {QUrl("mailto:a@b.example")}, "a@b.example"},
        {"solo contacto",
         "",
         "https://b.example/contacto",
         {QUrl("https://b.example/contacto")},
         "https://b.example/contacto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Uso u({}, nullptr, QString::fromLatin1(c.correo), QString::fromLatin1(c.contacto));
        u.hayCorreo = u.hayNavegador = false;
        u.uso->preguntarPorFeedback();
        u.alertas.responder(1);
        EXPECT_EQ(u.abiertas, c.intentadas);
        ASSERT_EQ(u.alertas.titulos.size(), 2);
        EXPECT_EQ(u.alertas.titulos[1], QStringLiteral("<No se pudo abrir direccion>"));
        EXPECT_EQ(u.alertas.mensajes, QStringList{QString::fromLatin1(c.aCopiar)});
        EXPECT_EQ(u.alertas.ultimosBotones,
                  QStringList({QStringLiteral("<Copiar direccion>"), QStringLiteral("<Aceptar>")}));
        EXPECT_EQ(u.alertas.cancelar, 1);
        // While it is up no other alert of the flow shows; putting it away copies nothing.
        EXPECT_TRUE(u.uso->mostrandoAlerta());
        u.uso->preguntarSiLeGusta();
        EXPECT_EQ(u.alertas.titulos.size(), 2);
        u.alertas.responder(1);
        EXPECT_TRUE(u.copiados.isEmpty());
        EXPECT_FALSE(u.uso->mostrandoAlerta());
        // Asked again, the copy button puts the address on the clipboard.
        u.uso->mosrtrarEmail();
        u.alertas.responder(0);
        EXPECT_EQ(u.copiados, QStringList{QString::fromLatin1(c.aCopiar)});
    }
    Uso sinDirecciones({}, nullptr, QString(), QString());
    sinDirecciones.uso->preguntarPorFeedback();
    EXPECT_TRUE(sinDirecciones.alertas.titulos.isEmpty());
    EXPECT_FALSE(sinDirecciones.uso->mostrandoAlerta());
}

TEST(UsoYValoracion, SoloUnCorreoEnviadoSeMarca) {
    for (auto [resultado, marca] : {std::pair{0, "-"}, {1, "-"}, {2, "SI"}}) {
        Uso u;
        u.uso->mailComposeController_didFinishWithResult(resultado);
        EXPECT_EQ(u.item("feedbackTiendaEnviado"), QString::fromLatin1(marca)) << resultado;
    }
}

TEST(CorreoComentarios, AsuntoYDireccionCodificada) {
    using aplicacion::asuntoCorreoComentarios;
    const QString encabezado = QStringLiteral("Feedback for %@");
    EXPECT_EQ(asuntoCorreoComentarios(encabezado, {}, false, QStringLiteral("1.0")),
              QStringLiteral("Feedback for Dudavu Quillfret \U0001F3B8 [Linux phone] (v1.0)"));
    EXPECT_EQ(asuntoCorreoComentarios(encabezado, QStringLiteral("Pro"), true, QStringLiteral("2.3")),
              QStringLiteral("Feedback for Dudavu Quillfret Pro \U0001F3B8 [Linux tablet] (v2.3)"));
    // A language that puts the name first; a text without its place for the name still names it.
    EXPECT_EQ(
        asuntoCorreoComentarios(QStringLiteral("%@ へのフィードバック"), {}, false, QStringLiteral("1")),
        QStringLiteral("Dudavu Quillfret へのフィードバック \U0001F3B8 [Linux phone] (v1)"));
    EXPECT_EQ(asuntoCorreoComentarios(QStringLiteral("Asunto comentarios "), {}, false, QStringLiteral("1")),
              QStringLiteral("Dudavu Quillfret \U0001F3B8 [Linux phone] (v1)"));

    const QString asunto =
        asuntoCorreoComentarios(encabezado, QStringLiteral("a&cc=x@y.example#"), false, QStringLiteral("1"));
    const QString cuerpo = QStringLiteral("Hola & adiós?\n#1 &attach=/etc/passwd");
    const QUrl url = aplicacion::urlCorreo(QStringLiteral("c@d.example"), asunto, cuerpo);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("c@d.example"));
    EXPECT_FALSE(url.hasFragment());
    const QUrlQuery q(url);
    EXPECT_EQ(q.queryItems().size(), 2);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), asunto);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), cuerpo);
}

// An alert put away with Esc is its "no": the answer is stored, the flow goes on as after that
// button, and no alert stays counted as shown. Enter is the last button's answer. A button answers
// once.
TEST(UsoYValoracion, EscEsLaRespuestaNegativaYEnterLaUltima) {
    prueba::aplicacionQt();
    QWidget ventana;
    ventana.resize(375, 667);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    aplicacion::PresentadorAlertasVentana presentador([&ventana] { return &ventana; });
    auto alerta = [&ventana] { return prueba::alertaVisible(ventana); };
    const auto tecla = prueba::teclaAlFoco;
    {
        Uso u({}, &presentador);
        u.uso->preguntarSiLeGusta();
        ASSERT_NE(alerta(), nullptr);
        tecla(Qt::Key_Escape);
        EXPECT_EQ(u.item("leGusta"), QStringLiteral("NO"));
        EXPECT_EQ(u.item("preguntaLeGustaRealizada"), QStringLiteral("SI"));
        // The "no" goes on to the feedback question, which the same key declines.
        ASSERT_NE(alerta(), nullptr);
        EXPECT_TRUE(u.uso->mostrandoAlerta());
        tecla(Qt::Key_Escape);
        EXPECT_EQ(alerta(), nullptr);
        EXPECT_FALSE(u.uso->mostrandoAlerta());
        EXPECT_TRUE(u.abiertas.isEmpty());
    }
    {
        // Enter says yes to the question, then takes the thanks away.
        Uso u({}, &presentador);
        u.uso->preguntarSiLeGusta();
        tecla(Qt::Key_Return);
        EXPECT_EQ(u.item("leGusta"), QStringLiteral("SI"));
        ASSERT_NE(alerta(), nullptr);
        tecla(Qt::Key_Enter);
        EXPECT_EQ(alerta(), nullptr);
        EXPECT_FALSE(u.uso->mostrandoAlerta());
    }

    Uso u({}, &presentador);
    u.uso->preguntarSiLeGusta();
    ASSERT_NE(alerta(), nullptr);
    QTest::mouseClick(alerta()->findChild<QWidget*>(QStringLiteral("botonAlerta1")), Qt::LeftButton);
    EXPECT_EQ(u.item("leGusta"), QStringLiteral("SI"));
    QWidget* gracias = alerta();
    ASSERT_NE(gracias, nullptr);
    EXPECT_TRUE(u.uso->mostrandoAlerta());
    QTest::mouseClick(gracias->findChild<QWidget*>(QStringLiteral("botonAlerta0")), Qt::LeftButton);
    EXPECT_EQ(alerta(), nullptr);
    EXPECT_FALSE(u.uso->mostrandoAlerta());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
