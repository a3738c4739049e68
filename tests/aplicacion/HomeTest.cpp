#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>

#include "EntornoAplicacion.h"
#include "PantallasFalsas.h"
#include "aplicacion/ConfiguracionViewController.h"
#include "aplicacion/EstiloHome.h"
#include "aplicacion/HomeViewController.h"
#include "aplicacion/VentanaDispositivo.h"
#include "comun/ClicReal.h"
#include "guitarra/Dudavura.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/TabBarController.h"

using aplicacion::AppDelegate;
using aplicacion::HomeViewController;
using secciones::DiccionarioConfiguracion;
namespace pc = preferencias::claves;

namespace {

// The real home among fake tabs 1 to 6 that log what reaches them.
struct Inicio {
    explicit Inicio(bool basico = false, prueba::ExtrasEntorno extras = {},
                    const QString& idioma = QStringLiteral("es"),
                    const ui::Dispositivo& dispositivo = ui::Dispositivo::telefono())
        : e(idioma, dispositivo, {}, std::move(extras)) {
        e.registrarPantallasReales();
        for (int i = 1; i < AppDelegate::kNumeroSecciones; ++i) {
            const auto [storyboard, id] = AppDelegate::pantallaDeSeccion(secciones::IndiceSeccion(i), false);
            e.registro.registrar(storyboard, id,
                                 [i, this] { return new prueba::PantallaFalsa(i, registro); });
        }
        e.preferencias.escribirBool(pc::configModo, basico);
        e.delegado->applicationDidFinishLaunching();
        home = static_cast<HomeViewController*>(e.delegado->tabBarController()->viewControllerAtIndex(0));
        registro.clear();
    }
    // What home would hand to the settings screen now, as the settings screen sends it back.
    DiccionarioConfiguracion actual() {
        QTest::mouseClick(home->findChild<QWidget*>("botonSeccionConfiguracion"), Qt::LeftButton);
        auto* vc = qobject_cast<aplicacion::ConfiguracionViewController*>(home->presentado());
        DiccionarioConfiguracion d = vc->diccionarioConfiguracion();
        home->cerrarPresentado(false);
        registro.clear();
        return d;
    }
    QStringList recibido() const {
        QStringList r;
        for (const QString& l : registro)
            if (l.endsWith(":configuracion"))
                r << l;
        return r;
    }
    prueba::EntornoAplicacion e;
    QStringList registro;
    HomeViewController* home = nullptr;
};

}  // namespace

TEST(Home, LosMosaicosLlevanASusPestanas) {
    Inicio i;
    const std::pair<const char*, int> mosaicos[] = {
        {"botonSeccionAcordes", 1},   {"botonSeccionEscalas", 3},  {"botonSeccionArpegios", 2},
        {"botonSeccionLecciones", 6}, {"botonSeccionAfinador", 4}, {"botonSeccionMetronomo", 5}};
    for (auto [nombre, pestana] : mosaicos) {
        i.e.delegado->tabBarController()->setSelectedIndex(0);
        QTest::mouseClick(i.home->findChild<QWidget*>(nombre), Qt::LeftButton);
        EXPECT_EQ(i.e.delegado->tabBarController()->selectedIndex(), pestana) << nombre;
    }
    QTest::mouseClick(i.home->findChild<QWidget*>("botonSeccionRateUs"), Qt::LeftButton);
    QTest::mouseClick(i.home->findChild<QWidget*>("botonSeccionFeedback"), Qt::LeftButton);
    ASSERT_EQ(i.e.direcciones.size(), 2u);
    EXPECT_EQ(i.e.direcciones[1].scheme(), "mailto");
    EXPECT_TRUE(i.e.direcciones[1].toString().contains("subject="));
    // Captions are the upper-cased texts of the interface language.
    EXPECT_EQ(i.home->findChild<QLabel*>("labelSeccionMetronomo")->text(), "METRÓNOMO");
}

