/*
 * Checks the frame calculations behind the lesson list, its cells and the lesson page, comparing
 * them with fixed rectangles and with relations between frames. Each screen test builds device
 * values by hand and passes them to a calculation as arguments, so no window or installed current
 * device is involved. The expected rectangles are absolute screen positions, which means a change
 * to a margin or to the top bar shows up in several of them at once.
 */
#include <gtest/gtest.h>

#include <QRectF>

#include "lecciones/DisposicionLeccion.h"
#include "lecciones/DisposicionLecciones.h"
#include "plataforma/ui/Dispositivo.h"

using namespace lecciones;

namespace {

// Starts from the phone or tablet preset and overrides what the layouts vary on. The bounds are
// not swapped for landscape, so the caller passes them already turned, as in {667, 375}. Margins
// follow the QMarginsF order: left, top, right, bottom.
ui::Dispositivo dispositivo(bool tableta, bool horizontal, QSizeF limites, QMarginsF margenes = {}) {
    ui::Dispositivo d = tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
    d.limitesPantalla = limites;
    d.orientacion = horizontal ? 3 : 1;
    d.margenesSeguros = margenes;
    return d;
}

// Non-fatal checks on each side, so one run reports every side that is off, tagged with the
// frame's name. The tolerance absorbs rounding in the divided positions.
void esperarMarco(const QRectF& real, const QRectF& esperado, const char* nombre) {
    EXPECT_NEAR(real.x(), esperado.x(), 1e-6) << nombre;
    EXPECT_NEAR(real.y(), esperado.y(), 1e-6) << nombre;
    EXPECT_NEAR(real.width(), esperado.width(), 1e-6) << nombre;
    EXPECT_NEAR(real.height(), esperado.height(), 1e-6) << nombre;
}

}  // namespace

TEST(DisposicionLecciones, MarcosDeTelefonoYTabletaEnAmbasOrientaciones) {
    struct Caso {
        const char* nombre;
        ui::Dispositivo d;
        QRectF botonAtras, logo, quillfret, mejora, tabla;
    };
    const Caso casos[] = {
        {"telefono vertical",
         dispositivo(false, false, {375, 667}),
         {15, 25, 20, 20},
         {15, 60, 60, 60},
         {75, 70, 285, 30},
         {75, 90, 285, 30},
         {15, 125, 345, 527}},
        {"telefono horizontal",
         dispositivo(false, true, {667, 375}),
         {25, 25, 20, 20},
         {10, 60, 60, 60},
         {70, 70, 587, 30},
         {70, 90, 587, 30},
         {10, 125, 647, 235}},
        {"tableta vertical",
         dispositivo(true, false, {768, 1024}, {0, 20, 0, 0}),
         {15, 45, 25, 25},
         {15, 80, 100, 100},
         {0, 90, 768, 50},
         {0, 120, 768, 50},
         {15, 185, 738, 804}},
        // The side margin is the left inset + 10; the home button stands 15 further in.
        {"tableta horizontal",
         dispositivo(true, true, {1024, 768}, {20, 20, 0, 0}),
         {45, 45, 25, 25},
         {30, 80, 100, 100},
         {0, 90, 1024, 50},
         {0, 120, 1024, 50},
         {30, 185, 964, 568}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const DisposicionLecciones r = calcularDisposicionLecciones(c.d);
        // The bar ends 35 below the top of the back button: 25 + 35 = 60 on a phone, 45 + 35 = 80
        // on a tablet with a top inset of 20.
        esperarMarco(r.fondoArriba, QRectF(0, 0, r.anchoPantalla, c.botonAtras.y() + 35), "fondoArriba");
        esperarMarco(r.botonAtras, c.botonAtras, "botonAtras");
        // Margin and screen width come from the result itself, so this pins the label's relation
        // to them; the table frames above pin the actual numbers.
        esperarMarco(r.leccionesLabel,
                     QRectF(r.margenLateral, c.botonAtras.y(), r.anchoPantalla - 2 * r.margenLateral, 20),
                     "leccionesLabel");
        esperarMarco(r.logo, c.logo, "logo");
        esperarMarco(r.quillfretLabel, c.quillfret, "quillfretLabel");
        esperarMarco(r.mejoraLabel, c.mejora, "mejoraLabel");
        esperarMarco(r.tabla, c.tabla, "tabla");
    }
}

TEST(DisposicionLecciones, AlturaDeFilaPorPantalla) {
    struct Caso {
        ui::Dispositivo d;
        double altura;
    };
    // The 320 x 568 phone gets the tall row and 375 x 667 already the normal one. Turning a phone
    // or a tablet leaves its row height alone.
    const Caso casos[] = {{dispositivo(false, false, {320, 568}), 450},
                          {dispositivo(false, false, {375, 667}), 400},
                          {dispositivo(false, true, {896, 414}), 400},
                          {dispositivo(true, false, {768, 1024}), 320},
                          {dispositivo(true, true, {1024, 768}), 320}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.d.limitesPantalla.width());
        // The small-screen flag is an argument, so a caller can keep an earlier answer after the
        // device changes, as the list controller does.
        EXPECT_EQ(alturaFilaLeccion(c.d, esPantallaPequena(c.d)), c.altura);
    }
    EXPECT_FALSE(esPantallaPequena(dispositivo(false, false, {375, 667})));
}

