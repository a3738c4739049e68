#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "PruebaLecciones.h"
#include "comun/ClicReal.h"
#include "comun/DispositivoOrientado.h"
#include "lecciones/CeldaLeccion.h"
#include "lecciones/LeccionViewController.h"
#include "lecciones/LeccionesViewController.h"
#include "vistas/botones/BotonVectorColorView.h"

using lecciones::CeldaLeccion;
using lecciones::LeccionesViewController;

namespace {

struct Lista {
    explicit Lista(const ui::Dispositivo& d, bool conVideo = true) : dispositivo(d) {
        falsos.textos = {{"lecciones", "Lessons"},
                         {"mejora tu nivel", "Play better"},
                         {"caged-titulo", "The CAGED system"},
                         {"caged-descripcion", "Five shapes."}};
        lecciones::ServiciosLeccion s = falsos.servicios();
        if (!conVideo) {
            s.direccionServicioVideo.clear();
            s.direccionReproductorVideo.clear();
        }
        vc = std::make_unique<LeccionesViewController>(std::move(s));
        vc->setNavegador([this] { return &navegador; });
        vc->resize(d.limitesPantalla.toSize());
        vc->cargarVistaSiHaceFalta();
        vc->viewWillAppear(false);
        vc->viewDidAppear(false);
    }

    CeldaLeccion* celda(int fila) {
        vc->tabla()->desplazarAFila({0, fila}, ui::PosicionDesplazamiento::Arriba, false);
        return dynamic_cast<CeldaLeccion*>(vc->tabla()->celdaEnRuta({0, fila}));
    }
    QString texto(const char* nombre) { return vc->findChild<QLabel*>(nombre)->text(); }

    prueba::DispositivoPrueba dispositivo;
    prueba::ServiciosFalsos falsos;
    prueba::NavegadorFalso navegador;
    std::unique_ptr<LeccionesViewController> vc;
};

}  // namespace

TEST(Lecciones, TreintaYCincoFilasConSusTextosYElJuegoCeldaAFila) {
    Lista l(ui::Dispositivo::telefono());
    ASSERT_EQ(l.vc->lecciones().size(), 35u);
    EXPECT_EQ(l.vc->tabla()->numeroFilas(0), 35);
    EXPECT_EQ(l.vc->tabla()->rectanguloFila({0, 0}).height(), 400);
    EXPECT_EQ(l.texto("leccionesLabel"), "Lessons");
    EXPECT_EQ(l.texto("mejoraLabel"), "Play better");
    EXPECT_EQ(l.texto("quillfretLabel"), "Dudavu Quillfret");

    CeldaLeccion* caged = l.celda(20);
    ASSERT_NE(caged, nullptr);
    EXPECT_EQ(caged->titulo()->text(), "The CAGED system");
    EXPECT_EQ(caged->descripcion()->text(), "Five shapes.");
    EXPECT_EQ(caged->titulo()->textFormat(), Qt::PlainText);
    // A key the tables lack shows itself.
    CeldaLeccion* ultima = l.celda(34);
    ASSERT_NE(ultima, nullptr);
    EXPECT_EQ(ultima->titulo()->text(), "aminorbluesbacking-titulo");
    EXPECT_EQ(ultima->descripcion()->text(), "aminorbluesbacking-descripcion");
}

// Play in a row opens that row's lesson full screen over the list; the page's back button brings
// the list back.
TEST(Lecciones, PlayAbreLaLeccionDeSuFila) {
    Lista l(ui::Dispositivo::telefono());
    for (const auto& [fila, id] :
         {std::pair{20, "caged"}, std::pair{34, "aminorbluesbacking"}, std::pair{0, "basicconcepts"}}) {
        SCOPED_TRACE(id);
        CeldaLeccion* c = l.celda(fila);
        ASSERT_NE(c, nullptr);
        QTest::mouseClick(c->botonPlay(), Qt::LeftButton);
        lecciones::LeccionViewController* pagina = l.vc->leccionPresentada();
        ASSERT_NE(pagina, nullptr);
        EXPECT_EQ(pagina->leccionId(), id);
        EXPECT_NE(l.vc->contenedorPresentacion(), nullptr);
        pagina->findChild<QAbstractButton*>("botonAtras")->click();
        EXPECT_EQ(l.vc->presentado(), nullptr);
    }
    // One probe per page opened: each click opened one page.
    EXPECT_EQ(l.falsos.sonda->direcciones().size(), 3u);

    for (int fuera : {-1, 35, 1000}) {
        l.vc->irALeccion(fuera);
        EXPECT_EQ(l.vc->presentado(), nullptr) << fuera;
    }
}

