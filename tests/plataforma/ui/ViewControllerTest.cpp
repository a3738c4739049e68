/*
 * Checks the life of a screen: its one-time build, being presented and closed as a full sheet or a
 * popover, and changes of size. The test screens write each call they receive into one shared
 * record, and the tests compare that record with the exact order expected. Most tests clear the
 * record after their setup, so that only the step under study is compared. Closed screens are
 * destroyed through Qt's deferred deletion, so a test flushes those events before it checks that a
 * pointer has gone null.
 */
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plataforma/ui/ViewController.h"

using namespace ui;

namespace {

using Registro = std::vector<std::string>;

// A screen that builds one button in its one-time build step and reads a text at every load, as the
// section screens do; every step it sees goes into a shared record.
class Pantalla : public ViewController {
  public:
    // The record is held by reference, so it must outlive the screen; the tests declare it first
    // for that reason.
    Pantalla(std::string nombre, Registro& r) : nombre_(std::move(nombre)), r_(r) {}

    void viewDidLoad() override {
        ViewController::viewDidLoad();
        r_.push_back(nombre_ + ".viewDidLoad");
        // The button exists only after cargarVista, so a viewDidLoad that came earlier would find
        // it null.
        if (boton)
            boton->setText(QString::fromStdString(textoActual));
    }
    void viewWillAppear(bool) override { r_.push_back(nombre_ + ".viewWillAppear"); }
    void viewDidAppear(bool) override { r_.push_back(nombre_ + ".viewDidAppear"); }
    void viewWillDisappear(bool) override { r_.push_back(nombre_ + ".viewWillDisappear"); }
    void viewDidDisappear(bool) override { r_.push_back(nombre_ + ".viewDidDisappear"); }
    void viewWillTransitionToSize(QSizeF t, CoordinadorTransicion& c) override {
        // The base call comes before the record entry, and it passes the change on to a presented
        // screen; that is why B's line stands before A's in the transition test.
        ViewController::viewWillTransitionToSize(t, c);
        r_.push_back(nombre_ + ".transicion " + std::to_string(size().width()) + "->" +
                     std::to_string(int(t.width())));
        // The width is read when the block runs, not when it is queued, so it shows the size after
        // the change.
        c.animarJuntoCon(
            {}, [this] { r_.push_back(nombre_ + ".transicionTerminada " + std::to_string(size().width())); });
    }

    QPushButton* boton = nullptr;
    int pulsaciones = 0;
    std::string textoActual = "uno";

  protected:
    void cargarVista() override {
        r_.push_back(nombre_ + ".cargarVista");
        boton = new QPushButton(this);
        boton->setObjectName(QStringLiteral("boton"));
        // Connected in the build step, which runs once; a second connection would make one click
        // count twice.
        connect(boton, &QPushButton::clicked, this, [this] { ++pulsaciones; });
    }

  private:
    std::string nombre_;
    Registro& r_;
};

void borrarPendientes() {
    // Deferred deletions normally wait for the event loop, which these tests do not run, so they
    // are delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ViewController, UnaCargaRepetidaDejaUnBotonYUnaConexionConLosTextosNuevos) {
    Registro r;
    Pantalla p("A", r);
    EXPECT_FALSE(p.vistaCargada());
    p.cargarVistaSiHaceFalta();
    EXPECT_TRUE(p.vistaCargada());
    p.textoActual = "dos";
    // Only the text is read again: the record gains a second viewDidLoad but no second
    // cargarVista, and the later cargarVistaSiHaceFalta adds nothing.
    p.viewDidLoad();  // a language change
    p.cargarVistaSiHaceFalta();

    const auto botones = p.findChildren<QPushButton*>(QStringLiteral("boton"));
    ASSERT_EQ(botones.size(), 1);
    EXPECT_EQ(botones[0]->text(), QStringLiteral("dos"));
    p.show();
    QTest::mouseClick(botones[0], Qt::LeftButton);
    EXPECT_EQ(p.pulsaciones, 1);
    EXPECT_EQ(r, (Registro{"A.cargarVista", "A.viewDidLoad", "A.viewDidLoad"}));
}

TEST(ViewController, PresentarYCerrarHacenLasLlamadasEnOrdenYDestruyenLaHoja) {
    Registro r;
    Pantalla a("A", r);
    a.resize(400, 300);
    a.cargarVistaSiHaceFalta();
    a.show();
    r.clear();

    QPointer<Pantalla> b = new Pantalla("B", r);
    // Even with animation asked for, the whole sequence is in the record when the call returns,
    // with the completion last.
    a.presentar(b, true, [&] { r.push_back("presentada"); });
    EXPECT_EQ(
        r, (Registro{"B.cargarVista", "B.viewDidLoad", "B.viewWillAppear", "B.viewDidAppear", "presentada"}));
    EXPECT_EQ(a.presentado(), b.data());
    EXPECT_EQ(b->presentador(), &a);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->geometry(), a.rect());  // full-screen by default

