// Each section screen shows its own chord or scale, spelled on its own tonic, whatever the other
// screens do with the stored row it came from: the sequences across screens that once changed a
// screen's chord or scale under it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTextDocumentFragment>

#include <set>
#include <sstream>

#include "AppEnPantalla.h"
#include "acordes/SeccionAcordesViewController.h"
#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "comun/PaseoSeccion.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "modelo/Escalas.h"
#include "modelo/InterfazTipoAcorde.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/notacion/PentagramaView.h"

namespace {

using acordes::SeccionAcordesViewController;
using arpegios::pantalla::SeccionArpegiosViewController;
using escalas::pantalla::SeccionEscalasViewController;
using secciones::IndiceSeccion;

class ValoresPropios : public ::testing::Test {
  protected:
    template <class P>
    P* ir(IndiceSeccion i) {
        app.tabs->setSelectedIndex(static_cast<int>(i));
        QApplication::processEvents();
        comun::terminarAnimaciones(app.e.delegado->window());
        return qobject_cast<P*>(app.tabs->viewControllerAtIndex(static_cast<int>(i)));
    }
    SeccionAcordesViewController* acordes() {
        return ir<SeccionAcordesViewController>(IndiceSeccion::Acordes);
    }
    SeccionArpegiosViewController* arpegios() {
        return ir<SeccionArpegiosViewController>(IndiceSeccion::Arpegios);
    }
    SeccionEscalasViewController* escalas() {
        return ir<SeccionEscalasViewController>(IndiceSeccion::Escalas);
    }
    static QString banner(QWidget* pantalla) {
        auto* p = pantalla->findChild<vistas::PanelFiltroView*>(QStringLiteral("panelFiltro"));
        return p && p->isVisibleTo(pantalla) ? p->etiquetaTexto()->text() : QString();
    }
    // The pitch classes of a chord type as it is placed now.
    static std::set<int> notas(const modelo::InterfazTipoAcorde& t) {
        std::set<int> n;
        for (int pc = 0; pc < 12; ++pc)
            if (t.getArrayNotasAcorde()[static_cast<std::size_t>(pc)] != 0)
                n.insert(pc);
        return n;
    }
    // Basic or advanced mode changed from the chords screen's own settings.
    static void cambiarModoAvanzado(SeccionAcordesViewController* a) {
        auto d = a->diccionarioActual();
        d.modoAvanzado = !d.modoAvanzado.value_or(false);
        a->ActualizarConfiguracion(d);
        QApplication::processEvents();
    }

