#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScreen>

#include <functional>
#include <map>

#include "AppEnPantalla.h"
#include "aplicacion/TutorialViewController.h"
#include "aplicacion/VentanaDispositivo.h"
#include "comun/DispositivoOrientado.h"
#include "comun/PaseoSeccion.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/ui/ScrollView.h"
#include "plataforma/ui/ViewController.h"
#include "secciones/IndiceSeccion.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace {

using aplicacion::VentanaDispositivo;
using I = secciones::IndiceSeccion;

// The widgets of `pantalla` laid out to show that stick out of it, partly or wholly, with their
// frames: what the window would cut. What a scroll view or a graphics view holds scrolls inside it
// and is not looked into; shadows and the staff button's picture reach a few points past their
// place by design. The tuner's neck and its waveform behind the texts run on past the window's edge
// at every size, a layout of their own.
std::string cortados(QWidget* pantalla) {
    QStringList fuera;
    const QRect area = pantalla->rect().adjusted(-5, -5, 5, 5);
    const bool afinador = QString::fromLatin1(pantalla->metaObject()->className()).contains("Afinador");
    std::function<void(QWidget*)> visitar = [&](QWidget* w) {
        for (QWidget* h : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (h->isWindow() || !h->isVisibleTo(pantalla) || h->width() <= 0 || h->height() <= 0)
                continue;
            if (afinador && (h->objectName() == QStringLiteral("mastilDudavura") ||
                             h->objectName() == QStringLiteral("audioPlot")))
                continue;
            // A drop shadow follows its target's moves, which a hidden screen hears of when shown.
            if (!pantalla->isVisible() &&
                QString::fromLatin1(h->metaObject()->className()).contains("SombraProyectada"))
                continue;
            const QRect r(h->mapTo(pantalla, QPoint(0, 0)), h->size());
            if (!area.contains(r))
                fuera << QStringLiteral("%1 %2 (%3,%4 %5x%6)")
                             .arg(QString::fromLatin1(h->metaObject()->className()), h->objectName())
                             .arg(r.x())
                             .arg(r.y())
                             .arg(r.width())
                             .arg(r.height());
            if (qobject_cast<QAbstractScrollArea*>(h) || qobject_cast<ui::ScrollView*>(h))
                continue;
            // A layout places its widgets when its owner hears of its size, on a hidden screen once shown.
            if (h->layout() && !pantalla->isVisible())
                continue;
            visitar(h);
        }
    };
    visitar(pantalla);
    return fuera.join(QStringLiteral("; ")).toStdString();
}

// The frames of the named widgets a screen places itself (not those inside a scroll view or a graphics
// view), by name.
std::map<QString, QRect> marcos(QWidget* pantalla) {
    std::map<QString, QRect> m;
    std::function<void(QWidget*)> visitar = [&](QWidget* w) {
        for (QWidget* h : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (h->isWindow() || h->objectName().isEmpty() || !h->isVisibleTo(pantalla))
                continue;
            m[h->objectName()] = QRect(h->mapTo(pantalla, QPoint(0, 0)), h->size());
            if (!qobject_cast<QAbstractScrollArea*>(h) && !qobject_cast<ui::ScrollView*>(h) && !h->layout())
                visitar(h);
        }
    };
    visitar(pantalla);
    return m;
}

struct App {
    App(bool tableta, bool horizontal, bool basico = false)
        : a(comun::dispositivoOrientado(tableta, horizontal), basico) {
        ventana = a.e.delegado->window();
        vd = a.e.delegado->ventanaDispositivo();
    }
    void seleccionar(I i) {
        a.tabs->setSelectedIndex(static_cast<int>(i));
        QApplication::processEvents();
    }
    ui::ViewController* pantalla(I i) const { return a.tabs->viewControllerAtIndex(static_cast<int>(i)); }
    // A resize as the window manager gives it, then the wait to its end.
    void redimensionar(QSize s) {
        ventana->resize(s);
        QApplication::processEvents();
        // The wait has started, or on a loaded machine has already run out inside processEvents.
        ASSERT_TRUE(vd->pendiente() || ui::Dispositivo::actual().limitesPantalla == QSizeF(s));
        vd->asentar();
        QApplication::processEvents();
    }
    // A user turning the window takes it larger first, past the other shape, then down to the size:
    // the minimum of one shape holds until the window has the other.
    void llevarA(QSize s) {
        const QSize ahora = ventana->size();
        const bool horizontal = s.width() > s.height();
        if (horizontal != (ahora.width() > ahora.height()))
            redimensionar(horizontal ? QSize(std::max(s.width(), ahora.height() + 1), ahora.height())
                                     : QSize(ahora.width(), std::max(s.height(), ahora.width() + 1)));
        if (ventana->size() != s)
            redimensionar(s);
    }