    r.clear();
    // B presents nothing itself, so the request has to reach its presenter, which then lets go of
    // B.
    b->cerrarPresentado(true, [&] { r.push_back("cerrada"); });  // asked of the sheet itself
    EXPECT_EQ(r, (Registro{"B.viewWillDisappear", "B.viewDidDisappear", "cerrada"}));
    EXPECT_EQ(a.presentado(), nullptr);
    borrarPendientes();
    EXPECT_TRUE(b.isNull());

    r.clear();
    // With nothing presented the completion still runs, so a caller can rely on it, and no
    // appearance call is made.
    a.cerrarPresentado(false, [&] { r.push_back("nada"); });
    EXPECT_EQ(r, (Registro{"nada"}));
}

TEST(ViewController, UnPopoverSeCierraConUnToqueFueraYNoConUnoDentro) {
    Registro r;
    Pantalla a("A", r);
    a.resize(400, 300);
    a.cargarVistaSiHaceFalta();
    auto* ancla = new QWidget(&a);
    ancla->setGeometry(180, 20, 40, 20);
    a.show();

    QPointer<Pantalla> b = new Pantalla("B", r);
    b->setEstiloPresentacion(EstiloPresentacion::Popover);
    b->setTamanoContenidoPreferido({120, 80});
    b->controladorPopover().vistaOrigen = ancla;
    // The rectangle is in the anchor's own coordinates: (20, 20) inside an anchor placed at (180,
    // 20) is the point (200, 40) of the screen.
    b->controladorPopover().rectanguloOrigen = QRectF(20, 20, 0, 0);
    a.presentar(b, false);
    EXPECT_EQ(b->size(), QSize(120, 80));
    // The bubble is centred on x = 200, half of 120 to each side, and starts 13 points below y =
    // 40.
    EXPECT_EQ(b->mapTo(&a, QPoint(0, 0)), QPoint(200 - 60, 40 + 13)) << "below the anchor, under the arrow";

    QTest::mouseClick(b->boton, Qt::LeftButton);
    EXPECT_EQ(a.presentado(), b.data());
    EXPECT_EQ(b->pulsaciones, 1);

    r.clear();
    // The bubble covers 140-260 across and 53-133 down, so (10, 290) is well outside it.
    QTest::mouseClick(a.contenedorPresentacion(), Qt::LeftButton, {}, QPoint(10, 290));
    EXPECT_EQ(a.presentado(), nullptr);
    EXPECT_EQ(r, (Registro{"B.viewWillDisappear", "B.viewDidDisappear"}));
    borrarPendientes();
    EXPECT_TRUE(b.isNull());
}

TEST(ViewController, PresentarOtraCierraLaPrimero) {
    Registro r;
    Pantalla a("A", r);
    a.show();
    QPointer<Pantalla> b = new Pantalla("B", r);
    QPointer<Pantalla> c = new Pantalla("C", r);
    a.presentar(b, false);
    r.clear();
    a.presentar(c, false);
    // B gets both of its disappearance calls before C is even built, so the two sheets never
    // overlap.
    EXPECT_EQ(r, (Registro{"B.viewWillDisappear", "B.viewDidDisappear", "C.cargarVista", "C.viewDidLoad",
                           "C.viewWillAppear", "C.viewDidAppear"}));
    EXPECT_EQ(a.presentado(), c.data());
    borrarPendientes();
    EXPECT_TRUE(b.isNull());
}