// The whole row is the lesson's: a click on its title, its description or its picture opens it, as
// its play button does, where a finger meets them (a drag that scrolls the list opens nothing).
TEST(Lecciones, ElTituloLaDescripcionYLaImagenAbrenSuLeccion) {
    for (bool tableta : {false, true}) {
        Lista l(comun::dispositivoOrientado(tableta, false));
        l.vc->show();
        for (const char* parte : {"tituloLeccion", "descripcionLeccion", "imagenLeccion"}) {
            SCOPED_TRACE(testing::Message() << parte << (tableta ? " tablet" : " phone"));
            CeldaLeccion* c = l.celda(20);
            ASSERT_NE(c, nullptr);
            auto* w = c->findChild<QLabel*>(QString::fromLatin1(parte));
            ASSERT_NE(w, nullptr);
            comun::clicEnCentro(w);
            lecciones::LeccionViewController* pagina = l.vc->leccionPresentada();
            ASSERT_NE(pagina, nullptr);
            EXPECT_EQ(pagina->leccionId(), "caged");
            pagina->findChild<QAbstractButton*>("botonAtras")->click();
            ASSERT_EQ(l.vc->presentado(), nullptr);
        }
        // A drag that starts on a title scrolls the list and opens nothing.
        CeldaLeccion* c = l.celda(20);
        QWidget* vista = l.vc->tabla();
        const QPoint desde = c->titulo()->mapTo(vista, c->titulo()->rect().center());
        QTest::mousePress(vista, Qt::LeftButton, {}, desde);
        for (int paso = 1; paso <= 10; ++paso)
            QTest::mouseMove(vista, desde - QPoint(0, 15 * paso));
        QTest::mouseRelease(vista, Qt::LeftButton, {}, desde - QPoint(0, 150));
        EXPECT_EQ(l.vc->presentado(), nullptr);
    }
}

// A build with no video service plays no video: no lesson picture carries the play sign, and a tap on
// the picture still opens its lesson; a build with one shows the sign.
TEST(Lecciones, SinServicioDeVideoNingunaImagenLlevaPlay) {
    for (bool conVideo : {false, true}) {
        SCOPED_TRACE(conVideo ? "video" : "no video");
        Lista l(ui::Dispositivo::telefono(), conVideo);
        l.vc->show();
        for (int fila : {0, 20}) {
            CeldaLeccion* c = l.celda(fila);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->botonPlay()->isVisibleTo(c), conVideo) << fila;
        }
        comun::clicEnCentro(l.celda(20)->imagen());
        ASSERT_NE(l.vc->leccionPresentada(), nullptr);
        EXPECT_EQ(l.vc->leccionPresentada()->leccionId(), "caged");
    }
}

// The ways back as a finger meets them: a click at the centre of the home button of the list, and of
// the back button of a lesson page, goes to that button and does its work, on every layout and
// whatever the page learnt of the video service.
TEST(Lecciones, LosBotonesDeVueltaTomanElClicEnCadaDisposicion) {
    for (bool tableta : {false, true})
        for (bool horizontal : {false, true}) {
            SCOPED_TRACE(std::string(tableta ? "tablet" : "phone") + (horizontal ? " landscape" : ""));
            Lista l(comun::dispositivoOrientado(tableta, horizontal));
            auto* home = l.vc->findChild<QWidget*>("botonAtras");
            EXPECT_EQ(comun::clicEnCentro(home)->objectName().toStdString(), "botonAtras");
            EXPECT_EQ(l.navegador.seleccionadas.size(), 1u);

            for (int respuesta : {-1, 0, 1}) {  // still probing, offline, online
                SCOPED_TRACE(respuesta);
                CeldaLeccion* c = l.celda(8);
                ASSERT_NE(c, nullptr);
                EXPECT_EQ(comun::clicEnCentro(c->botonPlay())->objectName().toStdString(),
                          "botonPlayLeccion");
                lecciones::LeccionViewController* pagina = l.vc->leccionPresentada();
                ASSERT_NE(pagina, nullptr);
                if (respuesta >= 0) {
                    ASSERT_TRUE(l.falsos.sonda->responder(respuesta == 1));
                }
                auto* atras = pagina->findChild<QWidget*>("botonAtras");
                EXPECT_EQ(comun::clicEnCentro(atras)->objectName().toStdString(), "botonAtras");
                EXPECT_EQ(l.vc->presentado(), nullptr);
            }
        }
}

TEST(Lecciones, HomeYRotacion) {
    Lista l(ui::Dispositivo::telefono());
    l.vc->findChild<QAbstractButton*>("botonAtras")->click();
    ASSERT_EQ(l.navegador.seleccionadas.size(), 1u);
    EXPECT_EQ(l.navegador.seleccionadas[0], secciones::IndiceSeccion::Home);

    ui::Dispositivo::establecer(comun::dispositivoOrientado(false, true));
    l.vc->transicionarATamano(QSizeF(667, 375));
    EXPECT_EQ(l.navegador.ocultaciones, 1);
    EXPECT_EQ(l.vc->tabla()->geometry(), QRect(10, 125, 647, 235));
    EXPECT_EQ(l.vc->findChild<QWidget*>("botonAtras")->geometry(), QRect(25, 25, 20, 20));
}

