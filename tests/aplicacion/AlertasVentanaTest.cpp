#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

#include "AlertasEnVentana.h"
#include "AppEnPantalla.h"
#include "EntornoAplicacion.h"
#include "aplicacion/PresentadorAlertasVentana.h"
#include "comun/ClicReal.h"

namespace {

// A window with a field that holds the keyboard and a button under where the card will be.
struct VentanaConAlerta {
    VentanaConAlerta() {
        ventana.resize(375, 667);
        campo = new QLineEdit(&ventana);
        campo->setGeometry(10, 10, 200, 30);
        debajo = new QPushButton(QStringLiteral("debajo"), &ventana);
        debajo->setGeometry(0, 0, 375, 667);
        campo->raise();
        QObject::connect(debajo, &QPushButton::clicked, [this] { ++pulsadoDebajo; });
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        campo->setFocus();
        QApplication::processEvents();
    }
    QWidget* alerta() const { return prueba::alertaVisible(ventana); }
    void mostrar(const QString& titulo, const QString& mensaje = {}) {
        presentador.mostrarConMensaje(titulo, mensaje, {QStringLiteral("No"), QStringLiteral("Sí")}, 0,
                                      [this](int i) { respuestas << i; });
    }
    static void tecla(Qt::Key k) { prueba::teclaAlFoco(k); }

    bool qt = (prueba::aplicacionQt(), true);
    QWidget ventana;
    QLineEdit* campo;
    QPushButton* debajo;
    int pulsadoDebajo = 0;
    QList<int> respuestas;
    aplicacion::PresentadorAlertasVentana presentador{[this] { return &ventana; }};
};

}  // namespace

// The alert is drawn inside the window: no window of its own appears, the cover spans the window
// and follows its size, the card sits in its middle, and the title is shown as plain text.
TEST(AlertasVentana, SeDibujaDentroDeLaVentanaSinAbrirOtra) {
    VentanaConAlerta v;
    const auto antes = QApplication::topLevelWidgets().size();
    v.mostrar(QStringLiteral("<b>¿Te gusta?</b>"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), antes);
    QWidget* a = v.alerta();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isWindow());
    EXPECT_EQ(a->window(), &v.ventana);
    EXPECT_EQ(a->geometry(), v.ventana.rect());
    auto* titulo = a->findChild<QLabel*>(QStringLiteral("tituloAlerta"));
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->textFormat(), Qt::PlainText);
    const QRect tarjeta = titulo->geometry()
                              .united(a->findChild<QWidget*>(QStringLiteral("botonAlerta0"))->geometry())
                              .united(a->findChild<QWidget*>(QStringLiteral("botonAlerta1"))->geometry());
    EXPECT_NEAR(tarjeta.center().x(), v.ventana.width() / 2, 2);
    EXPECT_TRUE(a->rect().contains(tarjeta));

    v.ventana.resize(1024, 768);
    QApplication::processEvents();
    EXPECT_EQ(a->geometry(), v.ventana.rect());
    const QWidget* boton = a->findChild<QWidget*>(QStringLiteral("botonAlerta0"));
    EXPECT_NEAR(boton->geometry().right(), 1024 / 2, 2);
    // Drawn where the user sees it: the card's colour, not the window's, under the title.
    const QImage imagen = v.ventana.grab().toImage();
    EXPECT_NE(imagen.pixelColor(titulo->geometry().left() - 4, titulo->geometry().center().y()),
              imagen.pixelColor(5, 700));
    v.tecla(Qt::Key_Escape);
    EXPECT_EQ(v.respuestas, QList<int>{0});
}

// Modal over the window: while the alert is up nothing beneath it takes a click, a key or a
// shortcut; Esc answers the cancel button, Enter the last one, each once; then the window has its
// input back, focus included.
TEST(AlertasVentana, BloqueaLaVentanaYRespondeConLasTeclas) {
    VentanaConAlerta v;
    struct Caso {
        Qt::Key tecla;
        int respuesta;
    };
    for (const Caso c : {Caso{Qt::Key_Escape, 0}, Caso{Qt::Key_Return, 1}, Caso{Qt::Key_Enter, 1}}) {
        v.respuestas.clear();
        v.mostrar(QStringLiteral("¿Te gusta?"));
        ASSERT_NE(v.alerta(), nullptr);
        comun::clicEnCentro(v.debajo);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        QTest::keyClicks(v.campo, QStringLiteral("abc"));
        EXPECT_EQ(v.pulsadoDebajo, 0);
        EXPECT_EQ(v.campo->text(), QString());
        v.tecla(c.tecla);
        v.tecla(c.tecla);
        EXPECT_EQ(v.respuestas, QList<int>{c.respuesta});
        EXPECT_EQ(v.alerta(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), v.campo);
    }
    QTest::keyClicks(v.campo, QStringLiteral("abc"));
    EXPECT_EQ(v.campo->text(), QStringLiteral("abc"));
    comun::clicEnCentro(v.debajo);
    EXPECT_EQ(v.pulsadoDebajo, 1);
}