TEST(DisposicionLecciones, LaCeldaCentraLaImagenYElBotonSobreElla) {
    // 345 and 738 are the portrait table widths of the first test; 290 is what a 320 wide screen
    // leaves after two margins of 15.
    for (const auto& [ancho, tableta] :
         {std::pair{345.0, false}, std::pair{290.0, false}, std::pair{738.0, true}}) {
        SCOPED_TRACE(ancho);
        const DisposicionCeldaLeccion c = calcularDisposicionCeldaLeccion(ancho, 400, tableta);
        EXPECT_NEAR(c.imagen.center().x(), ancho / 2, 1e-9);
        // Being centred, the picture keeps at least 10 free on each side.
        EXPECT_LE(c.imagen.width(), ancho - 20);
        EXPECT_EQ(c.botonPlay.center(), c.imagen.center());
        EXPECT_EQ(c.titulo.width(), ancho - 30);
        EXPECT_GE(c.titulo.y(), c.imagen.bottom());
        EXPECT_GE(c.descripcion.y(), c.titulo.bottom());
        EXPECT_LE(c.descripcion.bottom(), 400);
        // A title that wraps to two lines pushes the description down by the extra line.
        const DisposicionCeldaLeccion dos = calcularDisposicionCeldaLeccion(ancho, 400, tableta, 46);
        EXPECT_EQ(dos.titulo.height(), 46);
        // The description starts 22 lower but keeps its bottom edge, so it shrinks by 22 and the
        // cell still fits in its 400.
        EXPECT_EQ(dos.descripcion.y(), c.descripcion.y() + 22);
        EXPECT_EQ(dos.descripcion.bottom(), c.descripcion.bottom());
    }
}

TEST(DisposicionLeccion, MarcosDelVideoYLoQueLoRodea) {
    struct Caso {
        const char* nombre;
        ui::Dispositivo d;
        QRectF titulo, video, descripcion, pdf;
    };
    // Video heights follow from the width at 16:9; 355 and 748 are the 375 and 768 screens less
    // 20.
    const double vh = 355.0 * 9 / 16;   // 199.6875
    const double vhT = 748.0 * 9 / 16;  // 420.75
    // Upright phone: the title ends at 170, leaving 667 - 170 = 497, and the video is centred a
    // quarter of the way down that. Landscape tablet: 768 - 130 = 638, a third of it below 150
    // gives a centre near 362.7 and a top near 152.3. At 700 high the same sum gives 150 + 190 -
    // 191.25 = 148.75, above the 150 limit, so the video starts at 150.
    const Caso casos[] = {
        {"telefono vertical",
         dispositivo(false, false, {375, 667}),
         {15, 110, 345, 60},
         {10, 170 + 497.0 / 4 - vh / 2, 355, vh},
         {20, 170 + 497.0 / 4 - vh / 2 + vh + 40, 335, 130},
         {162.5, 170 + 497.0 / 4 - vh / 2 + vh + 40 + 150, 50, 50}},
        {"tableta vertical",
         dispositivo(true, false, {768, 1024}, {0, 20, 0, 0}),
         {15, 130, 738, 60},
         {10, 203.125, 748, vhT},
         {20, 663.875, 728, 130},
         {359, 813.875, 50, 50}},
        // The video first, the title filling its height to its left, the PDF button between the
        // video and the right edge.
        {"telefono horizontal",
         dispositivo(false, true, {667, 375}),
         {25, 75, 116, vh},
         {186, 75, 355, vh},
         {40, 75 + vh + 10, 587, 60},
         {579, 75 + vh / 2 - 25, 50, 50}},
        {"tableta horizontal",
         dispositivo(true, true, {1024, 768}),
         {25, 100, 984, 30},
         {138, 150 + 638.0 / 3 - vhT / 2, 748, vhT},
         {148, 150 + 638.0 / 3 - vhT / 2 + vhT + 40, 728, 60},
         {487, 150 + 638.0 / 3 - vhT / 2 + vhT + 100 + 10, 50, 50}},
        // Too short for the third-of-the-rest centring: the video sits right under the title.
        {"tableta horizontal baja",
         dispositivo(true, true, {1000, 700}),
         {25, 100, 960, 30},
         {160, 150, 680, 382.5},
         {170, 572.5, 660, 60},
         {475, 642.5, 50, 50}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const DisposicionLeccion r = calcularDisposicionLeccion(c.d);
        // Bottom of the top bar. Only the top inset moves it: 60 without one, 80 with an inset of
        // 20.
        const double B = 60 + c.d.margenesSeguros.top();
        esperarMarco(r.fondoArriba, QRectF(0, 0, r.anchoPantalla, B), "fondoArriba");
        esperarMarco(r.botonAtras, QRectF(r.margenLateral + 15, B - 35, 25, 25), "botonAtras");
        // The left edge moves with the margin while the width gives up the same amount, so the
        // right edge stays 15 from the screen's.
        esperarMarco(r.leccionesLabel,
                     QRectF(r.margenLateral + 15, B - 35, r.anchoPantalla - 30 - r.margenLateral, 25),
                     "leccionesLabel");
        esperarMarco(r.tituloLabel, c.titulo, "tituloLabel");
        esperarMarco(r.vistaWeb, c.video, "vistaWeb");
        esperarMarco(r.descripcionLabel, c.descripcion, "descripcionLabel");
        esperarMarco(r.botonPdf, c.pdf, "botonPdf");
        // The message and the web view share one frame, so whichever is stacked in front covers
        // the other.
        EXPECT_EQ(r.errorConexion, r.vistaWeb);
    }
    // These two sizes are also written into the video page's HTML. Exact comparison works because
    // 199.6875 has an exact binary form.
    const DisposicionLeccion t = calcularDisposicionLeccion(dispositivo(false, false, {375, 667}));
    EXPECT_EQ(t.anchoVideo, 355);
    EXPECT_EQ(t.altoVideo, 199.6875);
}