// A language change reloads every text; the reload leaves one connection per button.
TEST(Lecciones, UnaRecargaCambiaLosTextosSinDuplicarAcciones) {
    Lista l(ui::Dispositivo::telefono());
    l.falsos.textos = {{"lecciones", "Lecciones"},
                       {"mejora tu nivel", "Mejora tu nivel"},
                       {"caged-titulo", "El sistema CAGED"},
                       {"caged-descripcion", "Cinco formas."}};
    l.vc->viewDidLoad();
    EXPECT_EQ(l.texto("leccionesLabel"), "Lecciones");
    EXPECT_EQ(l.texto("mejoraLabel"), "Mejora tu nivel");
    CeldaLeccion* c = l.celda(20);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->titulo()->text(), "El sistema CAGED");
    EXPECT_EQ(c->descripcion()->text(), "Cinco formas.");
    EXPECT_EQ(l.vc->tabla()->numeroFilas(0), 35);

    QTest::mouseClick(c->botonPlay(), Qt::LeftButton);
    EXPECT_EQ(l.falsos.sonda->direcciones().size(), 1u);
    l.vc->findChild<QAbstractButton*>("botonAtras")->click();
    EXPECT_EQ(l.navegador.seleccionadas.size(), 1u);
}

TEST(Lecciones, LaImagenDeCadaFilaOVaciaSiFalta) {
    prueba::RecursosPrueba recursos;
    QImage img(160, 90, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(QString::fromStdString(recursos.ruta("caged.jpeg").string()), "JPEG"));
    // Not a picture at all: it shows as a missing one.
    QFile roto(QString::fromStdString(recursos.ruta("vibrato.jpeg").string()));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("not a picture");
    roto.close();

    Lista l(ui::Dispositivo::telefono());
    CeldaLeccion* caged = l.celda(20);
    ASSERT_NE(caged, nullptr);
    const QPixmap p = caged->imagen()->pixmap();
    ASSERT_FALSE(p.isNull());
    const QColor centro = p.toImage().pixelColor(p.width() / 2, p.height() / 2);
    EXPECT_GT(centro.red(), 200);
    EXPECT_LT(centro.green(), 60);
    for (int fila : {3, 0}) {
        CeldaLeccion* c = l.celda(fila);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->imagen()->pixmap().isNull()) << fila;
    }
}

TEST(Lecciones, AlturaDeFilasYPantallaPequenaQueNoSeOlvida) {
    {
        Lista l(comun::dispositivoOrientado(true, false));
        EXPECT_EQ(l.vc->tabla()->rectanguloFila({0, 0}).height(), 320);
        EXPECT_EQ(l.vc->findChild<QWidget*>("logo")->geometry(), QRect(15, 60, 100, 100));
    }
    ui::Dispositivo pequeno = ui::Dispositivo::telefono();
    pequeno.limitesPantalla = {320, 568};
    Lista l(pequeno);
    EXPECT_TRUE(l.vc->pantallaPequena());
    EXPECT_EQ(l.vc->tabla()->rectanguloFila({0, 34}).height(), 450);
    ui::Dispositivo::establecer(ui::Dispositivo::telefono());
    l.vc->viewDidLoad();
    EXPECT_TRUE(l.vc->pantallaPequena());
    EXPECT_EQ(l.vc->tabla()->rectanguloFila({0, 34}).height(), 450);
}

// A wheel notch over a lesson row moves the list three lines of text, as a desktop list does, also
// when the system reports the wheel's raw steps as pixels beside it; a row takes a few notches.
TEST(Lecciones, LaRuedaBajaTresLineasPorMuesca) {
    Lista l(ui::Dispositivo::telefono());
    l.vc->show();
    ui::TablaView* tabla = l.vc->tabla();
    QWidget* ventana = l.vc->window();
    ASSERT_NE(ventana->windowHandle(), nullptr);
    const QPointF punto = tabla->mapTo(ventana, QPoint(tabla->width() / 2, tabla->height() / 2));
    ASSERT_NE(qobject_cast<QLabel*>(ventana->childAt(punto.toPoint())), nullptr);  // over a row's text
    for (int muesca = 1; muesca <= 2; ++muesca) {
        // As the window system delivers it: to the window, which hands it to the widget under the
        // pointer and on up to one that takes it.
        QWheelEvent e(punto, ventana->mapToGlobal(punto), QPoint(0, -20), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(ventana->windowHandle(), &e);
        EXPECT_DOUBLE_EQ(tabla->offsetContenido().y(), muesca * 3 * ui::ScrollView::kAltoLineaRueda);
    }
}
