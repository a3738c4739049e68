/*
 * Builds table rows for search results, types and categories, plus a category header, and measures
 * the real widgets and pixels. Small data sources feed the first two kinds of row through a table
 * reload, while the category rows are made directly. Labels are found by their object names, so
 * renaming those in the row builders breaks these tests.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "plataforma/ui/TablaView.h"
#include "secciones/CabeceraCategoriaView.h"
#include "secciones/FilasTablaSeccion.h"

using namespace secciones;

namespace {

// A results table of three rows, the middle one a lone note without an arrow.
struct Resultados : ui::TablaViewDataSource, ui::TablaViewDelegate {
    // Rows reported by the arrow callbacks, in click order.
    std::vector<int> flechas;
    int tableViewNumberOfRowsInSection(ui::TablaView&, int) override { return 3; }
    ui::CeldaTabla* tableViewCellForRowAtIndexPath(ui::TablaView& t, ui::RutaIndice r) override {
        // The lone note passes false where the other rows pass true, and its second and third
        // texts are empty. It still hands over a callback, so the missing arrow comes from the row
        // builder.
        if (r.fila == 1)
            return celdaBusqueda(t, {QStringLiteral("Note E"), {}, {}}, 1, false, true, alFlecha());
        return celdaBusqueda(t, {QStringLiteral("C maj"), QStringLiteral("C"), QStringLiteral("C major")}, 1,
                             true, true, alFlecha());
    }
    double tableViewHeightForRowAtIndexPath(ui::TablaView&, ui::RutaIndice) override { return 64; }
    // The callback holds a pointer to this struct, so the struct must outlive the cells that keep
    // it. The test declares it before the parent widget, which is therefore destroyed first.
    std::function<void(int)> alFlecha() {
        return [this](int f) { flechas.push_back(f); };
    }
};

// The three rows of 64 take 192 of the table's 300 pixels, so all fit without scrolling.
TEST(FilasTablaSeccion, LaFlechaDeUnResultadoDaSuFilaYUnaNotaSolaNoLaTiene) {
    Resultados r;
    QWidget padre;
    auto* t = crearTablaSeccion(&padre, "resultados", &r, &r);
    t->setGeometry(0, 0, 320, 300);
    padre.show();
    t->recargarDatos();
    // Clicking row 2 before row 0 shows that each arrow reports its own row, not a running count.
    for (int fila : {2, 0}) {
        auto* celda = t->celdaEnRuta({0, fila});
        ASSERT_NE(celda, nullptr);
        auto* f = qobject_cast<QAbstractButton*>(flechaDeCelda(celda));
        ASSERT_NE(f, nullptr);
        // At width 320 and height 64 the arrow is a square of 24 at x 295, y 20: one pixel from
        // the right edge and centred in the height.
        EXPECT_EQ(f->geometry(), QRect(320 - 25, 64 / 2 - 12, 24, 24));
        QTest::mouseClick(f, Qt::LeftButton);
    }
    EXPECT_EQ(r.flechas, (std::vector<int>{2, 0}));
    auto* sola = t->celdaEnRuta({0, 1});
    // isVisibleTo looks only at hiding between the button and its cell, so the answer does not
    // depend on the window being on screen. The button exists even in this row; it is just hidden.
    EXPECT_FALSE(flechaDeCelda(sola)->isVisibleTo(sola));
    // A lone note has one line, in the middle of its row; the others three.
    auto* l1 = sola->contentView()->findChild<QLabel*>(QStringLiteral("linea1"));
    EXPECT_EQ(l1->y(), 0);
    EXPECT_EQ(l1->height(), 64);
    EXPECT_FALSE(sola->contentView()->findChild<QLabel*>(QStringLiteral("linea2"))->isVisibleTo(sola));
}

// A types table of one row whose name is `nombre`.
struct Tipos : ui::TablaViewDataSource {
    QString nombre, corto;
    int tableViewNumberOfRowsInSection(ui::TablaView&, int) override { return 1; }
    ui::CeldaTabla* tableViewCellForRowAtIndexPath(ui::TablaView& t, ui::RutaIndice) override {
        return celdaTipo(t, nombre, corto, 11);
    }
};

// The table is 200 wide. A name with a short symbol beside it gets 120, and one without gets 180,
// so the third name has to shrink in a narrower column than the second.
TEST(FilasTablaSeccion, UnNombreLargoEncogeHastaCaberYUnoCortoQuedaEnSuTamano) {
    struct Caso {
        QString nombre, corto;
        bool encoge;
    };
    const Caso casos[] = {
        {QStringLiteral("maj"), QStringLiteral("M"), false},
        {QStringLiteral("Major pentatonic with an added flat third and sixth"), {}, true},
        {QStringLiteral("min maj7 add9 add11 add13"), QStringLiteral("m(maj7)"), true},
    };
    for (const auto& c : casos) {
        Tipos d;
        d.nombre = c.nombre;
        d.corto = c.corto;
        QWidget padre;
        auto* t = crearTablaSeccion(&padre, "tipos", &d, nullptr);
        t->setGeometry(0, 0, 200, 100);
        padre.show();
        t->recargarDatos();
        auto* l = t->celdaEnRuta({0, 0})->contentView()->findChild<QLabel*>(QStringLiteral("linea1"));
        ASSERT_NE(l, nullptr);
        // Half a pixel of slack absorbs the difference between fractional text widths and whole
        // label widths.
        EXPECT_LE(QFontMetricsF(l->font()).horizontalAdvance(l->text()), l->width() + 0.5)
            << c.nombre.toStdString();
        // 15 pixels is the full size: "maj" must keep at least that, and the two long names must
        // go below it.
        EXPECT_EQ(l->font().pixelSize() < 15, c.encoge) << c.nombre.toStdString();
        // Without a short symbol the name takes the row's whole width.
        EXPECT_EQ(l->width(), c.corto.isEmpty() ? 200 - 20 : 120);
    }
}

TEST(CabeceraCategoriaView, BarraOscuraConSombraDebajoYElRestoTransparente) {
    CabeceraCategoriaView h(QStringLiteral("Sevenths"), {5, 3}, 14);
    h.resize(200, 25);
    const QImage img = h.grab().toImage();
    const qreal r = img.devicePixelRatio();
    // Widget coordinates are scaled because grab() returns device pixels: at a ratio of 2, the
    // point (190, 10) is read at (380, 20).
    auto en = [&](int x, int y) { return img.pixelColor(int(x * r), int(y * r)); };
    EXPECT_EQ(en(190, 10), QColor(85, 85, 90));
    EXPECT_EQ(en(190, 21), QColor(60, 60, 65));
    EXPECT_EQ(en(190, 24).alpha(), 0);
}

// A category name never loses its end: it shrinks, down to a size still easy to read, and then
// wraps at its words, every line within the row.
TEST(FilasTablaSeccion, UnNombreDeCategoriaLargoEncogeYLuegoPartePorPalabras) {
    QWidget padre;
    ui::TablaView t(&padre);
    for (const auto& [ancho, nombre] :
         {std::pair{240, "Main"}, std::pair{150, "Sixths and added notes"},
          std::pair{110, "Sixths and added notes"}, std::pair{110, "Altered dominants"}}) {
        // The width is set before the cell is built, because no reload lays the cell out again
        // afterwards.
        t.setGeometry(0, 0, ancho, 200);
        auto* c = celdaCategoria(t, QString::fromLatin1(nombre));
        auto* l = c->contentView()->findChild<QLabel*>(QStringLiteral("linea1"));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->text(), QString::fromLatin1(nombre));
        const QFontMetricsF m(l->font());
        EXPECT_GE(l->font().pixelSize(), 12) << nombre;
        const int flags = Qt::AlignLeft | (l->wordWrap() ? Qt::TextWordWrap : 0);
        // The text is measured with the label's own wrap setting in a box 1000 high, so its height
        // is free to grow and can then be compared with the label's.
        const QRectF usado = m.boundingRect(QRectF(0, 0, l->width(), 1000), flags, l->text());
        EXPECT_LE(usado.width(), l->width()) << nombre;
        EXPECT_LE(usado.height(), l->height()) << nombre;
        // Wrapping breaks only between words, so a single word wider than the label would still be
        // cut.
        for (const QString& palabra : l->text().split(QLatin1Char(' ')))
            EXPECT_LE(m.horizontalAdvance(palabra), l->width()) << nombre;
        // The cell was made outside a reload, so the test disposes of it before trying the next
        // width.
        delete c;
    }
}

}  // namespace