// A later alert goes over an earlier one and takes the keys first; the earlier one then answers
// its own. A click on a button answers it.
TEST(AlertasVentana, UnaSegundaAlertaVaEncimaYRespondePrimero) {
    VentanaConAlerta v;
    QList<QString> orden;
    v.presentador.mostrar(QStringLiteral("primera"), {QStringLiteral("No"), QStringLiteral("Sí")}, 0,
                          [&orden](int i) { orden << QStringLiteral("primera %1").arg(i); });
    v.presentador.mostrarConMensaje(QStringLiteral("segunda"), QStringLiteral("https://a.example/b"),
                                    {QStringLiteral("Aceptar")}, 0,
                                    [&orden](int i) { orden << QStringLiteral("segunda %1").arg(i); });
    QWidget* arriba = v.alerta();
    ASSERT_NE(arriba, nullptr);
    auto* mensaje = arriba->findChild<QLabel*>(QStringLiteral("mensajeAlerta"));
    ASSERT_NE(mensaje, nullptr);
    EXPECT_EQ(mensaje->text(), QStringLiteral("https://a.example/b"));
    EXPECT_TRUE(mensaje->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(comun::alcanzable(arriba->findChild<QWidget*>(QStringLiteral("botonAlerta0"))));
    v.tecla(Qt::Key_Escape);
    EXPECT_EQ(orden, QList<QString>{QStringLiteral("segunda 0")});
    ASSERT_NE(v.alerta(), nullptr);
    auto* si = v.alerta()->findChild<QWidget*>(QStringLiteral("botonAlerta1"));
    ASSERT_TRUE(comun::alcanzable(si));
    comun::clicEnCentro(si);
    EXPECT_EQ(orden, (QList<QString>{QStringLiteral("segunda 0"), QStringLiteral("primera 1")}));
    EXPECT_EQ(v.alerta(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A popover or sheet shown while an alert is up opens beneath it.
TEST(AlertasVentana, LoQueSeAbreDespuesQuedaDebajo) {
    VentanaConAlerta v;
    v.mostrar(QStringLiteral("¿Te gusta?"));
    auto* hoja = new QPushButton(QStringLiteral("hoja"), &v.ventana);
    int pulsadaHoja = 0;
    QObject::connect(hoja, &QPushButton::clicked, [&pulsadaHoja] { ++pulsadaHoja; });
    hoja->setGeometry(v.ventana.rect());
    hoja->show();
    hoja->raise();
    QApplication::processEvents();
    EXPECT_TRUE(comun::alcanzable(v.alerta()->findChild<QWidget*>(QStringLiteral("botonAlerta0"))));
    comun::clicEnCentro(hoja);
    EXPECT_EQ(pulsadaHoja, 0);
    v.tecla(Qt::Key_Escape);
    EXPECT_EQ(v.respuestas, QList<int>{0});
}

// A notice for the user (a save that failed, a store opened read-only) is an alert inside the window
// once it is on view, the notice as its message; before the window opens there is nowhere to draw it.
TEST(AlertasVentana, UnAvisoConLaVentanaALaVistaEsUnaAlertaEnElla) {
    {
        prueba::EntornoAplicacion e(QStringLiteral("en"));
        EXPECT_FALSE(e.delegado->avisarEnVentana(QStringLiteral("antes")));
    }
    prueba::AppEnPantalla app(ui::Dispositivo::telefono());
    const auto antes = QApplication::topLevelWidgets().size();
    ASSERT_TRUE(app.e.delegado->avisarEnVentana(QStringLiteral("The settings could not be saved.")));
    QWidget* ventana = app.e.delegado->window();
    auto* alerta = ventana->findChild<QWidget*>(QStringLiteral("alerta"));
    ASSERT_NE(alerta, nullptr);
    EXPECT_TRUE(alerta->isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), antes);
    EXPECT_EQ(alerta->findChild<QLabel*>(QStringLiteral("mensajeAlerta"))->text(),
              QStringLiteral("The settings could not be saved."));
    EXPECT_EQ(alerta->findChild<QAbstractButton*>(QStringLiteral("botonAlerta0"))->text(),
              app.e.bundle.texto(QStringLiteral("Aceptar")));
    comun::clicEnCentro(alerta->findChild<QWidget*>(QStringLiteral("botonAlerta0")));
    EXPECT_FALSE(alerta->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