// A tile whose address the build does not set is faded and opens nothing; one whose address nothing
// on the machine opens says so and offers the address to copy.
TEST(Home, LosMosaicosDeDireccionesSiguenALaConstruccion) {
    {
        Inicio i(false, {.grabarAlertas = true, .direcciones = aplicacion::DireccionesAplicacion{}});
        for (const char* nombre : {"botonSeccionRateUs", "botonSeccionFeedback"}) {
            auto* mosaico = i.home->findChild<QWidget*>(nombre);
            EXPECT_FALSE(mosaico->isEnabled()) << nombre;
            EXPECT_NE(mosaico->graphicsEffect(), nullptr) << nombre;
            QTest::mouseClick(mosaico, Qt::LeftButton);
        }
        EXPECT_TRUE(i.e.direcciones.empty());
        EXPECT_TRUE(i.e.alertas.titulos.isEmpty());
        EXPECT_TRUE(i.home->findChild<QWidget*>("botonSeccionConfiguracion")->isEnabled());
    }
    {
        // Only the contact page: feedback opens it.
        aplicacion::DireccionesAplicacion soloContacto;
        soloContacto.paginaContacto = QStringLiteral("https://c.example/contacto");
        Inicio i(false, {.grabarAlertas = true, .direcciones = soloContacto});
        EXPECT_FALSE(i.home->findChild<QWidget*>("botonSeccionRateUs")->isEnabled());
        auto* feedback = i.home->findChild<QWidget*>("botonSeccionFeedback");
        EXPECT_TRUE(feedback->isEnabled());
        EXPECT_EQ(feedback->graphicsEffect(), nullptr);
        QTest::mouseClick(feedback, Qt::LeftButton);
        EXPECT_EQ(i.e.direcciones, std::vector<QUrl>{QUrl(QStringLiteral("https://c.example/contacto"))});
    }
    {
        Inicio i(false, {.grabarAlertas = true, .direcciones = {}});
        i.e.abreDirecciones = false;
        QTest::mouseClick(i.home->findChild<QWidget*>("botonSeccionRateUs"), Qt::LeftButton);
        ASSERT_EQ(i.e.alertas.titulos.size(), 1);
        EXPECT_EQ(i.e.alertas.mensajes, QStringList{"https://tienda.example/resena"});
        EXPECT_EQ(i.e.alertas.ultimosBotones, QStringList({"Copiar dirección", "Aceptar"}));
        i.e.alertas.responder(0);
        EXPECT_EQ(i.e.copiados, std::vector<QString>{QStringLiteral("https://tienda.example/resena")});
        // The mail and then the contact page fail: the address to write to is the one to copy.
        QTest::mouseClick(i.home->findChild<QWidget*>("botonSeccionFeedback"), Qt::LeftButton);
        ASSERT_EQ(i.e.alertas.mensajes.size(), 2);
        EXPECT_EQ(i.e.alertas.mensajes[1], "comentarios@dudavuquillfret.example");
        EXPECT_EQ(i.e.direcciones.size(), 3u);
        EXPECT_EQ(i.e.direcciones[2], QUrl(QStringLiteral("https://dudavuquillfret.example/contacto")));
    }
}

// Whatever changed (nothing included), every tab screen hears of it the same way and in tab order;
// each applies what differs from what it shows.
TEST(Home, CadaCambioLlegaATodasLasPantallas) {
    struct Caso {
        const char* que;
        std::function<void(DiccionarioConfiguracion&)> cambio;
    };
    const QStringList todas{"1:configuracion", "2:configuracion", "3:configuracion",
                            "4:configuracion", "5:configuracion", "6:configuracion"};
    const Caso casos[] = {
        {"nada", [](DiccionarioConfiguracion&) {}},
        {"nombres de notas", [](DiccionarioConfiguracion& d) { d.idiomaNotas = true; }},
        {"una opcion", [](DiccionarioConfiguracion& d) { d.sonoridadDisonante = true; }},
        {"cejilla", [](DiccionarioConfiguracion& d) { d.trasteCapo = 5; }},
        {"mano", [](DiccionarioConfiguracion& d) { d.modoZurdo = true; }},
        {"afinacion editada",
         [](DiccionarioConfiguracion& d) { d.afinacionUsuarioSeleccionadaModificada = true; }},
    };
    for (const Caso& c : casos) {
        Inicio i;
        DiccionarioConfiguracion d = i.actual();
        i.e.preferencias.eliminar(pc::configCapo);
        c.cambio(d);
        i.home->ActualizarConfiguracion(d);
        EXPECT_EQ(i.recibido(), todas) << c.que;
        // Every "config" key is written whatever changed.
        EXPECT_TRUE(i.e.preferencias.contiene(pc::configCapo)) << c.que;
        EXPECT_EQ(i.e.preferencias.textoParaClave(pc::configIdAfinacion), "standard") << c.que;
    }
}

