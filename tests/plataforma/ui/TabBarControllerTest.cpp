#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>

#include "plataforma/ui/TabBarController.h"
#include "plataforma/ui/ViewController.h"

namespace {

void aplicacionQt() {
    static int argc = 1;
    static char nombre[] = "tests_ui";
    static char* argv[] = {nombre, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

class Pantalla : public ui::ViewController {
  public:
    Pantalla(int i, QStringList& r) : i_(i), r_(r) {}
    void viewDidLoad() override {
        ui::ViewController::viewDidLoad();
        anotar("load");
    }
    void viewWillAppear(bool) override { anotar("willAppear"); }
    void viewDidAppear(bool) override { anotar("didAppear"); }
    void viewWillDisappear(bool) override { anotar("willDisappear"); }
    void viewDidDisappear(bool) override { anotar("didDisappear"); }

  private:
    void anotar(const char* q) { r_ << QString("%1 %2").arg(i_).arg(q); }
    int i_;
    QStringList& r_;
};

}  // namespace

TEST(TabBarController, CargaPerezosaYOrdenDeLasLlamadas) {
    aplicacionQt();
    QStringList r;
    ui::TabBarController tabs;
    tabs.setViewControllers({new Pantalla(0, r), new Pantalla(1, r), new Pantalla(2, r)});
    EXPECT_EQ(tabs.selectedIndex(), -1);
    EXPECT_TRUE(r.isEmpty());

    tabs.setSelectedIndex(0);
    EXPECT_EQ(r, QStringList({"0 load", "0 willAppear", "0 didAppear"}));
    r.clear();
    tabs.setSelectedIndex(2);
    // The incoming screen loads on its first showing, then the calls interleave around the switch.
    EXPECT_EQ(r, QStringList({"2 load", "0 willDisappear", "2 willAppear", "0 didDisappear", "2 didAppear"}));
    EXPECT_EQ(tabs.currentIndex(), 2);
    r.clear();
    tabs.setSelectedIndex(0);
    EXPECT_EQ(r, QStringList({"2 willDisappear", "0 willAppear", "2 didDisappear", "0 didAppear"}));

    // The same tab again, or one that does not exist: nothing happens.
    r.clear();
    tabs.setSelectedIndex(0);
    tabs.setSelectedIndex(7);
    tabs.setSelectedIndex(-1);
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(tabs.selectedIndex(), 0);
    EXPECT_FALSE(tabs.viewControllerAtIndex(1)->vistaCargada());
    EXPECT_EQ(tabs.viewControllerAtIndex(3), nullptr);
    EXPECT_EQ(tabs.viewControllerAtIndex(2)->property("tag").toInt(), 2);
}

// Every page has the controller's size, on view or not, so a screen that loads hidden (built ahead in
// idle time, or on its first selection before the switch) lays out for the width it will show at.
TEST(TabBarController, CadaPaginaTieneElTamanoDelControlador) {
    aplicacionQt();
    struct Medida : ui::ViewController {
        void cargarVista() override { anchoAlCargar = width(); }
        int anchoAlCargar = -1;
    };
    ui::TabBarController tabs;
    auto* a = new Medida;
    auto* b = new Medida;
    auto* c = new Medida;
    tabs.resize(768, 1024);
    tabs.setViewControllers({a, b, c});
    tabs.show();
    tabs.setSelectedIndex(0);
    b->cargarVistaSiHaceFalta();
    EXPECT_EQ(b->anchoAlCargar, 768);
    tabs.resize(1024, 768);
    EXPECT_EQ(b->size(), QSize(1024, 768));
    EXPECT_EQ(c->size(), QSize(1024, 768));
    tabs.setSelectedIndex(2);
    EXPECT_EQ(c->anchoAlCargar, 1024);
}
