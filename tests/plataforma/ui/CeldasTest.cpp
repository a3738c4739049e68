/*
 * Renders a cell offscreen and reads single pixels to check that its rounded corners are painted
 * over the content, also after the content is replaced.
 */
#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

#include "plataforma/ui/CeldaGrid.h"

using namespace ui;

namespace {

struct Blanco : QWidget {
    Blanco() {
        setAutoFillBackground(true);
        setPalette(QPalette(Qt::white));
    }
};

TEST(CeldaGrid, LasEsquinasRedondeadasTapanElContenidoConElColorDeFuera) {
    CeldaGrid c;
    c.resize(100, 100);
    c.setVistaContenido(new Blanco);
    c.setRadioEsquinas(18, Qt::red);
    const QImage img = c.grab().toImage();
    // With radius 18 the arc is centred near (18, 18); (1, 1) lies about 24 away, so it falls
    // outside the curve.
    EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(98, 98), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(50, 50), QColor(Qt::white));
    // On the top edge but between the corners, so content shows.
    EXPECT_EQ(img.pixelColor(50, 1), QColor(Qt::white));

    // A new content replaces the old one and still lies under the corners.
    QPointer<QWidget> viejo = c.vistaContenido();
    c.setVistaContenido(new Blanco);
    // QPointer turns null once its object is destroyed, so the old content must be deleted during
    // the call, not later.
    EXPECT_TRUE(viejo.isNull());
    EXPECT_EQ(c.grab().toImage().pixelColor(1, 1), QColor(Qt::red));
}

}  // namespace
