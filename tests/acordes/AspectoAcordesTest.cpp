#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QLabel>

#include <cmath>
#include <sstream>

#include "PruebaAcordes.h"
#include "acordes/OpcionesPosicionesAcordeViewController.h"
#include "comun/AspectoSeccion.h"
#include "comun/DispositivoTemporal.h"
#include "comun/TonicasEnUnaLinea.h"
#include "modelo/NotaNatural.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/CeldaGrid.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/GridView.h"
#include "plataforma/ui/ScrollView.h"
#include "plataforma/ui/TablaView.h"
#include "secciones/CabeceraCategoriaView.h"
#include "secciones/DiccionarioConfiguracion.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/botones/BotonNotasMasBajasView.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"

namespace {

ui::Dispositivo telefonoPequeno() {
    auto d = ui::Dispositivo::telefono();
    d.limitesPantalla = {320, 568};
    return d;
}

class AcordesTelefonoPequeno : public prueba::FixturaAcordes {
  protected:
    AcordesTelefonoPequeno() : FixturaAcordes(telefonoPequeno()) {}
};

// The type rows of a small phone in basic mode have room for the name only.
TEST_F(AcordesTelefonoPequeno, EnModoBasicoLasFilasDeTiposNoMuestranElSimboloCorto) {
    for (bool basico : {false, true}) {
        prefs.escribirBool(QString::fromLatin1(preferencias::claves::configModo), basico);
        cargar();
        ASSERT_TRUE(pantalla->pantallaPequena());
        ASSERT_EQ(pantalla->modoBasico(), basico);
        auto* tipos = hijo<ui::TablaView>("tiposTableView");
        // The second row of the first category is a minor chord, whose short symbol is "m".
        EXPECT_EQ(textoFila(tipos, {0, 1}, 3).isEmpty(), basico) << basico;
        EXPECT_FALSE(textoFila(tipos, {0, 1}, 1).isEmpty());
    }
}

class AcordesTableta : public prueba::FixturaAcordes {
  protected:
    AcordesTableta() : FixturaAcordes(ui::Dispositivo::tableta()) {}
};

// "Highest note" is longer than "Lowest note": after the switch it still shows whole, on one line.
void comprobarTituloNotaMasBaja(vistas::BotonNotasMasBajasView* b) {
    for (const char* titulo : {"Lowest note", "Highest note", "Lowest note"}) {
        EXPECT_EQ(b->texto(), QString::fromLatin1(titulo));
        const QRectF t = b->marcoTexto();
        const QFontMetricsF m(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Light"), b->sizeTexto()));
        EXPECT_LE(t.right(), b->width() + 0.5) << titulo;
        EXPECT_GE(t.left(), -0.5) << titulo;
        EXPECT_LT(t.height(), 1.5 * m.height()) << titulo;
        QTest::mouseClick(b, Qt::LeftButton);
    }
}

TEST_F(AcordesTelefonoPequeno, ElTituloDeLaNotaMasAltaCabeEnUnaLinea) {
    cargar();
    comprobarTituloNotaMasBaja(hijo<vistas::BotonNotasMasBajasView>("botonNotasMasBajas"));
}

TEST_F(AcordesTableta, ElTituloDeLaNotaMasAltaCabeEnUnaLinea) {
    cargar();
    comprobarTituloNotaMasBaja(hijo<vistas::BotonNotasMasBajasView>("botonNotasMasBajas"));
}

// A new user starts in basic mode, where the first display lays the screen out once: the settings
// button's texts must already fit the frame it is given, the capo and the gear along its top and
// the tuning along its bottom, apart. Upright and on its side, and after a turn.
TEST_F(AcordesTableta, ElBotonDeAjustesSeparaCapoYAfinacionDesdeLaPrimeraVista) {
    for (bool basico : {true, false}) {
        for (bool horizontal : {false, true}) {
            QStringList argumentos{QStringLiteral("--tableta")};
            if (horizontal)
                argumentos << QStringLiteral("--horizontal");
            comun::DispositivoTemporal dispositivo(ui::Dispositivo::desdeArgumentos(argumentos));
            SetUp();
            prefs.escribirBool(QString::fromLatin1(preferencias::claves::configModo), basico);
            cargar();
            auto* b = hijo<vistas::BotonConfiguracionView>("botonConfiguracion");
            const auto comprobar = [&](const char* cuando) {
                SCOPED_TRACE(testing::Message()
                             << cuando << " basico=" << basico << " horizontal=" << horizontal);
                comun::comprobarTextosBotonAjustes(*b);
                // What shows: no row holds both the tuning's green letters and the white of the
                // capo or the gear.
                const QImage foto = b->grab().toImage();
                std::string verdes, blancas;
                int compartidas = 0;
                for (int y = 0; y < foto.height(); ++y) {
                    bool verde = false, blanca = false;
                    for (int x = 0; x < foto.width(); ++x) {
                        const QColor c = foto.pixelColor(x, y);
                        verde |= c.green() > 120 && c.red() < c.green() / 2;
                        blanca |= c.red() > 110 && c.green() > 110 && c.blue() > 110;
                    }
                    verdes += verde ? 'v' : '.';
                    blancas += blanca ? 'b' : '.';
                    compartidas += verde && blanca;
                }
                EXPECT_EQ(compartidas, 0) << "green rows " << verdes << "\nwhite rows " << blancas;
            };
            comprobar("primera vista");
            // Turned the other way, as the window's new size tells it.
            QStringList girado{QStringLiteral("--tableta")};
            if (!horizontal)
                girado << QStringLiteral("--horizontal");
            comun::DispositivoTemporal giro(ui::Dispositivo::desdeArgumentos(girado));
            pantalla->transicionarATamano(ui::Dispositivo::actual().limitesPantalla);
            comprobar("tras un giro");
            TearDown();
        }
    }
}

class AcordesTelefono : public prueba::FixturaAcordes {};

// The phone's gear is centred in the frame its button shows in, also when basic mode lays the
// screen out only once.
TEST_F(AcordesTelefono, ElEngranajeDeAjustesQuedaCentradoDesdeLaPrimeraVista) {
    prefs.escribirBool(QString::fromLatin1(preferencias::claves::configModo), true);
    cargar();
    auto* b = hijo<vistas::BotonConfiguracionView>("botonConfiguracion");
    ASSERT_FALSE(b->esTableta());
    EXPECT_NEAR(b->configCapa().center().x(), b->width() / 2.0, 0.5);
    EXPECT_NEAR(b->configCapa().center().y(), b->height() / 2.0, 0.5);
}

// Rows cut at their end fade out there, so they read as rows that scroll: the tonics, and the
// lowest notes of a chord with more notes than the row shows (its options button lies past them).
TEST_F(AcordesTelefono, LasFilasQueSiguenFueraDeLaVistaSeDesvanecenEnSuBorde) {
    cargar();
    auto* tonicas = hijo<ui::ScrollView>("selectorNotasScroll");
    EXPECT_TRUE(tonicas->desvanecidoDerecho());
    EXPECT_FALSE(tonicas->desvanecidoIzquierdo());
    const QImage foto = pantalla->grab().toImage();
    const QPoint borde = tonicas->geometry().topRight() + QPoint(-1, tonicas->height() / 2);
    EXPECT_LT(foto.pixelColor(borde).lightness(), 20);

    auto* bajas = hijo<ui::ScrollView>("selectorNotasMasBajasScroll");
    EXPECT_FALSE(bajas->desvanecidoDerecho());  // a triad's notes and the button fit
    auto* tipos = hijo<ui::TablaView>("tiposTableView");
    bool largo = false;
    for (int c = 0; c < hijo<ui::TablaView>("categoriasAcordeTableView")->numeroFilas(0) && !largo; ++c) {
        pantalla->seleccionarCategoriaAcorde(c);
        for (int t = 0; t < filasTotales(tipos) && !largo; ++t) {
            pantalla->seleccionarTipoAcorde(t);
            largo = pantalla->tipoAcordeSeleccionado()->numeroNotas() >= 6;
        }
    }
    ASSERT_TRUE(largo);
    ASSERT_GT(bajas->offsetMaximo().x(), 0);
    EXPECT_TRUE(bajas->desvanecidoDerecho());
    bajas->setOffsetContenido(bajas->offsetMaximo());
    EXPECT_FALSE(bajas->desvanecidoDerecho());
    EXPECT_TRUE(bajas->desvanecidoIzquierdo());
}

// The options sheet has rounded corners of radius 12 and a red border 3 points wide, over its rows.
TEST_F(AcordesTelefono, LaHojaDeOpcionesTieneBordeRojoYEsquinasRedondeadas) {
    cargar();
    QTest::mouseClick(hijo<QAbstractButton>("botonOpcionesPosicionesAcorde"), Qt::LeftButton);
    auto* hoja = pantalla->window()->findChild<acordes::OpcionesPosicionesAcordeViewController*>();
    ASSERT_NE(hoja, nullptr);
    QImage foto(hoja->size(), QImage::Format_ARGB32_Premultiplied);
    foto.fill(Qt::transparent);
    hoja->render(&foto);
    const QColor rojo(149, 29, 29);
    auto cerca = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
               std::abs(a.blue() - b.blue()) < 40;
    };
    const int w = hoja->width(), h = hoja->height();
    for (QPoint esquina : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_EQ(foto.pixelColor(esquina).alpha(), 0) << esquina.x() << "," << esquina.y();
    for (QPoint borde : {QPoint(1, h / 2), QPoint(w - 2, h / 2), QPoint(w / 2, h - 2)})
        EXPECT_TRUE(cerca(foto.pixelColor(borde), rojo)) << borde.x() << "," << borde.y();
    EXPECT_FALSE(cerca(foto.pixelColor(5, h / 2), rojo));
}

// With the compatible filter on, each category's types sit under a dark header with its shadow,
// the same header the other section screens draw.
TEST_F(AcordesTelefono, LasCabecerasDeCategoriaSonLasBarrasConSombra) {
    auto mayor = prueba::BaseAcordes::instancia().buscar<modelo::Escalas>("Escalas", "en", "Major");
    ASSERT_TRUE(mayor);
    cargar();
    mayor->obtenerNotasEscala(0, modelo::NotaNatural::listaDeNotas(pantalla->arrayNotas()), 1);
    pantalla->mostrarAcordesCompatiblesConEscala(mayor, 0, true);
    auto* tipos = hijo<ui::TablaView>("tiposTableView");
    ASSERT_GT(tipos->numeroSecciones(), 1);
    auto* cabecera = tipos->findChild<secciones::CabeceraCategoriaView*>(QStringLiteral("cabeceraTipos0"));
    ASSERT_NE(cabecera, nullptr);
    EXPECT_FALSE(cabecera->nombre().isEmpty());
    // Its shadow shows just below the bar.
    const QImage foto = cabecera->grab().toImage();
    EXPECT_GT(foto.pixelColor(cabecera->width() / 2, 21).alpha(), 0);
}

// A voicing shows whole once tapped, wherever the neck lay: with a capo on fret 1 and the wider
// options on, a voicing from the capo to fret 6 ended with its fifth and sixth frets past a small
// phone's edge, as the neck's own scroll starts the view a fret before the voicing; one a few points
// wider than the view is centred, which leaves each circle whole.
TEST_F(AcordesTelefonoPequeno, UnaPosicionTocadaSeVeEnteraConCapoYOpcionesAmplias) {
    cargar();
    guitarra->setCapoEnTraste(1);
    secciones::DiccionarioConfiguracion d;
    d.trasteCapo = 1;
    pantalla->ActualizarConfiguracionDesdeOtroControlador(d);
    pantalla->ActualizarOpcionesPosicionesAcorde({true, true, true, true, true, true});
    auto* m = hijo<vistas::MastilDudavuraView>("mastilDudavura");
    const int cuerdas = guitarra->numeroCuerdas();
    int anchas = 0;
    for (int tonica = 0; tonica < 12; ++tonica)
        for (int categoria = 0; categoria < 3; ++categoria) {
            pantalla->seleccionarFundamental(tonica);
            pantalla->seleccionarCategoriaAcorde(categoria);
            for (int tipo = 0; tipo < 8; ++tipo) {
                pantalla->seleccionarTipoAcorde(tipo);
                for (int i = 0; i < pantalla->motor().contadorPosicionesAcordes; ++i)
                    for (bool alFinal : {false, true}) {
                        m->setContentOffset({alFinal ? m->limiteOrigen().x() : 0.0, 0}, false);
                        pantalla->celdaDeGridPulsadaEnIndice(i);
                        // Where the neck comes to rest, past any scroll animation.
                        const QRectF b(m->origenFinal(), m->tamanoBounds());
                        const auto& p = pantalla->motor().arrayPosicionesAcordes[i];
                        int lo = 25, hi = -1;
                        for (int s = 0; s < cuerdas; ++s) {
                            const int f = p.arrayCuerdasTrastes[s];
                            if (f < 1 || f > 24)
                                continue;
                            lo = std::min(lo, f);
                            hi = std::max(hi, f);
                            const double x = m->obtenerCoordenadaCentroTraste(f);
                            EXPECT_TRUE(x - m->radius() >= b.left() - 0.5 &&
                                        x + m->radius() <= b.right() + 0.5)
                                << "tonic " << tonica << ", category " << categoria << ", type " << tipo
                                << ", voicing " << i << " from " << (alFinal ? "the end" : "the nut")
                                << ": fret " << f << " at " << x << ", view " << b.left() << ".."
                                << b.right();
                        }
                        anchas += hi - lo >= 5 ? 1 : 0;
                    }
            }
        }
    EXPECT_GT(anchas, 0) << "no voicing from the capo to five frets above it";
}

}  // namespace

namespace comun {
using Pantallas = ::testing::Types<EnDispositivo<acordes::SeccionAcordesViewController, false>,
                                   EnDispositivo<acordes::SeccionAcordesViewController, true>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Acordes, AspectoSeccion, Pantallas);
}  // namespace comun

