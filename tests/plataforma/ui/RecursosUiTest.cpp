/*
 * Checks the resources that screens ask for by name: fonts, pictures of the neck and its parts,
 * and the device description built from program arguments. Font names must resolve to installed
 * families, and pictures must keep their logical size whatever the pixel scale. The picture cache
 * is observed through pixmap cache keys, which match only while the same stored pixmap is handed
 * out.
 */
#include <QFontInfo>

#include <gtest/gtest.h>

#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/Imagenes.h"

using namespace ui;

TEST(Fuentes, LosNombresSeTraducenAFamiliasYPesosInstalados) {
    // The files are loaded first; without them a request could resolve to a substitute family.
    ASSERT_TRUE(Fuentes::cargarArchivos());
    struct Caso {
        const char* nombre;
        const char* familia;
        QFont::Weight peso;
    };
    // The weight does not always follow the name: Futura-Medium maps to a family at normal weight.
    for (const Caso& c :
         {Caso{"HelveticaNeue", "Inter", QFont::Normal}, Caso{"HelveticaNeue-Light", "Inter", QFont::Light},
          Caso{"HelveticaNeue-Medium", "Inter", QFont::Medium},
          Caso{"HelveticaNeue-Bold", "Inter", QFont::Bold},
          Caso{"Futura-Medium", "URW Gothic", QFont::Normal}}) {
        const QFont f = Fuentes::fuente(c.nombre, 14);
        EXPECT_EQ(f.families().first(), c.familia) << c.nombre;
        EXPECT_EQ(f.weight(), c.peso) << c.nombre;
        EXPECT_EQ(f.pixelSize(), 14);
        // QFontInfo reports the font actually matched, whereas the checks above see only what was
        // requested.
        EXPECT_TRUE(QFontInfo(f).family().startsWith(c.familia))
            << c.nombre << " " << QFontInfo(f).family().toStdString();
    }
}

TEST(Imagenes, LasPiezasDelMastilTienenSusTamanosYEscala) {
    struct Caso {
        const char* nombre;
        QSizeF tamano;
    };
    // The afinaciones pieces are one and a half times the plain ones: 1774 by 200 becomes 2661 by
    // 300.
    for (const Caso& c :
         {Caso{"mastil", {1774, 200}}, Caso{"mastilafinaciones", {2661, 300}}, Caso{"traste", {4, 200}},
          Caso{"trasteafinaciones", {6, 300}}, Caso{"capo", {38, 200}}}) {
        const QPixmap p = Imagenes::imagen(c.nombre, 2);
        ASSERT_FALSE(p.isNull()) << c.nombre;
        EXPECT_EQ(p.deviceIndependentSize(), c.tamano) << c.nombre;
        // At scale 2 the 1774-point neck holds 3548 pixels across.
        EXPECT_EQ(p.width(), qRound(c.tamano.width() * 2));
    }
    // Strings thicken with their gauge and are long enough for the longest neck.
    double anterior = 0;
    // Starting from zero also makes the first string prove it has a height.
    for (int i = 1; i <= 7; ++i) {
        const QSizeF t = Imagenes::tamano(QStringLiteral("cuerda%1").arg(i));
        EXPECT_GT(t.height(), anterior);
        EXPECT_EQ(t.width(), 1774);
        anterior = t.height();
    }
    EXPECT_TRUE(Imagenes::imagen("cuerda8").isNull());
    EXPECT_TRUE(Imagenes::imagen("capoafinaciones").isNull());
    EXPECT_TRUE(Imagenes::imagen("../mastil").isNull());
}

// A window dragged wider settles at many lengths; each stretched board would otherwise stay in memory
// (about 12 MB at scale 2) for the whole run.
TEST(Imagenes, UnaPiezaAlargadaGuardaSoloSuUltimoLargo) {
    // Emptying the cache keeps pictures loaded by earlier tests out of the comparison.
    Imagenes::vaciarCache();
    const qint64 propia = Imagenes::imagen("mastil", 2).cacheKey();
    const qint64 largo2000 = Imagenes::imagen("mastil", 2, 2000).cacheKey();
    EXPECT_EQ(Imagenes::imagen("mastil", 2, 2000).cacheKey(), largo2000);
    EXPECT_EQ(Imagenes::imagen("mastil", 2, 2000).deviceIndependentSize(), QSizeF(2000, 200));
    Imagenes::imagen("mastil", 2, 2100);
    // Asking for 2100 displaced the 2000 version, so it is built again and gets a new key.
    EXPECT_NE(Imagenes::imagen("mastil", 2, 2000).cacheKey(), largo2000) << "the older length was kept";
    EXPECT_EQ(Imagenes::imagen("mastil", 2).cacheKey(), propia) << "the picture's own length stays";
    // A length no longer than the picture's own is the picture itself.
    EXPECT_EQ(Imagenes::imagen("mastil", 2, 1000).cacheKey(), propia);
}

TEST(Dispositivo, ArgumentosYVentana) {
    Dispositivo d = Dispositivo::desdeArgumentos({"app", "--tableta", "--horizontal"});
    EXPECT_TRUE(d.esTableta());
    EXPECT_TRUE(d.esHorizontal());
    // Horizontal puts the longer side first.
    EXPECT_EQ(d.limitesPantalla, QSizeF(1024, 768));
    // Without the tablet flag, the window size passed in becomes the screen limits.
    d = Dispositivo::desdeArgumentos({"app"}, {414, 896});
    EXPECT_FALSE(d.esTableta());
    EXPECT_EQ(d.limitesPantalla, QSizeF(414, 896));
}