TEST(ViewController, UnaTransicionAvisaAntesDelCambioYTerminaConElTamanoNuevo) {
    Registro r;
    Pantalla a("A", r);
    a.resize(400, 300);
    a.show();
    QPointer<Pantalla> b = new Pantalla("B", r);
    a.presentar(b, false);
    r.clear();

    a.transicionarATamano({800, 600});
    // Both screens are told while they are still 400 wide, and their completion blocks run in the
    // order they were queued, once the new size is in place.
    EXPECT_EQ(r, (Registro{"B.transicion 400->800", "A.transicion 400->800", "B.transicionTerminada 800",
                           "A.transicionTerminada 800"}));
    EXPECT_EQ(b->size(), QSize(800, 600));
}

TEST(CoordinadorTransicion, LoQueSeAnadeDuranteOTrasCompletarCorreTambien) {
    std::vector<int> orden;
    CoordinadorTransicion c({10, 10});
    c.animarJuntoCon([&] { orden.push_back(1); },
                     [&] {
                         orden.push_back(2);
                         // a screen forwarding the change to a sibling
                         c.animarJuntoCon([&] { orden.push_back(3); }, [&] { orden.push_back(4); });
                     });
    // Blocks are only queued until completar is called.
    EXPECT_TRUE(orden.empty());
    c.completar();
    // A second completar must not run a block again.
    c.completar();
    // Added after completion, so it runs at once and no further completar is needed.
    c.animarJuntoCon({}, [&] { orden.push_back(5); });
    EXPECT_EQ(orden, (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace

// A popover points at its anchor where the transition's layout puts it: the screen moves its widgets
// once the new size is in place, and the bubble follows them then.
TEST(ViewController, UnPopoverSigueASuAnclaTrasLaTransicion) {
    Registro r;
    struct ConAncla : Pantalla {
        using Pantalla::Pantalla;
        void viewWillTransitionToSize(QSizeF t, CoordinadorTransicion& c) override {
            Pantalla::viewWillTransitionToSize(t, c);
            // The size is captured by value because the block runs after this method has returned.
            // For 600 by 700 the anchor goes to (540, 660).
            c.animarJuntoCon({}, [this, t] { ancla->move(int(t.width()) - 60, int(t.height()) - 40); });
        }
        QWidget* ancla = nullptr;
    };
    ConAncla a("A", r);
    a.resize(400, 300);
    a.cargarVistaSiHaceFalta();
    a.ancla = new QWidget(&a);
    a.ancla->setGeometry(180, 20, 40, 20);
    a.show();
    QPointer<Pantalla> b = new Pantalla("B", r);
    b->setEstiloPresentacion(EstiloPresentacion::Popover);
    b->setTamanoContenidoPreferido({120, 80});
    b->controladorPopover().vistaOrigen = a.ancla;
    // The arrow aims at the middle of the anchor's top edge, 20 points in from its left side.
    b->controladorPopover().rectanguloOrigen = QRectF(20, 0, 0, 0);
    b->controladorPopover().direccionesPermitidas = DireccionFlecha::Abajo;
    a.presentar(b, false);

    a.transicionarATamano({600, 700});
    const QRect burbuja(b->mapTo(&a, QPoint(0, 0)), b->size());
    EXPECT_TRUE(a.rect().contains(burbuja));
    // QRect's bottom is the last row inside, hence the + 1. With the anchor at y = 660 the bubble
    // ends at 647 and starts at 567.
    EXPECT_EQ(burbuja.bottom() + 1 + 13, a.ancla->y()) << "just above the anchor's new place";
    // The body slides to keep clear of the window's edge; the arrow stays over the anchor.
    EXPECT_LE(burbuja.left(), a.ancla->x() + 20);
    // The arrow's x is 560; a centred bubble would span 500-620 and pass the 600-wide window, so
    // its left edge must be at 480 or less.
    EXPECT_GE(burbuja.right(), a.ancla->x() + 20);
}