namespace {

class TonicasAcordes : public comun::FixturaTonicas<acordes::SeccionAcordesViewController> {};

TEST_P(TonicasAcordes, CadaNombreDeTonicaCabeEnUnaLineaDeSuBoton) {
    comprobarTodosLosNombres();
}

INSTANTIATE_TEST_SUITE_P(Dispositivos, TonicasAcordes, comun::kDispositivosTonicas,
                         comun::nombreDispositivoTonicas);

}  // namespace

namespace {

class CapoYMarcas : public prueba::FixturaAcordes,
                    public ::testing::WithParamInterface<comun::DispositivoTonicas> {
  protected:
    CapoYMarcas()
        : FixturaAcordes(comun::dispositivoOrientado(std::get<0>(GetParam()), std::get<1>(GetParam()))) {}
};

// A capo set from the settings stands in its fret's space; the marker of that fret is read whole
// beside the capo's bar, never under it, with either hand; the capo on 3 leaves room for the "3".
TEST_P(CapoYMarcas, LaBarraDelCapoNoTapaNingunaMarca) {
    cargar();
    auto* m = hijo<vistas::MastilDudavuraView>("mastilDudavura");
    for (bool zurdo : {false, true})
        for (int capo : {3, 5, 7, 9, 12}) {
            guitarra->setCapoEnTraste(capo);
            guitarra->setModoZurdo(zurdo);
            secciones::DiccionarioConfiguracion d;
            d.trasteCapo = capo;
            d.modoZurdo = zurdo;
            pantalla->ActualizarConfiguracionDesdeOtroControlador(d);
            ASSERT_TRUE(m->capo()->isVisible());
            const QRectF barra = m->capo()->sceneBoundingRect();
            std::ostringstream f;
            bool vistaLaDelCapo = false;
            for (int i = 0; i < 10; ++i) {
                const QRectF marca = m->circuloTraste(i)->sceneBoundingRect();
                const bool visible = m->circuloTraste(i)->isVisible();
                if (m->numeroTraste(i)->isVisible() != visible)
                    f << "marker " << i << " shows its disc and number apart; ";
                if (visible && marca.intersects(barra))
                    f << "marker " << m->numeroTraste(i)->texto().toStdString() << " under the capo; ";
                if (visible && m->numeroTraste(i)->texto() == QString::number(capo))
                    vistaLaDelCapo = true;
            }
            EXPECT_EQ(f.str(), "") << "capo " << capo << (zurdo ? " left-handed" : "");
            EXPECT_TRUE(vistaLaDelCapo || capo != 3) << (zurdo ? "left-handed" : "");
        }
}

INSTANTIATE_TEST_SUITE_P(Dispositivos, CapoYMarcas, comun::kDispositivosTonicas,
                         comun::nombreDispositivoTonicas);

}  // namespace

