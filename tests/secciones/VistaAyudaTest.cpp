#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "plataforma/animacion/AnimacionPropiedad.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "secciones/VistaAyuda.h"

namespace {

using secciones::VistaAyuda;

// The largest difference of any channel between two pictures of the same size.
int diferencia(const QImage& a, const QImage& b) {
    int d = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            d = std::max({d, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
        }
    return d;
}

// A hint's text, halfway through its fade and at either end, at the screen's scale and at twice it,
// looks as the same text drawn in the faded colour would.
TEST(VistaAyuda, ElTextoDeUnaPistaSeDesvaneceComoSiSePintaraEnSuColor) {
    animacion::ConductorAnimacionVirtual reloj;
    VistaAyuda vista(QStringLiteral("Tap **here** to see what every button of this screen does"),
                     VistaAyuda::Forma::IndicadorAyuda);
    vista.resize(150, 100);
    vista.cargarVistaSiHaceFalta();
    vista.show();
    QLabel* texto = vista.etiqueta();
    ASSERT_TRUE(texto);
    int antes = 0;
    for (int ms : {0, 150, 300, 450, 525, 600}) {
        reloj.avanzar(ms - antes);
        antes = ms;
        for (qreal escala : {1.0, 2.0}) {
            QImage actual(texto->size() * escala, QImage::Format_ARGB32_Premultiplied);
            actual.setDevicePixelRatio(escala);
            actual.fill(QColor(46, 104, 143));
            texto->render(&actual, QPoint(), QRegion(), QWidget::RenderFlags());
            // The same label, not fading, in the colour the text has now.
            QLabel igual;
            igual.setTextFormat(texto->textFormat());
            igual.setWordWrap(texto->wordWrap());
            igual.setAlignment(texto->alignment());
            igual.setFont(texto->font());
            igual.setPalette(texto->palette());
            igual.setText(texto->text());
            igual.resize(texto->size());
            QImage esperada(actual.size(), QImage::Format_ARGB32_Premultiplied);
            esperada.setDevicePixelRatio(escala);
            esperada.fill(QColor(46, 104, 143));
            {
                // Drawn by hand in the translucent colour: the label's own painting.
                QPainter p(&esperada);
                igual.render(&p, QPoint(), QRegion(), QWidget::RenderFlags());
            }
            // Glyph edges blend a little differently (by up to a tenth) from an opaque picture.
            EXPECT_LE(diferencia(actual, esperada), 26)
                << ms << " ms, scale " << escala << ", opacity " << vista.opacidadTexto();
        }
    }
}

}  // namespace