    prueba::AppEnPantalla a;
    QWidget* ventana = nullptr;
    VentanaDispositivo* vd = nullptr;
};

}  // namespace

// A settled resize makes the window's size the device's bounds, upright or sideways by the window's
// shape and of the idiom chosen at start, and every loaded screen, on view or not, is laid out for
// it: nothing sticks out of the window. A screen loaded only afterwards loads at the new size.
TEST(VentanaDispositivo, CadaPantallaCargadaSigueElTamanoDeLaVentana) {
    struct Caso {
        bool tableta;
        QSize tamano;
    };
    for (const Caso c :
         {Caso{false, {667, 375}}, Caso{false, {414, 896}}, Caso{false, {900, 500}}, Caso{false, {320, 568}},
          Caso{false, {640, 320}}, Caso{true, {1024, 768}}, Caso{true, {800, 1100}}, Caso{true, {1400, 1000}},
          Caso{true, {700, 820}}, Caso{true, {760, 560}}, Caso{true, {1200, 640}}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2x%3")
                         .arg(c.tableta ? "tablet" : "phone")
                         .arg(c.tamano.width())
                         .arg(c.tamano.height())
                         .toStdString());
        App app(c.tableta, false);
        for (I i : {I::Acordes, I::Afinador, I::Metronomo, I::Lecciones, I::Arpegios, I::Acordes})
            app.seleccionar(i);
        app.llevarA(c.tamano);
        EXPECT_EQ(app.ventana->size(), c.tamano);
        const auto& d = ui::Dispositivo::actual();
        EXPECT_EQ(d.limitesPantalla, QSizeF(c.tamano));
        EXPECT_EQ(d.esHorizontal(), c.tamano.width() > c.tamano.height());
        EXPECT_EQ(d.esTableta(), c.tableta);
        for (I i : {I::Home, I::Acordes, I::Arpegios, I::Afinador, I::Metronomo, I::Lecciones}) {
            SCOPED_TRACE(static_cast<int>(i));
            ui::ViewController* vc = app.pantalla(i);
            EXPECT_EQ(vc->size(), c.tamano);
            EXPECT_EQ(cortados(vc), std::string());
        }
        ASSERT_FALSE(app.pantalla(I::Escalas)->vistaCargada());
        app.seleccionar(I::Escalas);
        EXPECT_EQ(cortados(app.pantalla(I::Escalas)), std::string());
        // Shown again after the resize, each is as it was laid out.
        for (I i : {I::Home, I::Arpegios, I::Afinador, I::Metronomo, I::Lecciones}) {
            SCOPED_TRACE(static_cast<int>(i));
            app.seleccionar(i);
            EXPECT_EQ(cortados(app.pantalla(i)), std::string());
        }
    }
}

