/*
 * Renders named icons into images and judges them by their alpha channel, so an icon that comes
 * out blank or as a filled square fails without comparing pictures pixel by pixel. Refused names
 * and sizes are recognised by a null image. The last test is separate: it builds styled text from
 * runs and checks the plain and HTML forms.
 */
#include <gtest/gtest.h>

#include "plataforma/ui/Iconos.h"
#include "plataforma/ui/TextoAtribuido.h"

namespace {

using ui::Iconos;

// Covered alpha of an icon rendered at 48 x 48: a template shows a shape, not a blank or a square.
double cobertura(const QImage& img) {
    double suma = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            suma += qAlpha(img.pixel(x, y)) / 255.0;
    // The mean alpha runs from 0 (blank) to 1 (solid). An empty image would divide by zero, so
    // callers check the size first.
    return suma / (img.width() * img.height());
}

TEST(Iconos, CadaIconoQueLasPantallasNombranEsUnaFormaConTransparencia) {
    const QStringList nombrados = {
        "estrella",     "lapiz",           "flecha",        "homesmall",     "home",
        "mas",          "menos",           "mas2",          "playbig",       "play",
        "ayudaconfig",  "ayuda",           "config",        "lupa",          "pentagrama",
        "notaMusical",  "simboloNumerico", "speaker",       "mano",          "opcionesPosicionesAcordes",
        "backarrow",    "document",        "manoydiapason", "homeacordes",   "homearpegios",
        "homeescalas",  "homeafinador",    "homemetronomo", "homelecciones", "homeconfig",
        "homefeedback", "homerateus",      "pausebig"};
    for (const QString& n : nombrados) {
        ASSERT_TRUE(Iconos::existe(n)) << n.toStdString();
        const QImage img = Iconos::plantilla(n, {48, 48});
        ASSERT_EQ(img.size(), QSize(48, 48)) << n.toStdString();
        const double c = cobertura(img);
        // Of 2304 pixels, the bounds ask for more than about 115 and fewer than about 1843 fully
        // opaque ones, or the same total in partial alpha.
        EXPECT_GT(c, 0.05) << n.toStdString();
        EXPECT_LT(c, 0.8) << n.toStdString();
    }
    // With the loop above, equal counts mean that an icon added to the set must also be listed
    // here.
    EXPECT_EQ(Iconos::nombres().size(), nombrados.size());
}

TEST(Iconos, LosNombresYTamanosMalosNoDanImagen) {
    for (const char* n : {"", "noexiste", "../iconos/mas", "/mas", ":/iconos/mas.svg", "mas.svg"})
        EXPECT_TRUE(Iconos::plantilla(QString::fromUtf8(n), {20, 20}).isNull()) << n;
    EXPECT_TRUE(Iconos::plantilla("mas", {0, 20}).isNull());
    EXPECT_TRUE(Iconos::plantilla("mas", {-5, -5}).isNull());
    EXPECT_TRUE(Iconos::plantilla("mas", {100000, 20}).isNull());
    // Stretched to any size, sharp: the bar of "menos" at 40 x 10 still spans most of the width.
    const QImage ancho = Iconos::plantilla("menos", {40, 10});
    EXPECT_GT(qAlpha(ancho.pixel(20, 5)), 200);
    // Kept square and centred, the icon would cover only x 15 to 25, so opaque alpha at x 6 shows
    // the stretching.
    EXPECT_GT(qAlpha(ancho.pixel(6, 5)), 200);
    EXPECT_EQ(qAlpha(ancho.pixel(20, 0)), 0);
}

TEST(TextoAtribuido, ElTextoDeUnTramoNuncaEsMarcado) {
    ui::TextoAtribuido t;
    QFont f("Inter");
    f.setPixelSize(12);
    t.anadir("C <b>maj</b> & \"7\"", f, Qt::white).anadir("\nsegunda", f, QColor(240, 240, 245));
    EXPECT_EQ(t.textoPlano(), "C <b>maj</b> & \"7\"\nsegunda");
    const QString h = t.html();
    EXPECT_FALSE(h.contains("<b>"));
    // Markup characters are escaped, while a newline becomes a real line break.
    EXPECT_TRUE(h.contains("&lt;b&gt;maj&lt;/b&gt; &amp;"));
    EXPECT_TRUE(h.contains("<br>segunda"));
    EXPECT_TRUE(h.contains("font-size:12px"));
}

}  // namespace
