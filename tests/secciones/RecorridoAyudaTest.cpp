/*
 * Walks a five-step help tour forwards and backwards and checks which steps it shows, with which
 * arrows, and how often it closes. The tour works through three callbacks in the fixture: one
 * builds a step from `saltar` and the widget array, one records what was shown, one counts
 * closings. The step search and the anchor arithmetic are tested apart, with no tour.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <set>

#include "secciones/RecorridoAyuda.h"

using namespace secciones;

namespace {

struct Mostrado {
    int paso;
    bool atras, adelante;
    bool operator==(const Mostrado&) const = default;
};

// Five steps over five widgets; `saltar` lists steps whose conditions fail, `ocultos` hidden widgets.
struct RecorridoPrueba {
    QWidget pantalla;
    // Indexed from 1 like the steps, so w[0] stays null; `pantalla` owns the widgets as their
    // parent.
    QWidget* w[6]{};
    std::set<int> saltar;
    std::vector<Mostrado> mostrados;
    int cierres = 0;
    RecorridoAyuda recorrido;

    RecorridoPrueba() {
        for (int i = 1; i <= 5; ++i)
            w[i] = new QWidget(&pantalla);
        recorrido.setPantalla(&pantalla);
        recorrido.configurar(
            5,
            [this](int p) {
                PasoAyuda paso;
                paso.widget = w[p];
                paso.aplica = !saltar.count(p);
                paso.sinAtras = p == 3;
                return paso;
            },
            [this](int p, const PasoAyuda&, bool atras, bool adelante) {
                mostrados.push_back({p, atras, adelante});
            },
            [this] { ++cierres; });
    }
};

TEST(RecorridoAyuda, PasoVisibleEsUnBucleAcotado) {
    auto nada = [](int) { return false; };
    EXPECT_EQ(pasoVisible(1, +1, 23, nada), std::nullopt);
    EXPECT_EQ(pasoVisible(23, -1, 23, nada), std::nullopt);
    // A start outside 1 to 23 ends the search at once, even with a condition that accepts every
    // step.
    EXPECT_EQ(pasoVisible(24, +1, 23, [](int) { return true; }), std::nullopt);
    EXPECT_EQ(pasoVisible(2, +1, 23, [](int p) { return p > 10; }), std::optional<int>(11));
    EXPECT_EQ(pasoVisible(9, -1, 23, [](int p) { return p % 4 == 0; }), std::optional<int>(8));
}

TEST(RecorridoAyuda, AvanzaYRetrocedeSaltandoLoQueNoSeMuestra) {
    RecorridoPrueba t;
    t.saltar = {2};
    t.w[4]->hide();
    t.recorrido.mostrarAyuda();
    t.recorrido.siguiente();
    t.recorrido.siguiente();
    t.recorrido.siguiente();  // past the end: closes, shows nothing
    EXPECT_EQ(t.mostrados, (std::vector<Mostrado>{{1, false, true}, {3, false, true}, {5, true, false}}));
    // Running past the end leaves the current step at 5, which is where `anterior` goes on from
    // below.
    EXPECT_EQ(t.recorrido.pasoActual(), 5);
    EXPECT_EQ(t.cierres, 4);

    t.mostrados.clear();
    t.recorrido.anterior();  // 4 hidden, back to 3
    t.recorrido.anterior();  // 2 skipped, back to 1
    t.recorrido.anterior();
    EXPECT_EQ(t.mostrados, (std::vector<Mostrado>{{3, false, true}, {1, false, true}}));
    EXPECT_EQ(t.recorrido.pasoActual(), 1);

    // A new tour starts from the first step again.
    t.mostrados.clear();
    t.saltar = {1};
    t.recorrido.mostrarAyuda();
    // Step 2 has its back arrow although step 1 is skipped: the arrow does not depend on an
    // earlier step being showable.
    EXPECT_EQ(t.mostrados, (std::vector<Mostrado>{{2, true, true}}));
}

TEST(RecorridoAyuda, Anclas) {
    const QSize t(100, 40);
    // Offsets add to the chosen edge or middle: 100 / 2 + 0 = 50 across, 40 - 5 = 35 down.
    EXPECT_EQ((AnclaAyuda{AnclaAyuda::Horizontal::Medio, 0, AnclaAyuda::Vertical::Abajo, -5}.en(t)),
              QPointF(50, 35));
    EXPECT_EQ((AnclaAyuda{AnclaAyuda::Horizontal::Derecha, -25, AnclaAyuda::Vertical::Arriba, 35}.en(t)),
              QPointF(75, 35));
}

}  // namespace
