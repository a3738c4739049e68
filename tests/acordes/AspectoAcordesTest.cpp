#include <QFontMetricsF>
#include <QImage>
#include <QLabel>

#include "PruebaAcordes.h"
#include "comun/AspectoSeccion.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/ScrollView.h"
#include "plataforma/ui/TablaView.h"
#include "vistas/botones/BotonNotasMasBajasView.h"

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

class AcordesTelefono : public prueba::FixturaAcordes {};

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

}  // namespace

namespace comun {
using Pantallas = ::testing::Types<EnDispositivo<acordes::SeccionAcordesViewController, false>,
                                   EnDispositivo<acordes::SeccionAcordesViewController, true>>;
INSTANTIATE_TYPED_TEST_SUITE_P(Acordes, AspectoSeccion, Pantallas);
}  // namespace comun
