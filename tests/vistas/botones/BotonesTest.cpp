/*
 * Checks the drawn buttons of the screen: where icons and texts are placed, which colours and
 * opacities each state gives, and how taps, drags and keys are handled. The placement functions
 * are tested with plain numbers. The button tests build widgets, change their state, move a
 * virtual clock forward and then read either the animated values or the pixels of a picture.
 * Setters of the icon buttons take effect only once the drawing is rebuilt, so the order of those
 * calls matters. Pictures are taken at two device pixels per point, which is why some coordinates
 * are doubled.
 */
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "plataforma/animacion/AnimacionBasica.h"
#include "plataforma/animacion/Animador.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "vistas/PruebaWidgets.h"
#include "vistas/botones/Boton3NotasPorCuerdaView.h"
#include "vistas/botones/BotonCircularMiniView.h"
#include "vistas/botones/BotonCircularOld.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonEditarView.h"
#include "vistas/botones/BotonFavoritoView.h"
#include "vistas/botones/BotonNotasMasBajasView.h"
#include "vistas/botones/BotonSugerenciasView.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/botones/BotonVectorView.h"
#include "vistas/botones/BotonView.h"
#include "vistas/botones/DisposicionBotones.h"
#include "vistas/botones/EstiloBotones.h"
#include "vistas/botones/GradientAnimationView.h"