// A section screen laid out again by a resize is laid out as one that loads at that size: small or
// large phone, upright or sideways, basic or advanced mode.
TEST(VentanaDispositivo, UnaSeccionRedimensionadaEsComoUnaCargadaASuTamano) {
    struct Caso {
        bool tableta, basico;
        QSize tamano;
    };
    for (const Caso c :
         {Caso{false, true, {340, 700}}, Caso{false, false, {340, 700}}, Caso{false, true, {800, 400}},
          Caso{true, false, {900, 1000}}, Caso{true, true, {1200, 800}}}) {
        for (I i : {I::Acordes, I::Arpegios, I::Escalas}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3x%4 tab %5")
                             .arg(c.tableta ? "tablet" : "phone", c.basico ? "basic" : "advanced")
                             .arg(c.tamano.width())
                             .arg(c.tamano.height())
                             .arg(static_cast<int>(i))
                             .toStdString());
            std::map<QString, QRect> redimensionada;
            {
                App app(c.tableta, false, c.basico);
                app.seleccionar(i);
                app.llevarA(c.tamano);
                redimensionada = marcos(app.pantalla(i));
            }
            ui::Dispositivo d = comun::dispositivoOrientado(c.tableta, c.tamano.width() > c.tamano.height());
            d = VentanaDispositivo::dispositivoParaTamano(d, c.tamano);
            prueba::AppEnPantalla cargada(d, c.basico);
            cargada.tabs->setSelectedIndex(static_cast<int>(i));
            QApplication::processEvents();
            const auto esperada = marcos(cargada.tabs->viewControllerAtIndex(static_cast<int>(i)));
            for (const auto& [nombre, marco] : esperada) {
                const auto it = redimensionada.find(nombre);
                EXPECT_TRUE(it != redimensionada.end() && it->second == marco)
                    << nombre.toStdString() << ": " << (it == redimensionada.end() ? "missing" : "moved");
            }
        }
    }
}

// The first-run guide, which replaces the tabs in the window, follows a resize as a screen does.
TEST(VentanaDispositivo, LaGuiaRedimensionadaEsComoUnaAbiertaASuTamano) {
    for (const QSize tamano : {QSize(320, 568), QSize(700, 400)}) {
        SCOPED_TRACE(tamano.width());
        std::map<QString, QRect> redimensionada;
        {
            App app(false, false);
            app.a.e.delegado->mostrarGuia();
            app.llevarA(tamano);
            redimensionada = marcos(app.ventana->findChild<aplicacion::TutorialViewController*>());
        }
        prueba::AppEnPantalla abierta(
            VentanaDispositivo::dispositivoParaTamano(ui::Dispositivo::telefono(), tamano));
        abierta.e.delegado->mostrarGuia();
        QApplication::processEvents();
        const auto esperada =
            marcos(abierta.e.delegado->window()->findChild<aplicacion::TutorialViewController*>());
        ASSERT_FALSE(esperada.empty());
        for (const auto& [nombre, marco] : esperada) {
            const auto it = redimensionada.find(nombre);
            EXPECT_TRUE(it != redimensionada.end() && it->second == marco)
                << nombre.toStdString() << ": " << (it == redimensionada.end() ? "missing" : "moved");
        }
    }
}

// The window cannot be made smaller than the layouts of its idiom and shape can show (within the
// screen), and the minimum follows the shape once a resize has settled.
TEST(VentanaDispositivo, ElMinimoSigueLaFormaDeLaVentana) {
    for (bool tableta : {false, true}) {
        SCOPED_TRACE(tableta ? "tablet" : "phone");
        App app(tableta, false);
        const QSize pantalla = app.ventana->screen()->availableGeometry().size();
        const QSize vertical = VentanaDispositivo::tamanoMinimo(tableta, false).boundedTo(pantalla);
        const QSize horizontal = VentanaDispositivo::tamanoMinimo(tableta, true).boundedTo(pantalla);
        EXPECT_EQ(app.ventana->minimumSize(), vertical);
        app.ventana->resize(100, 100);
        EXPECT_EQ(app.ventana->size(), vertical);
        app.llevarA(QSize(horizontal.width() + 100, horizontal.height() + 50));
        EXPECT_TRUE(ui::Dispositivo::actual().esHorizontal());
        EXPECT_EQ(app.ventana->minimumSize(), horizontal);
        app.ventana->resize(100, 100);
        EXPECT_EQ(app.ventana->size(), horizontal);
    }
}