TEST(Home, AplicaLosAjustesAlInstrumentoYALasPreferencias) {
    Inicio i;
    guitarra::Dudavura* g = i.e.delegado->guitarra();
    DiccionarioConfiguracion d = i.actual();
    d.trasteCapo = 3;
    d.modoZurdo = true;
    d.idiomaNotas = true;
    d.mostrarSimbolosDobles = true;
    i.home->ActualizarConfiguracion(d);
    EXPECT_EQ(g->capoEnTraste(), 3);
    EXPECT_TRUE(g->modoZurdo());
    EXPECT_EQ(i.e.delegado->idiomaNotas(), 1);
    EXPECT_EQ(i.e.preferencias.enteroParaClave(pc::configCapo), 3);
    EXPECT_TRUE(i.e.preferencias.boolParaClave(pc::configModoZurdo));
    EXPECT_TRUE(i.e.preferencias.boolParaClave(pc::configIdiomaNotas));
    EXPECT_TRUE(i.e.preferencias.boolParaClave(pc::configMostrarSimbolosDobles));

    // A dictionary without a tuning leaves the instrument's alone.
    auto antes = g->afinacion();
    DiccionarioConfiguracion sin = d;
    sin.afinacion = nullptr;
    sin.afinacionUsuarioSeleccionadaModificada = true;
    i.home->ActualizarConfiguracion(sin);
    EXPECT_EQ(g->afinacion(), antes);
}

TEST(Home, RefrescaSusCopiasAntesDeAbrirLosAjustes) {
    Inicio i;
    // A section screen changed these behind home's back.
    i.e.preferencias.escribirBool(pc::configModoAvanzado, true);
    i.e.preferencias.escribirBool(pc::configPosicionUsoPulgar, true);
    i.e.delegado->guitarra()->setCapoEnTraste(7);
    const DiccionarioConfiguracion d = i.actual();
    EXPECT_EQ(d.modoAvanzado, true);
    EXPECT_EQ(d.usoPulgar, true);
    EXPECT_EQ(d.trasteCapo, 7);
    // Closing without a change keeps them.
    EXPECT_TRUE(i.e.preferencias.boolParaClave(pc::configModoAvanzado));
    EXPECT_EQ(i.e.preferencias.enteroParaClave(pc::configCapo), 7);
}

TEST(Home, ElAvisoDelModoBasicoSaleUnaSolaVez) {
    {
        Inicio i(true);
        EXPECT_NE(i.home->popoverIndicador(), nullptr);
        EXPECT_TRUE(i.e.preferencias.boolParaClave(pc::indicadorModoMostrado));
        EXPECT_EQ(i.e.preferencias.enteroParaClave(pc::configSeccion), 0);
        i.home->cerrarPresentado(false);
        i.e.preferencias.escribirEntero(pc::configSeccion, 3);
        i.e.delegado->tabBarController()->setSelectedIndex(1);
        i.e.delegado->tabBarController()->setSelectedIndex(0);
        EXPECT_EQ(i.home->presentado(), nullptr);
        EXPECT_EQ(i.e.preferencias.enteroParaClave(pc::configSeccion), 0);
    }
    Inicio avanzado(false);
    EXPECT_EQ(avanzado.home->presentado(), nullptr);
    EXPECT_FALSE(avanzado.e.preferencias.boolParaClave(pc::indicadorModoMostrado));
    // Basic mode chosen in the settings: home shows the hint when it comes back from them.
    QTest::mouseClick(avanzado.home->findChild<QWidget*>("botonSeccionConfiguracion"), Qt::LeftButton);
    auto* vc = qobject_cast<aplicacion::ConfiguracionViewController*>(avanzado.home->presentado());
    ASSERT_NE(vc, nullptr);
    vc->seleccionarModo(0);
    vc->volverDeConfiguracion();
    EXPECT_TRUE(avanzado.e.preferencias.boolParaClave(pc::configModo));
    EXPECT_NE(avanzado.home->popoverIndicador(), nullptr);
    EXPECT_TRUE(avanzado.e.preferencias.boolParaClave(pc::indicadorModoMostrado));
}

TEST(Home, RecargarDejaUnSoloJuegoDeMosaicosYConexiones) {
    Inicio i;
    const int hijos = i.home->findChildren<QWidget*>().size();
    i.home->viewDidLoad();
    i.e.delegado->reloadViews();
    EXPECT_EQ(i.home->findChildren<QWidget*>().size(), hijos);
    QTest::mouseClick(i.home->findChild<QWidget*>("botonSeccionFeedback"), Qt::LeftButton);
    EXPECT_EQ(i.e.direcciones.size(), 1u);
}