    prueba::AppEnPantalla app{ui::Dispositivo::telefono()};
};

// The chords screen keeps the C major it was sent for its compatible filter: the scales screen moving
// its own tonic to D, and a reload of the chords screen (basic/advanced changed), leave it on C major
// with its tonic C taking taps and its chords listed.
TEST_F(ValoresPropios, ElFiltroDeAcordesGuardaSuEscalaAlRecargarse) {
    auto* e = escalas();
    ASSERT_TRUE(e);
    e->buscarEscala(QStringLiteral("Major"));
    ASSERT_TRUE(e->tipoEscalaSeleccionada());
    ASSERT_EQ(e->tipoEscalaSeleccionada()->nombreEscala(), "Major");
    ASSERT_EQ(e->tonicaSeleccionadaInt(), 0);
    e->irASeccionAcordesCompatibles();
    auto* a = acordes();
    ASSERT_TRUE(a->modoFiltroCompatibles());
    ASSERT_TRUE(banner(a).contains(QStringLiteral("C Major"))) << banner(a).toStdString();
    escalas()->seleccionarNota(2);
    a = acordes();
    cambiarModoAvanzado(a);
    ASSERT_TRUE(a->modoFiltroCompatibles());
    EXPECT_TRUE(banner(a).contains(QStringLiteral("C Major"))) << banner(a).toStdString();
    EXPECT_FALSE(banner(a).contains(QStringLiteral("D Major"))) << banner(a).toStdString();
    auto* c = a->findChild<vistas::BotonCircularView*>(QStringLiteral("botonNota0"));
    EXPECT_TRUE(c->isEnabled());
    EXPECT_EQ(a->tonicaSeleccionadaInt(), 0);
    EXPECT_FALSE(a->idsTiposListados().empty());
    EXPECT_GT(a->numeroDeCeldasEnGrid(), 0);
}

// The scales screen's compatible filter keeps the chord it was sent: the arpeggios screen showing the
// same chord type on E does not move it, so a tap on A lists the scales on A that hold C, E and G.
TEST_F(ValoresPropios, ElFiltroDeEscalasGuardaSuAcordeAunqueOtraPantallaLoDeletree) {
    auto* a = acordes();
    ASSERT_TRUE(a->tipoAcordeSeleccionado());
    ASSERT_EQ(a->tonicaSeleccionadaInt(), 0);
    const QString simbolo = QString::fromStdString(a->tipoAcordeSeleccionado()->simbolo_largo_principal());
    ASSERT_EQ(notas(*a->tipoAcordeSeleccionado()), (std::set<int>{0, 4, 7}));
    a->irASeccionEscalasCompatibles();
    auto* e = escalas();
    ASSERT_TRUE(e->modoFiltroCompatibles());
    auto* r = arpegios();
    ASSERT_EQ(r->tipoAcordeSeleccionado()->simbolo_largo_principal(), simbolo.toStdString());
    r->seleccionarNota(4);
    e = escalas();
    e->seleccionarNota(9);
    const QString b = banner(e);
    EXPECT_TRUE(b.contains(QStringLiteral("C ") + simbolo.trimmed())) << b.toStdString();
    EXPECT_FALSE(b.contains(QStringLiteral("E ") + simbolo.trimmed())) << b.toStdString();
    ASSERT_TRUE(e->tipoEscalaSeleccionada());
    EXPECT_NE(e->tipoEscalaSeleccionada()->nombreEscala(), "Major");
    // The scale chosen on A holds C, E and G.
    const auto& n = e->tipoEscalaSeleccionada()->getArrayNotasEscala();
    EXPECT_TRUE(n[0] && n[4] && n[7]) << e->tipoEscalaSeleccionada()->nombreEscala();
}

// A turn forwarded to the chords screen redraws its staff with its own chord: C major's notes under
// its name, though the arpeggios screen has the same type on E.
TEST_F(ValoresPropios, UnGiroReenviadoRedibujaElPentagramaConElAcordePropio) {
    auto* a = acordes();
    ASSERT_EQ(notas(*a->tipoAcordeSeleccionado()), (std::set<int>{0, 4, 7}));
    auto* r = arpegios();
    r->seleccionarNota(4);
    a->rotacionDesdeOtroControladorDelTabController();
    auto* pentagrama = a->findChild<vistas::PentagramaView*>(QStringLiteral("pentagramaView"));
    ASSERT_TRUE(pentagrama && pentagrama->acorde());
    std::set<int> dibujadas;
    for (const auto* c : pentagrama->capas().conRol(QStringLiteral("nombre")))
        dibujadas.insert(c->indice);
    EXPECT_EQ(dibujadas, (std::set<int>{0, 4, 7}));
    EXPECT_EQ(notas(*pentagrama->acorde()), (std::set<int>{0, 4, 7}));
}

// From the scales screen set to B♭ Locrian with flats, "Compatible chords" shows the chords as the
// scale was shown: the banner names B♭ Locrian, the tonics and the chord on view keep their flats,
// and the chords screen's own switch turns them to sharps again.
TEST_F(ValoresPropios, LosAcordesCompatiblesTomanElSignoConQueSeMostroLaEscala) {
    auto* e = escalas();
    ASSERT_TRUE(e);
    QTest::mouseClick(e->findChild<QAbstractButton*>(QStringLiteral("botonSelectorBemolSostenido")),
                      Qt::LeftButton);
    ASSERT_FALSE(e->sostenidos());
    e->buscarEscala(QStringLiteral("Locrian"));
    e->seleccionarNota(10);
    ASSERT_TRUE(e->tipoEscalaSeleccionada());
    ASSERT_EQ(e->tipoEscalaSeleccionada()->nombreEscala(), "Locrian");
    ASSERT_EQ(e->findChild<vistas::BotonCircularView*>(QStringLiteral("botonNota10"))->texto(), "B\u266D");
    QTest::mouseClick(e->findChild<QAbstractButton*>(QStringLiteral("botonSeccionAcordesCompatibles")),
                      Qt::LeftButton);
    auto* a = acordes();
    ASSERT_TRUE(a->modoFiltroCompatibles());
    // What names a note with the sign `otro`, or a banner that does not name `escala`.
    const auto comprobar = [a](const QString& escala, const QString& otro) {
        std::ostringstream f;
        const QString b = QTextDocumentFragment::fromHtml(banner(a)).toPlainText();
        if (!b.contains(escala))
            f << "banner " << b.toStdString() << "; ";
        for (int n = 0; n < 12; ++n) {
            const QString t =
                a->findChild<vistas::BotonCircularView*>(QStringLiteral("botonNota%1").arg(n))->texto();
            if (t.contains(otro))
                f << "tonic " << t.toStdString() << "; ";
        }
        if (const auto& tipo = a->tipoAcordeSeleccionado())
            for (std::size_t pc = 0; pc < 12; ++pc)
                if (tipo->arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[pc] == otro.toStdString())
                    f << "chord note " << tipo->arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[pc] << "; ";
        return f.str();
    };
    EXPECT_FALSE(a->sostenidos());
    EXPECT_EQ(comprobar(QStringLiteral("B\u266D Locrian"), QStringLiteral("\u266F")), "");
    QTest::mouseClick(a->findChild<QAbstractButton*>(QStringLiteral("botonSelectorBemolSostenido")),
                      Qt::LeftButton);
    EXPECT_TRUE(a->sostenidos());
    EXPECT_EQ(comprobar(QStringLiteral("A\u266F Locrian"), QStringLiteral("\u266D")), "");
}

}  // namespace
