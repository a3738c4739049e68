/*
 * Drives a table view through a fake data source that is also its delegate, and checks layout,
 * cell reuse, held headers, selection, scrolling and the section index. The fixture joins the two
 * and reloads; each test then scrolls, clicks or selects and compares the result with positions
 * worked out by hand. The source's fields are shared state: a test changes the row counts or
 * titles, calls recargarDatos, and reads back what was built or chosen. In content coordinates
 * section 0 spans 0-110, section 1 is empty at 110, and section 2 has its header at 110-130 and
 * its rows at 130-1630.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

#include "plataforma/ui/TablaView.h"

using namespace ui;

namespace {

// Three sections of 3, 0 and 50 rows, 30 high; sections 0 and 2 have a 20-point header.
struct Fuente : TablaViewDataSource, TablaViewDelegate {
    std::vector<int> filas{3, 0, 50};
    QStringList titulos;
    int creadas = 0;
    std::vector<RutaIndice> elegidas;

    int numberOfSectionsInTableView(TablaView&) override { return int(filas.size()); }
    int tableViewNumberOfRowsInSection(TablaView&, int s) override { return filas[s]; }
    CeldaTabla* tableViewCellForRowAtIndexPath(TablaView& t, RutaIndice r) override {
        // The button is built only with a new cell, so creadas counts cells built, not rows shown;
        // a reused cell brings its button along.
        CeldaTabla* c = t.celdaReutilizable(QStringLiteral("Cell1"));
        if (!c) {
            c = new CeldaTabla(QStringLiteral("Cell1"));
            auto* boton = new QPushButton(c->contentView());
            boton->setObjectName(QStringLiteral("estrella"));
            boton->setGeometry(150, 4, 22, 22);
            ++creadas;
        }
        // Set on every call, since a reused cell still carries the name of the row it showed
        // before.
        c->setObjectName(QStringLiteral("fila%1_%2").arg(r.seccion).arg(r.fila));
        return c;
    }
    QStringList sectionIndexTitlesForTableView(TablaView&) override { return titulos; }
    double tableViewHeightForRowAtIndexPath(TablaView&, RutaIndice) override { return 30; }
    double tableViewHeightForHeaderInSection(TablaView&, int s) override { return s == 1 ? 0 : 20; }
    QWidget* tableViewViewForHeaderInSection(TablaView&, int s) override {
        auto* l = new QLabel(QStringLiteral("seccion %1").arg(s));
        l->setObjectName(QStringLiteral("cabecera%1").arg(s));
        return l;
    }
    void tableViewDidSelectRowAtIndexPath(TablaView&, RutaIndice r) override { elegidas.push_back(r); }
};

struct TablaDePrueba : ::testing::Test {
    TablaView tabla;
    Fuente fuente;
    void SetUp() override {
        // The offsets, row counts and click points expected below all rest on this 200 by 300
        // size.
        tabla.resize(200, 300);
        tabla.setDataSource(&fuente);
        tabla.setDelegate(&fuente);
        tabla.recargarDatos();
        tabla.show();
    }
};

TEST_F(TablaDePrueba, FilasYCabecerasSoloDeLoVisibleConCeldasReutilizadas) {
    EXPECT_EQ(tabla.rectanguloFila({2, 0}), QRectF(0, 130, 200, 30));
    EXPECT_TRUE(tabla.rectanguloFila({1, 0}).isNull());
    EXPECT_EQ(tabla.tamanoContenido().height(), 130 + 50 * 30);
    // 3 rows of section 0, then section 2 from 130: rows 0-5 reach into the 300-point view.
    EXPECT_EQ(tabla.rutasVisibles().size(), 9u);
    EXPECT_EQ(fuente.creadas, 9);

    // The last offset is 52 * 23 = 1196, short of the maximum of 1630 - 300 = 1330, so no clamping
    // alters it.
    for (double y = 0; y <= 1200; y += 23)
        tabla.setOffsetContenido({0, y});
    // A 300-point view out of step with the 30-point rows touches at most 11 of them: at 1196 it
    // shows rows 35 to 45. A higher count would mean that cells scrolled out of view are not
    // reused.
    EXPECT_LE(fuente.creadas, 11);
    EXPECT_EQ(tabla.rutasVisibles().front(), (RutaIndice{2, (1196 - 130) / 30}));
    EXPECT_EQ(tabla.celdaEnRuta({0, 0}), nullptr);
    EXPECT_EQ(tabla.cabeceraEnSeccion(0), nullptr);
}

TEST_F(TablaDePrueba, LaCabeceraSeQuedaArribaHastaQueLaEmpujaElFinDeSuSeccion) {
    tabla.setOffsetContenido({0, 50});
    EXPECT_EQ(tabla.cabeceraEnSeccion(0)->geometry().top(), 50);
    // The header is 20 high, so the section's end pushes it up to 110 - 20 = 90, half out of view.
    tabla.setOffsetContenido({0, 100});  // section 0 ends at 110
    EXPECT_EQ(tabla.cabeceraEnSeccion(0)->geometry().top(), 90);
    tabla.setOffsetContenido({0, 500});
    EXPECT_EQ(tabla.cabeceraEnSeccion(2)->geometry().top(), 500);
    EXPECT_EQ(tabla.cabeceraEnSeccion(2)->objectName(), QStringLiteral("cabecera2"));
    // A reload shows only the new header, before the event loop has run.
    tabla.recargarDatos();
    int visibles = 0;
    // A replaced label can still be a child while it waits for deletion, so the labels not hidden
    // are counted, not all those found.
    for (auto* l : tabla.findChildren<QLabel*>(QStringLiteral("cabecera2")))
        visibles += l->isVisibleTo(&tabla);
    EXPECT_EQ(visibles, 1);
}

TEST_F(TablaDePrueba, UnToqueSeleccionaLaFilaYAvisaUnaVez) {
    QTest::mouseClick(&tabla, Qt::LeftButton, {}, QPoint(50, 65));  // row 1 of section 0 (50-80)
    tabla.setOffsetContenido({0, 500});
    // Offset 500 plus 10 is content position 510, inside row 12 (490-520), yet the header must
    // swallow the click and add nothing to elegidas.
    QTest::mouseClick(&tabla, Qt::LeftButton, {}, QPoint(50, 10));  // the held header, over row 12
    tabla.setOffsetContenido({0, 0});
    ASSERT_EQ(fuente.elegidas, (std::vector<RutaIndice>{{0, 1}}));
    EXPECT_TRUE(tabla.celdaEnRuta({0, 1})->isSelected());

    // Sent to the cell and not to the table, so a click that lands on a child must select too. The
    // point stays clear of the button, which starts at x = 150.
    QTest::mouseClick(tabla.celdaEnRuta({2, 1}), Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(fuente.elegidas.back(), (RutaIndice{2, 1}));
    EXPECT_FALSE(tabla.celdaEnRuta({0, 1})->isSelected());
    EXPECT_TRUE(tabla.celdaEnRuta({2, 1})->isSelected());
    EXPECT_EQ(tabla.filaSeleccionada(), (RutaIndice{2, 1}));

    // The row of a button inside it, as a row's star finds its tuning.
    auto* estrella = tabla.celdaEnRuta({2, 1})->findChild<QPushButton*>(QStringLiteral("estrella"));
    EXPECT_EQ(tabla.rutaDeVista(estrella), (RutaIndice{2, 1}));
}

TEST_F(TablaDePrueba, SeleccionarConYSinDesplazamiento) {
    tabla.seleccionarFila({2, 30}, false, PosicionDesplazamiento::Ninguna);
    EXPECT_EQ(tabla.offsetContenido().y(), 0);
    EXPECT_EQ(tabla.filaSeleccionada(), (RutaIndice{2, 30}));
    // The row starts at 1030, far below the view, so it is selected while it has no cell; its cell
    // must show the selection once it appears.
    EXPECT_EQ(tabla.celdaEnRuta({2, 30}), nullptr);

    tabla.seleccionarFila({2, 30}, false, PosicionDesplazamiento::Centro);  // row at 1030-1060
    EXPECT_EQ(tabla.offsetContenido().y(), 1045 - 150);
    EXPECT_TRUE(tabla.celdaEnRuta({2, 30})->isSelected());

    tabla.seleccionarFila({2, 10}, false, PosicionDesplazamiento::Arriba);  // under its header
    EXPECT_EQ(tabla.offsetContenido().y(), 430 - 20);
    // The view spans 410-710 and the row 880-910. Here Ninguna scrolls just far enough to show the
    // whole row, whereas in seleccionarFila it leaves the offset alone.
    tabla.desplazarAFila({2, 25}, PosicionDesplazamiento::Ninguna, false);  // below: bottom edge
    EXPECT_EQ(tabla.offsetContenido().y(), 910 - 300);

    // Section 1 is empty, so the path is impossible and the earlier selection is dropped, not
    // kept.
    tabla.seleccionarFila({1, 0}, false, PosicionDesplazamiento::Arriba);  // no such row
    EXPECT_FALSE(tabla.filaSeleccionada().valida());
}

TEST_F(TablaDePrueba, UnaBusquedaQueRecargaConMenosFilasNoDejaLaTablaVacia) {
    // Centring leaves the offset at 1345 - 150 = 1195, past the end of the shorter content, so the
    // reload has to bring it back to 0.
    tabla.seleccionarFila({2, 40}, false, PosicionDesplazamiento::Centro);
    fuente.filas = {1, 0, 2};  // 20 + 30 + 20 + 60 = 130 high
    tabla.recargarDatos();
    EXPECT_EQ(tabla.offsetContenido().y(), 0);
    EXPECT_EQ(tabla.rutasVisibles().size(), 3u);
    EXPECT_FALSE(tabla.filaSeleccionada().valida());
    for (const RutaIndice& r : tabla.rutasVisibles())
        EXPECT_FALSE(tabla.celdaEnRuta(r)->isSelected());

    fuente.filas = {};
    tabla.recargarDatos();
    EXPECT_EQ(tabla.numeroSecciones(), 0);
    EXPECT_TRUE(tabla.rutasVisibles().empty());
}

TEST_F(TablaDePrueba, ElIndiceLlevaALaSeccionDeSuTitulo) {
    EXPECT_FALSE(tabla.vistaIndice()->isVisible());
    fuente.titulos = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    tabla.recargarDatos();
    QWidget* indice = tabla.vistaIndice();
    ASSERT_TRUE(indice->isVisible());
    EXPECT_EQ(indice->geometry(), QRect(180, 0, 20, 300));
    // Three 16-point titles centred in 300 points: "C" spans 158-174.
    QTest::mouseClick(indice, Qt::LeftButton, {}, QPoint(10, 165));
    // "C" is the third title and leads to section 2, whose header starts at 110.
    EXPECT_EQ(tabla.offsetContenido().y(), 110);
    EXPECT_EQ(indice->geometry(), QRect(180, 0, 20, 300)) << "the index does not scroll with the rows";
    EXPECT_TRUE(fuente.elegidas.empty()) << "the index is no row";
}

}  // namespace