// The feedback mail's subject is in the interface language, whichever button opens it (home's tile or
// the settings screen's), single-spaced with no edition label, and names the product and the build.
TEST(Home, ElAsuntoDelCorreoVaEnElIdiomaYSinDobleEspacio) {
    const std::pair<const char*, const char*> casos[] = {{"en", "Feedback for Dudavu Quillfret"},
                                                         {"es", "Comentarios sobre Dudavu Quillfret"},
                                                         {"ja", "Dudavu Quillfret へのフィードバック"}};
    for (const auto& [idioma, inicio] : casos) {
        SCOPED_TRACE(idioma);
        prueba::EntornoAplicacion e(QString::fromLatin1(idioma));
        e.registrarPantallasReales();
        e.delegado->applicationDidFinishLaunching();
        auto* home =
            static_cast<HomeViewController*>(e.delegado->tabBarController()->viewControllerAtIndex(0));
        QTest::mouseClick(home->findChild<QWidget*>("botonSeccionFeedback"), Qt::LeftButton);
        QTest::mouseClick(home->findChild<QWidget*>("botonSeccionConfiguracion"), Qt::LeftButton);
        ASSERT_NE(home->presentado(), nullptr);
        QTest::mouseClick(home->presentado()->findChild<QWidget*>("feedbackBoton"), Qt::LeftButton);
        ASSERT_EQ(e.direcciones.size(), 2u);
        for (const QUrl& correo : e.direcciones) {
            const QString asunto =
                QUrlQuery(correo).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded);
            EXPECT_TRUE(asunto.startsWith(QString::fromUtf8(inicio))) << asunto.toStdString();
            EXPECT_FALSE(asunto.contains(QStringLiteral("  "))) << asunto.toStdString();
            EXPECT_TRUE(asunto.endsWith(QStringLiteral("[Linux phone] (v") +
                                        AppDelegate::versionAplicacion() + QLatin1Char(')')))
                << asunto.toStdString();
        }
        home->cerrarPresentado(false);
    }
}

namespace {

// Ink on a strip of a picture: a pixel far from the same pixel of the picture without the texts.
bool hayTinta(const QImage& img, const QImage& fondo, QRect tira) {
    for (int y = tira.top(); y <= tira.bottom(); ++y)
        for (int x = tira.left(); x <= tira.right(); ++x) {
            const QColor c = img.pixelColor(x, y), f = fondo.pixelColor(x, y);
            if (std::abs(c.red() - f.red()) + std::abs(c.green() - f.green()) +
                    std::abs(c.blue() - f.blue()) >
                60)
                return true;
        }
    return false;
}

// The device turned as the tests' own: sideways with the upright status bar.
ui::Dispositivo dispositivoHome(bool tableta, bool horizontal) {
    ui::Dispositivo d = tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
    if (horizontal) {
        d.orientacion = 3;
        d.limitesPantalla = d.limitesPantalla.transposed();
    }
    return d;
}

}  // namespace