// A drag gives many sizes in a row: the screens are laid out once, for the last, when it has held;
// a settled size that does not change the device lays nothing out again.
TEST(VentanaDispositivo, UnaRedimensionSeAsientaUnaVez) {
    App app(false, false);
    app.seleccionar(I::Acordes);
    int asentados = 0;
    QObject::connect(app.vd, &VentanaDispositivo::tamanoAsentado, [&asentados] { ++asentados; });
    for (int alto = 700; alto <= 760; alto += 20) {
        app.ventana->resize(400, alto);
        QApplication::processEvents();
    }
    EXPECT_TRUE(app.vd->pendiente());
    EXPECT_EQ(asentados, 0);
    EXPECT_EQ(ui::Dispositivo::actual().limitesPantalla, QSizeF(375, 667));
    app.vd->asentar();
    EXPECT_EQ(asentados, 1);
    EXPECT_EQ(ui::Dispositivo::actual().limitesPantalla, QSizeF(400, 760));
    app.vd->asentar();
    EXPECT_EQ(asentados, 1);
    EXPECT_FALSE(app.vd->pendiente());
}

// Maximised and full screen, the window lays out at the size it takes, sideways on a wide screen.
TEST(VentanaDispositivo, MaximizadaYAPantallaCompletaSeDisponeASuTamano) {
    App app(false, false);
    app.seleccionar(I::Escalas);
    const std::pair<const char*, std::function<void()>> maneras[] = {
        {"maximised", [&app] { app.ventana->showMaximized(); }},
        {"full screen", [&app] { app.ventana->showFullScreen(); }}};
    for (const auto& [nombre, mostrar] : maneras) {
        SCOPED_TRACE(nombre);
        mostrar();
        QApplication::processEvents();
        // The wait has started, or on a loaded machine has already run out inside processEvents.
        ASSERT_TRUE(app.vd->pendiente() ||
                    ui::Dispositivo::actual().limitesPantalla == QSizeF(app.ventana->size()));
        app.vd->asentar();
        const QSize tamano = app.ventana->size();
        EXPECT_EQ(ui::Dispositivo::actual().limitesPantalla, QSizeF(tamano));
        EXPECT_EQ(ui::Dispositivo::actual().esHorizontal(), tamano.width() > tamano.height());
        EXPECT_EQ(app.pantalla(I::Escalas)->size(), tamano);
        EXPECT_EQ(cortados(app.pantalla(I::Escalas)), std::string());
    }
}

// At the device's own sizes each section's neck is longer than its frame and keeps its ratio; on a
// window wider than any device it fills its frame, wire 24 at the frame's end, on a phone and on a
// tablet. The chords screen, hidden during the resize, shows its chord on the frets it draws.
TEST(VentanaDispositivo, EnUnaVentanaAnchaElMastilLlenaSuMarco) {
    for (bool tableta : {false, true}) {
        SCOPED_TRACE(tableta ? "tablet" : "phone");
        // The scrolls a show starts run to their end.
        animacion::ConductorAnimacionVirtual reloj;
        App app(tableta, true);
        auto mastil = [&app](I i) {
            return app.pantalla(i)->findChild<vistas::MastilDudavuraView*>("mastilDudavura");
        };
        for (I i : {I::Acordes, I::Arpegios, I::Escalas}) {
            app.seleccionar(i);
            reloj.avanzar(1000, 10);
            ASSERT_NE(mastil(i), nullptr);
            EXPECT_EQ(mastil(i)->geometria().ratio, mastil(i)->ratioTrastes()) << static_cast<int>(i);
        }
        app.llevarA(tableta ? QSize(1770, 1000) : QSize(1900, 1000));
        for (I i : {I::Escalas, I::Arpegios, I::Acordes}) {
            SCOPED_TRACE(static_cast<int>(i));
            app.seleccionar(i);
            reloj.avanzar(1000, 10);
            vistas::MastilDudavuraView* m = mastil(i);
            const double escala = m->escalaDibujo();
            const double fin = m->mapearAWidget(QPointF(m->obtenerCoordenadaTraste(24), 0)).x();
            EXPECT_GT(m->geometria().ratio, m->ratioTrastes());
            EXPECT_LE(fin, m->width());
            EXPECT_GE(fin, m->width() - 12 * escala) << "frame " << m->width();
        }
        vistas::MastilDudavuraView* m = mastil(I::Acordes);
        const auto* p = m->posicionAcordeMostrandose();
        ASSERT_NE(p, nullptr);
        for (int s = 0; s < 6; ++s) {
            const int traste = p->arrayCuerdasTrastes[s];
            if (traste <= 0 || m->circuloAcorde(s)->opacity() == 0)
                continue;
            EXPECT_DOUBLE_EQ(m->circuloAcorde(s)->marco().center().x(),
                             m->obtenerCoordenadaCentroTraste(traste))
                << "string " << s;
        }
    }
}