namespace {

// A tablet's window maximised on a wide monitor.
ui::Dispositivo tabletaAncha() {
    ui::Dispositivo d = comun::dispositivoOrientado(true, true);
    d.limitesPantalla = {2560, 1410};
    return d;
}

class AcordesTabletaAncha : public prueba::FixturaAcordes {
  protected:
    AcordesTabletaAncha() : FixturaAcordes(tabletaAncha()) {}
};

// The part of a layer's picture that shows (its pixels more than half opaque), in its view's points.
QRectF tintaCapa(const vistas::CapaImagen& c) {
    const QImage im = c.imagen.toImage().convertToFormat(QImage::Format_ARGB32);
    int x0 = im.width(), y0 = im.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qAlpha(im.pixel(x, y)) > 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return {};
    const double ex = c.marco.width() / im.width(), ey = c.marco.height() / im.height();
    return {c.marco.x() + x0 * ex, c.marco.y() + y0 * ey, (x1 - x0 + 1) * ex, (y1 - y0 + 1) * ey};
}

// Seven strings, a capo and the left hand on a wide window: every chart of the grid shows whole in
// its cell, its seventh string's circles and name included, the cells of the last column too.
TEST_F(AcordesTabletaAncha, LosDiagramasDeSieteCuerdasCabenEnSusCeldas) {
    cargar();
    secciones::DiccionarioConfiguracion d;
    d.afinacion = afinacion("standard7");
    d.trasteCapo = 2;
    d.modoZurdo = true;
    ASSERT_TRUE(d.afinacion);
    guitarra->afinar(d.afinacion);
    guitarra->setCapoEnTraste(2);
    guitarra->setModoZurdo(true);
    pantalla->ActualizarConfiguracionDesdeOtroControlador(d);
    ASSERT_EQ(guitarra->numeroCuerdas(), 7);
    auto* grid = hijo<ui::GridView>("gridPosiscionesView");
    ASSERT_GT(pantalla->numeroDeCeldasEnGrid(), 1);
    std::ostringstream f;
    for (int i = 0; i < pantalla->numeroDeCeldasEnGrid(); ++i) {
        auto* celda = grid->celdaEnIndice(i);
        auto* diagrama =
            celda ? qobject_cast<vistas::DiagramaPosicionAcordeView*>(celda->vistaContenido()) : nullptr;
        if (!diagrama || !celda->isVisibleTo(grid))
            continue;
        const QRectF enCelda(diagrama->mapTo(celda, QPoint(0, 0)), diagrama->size());
        const QRectF vistaCelda = QRectF(celda->rect()) & enCelda;
        const QPointF origen = celda->mapTo(grid, QPoint(0, 0));
        const QRectF enGrid = vistaCelda.translated(origen);
        for (const auto& c : diagrama->capas().todas()) {
            const QRectF t = tintaCapa(c);
            if (c.oculta || t.isEmpty())
                continue;
            const QRectF r = t.translated(enCelda.topLeft());
            if (!vistaCelda.contains(r))
                f << "chart " << i << " " << c.rol.toStdString() << " " << c.indice << " leaves its cell ("
                  << r.right() << " > " << vistaCelda.right() << "); ";
            else if (enGrid.right() > grid->width() || enGrid.left() < 0)
                f << "chart " << i << " lies past the grid's edge; ";
        }
    }
    EXPECT_EQ(f.str(), "");
}

}  // namespace