// The title and every caption are drawn whole inside their labels, in each language, at the device's
// size and after the window is resized to a small or a wide one: a glyph cut by its label's edge
// leaves ink on the label's first or last pixel row or column, and the title stays on the header's
// band. (Japanese captions on a tablet lost their feet; after a resize to a small phone the title
// and "CONFIGURACIÓN" kept the type of the larger window and were cut by their labels.)
TEST(Home, ElTituloYLosRotulosCabenEnSusEtiquetas) {
    const struct {
        const char* nombre;
        ui::Dispositivo d;
        QSize ventana;
    } casos[] = {
        {"phone", dispositivoHome(false, false), {375, 667}},
        {"phone to 320x568", dispositivoHome(false, false), {320, 568}},
        {"phone to a wide window", dispositivoHome(false, false), {1900, 1000}},
        {"phone sideways", dispositivoHome(false, true), {667, 375}},
        {"phone sideways to 568x320", dispositivoHome(false, true), {568, 320}},
        {"tablet", dispositivoHome(true, false), {768, 1024}},
        {"tablet to 700x820", dispositivoHome(true, false), {700, 820}},
        {"tablet sideways", dispositivoHome(true, true), {1024, 768}},
        {"tablet sideways to 760x560", dispositivoHome(true, true), {760, 560}},
        {"tablet to a wide window", dispositivoHome(true, false), {1770, 1000}},
    };
    for (const auto& c : casos) {
        for (const char* idioma : {"en", "es", "ja"}) {
            SCOPED_TRACE(std::string(c.nombre) + " " + idioma);
            Inicio i(false, {}, QString::fromLatin1(idioma), c.d);
            QWidget* ventana = i.e.delegado->window();
            ventana->setMinimumSize(1, 1);
            ventana->resize(c.ventana);
            i.e.delegado->ventanaDispositivo()->asentar();
            ASSERT_EQ(i.home->size(), c.ventana);
            const QImage img = i.home->grab().toImage();
            const QList<QLabel*> etiquetas = i.home->findChildren<QLabel*>();
            for (QLabel* l : etiquetas)
                l->hide();
            const QImage fondo = i.home->grab().toImage();
            const qreal escala = img.devicePixelRatio();
            const auto enImagen = [&](QRect r) {
                return QRectF(QPointF(r.topLeft()) * escala, QSizeF(r.size()) * escala)
                    .toRect()
                    .intersected(img.rect());
            };
            for (QLabel* l : etiquetas) {
                if (l->text().isEmpty())
                    continue;
                SCOPED_TRACE(l->objectName().toStdString());
                const QRect p = enImagen(l->geometry());
                EXPECT_FALSE(hayTinta(img, fondo, {p.left(), p.top(), p.width(), 1})) << "top";
                EXPECT_FALSE(hayTinta(img, fondo, {p.left(), p.bottom(), p.width(), 1})) << "foot";
                EXPECT_FALSE(hayTinta(img, fondo, {p.left(), p.top(), 1, p.height()})) << "left";
                EXPECT_FALSE(hayTinta(img, fondo, {p.right(), p.top(), 1, p.height()})) << "right";
            }
            // The title lies on the header's band, not on the ground under it.
            const QRect banda = enImagen(i.home->findChild<QWidget*>("fondoCabecera")->geometry());
            const QRect titulo = enImagen(i.home->findChild<QLabel*>("labelDudavuQuillfret")->geometry());
            const QRect debajo(titulo.left(), banda.bottom() + 1, titulo.width(),
                               std::max(0, titulo.bottom() - banda.bottom()));
            EXPECT_FALSE(!debajo.isEmpty() && hayTinta(img, fondo, debajo)) << "title under the band";
        }
    }
}

namespace {

// The basic-mode hint is as tall as its text in the language on view: its whole text shows, and the
// bubble holds no more blank room over the home tiles than its margins (a fixed 320-point bubble was
// two thirds blank in English).
TEST(Home, ElAvisoDelModoBasicoEsTanAltoComoSuTexto) {
    for (const char* idioma : {"en", "es", "ja"}) {
        SCOPED_TRACE(idioma);
        Inicio i(true, {}, QString::fromLatin1(idioma));
        QWidget* aviso = i.home->popoverIndicador();
        ASSERT_NE(aviso, nullptr);
        auto* texto = aviso->findChild<QLabel*>(QStringLiteral("textoIndicadorModo"));
        ASSERT_NE(texto, nullptr);
        const int necesita = texto->heightForWidth(texto->width());
        EXPECT_GE(texto->height(), necesita);
        EXPECT_LE(aviso->height(), necesita + 40);
    }
}

// The basic-mode hint stands over home's tiles and keeps none of their taps: a tap on the hint puts it
// away and opens nothing, and with it up a tap on a tile away from it opens that tile's section.
TEST(Home, ElAvisoDelModoBasicoSeVaConUnToqueYDejaLosMosaicosASuDedo) {
    Inicio i(true);
    auto* tabs = i.e.delegado->tabBarController();
    const auto cerrado = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return i.home->presentado() == nullptr;
    };
    ASSERT_NE(i.home->popoverIndicador(), nullptr);
    comun::clicEnCentro(i.home->popoverIndicador());
    EXPECT_TRUE(cerrado()) << "a tap on the hint leaves it up";
    EXPECT_EQ(tabs->selectedIndex(), 0);
    i.home->mostrarIndicadorModo();
    ASSERT_NE(i.home->popoverIndicador(), nullptr);
    comun::clicEnCentro(i.home->findChild<QWidget*>("botonSeccionAcordes"));
    EXPECT_TRUE(cerrado());
    EXPECT_EQ(tabs->selectedIndex(), 1) << "the tap on a tile only closed the hint";
}

}  // namespace