namespace {

using namespace vistas;
using animacion::AnimacionBasica;
using animacion::Animador;
using prueba::en;
using prueba::foto;
using prueba::parecido;

TEST(DisposicionBotones, MarcoDelIconoSegunLaProporcion) {
    // The frame is the bounds scaled by the ratio and centred: 40x60 at 0.5 gives 20x30, leaving
    // margins of (40-20)/2 = 10 and (60-30)/2 = 15. A ratio of zero, below zero or NaN falls back
    // to the whole bounds, so a bad value never makes the icon vanish.
    struct Caso {
        QSizeF limites;
        bool tieneRatio;
        double ratio;
        QRectF marco;
    } casos[] = {
        {{40, 60}, true, 0.5, {10, 15, 20, 30}},
        {{40, 60}, true, 1, {0, 0, 40, 60}},
        {{40, 60}, false, 0.5, {0, 0, 40, 60}},  // a ratio only counts when asked for
        {{22, 22}, true, 0.8, {2.2, 2.2, 17.6, 17.6}},
        {{40, 40}, true, 2, {-20, -20, 80, 80}},  // larger than the button: drawing clips it
        {{40, 60}, true, 0, {0, 0, 40, 60}},
        {{40, 60}, true, -1, {0, 0, 40, 60}},
        {{40, 60}, true, std::nan(""), {0, 0, 40, 60}},
    };
    for (const Caso& c : casos) {
        // Compared with a tolerance because products such as 22 * 0.8 are not exact in binary
        // floating point.
        const QRectF m = marcoIconoEnBoton(c.limites, c.tieneRatio, c.ratio);
        EXPECT_NEAR(m.x(), c.marco.x(), 1e-9) << c.ratio;
        EXPECT_NEAR(m.y(), c.marco.y(), 1e-9) << c.ratio;
        EXPECT_NEAR(m.width(), c.marco.width(), 1e-9) << c.ratio;
        EXPECT_NEAR(m.height(), c.marco.height(), 1e-9) << c.ratio;
    }
}

TEST(DisposicionBotones, OrigenDelTextoSegunLaAlineacion) {
    // The text leaves 100-41 = 59 points across and 30-13 = 17 down. Right alignment uses all 59;
    // centring halves it to 29.5 and rounds down to 29, and the vertical 8.5 becomes 8 in every
    // case. An empty, unknown or capitalised word counts as centred.
    const QSizeF limites(100, 30), texto(41, 13);
    struct Caso {
        const char* palabra;
        double x;
    } casos[] = {{"izquierda", 0}, {"derecha", 59}, {"centro", 29},
                 {"", 29},         {"arriba", 29},  {"Izquierda", 29}};
    for (const Caso& c : casos)
        EXPECT_EQ(origenTextoConmutador(limites, texto, alineacionDesdeTexto(QString::fromUtf8(c.palabra))),
                  QPointF(c.x, 8))
            << c.palabra;
    // A text wider than the button starts left of it, by whole points.
    EXPECT_EQ(origenTextoConmutador({20, 30}, {41, 13}, AlineacionTexto::Centro), QPointF(-11, 8));
}

// Time in these tests moves only through the virtual clock, so animation values can be checked at
// exact moments. Each test gets its own clock, which outlives the widgets declared in the test
// body.
class Botones : public ::testing::Test {
  protected:
    animacion::ConductorAnimacionVirtual reloj;
};

TEST_F(Botones, ElBotonVectorTineSuIconoPorEstadoYFondo) {
    const QColor verde = estiloBotones::kVerdeEncendido;
    // The background only decides the colour while the button is off: white on dark, black on
    // light. Once on, the green and the full opacity are the same on both.
    struct Caso {
        bool claro, encendido;
        QColor color;
        double opacidad;
    } casos[] = {{false, false, Qt::white, 0.6},
                 {true, false, Qt::black, 0.6},
                 {false, true, verde, 1},
                 {true, true, verde, 1}};
    for (const Caso& c : casos) {
        BotonVectorView b;
        b.resize(40, 40);
        b.setImagenVector(QStringLiteral("mas"));
        b.setModoFondoClaro(c.claro);
        b.cambiarEstado(c.encendido);
        EXPECT_EQ(b.estado(), c.encendido);
        EXPECT_DOUBLE_EQ(b.opacidad(), c.opacidad);
        const QImage img = foto(b);
        const QColor centro = en(img, {20, 20});
        EXPECT_TRUE(parecido(centro, c.color)) << centro.name().toStdString();
        // The opacity is part of the picture taken, so it can be read back from the pixel's alpha;
        // the margin covers rounding to 8 bits.
        EXPECT_NEAR(centro.alphaF(), c.opacidad, 0.01);
        EXPECT_EQ(qAlpha(img.pixel(2, 2)), 0);  // outside the plus sign
    }
}

TEST_F(Botones, LasProporcionesDelIconoYSusCambiosSeAplicanAlReconstruir) {
    BotonVectorColorView b;
    b.resize(40, 60);
    b.setImagenVector(QStringLiteral("menos"));
    b.setColorVector(QColor(0, 122, 255));
    b.inicializar();
    // The bar of "menos" spans the icon's width: with the whole bounds it reaches x = 7.
    EXPECT_EQ(b.marcoMascara(), QRectF(0, 0, 40, 60));
    EXPECT_TRUE(parecido(en(foto(b), {7, 30}), QColor(0, 122, 255)));
    b.setTieneRatio(true);
    b.setRatio(0.5);
    b.inicializar();
    EXPECT_EQ(b.marcoMascara(), QRectF(10, 15, 20, 30));
    // At half size the icon runs from x = 10 to x = 30, so the point at 7 that was painted before
    // is now empty.
    EXPECT_EQ(en(foto(b), {7, 30}).alpha(), 0);
    EXPECT_GT(en(foto(b), {20, 30}).alpha(), 200);

    // The colour changes only when rebuilt; fitting again takes a new icon and keeps the colour.
    b.setColorVector(Qt::red);
    b.setImagenVector(QStringLiteral("mas"));
    b.autoAjustar();
    EXPECT_EQ(b.imagenDibujada(), QStringLiteral("mas"));
    // The point (20, 30) is the centre of the 40x60 button, where the strokes of the plus sign
    // cross, so it is painted whichever way the icon is fitted.
    EXPECT_TRUE(parecido(en(foto(b), {20, 30}), QColor(0, 122, 255)));
    b.inicializar();
    EXPECT_TRUE(parecido(en(foto(b), {20, 30}), Qt::red));
}

TEST_F(Botones, UnIconoQueNoExisteNoDibujaNada) {
    // Icons are asked for by bare name. An empty name, an unknown one, a relative path and a full
    // resource path must all leave the picture blank, even with the button on.
    for (const QString& nombre : {QString(), QStringLiteral("noexiste"), QStringLiteral("../iconos/mas"),
                                  QStringLiteral(":/iconos/mas.svg")}) {
        BotonFavoritoView b;
        b.resize(22, 22);
        b.setImagenVector(nombre);
        b.cambiarEstado(true);
        EXPECT_TRUE(prueba::limpioFuera(foto(b), {})) << nombre.toStdString();
    }
    // This button brings its own icon and colour: it draws without being given a name or told to
    // rebuild.
    BotonEditarView lapiz;
    lapiz.resize(22, 22);
    EXPECT_TRUE(parecido(en(foto(lapiz), {11, 11}), estiloBotones::kEditar));
}

TEST_F(Botones, NadaSeDibujaFueraDelBoton) {
    BotonVectorColorView grande;
    grande.resize(30, 30);
    grande.setImagenVector(QStringLiteral("mas"));
    grande.setTieneRatio(true);
    grande.setRatio(3);  // an icon three times the button
    grande.inicializar();
    BotonSugerenciasView texto;
    texto.resize(30, 20);
    texto.setSizeTexto(16);
    texto.setTexto(QStringLiteral("SUGERENCIAS MUY LARGAS"));
    texto.cambiarEstado(true);
    BotonCircularOld circular;
    circular.resize(30, 30);
    circular.setTexto(QStringLiteral("WWW"));
    circular.setSizeTexto(24);
    circular.setSelected(true);
    // Each button paints straight into a larger canvas, where no widget bounds cut the drawing, so
    // it has to clip itself. The 90-point canvas leaves 30 points free to the left and above. The
    // icon at ratio 3 would be 90 points wide and start at -30, filling the canvas if it were not
    // clipped.
    for (BotonDibujado* b : std::initializer_list<BotonDibujado*>{&grande, &texto, &circular}) {
        QImage img(QSize(90, 90) * 2, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(2);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.translate(30, 30);
        b->pintar(p);
        p.end();
        // The allowed area is in device pixels: the button's origin at 30 points is pixel 60, and
        // its size is doubled too.
        EXPECT_TRUE(prueba::limpioFuera(img, QRect(60, 60, b->width() * 2, b->height() * 2)))
            << b->metaObject()->className();
    }
}

TEST_F(Botones, UnConmutadorDeTextoAnimaDesdeElOtroEstadoCadaVez) {
    BotonSugerenciasView b;
    b.resize(120, 30);
    b.setSizeTexto(12);
    b.setAlineacionTexto(QStringLiteral("centro"));
    b.setTexto(QStringLiteral("SUGERENCIAS"));
    b.show();  // its pulse runs while it is on screen
    // The second round turns on a button that is already on. The fade must start again from white,
    // the colour of the off state, and not from the yellow it is showing.
    for (int vez = 0; vez < 2; ++vez) {
        b.cambiarEstado(true);
        auto* a = qobject_cast<AnimacionBasica*>(Animador::buscar(&b, BotonTextoConmutable::kClaveColor));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->desde().value<QColor>(), QColor(Qt::white)) << vez;
        EXPECT_EQ(a->hasta().value<QColor>(), estiloBotones::kAmarilloSugerencia) << vez;
        // No time has passed yet, so the text still shows the colour the fade starts from.
        EXPECT_EQ(b.colorTexto(), QColor(Qt::white));
        reloj.avanzar(300);
        EXPECT_EQ(b.colorTexto().rgb(), estiloBotones::kAmarilloSugerencia.rgb());
    }
    // While on it breathes from 1 down to 0.6 and back every 1.6 s, on top of its own opacity 1.
    EXPECT_TRUE(Animador::claves(&b).contains(BotonTextoConmutable::kClavePulso));
    // The pulse restarts with each switch to on, so the 300 ms spent at the end of the loop count:
    // 300 + 500 = 800, half of the 1600 ms cycle and its lowest point. Another 800 ms closes the
    // cycle, and 400 more reach the middle of the next descent, 1 - 0.4 / 2 = 0.8.
    reloj.avanzar(500);  // 800 ms into the pulse
    EXPECT_NEAR(b.opacidadPulso(), 0.6, 1e-6);
    reloj.avanzar(800);
    EXPECT_NEAR(b.opacidadPulso(), 1.0, 1e-6);
    reloj.avanzar(400);
    // Halfway down it shows the last of its equal steps, at most one step from the fade's value.
    EXPECT_NEAR(b.opacidadPulso(), 0.8, 0.4 / estiloBotones::kPasosPulso + 1e-6);
    // The tolerance above depends on the number of steps, so this also makes sure the pulse has
    // really left its starting value.
    EXPECT_NE(b.opacidadPulso(), 1.0);
    // Off: the pulse is gone at once, the text fades to white, the button to 0.6.
    b.cambiarEstado(false);
    EXPECT_FALSE(Animador::claves(&b).contains(BotonTextoConmutable::kClavePulso));
    EXPECT_DOUBLE_EQ(b.opacidadPresentacion(), 0.6);
    reloj.avanzar(300);
    EXPECT_EQ(b.colorTexto(), QColor(Qt::white));
}

TEST_F(Botones, ElConmutadorDeNotasSoloCambiaDeOpacidad) {
    // Returns the text as painted and hands back the opacity separately. Painting directly leaves
    // the button's opacity out of the picture, so the two states can be compared pixel by pixel; a
    // fresh button for each keeps one state from affecting the other.
    auto dibujo = [&](bool encendido, double* opacidad) {
        BotonNotasMasBajasView b;
        b.resize(100, 30);
        b.setSizeTexto(14);
        b.setTexto(QStringLiteral("BAJO"));
        b.cambiarEstado(encendido);
        reloj.avanzar(300);
        EXPECT_FALSE(Animador::claves(&b).contains(BotonTextoConmutable::kClavePulso));
        *opacidad = b.opacidadPresentacion();
        QImage img(QSize(200, 60), QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(2);
        img.fill(Qt::transparent);
        QPainter p(&img);
        b.pintar(p);
        return img;
    };
    double on = 0, off = 0;
    const QImage a = dibujo(true, &on), b = dibujo(false, &off);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(prueba::limpioFuera(a, {}));  // the text is there
    EXPECT_DOUBLE_EQ(on, 1.0);
    EXPECT_DOUBLE_EQ(off, 0.6);

    // Without a text nothing is drawn, and the state still shows in the opacity.
    Boton3NotasPorCuerdaView vacio;
    vacio.resize(60, 30);
    vacio.cambiarEstado(true);
    EXPECT_TRUE(prueba::limpioFuera(foto(vacio), {}));
    EXPECT_DOUBLE_EQ(vacio.opacidad(), 1.0);
}

TEST_F(Botones, LosBotonesConDelegadoReenvianLasPanesVerticales) {
    // A pan is forwarded only when its vertical speed is greater than its horizontal one, signs
    // aside: (10, -50) passes since 50 > 10, while a tie such as (30, 30) does not.
    struct Caso {
        QPointF velocidad;
        bool reenviada;
    } casos[] = {
        {{0, 50}, true}, {{10, -50}, true}, {{50, 10}, false}, {{30, 30}, false}, {{-30, 30}, false}};
    for (const Caso& c : casos) {
        std::unique_ptr<BotonConPanDelegate> botones[] = {std::make_unique<BotonConPanDelegate>(),
                                                          std::make_unique<BotonSugerenciasView>()};
        for (auto& b : botones) {
            prueba::DelegadoGrabador delegado;
            b->setPanDelegate(&delegado);
            prueba::PanFijo pan(c.velocidad);
            EXPECT_EQ(b->handlePanGesture(pan), c.reenviada);
            EXPECT_EQ(delegado.estados.size(), c.reenviada ? 1u : 0u);
            // With no delegate even a vertical pan is reported as not handled. Clearing it here
            // also matters for lifetime, since the button outlives the delegate declared inside
            // the loop.
            b->setPanDelegate(nullptr);
            EXPECT_FALSE(b->handlePanGesture(pan));
        }
    }
}

TEST_F(Botones, UnaPanSobreElBotonNoLoPulsaYUnToqueSi) {
    QWidget ventana;
    ventana.resize(200, 200);
    auto* b = new BotonConPanDelegate(&ventana);
    b->setObjectName(QStringLiteral("botonSeccion"));
    b->setGeometry(50, 50, 80, 40);
    prueba::DelegadoGrabador delegado;
    b->setPanDelegate(&delegado);
    ventana.show();
    QSignalSpy clics(b, &QAbstractButton::clicked);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(clics.count(), 1);
    // A drag down across the button: the fretboard gets the pan, the button no click.
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(40, 5));
    for (int y = 10; y <= 35; y += 5) {
        // Built by hand to control the timestamps: six moves, each 5 points lower and 5 ms later
        // than the last. In a move event the held button goes in the set of pressed buttons, and
        // the button that caused the event is none.
        QMouseEvent mover(QEvent::MouseMove, QPointF(40, y), b->mapToGlobal(QPointF(40, y)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        mover.setTimestamp(static_cast<quint64>(1000 + y));
        QApplication::sendEvent(b, &mover);
    }
    // The button is let go as soon as the drag becomes a pan, before the mouse is released, so the
    // release cannot count as a click. The count stays at the one from the earlier tap.
    EXPECT_FALSE(b->isDown());
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(40, 35));
    EXPECT_EQ(clics.count(), 1);
    ASSERT_FALSE(delegado.estados.empty());
    // The release must still reach the delegate as the end of the pan, or it would be left with a
    // gesture in progress.
    EXPECT_EQ(delegado.estados.back(), ui::EstadoGesto::Terminado);
}

TEST_F(Botones, SeManejanConElTeclado) {
    QWidget ventana;
    auto* a = new BotonVectorView(&ventana);
    a->setObjectName(QStringLiteral("botonAyuda"));
    auto* b = new BotonFavoritoView(&ventana);
    b->setObjectName(QStringLiteral("botonFavorito"));
    b->move(50, 0);
    ventana.show();
    // A widget only has keyboard focus while its window is active, so without this the focus
    // checks would fail.
    QApplication::setActiveWindow(&ventana);
    a->setFocus(Qt::TabFocusReason);
    QSignalSpy clicsA(a, &QAbstractButton::clicked), clicsB(b, &QAbstractButton::clicked);
    QTest::keyClick(a, Qt::Key_Space);
    EXPECT_EQ(clicsA.count(), 1);
    // Tab order follows the order in which the children were created, so the next one is the
    // favourite button.
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Space);
    EXPECT_EQ(clicsB.count(), 1);
}

// Focus lands on a control when something over it that had focus goes (a popover, a picker):
// Qt hands it on as if Tab were pressed. Nothing may show it, and a tap takes no focus.
TEST_F(Botones, ElFocoNoSeVeYUnToqueNoLoToma) {
    QWidget ventana;
    auto* gear = new BotonVectorView(&ventana);
    gear->setImagenVector(QStringLiteral("config"));
    gear->resize(40, 40);
    auto* tap = new BotonConPanDelegate(&ventana);
    tap->setText(QStringLiteral("TAP"));
    tap->setGeometry(50, 0, 80, 40);
    auto* popover = new BotonConPanDelegate(&ventana);
    popover->move(140, 0);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    for (BotonDibujado* b : std::initializer_list<BotonDibujado*>{gear, tap}) {
        // Taken before the button has focus, so that any focus mark would show up as a difference
        // between the two pictures.
        const QImage antes = foto(*b);
        popover->show();
        popover->setFocus(Qt::PopupFocusReason);
        b->setFocus(Qt::TabFocusReason);
        popover->hide();
        ASSERT_TRUE(b->hasFocus());
        EXPECT_EQ(foto(*b), antes) << b->text().toStdString();
        // Focus is dropped first; otherwise the check after the click could not tell whether the
        // tap had taken it.
        b->clearFocus();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_FALSE(b->hasFocus());
    }
}

TEST_F(Botones, LosBotonesRedondosTomanSuColorDeLaPaletaYLoInviertenAlPulsar) {
    BotonCircularMiniView b;
    b.resize(60, 60);
    // A full block character gives a solid area, so the gradient can be measured at its top and
    // bottom.
    b.setTexto(QStringLiteral("█"));
    b.setSizeTexto(50);
    EXPECT_EQ(b.topColor(), BotonCircularMiniView::colorSuperior(0));
    b.cambiarEstilo(9);
    // The top colour has a fractional component, 91.5, kept by the finer precision of QColor. The
    // bottom one is the top at 70 %, here 246 * 0.7 = 172.2 in blue.
    EXPECT_NEAR(b.topColor().redF() * 255, 91.5, 0.01);
    EXPECT_NEAR(b.bottomColor().blueF() * 255, 246 * 0.7, 0.01);
    EXPECT_EQ(b.borderColor(), b.bottomColor());
    EXPECT_EQ(b.innerGlow(), QColor(255, 255, 255, 77));
    // Indices outside the palette are ignored and the previous style stays, rather than falling
    // back to a neutral colour.
    for (int malo : {-1, 12, 1000}) {
        b.cambiarEstilo(malo);
        EXPECT_EQ(b.estilo(), 9) << malo;
    }
    b.cambiarEstilo(4);  // yellow: the gradient's ends tell apart easily
    // Returns the colours at the top and bottom of the glyph for the given pressed state, to show
    // which way the gradient runs.
    auto probar = [&](bool pulsado) {
        b.setDown(pulsado);
        const QImage img = foto(b);
        // First and last opaque rows of the glyph, in the middle column.
        int arriba = -1, abajo = -1;
        // Column 60 is the middle of the button because the picture of 60 points is 120 pixels
        // wide. Only fully opaque pixels count, so softened edge rows do not distort the colours.
        for (int y = 0; y < img.height(); ++y)
            if (qAlpha(img.pixel(60, y)) == 255) {
                if (arriba < 0)
                    arriba = y;
                abajo = y;
            }
        EXPECT_LT(arriba, abajo);
        return std::pair(img.pixelColor(60, arriba), img.pixelColor(60, abajo));
    };
    const auto [claroArriba, oscuroAbajo] = probar(false);
    EXPECT_GT(claroArriba.value(), oscuroAbajo.value());
    const auto [oscuroArriba, claroAbajo] = probar(true);
    EXPECT_LT(oscuroArriba.value(), claroAbajo.value());
    // A new style after a picture has been drawn gives a new picture, not the cached one.
    b.cambiarEstilo(0);
    const auto [rojo, rojoOscuro] = probar(false);
    EXPECT_GT(rojo.red(), 200);
    EXPECT_LT(rojo.green(), 80);
    b.setTexto("");
    EXPECT_TRUE(prueba::limpioFuera(foto(b), {}));
}

// One ring is shared by all buttons of this class. Highlighting or selecting a button takes it
// from the previous holder, while going back to normal only ends that button's own pulse and
// selection.
TEST_F(Botones, ElAnilloDeSeleccionPasaAlUltimoBotonResaltado) {
    BotonCircularOld a, b;
    a.resize(40, 40);
    b.resize(40, 40);
    a.show();
    b.show();
    a.setHighlighted(true);
    EXPECT_EQ(BotonCircularOld::poseedorAnillo(), &a);
    EXPECT_TRUE(Animador::claves(&a).contains(BotonCircularOld::kClaveLatido));
    b.setSelected(true);
    EXPECT_EQ(BotonCircularOld::poseedorAnillo(), &b);
    EXPECT_TRUE(b.isChecked());
    reloj.avanzar(300);
    EXPECT_NEAR(b.opacidadLatido(), 0.8, 1e-6);
    b.setNormal();
    EXPECT_FALSE(b.isChecked());
    EXPECT_TRUE(Animador::claves(&b).isEmpty());
    EXPECT_DOUBLE_EQ(b.opacidadPresentacion(), 1.0);
    EXPECT_EQ(BotonCircularOld::poseedorAnillo(), &b);  // the ring stays where it is
    // The ring: white, on the button's edge.
    b.setOpacidad(1);
    EXPECT_TRUE(parecido(en(foto(b), {20, 1.5}), Qt::white, 30));
    // The first button is still highlighted, but it lost the ring to the second and must not draw
    // it.
    EXPECT_EQ(en(foto(a), {20, 1.5}).alpha(), 0);
}

TEST_F(Botones, ElGradienteCambiaDeParAlTocarlo) {
    GradientAnimationView g;
    g.resize(40, 40);
    g.show();
    EXPECT_EQ(g.coloresMostrados(), g.colorsFirst());
    // The press alone changes the pair, without waiting for the release. The target pair switches
    // at once, while the colours shown travel towards it.
    QTest::mousePress(&g, Qt::LeftButton);
    EXPECT_EQ(g.currentColor(), g.colorsSecond());
    reloj.avanzar(200);
    const QColor mitad = g.coloresMostrados()[0];
    // Halfway through, the colour must carry a clear share of both red and blue, which shows a
    // blend and not a jump from one pair to the other.
    EXPECT_GT(mitad.red(), 60);
    EXPECT_GT(mitad.blue(), 60);
    reloj.avanzar(200);
    EXPECT_EQ(g.coloresMostrados(), g.colorsSecond());
    // A second press goes back to the first pair, so the button alternates between the two.
    QTest::mousePress(&g, Qt::LeftButton);
    reloj.avanzar(400);
    EXPECT_EQ(g.coloresMostrados(), g.colorsFirst());
}

TEST_F(Botones, ElBotonDePruebaMuestraSuZonaDeToque) {
    BotonView b;
    b.resize(70, 30);
    b.show();
    // The touch zone is a child covering the whole button. It has to let mouse events through, or
    // it would take the click meant for the button beneath it.
    EXPECT_EQ(b.zonaToque()->geometry(), QRect(0, 0, 70, 30));
    EXPECT_TRUE(b.zonaToque()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QSignalSpy clics(&b, &QAbstractButton::clicked);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(35, 15));
    EXPECT_EQ(clics.count(), 1);
}

}  // namespace
