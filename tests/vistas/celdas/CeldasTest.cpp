/*
 * Drives the list cells, the filter banners and the notched selector as real widgets, then reads
 * back their palettes, visibility, geometry and grabbed pixels. The cell tests go through Fila,
 * which fills a cell's content view before the first selection call, so that the recolouring has
 * labels, a separator and a shadow to work on. The banner and selector tests set a size before
 * asking for content or an outline, because the expected rectangles are worked out from that size.
 * Child widgets belong to their Qt parents, and the raw pointers kept here only observe them.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "plataforma/ui/Fuentes.h"
#include "vistas/PruebaWidgets.h"
#include "vistas/celdas/CeldaAfinacionView.h"
#include "vistas/celdas/CeldaBusquedaView.h"
#include "vistas/celdas/CeldaCategoriaAcordeView.h"
#include "vistas/celdas/CeldaTipoAcordeView.h"
#include "vistas/celdas/FondoSelectorView.h"
#include "vistas/celdas/LineaSeparadoraView.h"
#include "vistas/celdas/PanelFiltroBusquedaView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/fondos/SombraCeldaView.h"

namespace {

using namespace vistas;

// A row as the prototypes lay it out: labels tagged 0 to 3, a separator, a cell shadow, and one
// widget the recolouring must leave alone.
struct Fila {
    // Everything is parented to the content view before show(), because a child added to an
    // already visible parent stays hidden and the isVisible() checks would then fail for the wrong
    // reason.
    explicit Fila(std::unique_ptr<CeldaColoreada> c) : celda(std::move(c)) {
        celda->resize(300, 44);
        QWidget* contenido = celda->contentView();
        for (int tag = 0; tag < 4; ++tag) {
            auto* l = new QLabel(QStringLiteral("linea %1").arg(tag), contenido);
            l->setProperty(CeldaColoreada::kPropiedadTag, tag);
            etiquetas.push_back(l);
        }
        linea = new LineaSeparadoraView(contenido);
        sombra = new SombraCeldaView(QSizeF(300, 44), contenido);
        otro = new QWidget(contenido);
        otro->setAutoFillBackground(true);
        // A palette built from a single button colour uses it for the Window role too, and that is
        // the role read back later. No cell in the table uses magenta, so an overwrite cannot go
        // unnoticed.
        otro->setPalette(QPalette(Qt::magenta));
        celda->show();
    }
    // Works because the labels are pushed in tag order, so a tag is also its index in etiquetas.
    QColor texto(int tag) const { return etiquetas[tag]->palette().color(QPalette::WindowText); }
    QColor fila() const { return celda->contentView()->palette().color(QPalette::Window); }

    // Owns the whole widget tree; the pointers below are valid only while this cell lives.
    std::unique_ptr<CeldaColoreada> celda;
    std::vector<QLabel*> etiquetas;
    LineaSeparadoraView* linea;
    SombraCeldaView* sombra;
    QWidget* otro;
};

TEST(Celdas, LasFilasSeRecoloreanConLaSeleccion) {
    struct Caso {
        const char* nombre;
        // A factory rather than an instance, so that each case starts from a fresh cell that Fila
        // can take over.
        std::function<std::unique_ptr<CeldaColoreada>()> crear;
        // Filled by position: the three selected colours come first, then the three unselected
        // ones in the same order.
        QColor filaSel, principalSel, secundariaSel, filaNo, principalNo, secundariaNo;
        // Also by position. For "busqueda", false, true, true, false means that selecting hides
        // the separator and shows the shadow, and deselecting does the reverse; "tipo" shows
        // neither in either state.
        bool lineaSel, sombraSel, lineaNo, sombraNo;
    } casos[] = {
        {"busqueda",
         [] { return std::make_unique<CeldaBusquedaView>("Cell3"); },
         {130, 130, 135},
         {250, 250, 255},
         {240, 240, 245},
         {252, 252, 255},
         {40, 40, 45},
         {100, 100, 105},
         false,
         true,
         true,
         false},
        {"tipo",
         [] { return std::make_unique<CeldaTipoAcordeView>("Cell2"); },
         {130, 130, 135},
         {240, 240, 245},
         {240, 240, 245},
         {220, 220, 225},
         {40, 40, 45},
         {40, 40, 45},
         false,
         false,
         false,
         false},
        {"afinacion",
         [] { return std::make_unique<CeldaAfinacionView>(); },
         {130, 130, 135},
         Qt::white,
         Qt::white,
         {220, 220, 225},
         {40, 40, 45},
         {40, 40, 45},
         false,
         true,
         true,
         false},
        {"categoria",
         [] { return std::make_unique<CeldaCategoriaAcordeView>("Cell1"); },
         {70, 70, 75},
         {240, 240, 245},
         {240, 240, 245},
         {220, 220, 225},
         {40, 40, 45},
         {40, 40, 45},
         false,
         true,
         true,
         false},
    };
    for (const Caso& c : casos) {
        Fila f(c.crear());
        EXPECT_EQ(f.celda->layoutMargins(), QMargins()) << c.nombre;
        f.celda->setSelected(true, false);
        EXPECT_TRUE(f.celda->isSelected());
        EXPECT_EQ(f.fila(), c.filaSel) << c.nombre;
        EXPECT_EQ(f.texto(0), c.principalSel) << c.nombre;  // tags 0 and 1: the primary line
        EXPECT_EQ(f.texto(1), c.principalSel) << c.nombre;
        EXPECT_EQ(f.texto(2), c.secundariaSel) << c.nombre;  // 2 and up: the secondary lines
        EXPECT_EQ(f.texto(3), c.secundariaSel) << c.nombre;
        EXPECT_EQ(f.linea->isVisible(), c.lineaSel) << c.nombre;
        EXPECT_EQ(f.sombra->isVisible(), c.sombraSel) << c.nombre;
        // The same cell is reused, so deselecting has to undo what selecting did. The second
        // argument differs between the two calls, yet the results are read straight after each
        // one, so they must be in place on return.
        f.celda->setSelected(false, true);
        EXPECT_EQ(f.fila(), c.filaNo) << c.nombre;
        EXPECT_EQ(f.texto(1), c.principalNo) << c.nombre;
        EXPECT_EQ(f.texto(2), c.secundariaNo) << c.nombre;
        EXPECT_EQ(f.linea->isVisible(), c.lineaNo) << c.nombre;
        EXPECT_EQ(f.sombra->isVisible(), c.sombraNo) << c.nombre;
        EXPECT_EQ(f.otro->palette().color(QPalette::Window), QColor(Qt::magenta)) << c.nombre;
    }
}

TEST(Celdas, LasEtiquetasDeAfinacionTomanElColorDeLaFila) {
    Fila f(std::make_unique<CeldaAfinacionView>());
    f.celda->setSelected(true, false);
    EXPECT_TRUE(f.etiquetas[0]->autoFillBackground());
    EXPECT_EQ(f.etiquetas[0]->palette().color(QPalette::Window), QColor(130, 130, 135));
    // The contrast case: a search cell recolours the row but leaves its labels without a fill of
    // their own.
    Fila b(std::make_unique<CeldaBusquedaView>());
    b.celda->setSelected(true, false);
    EXPECT_FALSE(b.etiquetas[0]->autoFillBackground());
    // Never selected, yet it already reports the unselected row colour expected in the table
    // above.
    CeldaCategoriaAcordeView categoria;
    EXPECT_EQ(categoria.colorFondo(), QColor(220, 220, 225));
}

TEST(Celdas, ElPanelDeFiltroSeReconstruyeConDosEtiquetas) {
    for (auto* panel :
         std::initializer_list<PanelFiltroView*>{new PanelFiltroView, new PanelFiltroBusquedaView}) {
        std::unique_ptr<PanelFiltroView> dueno(panel);
        panel->resize(320, 80);
        ui::TextoAtribuido t;
        t.anadir("Scales with <C maj7>\n", ui::Fuentes::fuente("HelveticaNeue-Light", 12),
                 QColor(240, 240, 245));
        t.anadir("C maj7", ui::Fuentes::fuente("HelveticaNeue-Medium", 14), Qt::white);
        panel->actualizarPanel(t);
        // A second size and a second call show that labels are replaced, not added: leftovers
        // would make the count 4, even ones merely waiting for deferred deletion.
        panel->resize(250, 70);
        panel->actualizarPanel(t);
        EXPECT_EQ(panel->findChildren<QLabel*>().size(), 2);
        // At 250 by 70 the text is 250 - 2 * 15 = 220 wide and the hint 250 - 2 * 10 = 230. The
        // hint starts at 48, two units above the end of the text.
        EXPECT_EQ(panel->etiquetaTexto()->geometry(), QRect(15, 0, 220, 50));
        EXPECT_EQ(panel->etiquetaPista()->geometry(), QRect(10, 48, 230, 20));
        EXPECT_EQ(panel->etiquetaPista()->text(), "Tap to remove the filter");
        EXPECT_EQ(panel->etiquetaPista()->palette().color(QPalette::WindowText), QColor(185, 185, 190));
        EXPECT_TRUE(panel->etiquetaTexto()->text().contains("&lt;C maj7&gt;"));  // shown as typed
        const QImage img = prueba::foto(*panel);
        // This point lies to the left of both labels, so it shows the bare banner.
        EXPECT_EQ(prueba::en(img, {2, 2}), QColor(85, 85, 90));
        // The hint's glyphs are light grey, never darker than the banner.
        int masClaro = 0, masOscuro = 255;
        // The image has two pixels per unit. Rows 50 to 66 fall inside the hint (48 to 68) and
        // below the text, so only the hint's glyphs are measured. value() is the largest colour
        // component: 90 for the banner and 190 for the full hint colour, which leaves the limits
        // below some room for smoothed edges.
        for (int y = 2 * 50; y < 2 * 66; ++y)
            for (int x = 0; x < img.width(); ++x) {
                masClaro = std::max(masClaro, img.pixelColor(x, y).value());
                masOscuro = std::min(masOscuro, img.pixelColor(x, y).value());
            }
        EXPECT_GT(masClaro, 160);
        EXPECT_GE(masOscuro, 85);
        QSignalSpy toques(panel, &QAbstractButton::clicked);
        panel->show();
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(100, 20));  // the labels let the tap through
        EXPECT_EQ(toques.count(), 1);
    }
}

TEST(Celdas, LaPistaSeEncogeHastaCaber) {
    PanelFiltroView estrecho;
    estrecho.resize(90, 60);
    estrecho.actualizarPanel({});
    QLabel* pista = estrecho.etiquetaPista();
    EXPECT_LT(pista->font().pixelSize(), 10);
    // A width of 90 less 10 on each side leaves 70; the extra 1 absorbs fractional advances.
    EXPECT_LE(QFontMetricsF(pista->font()).horizontalAdvance(pista->text()), 70 + 1);
    PanelFiltroView ancho;
    ancho.resize(400, 60);
    ancho.actualizarPanel({});
    EXPECT_EQ(ancho.etiquetaPista()->font().pixelSize(), 10);
    PanelFiltroView vacio;  // no size at all: nothing to fit, nothing to crash on
    vacio.resize(0, 0);
    vacio.actualizarPanel({});
    EXPECT_EQ(vacio.findChildren<QLabel*>().size(), 2);
}

TEST(Celdas, LaFormaDelSelectorYSuMuesca) {
    const QPainterPath plana = FondoSelectorView::forma(0, 40, 200, 0);
    EXPECT_EQ(plana.elementCount(), 5);  // a plain rectangle
    EXPECT_EQ(plana.boundingRect(), QRectF(0, 0, 200, 40));
    const QPainterPath muesca = FondoSelectorView::forma(10, 40, 200, 60);
    EXPECT_EQ(muesca.elementCount(), 8);
    // The notch adds three points to the five of the rectangle. It is centred on the last
    // argument, 60, with a base reaching 8 to each side (52 to 68) and a tip 6 above the bottom
    // edge, at 34.
    EXPECT_EQ(QPointF(muesca.elementAt(2)), QPointF(52, 40));
    EXPECT_EQ(QPointF(muesca.elementAt(3)), QPointF(60, 34));
    EXPECT_EQ(QPointF(muesca.elementAt(4)), QPointF(68, 40));
    EXPECT_FALSE(muesca.contains(QPointF(60, 38)));  // cut out of the panel
    EXPECT_TRUE(muesca.contains(QPointF(60, 30)));
}

TEST(Celdas, ElSelectorApuntaAlElementoYGuardaSuPrimerTamano) {
    QWidget padre;
    padre.resize(400, 100);
    auto* selector = new FondoSelectorView(&padre);
    selector->setGeometry(0, 0, 300, 40);
    auto* nota = new QWidget(&padre);
    nota->setGeometry(100, 5, 30, 30);
    padre.show();
    EXPECT_EQ(selector->formaActual().elementCount(), 5);  // nothing selected yet
    selector->moverSelector(nota);
    EXPECT_EQ(selector->elementoSeleccionado(), nota);
    const QPainterPath f = selector->formaActual();
    // The centre of the element is 100 + 30 / 2 = 115, and the tip is at 40 - 6 = 34.
    EXPECT_EQ(QPointF(f.elementAt(3)), QPointF(115, 34));
    // Made larger after its first drawing, it keeps drawing its first size.
    selector->resize(360, 60);
    EXPECT_EQ(selector->formaActual().boundingRect(), QRectF(0, 0, 300, 40));
    EXPECT_EQ(selector->alto(), 40);
    EXPECT_EQ(selector->ancho(), 300);
    // An element centred at x 0 makes no notch; an element that goes away leaves none either.
    nota->setGeometry(-15, 5, 30, 30);
    // -15 + 30 / 2 = 0. Moving the element is enough, with no new moverSelector call, because the
    // outline follows its current position.
    EXPECT_EQ(selector->formaActual().elementCount(), 5);
    // Deleting a child also detaches it from padre, so it is not freed twice. The selector must
    // not touch the old pointer when asked for its outline next.
    delete nota;
    EXPECT_EQ(selector->formaActual().elementCount(), 5);
    // The panel is black and casts its shadow on the parent.
    const QImage img = padre.grab().toImage();
    EXPECT_EQ(img.pixelColor(50, 20), QColor(Qt::black));
}

}  // namespace