// A seeded walk over what a user does with the window: switching tabs, resizing to a settled size of
// either shape, dragging through sizes that never settle before the last. After every step the device
// is the window, every page has its size, and no screen loaded so far is cut by it.
TEST(VentanaDispositivo, PaseoPorTamanosYPestanas) {
    for (bool tableta : {false, true}) {
        SCOPED_TRACE(tableta ? "tablet" : "phone");
        App app(tableta, false);
        auto tamanoAlAzar = [tableta](std::mt19937& r) {
            const bool horizontal = comun::azar(r, 2) == 1;
            const QSize m = VentanaDispositivo::tamanoMinimo(tableta, horizontal);
            if (horizontal) {
                const int alto = m.height() + comun::azar(r, 300);
                return QSize(std::max(m.width(), alto + 1) + comun::azar(r, 500), alto);
            }
            const int ancho = m.width() + comun::azar(r, 300);
            return QSize(ancho, std::max(m.height(), ancho + 1) + comun::azar(r, 400));
        };
        comun::Paseo paseo;
        paseo.anadir("tab", 3,
                     [&app](std::mt19937& r) { app.seleccionar(static_cast<I>(comun::azar(r, 7))); });
        paseo.anadir("resize", 2, [&app, &tamanoAlAzar](std::mt19937& r) { app.llevarA(tamanoAlAzar(r)); });
        paseo.anadir("drag", 1, [&app, &tamanoAlAzar](std::mt19937& r) {
            // Within one shape, as a drag of a corner goes; only the last size settles.
            const QSize fin = tamanoAlAzar(r);
            app.llevarA(fin);
            for (int i = 0; i < 4; ++i) {
                app.ventana->resize(fin + QSize(comun::azar(r, 40), comun::azar(r, 40)));
                QApplication::processEvents();
            }
            app.ventana->resize(fin);
            app.vd->asentar();
        });
        paseo.anadir("settings", 1, [&app](std::mt19937& r) {
            // Opened from home, or put away again.
            if (app.a.home->presentado() && comun::azar(r, 2) == 0) {
                app.a.home->cerrarPresentado(false);
                return;
            }
            app.seleccionar(I::Home);
            app.a.home->irASeccionConfiguracion();
            QApplication::processEvents();
        });
        const auto comprobar = [&app]() -> std::string {
            const QSize tamano = app.ventana->size();
            const auto& d = ui::Dispositivo::actual();
            if (d.limitesPantalla != QSizeF(tamano) || d.esHorizontal() != (tamano.width() > tamano.height()))
                return "the device is not the window";
            for (int i = 0; i < 7; ++i) {
                ui::ViewController* vc = app.pantalla(static_cast<I>(i));
                if (vc->size() != tamano)
                    return "tab " + std::to_string(i) + " is not the window's size";
                if (!vc->vistaCargada())
                    continue;
                if (const std::string c = cortados(vc); !c.empty())
                    return "tab " + std::to_string(i) + " at " + std::to_string(tamano.width()) + "x" +
                           std::to_string(tamano.height()) + " cut: " + c;
                // A screen presented over it keeps within the window, laid out for its size too.
                if (ui::ViewController* p = vc->presentado(); p && p->isVisible()) {
                    const QRect marco(p->mapTo(app.ventana, QPoint(0, 0)), p->size());
                    if (!app.ventana->rect().contains(marco))
                        return "the screen presented over tab " + std::to_string(i) + " leaves the window";
                    if (const std::string c = cortados(p); !c.empty())
                        return "the screen presented over tab " + std::to_string(i) + " at " +
                               std::to_string(tamano.width()) + "x" + std::to_string(tamano.height()) +
                               " cut: " + c;
                }
            }
            return {};
        };
        paseo.andar(comun::semillaPaseo(tableta ? 35 : 53), comun::pasosPaseo(24), app.ventana, comprobar);
    }
}
